/*
 * Google Test cases for the combo box, check box, radio group, string grid, tree views, page
 * control, button and label controls, and for the KoScalaWidget scaling. Most cases place the
 * controls in an activated TFinestraProva and drive them with real key and mouse events. They wait
 * with qWaitFor where popups open or clicks are animated; the rest work on a bare control with no
 * window. The checks cover NVal, TVal, the Modified flag, the reference ValuePrec, the Change,
 * Click and RowSelection signals, the OnEnter and OnExit handlers, and which widget holds the
 * focus afterwards.
 */
#include "FinestraProva.h"

#include "Ctrls/KoBitBtn.h"
#include "Ctrls/KoCtrlsComuni.h"
#include "Ctrls/KoCheckBox.h"
#include "Ctrls/KoComboBox.h"
#include "Ctrls/KoEdit.h"
#include "Ctrls/KoLabel.h"
#include "Ctrls/KoLib.h"
#include "Ctrls/KoPageControl.h"
#include "Ctrls/KoRadioGroup.h"
#include "Ctrls/KoStringGrid.h"
#include "Ctrls/KoTreeView.h"
#include "Ctrls/KoTreeViewXML.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QToolTip>

namespace {

TEST(ComboBox, ScritturaDelTestoSenzaVoceCorrispondente)
{
    TKoComboBox C;
    C.addItems({"uno", "due", "tre"});
    // The combo starts on "due" with Modified clear, and the spy is attached only now, so every
    // count it records would come from the code writes below.
    C.SetNVal(1);
    C.SetModified(false);
    QSignalSpy Cambi(&C, &TKoComboBox::Change);
    // A text that matches no item leaves no item current (NVal -1) and still raises Modified.
    C.SetTVal(QStringLiteral("quattro"));
    EXPECT_EQ(C.NVal(), -1);
    EXPECT_TRUE(C.Modified());
    C.SetTVal(QStringLiteral("tre"));
    EXPECT_EQ(C.NVal(), 2);
    C.SetNVal(0);
    EXPECT_EQ(C.TVal(), QStringLiteral("uno"));
    EXPECT_EQ(Cambi.count(), 0);   // values written by code are no user change
    // Clear leaves no current item and an empty text.
    C.Clear();
    EXPECT_EQ(C.NVal(), -1);
    EXPECT_EQ(C.TVal(), QString());
}

// A closed list never changes under the arrows: they open it, and the choice is
// made in the open list, where the user sees it.
TEST(ComboBox, FrecceConListaChiusaAprono)
{
    TFinestraProva F;
    auto *C = F.Aggiungi(new TKoComboBox);
    auto *Dopo = F.Aggiungi(new TKoEdit);
    C->addItems({"uno", "due", "tre"});
    C->SetNVal(1);
    ASSERT_TRUE(F.Attiva());
    Entra(C);
    // Down on the closed list only opens the popup; NVal stays 1 both while it is open and after
    // Escape closes it.
    QTest::keyClick(C, Qt::Key_Down);
    // The case waits up to five seconds for the popup to show before checking the value.
    ASSERT_TRUE(QTest::qWaitFor([&] { return C->view()->isVisible(); }, 5000));
    EXPECT_EQ(C->NVal(), 1);
    QTest::keyClick(C->view(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !C->view()->isVisible(); }, 5000));
    EXPECT_EQ(C->NVal(), 1);
    // Up opens the popup as well. The choice is then made inside it, with Down to "tre" and
    // Return, after which the focus is back on the combo.
    QTest::keyClick(C, Qt::Key_Up);
    ASSERT_TRUE(QTest::qWaitFor([&] { return C->view()->isVisible(); }, 5000));
    QTest::keyClick(C->view(), Qt::Key_Down);
    QTest::keyClick(C->view(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !C->view()->isVisible(); }, 5000));
    EXPECT_EQ(C->NVal(), 2);
    EXPECT_EQ(QApplication::focusWidget(), C);
    Q_UNUSED(Dopo);
}

TEST(ComboBox, SceltaDellUtenteSegnalataEdUscitaModificata)
{
    TFinestraProva F;
    auto *C = F.Aggiungi(new TKoComboBox);
    auto *Dopo = F.Aggiungi(new TKoEdit);
    C->addItems({"uno", "due", "tre"});
    C->SetNVal(0);
    C->SetModified(false);
    // The spy is attached after SetNVal(0), so only the user's choice is counted.
    QSignalSpy Cambi(C, &TKoComboBox::Change);
    bool CambiatoAllUscita = false;
    // OnExit records ValoreCambiato at the moment of leaving, before the test reads Modified.
    C->OnExit = [&](QWidget *) { CambiatoAllUscita = C->ValoreCambiato(); };
    ASSERT_TRUE(F.Attiva());
    Entra(C);
    QTest::keyClick(C, Qt::Key_End);   // the platform's own key for the last item
    // End jumps from "uno" to the last item, and Change fires exactly once for that user choice.
    EXPECT_EQ(C->NVal(), 2);
    EXPECT_EQ(Cambi.count(), 1);
    Entra(Dopo);
    EXPECT_TRUE(CambiatoAllUscita);
    EXPECT_TRUE(C->Modified());
    EXPECT_EQ(C->TVal(), QStringLiteral("tre"));
}

TEST(ComboBox, LaParteScrivibileSegueLaRegolaDelCampo)
{
    TFinestraProva F;
    auto *C = F.Aggiungi(new TKoComboBox);
    C->setEditable(true);
    // Traced through the editable part: "via Dvořák" gives "VIA DVOáK", with ř dropped and á kept
    // as typed.
    C->SetCaseType(ctUpperCase);
    ASSERT_TRUE(F.Attiva());
    Entra(C);
    Scrivi(C, QStringLiteral("via Dvořák"));
    EXPECT_EQ(C->currentText(), QStringLiteral("VIA DVOáK"));   // ASCII letters only
}

TEST(ComboBox, AprireLaListaNonEUscireDalCampo)
{
    TFinestraProva F;
    auto *C = F.Aggiungi(new TKoComboBox);
    auto *Dopo = F.Aggiungi(new TKoEdit);
    C->addItems({"uno", "due", "tre"});
    int Uscite = 0, Entrate = 0;
    C->OnExit = [&](QWidget *) { ++Uscite; };
    C->OnEnter = [&](QWidget *) { ++Entrate; };
    ASSERT_TRUE(F.Attiva());
    Entra(C);
    // Alt+Down opens the popup; moving into it and choosing there does not count as leaving the
    // field.
    QTest::keyClick(C, Qt::Key_Down, Qt::AltModifier);   // opens the list
    (void)QTest::qWaitFor([&] { return C->view()->isVisible(); }, 1000);
    // The wait's result is ignored and the ASSERT checks visibility itself, so a popup that never
    // opens stops the case here.
    ASSERT_TRUE(C->view()->isVisible());
    QTest::keyClick(C->view(), Qt::Key_Down);
    QTest::keyClick(C->view(), Qt::Key_Return);
    (void)QTest::qWaitFor([&] { return !C->view()->isVisible(); }, 1000);
    // Down then Return in the popup chose "due", while OnEnter counted the single entry.
    EXPECT_EQ(C->NVal(), 1);
    EXPECT_EQ(Uscite, 0);
    EXPECT_EQ(Entrate, 1);
    Entra(Dopo);
    // Only moving the focus to the next box calls OnExit.
    EXPECT_EQ(Uscite, 1);
}

TEST(ComboBox, ListeIncorporate)
{
    TKoComboBox Naz;
    // The built-in lists fill the items themselves: 25 country entries here, then a phone list and
    // a currency list.
    Naz.SetItemsType(itCodiciISONaz);
    ASSERT_EQ(Naz.count(), 25);
    EXPECT_EQ(Naz.itemText(0), QStringLiteral("AT Austria"));
    EXPECT_EQ(Naz.itemText(9), QStringLiteral("GR Grecia (o EL)"));
    EXPECT_EQ(Naz.itemText(24), QStringLiteral("HU Ungheria"));
    TKoComboBox Tel;
    Tel.SetItemsType(itPhone);
    EXPECT_EQ(Tel.itemText(3), QStringLiteral("Cell."));
    TKoComboBox Val;
    Val.setEditable(true);
    // Loading the currency list turns the editable combo non-editable and selects the first of its
    // two items.
    Val.SetItemsType(itCurrency);
    EXPECT_FALSE(Val.isEditable());
    EXPECT_EQ(Val.count(), 2);
    EXPECT_EQ(Val.NVal(), 0);
    EXPECT_EQ(Val.TVal(), QStringLiteral("lire"));
}

TEST(CheckBoxERadio, IlValoreScrittoDaCodiceNonChiamaIlClick)
{
    TFinestraProva F;
    auto *Ck = F.Aggiungi(new TKoCheckBox(QStringLiteral("Sì")));
    auto *Rg = F.Aggiungi(new TKoRadioGroup(QStringLiteral("Tipo")));
    Rg->SetItems({"A", "B", "C"});
    int ClickCk = 0, ClickRg = 0;
    // Counting the platform's clicked signal and the group's Click signal shows whether a value
    // written by code is treated as a click.
    QObject::connect(Ck, &QCheckBox::clicked, [&] { ++ClickCk; });
    QObject::connect(Rg, &TKoRadioGroup::Click, [&] { ++ClickRg; });
    ASSERT_TRUE(F.Attiva());

    // A freshly filled group has no choice, so NVal is -1.
    EXPECT_EQ(Rg->NVal(), -1);
    Ck->SetNVal(1);
    Rg->SetNVal(2);
    EXPECT_EQ(Ck->NVal(), 1);
    EXPECT_EQ(Rg->NVal(), 2);
    // SetNVal also sets ValuePrec and raises Modified, without emitting any click.
    EXPECT_EQ(Ck->ValuePrec(), 1);
    EXPECT_EQ(Rg->ValuePrec(), 2);
    EXPECT_TRUE(Ck->Modified());
    EXPECT_EQ(ClickCk, 0);
    EXPECT_EQ(ClickRg, 0);

    // The clicks land six pixels from the left edge, halfway down. The check box goes from 1 to 0
    // and the group chooses item 0, with one click counted for each.
    QTest::mouseClick(Ck, Qt::LeftButton, {}, QPoint(6, Ck->height() / 2));
    QTest::mouseClick(Rg->Bottone(0), Qt::LeftButton, {}, QPoint(6, Rg->Bottone(0)->height() / 2));
    EXPECT_EQ(ClickCk, 1);
    EXPECT_EQ(ClickRg, 1);
    EXPECT_EQ(Ck->NVal(), 0);
    EXPECT_EQ(Rg->NVal(), 0);
    // SetNVal(-1) clears the group's choice entirely.
    Rg->SetNVal(-1);
    EXPECT_EQ(Rg->NVal(), -1);
}

TEST(CheckBoxERadio, UscireDalGruppoEDallaCaselaAlzaIlFlag)
{
    TFinestraProva F;
    auto *Ck = F.Aggiungi(new TKoCheckBox(QStringLiteral("Sì")));
    auto *Rg = F.Aggiungi(new TKoRadioGroup);
    auto *Dopo = F.Aggiungi(new TKoEdit);
    Rg->SetItems({"A", "B"});
    // Starting choices are set and Modified cleared on both controls, so the flags checked at the
    // end come from user input only.
    Rg->SetNVal(0);
    Rg->SetModified(false);
    Ck->SetModified(false);
    int UsciteRg = 0;
    Rg->OnExit = [&](QWidget *) { ++UsciteRg; };
    ASSERT_TRUE(F.Attiva());
    Entra(Ck);
    // Space toggles the check box.
    QTest::keyClick(Ck, Qt::Key_Space);
    Entra(Rg->Bottone(0));
    // Down inside the group moves the focus to the next button and chooses it, and that is no exit
    // from the group.
    QTest::keyClick(Rg->Bottone(0), Qt::Key_Down);   // moves within the group
    EXPECT_EQ(UsciteRg, 0);
    EXPECT_EQ(Rg->NVal(), 1);
    // Leaving for the next edit gives the group's single OnExit, and both flags stay raised.
    Entra(Dopo);
    EXPECT_EQ(UsciteRg, 1);
    EXPECT_TRUE(Ck->Modified());
    EXPECT_TRUE(Rg->Modified());
}

// With nothing chosen yet (the sex in the codice fiscale calculator) the arrows
// choose the item they move to; at an end, the item that has the focus.
TEST(CheckBoxERadio, LeFrecceScelgonoAncheSenzaSceltaIniziale)
{
    struct Caso {
        Qt::Key Tasto;
        int Partenza, Scelta;
    };
    // Each row holds the key, the button that has the focus and the expected choice. Down or Right
    // from 0 picks 1, and Left from 1 picks 0. Up from 0 and Down from 1 are at an end, so the
    // focused button itself is chosen.
    const Caso Casi[] = {{Qt::Key_Down, 0, 1},
                         {Qt::Key_Right, 0, 1},
                         {Qt::Key_Up, 0, 0},
                         {Qt::Key_Left, 1, 0},
                         {Qt::Key_Down, 1, 1}};
    for (const Caso &C : Casi) {
        // Each row gets a fresh window and group, so no choice or focus carries over between rows.
        TFinestraProva F;
        auto *Rg = F.Aggiungi(new TKoRadioGroup);
        Rg->SetItems({"maschio", "femmina"});
        Rg->SetColumns(2);
        int Click = 0;
        QObject::connect(Rg, &TKoRadioGroup::Click, [&](int) { ++Click; });
        ASSERT_TRUE(F.Attiva());
        Entra(Rg->Bottone(C.Partenza));
        // The choice is checked to be still empty after Entra, so the single Click counted comes
        // from the key.
        ASSERT_EQ(Rg->NVal(), -1);
        QTest::keyClick(Rg->Bottone(C.Partenza), C.Tasto);
        EXPECT_EQ(Rg->NVal(), C.Scelta) << C.Tasto << ' ' << C.Partenza;
        EXPECT_EQ(Click, 1);
        EXPECT_EQ(QApplication::focusWidget(), Rg->Bottone(C.Scelta));
    }
}

// With a choice, a group in columns (five items, three rows: 0 1 2 | 3 4):
// Down and Up go on along the order across the foot of a column, Right and Left
// stay the platform's moves along the row; each move chooses.
TEST(CheckBoxERadio, InColonneGiuProsegueNellaColonnaSeguente)
{
    struct Caso {
        Qt::Key Tasto;
        int Partenza, Scelta;
        int Spento;   // an item disabled, -1 for none
    };
    // With items laid out 0 1 2 | 3 4, Down from 2 crosses to 3 and Up from 3 goes back to 2,
    // while Down at 4 and Up at 0 stay put. Right from 1 reaches 4 and Left from 3 reaches 0. With
    // item 2 disabled, Down from 1 skips to 3 and Up from 3 goes back to 1.
    const Caso Casi[] = {{Qt::Key_Down, 0, 1, -1}, {Qt::Key_Down, 2, 3, -1}, {Qt::Key_Up, 3, 2, -1},
                         {Qt::Key_Down, 4, 4, -1}, {Qt::Key_Up, 0, 0, -1},   {Qt::Key_Right, 1, 4, -1},
                         {Qt::Key_Left, 3, 0, -1}, {Qt::Key_Down, 1, 3, 2},  {Qt::Key_Up, 3, 1, 2}};
    for (const Caso &C : Casi) {
        TFinestraProva F;
        auto *Rg = F.Aggiungi(new TKoRadioGroup);
        Rg->SetItems({"uno", "due", "tre", "quattro", "cinque"});
        Rg->SetColumns(2);
        if (C.Spento >= 0) Rg->Bottone(C.Spento)->setEnabled(false);
        Rg->SetNVal(C.Partenza);
        int Click = 0;
        QObject::connect(Rg, &TKoRadioGroup::Click, [&](int) { ++Click; });
        ASSERT_TRUE(F.Attiva());
        Entra(Rg->Bottone(C.Partenza));
        QTest::keyClick(Rg->Bottone(C.Partenza), C.Tasto);
        // Dove labels each failure with the key code in hex and the starting item.
        const QString Dove = QStringLiteral("%1 da %2").arg(int(C.Tasto), 0, 16).arg(C.Partenza);
        EXPECT_EQ(Rg->NVal(), C.Scelta) << Dove.toStdString();
        // Click fires only when the choice changes, so the rows that stay at an end expect none.
        EXPECT_EQ(Click, C.Scelta != C.Partenza ? 1 : 0) << Dove.toStdString();
        EXPECT_EQ(QApplication::focusWidget(), Rg->Bottone(C.Scelta)) << Dove.toStdString();
    }
}

// Hidden items (the options a register does not offer) are stepped over, as the
// platform steps over them on screen.
TEST(CheckBoxERadio, LeFrecceSaltanoLeVociNascoste)
{
    TFinestraProva F;
    auto *Rg = F.Aggiungi(new TKoRadioGroup);
    Rg->SetItems({"Esente", "Non versato", "Versato", "Art. 32", "Art. 19"});
    Rg->Bottone(0)->hide();
    Rg->Bottone(1)->hide();
    // Items 0 and 1 are hidden, which makes 2 the first visible one: Up from it keeps the choice
    // and Down moves on to 3.
    Rg->SetNVal(2);
    ASSERT_TRUE(F.Attiva());
    Entra(Rg->Bottone(2));
    QTest::keyClick(Rg->Bottone(2), Qt::Key_Up);
    EXPECT_EQ(Rg->NVal(), 2);
    QTest::keyClick(Rg->Bottone(2), Qt::Key_Down);
    EXPECT_EQ(Rg->NVal(), 3);
    EXPECT_EQ(QApplication::focusWidget(), Rg->Bottone(3));
}

// The fixture is a 3-column grid of 13 rows, with row 0 holding the titles and rows 1 to 12 the
// data. Column 2 gets a long title and padded text in a width of only 60, so its cells are cut.
class Griglia : public ::testing::Test {
protected:
    void SetUp() override
    {
        G = F.Aggiungi(new TKoStringGrid);
        G->SetColCount(3);
        G->SetRowCount(13);
        G->SetColTitle(1, QStringLiteral("Cognome"));
        G->SetColTitle(2, QStringLiteral("Un titolo molto lungo che non entra"));
        G->SetColWidth(1, 80);
        G->SetColWidth(2, 60);
        for (int r = 1; r <= 12; ++r) {
            // Cells takes the column first and the row second, both counted with the title row as
            // row 0.
            G->SetCells(1, r, QStringLiteral("R%1").arg(r));
            G->SetCells(2, r, QStringLiteral("  testo lungo della riga %1  ").arg(r));
        }
        G->SetColAlign(2, Qt::AlignRight);
        // The ASSERT in SetUp stops each test of the fixture whose window did not activate.
        ASSERT_TRUE(F.Attiva());
    }
    // Where the tooltip of the cell (Col, Row) appears, counted as the grid does.
    QPoint Centro(int Col, int Row) { return G->visualRect(G->model()->index(Row - 1, Col - 1)).center(); }
    TFinestraProva F;
    TKoStringGrid *G = nullptr;
};

TEST_F(Griglia, CelleTitoliEAllineamento)
{
    EXPECT_EQ(G->RowCount(), 13);
    EXPECT_EQ(G->Cells(1, 0), QStringLiteral("Cognome"));
    // The title row is the header, so column 1 of Cells is header item 0.
    EXPECT_EQ(G->horizontalHeaderItem(0)->text(), QStringLiteral("Cognome"));
    EXPECT_EQ(G->Cells(1, 3), QStringLiteral("R3"));
    // The right alignment set on column 2 shows on its data items, item(0, 1) being row 1 of that
    // column.
    EXPECT_TRUE(G->item(0, 1)->textAlignment() & Qt::AlignRight);
    // Deleting row 1 shifts the rest up, so R2 becomes row 1 and the count drops to 12.
    G->DeleteRow(1);
    EXPECT_EQ(G->RowCount(), 12);
    EXPECT_EQ(G->Cells(1, 1), QStringLiteral("R2"));
}

TEST_F(Griglia, LeLarghezzeSiScalanoColRapportoDellaFinestra)
{
    const TRapportoRes Prima = RapportoRes;
    // RapportoRes is global. With 300 over 200, a width of 81 becomes 81 × 300 / 200 = 121.5,
    // which rounds to 122. The old ratio is then restored, and 81 stays 81.
    RapportoRes = {300, 200};
    G->SetColWidth(1, 81);
    EXPECT_EQ(G->columnWidth(0), 122);   // 121.5 rounded half away from zero
    RapportoRes = Prima;
    G->SetColWidth(1, 81);
    EXPECT_EQ(G->columnWidth(0), 81);
}

TEST_F(Griglia, TooltipDelleCelleTagliateEDelNumeroDiRighe)
{
    // Cell (0, 0) shows the count of data rows, 12, leaving out the title row. A cell gets a
    // tooltip only when its text is cut, and the text is then trimmed of its padding spaces.
    EXPECT_EQ(G->TooltipCella(0, 0), QStringLiteral("12 righe"));
    EXPECT_EQ(G->TooltipCella(1, 2), QString());   // fits its column
    EXPECT_EQ(G->TooltipCella(2, 2), QStringLiteral("testo lungo della riga 2"));
    EXPECT_EQ(G->TooltipCella(1, 0), QString());
    EXPECT_EQ(G->TooltipCella(2, 0), QStringLiteral("Un titolo molto lungo che non entra"));

    // The real tooltip event over a cut-off cell shows the whole text.
    const QPoint P = Centro(2, 3);
    // A QHelpEvent at the centre of cell (2, 3) goes to the viewport, and the global tooltip is
    // hidden afterwards so that none outlives the case.
    QHelpEvent H(QEvent::ToolTip, P, G->viewport()->mapToGlobal(P));
    QApplication::sendEvent(G->viewport(), &H);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("testo lungo della riga 3"));
    QToolTip::hideText();
}

TEST_F(Griglia, SceltaDellaRigaConInvioEDoppioClic)
{
    QSignalSpy Scelte(G, &TKoStringGrid::RowSelection);
    Entra(G);
    // Return on the current row emits RowSelection and keeps row 4; a double click on cell (1, 2)
    // makes row 2 current and emits it again.
    G->SetRow(4);
    QTest::keyClick(G, Qt::Key_Return);
    EXPECT_EQ(Scelte.count(), 1);
    EXPECT_EQ(G->Row(), 4);
    QTest::mouseDClick(G->viewport(), Qt::LeftButton, {}, Centro(1, 2));
    EXPECT_EQ(Scelte.count(), 2);
    EXPECT_EQ(G->Row(), 2);
    // The title row is not a row to choose.
    QHeaderView *Titoli = G->horizontalHeader();
    // A double click on the first header section leaves the count at 2.
    QTest::mouseDClick(Titoli->viewport(), Qt::LeftButton, {},
                       QPoint(Titoli->sectionViewportPosition(0) + 5, Titoli->height() / 2));
    EXPECT_EQ(Scelte.count(), 2);
}

TEST(GrigliaFuoco, TabLasciaLaGriglia)
{
    TFinestraProva F;
    auto *G = F.Aggiungi(new TKoStringGrid);
    auto *Dopo = F.Aggiungi(new TKoEdit);
    G->SetColCount(3);
    G->SetRowCount(3);
    ASSERT_TRUE(F.Attiva());
    Entra(G);
    G->SetRow(1);
    // Down moves from row 1 to row 2, but Tab leaves the grid for the next control instead of
    // moving between cells.
    QTest::keyClick(G, Qt::Key_Down);
    EXPECT_EQ(G->Row(), 2);
    QTest::keyClick(G, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Dopo);
}

// The platform's own click already keeps the grid still.
TEST_F(Griglia, LaRigaTagliataDiventaCorrenteSenzaScorrere)
{
    const int Alta = G->rowHeight(0);
    // The grid is made just tall enough for the header, three and a half rows and the frame, so
    // the fourth data row is only partly shown.
    G->setFixedHeight(G->horizontalHeader()->height() + Alta * 3 + Alta / 2 + 2 * G->frameWidth());
    QApplication::processEvents();
    const QRect R = G->visualRect(G->model()->index(3, 0));
    ASSERT_GT(R.bottom(), G->viewport()->height());   // the fourth row is cut
    // Clicking two pixels below its top edge makes row 4 current while the scroll bar stays at 0.
    QTest::mouseClick(G->viewport(), Qt::LeftButton, {}, QPoint(R.center().x(), R.top() + 2));
    EXPECT_EQ(G->Row(), 4);
    EXPECT_EQ(G->verticalScrollBar()->value(), 0);
}

TEST(AlberoXML, NodiConDatiELoroCancellazione)
{
    TKoTreeViewXML T;
    // AddNodo stores the tag, code and caption with the item, and shows the caption padded with
    // one space on each side.
    QTreeWidgetItem *Radice = T.AddNodo(nullptr, 1, QStringLiteral("A"), QStringLiteral("Radice"));
    QTreeWidgetItem *Figlio = T.AddNodo(Radice, 2, QStringLiteral("A1"), QStringLiteral("Figlio"));
    T.AddNodo(Figlio, 3, QStringLiteral("A11"), QStringLiteral("Nipote"));
    EXPECT_EQ(Radice->text(0), QStringLiteral(" Radice "));
    TDataNodeXML D;
    ASSERT_TRUE(DatiNodo(Figlio, D));
    EXPECT_EQ(D.Tag, 2);
    EXPECT_EQ(D.Codice, QStringLiteral("A1"));
    EXPECT_EQ(D.Caption, QStringLiteral("Figlio"));
    // After CancellaInfoNodo the node keeps its place, but DatiNodo no longer finds its data.
    CancellaInfoNodo(Figlio);
    EXPECT_FALSE(DatiNodo(Figlio, D));
    // Given a node, CancellaFigliTreeXML removes only that node's children; given nullptr, it
    // removes the top-level items too.
    CancellaFigliTreeXML(&T, Radice);
    EXPECT_EQ(Radice->childCount(), 0);
    EXPECT_EQ(T.topLevelItemCount(), 1);
    CancellaFigliTreeXML(&T, nullptr);
    EXPECT_EQ(T.topLevelItemCount(), 0);
}

TEST(Albero, RadiciChiusesoloSeConsentitoESceltaMultipla)
{
    TKoTreeView T;
    auto *R = new QTreeWidgetItem(&T, {"radice"});
    auto *F1 = new QTreeWidgetItem(R, {"f1"});
    new QTreeWidgetItem(F1, {"n1"});
    R->setExpanded(true);
    F1->setExpanded(true);
    // Collapsing the root is refused while AllowRootCollapse is false, but other nodes collapse as
    // usual.
    T.collapseItem(R);
    EXPECT_TRUE(R->isExpanded());
    T.collapseItem(F1);
    EXPECT_FALSE(F1->isExpanded());
    T.AllowRootCollapse = true;
    T.collapseItem(R);
    EXPECT_FALSE(R->isExpanded());

    // With multiple selection on, NodiSelezionati returns the checked nodes, here F1 only and only
    // while its box is checked.
    T.SetMultipleSelection(true);
    F1->setCheckState(0, Qt::Checked);
    EXPECT_EQ(T.NodiSelezionati(), QList<QTreeWidgetItem *>{F1});
    F1->setCheckState(0, Qt::Unchecked);
    EXPECT_TRUE(T.NodiSelezionati().isEmpty());
}

TEST(PageControl, LaPaginaAttivaNonMostraLAcceleratoreERitrovaIlControllo)
{
    TFinestraProva F;
    auto *P = F.Aggiungi(new TKoPageControl);
    auto *Pag1 = new QWidget;
    auto *Pag2 = new QWidget;
    auto *L1 = new QVBoxLayout(Pag1);
    auto *A = new TKoEdit;
    auto *B = new TKoEdit;
    L1->addWidget(A);
    L1->addWidget(B);
    auto *L2 = new QVBoxLayout(Pag2);
    auto *C = new TKoEdit;
    L2->addWidget(C);
    P->addTab(Pag1, QStringLiteral("&Dati"));
    P->addTab(Pag2, QStringLiteral("A&ltro"));
    ASSERT_TRUE(F.Attiva());
    // The current page's tab shows its caption without the accelerator marker, the other pages
    // keep it, and CaptionPagina returns the caption as it was given.
    EXPECT_EQ(P->tabText(0), QStringLiteral("Dati"));
    EXPECT_EQ(P->tabText(1), QStringLiteral("A&ltro"));
    EXPECT_EQ(P->CaptionPagina(0), QStringLiteral("&Dati"));

    // With the focus on B, switching to page 1 swaps the markers: page 0 shows "&Dati" again and
    // page 1 shows "Altro".
    Entra(B);
    P->setCurrentIndex(1);
    EXPECT_EQ(P->tabText(0), QStringLiteral("&Dati"));
    EXPECT_EQ(P->tabText(1), QStringLiteral("Altro"));
    Entra(C);
    // Alt with the accelerator of the page left behind brings it back.
    QTest::keyClick(&F, Qt::Key_D, Qt::AltModifier);
    // Page 0 is current again, and page 1's tab gets its marker back.
    EXPECT_EQ(P->currentIndex(), 0);
    EXPECT_EQ(P->tabText(1), QStringLiteral("A&ltro"));
    EXPECT_EQ(QApplication::focusWidget(), B);   // the control it had
}

TEST(Bottone, IlBottoneNormalePrendeIlFuocoPrimaDelClic)
{
    TFinestraProva F;
    auto *E = F.Aggiungi(new TKoEdit);
    // "&Nuovo" makes Alt+N the button's accelerator.
    auto *Bt = F.Aggiungi(new TKoBitBtn(QStringLiteral("&Nuovo")));
    QStringList Ordine;
    // Ordine records three events in the order they arrive: the edit's OnExit, the platform's
    // clicked, and AfterClick.
    E->OnExit = [&](QWidget *) { Ordine << "uscita"; };
    QObject::connect(Bt, &QPushButton::clicked, [&] { Ordine << "clic"; });
    QObject::connect(Bt, &TKoBitBtn::AfterClick, [&] { Ordine << "dopo"; });
    ASSERT_TRUE(F.Attiva());
    Entra(E);
    QTest::keyClick(&F, Qt::Key_N, Qt::AltModifier);
    // The platform animates a click made by its accelerator.
    (void)QTest::qWaitFor([&] { return Ordine.size() >= 3; }, 2000);
    // The button takes the focus before its click runs, so the edit's exit handler comes first and
    // AfterClick last.
    EXPECT_EQ(Ordine, (QStringList{"uscita", "clic", "dopo"}));
    EXPECT_EQ(QApplication::focusWidget(), Bt);

    // A click made by code (a default button pressed with Enter) as well.
    Ordine.clear();
    Entra(E);
    // A click() from code has to produce the same order.
    Bt->click();
    (void)QTest::qWaitFor([&] { return Ordine.size() >= 3; }, 2000);
    EXPECT_EQ(Ordine, (QStringList{"uscita", "clic", "dopo"}));
}

TEST(Etichetta, SpentaDiventaGrigiaSenzaDisabilitarsi)
{
    TKoLabel L(QStringLiteral("&Cognome"));
    // SetEnabled(false) keeps the label enabled and only paints its text gray; SetEnabled(true)
    // brings back the colour set with SetColoreFont.
    L.SetColoreFont(QColor(128, 0, 0));
    L.SetEnabled(false);
    EXPECT_TRUE(L.isEnabled());   // its accelerator still reaches the buddy
    EXPECT_EQ(L.palette().color(QPalette::WindowText), QColor(128, 128, 128));
    L.SetEnabled(true);
    EXPECT_EQ(L.palette().color(QPalette::WindowText), QColor(128, 0, 0));
}

}   // namespace

namespace {

// A window with a minimum size and a control placed by position grow by the
// ratio once: 556 x 384 at 150% is 834 x 576.
TEST(Scala, FinestraEControlliCresconoUnaVolta)
{
    QWidget W;
    W.resize(556, 384);
    W.setMinimumSize(556, 384);
    QWidget Contenitore(&W);
    // The container itself is not checked; it places the child one level below the window, so the
    // scaling has to reach nested widgets.
    Contenitore.setGeometry(10, 10, 200, 100);
    auto *Figlio = new QWidget(&Contenitore);
    Figlio->setGeometry(4, 6, 40, 20);
    Figlio->setMinimumSize(40, 20);
    // KoScalaWidget with 150 and 100 scales by 1.5, so the child's geometry (4, 6, 40, 20) becomes
    // (6, 9, 60, 30), and the window's minimum size grows along with its size.
    KoScalaWidget(&W, 150, 100);
    EXPECT_EQ(W.size(), QSize(834, 576));
    EXPECT_EQ(W.minimumSize(), QSize(834, 576));
    EXPECT_EQ(Figlio->geometry(), QRect(6, 9, 60, 30));
}

}   // namespace
