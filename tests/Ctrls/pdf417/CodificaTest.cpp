// Codewords of the encoder, checked against the numbers PDF417 prescribes and,
// for every symbol, against zxing-cpp reading it back.
#include "Ctrls/KoBarCodePDF417.h"
#include "Ctrls/KoPDF417.h"
#include "DatiProva.h"
#include "tests/support/LettoreBarcode.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

QByteArray LettoOVuoto(TPDF417 &B)
{
    const auto l = LeggiSimbolo(ImmagineNaturale(B));
    return l ? l->Dati : QByteArray("<non letto>");
}

int Conta(const TVector &V, int32_t Valore) { return int(std::count(V.begin(), V.end(), Valore)); }

// Value of the polynomial c[0] x^(n-1) + ... + c[n-1] at x, modulo 929.
int Valuta(const TVector &C, int X)
{
    int v = 0;
    for (int32_t c : C)
        v = (v * X + c) % 929;
    return v;
}

}   // namespace

TEST(PDF417Codifica, ValoriDopoLaCreazione)
{
    TKoPDF417 b;
    EXPECT_TRUE(b.AutoFit);
    EXPECT_EQ(b.offsetX, 0);
    EXPECT_EQ(b.offsetY, 0);
    EXPECT_EQ(b.Code, QByteArray("This is a PDF417 Barcode"));
    EXPECT_EQ(b.PDFMacroSegmentCount, -1);
    EXPECT_FALSE(b.PDFTruncated);
    EXPECT_FALSE(b.MacroPDFLastSegment);
    EXPECT_TRUE(b.PDFMacroFileName.isEmpty());
    EXPECT_EQ(b.PDFMode, PDF_BINARY);
    EXPECT_EQ(b.PDFMacroSegment, -1);
    EXPECT_TRUE(b.PDFMacroFileId.isEmpty());
    EXPECT_TRUE(b.PDFMacroTimeStamp.isEmpty());
    EXPECT_TRUE(b.PDFMacroSender.isEmpty());
    EXPECT_TRUE(b.PDFMacroAddresse.isEmpty());
    EXPECT_EQ(b.PDFMacroFileSize, 0);
    EXPECT_EQ(b.PDFMaxRows, 0);
    EXPECT_EQ(b.PDFRows, 0);
    EXPECT_EQ(b.PDFColumns, 10);
    EXPECT_EQ(b.PDFECLevel, 0);
    EXPECT_EQ(b.HorizontalPixelShaving, 0);
    EXPECT_EQ(b.VerticalPixelShaving, 0);
    EXPECT_EQ(b.TopMargin, 10);
    EXPECT_EQ(b.LeftMargin, 10);
    EXPECT_EQ(b.BarWidthPixels, 1);
    EXPECT_EQ(b.BarHeightPixels, 7);
    EXPECT_EQ(b.BackColor, QColor(Qt::white));
    EXPECT_EQ(b.BarColor, QColor(Qt::black));
    EXPECT_EQ(b.Width, 200);
    EXPECT_EQ(b.Height, 200);
    for (int s : {0, 1, 4999, 5000})
        EXPECT_EQ(b.MacroSegmentStart(s), 0);
    // The default text is a symbol that reads.
    EXPECT_EQ(LettoOVuoto(b), QByteArray("This is a PDF417 Barcode"));
}

TEST(PDF417Codifica, CoefficientiDelGeneratore)
{
    EXPECT_EQ(TPDF417::CoefficientiRS(0), (TVector{27, 917}));
    EXPECT_EQ(TPDF417::CoefficientiRS(1), (TVector{522, 568, 723, 809}));
    // At every level the data followed by its correction codewords is a multiple
    // of g(x): it vanishes at 3, 3^2, ..., 3^k.
    const QByteArray dati = ByteCasuali(40, 7);
    TVector cw;
    for (char c : dati)
        cw.push_back(uint8_t(c));
    for (int level = 0; level <= 8; ++level) {
        const int k = 1 << (level + 1);
        ASSERT_EQ(int(TPDF417::CoefficientiRS(level).size()), k);
        TVector tutto = cw;
        const TVector rs = TPDF417::CalcolaRS(cw, level);
        ASSERT_EQ(int(rs.size()), k);
        tutto.insert(tutto.end(), rs.begin(), rs.end());
        int radice = 1;
        for (int i = 1; i <= k; ++i) {
            radice = radice * 3 % 929;
            ASSERT_EQ(Valuta(tutto, radice), 0) << "level " << level << " root 3^" << i;
        }
    }
}

TEST(PDF417Codifica, CompattazioneABytePerLunghezza)
{
    struct Caso {
        int Lunghezza;
        int Righe;
        int Latch;
        int Descrittore;
        int Pad;
    };
    // 10 columns, level 0: 2 correction codewords.
    const Caso casi[] = {
        {500, 43, 901, 428, 9},   // 83 groups + 2 single bytes
        {498, 42, 924, 418, 1},   // 83 groups, no single byte
        {1, 3, 901, 28, 25},    {12, 3, 924, 28, 16}, {5, 3, 901, 28, 21},
        {6, 3, 924, 28, 21},    {7, 3, 901, 28, 20},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.Lunghezza);
        TKoPDF417 b;
        b.Code = ByteCasuali(c.Lunghezza, quint32(c.Lunghezza));
        ASSERT_TRUE(b.BuildCodewords());
        const TVector &cw = b.Codewords();
        EXPECT_EQ(b.Rows(), c.Righe);
        EXPECT_EQ(int(cw.size()), c.Righe * 10);
        EXPECT_EQ(cw[0], c.Descrittore);
        EXPECT_EQ(cw[1], c.Latch);
        const TVector dati(cw.begin(), cw.begin() + cw[0]);
        EXPECT_EQ(Conta(dati, 900), c.Pad);
        const int gruppi = c.Lunghezza / 6, singoli = c.Lunghezza % 6;
        EXPECT_EQ(cw[0] - c.Pad, 2 + 5 * gruppi + singoli);
        // The single bytes are the tail of the data, one codeword each.
        for (int i = 0; i < singoli; ++i)
            EXPECT_EQ(cw[size_t(2 + 5 * gruppi + i)], uint8_t(b.Code[c.Lunghezza - singoli + i]));
        EXPECT_EQ(LettoOVuoto(b), b.Code);
    }
}

TEST(PDF417Codifica, OgniLunghezzaOgniByteSiRilegge)
{
    // Every length from 1 to 500 and all 256 byte values, drawn exactly as the
    // printout's images (240 x 130, one-pixel modules): read as they are, as a
    // clean symbol, and at twice the size as a picture.
    for (int len = 1; len <= 500; ++len) {
        QByteArray dati = ByteCasuali(len, quint32(1000 + len));
        if (len == 256)
            for (int v = 0; v < 256; ++v)
                dati[v] = char(v);
        const QImage img = DisegnaBarcode(dati, 240, 130);
        for (auto [scala, puro] : {std::pair{1, true}, {2, false}}) {
            const auto l = LeggiSimbolo(img, scala, 0, puro);
            ASSERT_TRUE(l) << "length " << len << " scale " << scala;
            ASSERT_EQ(l->Dati, dati) << "length " << len << " scale " << scala;
        }
    }
}

TEST(PDF417Codifica, LivelliDiCorrezione)
{
    for (int level = 0; level <= 8; ++level) {
        SCOPED_TRACE(level);
        TKoPDF417 b;
        b.PDFECLevel = level;
        b.Code = ByteCasuali(150, quint32(level));
        ASSERT_TRUE(b.BuildCodewords()) << b.LayoutError().toStdString();
        const int ec = 1 << (level + 1);
        EXPECT_EQ(int(b.Codewords().size()) - b.Codewords()[0], ec);
        EXPECT_EQ(LettoOVuoto(b), b.Code);
    }
    // Levels outside 0..8 have no generator: the nearest level is used.
    for (int level : {-3, 9, 40}) {
        SCOPED_TRACE(level);
        TKoPDF417 b;
        b.PDFECLevel = level;
        b.Code = ByteCasuali(60, 3);
        ASSERT_TRUE(b.BuildCodewords());
        EXPECT_EQ(int(b.Codewords().size()) - b.Codewords()[0], level < 0 ? 2 : 512);
        EXPECT_EQ(LettoOVuoto(b), b.Code);
    }
}

TEST(PDF417Codifica, ColonneDa1A30)
{
    const QByteArray dati = ByteCasuali(70, 70);
    for (int col = 1; col <= 30; ++col) {
        SCOPED_TRACE(col);
        TKoPDF417 b;
        b.PDFColumns = col;
        b.Code = dati;
        ASSERT_TRUE(b.BuildCodewords());
        EXPECT_EQ(b.Columns(), col);
        EXPECT_EQ(b.Rows(), std::max(3, (59 + 2 + 2 + col - 1) / col));
        EXPECT_EQ(LettoOVuoto(b), dati);
    }
    // Outside 1..30 the symbol has one column.
    for (int col : {0, 31, -5}) {
        SCOPED_TRACE(col);
        TKoPDF417 b;
        b.PDFColumns = col;
        b.Code = ByteCasuali(20, 20);
        ASSERT_TRUE(b.BuildCodewords());
        EXPECT_EQ(b.Columns(), 1);
        EXPECT_EQ(b.Rows(), 3 * 5 + 2 + 2 + 2);
        EXPECT_EQ(LettoOVuoto(b), b.Code);
    }
}

TEST(PDF417Codifica, ConfigurazioniImpossibili)
{
    struct Caso {
        int Lunghezza;
        int Colonne;
        int Righe;
        int Livello;
        const char *Messaggio;
    };
    const Caso casi[] = {
        // Needed 1004 is cut to 928, which wants 93 rows of 10.
        {1200, 10, 0, 0, "Configuration not posible, rows= 93"},
        // 30 columns of 31 rows are more codewords than a symbol holds.
        {1200, 30, 0, 0, "Configuration not posible, length=930"},
        // Level 8 alone needs 512 codewords: 3 rows of 2 leave no room.
        {10, 2, 3, 8, "Configuration not posible, no place for data, increase number of rows or columns"},
        // A minimum above 90 rows cannot be described by the row indicators.
        {10, 1, 100, 0, "Configuration not posible, rows= 100"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.Messaggio);
        TKoPDF417 b;
        b.Code = ByteCasuali(c.Lunghezza, 1);
        b.PDFColumns = c.Colonne;
        b.PDFRows = c.Righe;
        b.PDFMaxRows = c.Righe > 90 ? 0 : c.Righe;
        b.PDFECLevel = c.Livello;
        EXPECT_FALSE(b.BuildCodewords());
        EXPECT_EQ(b.LayoutError(), QString::fromLatin1(c.Messaggio));
        EXPECT_TRUE(b.Codewords().empty());
    }
}

TEST(PDF417Codifica, DatiOltreLaCapienzaSonoTroncati)
{
    // At most 5 rows of 10: the symbol holds a prefix of the data and still reads.
    TKoPDF417 b;
    b.Code = ByteCasuali(300, 5);
    b.PDFMaxRows = 5;
    ASSERT_TRUE(b.BuildCodewords());
    EXPECT_EQ(b.Rows(), 5);
    // 50 codewords less 2 of correction, the descriptor and the latch: 9 groups
    // of 6 bytes and one single byte.
    EXPECT_EQ(b.Codewords()[0], 48);
    EXPECT_EQ(b.Codewords()[1], 901);
    EXPECT_EQ(LettoOVuoto(b), b.Code.left(55));

    // Room for the length descriptor alone: no latch either, the symbol keeps its
    // 3 codewords and carries no data.
    TKoPDF417 minimo;
    minimo.Code = "abc";
    minimo.PDFColumns = 1;
    minimo.PDFMaxRows = 3;
    ASSERT_TRUE(minimo.BuildCodewords());
    ASSERT_EQ(minimo.Codewords().size(), 3u);
    EXPECT_EQ(minimo.Codewords()[0], 1);
    EXPECT_EQ(TVector(minimo.Codewords().begin() + 1, minimo.Codewords().end()), TPDF417::CalcolaRS({1}, 0));

    // Above 90 the maximum is rewritten to 90.
    TKoPDF417 c;
    c.PDFMaxRows = 200;
    c.Code = ByteCasuali(100, 6);
    ASSERT_TRUE(c.BuildCodewords());
    EXPECT_EQ(c.PDFMaxRows, 90);

    // A minimum of rows adds pads.
    TKoPDF417 d;
    d.PDFRows = 12;
    d.Code = ByteCasuali(30, 7);
    ASSERT_TRUE(d.BuildCodewords());
    EXPECT_EQ(d.Rows(), 12);
    EXPECT_EQ(LettoOVuoto(d), d.Code);
}

TEST(PDF417Codifica, CompattazioneTesto)
{
    TKoPDF417 b;
    b.PDFMode = PDF_TEXT;
    b.Code = "aB";
    ASSERT_TRUE(b.BuildCodewords());
    // No latch: text compaction is in force at the start of a symbol.
    EXPECT_EQ(b.Codewords()[1], 810);
    EXPECT_EQ(b.Codewords()[2], 811);

    QByteArray ascii;
    for (int c = 32; c < 127; ++c)
        ascii.append(char(c));
    struct Caso {
        QByteArray Testo;
        QByteArray Letto;
    };
    const Caso casi[] = {
        {"HELLO WORLD", "HELLO WORLD"},
        {"aBcDeF", "aBcDeF"},
        {"Tribunale di Roma, R.G. 1234/2024 (sez. II) - 50% & 3*4=12^2",
         "Tribunale di Roma, R.G. 1234/2024 (sez. II) - 50% & 3*4=12^2"},
        {"a1A b2B; <x@y.it> [\\]_`~!\"|?{}'", "a1A b2B; <x@y.it> [\\]_`~!\"|?{}'"},
        {ascii, ascii},
        // Tab, line ends and bytes above 126 are left out.
        {"riga\tuno\r\nriga due \xe8", "rigaunoriga due "},
        {"x", "x"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.Testo.toStdString());
        TKoPDF417 t;
        t.PDFMode = PDF_TEXT;
        t.Code = c.Testo;
        ASSERT_TRUE(t.BuildCodewords());
        EXPECT_EQ(LettoOVuoto(t), c.Letto);
    }
}

TEST(PDF417Codifica, CompattazioneNumerica)
{
    for (int len : {1, 2, 5, 43, 44, 45, 88, 89, 200, 600}) {
        SCOPED_TRACE(len);
        QByteArray cifre;
        const QByteArray r = ByteCasuali(len, quint32(len));
        for (char c : r)
            cifre.append(char('0' + uint8_t(c) % 10));
        if (len > 3) cifre[0] = '0';   // leading zeros survive
        TKoPDF417 b;
        b.PDFMode = PDF_NUMERIC;
        b.Code = cifre;
        ASSERT_TRUE(b.BuildCodewords());
        EXPECT_EQ(b.Codewords()[1], 902);
        const TVector dati(b.Codewords().begin(), b.Codewords().begin() + b.Codewords()[0]);
        EXPECT_EQ(b.Codewords()[0] - 2 - Conta(dati, 900),
                  (len / 44) * 15 + (len % 44 ? (len % 44) / 3 + 1 : 0))
            << "codewords of the digits";
        EXPECT_EQ(LettoOVuoto(b), cifre);
    }
    // Text and digits beyond the capacity: whole characters are left out.
    for (TEncoding modo : {PDF_TEXT, PDF_NUMERIC}) {
        TKoPDF417 b;
        b.PDFMode = modo;
        b.PDFMaxRows = 4;
        b.Code = QByteArray(400, modo == PDF_TEXT ? 'A' : '7');
        ASSERT_TRUE(b.BuildCodewords());
        EXPECT_EQ(b.Rows(), 4);
        const QByteArray letto = LettoOVuoto(b);
        EXPECT_FALSE(letto.isEmpty());
        EXPECT_TRUE(b.Code.startsWith(letto)) << letto.toStdString();
    }
}

TEST(PDF417Codifica, SimboliTroncati)
{
    for (int col : {1, 3, 10, 30})
        for (int len : {1, 40, 400}) {
            SCOPED_TRACE(testing::Message() << col << " columns, " << len << " bytes");
            TKoPDF417 b;
            b.PDFTruncated = true;
            b.PDFColumns = col;
            b.Code = ByteCasuali(len, quint32(col * len));
            if (!b.BuildCodewords()) continue;   // 400 bytes do not fit one column
            TKoPDF417 intero;
            intero.PDFColumns = col;
            intero.Code = b.Code;
            QImage img = ImmagineNaturale(b), pieno = ImmagineNaturale(intero);
            // One module of stop bar instead of the right indicator and the stop.
            EXPECT_EQ(b.CurrentX(), intero.CurrentX() - 17 - 18 + 1);
            const auto l = LeggiSimbolo(img, 2);
            ASSERT_TRUE(l);
            EXPECT_EQ(l->Dati, b.Code);
        }
}

TEST(PDF417Codifica, SerieMacroPDF417)
{
    TKoPDF417 b;
    b.Code = ByteCasuali(2500, 11);
    b.PDFRows = 15;
    b.PDFMacroSegment = 0;
    b.PDFMacroFileId = "AB";
    b.PDFMacroFileName = "Nota.xml";
    b.PDFMacroTimeStamp = "20241231";
    b.PDFMacroSender = "Studio Rossi";
    b.PDFMacroAddresse = "Tribunale di Roma";
    b.PDFMacroFileSize = 2500;
    ASSERT_TRUE(b.prepareMacroPDF());
    const int n = b.PDFMacroSegmentCount;
    ASSERT_GT(n, 5);
    EXPECT_EQ(b.PDFMacroSegment, 0);
    for (int s = 1; s < n; ++s)
        EXPECT_LT(b.MacroSegmentStart(s - 1), b.MacroSegmentStart(s));

    // Painted in any order, the segments join back to the whole text.
    QList<QByteArray> parti(n);
    for (int s = n - 1; s >= 0; --s) {
        SCOPED_TRACE(s);
        b.PDFMacroSegment = s;
        ASSERT_TRUE(b.BuildCodewords());
        EXPECT_EQ(b.Rows(), 15);
        const TVector &cw = b.Codewords();
        EXPECT_EQ(cw[size_t(cw[0] - 1)] == 922, s == n - 1) << "terminator only on the last";
        const auto l = LeggiSimbolo(ImmagineNaturale(b));
        ASSERT_TRUE(l);
        EXPECT_EQ(l->SequenceIndex, s);
        EXPECT_EQ(l->SequenceSize, n);
        EXPECT_EQ(l->SequenceId, QByteArray("065066"));
        parti[s] = l->Dati;
    }
    EXPECT_EQ(parti.join(), b.Code);
}

TEST(PDF417Codifica, MacroPDF417UltimoSegmentoSenzaConteggio)
{
    TKoPDF417 b;
    b.Code = "ultima parte";
    b.PDFMacroSegment = 3;
    b.MacroPDFLastSegment = true;
    b.PDFRows = 6;
    ASSERT_TRUE(b.BuildCodewords());
    const TVector &cw = b.Codewords();
    EXPECT_EQ(cw[size_t(cw[0] - 1)], 922);
    const auto l = LeggiSimbolo(ImmagineNaturale(b));
    ASSERT_TRUE(l);
    EXPECT_EQ(l->Dati, b.Code);
    EXPECT_EQ(l->SequenceIndex, 3);
    EXPECT_EQ(l->SequenceSize, 4) << "the last of four";
}
