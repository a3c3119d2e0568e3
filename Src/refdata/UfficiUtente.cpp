/*
 * Judicial offices the user adds are kept in a UTF-8 file of TAB-separated lines in the private
 * folder and merged into GlobUffGiud with Utente set. The loader skips any code already in the
 * list, so offices loaded earlier keep their code. Adding, changing and removing an office each
 * check the request against GlobUffGiud and rewrite the file from its raw lines. Only then do they
 * update GlobUffGiud and restore the tree order, so list and file stay in step.
 */
#include "UfficiUtente.h"

#include "AppLibAvvio.h"
#include "Ctrls/KoLib.h"

#include <QFileInfo>
#include <QStringDecoder>

namespace {

const QChar Separatore = QLatin1Char('\t');
const QString Intestazione = QStringLiteral(
    "# Uffici aggiunti dall'utente: codice, denominazione, codice gruppo, gruppo, "
    "sottogruppo (separati da TAB)");

// Only codes of 1 to 15 ASCII letters or digits pass; accented letters fail.
bool CodiceAmmesso(const QString &Codice)
{
    if (Codice.isEmpty() || Codice.size() > 15) return false;
    for (QChar C : Codice)
        if (!((C >= u'0' && C <= u'9') || (C >= u'A' && C <= u'Z') || (C >= u'a' && C <= u'z'))) return false;
    return true;
}

// A field never carries the characters that separate fields and lines.
QString Campo(const QString &S)
{
    QString R = S;
    for (QChar &C : R)
        if (C == Separatore || C == u'\r' || C == u'\n') C = QLatin1Char(' ');
    return R.trimmed();
}

bool LeggiRiga(const QByteArray &Riga, TUffGiudEle &U)
{
    // Decoding is strict UTF-8: a line with invalid bytes is refused, never read with replacement
    // characters.
    QStringDecoder D(QStringDecoder::Utf8);
    const QString Testo = D.decode(Riga);
    if (D.hasError()) return false;
    if (Testo.trimmed().isEmpty() || Testo.startsWith(QLatin1Char('#'))) return false;
    const QStringList F = Testo.split(Separatore);
    // Fewer than five fields refuse the line; fields after the fifth are ignored.
    if (F.size() < 5) return false;
    U = TUffGiudEle{};
    U.CodUfficio = F[0].trimmed();
    U.DesUfficio = F[1].trimmed();
    U.CodGruppo = F[2].trimmed();
    U.DesGruppo = F[3].trimmed();
    U.DesSottogruppo = F[4].trimmed();
    U.Utente = true;
    return CodiceAmmesso(U.CodUfficio) && !U.DesUfficio.isEmpty();
}

// Lines stay bytes, so a rewrite copies unchanged lines byte for byte, even those that do not
// decode.
QList<QByteArray> Righe(const QByteArray &Testo)
{
    QList<QByteArray> R;
    for (QByteArray Riga : Testo.split('\n')) {
        if (Riga.endsWith('\r')) Riga.chop(1);
        R << Riga;
    }
    while (!R.isEmpty() && R.last().isEmpty())
        R.removeLast();
    return R;
}

QByteArray LeggiSePresente(const QString &FileName)
{
    if (!QFileInfo(FileName).isFile()) return {};
    return LoadFileToByteArray(FileName);
}

}   // namespace

QString FileUfficiUtente()
{
    // The name is empty without a private folder. The loader then does nothing, and adding an
    // office raises.
    return PrivatePath.isEmpty() ? QString() : PrivatePath + QStringLiteral("UfficiUtente.txt");
}

bool FormaCodiceUfficioValida(const QString &Codice)
{
    for (QChar C : Codice)
        if (C < u'0' || C > u'9') return false;
    auto Cifra = [&](int I) { return Codice[I].unicode() - u'0'; };
    // Ten digits: the first nine are weighted 1, 2, 1, 2 and so on, and the sum's last digit must
    // equal the tenth, with no digit-sum step. '1200000005' gives 1*1 + 2*2 = 5.
    if (Codice.size() == 10) {
        int Somma = 0;
        for (int I = 0; I < 9; ++I)
            Somma += Cifra(I) * (I % 2 == 0 ? 1 : 2);
        return Somma % 10 == Cifra(9);
    }
    if (Codice.size() == 11) {
        // Luhn: from the right of the first 10, every other digit doubled first.
        int Somma = 0;
        for (int I = 0; I < 10; ++I) {
            int D = Cifra(9 - I) * (I % 2 == 0 ? 2 : 1);
            Somma += D > 9 ? D - 9 : D;
        }
        return (10 - Somma % 10) % 10 == Cifra(10);
    }
    return false;
}

int TrovaUfficio(const QString &Codice)
{
    for (qsizetype I = 0; I < GlobUffGiud.size(); ++I)
        if (GlobUffGiud[I].CodUfficio == Codice) return int(I);
    return -1;
}

void RiempiUffGiudUtente(const QString &FileName)
{
    if (FileName.isEmpty()) return;
    QByteArray Testo;
    try {
        Testo = LeggiSePresente(FileName);
    } catch (...) {
        return;   // an unreadable file must not stop the program
    }
    bool Aggiunti = false;
    for (const QByteArray &Riga : Righe(Testo)) {
        TUffGiudEle U;
        // Refused lines are skipped, and so is a code already in the list, one from an earlier
        // line of this file included.
        if (!LeggiRiga(Riga, U) || TrovaUfficio(U.CodUfficio) >= 0) continue;
        GlobUffGiud.append(U);
        Aggiunti = true;
    }
    // The list is sorted only when something was added, so it stays untouched when the file is
    // missing or empty.
    if (Aggiunti) OrdinaUffGiud(GlobUffGiud);
}

namespace {

// An office as the user's file keeps it: each field cleaned as a line of the file
// holds it.
TUffGiudEle UfficioDellUtente(const TUffGiudEle &Ufficio)
{
    TUffGiudEle U = Ufficio;
    U.CodUfficio = Campo(U.CodUfficio);
    U.DesUfficio = Campo(U.DesUfficio);
    U.CodGruppo = Campo(U.CodGruppo);
    U.DesGruppo = Campo(U.DesGruppo);
    U.DesSottogruppo = Campo(U.DesSottogruppo);
    U.Utente = true;
    return U;
}

}   // namespace

void AggiungiUfficioUtente(const QString &FileName, const TUffGiudEle &Ufficio)
{
    const TUffGiudEle U = UfficioDellUtente(Ufficio);
    if (!CodiceAmmesso(U.CodUfficio))
        throw EKoError(QStringLiteral("Codice dell'ufficio non valido: ") + U.CodUfficio);
    if (TrovaUfficio(U.CodUfficio) >= 0)
        throw EKoError(QStringLiteral("Il codice ") + U.CodUfficio
                       + QStringLiteral(" è già nell'elenco degli uffici"));
    if (FileName.isEmpty())
        throw EKoError(QStringLiteral("Cartella privata non disponibile: impossibile salvare l'ufficio"));

    // The lines already in the file stay as they are, also those the loader skips:
    // what the user wrote there is never lost.
    QList<QByteArray> Contenuto = Righe(LeggiSePresente(FileName));
    // Only a new or empty file gets the heading comment line first.
    if (Contenuto.isEmpty()) Contenuto << Intestazione.toUtf8();
    Contenuto << QStringList{U.CodUfficio, U.DesUfficio, U.CodGruppo, U.DesGruppo, U.DesSottogruppo}
                     .join(Separatore)
                     .toUtf8();
    // Lines are saved with CRLF. GlobUffGiud changes only after the save returns.
    SaveByteArrayToFile(Contenuto.join("\r\n") + "\r\n", FileName);

    GlobUffGiud.append(U);
    OrdinaUffGiud(GlobUffGiud);
}

namespace {

// Rewrites the user's file with the lines of the office Codice replaced by Nuova
// (dropped when Nuova is empty); raises when no line is that office's.
void RiscriviUfficio(const QString &FileName, const QString &Codice, const QByteArray &Nuova)
{
    const qsizetype Indice = TrovaUfficio(Codice);
    // Only an office in the list and marked Utente can be changed or removed. A delivered office
    // raises even when the file holds a line with its code.
    if (FileName.isEmpty() || Indice < 0 || !GlobUffGiud[Indice].Utente)
        throw EKoError(QStringLiteral("L'ufficio ") + Codice
                       + QStringLiteral(" non è tra quelli aggiunti dall'utente"));
    QList<QByteArray> Contenuto;
    bool Trovato = false;
    for (const QByteArray &Riga : Righe(LeggiSePresente(FileName))) {
        TUffGiudEle U;
        if (LeggiRiga(Riga, U) && U.CodUfficio == Codice) {
            // Every line with that code is dropped, and the new line takes the first one's place,
            // so the office keeps its position in the file.
            if (!Trovato && !Nuova.isEmpty()) Contenuto << Nuova;
            Trovato = true;
            continue;
        }
        Contenuto << Riga;
    }
    if (!Trovato)
        throw EKoError(QStringLiteral("L'ufficio ") + Codice
                       + QStringLiteral(" non è tra quelli aggiunti dall'utente"));
    // A file left without lines is saved empty, not as a lone line break.
    SaveByteArrayToFile(Contenuto.isEmpty() ? QByteArray() : Contenuto.join("\r\n") + "\r\n", FileName);
}

}   // namespace

void ModificaUfficioUtente(const QString &FileName, const TUffGiudEle &Ufficio)
{
    // The code picks the office and cannot change here. The name must not be empty, while the
    // group fields may be.
    const TUffGiudEle U = UfficioDellUtente(Ufficio);
    if (U.DesUfficio.isEmpty())
        throw EKoError(QStringLiteral("La denominazione dell'ufficio è obbligatoria"));
    RiscriviUfficio(FileName, U.CodUfficio,
                    QStringList{U.CodUfficio, U.DesUfficio, U.CodGruppo, U.DesGruppo, U.DesSottogruppo}
                        .join(Separatore)
                        .toUtf8());
    if (const int I = TrovaUfficio(U.CodUfficio); I >= 0) GlobUffGiud[I] = U;
    // Group, sub-group or name may have changed, so the tree order is rebuilt.
    OrdinaUffGiud(GlobUffGiud);
}

void RimuoviUfficioUtente(const QString &FileName, const QString &Codice)
{
    RiscriviUfficio(FileName, Codice, QByteArray());
    // Removing keeps the rest of the list in order, so no sort is needed.
    if (const int I = TrovaUfficio(Codice); I >= 0) GlobUffGiud.removeAt(I);
}
