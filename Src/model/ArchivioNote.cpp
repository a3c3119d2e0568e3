/*
 * Builds the archive of saved notes and keeps it in an index file. AggiornaArchivio lists the
 * folder's XML files and reuses a previous entry whose fingerprint (size and modification time of
 * the XML and of its ini) is unchanged. Every other note is read through LeggiVoce and LeggiNota.
 * The index is a header line plus one 12-field line per entry, written by SalvaIndiceArchivio and
 * read back by LeggiIndiceArchivio. Sposta moves a note's XML and ini together under a free name,
 * for the bin and for restoring.
 */
#include "ArchivioNote.h"

#include "DescrizioniOggetti.h"

#include "FileNota.h"
#include "FormDlGenericNIRDati.h"
#include "RiaperturaNota.h"
#include "RigheCampi.h"
#include "Ctrls/KoLib.h"
#include "Src/refdata/AppLibAvvio.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <exception>

namespace {

// "2": the entries carry the subject's description; an index of the first kind is
// read again once.
const QString IntestazioneIndice = QStringLiteral("ArchivioNote 2");
// Must equal the fields of CampiIndice; an index line with any other count is skipped and its note
// read again.
constexpr int NumCampiIndice = 12;

QString Impronta(const QFileInfo &Xml, const QFileInfo &Ini)
{
    // Each file gives "size@milliseconds", or "-" when missing: an XML of 2048 bytes without an
    // ini gives "2048@" plus its time, then " -".
    const auto Di = [](const QFileInfo &F) {
        return F.exists() ? QStringLiteral("%1@%2").arg(F.size()).arg(F.lastModified().toMSecsSinceEpoch())
                          : QStringLiteral("-");
    };
    return Di(Xml) + u' ' + Di(Ini);
}

QFileInfo InfoDi(const QFileInfo &Xml)
{
    // completeBaseName drops only the last suffix, so "a.b.xml" pairs with "a.b.ini".
    return QFileInfo(Xml.absolutePath() + u'/' + Xml.completeBaseName() + QStringLiteral(".ini"));
}

void AggiungiParte(TVoceArchivio &V, const QString &Nome, const QString &CodiceFiscale)
{
    // simplified() also drops the space joined between an empty surname or name: "ROSSI " becomes
    // "ROSSI", and " " adds nothing.
    const QString N = Nome.simplified();
    if (!N.isEmpty()) V.Parti << N;
    if (!CodiceFiscale.trimmed().isEmpty()) V.CodiciFiscali << CodiceFiscale.trimmed();
}

void LeggiNota(const QString &FileXml, TVoceArchivio &V, const TDescrizioniOggetti *Oggetti)
{
    const QByteArray Testo = LeggiFileNota(FileXml);
    TInfoExtra Info = LeggiInfoExtra(InfoDi(QFileInfo(FileXml)).filePath());
    // The register, and the office only when the ini lacks it too, fall back to what the XML
    // itself carries.
    if (Info.Sistema.trimmed().isEmpty()) {
        const TInfoExtra DallXml = InfoExtraDaXml(Testo);
        Info.Sistema = DallXml.Sistema;
        if (Info.Ufficio.trimmed().isEmpty()) Info.Ufficio = DallXml.Ufficio;
    }
    V.Sistema = Info.Sistema.trimmed();
    V.CodUfficio = Info.Ufficio.trimmed();
    // Without a register the note cannot be handed to its reader.
    if (V.Sistema.isEmpty()) {
        V.Errore = QStringLiteral("Il sistema della nota non è noto: manca il file di informazioni");
        return;
    }
    TNotaNIR Partenza;
    Partenza.Sistema = V.Sistema;
    const std::optional<TNotaNIR> Letta = LeggiNotaDelSistema(Testo, Partenza);
    if (!Letta) {
        V.Errore = QStringLiteral("Il file non contiene una nota leggibile");
        return;
    }
    const TNotaNIR &N = *Letta;
    V.CodOggetto = N.CodOggetto;
    // The description from the subjects table is preferred; the note's own one is used when the
    // table has none.
    const QString Des = Oggetti ? Oggetti->Descrizione(V.Sistema, N.CodRuolo, N.CodOggetto) : QString();
    V.DesOggetto = Des.isEmpty() ? N.DesOggetto : Des;
    // APC notes list creditor and debtor; other notes list the two principal parties, and their
    // further parties only by codice fiscale.
    if (IsAPC(N.Sistema)) {
        AggiungiParte(V, N.CreditoreAPC.Cognome + u' ' + N.CreditoreAPC.Nome, N.CreditoreAPC.CodiceFiscale);
        AggiungiParte(V, N.DebitoreAPC.Denominazione, N.DebitoreAPC.CodiceFiscale);
    } else {
        for (const TValoriParte *P : {&N.AttorePrinc, &N.ConvenutoPrinc})
            AggiungiParte(V, P->Cognome + u' ' + P->Nome, P->CodiceFiscale);
        // a further party is found by its codice fiscale too
        for (const TArValoriParte *L :
             {&N.ArAltriAttori, &N.ArAltriConvenuti, &N.ArAltriCustodi, &N.ArAltriTerziPignorati})
            for (const TValoriParte &P : *L)
                if (!P.CodiceFiscale.trimmed().isEmpty()) V.CodiciFiscali << P.CodiceFiscale.trimmed();
    }
    if (N.Indeterminato)
        V.Valore = QStringLiteral("Indeterminato");
    else
        V.Valore = CurToStItaNIR(N.ValoreControversia, 2);
}

QStringList CampiIndice(const TVoceArchivio &V)
{
    // The order must match the aggregate built in LeggiIndiceArchivio.
    return {V.File,
            V.Nome,
            V.Impronta,
            V.Sistema,
            V.CodUfficio,
            V.CodOggetto,
            V.DesOggetto,
            V.Parti.join(u'\n'),
            V.CodiciFiscali.join(u'\n'),
            V.Valore,
            V.Salvata,
            V.Errore};
}

// An empty field becomes an empty list, not a list of one empty string as split would give.
QStringList Lista(const QString &S) { return S.isEmpty() ? QStringList() : S.split(u'\n'); }

// A name for Nome + ".xml" in Cartella that no note there has, nor its
// information file.
QString NomeLibero(const QString &Cartella, const QString &Nome)
{
    QString Prova = Nome;
    // Tries Nome, then "Nome (2)", "Nome (3)" and so on. Cartella must end with a separator.
    for (int i = 2; QFileInfo::exists(Cartella + Prova + QStringLiteral(".xml"))
         || QFileInfo::exists(Cartella + Prova + QStringLiteral(".ini"));
         ++i)
        Prova = QStringLiteral("%1 (%2)").arg(Nome).arg(i);
    return Prova;
}

QString Sposta(const QString &FileXml, const QString &Verso)
{
    const QFileInfo Xml(FileXml);
    const QFileInfo Ini = InfoDi(Xml);
    if (!Xml.isFile()) throw EKoError(QStringLiteral("La nota %1 non esiste più").arg(FileCitato(FileXml)));
    if (!QDir().mkpath(Verso))
        throw EKoError(QStringLiteral("Impossibile creare la cartella %1").arg(FileCitato(Verso)));
    const QString Cartella = ConSeparatore(Verso);
    const QString Nome = NomeLibero(Cartella, Xml.completeBaseName());
    const QString NuovoXml = Cartella + Nome + QStringLiteral(".xml");
    // The XML is moved first, and it is moved back when the ini cannot follow.
    if (!QFile::rename(Xml.absoluteFilePath(), NuovoXml))
        throw EKoError(QStringLiteral("Impossibile spostare la nota %1").arg(FileCitato(FileXml)));
    if (Ini.exists() && !QFile::rename(Ini.absoluteFilePath(), Cartella + Nome + QStringLiteral(".ini"))) {
        // the note goes back where it was: never a note apart from its information
        QFile::rename(NuovoXml, Xml.absoluteFilePath());
        throw EKoError(
            QStringLiteral("Impossibile spostare il file %1").arg(FileCitato(Ini.absoluteFilePath())));
    }
    return NuovoXml;
}

// The note of Xml read now, Impronta being its files' sizes and times as just taken.
TVoceArchivio LeggiVoce(const QFileInfo &Xml, const QString &ImprontaFile, const TDescrizioniOggetti *Oggetti)
{
    TVoceArchivio V;
    V.File = Xml.absoluteFilePath();
    V.Nome = Xml.completeBaseName();
    V.Impronta = ImprontaFile;
    V.Salvata = Xml.lastModified().toString(QStringLiteral("yyyy-MM-dd hh:mm"));
    try {
        LeggiNota(V.File, V, Oggetti);
    } catch (const EKoError &E) {
        V.Errore = E.Messaggio();
    } catch (const std::exception &E) {
        V.Errore = QString::fromLocal8Bit(E.what());
    }
    // Errore set by the reader or by a caught exception clears everything read from the note,
    // leaving file, name, fingerprint and date.
    if (!V.Errore.isEmpty()) {
        // what a note that cannot be read shows is its file, not half a note
        V.CodOggetto.clear();
        V.DesOggetto.clear();
        V.Parti.clear();
        V.CodiciFiscali.clear();
        V.Valore.clear();
    }
    return V;
}

}   // namespace

TVoceArchivio LeggiVoceArchivio(const QString &FileXml, const TDescrizioniOggetti *Oggetti)
{
    const QFileInfo Xml(FileXml);
    return LeggiVoce(Xml, Impronta(Xml, InfoDi(Xml)), Oggetti);
}

TArchivio AggiornaArchivio(const QString &Cartella, const TArchivio &Precedente, int *Letti,
                           const TDescrizioniOggetti *Oggetti)
{
    // Pointers into Precedente, keyed by absolute path; they are used only while Precedente is
    // alive in this call.
    QHash<QString, const TVoceArchivio *> Noti;
    for (const TVoceArchivio &V : Precedente)
        Noti.insert(V.File, &V);
    TArchivio A;
    int N = 0;
    // QDir::Files leaves out subfolders, so the bin is never listed; names are sorted without
    // regard to case.
    const QFileInfoList Files = QDir(Cartella).entryInfoList(
        {QStringLiteral("*.xml"), QStringLiteral("*.XML")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    A.reserve(Files.size());
    for (const QFileInfo &F : Files) {
        const TVoceArchivio *P = Noti.value(F.absoluteFilePath());
        const QString Attuale = Impronta(F, InfoDi(F));
        if (P && P->Impronta == Attuale) {
            A << *P;
        } else {
            A << LeggiVoce(F, Attuale, Oggetti);
            ++N;
        }
    }
    // Letti counts only notes read again, not entries reused.
    if (Letti) *Letti = N;
    return A;
}

QString FileIndiceArchivio()
{
    // With no private folder there is no index file.
    return PrivatePath.isEmpty() ? QString() : PrivatePath + QStringLiteral("ArchivioNote.txt");
}

TArchivio LeggiIndiceArchivio(const QString &File, const QString &Cartella)
{
    TArchivio A;
    try {
        if (!QFileInfo(File).isFile()) return A;
        const QStringList Righe = RigheDelTesto(QString::fromUtf8(LoadFileToByteArray(File)));
        const std::optional<QStringList> Testa = CampiDiRiga(Righe.value(0));
        // The header must have exactly two fields, the current header text and this folder; an
        // index of the first kind, or of another folder, gives an empty archive.
        if (!Testa || Testa->size() != 2 || Testa->at(0) != IntestazioneIndice
            || QDir(Testa->at(1)) != QDir(Cartella))
            return A;
        for (qsizetype i = 1; i < Righe.size(); ++i) {
            const std::optional<QStringList> C = CampiDiRiga(Righe[i]);
            // an index line that cannot be read is a note to read again
            if (!C || C->size() != NumCampiIndice) continue;
            const QStringList &X = *C;
            A << TVoceArchivio{X[0], X[1],        X[2],        X[3], X[4],  X[5],
                               X[6], Lista(X[7]), Lista(X[8]), X[9], X[10], X[11]};
        }
    } catch (const std::exception &) {
        A.clear();
    }
    return A;
}

void SalvaIndiceArchivio(const TArchivio &Archivio, const QString &File, const QString &Cartella)
{
    // The folder is written as an absolute path, the form the reader compares through QDir; lines
    // end in CRLF.
    QString Testo = RigaDiCampi({IntestazioneIndice, QDir(Cartella).absolutePath()}) + QStringLiteral("\r\n");
    for (const TVoceArchivio &V : Archivio)
        Testo += RigaDiCampi(CampiIndice(V)) + QStringLiteral("\r\n");
    SaveByteArrayToFile(Testo.toUtf8(), File);
}

bool VoceTrovata(const TVoceArchivio &V, const QString &Testo)
{
    // All the searchable fields are joined into one text that ParoleTrovate matches Testo against.
    return ParoleTrovate(Testo,
                         QStringList{V.Nome, V.Sistema, V.CodUfficio, V.CodOggetto, V.DesOggetto,
                                     V.Parti.join(u' '), V.CodiciFiscali.join(u' '), V.Valore, V.Salvata}
                             .join(u' '));
}

QString SpostaNelCestino(const QString &FileXml)
{
    return Sposta(FileXml, QFileInfo(FileXml).absolutePath() + u'/' + CartellaCestino);
}

QString RipristinaDalCestino(const QString &FileXml)
{
    // The parent of the bin's folder, i.e. the notes folder above it.
    return Sposta(FileXml, QFileInfo(QFileInfo(FileXml).absolutePath()).absolutePath());
}
