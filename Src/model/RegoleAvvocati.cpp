/*
 * Moves lawyers between address-book entries and the note. It proposes lawyers for a new note from
 * the book's studio entries and from the last printed note's file, and reads and writes that file.
 * The page title and the completeness check read the wizard's global gNIR state, so they reflect
 * whatever the run has set so far.
 */
#include "RegoleAvvocati.h"

#include "NIRTipi.h"
#include "RigheCampi.h"
#include "Ctrls/KoLib.h"
#include "Src/refdata/AppLib.h"
#include "Src/refdata/AppLibAvvio.h"

#include <QFileInfo>

// Without codes, the card and lawyer numbers stay empty, as in a default TDatiAvvocato; both
// proposing paths below use false.
TDatiAvvocato AvvocatoDaRubrica(const TAvvocatoEle &Voce, bool ConCodici)
{
    TDatiAvvocato A;
    A.Cognome = Voce.Cognome;
    A.Nome = Voce.Nome;
    A.CodiceFiscale = Voce.CodiceFiscale;
    A.EMail = Voce.EMail;
    A.Pec = Voce.Pec;
    A.Recapito.Indirizzo = Voce.Indirizzo;
    A.Recapito.Cap = Voce.Cap;
    A.Recapito.Comune = Voce.Comune;
    A.Recapito.Provincia = Voce.Provincia;
    if (ConCodici) {
        A.TesseraNumero = Voce.TesseraNumero;
        A.NumAvvocato = Voce.NumAvvocato;
    }
    return A;
}

// Every lawyer field is written, codes included; fields of Voce with no lawyer counterpart keep
// their value.
void AvvocatoInRubrica(const TDatiAvvocato &Avvocato, TAvvocatoEle &Voce)
{
    Voce.Cognome = Avvocato.Cognome;
    Voce.Nome = Avvocato.Nome;
    Voce.CodiceFiscale = Avvocato.CodiceFiscale;
    Voce.EMail = Avvocato.EMail;
    Voce.Pec = Avvocato.Pec;
    Voce.TesseraNumero = Avvocato.TesseraNumero;
    Voce.NumAvvocato = Avvocato.NumAvvocato;
    Voce.Indirizzo = Avvocato.Recapito.Indirizzo;
    Voce.Cap = Avvocato.Recapito.Cap;
    Voce.Comune = Avvocato.Recapito.Comune;
    Voce.Provincia = Avvocato.Recapito.Provincia;
}

// Fills in only when the note has no lawyer and the book holds exactly one entry.
void AvvocatoUnicoDallaRubrica()
{
    if (gNIRArAvvocati.isEmpty() && GlobAvvocati.size() == 1)
        gNIRArAvvocati.append(AvvocatoDaRubrica(GlobAvvocati.first(), false));
}

namespace {

// Codici fiscali decide only when both are non-blank, compared trimmed and case-insensitively;
// otherwise trimmed surname and name must both match. Example: "abc" and "ABC " are the same
// lawyer.
bool StessoAvvocato(const TDatiAvvocato &A, const TDatiAvvocato &B)
{
    const QString CfA = A.CodiceFiscale.trimmed(), CfB = B.CodiceFiscale.trimmed();
    if (!CfA.isEmpty() && !CfB.isEmpty()) return CfA.compare(CfB, Qt::CaseInsensitive) == 0;
    return A.Cognome.trimmed().compare(B.Cognome.trimmed(), Qt::CaseInsensitive) == 0
        && A.Nome.trimmed().compare(B.Nome.trimmed(), Qt::CaseInsensitive) == 0;
}

// The first line of the file: what reads it knows the layout of the lines after.
const QString IntestazioneUltimaNota = QStringLiteral("AvvocatiUltimaNota 1");

// These eleven fields in this order are the line layout, which AvvocatoDaCampi reads back by the
// same indices and the header's layout tag stands for.
QStringList CampiAvvocato(const TDatiAvvocato &A)
{
    return {A.Cognome,           A.Nome,        A.CodiceFiscale,      A.EMail,        A.Pec,
            A.TesseraNumero,     A.NumAvvocato, A.Recapito.Indirizzo, A.Recapito.Cap, A.Recapito.Comune,
            A.Recapito.Provincia};
}

bool AvvocatoDaCampi(const QStringList &C, TDatiAvvocato &A)
{
    // A line with another field count is rejected, and so is one without a surname.
    if (C.size() != 11) return false;
    A = TDatiAvvocato{};
    A.Cognome = C[0];
    A.Nome = C[1];
    A.CodiceFiscale = C[2];
    A.EMail = C[3];
    A.Pec = C[4];
    A.TesseraNumero = C[5];
    A.NumAvvocato = C[6];
    A.Recapito.Indirizzo = C[7];
    A.Recapito.Cap = C[8];
    A.Recapito.Comune = C[9];
    A.Recapito.Provincia = C[10];
    return !A.Cognome.trimmed().isEmpty();
}

}   // namespace

// Nothing is proposed for a reopened note or one that already has lawyers. Studio entries come
// first, then the last note's lawyers, and a later duplicate under StessoAvvocato is dropped in
// favour of the first.
QList<TAvvocatoProposto> AvvocatiDaProporre(const TArDatiAvvocato &AvvocatiNota, bool Riaperta,
                                            const QList<TAvvocatoEle> &Rubrica,
                                            const TArDatiAvvocato &UltimaNota)
{
    QList<TAvvocatoProposto> Proposti;
    if (Riaperta || !AvvocatiNota.isEmpty()) return Proposti;
    const auto Aggiungi = [&](const TDatiAvvocato &A, TOrigineProposta Origine) {
        for (const TAvvocatoProposto &P : std::as_const(Proposti))
            if (StessoAvvocato(P.Avvocato, A)) return;
        Proposti.append({A, Origine});
    };
    for (const TAvvocatoEle &V : Rubrica)
        if (V.Studio) Aggiungi(AvvocatoDaRubrica(V, false), TOrigineProposta::Studio);
    for (const TDatiAvvocato &A : UltimaNota)
        Aggiungi(A, TOrigineProposta::UltimaNota);
    return Proposti;
}

// Example: two proposals give "Avvocati proposti: A B (avvocato dello studio); C D (avvocato
// dell'ultima nota stampata)". An empty list gives an empty string.
QString TestoAvvocatiProposti(const QList<TAvvocatoProposto> &Proposti)
{
    QStringList Nomi;
    for (const TAvvocatoProposto &P : Proposti)
        Nomi << (P.Avvocato.Cognome + QLatin1Char(' ') + P.Avvocato.Nome).trimmed()
                + (P.Origine == TOrigineProposta::Studio
                       ? QStringLiteral(" (avvocato dello studio)")
                       : QStringLiteral(" (avvocato dell'ultima nota stampata)"));
    return Nomi.isEmpty() ? QString()
                          : QStringLiteral("Avvocati proposti: ") + Nomi.join(QStringLiteral("; "));
}

QString FileAvvocatiUltimaNota()
{
    return PrivatePath.isEmpty() ? QString() : PrivatePath + QStringLiteral("AvvocatiUltimaNota.txt");
}

// Returns an empty list for an empty path, a missing file, a read that throws, or a wrong first
// line. Each malformed line after the header is skipped on its own.
TArDatiAvvocato LeggiAvvocatiUltimaNota(const QString &File)
{
    TArDatiAvvocato Avvocati;
    QByteArray Byte;
    try {
        if (File.isEmpty() || !QFileInfo(File).isFile()) return Avvocati;
        Byte = LoadFileToByteArray(File);
    } catch (...) {
        return Avvocati;   // the next note is only offered nothing
    }
    const QStringList Righe = RigheDelTesto(QString::fromUtf8(Byte));
    if (Righe.value(0) != IntestazioneUltimaNota) return Avvocati;
    for (qsizetype i = 1; i < Righe.size(); ++i) {
        const std::optional<QStringList> C = CampiDiRiga(Righe[i]);
        TDatiAvvocato A;
        if (C && AvvocatoDaCampi(*C, A)) Avvocati << A;
    }
    return Avvocati;
}

// Writes the header, then one line per lawyer, with CRLF line ends and UTF-8 text; anything this
// throws passes to the caller.
void SalvaAvvocatiUltimaNota(const TArDatiAvvocato &Avvocati, const QString &File)
{
    QString Testo = IntestazioneUltimaNota + QStringLiteral("\r\n");
    for (const TDatiAvvocato &A : Avvocati)
        Testo += RigaDiCampi(CampiAvvocato(A)) + QStringLiteral("\r\n");
    SaveByteArrayToFile(Testo.toUtf8(), File);
}

// With no path or no lawyers nothing is written, so an earlier file stays; a failed write is
// swallowed.
void RicordaAvvocatiUltimaNota(const TArDatiAvvocato &Avvocati)
{
    const QString File = FileAvvocatiUltimaNota();
    if (File.isEmpty() || Avvocati.isEmpty()) return;
    try {
        SalvaAvvocatiUltimaNota(Avvocati, File);
    } catch (...) {
    }
}

// Insolvency titles follow the kind of opening. The others follow the filing side, and any side
// other than Attore gets the defendant's wording.
QString TitoloPaginaAvvocati()
{
    if (IsAPC(gNIRSistema))
        return gNIRTipoApertura == TTipoApertura::Creditore ? QStringLiteral("Dati Avvocato del Creditore")
                                                            : QStringLiteral("Dati Avvocato del Debitore");
    const bool Attore = gNIRCodTipoParte == TTipoParteCitazione::Attore;
    if (IsSIEC(gNIRSistema))
        return Attore ? QStringLiteral("Dati Avvocato del Ricorrente - Esecutante - Creditore Procedente")
                      : QStringLiteral("Dati Avvocato del Resistente - Esecutato - Debitore");
    return Attore ? QStringLiteral("Dati Avvocato dell'Attore - Appellante - Ricorrente")
                  : QStringLiteral("Dati Avvocato del Convenuto - Appellato - Resistente");
}

// Each lawyer needs the seven fields non-blank, and the first also needs a PEC under GDP. An empty
// list counts as complete.
bool AvvocatiCompleti()
{
    for (int i = 0; i < gNIRArAvvocati.size(); ++i) {
        const TDatiAvvocato &A = gNIRArAvvocati[i];
        QList<const QString *> Campi = {&A.Cognome,           &A.Nome,
                                        &A.CodiceFiscale,     &A.Recapito.Indirizzo,
                                        &A.Recapito.Cap,      &A.Recapito.Comune,
                                        &A.Recapito.Provincia};
        if (i == 0 && IsGDP(gNIRSistema)) Campi << &A.Pec;
        for (const QString *C : Campi)
            if (C->trimmed().isEmpty()) return false;
    }
    return true;
}
