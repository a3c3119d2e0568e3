#include "CodiceFiscale.h"

#include "Ctrls/KoInterazione.h"

namespace {

const QString TabMesi = QStringLiteral("ABCDEHLMPRST");

// Value of a character in an odd position (1st, 3rd, ...), indexed by its plain
// value: 0-9 for the digits, 0-25 for A-Z.
constexpr int TabDispari[26] = {1,  0,  5, 7, 9, 13, 15, 17, 19, 21, 2,  4,  18,
                                20, 11, 3, 6, 8, 12, 14, 16, 10, 22, 25, 24, 23};

// Short names are filled with X. Two are enough for any name with a letter; the
// third keeps a name without letters A-Z (only accented ones) from shortening the
// whole code to 15 characters.
const QString Riempimento = QStringLiteral("XXX");

bool IsVocale(char16_t C) { return C == u'A' || C == u'E' || C == u'I' || C == u'O' || C == u'U'; }

int ValoreCarattere(QChar C)
{
    const char16_t U = C.unicode();
    if (U >= u'0' && U <= u'9') return U - u'0';
    if (U >= u'A' && U <= u'Z') return U - u'A';
    return -1;
}

bool IsCifraOMaiuscola(QChar C) { return ValoreCarattere(C) >= 0; }

// Consonants and vowels of a name, in order; only A-Z count (ASCII letters are
// folded to upper case, accented letters and everything else are skipped).
void Lettere(const QString &S, QString &Consonanti, QString &Vocali)
{
    for (QChar Ch : S) {
        char16_t U = Ch.unicode();
        if (U >= u'a' && U <= u'z') U = char16_t(U - u'a' + u'A');
        if (U < u'A' || U > u'Z') continue;
        (IsVocale(U) ? Vocali : Consonanti).append(QChar(U));
    }
}

QString ParteCognome(const QString &Cognome)
{
    QString C, V;
    Lettere(Cognome, C, V);
    return (C + V + Riempimento).left(3);
}

QString ParteNome(const QString &Nome)
{
    QString C, V;
    Lettere(Nome, C, V);
    if (C.size() >= 4) return QString(C[0]) + C[2] + C[3];
    return (C + V + Riempimento).left(3);
}

// "Sì" keeps a code that fails its check: Enter must not do that.
bool ChiediSeProseguire(const QString &Testo)
{
    return Msg2(Testo, QStringLiteral("Sì"), QStringLiteral("No"), 2, 2) == 1;
}

QString DomandaCodFisc(const QString &Code)
{
    return QStringLiteral("Codice fiscale \"") + Code + QStringLiteral("\" non valido: proseguire comunque?");
}

}   // namespace

QChar CarattereControlloCodFisc(const QString &Primi15)
{
    int Somma = 0;
    for (qsizetype I = 0; I < Primi15.size(); ++I) {
        const int V = ValoreCarattere(Primi15[I]);
        if (V < 0) return QChar();
        // Positions count from 1: index 0 is the first, odd, position.
        Somma += (I % 2 == 0) ? TabDispari[V] : V;
    }
    return QChar(u'A' + Somma % 26);
}

QString CalcoloCodFisc(const QString &Cognome, const QString &Nome, const QString &DataNascita,
                       const QString &CodLuogo, QChar Sesso)
{
    QString Cf = ParteCognome(Cognome) + ParteNome(Nome);
    Cf += DataNascita.mid(2, 2);
    const int Mese = DataNascita.mid(4, 2).toInt();
    Cf += (Mese >= 1 && Mese <= 12) ? TabMesi[Mese - 1] : QChar(u'X');
    int Giorno = DataNascita.mid(6, 2).toInt();
    if (Sesso == QLatin1Char('F')) Giorno += 40;
    Cf += QStringLiteral("%1").arg(Giorno, 2, 10, QLatin1Char('0'));
    Cf += CodLuogo;
    const QChar Controllo = CarattereControlloCodFisc(Cf);
    // A place code the caller did not check (lower case, blanks) yields no control
    // character rather than a plausible-looking wrong one.
    if (!Controllo.isNull()) Cf += Controllo;
    return Cf;
}

bool IsCodiceFiscale(const QString &Code)
{
    if (Code.size() != 16) return false;
    for (qsizetype I = 0; I < 15; ++I)
        if (!IsCifraOMaiuscola(Code[I])) return false;
    return CarattereControlloCodFisc(Code.left(15)) == Code[15];
}

bool IsPartitaIva(const QString &Code)
{
    if (Code.size() != 11) return false;
    for (QChar C : Code)
        if (C < QLatin1Char('0') || C > QLatin1Char('9')) return false;
    if (Code.left(7).toLongLong() == 0 || Code.mid(7, 3).toInt() == 0) return false;
    int Somma = 0;
    for (int I = 0; I < 10; ++I) {
        int D = Code[I].unicode() - u'0';
        if (I % 2 == 1) {
            D *= 2;
            if (D > 9) D -= 9;
        }
        Somma += D;
    }
    const int Controllo = (Somma % 10 == 0) ? 0 : 10 - Somma % 10;
    return Code[10].unicode() - u'0' == Controllo;
}

bool CheckCodFiscPartIva(const QString &Code)
{
    if (Code.isEmpty()) return true;
    const bool Ok = Code[0].isDigit() && Code[0].unicode() < 128 ? IsPartitaIva(Code) : IsCodiceFiscale(Code);
    return Ok || ChiediSeProseguire(DomandaCodFisc(Code));
}

bool CheckCodFisc(const QString &Code)
{
    if (Code.isEmpty() || IsCodiceFiscale(Code)) return true;
    return ChiediSeProseguire(DomandaCodFisc(Code));
}

bool CheckPartIva(const QString &Code)
{
    if (Code.isEmpty() || IsPartitaIva(Code)) return true;
    return ChiediSeProseguire(QStringLiteral("Partita IVA \"") + Code
                              + QStringLiteral("\" non valida: proseguire comunque?"));
}
