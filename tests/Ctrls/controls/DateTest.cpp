/*
 * Tests `TKoDate` inside a test window. They cover leaving the field after typing (accepted, or
 * refused with `StopInvio` set, focus kept and the previous text restored), how set values are
 * shown, the day stepper, the weekday box and the tab order. `StopInvio` and `Oggi` are globals
 * the tests change and put back, so later tests start clean.
 */
#include "FinestraProva.h"

#include "Ctrls/KoCtrlsComuni.h"
#include "Ctrls/KoDate.h"
#include "Ctrls/KoEdit.h"
#include "Ctrls/KoLib.h"

#include <QToolButton>

namespace {

struct TCasoData {
    const char *Iniziale;   // "yyyymmdd" written by code, "" for none
    const char *Digitato;   // typed from the start of the mask; "!" clears it
    bool Accettata;
    const char *DVal;   // the value after leaving
};

class UscitaData : public ::testing::TestWithParam<TCasoData> { };

TEST_P(UscitaData, DataRealeNellIntervalloAccettataAltrimentiRifiutata)
{
    const auto &C = GetParam();
    TFinestraProva F;
    auto *D = F.Aggiungi(new TKoDate);
    auto *Altro = F.Aggiungi(new TKoEdit);
    // An empty `Iniziale` leaves the field at its default value.
    if (*C.Iniziale) D->SetDVal(QString::fromLatin1(C.Iniziale));
    // Taken before typing, so a refused exit can be checked against the text that was there.
    const QString Prima = D->Editor()->displayText();
    int CommandSend = 0;
    // Counts exits that send the command; it must be 1 on acceptance and 0 on refusal.
    D->OnCommandSend = [&](QWidget *) { ++CommandSend; };
    ASSERT_TRUE(F.Attiva());
    Entra(D);
    EXPECT_EQ(QApplication::focusWidget(), D->Editor());
    // "!" clears the whole mask: select everything, then one Backspace.
    if (QString::fromLatin1(C.Digitato) == QStringLiteral("!")) {
        D->Editor()->selectAll();
        QTest::keyClick(D->Editor(), Qt::Key_Backspace);
    } else {
        QTest::keyClicks(D->Editor(), QString::fromLatin1(C.Digitato));
    }
    Entra(Altro);
    EXPECT_EQ(StopInvio, !C.Accettata);
    if (C.Accettata) {
        EXPECT_EQ(QApplication::focusWidget(), Altro);
        // An empty `DVal` in a case means the field ends as `DataNulla`.
        EXPECT_EQ(D->DVal(), C.DVal[0] ? QString::fromLatin1(C.DVal) : DataNulla);
        EXPECT_EQ(CommandSend, 1);
    } else {
        EXPECT_EQ(QApplication::focusWidget(), D->Editor());
        EXPECT_EQ(D->Editor()->displayText(), Prima);   // the previous text is back
        EXPECT_EQ(CommandSend, 0);
    }
    // Reset by hand, since `StopInvio` is global and would otherwise carry into the next case.
    StopInvio = false;
}

// The dates 02/01/1800 and 30/12/2099 are accepted, while 01/01/1800 and 31/12/2099 are refused. A
// two-digit year splits the centuries: 21 becomes 1921 and 20 becomes 2020. 29/02 is accepted in
// 2024 and refused in 2023. Clearing a set date is accepted.
INSTANTIATE_TEST_SUITE_P(
    Casi, UscitaData,
    ::testing::Values(TCasoData{"", "31022021", false, ""}, TCasoData{"20240315", "31022021", false, ""},
                      TCasoData{"20240315", "!", true, ""}, TCasoData{"", "01011800", false, ""},
                      TCasoData{"", "02011800", true, "18000102"},
                      TCasoData{"", "30122099", true, "20991230"}, TCasoData{"", "31122099", false, ""},
                      TCasoData{"", "010321", true, "19210301"}, TCasoData{"", "010320", true, "20200301"},
                      TCasoData{"", "29022024", true, "20240229"}, TCasoData{"", "29022023", false, ""}));

TEST(ValoreData, LaDataSiMostraGgMmAaaaConLAnnoIntero)
{
    struct {
        QString D, Mostrato;
    } Casi[] = {{"20150301", "01/03/2015"},
                {"20250301", "01/03/2025"},
                {"19850301", "01/03/1985"},
                {"19200301", "01/03/1920"}};
    for (const auto &C : Casi) {
        TKoDate D;
        // Clearing `Modified` first shows that `SetDVal` itself sets it again.
        D.SetModified(false);
        D.SetDVal(C.D);
        EXPECT_EQ(D.Editor()->displayText(), C.Mostrato);
        EXPECT_EQ(D.DVal(), C.D);
        // `SetDVal` also stores the value as `ValuePrec`, the value a refused exit returns to.
        EXPECT_EQ(D.ValuePrec(), C.D);
        EXPECT_TRUE(D.Modified());
    }
    TKoDate Vuota;
    // An empty string reads back as `DataNulla`.
    Vuota.SetDVal(QString());
    EXPECT_EQ(Vuota.DVal(), DataNulla);
}

// A year typed with two digits is completed on leaving, and the box shows the
// whole year, so the user sees (and hears) which century was taken.
TEST(ValoreData, LAnnoADueCifreSiRileggeIntero)
{
    TFinestraProva F;
    auto *D = F.Aggiungi(new TKoDate);
    auto *Altro = F.Aggiungi(new TKoEdit);
    ASSERT_TRUE(F.Attiva());
    for (const auto &[Digitato, Mostrato] :
         {std::pair{"12051970", "12/05/1970"}, std::pair{"120570", "12/05/1970"},
          std::pair{"010320", "01/03/2020"}}) {
        Entra(D);
        D->Editor()->selectAll();
        QTest::keyClick(D->Editor(), Qt::Key_Backspace);
        QTest::keyClicks(D->Editor(), QString::fromLatin1(Digitato));
        Entra(Altro);
        EXPECT_EQ(D->Editor()->displayText(), QString::fromLatin1(Mostrato)) << Digitato;
    }
}

// Stepping crosses the leap day (28 → 29 Feb → 1 Mar) and back, and the click leaves the focus in
// the editor. An empty date stays empty.
TEST(ValoreData, IlPassoSpostaDiUnGiornoESaltaLaDataVuota)
{
    TFinestraProva F;
    auto *D = F.Aggiungi(new TKoDate);
    ASSERT_TRUE(F.Attiva());
    D->SetDVal(QStringLiteral("20240228"));
    QTest::mouseClick(D->BtSu(), Qt::LeftButton);
    EXPECT_EQ(D->DVal(), QStringLiteral("20240229"));
    EXPECT_EQ(QApplication::focusWidget(), D->Editor());
    QTest::mouseClick(D->BtSu(), Qt::LeftButton);
    EXPECT_EQ(D->DVal(), QStringLiteral("20240301"));
    QTest::mouseClick(D->BtGiu(), Qt::LeftButton);
    QTest::mouseClick(D->BtGiu(), Qt::LeftButton);
    EXPECT_EQ(D->DVal(), QStringLiteral("20240228"));

    D->SetDVal(DataNulla);
    QTest::mouseClick(D->BtSu(), Qt::LeftButton);
    EXPECT_EQ(D->DVal(), DataNulla);

    // Read-only disables the stepper as well as the editor.
    D->SetReadOnly(true);
    EXPECT_FALSE(D->BtSu()->isEnabled());
    EXPECT_TRUE(D->Editor()->isReadOnly());
}

TEST(ValoreData, GiornoDellaSettimanaPasquettaEOggi)
{
    // `Oggi` is global, so it is saved here and restored at the end for the other tests.
    const QString OggiPrima = Oggi;
    Oggi = QStringLiteral("20240315");
    TKoDate D;
    // The colour an ordinary weekday is expected to show: the palette's `WindowText`.
    const QColor Testo = D.palette().color(QPalette::WindowText);
    struct {
        QString Data, Giorno;
        QColor Colore;
        bool Grassetto;
    } Casi[] = {{"20240401", "lun", Qt::red, true},   // Easter Monday 2024
                {"20250421", "lun", Qt::red, true},   // Easter Monday 2025
                {"20240315", "ven", KoColoreOggi, false},
                {"20240402", "mar", Testo, false}};
    for (const auto &C : Casi) {
        D.SetDVal(C.Data);
        EXPECT_EQ(D.BoxGiorno()->text(), C.Giorno) << C.Data.toStdString();
        EXPECT_EQ(D.BoxGiorno()->palette().color(QPalette::Active, QPalette::Text), C.Colore)
            << C.Data.toStdString();
        EXPECT_EQ(D.BoxGiorno()->font().bold(), C.Grassetto) << C.Data.toStdString();
    }
    D.SetDVal(DataNulla);
    // An empty date leaves the weekday box blank.
    EXPECT_EQ(D.BoxGiorno()->text(), QString());
    Oggi = OggiPrima;
}

}   // namespace

namespace {

// Tab lands in the inner editor, not the wrapper, and the next Tab goes straight to the following
// field, skipping the stepper buttons.
TEST(FuocoData, TabEntraNellEditorDellaData)
{
    TFinestraProva F;
    auto *Prima = F.Aggiungi(new TKoEdit);
    auto *D = F.Aggiungi(new TKoDate);
    auto *Dopo = F.Aggiungi(new TKoEdit);
    ASSERT_TRUE(F.Attiva());
    Entra(Prima);
    QTest::keyClick(Prima, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), D->Editor());
    QTest::keyClick(D->Editor(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Dopo);
}

}   // namespace
