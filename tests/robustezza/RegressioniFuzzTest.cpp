// The smallest inputs of what the fuzzers found (fuzz/), each with the property
// it broke.
#include "Ctrls/KoLib.h"
#include "Ctrls/KoPDF417.h"
#include "tests/support/LettoreBarcode.h"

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
        {"99999999999999,99999", 0},                      // found by fuzz_conversioni
        {"99999999999999,99994", 999999999999999999LL},   // rounds down: still an amount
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

// A Macro PDF417 series with a maximum of rows smaller than the rows of its
// symbols: every segment is built and the segments read back join to the whole
// text (the last one lost its final bytes). A series whose last segment has no
// room is refused by the preparation (it said yes, then the last one failed).
TEST(RegressioniFuzz, SerieMacroConUltimoSegmentoIntero)
{
    const struct {
        const char *Nome;
        QByteArray Dati;
        int MaxRighe, Righe;
        bool Possibile;
    } Casi[] = {
        {"found by fuzz_pdf417",
         QByteArray::fromHex("62756e2c20522e476920010402000002540402000002547269"
                             "62756e61b8906d612c20522e472e203132526f6d61523233342f32303234"
                             "34"),
         2, 23, true},
        {"its smallest form: no room beside the control block", QByteArray(), 18, 18, false},
    };
    for (const auto &C : Casi) {
        SCOPED_TRACE(C.Nome);
        TKoPDF417 B;
        B.Code = C.Dati;
        B.PDFColumns = 1;
        B.PDFECLevel = 2;
        B.PDFMaxRows = C.MaxRighe;
        B.PDFRows = C.Righe;
        B.PDFMacroSegment = 0;
        B.PDFMacroFileId = "AB";
        ASSERT_EQ(B.prepareMacroPDF(), C.Possibile);
        if (!C.Possibile) {
            EXPECT_FALSE(B.LayoutError().isEmpty());
            continue;
        }
        QByteArray Uniti;
        for (int S = 0; S < B.PDFMacroSegmentCount; ++S) {
            B.PDFMacroSegment = S;
            ASSERT_TRUE(B.BuildCodewords()) << "segment " << S << ": " << B.LayoutError().toStdString();
            const auto L = LeggiSimbolo(ImmagineNaturale(B), 2, 10);
            ASSERT_TRUE(L.has_value()) << "segment " << S;
            Uniti += L->Dati;
        }
        EXPECT_EQ(Uniti, C.Dati);
    }
}

}   // namespace
