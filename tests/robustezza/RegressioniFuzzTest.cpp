// The smallest inputs of what the fuzzers found (fuzz/), each with the property
// it broke.
#include "KoLib.h"

#include <gtest/gtest.h>

namespace {

// An amount that reads as a number writes back and reads to the same amount; one
// that would round up past the 18 digits a 64-bit amount holds is no number.
TEST(RegressioniFuzz, ImportoArrotondatoOltreLeDiciottoCifre)
{
    const struct {
        const char *Testo;
        int64_t Atteso;   // value x 10,000
    } Casi[] = {
        {"99999999999999,99999", 0},                       // found by fuzz_conversioni
        {"99999999999999,99994", 999999999999999999LL},    // rounds down: still an amount
        {"99999999999999,9999", 999999999999999999LL},
        {"-99999999999999,99999", 0},
    };
    for (const auto &C : Casi) {
        SCOPED_TRACE(C.Testo);
        const Currency A = StToCur(QString::fromLatin1(C.Testo));
        EXPECT_EQ(A.Raw(), C.Atteso);
        EXPECT_EQ(StToCur(CurToSt(A, 4)), A);
    }
    EXPECT_TRUE(StToCurUsaNIR(QStringLiteral("99999999999999.99999")).IsZero());
}

// Millions of leading zeros read in linear time (they were cut one at a time).
TEST(RegressioniFuzz, MilioniDiZeriInTesta)
{
    const QString Zeri = QString(4'000'000, u'0') + QStringLiteral("1,5");
    EXPECT_EQ(StToCur(Zeri), Currency::FromRaw(15000));
}

} // namespace
