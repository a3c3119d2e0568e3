/*
 * Checks the KoLib helpers for dates and times. They convert between the eight-character yyyymmdd
 * form and the dd-mm-yyyy forms that are typed or shown, and derive weekday names, holidays, hours
 * and a few booleans and integers. Most cases are tables of input and expected output, and each
 * failure names its input so the failing row is clear. Bad input is expected to raise EKoError,
 * and where the user sees the message its text is checked too.
 */
#include "Ctrls/KoLib.h"

#include <gtest/gtest.h>

namespace {

struct CasoConversione {
    const char *Ingresso;
    const char *Atteso;
};

TEST(StToDt, LeggeLeFormeDigitate)
{
    // Two-digit years split at 20: 00 to 20 become 20xx and 21 to 99 become 19xx, so "01-02-21"
    // reads as 1921 and "01-02-20" as 2020. Spaces in place of leading zeros are accepted.
    const CasoConversione Casi[] = {
        {"01-02-2003", "20030201"},   {"01/02/2003", "20030201"}, {"01.02.03", "20030201"},
        {"01-02-03", "20030201"},     {"01-02-21", "19210201"},   {"01-02-20", "20200201"},
        {"01-02-99", "19990201"},     {"01-02-00", "20000201"},   {" 1- 2-2003", "20030201"},
        {"31-02-2021", "20210231"},   // the calendar is checked by DtValid, not here
        {"01-02-03\t\t", "20030201"},
    };
    for (const auto &C : Casi)
        EXPECT_EQ(StToDt(QString::fromLatin1(C.Ingresso)), QString::fromLatin1(C.Atteso)) << C.Ingresso;
    // The empty mask of the date editor is no date at all.
    EXPECT_EQ(StToDt(QStringLiteral("  -  -    ")), DataNulla);
    EXPECT_EQ(StToDtEmpty(QString()), DataNulla);
}

TEST(StToDt, LunghezzaFuoriMisuraSolleva)
{
    // These inputs are 6, 0, 11 and 5 characters long, outside the 8- and 10-character forms
    // accepted above, and each must raise rather than give a date.
    for (const char *S : {"1-2-03", "", "01-02-20033", "1/2/3"}) {
        try {
            StToDt(QString::fromLatin1(S));
            ADD_FAILURE() << S;
        } catch (const EKoError &E) {
            EXPECT_EQ(E.Messaggio(), QStringLiteral("Data non valida.")) << S;
        }
    }
}

TEST(DtValid, Calendario)
{
    const std::pair<const char *, bool> Casi[] = {
        {"20240229", true}, {"20230229", false}, {"20230431", false}, {"00000101", false},
        {"20231231", true}, {"20231301", false}, {"20230100", false}, {"19000229", false},
        {"20000229", true}, {"99991231", true},
    };
    for (const auto &[D, Atteso] : Casi)
        EXPECT_EQ(DtValid(QString::fromLatin1(D)), Atteso) << D;
    EXPECT_FALSE(DtValid(DataNulla));
    EXPECT_THROW(DtValid(QStringLiteral("2024022")), EKoError);
}

TEST(DataFuoriIntervallo, LimitiInclusi)
{
    // True means outside the accepted range, and both limits already count as outside: 18000101
    // and 20991231 are reported, 18000102 and 20991230 are not. Empty and null dates are never
    // reported.
    const std::pair<const char *, bool> Casi[] = {
        {"18000101", true}, {"20991231", true}, {"18000102", false}, {"20991230", false},
        {"00000101", true}, {"25000101", true}, {"", false},
    };
    for (const auto &[D, Atteso] : Casi)
        EXPECT_EQ(DataFuoriIntervallo(QString::fromLatin1(D)), Atteso) << D;
    EXPECT_FALSE(DataFuoriIntervallo(DataNulla));
}

TEST(FormatiData, FormeMostrate)
{
    EXPECT_EQ(DtToSt(DataNulla), QStringLiteral("  -  -    "));
    EXPECT_EQ(DtToSt(QString()), QStringLiteral("  -  -    "));
    EXPECT_EQ(DtToSt(QStringLiteral("20240315")), QStringLiteral("15-03-2024"));
    EXPECT_EQ(DtToStSlash(DataNulla), QString());
    EXPECT_EQ(DtToStSlash(QStringLiteral("20240315")), QStringLiteral("15/03/2024"));
    EXPECT_THROW(DtToSt(QStringLiteral("20240230")), EKoError);
    EXPECT_THROW(DtToStSlash(QStringLiteral("2024")), EKoError);

    // DtToSt2 writes two digits only where StToDt reads them back to the same year.
    const CasoConversione Casi[] = {
        {"20150301", "01-03-15"}, {"19200301", "01-03-1920"}, {"20250301", "01-03-2025"},
        {"19850301", "01-03-85"}, {"19210301", "01-03-21"},   {"20200301", "01-03-20"},
        {"20000101", "01-01-00"}, {"18991231", "31-12-1899"},
    };
    // Each row is also read back by StToDt. 1920 keeps four digits because "20" would come back as
    // 2020, and 2025 keeps them because "25" would come back as 1925.
    for (const auto &C : Casi) {
        const QString S = DtToSt2(QString::fromLatin1(C.Ingresso));
        EXPECT_EQ(S, QString::fromLatin1(C.Atteso)) << C.Ingresso;
        EXPECT_EQ(StToDt(S), QString::fromLatin1(C.Ingresso)) << C.Ingresso;
    }
    EXPECT_EQ(DtToSt2(DataNulla).size(), 10);
}

TEST(Calendario, PassiGiorniENomi)
{
    EXPECT_EQ(IncDtGG(QStringLiteral("20231231"), 1), QStringLiteral("20240101"));
    EXPECT_EQ(IncDtGG(QStringLiteral("20240301"), -1), QStringLiteral("20240229"));
    EXPECT_THROW(IncDtGG(DataNulla, 1), EKoError);
    EXPECT_EQ(GiornoStr(QStringLiteral("20240315")), QStringLiteral("ven"));
    EXPECT_EQ(GiornoStr(QStringLiteral("20240317")), QStringLiteral("dom"));
    EXPECT_EQ(GiornoStr(DataNulla), QString());
    EXPECT_THROW(GiornoStr(QStringLiteral("20240230")), EKoError);
    // The answer switches between 2001-12-31 and 2002-01-01; a null date gives the same answer as
    // the earlier dates.
    EXPECT_EQ(DtToVl(QStringLiteral("20011231")), QStringLiteral("L"));
    EXPECT_EQ(DtToVl(QStringLiteral("20020101")), QStringLiteral("E"));
    EXPECT_EQ(DtToVl(DataNulla), QStringLiteral("L"));
    // Years below 1000 are zero-padded to four digits, so the form stays eight characters long.
    EXPECT_EQ(DateTimeToDt(QDate(812, 5, 3)), QStringLiteral("08120503"));
    EXPECT_EQ(Oggi, DateTimeToDt(QDate::currentDate()));
}

TEST(Pasquetta, AnniNormaliEdEccezioni)
{
    struct Caso {
        int Anno, Mese, Giorno;
    };
    // 1981 and 2049 are the two exceptions of Gauss's rule; 2008 is a March Easter
    // (Monday 24 March), 2013 a Sunday on 31 March (Monday 1 April).
    const Caso Casi[] = {{2024, 4, 1},  {2025, 4, 21}, {1981, 4, 20}, {2049, 4, 19},
                         {2008, 3, 24}, {2013, 4, 1},  {1954, 4, 19}, {2038, 4, 26}};
    for (const auto &C : Casi) {
        EXPECT_TRUE(IsPasquetta(C.Giorno, C.Mese, C.Anno)) << C.Anno;
        // The day number just before each Easter Monday must not be reported.
        EXPECT_FALSE(IsPasquetta(C.Giorno - 1, C.Mese == 4 && C.Giorno == 1 ? 3 : C.Mese, C.Anno)) << C.Anno;
        const QString D = QStringLiteral("%1%2%3")
                              .arg(C.Anno)
                              .arg(C.Mese, 2, 10, QChar(u'0'))
                              .arg(C.Giorno, 2, 10, QChar(u'0'));
        EXPECT_EQ(Festivo(D).Descrizione, QStringLiteral("Lunedì dell'Angelo")) << C.Anno;
        EXPECT_EQ(GiornoStr(D), QStringLiteral("lun")) << C.Anno;
    }
    // These are a week after the true dates of 1981 and 2049, where the rule without its two
    // exceptions would put Easter Monday.
    EXPECT_FALSE(IsPasquetta(27, 4, 1981));
    EXPECT_FALSE(IsPasquetta(26, 4, 2049));
    EXPECT_TRUE(Festivo(QStringLiteral("20240315")).Descrizione.isEmpty());
}

TEST(Ore, ValidazioneEConversioni)
{
    const std::pair<const char *, bool> Casi[] = {
        {"2359", true}, {"2400", false}, {"0960", false}, {"    ", true}, {" 9 5", true}, {"0000", true},
    };
    // Four blanks count as an empty time, and spaces stand in for zeros. The hour must be below 24
    // and the minutes below 60.
    for (const auto &[T, Atteso] : Casi)
        EXPECT_EQ(TmValid(QString::fromLatin1(T)), Atteso) << T;
    EXPECT_THROW(TmValid(QStringLiteral("930")), EKoError);
    EXPECT_EQ(TmToSt(QStringLiteral("0930")), QStringLiteral("09:30"));
    EXPECT_THROW(TmToSt(QStringLiteral("2500")), EKoError);
    // StToTm takes five characters with either ':' or '.' between hour and minutes, and spaces
    // stand in for zeros. The four-character "9:30" is refused.
    EXPECT_EQ(StToTm(QStringLiteral(" 9:30")), QStringLiteral("0930"));
    EXPECT_EQ(StToTm(QStringLiteral("09.5 ")), QStringLiteral("0905"));
    try {
        StToTm(QStringLiteral("9:30"));
        ADD_FAILURE();
    } catch (const EKoError &E) {
        EXPECT_EQ(E.Messaggio(), QStringLiteral("Ora non valida."));
    }
}

TEST(Varie, BooleaniEInteri)
{
    // The comparison ignores case, and "1" is not read as true.
    EXPECT_TRUE(StToBoolNIR(QStringLiteral("TRUE")));
    EXPECT_FALSE(StToBoolNIR(QStringLiteral("1")));
    EXPECT_EQ(BoolToStNIR(true), QStringLiteral("true"));
    EXPECT_EQ(BoolToStNIR(false), QStringLiteral("false"));
    const std::pair<const char *, int32_t> Casi[] = {
        {" 42 ", 42}, {"-7", -7}, {"", 0}, {"12a", 0}, {"2147483648", 0}, {"-2147483648", INT32_MIN},
    };
    // Anything that is not a whole 32-bit number reads as 0, including trailing letters and one
    // past INT32_MAX; INT32_MIN itself is kept.
    for (const auto &[S, N] : Casi)
        EXPECT_EQ(StToInt(QString::fromLatin1(S)), N) << S;
}

}   // namespace
