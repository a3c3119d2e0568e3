/*
 * Checks the KoLib fixed-point amounts and string utilities: rounding, display in Italian and
 * dot-decimal form, parsing both forms, padding, fixed-width fields, paired sorting and
 * Windows-1252 conversion. Currency keeps four decimals in a 64-bit raw integer, so 1.5 has raw
 * 15000. Eur builds amounts from dot-decimal text so the cases can be written plainly.
 */
#include "Ctrls/KoLib.h"

#include <gtest/gtest.h>

namespace {

Currency Eur(const char *S) { return StToCurUsaNIR(QString::fromLatin1(S)); }

TEST(Round5, MetaLontanoDaZero)
{
    struct Caso {
        long double X;
        int Decimali;
        int64_t Raw;
    };
    // Halves round away from zero, and the result keeps four decimals: 2.125 to two places is
    // 2.13, raw 21300. A negative count acts like zero, so 2.5 becomes 3.
    const Caso Casi[] = {
        {2.125L, 2, 21300}, {-2.125L, 2, -21300},   {2.0625L, 2, 20600}, {0.5L, 0, 10000},
        {-0.5L, 0, -10000}, {1.4999L, 0, 10000},    {0.0L, 2, 0},        {123.456789L, 6, 1234568},
        {2.5L, -1, 30000},  {1234.5L, 2, 12345000},
    };
    for (const auto &C : Casi)
        EXPECT_EQ(Round5(C.X, C.Decimali).Raw(), C.Raw) << double(C.X);
}

TEST(CurToSt, FormaItaliana)
{
    struct Caso {
        const char *Importo;
        int Decimali;
        const char *Atteso;
    };
    // Rounding happens before grouping, so 999.999 carries into a new thousands group and shows as
    // 1.000,00.
    const Caso Casi[] = {
        {"1234.5", 2, "1.234,50"},
        {"-1234567", 0, "-1.234.567"},
        {"-123.45", 2, "-123,45"},
        {"0", 2, "0,00"},
        {"999.999", 2, "1.000,00"},
        {"1000", 2, "1.000,00"},
        {"100", 2, "100,00"},
        {"-999.5", 0, "-1.000"},
        {"1.005", 2, "1,01"},
        {"123456789.1234", 4, "123.456.789,1234"},
        {"0.5", 0, "1"},
        {"12", 6, "12,000000"},
    };
    for (const auto &C : Casi)
        EXPECT_EQ(CurToSt(Eur(C.Importo), C.Decimali), QString::fromLatin1(C.Atteso)) << C.Importo;
    EXPECT_EQ(CurToStItaNIR(Currency(), 2), QString());
    EXPECT_EQ(CurToStItaNIR(Eur("7"), 2), QStringLiteral("7,00"));
}

TEST(CurToSt, FormeDellaNota)
{
    EXPECT_EQ(CurToStUsaNIR(Eur("49"), 2), QStringLiteral("49.00"));
    EXPECT_EQ(CurToStUsaNIR(Eur("1234.5"), 2), QStringLiteral("1234.50"));
    EXPECT_EQ(CurToStUsaNIR(Eur("-0.125"), 2), QStringLiteral("-0.13"));
    EXPECT_EQ(CurToStUsaNIR(Currency(), 2), QString());
    EXPECT_EQ(CurToStNIR(Eur("1234.5")), QStringLiteral("1234.5"));
    EXPECT_EQ(CurToStNIR(Eur("1234")), QStringLiteral("1234"));
    EXPECT_EQ(CurToStNIR(Eur("-0.0001")), QStringLiteral("-0.0001"));
    EXPECT_EQ(CurToStNIR(Currency()), QString());
}

TEST(StToCur, LetturaDelleDueForme)
{
    struct Caso {
        const char *Testo;
        int64_t RawIta;   // StToCur
        int64_t RawUsa;   // StToCurUsaNIR
    };
    // StToCur reads a comma as the decimal mark and a dot as the thousands mark, and StToCurUsaNIR
    // reads them the other way round. Digits past four decimals round half away from zero, so
    // "1.234,56" in dot form is 1.23456, raw 12346. "1,2,3" is 0 in Italian form but 123 in the
    // other, which drops the commas. "99999999999999,9999" fits in Italian form, but in dot form
    // it has eighteen integer digits, too many, so it reads as 0.
    const Caso Casi[] = {
        {"12,5", 125000, 1250000},     {"abc", 0, 0},
        {"1.000", 10000000, 10000},    {"1.234,56", 12345600, 12346},
        {"1,234.56", 12346, 12345600}, {"", 0, 0},
        {"-3,25", -32500, -3250000},   {" 7 ", 70000, 70000},
        {"0,00005", 1, 50000},         {"0,00004", 0, 40000},
        {"1,2,3", 0, 1230000},         {"99999999999999,9999", 999999999999999999, 0},
        {"1e3", 10000000, 10000000},   {"12.", 120000, 120000},
    };
    for (const auto &C : Casi) {
        EXPECT_EQ(StToCur(QString::fromLatin1(C.Testo)).Raw(), C.RawIta) << C.Testo;
        EXPECT_EQ(StToCurUsaNIR(QString::fromLatin1(C.Testo)).Raw(), C.RawUsa) << C.Testo;
    }
    // An amount too large for 64 bits is not a number rather than a wrapped value.
    EXPECT_EQ(StToCur(QStringLiteral("99999999999999999999")).Raw(), 0);
    // The shown form reads back to the same amount.
    for (const char *S : {"0.01", "1234567.89", "-42.5"})
        EXPECT_EQ(StToCur(CurToSt(Eur(S), 2)), Eur(S)) << S;
}

TEST(Stringhe, Riempimenti)
{
    // PadLC trims before padding and never shortens a longer text.
    EXPECT_EQ(PadLC(QStringLiteral("7"), 4, u'0'), QStringLiteral("0007"));
    EXPECT_EQ(PadLC(QStringLiteral("12345"), 4, u'0'), QStringLiteral("12345"));
    EXPECT_EQ(PadLC(QStringLiteral("  7"), 4, u'0'), QStringLiteral("0007"));
    EXPECT_EQ(PadL(QStringLiteral("ab"), 4), QStringLiteral("  ab"));
    // Trailing whitespace, tab included, is dropped before the fill is added.
    EXPECT_EQ(PadRC(QStringLiteral("ab \t"), 4, u'.'), QStringLiteral("ab.."));
    EXPECT_EQ(PadR(QStringLiteral("ab"), 3), QStringLiteral("ab "));
    EXPECT_EQ(Right(QStringLiteral("abc"), 2), QStringLiteral("bc"));
    EXPECT_EQ(Right(QStringLiteral("abc"), 9), QStringLiteral("abc"));
}

TEST(CampiFissi, PosizioniInCaratteriNonInByte)
{
    TArrayString F;
    // The start position counts from 1. A record shorter than its fields leaves them short or
    // empty.
    LeggiCampiFixedLenAnsi(QStringLiteral("ab"), 1, {3, 5}, F);
    EXPECT_EQ(F, (TArrayString{QStringLiteral("ab"), QString()}));

    // "Forlì" and "Città" are five characters but more UTF-8 bytes: the following
    // field must still start where the record says.
    const QString Riga = ScriviCampiFixedLenAnsi(
        {6, 7, 3}, {QStringLiteral("Forlì"), QStringLiteral("Città €"), QStringLiteral("troppo lungo")});
    // Each field is padded or cut to its width, so 6 + 7 + 3 gives 16 characters whatever the byte
    // length.
    EXPECT_EQ(Riga, QStringLiteral("Forlì Città €tro"));
    EXPECT_EQ(Riga.size(), 16);
    LeggiCampiFixedLenAnsi(Riga, 1, {6, 7, 3}, F);
    EXPECT_EQ(F, (TArrayString{QStringLiteral("Forlì"), QStringLiteral("Città €"), QStringLiteral("tro")}));
    // Starting at 3 skips "XX". Fields are trimmed, and a field past the end of the record is
    // empty.
    LeggiCampiFixedLenAnsi(QStringLiteral("XXàè  fine"), 3, {2, 6, 4}, F);
    EXPECT_EQ(F, (TArrayString{QStringLiteral("àè"), QStringLiteral("fine"), QString()}));
}

TEST(Ordinamento, StabileSenzaMaiuscole)
{
    TArrayString K{QStringLiteral("b"), QStringLiteral("A"), QStringLiteral("a")};
    TArrayString C{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    SortArStr2(K, C);
    // The comparison ignores case and keeps equal keys in their original order, so "A" stays
    // before "a". The companion array is reordered along with the keys.
    EXPECT_EQ(K, (TArrayString{QStringLiteral("A"), QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(C, (TArrayString{QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("1")}));

    TArrayString K2{QStringLiteral("Zeta"), QStringLiteral("alfa"), QStringLiteral("Beta"),
                    QStringLiteral("ALFA")};
    TArrayInteger I{0, 1, 2, 3};
    SortArStr2Int(K2, I);
    EXPECT_EQ(I, (TArrayInteger{1, 3, 2, 0}));

    TArrayString Solo{QStringLiteral("c"), QStringLiteral("b")}, Vuoto;
    // An empty companion is allowed, but a non-empty one of a different length raises.
    SortArStr2(Solo, Vuoto);
    EXPECT_EQ(Solo, (TArrayString{QStringLiteral("b"), QStringLiteral("c")}));
    TArrayString Corto{QStringLiteral("x")};
    EXPECT_THROW(SortArStr2(Solo, Corto), EKoError);
}

TEST(Win1252, AndataERitorno)
{
    QByteArray Tutti;
    for (int i = 0; i < 256; ++i)
        Tutti.append(char(i));
    // Every byte value comes back unchanged, and a character with no Windows-1252 byte becomes
    // "?".
    EXPECT_EQ(CodificaWin1252(DecodificaWin1252(Tutti)), Tutti);
    EXPECT_EQ(DecodificaWin1252(QByteArray("\x80\x93", 2)), QStringLiteral("€“"));
    EXPECT_EQ(CodificaWin1252(QStringLiteral("Ωk")), QByteArray("?k"));
}

}   // namespace
