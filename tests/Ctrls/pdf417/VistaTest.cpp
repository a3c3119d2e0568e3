// The window control: what it shows on screen reads back as its text.
#include "Ctrls/KoPDF417View.h"
#include "DatiProva.h"
#include "tests/support/LettoreBarcode.h"

#include <QPixmap>

#include <gtest/gtest.h>

TEST(PDF417Vista, MostraIlSimboloAdattatoAllaFinestra)
{
    TKoPDF417View vista;
    vista.Barcode().Code = "R.G. 1234/2024 - Tribunale di Bologna";
    for (QSize dim : {QSize(500, 150), QSize(700, 260)}) {
        SCOPED_TRACE(dim.width());
        vista.resize(dim);
        const QImage img = vista.grab().toImage();
        ASSERT_EQ(img.size(), dim);
        EXPECT_EQ(img.pixel(0, 0), qRgb(255, 255, 255));
        const auto l = LeggiSimbolo(img);
        ASSERT_TRUE(l);
        EXPECT_EQ(l->Dati, vista.Barcode().Code);
    }
    // At natural size the symbol keeps its margins.
    vista.Barcode().AutoFit = false;
    vista.resize(400, 200);
    const QImage img = vista.grab().toImage();
    EXPECT_EQ(qGray(img.pixel(10, 10)), 0);
    EXPECT_EQ(qGray(img.pixel(9, 10)), 255);
    const auto l = LeggiSimbolo(img);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->Dati, vista.Barcode().Code);
}
