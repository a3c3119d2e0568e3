/*
 * Builds the print of a note from its page records. StampaLow turns the note into an XML document
 * and its final text, and saves the note when a base name is given and saving is on. It then makes
 * or reuses a print folder, copies the check-box pictures into it, writes the barcode images and
 * two HTML pages, and opens one of them in the browser. Progress goes into a TEsitoStampa passed
 * by reference, so fields set before a return or an exception stay set. StampaNIR lets exceptions
 * escape, while EseguiStampaNIR turns any std::exception into a shown message and Esito.Errore;
 * the overloads without a note use gNota.
 */
#include "StampaNota.h"

#include "HtmlNota.h"
#include "SalvaNota.h"
#include "Src/model/NIRXml.h"
#include "Src/model/RiaperturaNota.h"
#include "Ctrls/KoBarCodePDF417.h"
#include "Ctrls/KoCartelleUtente.h"
#include "Ctrls/KoInterazione.h"
#include "Ctrls/KoLib.h"
#include "Src/refdata/AppLibAvvio.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <exception>

namespace {

// The caption every warning of this file is shown with.
const QString Attenzione = QStringLiteral("ATTENZIONE");

void Avviso(const QString &Testo) { Msg1(Testo, QString(), Attenzione); }

// Copies a picture beside the pages, replacing an older copy and keeping the times.
void CopiaImmagine(const QString &Origine, const QString &Destinazione)
{
    // A missing source is skipped without a word, because the caller has already warned about both
    // pictures.
    if (!QFileInfo::exists(Origine)) return;
    // QFile::copy does not overwrite an existing file, so the old copy goes first; if the removal
    // fails, the copy fails too and raises.
    QFile::remove(Destinazione);
    if (!QFile::copy(Origine, Destinazione))
        throw EKoError(QStringLiteral("Impossibile copiare il file \"%1\" in \"%2\"")
                           .arg(QDir::toNativeSeparators(Origine), QDir::toNativeSeparators(Destinazione)));
    // The times are set after the copy is written; if the copy cannot be opened it keeps its new
    // times and no error is raised.
    const QFileInfo Info(Origine);
    QFile Copia(Destinazione);
    if (Copia.open(QIODevice::ReadWrite)) {
        Copia.setFileTime(Info.lastModified(), QFileDevice::FileModificationTime);
        Copia.setFileTime(Info.lastRead(), QFileDevice::FileAccessTime);
    }
}

// An EKoError gives its own message; any other exception gives its what() text, decoded as local
// 8-bit.
QString TestoErrore(const std::exception &E)
{
    if (const auto *K = dynamic_cast<const EKoError *>(&E)) return K->Messaggio();
    return QString::fromLocal8Bit(E.what());
}

}   // namespace

void SaveXmlNirToFile(const QByteArray &Text, const QString &FileName)
{
    SaveByteArrayToFile(Text, FileName);
}

// The record is handed over in the order Sistema, Ufficio, TipoContributo.
void SalvaInfoNotaNIR(const QString &FileName, const QString &Sistema, const QString &Ufficio,
                      int TipoContributo)
{
    ScriviInfoExtra(FileName, {Sistema, Ufficio, TipoContributo});
}

namespace {

// Fills Esito step by step, so that a caller catching an error still knows how far
// the print went.
void StampaLow(const TNotaNIR &Nota, const TRecordNota &Pagine, const QString &NoteBase,
               const TOpzioniStampa &Opzioni, TEsitoStampa &Esito)
{
    // the document, serialized and made final
    TKoXMLDocumentPtr Doc = GetDocumentXML(Nota, Pagine);
    // With no document, a blank or whitespace-only Sistema gets its own message; either way Esito
    // stays untouched, with Completata false.
    if (!Doc) {
        if (Nota.Sistema.trimmed().isEmpty())
            ShowMessageNoWait(
                QStringLiteral("Errore: Sistema della Nota di Iscrizione a Ruolo non definito."));
        else
            Avviso(QStringLiteral("Nessun documento generato."));
        return;
    }
    const QByteArray Serializzato = WriteXmlToString(Doc.get());
    if (Serializzato.isEmpty()) {
        Avviso(QStringLiteral("Nessun documento generato: errore in UtilityXML_writeXmlToString."));
        return;
    }
    // The document is released as soon as its text is taken, before the slower steps.
    Doc.reset();
    Esito.TestoXML = TestoFinaleXML(Serializzato);

    // the note is saved before anything can go wrong with the barcode; with
    // saving disabled nothing is written outside the print's folder, whatever
    // name was handed over
    const bool Salvata = !NoteBase.isEmpty() && !gNoOpenSave;
    if (Salvata) {
        // The court-fee type comes from the pages' DateVersamento when they have one, else -1.
        // FileAtteso lets the save compare the file on disk, and the save fills Esito.NotaSalvata
        // itself.
        const TEsitoSalvaNota S = SalvaNotaNIR(
            NoteBase, Esito.TestoXML,
            InfoExtraDellaNota(Nota, Pagine.DateVersamento ? Pagine.DateVersamento->ContribUni.Tipo : -1),
            Opzioni.FileAtteso, &Esito.NotaSalvata);
        // Any other outcome stops the run before a folder is made, so a note that was not saved is
        // never printed.
        if (S != TEsitoSalvaNota::Salvata) {
            Esito.NotaNonSalvata = true;
            return;
        }
    }

    // the print's own folder
    QString Cartella;
    // Only an EKoError from the folder creation is handled here; any other error reaches the
    // caller.
    if (Opzioni.CartellaStampa.isEmpty()) {
        try {
            Cartella = CreaSottocartellaStampa(GetKoTmpFolder());
        } catch (const EKoError &E) {
            Avviso(E.Messaggio());
            Clessidra(false);
            Esito.CartellaNonCreata = true;
            return;
        }
    } else {
        // mkpath also creates missing parents, and it succeeds when the folder already exists.
        Cartella = QDir::cleanPath(Opzioni.CartellaStampa);
        if (!QDir().mkpath(Cartella)) {
            Avviso(QStringLiteral("Impossibile creare la cartella \"%1\"").arg(Cartella));
            Clessidra(false);
            Esito.CartellaNonCreata = true;
            return;
        }
    }
    // Every later path is built by plain concatenation, as in Cartella + Ckd, so the folder gets
    // its separator here.
    Cartella = ConSeparatore(Cartella);
    Esito.Cartella = Cartella;

    // the check-box pictures
    const QString Immagini = Opzioni.CartellaImmagini.isEmpty() ? CartellaProgramma()
                                                                : ConSeparatore(Opzioni.CartellaImmagini);
    const QString Ckd = QStringLiteral("ckd.gif");
    const QString Unckd = QStringLiteral("unckd.gif");
    // Missing pictures only earn a warning: the pages are still written, without working check
    // boxes.
    if (!QFileInfo::exists(Immagini + Ckd) || !QFileInfo::exists(Immagini + Unckd))
        Avviso(QStringLiteral("Impossibile trovare i file ckd/unckd.gif: la stampa in html non sarà "
                              "correttamente visualizzata"));
    CopiaImmagine(Immagini + Ckd, Cartella + Ckd);
    CopiaImmagine(Immagini + Unckd, Cartella + Unckd);

    // the barcode
    QString Prefisso = PrefissoBarcodeNIR;
    QString Errore;
    // The writer returns the number of images and may change Prefisso. With N below 1, Esito keeps
    // TestoXML, Cartella and the save flags, but Completata stays false.
    const int N = GetBarcodeNIR(Cartella, Esito.TestoXML, Prefisso, true, gNIRNoDithering, Errore);
    if (N < 1) {
        Avviso(Errore.isEmpty() ? QStringLiteral("ERRORE: codice a barre non creato.") : Errore);
        return;
    }
    Esito.Prefisso = Prefisso;
    Esito.NumImmagini = N;

    // the two pages
    SaveByteArrayToFile(PaginaHTMLToBytes(GetPDF417HTML(N, Prefisso, Nota, Pagine)),
                        Cartella + NomePaginaPDF417HTML);
    SaveByteArrayToFile(PaginaHTMLToBytes(GetStandardHTML(Nota, Pagine)
                                          + QStringLiteral("<FONT face=Arial size=1>versione software ")
                                          + VersioneSoftwareNIR + QStringLiteral("</font>")),
                        Cartella + NomePaginaHTML);
    // Completata is set once both pages are on disk, before the browser is launched.
    Esito.Completata = true;

    // the browser prints it
    if (Opzioni.ApriBrowser) {
        // TipoStampa 1 opens the standard page; every other value opens the PDF417 page.
        LanciaDefaultBrowser(Cartella + (Nota.TipoStampa == 1 ? NomePaginaHTML : NomePaginaPDF417HTML));
        // The browser takes the screen: the program still says what became of the note.
        NotificaEsito(Salvata ? QStringLiteral("Nota salvata in %1 e inviata alla stampa")
                                    .arg(QDir::toNativeSeparators(NoteBase + QStringLiteral(".xml")))
                              : QStringLiteral("Nota inviata alla stampa"));
    }
}

}   // namespace

// No exception is caught here: when one escapes, the caller gets no Esito at all.
TEsitoStampa StampaNIR(const TNotaNIR &Nota, const TRecordNota &Pagine, const QString &NoteBase,
                       const TOpzioniStampa &Opzioni)
{
    TEsitoStampa Esito;
    StampaLow(Nota, Pagine, NoteBase, Opzioni, Esito);
    return Esito;
}

TEsitoStampa StampaNIR(const TRecordNota &Pagine, const QString &NoteBase, const TOpzioniStampa &Opzioni)
{
    // The note of the wizard run, gNota, is printed.
    return StampaNIR(gNota, Pagine, NoteBase, Opzioni);
}

TEsitoStampa EseguiStampaNIR(const TNotaNIR &Nota, const TRecordNota &Pagine, const QString &NoteBase,
                             const TOpzioniStampa &Opzioni)
{
    TEsitoStampa Esito;
    Clessidra(true);
    try {
        // Catching here keeps the fields StampaLow set before the throw, and Errore is added to
        // them.
        StampaLow(Nota, Pagine, NoteBase, Opzioni, Esito);
    } catch (const std::exception &E) {
        // The busy pointer is turned off before the message, on both the error path and the normal
        // path.
        Clessidra(false);
        Esito.Errore = TestoErrore(E);
        Msg1(Esito.Errore, QString(), Attenzione);
        return Esito;
    }
    Clessidra(false);
    return Esito;
}

TEsitoStampa EseguiStampaNIR(const TRecordNota &Pagine, const QString &NoteBase,
                             const TOpzioniStampa &Opzioni)
{
    // Same as above, on gNota.
    return EseguiStampaNIR(gNota, Pagine, NoteBase, Opzioni);
}
