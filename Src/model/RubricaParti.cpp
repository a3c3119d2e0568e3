/*
 * Keeps the parties' address book as a UTF-8 text file in the private folder: a header line, then
 * one line of escaped fields per party. Reading keeps each line it cannot parse verbatim, with a
 * warning. Saving writes those lines back after the valid entries, so no line of the file is
 * dropped. Entries are added through VoceRubricaParti, which clears what belongs to a single note.
 * They are matched by StessaParte, so a known party replaces its entry instead of duplicating it.
 */
#include "RubricaParti.h"

#include "NIRTabelleCodici.h"
#include "RecordPagine.h"
#include "RigheCampi.h"
#include "Ctrls/KoLib.h"
#include "Src/refdata/AppLibAvvio.h"

#include <QFileInfo>

namespace {

// The first line of the file: what reads it knows the layout of the lines after.
const QString Intestazione = QStringLiteral("RubricaParti 1");
// Must equal the number of fields Campi writes and DaCampi reads.
constexpr int NumCampi = 12;

QStringList Campi(const TValoriParte &P)
{
    return {P.CodNatura, P.Cognome,   P.Nome, P.DataNascita,      P.LuogoNascita,  P.Indirizzo,
            P.Comune,    P.Provincia, P.Pec,  P.StatoProvenienza, P.CodiceFiscale, P.EMail};
}

bool DaCampi(const QStringList &C, TValoriParte &P)
{
    if (C.size() != NumCampi) return false;
    P = TValoriParte{};
    P.CodNatura = C[0];
    // The nature code must be one of CodNatGiur; its index and description are rebuilt from the
    // tables, not stored in the file.
    P.IdxNatura = int32_t(CodNatGiur.indexOf(P.CodNatura));
    if (P.IdxNatura < 0) return false;
    P.DesNatura = DesNatGiur.value(P.IdxNatura);
    P.Cognome = C[1];
    P.Nome = C[2];
    P.DataNascita = C[3];
    // A birth date is accepted only if DataDaMostrare returns it unchanged; a date it would blank
    // out makes the line unreadable.
    if (!P.DataNascita.isEmpty() && DataDaMostrare(P.DataNascita) != P.DataNascita) return false;
    P.LuogoNascita = C[4];
    P.Indirizzo = C[5];
    P.Comune = C[6];
    P.Provincia = C[7];
    P.Pec = C[8];
    P.StatoProvenienza = C[9];
    P.CodiceFiscale = C[10];
    P.EMail = C[11];
    // A line without a surname is refused even when every other field parsed.
    return !P.Cognome.trimmed().isEmpty();
}

bool StessaParte(const TValoriParte &A, const TValoriParte &B)
{
    // When either party has a codice fiscale, the codes alone decide, without regard to case, so a
    // party with one never matches a party without. Otherwise surname, name and birth date must
    // all agree.
    if (!A.CodiceFiscale.isEmpty() || !B.CodiceFiscale.isEmpty())
        return A.CodiceFiscale.compare(B.CodiceFiscale, Qt::CaseInsensitive) == 0;
    return A.Cognome.compare(B.Cognome, Qt::CaseInsensitive) == 0
        && A.Nome.compare(B.Nome, Qt::CaseInsensitive) == 0 && A.DataNascita == B.DataNascita;
}

}   // namespace

QString FileRubricaParti()
{
    // Without a private folder there is no file name; PrivatePath is joined directly, so it must
    // already end in a separator.
    return PrivatePath.isEmpty() ? QString() : PrivatePath + QStringLiteral("RubricaParti.txt");
}

TRubricaParti LeggiRubricaParti(const QString &File)
{
    TRubricaParti R;
    if (!QFileInfo::exists(File)) return R;
    const QString Testo = QString::fromUtf8(LoadFileToByteArray(File));
    const QStringList Righe = RigheDelTesto(Testo);
    for (qsizetype i = 0; i < Righe.size(); ++i) {
        const QString &Riga = Righe[i];
        // The header is skipped only on the first line, blank lines anywhere; warnings count lines
        // from 1.
        if (Riga.isEmpty() || (i == 0 && Riga == Intestazione)) continue;
        const std::optional<QStringList> C = CampiDiRiga(Riga);
        TValoriParte P;
        if (C && DaCampi(*C, P)) {
            R.Voci << P;
        } else {
            R.Illeggibili << Riga;
            R.Avvisi << QStringLiteral("La riga %1 del file %2 non è una parte della rubrica: ignorata")
                            .arg(i + 1)
                            .arg(FileCitato(File));
        }
    }
    return R;
}

void SalvaRubricaParti(const TRubricaParti &Rubrica, const QString &File)
{
    QString Testo = Intestazione + QStringLiteral("\r\n");
    for (const TValoriParte &P : Rubrica.Voci)
        Testo += RigaDiCampi(Campi(P)) + QStringLiteral("\r\n");
    for (const QString &Riga : Rubrica.Illeggibili)
        Testo += Riga + QStringLiteral("\r\n");
    SaveByteArrayToFile(Testo.toUtf8(), File);
}

TValoriParte VoceRubricaParti(const TValoriParte &P)
{
    TValoriParte V = P;
    // The identifier, default-lawyer flag, amount claimed and NumIscrReg belong to one note, so
    // they are cleared and the entry fits any note.
    V.IdParte.clear();
    V.AvvDefault = false;
    V.ImportoRichiesto = Currency();
    V.NumIscrReg.clear();
    return V;
}

int AggiungiARubricaParti(TRubricaParti &Rubrica, const TValoriParte &P)
{
    const TValoriParte V = VoceRubricaParti(P);
    for (qsizetype i = 0; i < Rubrica.Voci.size(); ++i)
        if (StessaParte(Rubrica.Voci[i], V)) {
            Rubrica.Voci[i] = V;
            return int(i);
        }
    Rubrica.Voci << V;
    return int(Rubrica.Voci.size() - 1);
}

bool ParteTrovata(const TValoriParte &P, const QString &Testo)
{
    // Query words contain no blanks, so each must occur within one of surname, name or codice
    // fiscale, in any order.
    return ParoleTrovate(Testo, P.Cognome + u' ' + P.Nome + u' ' + P.CodiceFiscale);
}

QList<int> CercaInRubricaParti(const TRubricaParti &Rubrica, const QString &Testo)
{
    QList<int> Trovate;
    for (qsizetype i = 0; i < Rubrica.Voci.size(); ++i)
        if (ParteTrovata(Rubrica.Voci[i], Testo)) Trovate << int(i);
    return Trovate;
}
