// Pixels of a painted symbol: geometry, margins, shaving, colours, and the two
// painting paths (QPainter and 8-bit image) agreeing with each other.
#include "Ctrls/KoPDF417.h"
#include "DatiProva.h"
#include "tests/support/LettoreBarcode.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

bool Scuro(const QImage &Img, int X, int Y) { return qGray(Img.pixel(X, Y)) < 128; }

// Dark pixels inside a rectangle.
int Scuri(const QImage &Img, const QRect &Area)
{
    int n = 0;
    for (int y = Area.top(); y <= Area.bottom(); ++y)
        for (int x = Area.left(); x <= Area.right(); ++x)
            n += Scuro(Img, x, y);
    return n;
}

QImage Grigia(int W, int H)
{
    QImage img(W, H, QImage::Format_Grayscale8);
    img.fill(128);   // neither background nor bar: what the paint misses shows
    return img;
}

}   // namespace

TEST(PDF417Disegno, GeometriaDellaRigaEDelSimbolo)
{
    struct Caso {
        int Modulo, Altezza, Rasatura, Colonne;
        bool Troncato;
        int AltezzaRiga;   // rows are this many pixels apart
    };
    const Caso casi[] = {
        {1, 3, 1, 10, false, 3},   // the export's symbols
        {2, 7, 0, 5, false, 7},
        {1, 0, 0, 4, false, 6},   // height 0 paints 6-pixel rows
        {3, 4, 2, 2, true, 4},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(testing::Message() << c.Modulo << "x" << c.Altezza << " cols " << c.Colonne);
        TKoPDF417 b;
        b.Code = ByteCasuali(80, 80);
        b.BarWidthPixels = c.Modulo;
        b.BarHeightPixels = c.Altezza;
        b.VerticalPixelShaving = c.Rasatura;
        b.PDFColumns = c.Colonne;
        b.PDFTruncated = c.Troncato;
        b.LeftMargin = 7;
        b.TopMargin = 5;
        b.offsetX = 3;
        b.offsetY = 2;
        QImage img = Grigia(1200, 900);
        b.SetBounds(1000, 800);
        b.paintBarcode(img);
        const int moduli = 17 * (c.Colonne + 2) + (c.Troncato ? 1 : 17 + 18);
        const int x0 = 10, y0 = 7;
        EXPECT_EQ(b.CurrentX(), x0 + moduli * c.Modulo);
        EXPECT_EQ(b.CurrentY(), y0 + b.Rows() * c.AltezzaRiga);
        // The background starts at the offset, the symbol at margin + offset.
        EXPECT_EQ(qGray(img.pixel(3, 2)), 255);
        EXPECT_EQ(qGray(img.pixel(2, 2)), 128);
        EXPECT_FALSE(Scuro(img, x0 - 1, y0));
        EXPECT_FALSE(Scuro(img, x0, y0 - 1));
        // The start bar (8 modules) runs down every row, shaved rows included.
        const int h = std::max(1, (c.Altezza ? c.Altezza : 6) - c.Rasatura);
        for (int r = 0; r < b.Rows(); ++r) {
            const int y = y0 + r * c.AltezzaRiga;
            EXPECT_TRUE(Scuro(img, x0, y));
            EXPECT_TRUE(Scuro(img, x0 + 8 * c.Modulo - 1, y + h));
            EXPECT_FALSE(Scuro(img, x0 + 8 * c.Modulo, y));
        }
        // Nothing right of the last module; a bar reaches below the last row only
        // by the polygon's inclusive bottom edge.
        EXPECT_EQ(Scuri(img, QRect(b.CurrentX(), 0, 50, 900)), 0);
        EXPECT_EQ(Scuri(img, QRect(0, b.CurrentY() + h - c.AltezzaRiga + 1, 1200, 100)), 0);
        EXPECT_GT(Scuri(img, QRect(0, b.CurrentY() + h - c.AltezzaRiga, 1200, 1)), 0);
        const auto l = LeggiSimbolo(img.copy(3, 2, 1000, 800), 1, 10);
        ASSERT_TRUE(l);
        EXPECT_EQ(l->Dati, b.Code);
    }
}

TEST(PDF417Disegno, RasaturaOrizzontale)
{
    // The start pattern 8 1 1 1 1 1 1 3 with 3-pixel modules: each bar loses the
    // shaving but keeps one pixel, and the next element starts where the unshaved
    // bar would end.
    struct Caso {
        int Rasatura;
        int FinePrimaBarra;     // last dark pixel of the 24-pixel bar
        int LarghezzaSeconda;   // dark pixels of the one-module bar at 27
    };
    const Caso casi[] = {{0, 23, 3}, {1, 22, 2}, {2, 21, 1}, {5, 18, 1}};
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.Rasatura);
        TKoPDF417 b;
        b.BarWidthPixels = 3;
        b.HorizontalPixelShaving = c.Rasatura;
        b.LeftMargin = 0;
        b.TopMargin = 0;
        QImage img = Grigia(1000, 200);
        b.paintBarcode(img);
        EXPECT_TRUE(Scuro(img, c.FinePrimaBarra, 0));
        EXPECT_FALSE(Scuro(img, c.FinePrimaBarra + 1, 0));
        EXPECT_FALSE(Scuro(img, 26, 0));
        EXPECT_EQ(Scuri(img, QRect(27, 0, 3, 1)), c.LarghezzaSeconda);
        EXPECT_TRUE(Scuro(img, 27, 0));
        if (c.Rasatura <= 1) {
            const auto l = LeggiSimbolo(img, 1, 10);
            ASSERT_TRUE(l);
            EXPECT_EQ(l->Dati, b.Code);
        }
    }
}

TEST(PDF417Disegno, PainterEImmagine8BitDannoGliStessiPixel)
{
    TKoPDF417 b;
    b.Code = ByteCasuali(300, 3);
    b.HorizontalPixelShaving = 1;
    b.BarWidthPixels = 2;
    b.VerticalPixelShaving = 2;
    QImage rgb(700, 600, QImage::Format_RGB32);
    rgb.fill(Qt::red);
    {
        QPainter p(&rgb);
        b.SetBounds(700, 600);
        b.paintBarcode(p);
    }
    QImage indicizzata(700, 600, QImage::Format_Indexed8);
    QList<QRgb> tavola;
    for (int i = 0; i < 256; ++i)
        tavola.append(qRgb(i, i, i));
    indicizzata.setColorTable(tavola);
    indicizzata.fill(128);
    b.paintBarcode(indicizzata);
    EXPECT_EQ(indicizzata.convertToFormat(QImage::Format_RGB32), rgb);
}

TEST(PDF417Disegno, ColoriDelControllo)
{
    TKoPDF417 b;
    b.BackColor = QColor(255, 255, 0);
    b.BarColor = QColor(0, 0, 160);
    QImage img(400, 150, QImage::Format_RGB32);
    img.fill(Qt::black);
    b.SetBounds(400, 150);
    b.paintBarcode(img);
    EXPECT_EQ(img.pixel(0, 0), qRgb(255, 255, 0));
    EXPECT_EQ(img.pixel(b.LeftMargin, b.TopMargin), qRgb(0, 0, 160));
    const auto l = LeggiSimbolo(img);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->Dati, b.Code);
}

TEST(PDF417Disegno, IlMessaggioSostituisceIlSimbolo)
{
    TKoPDF417 b;
    b.Code = ByteCasuali(1200, 9);
    for (bool otto : {false, true}) {
        QImage img(500, 300, otto ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
        img.fill(Qt::gray);
        b.SetBounds(500, 300);
        b.paintBarcode(img);
        EXPECT_EQ(b.LayoutError(), QStringLiteral("Configuration not posible, rows= 93"));
        // Text near (20, 20) on a cleared background, and no symbol.
        EXPECT_EQ(qGray(img.pixel(5, 5)), 255);
        EXPECT_GT(Scuri(img, QRect(20, 20, 300, 30)), 20);
        EXPECT_EQ(Scuri(img, QRect(0, 0, 20, 300)), 0);
        EXPECT_FALSE(LeggiSimbolo(img));
    }
}

TEST(PDF417Disegno, PaintDelControllo)
{
    TKoPDF417 b;
    b.Code = "Tribunale ordinario di Milano";
    b.SetBounds(600, 300);
    // AutoFit: the symbol with equal quiet zones stretched over the whole area.
    QImage adattata(600, 300, QImage::Format_RGB32);
    adattata.fill(Qt::red);
    {
        QPainter p(&adattata);
        b.Paint(p);
    }
    EXPECT_EQ(adattata.pixel(599, 299), qRgb(255, 255, 255));
    EXPECT_EQ(adattata.pixel(0, 0), qRgb(255, 255, 255));
    int sinistra = 600, destra = -1;
    for (int x = 0; x < 600; ++x)
        if (Scuro(adattata, x, 150)) {
            sinistra = std::min(sinistra, x);
            destra = x;
        }
    // 10 of 10 + CurrentX pixels on each side, stretched 600 / (CurrentX + 10).
    const double scala = 600.0 / (b.CurrentX() + b.LeftMargin);
    EXPECT_NEAR(sinistra, 10 * scala, scala + 1);
    EXPECT_NEAR(599 - destra, 10 * scala, scala + 1);
    auto l = LeggiSimbolo(adattata);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->Dati, b.Code);

    // Without AutoFit: natural size, the same as painting on the area.
    b.AutoFit = false;
    QImage naturale(600, 300, QImage::Format_RGB32);
    {
        QPainter p(&naturale);
        b.Paint(p);
    }
    QImage diretta(600, 300, QImage::Format_RGB32);
    b.paintBarcode(diretta);
    EXPECT_EQ(naturale, diretta);
    l = LeggiSimbolo(naturale);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->Dati, b.Code);

    // A layout failure shows the message over the whole area.
    b.AutoFit = true;
    b.Code = ByteCasuali(1200, 1);
    QImage errore(600, 300, QImage::Format_RGB32);
    errore.fill(Qt::red);
    {
        QPainter p(&errore);
        b.Paint(p);
    }
    EXPECT_EQ(errore.pixel(599, 299), qRgb(255, 255, 255));
    EXPECT_GT(Scuri(errore, QRect(20, 20, 300, 30)), 20);
}
