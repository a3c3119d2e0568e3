/*
 * Shared helpers for dates kept as eight-character yyyymmdd strings and times as hhmm strings, for
 * fixed-point amounts with four decimals, and for Windows-1252 text and fixed-width records.
 * Further helpers cover a paired sort, file-name checks, private folders, and loading and saving
 * files. Invalid dates and times, unreadable files and failed writes raise EKoError with an
 * Italian message. StToInt and the StToCur routines instead answer 0 or a default Currency on bad
 * input. Amount text is built by ScomponiImporto after exact integer rounding and read by
 * LeggiDecimale digit by digit, so neither goes through floating point.
 */
#include "KoLib.h"

#include "KoCartelleUtente.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cmath>
#include <cstring>

TRapportoRes RapportoRes;
// Computed once at static initialisation: it keeps the start-up day for the whole run.
QString Oggi = DateTimeToDt(QDate::currentDate());
QString SimboloL = QStringLiteral("L.");
QString SimboloE = QString(QChar(0x20AC));
QString GlobEuroIni = QStringLiteral("20020101");

namespace {

const QString MsgDataNonValida = QStringLiteral("Data non valida.");
const QString MsgOraNonValida = QStringLiteral("Ora non valida.");

// Blanks and control characters, the way the program trims everywhere.
bool IsBlankOrCtrl(QChar C) { return C.unicode() <= 0x20; }

// Drops trailing characters up to code 0x20, blanks and control characters alike.
QString TrimRightCtrl(const QString &S)
{
    int N = S.size();
    while (N > 0 && IsBlankOrCtrl(S[N - 1]))
        --N;
    return S.left(N);
}

QString TrimBlanks(const QString &S)
{
    int A = 0, B = S.size();
    while (A < B && IsBlankOrCtrl(S[A]))
        ++A;
    while (B > A && IsBlankOrCtrl(S[B - 1]))
        --B;
    return S.mid(A, B - A);
}

QString TrimLeftBlanks(const QString &S)
{
    int A = 0;
    // Only spaces go: a leading tab or other control character stays, unlike in TrimBlanks.
    while (A < S.size() && S[A] == u' ')
        ++A;
    return S.mid(A);
}

bool IsLeap(int Y) { return (Y % 4 == 0 && Y % 100 != 0) || Y % 400 == 0; }

int DaysInMonth(int Y, int M)
{
    static const int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // M must be 1..12; DtValid checks that before calling, since && stops at the first failing
    // test.
    return M == 2 && IsLeap(Y) ? 29 : Days[M - 1];
}

void Parti(const QString &D, int &Y, int &M, int &G)
{
    // Fixed positions of yyyymmdd; a part that is not a number reads as 0 through StToInt.
    Y = StToInt(D.mid(0, 4));
    M = StToInt(D.mid(4, 2));
    G = StToInt(D.mid(6, 2));
}

void RichiediData(const QString &D)
{
    // DtValid throws for a wrong length and answers false for DataNulla, so both end in the same
    // error.
    if (!DtValid(D)) throw EKoError(MsgDataNonValida);
}

// Windows-1252 bytes 0x80..0x9F; the five holes map to the same code points,
// as the system conversion does.
const char16_t Cp1252Alti[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Bytes outside 0x80..0x9F take the code point of the same value.
QChar DaWin1252(unsigned char B) { return B >= 0x80 && B <= 0x9F ? QChar(Cp1252Alti[B - 0x80]) : QChar(B); }

// Integer power of ten for 0..18.
int64_t Pot10(int N)
{
    int64_t P = 1;
    for (int i = 0; i < N; ++i)
        P *= 10;
    return P;
}

// Exact rounding, half away from zero, of a raw amount (four decimals) to D decimals.
int64_t ArrotondaRaw(int64_t Raw, int D)
{
    if (D >= 4) return Raw;
    // A negative D counts as 0. For example, Raw 12350 (1.2350) to D 2: Q is 100, and (12350 + 50)
    // / 100 * 100 gives 12400. Raw -12345 gives -12300, the sign put back after rounding the
    // magnitude.
    const int64_t Q = Pot10(4 - (D < 0 ? 0 : D));
    const int64_t Abs = Raw < 0 ? -Raw : Raw;
    const int64_t R = (Abs + Q / 2) / Q * Q;
    return Raw < 0 ? -R : R;
}

// The amount in plain digits: "-" when negative, no grouping, Decimals digits after
// Separatore (none when Decimals <= 0), the value already rounded.
void ScomponiImporto(Currency X, int Decimals, QString &Segno, QString &Intera, QString &Decimali)
{
    const int64_t Raw = ArrotondaRaw(X.Raw(), Decimals);
    // The magnitude is taken in unsigned arithmetic, then split into the whole part (Abs / 10000)
    // and the four raw decimals (Abs % 10000).
    const uint64_t Abs = Raw < 0 ? uint64_t(0) - uint64_t(Raw) : uint64_t(Raw);
    Segno = Raw < 0 ? QStringLiteral("-") : QString();
    Intera = QString::number(Abs / 10000);
    Decimali.clear();
    if (Decimals > 0) {
        QString Fraz = QStringLiteral("%1").arg(Abs % 10000, 4, 10, QChar(u'0'));
        // For example, raw 12345678 with Decimals 2 rounds to 12345700, giving Intera "1234" and
        // Decimali "57". With Decimals 6, the fraction "5678" gets two zeros: "567800".
        Decimali = Decimals <= 4 ? Fraz.left(Decimals) : Fraz + QString(Decimals - 4, u'0');
    }
}

// Reads [blanks] [sign] digits [Sep digits] [e|E [sign] digits] [blanks] exactly into
// four decimals, rounding to nearest; false when the text is not such a number.
bool LeggiDecimale(const QString &S, QChar Sep, Currency &Out)
{
    const QString T = TrimBlanks(S);
    int i = 0;
    const int N = T.size();
    bool Neg = false;
    // At most one sign, and only before the digits.
    if (i < N && (T[i] == u'+' || T[i] == u'-')) Neg = T[i++] == u'-';
    QString Cifre;
    int Scala = 0;   // digits after the separator
    bool Alcuna = false;
    // Only ASCII digits: isDigit alone would also accept the digits of other scripts.
    while (i < N && T[i].isDigit() && T[i].unicode() < 128) {
        Cifre += T[i++];
        Alcuna = true;
    }
    if (i < N && T[i] == Sep) {
        ++i;
        while (i < N && T[i].isDigit() && T[i].unicode() < 128) {
            Cifre += T[i++];
            ++Scala;
            Alcuna = true;
        }
    }
    // A text with no digit in either part, such as "." or "-", is refused.
    if (!Alcuna) return false;
    int Esp = 0;
    if (i < N && (T[i] == u'e' || T[i] == u'E')) {
        ++i;
        bool NegE = false;
        if (i < N && (T[i] == u'+' || T[i] == u'-')) NegE = T[i++] == u'-';
        if (i >= N || !T[i].isDigit()) return false;
        while (i < N && T[i].isDigit() && T[i].unicode() < 128) {
            Esp = Esp * 10 + T[i++].digitValue();
            // The exponent is capped because it decides how many zeros are appended below.
            if (Esp > 100) return false;
        }
        if (NegE) Esp = -Esp;
    }
    if (i != N) return false;
    // Value = Cifre * 10^(Esp - Scala); wanted: value * 10^4.
    int Shift = Esp - Scala + 4;
    // Leading zeros go in one cut: a hostile file may hold millions of them.
    auto TogliZeri = [&Cifre] {
        qsizetype Z = 0;
        // At least one digit stays, so "000" becomes "0", not empty.
        while (Z + 1 < Cifre.size() && Cifre[Z] == u'0')
            ++Z;
        Cifre.remove(0, Z);
    };
    TogliZeri();
    bool Arrot = false;
    // More than four decimals: the first dropped digit decides the rounding. For example,
    // "1.23456" gives Cifre "123456", Scala 5 and Shift -1; the dropped "6" rounds up, giving raw
    // 12346.
    if (Shift < 0) {
        const int Via = -Shift;
        // Every digit would be dropped: the value is below half of the last place kept, so it is
        // zero with no rounding.
        if (Via > Cifre.size()) {
            Cifre = QStringLiteral("0");
        } else {
            Arrot = Cifre[Cifre.size() - Via].digitValue() >= 5;
            Cifre.chop(Via);
            if (Cifre.isEmpty()) Cifre = QStringLiteral("0");
        }
        Shift = 0;
    }
    // A non-negative shift appends zeros: "2e3" has Cifre "2" and Shift 7, so "20000000", the raw
    // form of 2000.
    Cifre += QString(Shift, u'0');
    TogliZeri();
    if (Cifre.size() > 18) return false;   // beyond what a 64-bit amount holds
    int64_t V = Cifre.toLongLong() + (Arrot ? 1 : 0);
    // Rounding up must not make a 19-digit amount, which would not read back.
    if (V >= 1000000000000000000LL) return false;
    Out = Currency::FromRaw(Neg ? -V : V);
    return true;
}

QString FileErrore(const QString &Azione, const QString &FileName, const QString &Motivo)
{
    return QStringLiteral("Impossibile %1 il file \"%2\": %3").arg(Azione, FileName, Motivo);
}

}   // namespace

// ---------------------------------------------------------------- encodings

QString DecodificaWin1252(const QByteArray &Bytes)
{
    QString R;
    R.resize(Bytes.size());
    QChar *P = R.data();
    for (int i = 0; i < Bytes.size(); ++i) {
        P[i] = DaWin1252(static_cast<unsigned char>(Bytes[i]));
    }
    return R;
}

int CarattereWin1252(QChar C)
{
    const char16_t U = C.unicode();
    // ASCII and 0xA0..0xFF have the same value in both. Others are looked up in the table, so the
    // code point in a hole finds its byte there; -1 means no byte.
    if (U < 0x80 || (U >= 0xA0 && U <= 0xFF)) return U;
    for (int i = 0; i < 32; ++i)
        if (Cp1252Alti[i] == U) return 0x80 + i;
    return -1;
}

QByteArray CodificaWin1252(const QString &Text, char Sostituto)
{
    QByteArray R;
    R.reserve(Text.size());
    for (int i = 0; i < Text.size(); ++i) {
        const QChar C = Text[i];
        // A surrogate pair is skipped as one character: the high half is not in the code page, so
        // the pair gives a single Sostituto.
        if (C.isHighSurrogate() && i + 1 < Text.size() && Text[i + 1].isLowSurrogate()) ++i;
        const int B = CarattereWin1252(C);
        R.append(B < 0 ? Sostituto : static_cast<char>(B));
    }
    return R;
}

// ---------------------------------------------------------------- Currency

Currency Currency::FromDouble(long double X)
{
    // Scaled to four decimals and rounded to nearest, halves away from zero, by llroundl.
    return FromRaw(static_cast<int64_t>(std::llroundl(X * 10000.0L)));
}

// ---------------------------------------------------------------- dates and times

int32_t StToInt(const QString &S)
{
    bool Ok = false;
    // Blanks and control characters around the number are ignored; any other non-digit gives 0.
    const int32_t V = TrimBlanks(S).toInt(&Ok, 10);
    return Ok ? V : 0;
}

bool DtValid(const QString &D)
{
    // A wrong length is an error, not just an invalid date; DataNulla has the right length but is
    // not a date.
    if (D.size() != 8) throw EKoError(MsgDataNonValida);
    if (D == DataNulla) return false;
    int Y, M, G;
    Parti(D, Y, M, G);
    return Y >= 1 && Y <= 9999 && M >= 1 && M <= 12 && G >= 1 && G <= DaysInMonth(Y, M);
}

bool DataFuoriIntervallo(const QString &D)
{
    // Text comparison orders fixed-width yyyymmdd digits by date, so both bounds are inclusive.
    return (QStringLiteral("00000101") <= D && D <= QStringLiteral("18000101"))
        || D >= QStringLiteral("20991231");
}

// Throws through DtToDateTime when D is invalid.
QString IncDtGG(const QString &D, int Days) { return DateTimeToDt(DtToDateTime(D).addDays(Days)); }

QString DtToStSlash(const QString &D)
{
    if (D.isEmpty() || D == DataNulla) return {};
    RichiediData(D);
    return D.mid(6, 2) + u'/' + D.mid(4, 2) + u'/' + D.mid(0, 4);
}

QString DtToSt(const QString &D)
{
    // The null date keeps the width of ten characters.
    if (D.isEmpty() || D == DataNulla) return QStringLiteral("  -  -    ");
    RichiediData(D);
    return D.mid(6, 2) + u'-' + D.mid(4, 2) + u'-' + D.mid(0, 4);
}

QString DtToSt2(const QString &D)
{
    if (D.isEmpty() || D == DataNulla) return QStringLiteral("  -  -    ");
    RichiediData(D);
    const int Y = StToInt(D.mid(0, 4));
    // Only 1921..2020 are shortened: these are the years StToDt reads back from two digits (00..20
    // as 20xx, 21..99 as 19xx).
    const QString Anno = (Y >= 1921 && Y <= 2020) ? D.mid(2, 2) : D.mid(0, 4);
    return D.mid(6, 2) + u'-' + D.mid(4, 2) + u'-' + Anno;
}

QString StToDt(const QString &S)
{
    // Positions are fixed: the day in 0..1, the month in 3..4, the year in the last four of the
    // text padded to ten. The separators are not checked.
    if (S.size() < 7 || S.size() > 10) throw EKoError(MsgDataNonValida);
    const QString P = PadRC(S, 10, u' ');
    const QString Giorno = Right(QStringLiteral("00") + TrimBlanks(P.mid(0, 2)), 2);
    const QString Mese = Right(QStringLiteral("00") + TrimBlanks(P.mid(3, 2)), 2);
    const QString Coda = P.right(4);
    const QString CodaT = TrimBlanks(Coda);
    QString Anno;
    // Two digits or fewer of year: 00..20 become 20xx, others 19xx. For example, "05/03/15" pads
    // to "05/03/15  ", whose last four hold "15", giving "20150305".
    if (CodaT.size() <= 2 && Coda != QStringLiteral("    ")) {
        const QString Due2 = PadLC(CodaT, 2, u'0');
        Anno = (StToInt(Due2) <= 20 ? QStringLiteral("20") : QStringLiteral("19")) + Due2;
    } else {
        Anno = PadLC(CodaT, 4, u'0');
    }
    const QString R = Anno + Mese + Giorno;
    // All-zero fields mean the null date.
    return R == QStringLiteral("00000000") ? DataNulla : R;
}

QString StToDtEmpty(const QString &S) { return S.isEmpty() ? DataNulla : StToDt(S); }

QDate DtToDateTime(const QString &D)
{
    RichiediData(D);
    int Y, M, G;
    Parti(D, Y, M, G);
    return QDate(Y, M, G);
}

QString DateTimeToDt(const QDate &D)
{
    // Zero-padded, so the result is always eight digits and sorts as text.
    return QStringLiteral("%1%2%3")
        .arg(D.year(), 4, 10, QChar(u'0'))
        .arg(D.month(), 2, 10, QChar(u'0'))
        .arg(D.day(), 2, 10, QChar(u'0'));
}

QString GiornoStr(const QString &D)
{
    if (D == DataNulla) return {};
    static const char *Nomi[] = {"lun", "mar", "mer", "gio", "ven", "sab", "dom"};
    // dayOfWeek is 1 for Monday through 7 for Sunday, hence the -1.
    return QString::fromLatin1(Nomi[DtToDateTime(D).dayOfWeek() - 1]);
}

bool IsPasquetta(int Day, int Month, int Year)
{
    // Gauss, with the constants of 1900-2099.
    const int M = 24, N = 5;
    // The double modulo keeps a, b and c non-negative for a negative year.
    const int a = ((Year % 19) + 19) % 19, b = ((Year % 4) + 4) % 4, c = ((Year % 7) + 7) % 7;
    const int d = (19 * a + M) % 30;
    const int e = (2 * b + 4 * c + 6 * d + N) % 7;
    int PMese, PGiorno;
    // Easter falls on March 22 + d + e, or in April on d + e - 9 with the two fixed exceptions.
    // For example, d 4 and e 5 give March 31, whose Monday is April 1.
    if (d + e < 10) {
        PMese = 3;
        PGiorno = 22 + d + e;
    } else {
        PMese = 4;
        PGiorno = d + e - 9;
        if (PGiorno == 26)
            PGiorno = 19;
        else if (PGiorno == 25 && d == 28 && e == 6)
            PGiorno = 18;
    }
    // The Monday after.
    if (PMese == 3 && PGiorno == 31) {
        PMese = 4;
        PGiorno = 1;
    } else {
        ++PGiorno;
    }
    return Day == PGiorno && Month == PMese;
}

TFestivo Festivo(const QString &D)
{
    int Y, M, G;
    Parti(D, Y, M, G);
    TFestivo F;
    // Only the Easter Monday test is made, so any other day comes back as a default TFestivo.
    if (IsPasquetta(G, M, Y)) F.Descrizione = QStringLiteral("Lunedì dell'Angelo");
    return F;
}

// Text comparison of yyyymmdd strings: before GlobEuroIni the answer is "L", from it on "E".
QString DtToVl(const QString &D) { return D < GlobEuroIni ? QStringLiteral("L") : QStringLiteral("E"); }

bool TmValid(const QString &T)
{
    if (T.size() != 4) throw EKoError(MsgOraNonValida);
    // Each half may have leading blanks, padded with zeros: " 930" reads as 9 and 30.
    const int H = StToInt(PadLC(TrimLeftBlanks(T.mid(0, 2)), 2, u'0'));
    const int M = StToInt(PadLC(TrimLeftBlanks(T.mid(2, 2)), 2, u'0'));
    return H >= 0 && H <= 23 && M >= 0 && M <= 59;
}

QString TmToSt(const QString &T)
{
    if (!TmValid(T)) throw EKoError(MsgOraNonValida);
    return T.mid(0, 2) + u':' + T.mid(2, 2);
}

QString StToTm(const QString &S)
{
    // Read as two halves around the middle character, which is not checked; each half is trimmed
    // and padded with zeros, so " 9:30" gives "0930".
    if (S.size() != 5) throw EKoError(MsgOraNonValida);
    return PadLC(TrimBlanks(S.mid(0, 2)), 2, u'0') + PadLC(TrimBlanks(S.mid(3, 2)), 2, u'0');
}

QString BoolToStNIR(bool B) { return B ? QStringLiteral("true") : QStringLiteral("false"); }

// Case is ignored; any text but "true" is false.
bool StToBoolNIR(const QString &S) { return S.toLower() == QStringLiteral("true"); }

// ---------------------------------------------------------------- money and strings

Currency Round5(long double X, int Decimals)
{
    if (X == 0.0L) return {};
    // Decimals below 1 count as 0.
    const long double P = Decimals >= 1 ? std::pow(10.0L, Decimals) : 1.0L;
    const long double Y = X * P;
    const long double T = std::trunc(Y);
    // Only the first digit past Decimals is looked at: 2.5 with Decimals 0 gives T 2 and digit 5,
    // so 3; -2.5 gives -3.
    const long double Y10 = std::trunc(Y * 10.0L);
    const int Digit = static_cast<int>(std::fmod(std::fabs(Y10), 10.0L));
    long double R = T;
    if (Digit >= 5) R = Y10 > 0 ? T + 1 : T - 1;
    return Currency::FromDouble(R / P);
}

QString CurToSt(Currency X, int Decimals)
{
    QString Segno, Intera, Decimali;
    ScomponiImporto(X, Decimals, Segno, Intera, Decimali);
    // Dots are inserted from the right so the positions still to come do not shift: "1234567"
    // becomes "1.234.567".
    for (int i = Intera.size() - 3; i > 0; i -= 3)
        Intera.insert(i, u'.');
    return Segno + Intera + (Decimals > 0 ? u',' + Decimali : QString());
}

// Zero answers an empty string.
QString CurToStItaNIR(Currency X, int Decimals) { return X.IsZero() ? QString() : CurToSt(X, Decimals); }

QString CurToStUsaNIR(Currency X, int Decimals)
{
    if (X.IsZero()) return {};
    QString Segno, Intera, Decimali;
    ScomponiImporto(X, Decimals, Segno, Intera, Decimali);
    return Segno + Intera + (Decimals > 0 ? u'.' + Decimali : QString());
}

QString CurToStNIR(Currency C)
{
    if (C.IsZero()) return {};
    QString Segno, Intera, Decimali;
    // All four decimals are taken, then trailing zeros are dropped: 1.5000 gives "1.5", and 2
    // gives "2".
    ScomponiImporto(C, 4, Segno, Intera, Decimali);
    while (Decimali.endsWith(u'0'))
        Decimali.chop(1);
    return Segno + Intera + (Decimali.isEmpty() ? QString() : u'.' + Decimali);
}

Currency StToCur(const QString &S)
{
    QString T = S;
    // Italian text: dots are group separators and go, and the first comma becomes the decimal
    // point. So "1.234,5" reads as 1234.5, and unreadable text answers a default Currency.
    T.remove(u'.');
    const int Virgola = T.indexOf(u',');
    if (Virgola >= 0) T[Virgola] = u'.';
    Currency C;
    return LeggiDecimale(T, u'.', C) ? C : Currency();
}

Currency StToCurUsaNIR(const QString &S)
{
    QString T = S;
    // Plain text: commas are group separators and go.
    T.remove(u',');
    Currency C;
    return LeggiDecimale(T, u'.', C) ? C : Currency();
}

QString Right(const QString &S, int N) { return N <= 0 ? QString() : S.right(N); }

QString PadLC(const QString &S, int N, QChar Ch)
{
    // Leading spaces go first; a longer text is never cut.
    const QString T = TrimLeftBlanks(S);
    return T.size() >= N ? T : QString(N - T.size(), Ch) + T;
}

QString PadL(const QString &S, int N) { return PadLC(S, N, u' '); }

QString PadRC(const QString &S, int N, QChar Ch)
{
    // Trailing blanks and control characters go first; a longer text is never cut.
    const QString T = TrimRightCtrl(S);
    return T.size() >= N ? T : T + QString(N - T.size(), Ch);
}

QString PadR(const QString &S, int N) { return PadRC(S, N, u' '); }

void LeggiCampiFixedLenAnsi(const QString &Line, int Start, const QList<int> &Widths, TArrayString &Fields)
{
    // One position per single-byte character, whatever the UTF-8 length.
    const QByteArray Ansi = CodificaWin1252(Line, '?');
    Fields.clear();
    // Start is 1-based. Pos moves by every width even past the end, so later fields stay aligned
    // and fields beyond the line come back empty.
    qsizetype Pos = Start - 1;
    for (int W : Widths) {
        QByteArray Campo;
        if (Pos >= 0 && Pos < Ansi.size() && W > 0) Campo = Ansi.mid(Pos, W);
        Fields.append(DecodificaWin1252(Campo.trimmed()).trimmed());
        Pos += W;
    }
}

QString ScriviCampiFixedLenAnsi(const QList<int> &Widths, const TArrayString &Fields)
{
    QByteArray Rec;
    for (int i = 0; i < Widths.size(); ++i) {
        // A negative width counts as 0.
        const int W = Widths[i] < 0 ? 0 : Widths[i];
        QByteArray F = CodificaWin1252(i < Fields.size() ? Fields[i] : QString(), '?').left(W);
        while (!F.isEmpty() && F.endsWith(' '))
            F.chop(1);
        // Each field is cut to its width, its trailing spaces dropped and padded back, so every
        // field is exactly W bytes. For example, widths 3 and 2 with the single field "ab" give
        // "ab" plus three spaces.
        Rec += F + QByteArray(W - F.size(), ' ');
    }
    return DecodificaWin1252(Rec);
}

namespace {

QByteArray ChiaveOrdine(const QString &S)
{
    // UTF-8 bytes with only a to z upper-cased: other letters keep their case.
    QByteArray B = S.toUtf8();
    for (char &C : B)
        if (C >= 'a' && C <= 'z') C = static_cast<char>(C - 'a' + 'A');
    return B;
}

template <typename TComp> void OrdinaParallelo(TArrayString &Keys, TComp &Companion)
{
    // An empty companion is allowed and left alone; a longer one keeps its extra entries in place.
    if (!Companion.isEmpty() && Companion.size() < Keys.size())
        throw EKoError(QStringLiteral("SortArStr2: l'array associato è più corto delle chiavi"));
    QList<QByteArray> K;
    K.reserve(Keys.size());
    for (const QString &S : Keys)
        K.append(ChiaveOrdine(S));
    // Insertion sort on the keys: equal keys keep their order, and each swap is made on all three
    // lists so they stay paired.
    for (int i = 1; i < Keys.size(); ++i) {
        for (int j = i; j > 0 && K[j] < K[j - 1]; --j) {
            K.swapItemsAt(j, j - 1);
            Keys.swapItemsAt(j, j - 1);
            if (!Companion.isEmpty()) Companion.swapItemsAt(j, j - 1);
        }
    }
}

}   // namespace

void SortArStr2(TArrayString &Keys, TArrayString &Companion) { OrdinaParallelo(Keys, Companion); }
void SortArStr2Int(TArrayString &Keys, TArrayInteger &Companion) { OrdinaParallelo(Keys, Companion); }

// ---------------------------------------------------------------- files and folders

namespace {
// The index just after the last slash or backslash; 0 when there is none.
int InizioNome(const QString &F) { return int(std::max(F.lastIndexOf(u'/'), F.lastIndexOf(u'\\'))) + 1; }
bool CarattereNomeValido(QChar C)
{
    // Letters beyond ASCII are stored as UTF-8 bytes 128..254, all allowed.
    return C.unicode() >= 128 || IsCharValidForFileName(static_cast<unsigned char>(C.unicode()));
}
}   // namespace

QString EstraiNomeSenzaExt(const QString &FileName)
{
    const int Punto = int(FileName.lastIndexOf(u'.'));
    // A dot in a folder name is not an extension: "a.b/c" comes back whole.
    if (Punto < InizioNome(FileName)) return FileName;
    return FileName.left(Punto);
}

QString FileCitato(const QString &FileName)
{
    return QLatin1Char('"') + QDir::toNativeSeparators(FileName) + QLatin1Char('"');
}

bool IsCharValidForFileName(unsigned char Ch)
{
    if (Ch < 32 || Ch == 127 || Ch == 255) return false;
    switch (Ch) {
    case '"':
    case '*':
    case '/':
    case ':':
    case '<':
    case '>':
    case '?':
    case '\\':
    case '|': return false;
    default: return true;
    }
}

bool IsFileNameValid(const QString &FileName)
{
    const QString Base = EstraiNomeSenzaExt(FileName);
    const QString Prefisso = Base.left(3).toUpper();
    if (Prefisso == u"COM" || Prefisso == u"CON" || Prefisso == u"LPT" || Prefisso == u"PRN") {
        // A reserved prefix is refused when it is the whole base name or is followed by a blank or
        // a digit: "CON" and "COM1" fail, while "CONTO" passes.
        if (Base.size() <= 3) return false;
        const QChar Quarto = Base[3];
        if (Quarto == u' ' || (Quarto >= u'0' && Quarto <= u'9')) return false;
    }
    if (FileName.startsWith(u'.') || FileName.endsWith(u'.')) return false;
    // A path fails too, since slash and backslash are refused characters.
    for (QChar C : FileName)
        if (!CarattereNomeValido(C)) return false;
    return true;
}

QString CleanFileName(const QString &FileName, bool RemoveDots)
{
    QString R = FileName;
    // Each refused character becomes '-'; reserved names and leading or trailing dots are not
    // handled here.
    for (QChar &C : R)
        if (!CarattereNomeValido(C)) C = u'-';
    if (RemoveDots) R.remove(u'.');
    return R;
}

QString GetPrivatePath(const QString &SubFolder)
{
#ifdef Q_OS_UNIX
    const QString Home = qEnvironmentVariable("HOME");
#else
    const QString Home = QDir::homePath();
#endif
    return GetPrivatePathIn(Home, SubFolder, true);
}

QString GetPrivatePathIn(const QString &Home, const QString &SubFolder, bool Crea)
{
    // No home means no folder.
    if (Home.isEmpty()) return {};
    const QString Casa = ConSeparatore(Home);
    QString Base = Casa;
    // The documents folder is used when present, the Italian name first; otherwise the home itself
    // is used.
    if (QFileInfo(Casa + QStringLiteral("Documenti")).isDir())
        Base = Casa + QStringLiteral("Documenti/");
    else if (QFileInfo(Casa + QStringLiteral("Documents")).isDir())
        Base = Casa + QStringLiteral("Documents/");
    const QString Cartella = Base + SubFolder;
    if (Crea && !QFileInfo(Cartella).isDir()) QDir().mkpath(Cartella);
    // Empty when the folder is missing and was not, or could not be, made; otherwise the answer
    // ends with '/'.
    if (!QFileInfo(Cartella).isDir()) return {};
    return ConSeparatore(Cartella);
}

QString ConSeparatore(const QString &Cartella)
{
    return Cartella.endsWith(u'/') ? Cartella : Cartella + u'/';
}

QString GetSystemTmpFolder() { return ConSeparatore(QDir::tempPath()); }

// The user's private print folder: never a fixed name in the shared temporary
// folder (see KoCartelleUtente.h).
QString GetKoTmpFolder() { return CartellaStampeUtente(); }

bool CreateSubDirectoryUnivoca(const QString &Folder, const QString &Prefix, QString &Path)
{
    Path = ConSeparatore(Folder);
    // The first free name from Prefix0001 to Prefix9998 is made. When all exist, the answer is
    // false and Path is the folder alone.
    for (int N = 1; N <= 9998; ++N) {
        const QString Candidato = Prefix + QStringLiteral("%1").arg(N, 4, 10, QChar(u'0'));
        if (QFileInfo::exists(Path + Candidato)) continue;
        Path += Candidato;
        return QDir().mkpath(Path);
    }
    return false;
}

QByteArray LoadFileToByteArray(const QString &FileName)
{
    QFile F(FileName);
    if (!F.open(QIODevice::ReadOnly))
        throw EKoError(FileErrore(QStringLiteral("aprire"), FileName, F.errorString()));
    QByteArray B = F.readAll();
    if (F.error() != QFileDevice::NoError)
        throw EKoError(FileErrore(QStringLiteral("leggere"), FileName, F.errorString()));
    return B;
}

QByteArray LoadFileToString(const QString &FileName)
{
    // A missing file or a folder answers empty with no error; a file that fails to read still
    // throws.
    if (!QFileInfo(FileName).isFile()) return {};
    return LoadFileToByteArray(FileName);
}

QString LoadAnsiFileToString(const QString &FileName)
{
    if (!QFileInfo(FileName).isFile()) return {};
    const QByteArray B = LoadFileToByteArray(FileName);
    // Decoded and with its line ends made LF in one pass: start-up reads the largest
    // tables through here before the main window shows.
    QString R(B.size() + 1, Qt::Uninitialized);
    QChar *Out = R.data();
    const auto *P = reinterpret_cast<const unsigned char *>(B.constData());
    const qsizetype N = B.size();
    for (qsizetype i = 0; i < N; ++i) {
        const unsigned char C = P[i];
        // A lone CR or a CR LF pair becomes one LF, and a lone LF passes through DaWin1252
        // unchanged: "a\r\nb" becomes "a\nb\n".
        if (C == '\r') {
            *Out++ = u'\n';
            if (i + 1 < N && P[i + 1] == '\n') ++i;
        } else {
            *Out++ = DaWin1252(C);
        }
    }
    // The last line ends with LF too.
    if (N > 0 && P[N - 1] != '\r' && P[N - 1] != '\n') *Out++ = u'\n';
    R.truncate(Out - R.constData());
    return R;
}

void SaveByteArrayToFile(const QByteArray &Bytes, const QString &FileName)
{
    // Written aside and renamed over the old file, so a failure never leaves half a file.
    // Unbuffered: a buffered QSaveFile flushes at commit, takes a short write (a full
    // disk) for success and renames the cut copy over the good file.
    QSaveFile F(FileName);
    if (!F.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw EKoError(FileErrore(QStringLiteral("scrivere"), FileName, F.errorString()));
    // Cleared first, so a non-zero errno after the write comes from that write.
    errno = 0;
    if (F.write(Bytes) != Bytes.size()) {
        const int E = errno;
        const QString Motivo = E == ENOSPC || E == EFBIG || E == EDQUOT
            ? QStringLiteral("spazio su disco esaurito")
            : (E ? QString::fromLocal8Bit(std::strerror(E)) : F.errorString());
        // Discards the copy written aside, so the old file stays as it was.
        F.cancelWriting();
        throw EKoError(FileErrore(QStringLiteral("scrivere"), FileName, Motivo));
    }
    if (!F.commit()) throw EKoError(FileErrore(QStringLiteral("scrivere"), FileName, F.errorString()));
}

void SaveStringToFile_UTF8(const QString &Text, const QString &FileName)
{
    SaveByteArrayToFile(Text.toUtf8(), FileName);
}

void SaveStringToFile_DefaultCP(const QString &Text, const QString &FileName)
{
    // Encoded in the system's local 8-bit code page.
    SaveByteArrayToFile(Text.toLocal8Bit(), FileName);
}
