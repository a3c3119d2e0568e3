/*
 * Reopens a saved note without a window and reprints it. Riapri reads the XML and its ".ini",
 * fills the office tables, reopens the note into the shared model globals, then walks the pages
 * and collects their refusals. RiapriNotaSalvata turns a refused subject into the error.
 * VerificaNotaSalvata returns the refusals instead. RistampaNota prints the reopened records into
 * a folder other than the note's.
 */
#include "RistampaNota.h"

#include "StampaNota.h"
#include "Src/model/FileNota.h"
#include "Src/model/RiaperturaNota.h"
#include "Src/model/StatiWizNIR.h"
#include "Src/model/passi/Passi.h"
#include "Src/refdata/AppLib.h"
#include "Src/refdata/AppLibAvvio.h"
#include "Src/refdata/UfficiUtente.h"
#include "Ctrls/KoLib.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <exception>

namespace {

// The note reopened and walked page by page; Rifiuti gets what the pages would
// refuse. Raises EKoError when the note cannot be reopened.
TRecordNota Riapri(const QString &FileXml, QList<TRifiutoNota> &Rifiuti)
{
    const QByteArray Testo = LeggiFileNota(FileXml);
    const QString Base = EstraiNomeSenzaExt(FileXml);
    const QString FileIni = Base + QStringLiteral(".ini");
    // The ".ini" must exist as a file before it is read; its absence is reported by name.
    if (!QFileInfo(FileIni).isFile())
        throw EKoError(
            QStringLiteral("Manca il file di informazioni della nota %1").arg(FileCitato(FileIni)));
    const TInfoExtra Extra = LeggiInfoExtra(FileIni);
    // A system that is blank after trimming is refused.
    if (Extra.Sistema.trimmed().isEmpty())
        throw EKoError(
            QStringLiteral("Il file %1 non indica il sistema della nota").arg(FileCitato(FileIni)));
    const QString Cartella = CartellaProgramma();
    RiempiUffGiud(Cartella + QStringLiteral("Uffici.txt"));
    RiempiUffGiudUtente(FileUfficiUtente());

    // as the wizard reopens a note
    TRiaperturaNIR Riapertura;
    try {
        Riapertura = RiapriNotaNIR(Base, Testo);
    } catch (const std::exception &E) {
        // The message is the EKoError's own when the exception is one, otherwise what() read in
        // the local 8-bit encoding.
        const auto *K = dynamic_cast<const EKoError *>(&E);
        throw EKoError(QStringLiteral("Il file %1 non contiene una nota leggibile: %2")
                           .arg(FileCitato(FileXml), K ? K->Messaggio() : QString::fromLocal8Bit(E.what())));
    }
    // Adopted before Letto is checked, so the model holds the reopened state even when the error
    // below is raised.
    AdottaNotaRiaperta(Riapertura);
    if (!Riapertura.Letto)
        throw EKoError(QStringLiteral("Il file %1 non contiene una nota leggibile").arg(FileCitato(FileXml)));

    // every page confirmed as it opened
    gNIRTipoStampa = 0;
    gNIRNoDithering = true;
    // The subject list is loaded only for systems that are not APC.
    if (!IsAPC(gNIRSistema)) RiempiOggMin(gNIRSistema, Cartella + QStringLiteral("oggetti.txt"));
    // The pages append their refusals to the caller's Rifiuti, which stays filled even if the walk
    // throws.
    return PercorriPassi(&Rifiuti);
}

// A subject the subject page refuses leaves the note to be completed in the program.
void OggettoAccettato(const QList<TRifiutoNota> &Rifiuti, const QString &FileXml)
{
    // The first refusal from the subject page raises. Any other refusal is let through.
    for (const TRifiutoNota &R : Rifiuti)
        if (R.Stato == swOggetto)
            throw EKoError(
                QStringLiteral("L'oggetto %1 della nota %3 non è tra quelli del sistema %2: la nota va "
                               "completata con il programma")
                    .arg(gNIRCodOggetto.isEmpty() ? QStringLiteral("(vuoto)") : gNIRCodOggetto, gNIRSistema,
                         FileCitato(FileXml)));
}

}   // namespace

TRecordNota RiapriNotaSalvata(const QString &FileXml)
{
    QList<TRifiutoNota> Rifiuti;
    TRecordNota P;
    try {
        // On any failure, a subject refused before it replaces the original error. Otherwise the
        // original error is rethrown.
        P = Riapri(FileXml, Rifiuti);
    } catch (...) {
        // A page after a refused subject may fail on it: the subject is the reason.
        OggettoAccettato(Rifiuti, FileXml);
        throw;
    }
    OggettoAccettato(Rifiuti, FileXml);
    return P;
}

QList<TRifiutoNota> VerificaNotaSalvata(const QString &FileXml)
{
    QList<TRifiutoNota> Rifiuti;
    // The records are discarded and no subject check is made, so a refused subject is returned in
    // the list, not raised.
    Riapri(FileXml, Rifiuti);
    return Rifiuti;
}

QString RistampaNota(const QString &FileXml, const QString &Cartella)
{
    // completeBaseName drops only the last suffix: "N.v2.xml" gives "N.v2", so NomeXml is again
    // "N.v2.xml".
    const QString NomeXml = QFileInfo(FileXml).completeBaseName() + QStringLiteral(".xml");
    // With FileXml "/a/N.xml" and Cartella "/a", both paths come out as "/a/N.xml" and the folder
    // is refused, since the XML written below under NomeXml would replace the note.
    if (!Cartella.isEmpty()
        && QFileInfo(QDir(Cartella).absoluteFilePath(NomeXml)).absoluteFilePath()
            == QFileInfo(FileXml).absoluteFilePath())
        throw EKoError(QStringLiteral("La cartella %1 è quella della nota: la ristampa non riscrive la nota, "
                                      "sceglierne un'altra")
                           .arg(FileCitato(Cartella)));
    const TRecordNota P = RiapriNotaSalvata(FileXml);

    TOpzioniStampa Opzioni;
    Opzioni.CartellaStampa = Cartella;
    Opzioni.ApriBrowser = false;
    const TEsitoStampa Esito = StampaNIR(P, QString(), Opzioni);
    // The final XML is saved even when the print did not complete, before that is checked.
    if (!Esito.TestoXML.isEmpty() && !Esito.Cartella.isEmpty())
        SaveXmlNirToFile(Esito.TestoXML, Esito.Cartella + NomeXml);
    if (!Esito.Completata) throw EKoError(QStringLiteral("Ristampa non completata"));
    return Esito.Cartella;
}
