// The list every wizard page shares, on a small list of names whose editor is a
// stand-in: what the grid shows, what each button and key does, which row is
// selected after a deletion, and where the focus goes.
#include "tests/support/InterazioneTest.h"
#include "tests/support/Tastiera.h"
#include "Ctrls/KoBitBtn.h"
#include "Ctrls/KoStringGrid.h"
#include "Src/pages/ListaWizard.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// TVoce is one entry with a name and an age. The grid shows both fields, and the edit cases check
// that Anni survives when only Nome is changed.
struct TVoce {
    QString Nome;
    int Anni = 0;
};

// A window holding one list of names, with an editor that answers from a script.
class TFinestraLista : public QWidget {
public:
    // Voci is declared before Elenco, so it is constructed first. Elenco is built on Voci and its
    // callbacks change Voci, so the initializer order depends on that declaration order.
    explicit TFinestraLista(QList<TVoce> Iniziali = {}) : Voci(std::move(Iniziali)), Elenco(Voci)
    {
        Elenco.ColonneLista = {{QStringLiteral("Nome"), 120}, {QStringLiteral("Anni"), 50, Qt::AlignRight}};
        Elenco.CelleDi = [](const TVoce &V) { return QStringList{V.Nome, QString::number(V.Anni)}; };
        // Each opening records its mode and the name on the copy it was handed. If Conferma is
        // false the editor refuses and the list keeps its entry. Otherwise it writes ProssimoNome
        // into the copy. The cases expect 'I' with an empty copy for a new entry and 'M' with the
        // selected entry's copy for a change.
        Elenco.Editor = [this](QChar Modo, TVoce &Copia, QWidget *) {
            Aperture << Modo;
            Ricevute << Copia.Nome;
            if (!Conferma) return false;
            Copia.Nome = ProssimoNome;
            return true;
        };
        // The name is recorded before removeAt, so Eliminate shows which entry the list removed
        // through this callback, and only through it.
        Elenco.Eliminazione = [this](int i) {
            Eliminate << Voci.at(i).Nome;
            Voci.removeAt(i);
        };
        auto *L = new QVBoxLayout(this);
        Lista = new TListaWizard(&Elenco, this);
        L->addWidget(Lista);
        resize(400, 300);
    }
    // Callers assert the result before sending keys, so that accelerators and key clicks reach an
    // active window.
    bool Attiva()
    {
        show();
        activateWindow();
        QApplication::setActiveWindow(this);
        return QTest::qWaitForWindowActive(this);
    }
    // Grid row 0 holds the headings, because Cells(1, 0) is "Nome", so entries start at row 1.
    // Column 1 is the name. Three entries give rows 1 to 3 and three strings here.
    QStringList Righe() const
    {
        QStringList R;
        for (int r = 1; r < Lista->grLista->RowCount(); ++r)
            R << Lista->grLista->Cells(1, r);
        return R;
    }

    QList<TVoce> Voci;
    TElencoModello<TVoce> Elenco;
    TListaWizard *Lista;
    bool Conferma = true;
    QString ProssimoNome = QStringLiteral("NUOVO");
    QList<QChar> Aperture;
    QStringList Ricevute;
    QStringList Eliminate;
};

// Premi is used as the Alt accelerator of the page: Key_N for "&Nuovo", Key_V for "&Varia", Key_E
// for "&Elimina".
void Premi(QWidget *Finestra, Qt::Key K) { PremiAcceleratore(Finestra, K); }

QList<TVoce> Tre() { return {{"ANNA", 30}, {"BRUNO", 40}, {"CARLA", 50}}; }

class ListaWizard : public ::testing::Test {
protected:
    TInterazioneTest Utente;
};

TEST_F(ListaWizard, AnEmptyListShowsOneEmptyRowAndOnlyNuovo)
{
    TFinestraLista F;
    ASSERT_TRUE(F.Attiva());
    EXPECT_EQ(F.Lista->Conta(), 0);
    // Even with no entries the grid keeps the heading row plus one empty row, so RowCount is 2 and
    // Righe yields a single empty string.
    EXPECT_EQ(F.Lista->grLista->RowCount(), 2);
    EXPECT_EQ(F.Righe(), QStringList{QString()});
    EXPECT_TRUE(F.Lista->btNuovo->isEnabled());
    EXPECT_FALSE(F.Lista->btVaria->isEnabled());
    EXPECT_FALSE(F.Lista->btElimina->isEnabled());
    EXPECT_EQ(F.Lista->grLista->Cells(1, 0), QStringLiteral("Nome"));
    // Enter and Delete on the empty row do nothing at all.
    F.Lista->grLista->setFocus();
    QTest::keyClick(F.Lista->grLista, Qt::Key_Return);
    QTest::keyClick(F.Lista->grLista, Qt::Key_Delete);
    EXPECT_TRUE(F.Aperture.isEmpty());
    EXPECT_TRUE(Utente.Messaggi.isEmpty());
}

TEST_F(ListaWizard, NuovoByKeyboardAppendsAndSelectsTheNewRow)
{
    TFinestraLista F(Tre());
    ASSERT_TRUE(F.Attiva());
    F.Lista->grLista->setFocus();
    F.ProssimoNome = QStringLiteral("DARIO");
    Premi(&F, Qt::Key_N);
    ASSERT_EQ(F.Aperture, QList<QChar>{u'I'});
    EXPECT_EQ(F.Ricevute, QStringList{QString()});   // a new entry starts empty
    EXPECT_EQ(F.Righe(), (QStringList{"ANNA", "BRUNO", "CARLA", "DARIO"}));
    // Selezionato counts entries from 0, while grid rows count from 1. The appended fourth entry
    // is therefore 3.
    EXPECT_EQ(F.Lista->Selezionato(), 3);
    EXPECT_EQ(QApplication::focusWidget(), F.Lista->grLista);
}

TEST_F(ListaWizard, VariaByEnterDoubleClickOrAltVStoresTheEditedCopy)
{
    struct Caso {
        const char *Come;
        std::function<void(TFinestraLista &)> Azione;
    };
    const Caso Casi[] = {
        {"Enter", [](TFinestraLista &F) { QTest::keyClick(F.Lista->grLista, Qt::Key_Return); }},
        {"Alt+V", [](TFinestraLista &F) { Premi(&F, Qt::Key_V); }},
        {"double click",
         [](TFinestraLista &F) {
             const QRect R = F.Lista->grLista->visualRect(F.Lista->grLista->model()->index(1, 0));
             QTest::mouseDClick(F.Lista->grLista->viewport(), Qt::LeftButton, {}, R.center());
         }},
    };
    for (const Caso &C : Casi) {
        TFinestraLista F(Tre());
        ASSERT_TRUE(F.Attiva());
        F.Lista->grLista->setFocus();
        // Grid row 2 is BRUNO, the second entry, which Selezionato reports as 1 once the edit is
        // stored.
        F.Lista->grLista->SetRow(2);
        F.ProssimoNome = QStringLiteral("BRUNA");
        C.Azione(F);
        EXPECT_EQ(F.Aperture, QList<QChar>{u'M'}) << C.Come;
        EXPECT_EQ(F.Ricevute, QStringList{QStringLiteral("BRUNO")}) << C.Come;
        EXPECT_EQ(F.Righe(), (QStringList{"ANNA", "BRUNA", "CARLA"})) << C.Come;
        EXPECT_EQ(F.Voci.at(1).Anni, 40) << C.Come;   // the rest of the entry is kept
        EXPECT_EQ(F.Lista->Selezionato(), 1) << C.Come;
    }
}

TEST_F(ListaWizard, ACancelledEditorChangesNothing)
{
    TFinestraLista F(Tre());
    ASSERT_TRUE(F.Attiva());
    F.Conferma = false;
    // Row 3 selects CARLA. After both a refused insertion and a refused change, the selection is
    // still entry 2.
    F.Lista->grLista->SetRow(3);
    Premi(&F, Qt::Key_N);
    Premi(&F, Qt::Key_V);
    EXPECT_EQ(F.Aperture, (QList<QChar>{u'I', u'M'}));
    EXPECT_EQ(F.Righe(), (QStringList{"ANNA", "BRUNO", "CARLA"}));
    EXPECT_EQ(F.Lista->Selezionato(), 2);
}

TEST_F(ListaWizard, SelectionAfterADeletion)
{
    struct Caso {
        int Quante;
        int Selezionata;   // row index before the deletion
        QStringList Restano;
        int NuovaSelezione;   // -1: empty list
    };
    const Caso Casi[] = {
        {3, 1, {"ANNA", "CARLA"}, 1},   // the next one moves up and is selected
        {3, 2, {"ANNA", "BRUNO"}, 1},   // the last one: the new last
        {3, 0, {"BRUNO", "CARLA"}, 0},
        {1, 0, {}, -1},   // the only one: one empty row
    };
    for (const Caso &C : Casi) {
        // mid(0, Quante) keeps the first Quante names. Quante 1 leaves only ANNA, which covers
        // deleting the sole entry.
        TFinestraLista F(Tre().mid(0, C.Quante));
        ASSERT_TRUE(F.Attiva());
        Utente.Pulisci();
        // Answer 1 picks the first button, "Sì", so the deletion goes ahead.
        Utente.Risposte = {1};
        // The grid row is the entry index plus one, because of the heading row.
        F.Lista->grLista->SetRow(C.Selezionata + 1);
        Premi(&F, Qt::Key_E);
        ASSERT_EQ(Utente.Messaggi.size(), 1);
        const TMessaggioRegistrato &M = Utente.Messaggi[0];
        EXPECT_EQ(M.Testo, QStringLiteral("Eliminare la riga selezionata?"));
        EXPECT_EQ(M.Bottoni, (QStringList{QStringLiteral("Sì"), QStringLiteral("No")}));
        // "No" is both the default button and the Escape choice, so Enter or Escape on the
        // question keeps the entry.
        EXPECT_EQ(M.Default, 2);
        EXPECT_EQ(M.Cancel, 2);
        QStringList Attese = C.Restano;
        EXPECT_EQ(F.Voci.size(), Attese.size());
        // An emptied list still shows one empty row, so the expected grid gets one empty string
        // while Voci itself stays empty.
        if (Attese.isEmpty()) Attese << QString();
        EXPECT_EQ(F.Righe(), Attese) << C.Selezionata;
        EXPECT_EQ(F.Lista->Selezionato(), C.NuovaSelezione) << C.Selezionata;
        EXPECT_EQ(F.Lista->btVaria->isEnabled(), C.NuovaSelezione >= 0);
        EXPECT_EQ(F.Lista->btElimina->isEnabled(), C.NuovaSelezione >= 0);
        EXPECT_EQ(QApplication::focusWidget(), F.Lista->grLista);
    }
}

TEST_F(ListaWizard, DeleteKeyAsksTooAndNoKeepsEverything)
{
    TFinestraLista F(Tre());
    ASSERT_TRUE(F.Attiva());
    F.Lista->grLista->setFocus();
    F.Lista->grLista->SetRow(2);
    // Answer 2 ("No") keeps all three entries. Answer 1 then deletes BRUNO. After that, with
    // EliminaConTasto false, Delete asks nothing, so the message count stays at 2.
    Utente.Risposte = {2};
    QTest::keyClick(F.Lista->grLista, Qt::Key_Delete);
    EXPECT_EQ(Utente.Messaggi.size(), 1);
    EXPECT_EQ(F.Voci.size(), 3);
    EXPECT_TRUE(F.Eliminate.isEmpty());
    Utente.Risposte = {1};
    QTest::keyClick(F.Lista->grLista, Qt::Key_Delete);
    EXPECT_EQ(F.Eliminate, QStringList{QStringLiteral("BRUNO")});   // through the list's own removal
    F.Lista->EliminaConTasto = false;
    QTest::keyClick(F.Lista->grLista, Qt::Key_Delete);
    EXPECT_EQ(Utente.Messaggi.size(), 2);
}

TEST_F(ListaWizard, NuovoNotAdmittedDoesNothingAndShowsNothing)
{
    TFinestraLista F(Tre());
    // PuoInserire is set before the window opens. While it refuses, Alt+N opens no editor, shows
    // no message and leaves the focus on the grid.
    F.Elenco.PuoInserire = [] { return false; };
    ASSERT_TRUE(F.Attiva());
    Premi(&F, Qt::Key_N);
    EXPECT_TRUE(F.Aperture.isEmpty());
    EXPECT_TRUE(Utente.Messaggi.isEmpty());
    EXPECT_EQ(F.Voci.size(), 3);
    EXPECT_EQ(QApplication::focusWidget(), F.Lista->grLista);
}

TEST_F(ListaWizard, EliminaOfferedFromTheListsMinimum)
{
    // A list whose first entry must stay (the lawyers): one entry cannot go.
    TFinestraLista F({{"ANNA", 30}});
    // With MinimoPerEliminare 2, a single entry can be changed but not deleted. After a second
    // entry is appended, RefreshGriglia(1) enables Elimina and selects entry 1, so its argument is
    // the entry to select.
    F.Elenco.MinimoPerEliminare = 2;
    F.Lista->RefreshGriglia(0);
    EXPECT_TRUE(F.Lista->btVaria->isEnabled());
    EXPECT_FALSE(F.Lista->btElimina->isEnabled());
    F.Voci.append({"BRUNO", 40});
    F.Lista->RefreshGriglia(1);
    EXPECT_TRUE(F.Lista->btElimina->isEnabled());
    EXPECT_EQ(F.Lista->Selezionato(), 1);
}

TEST_F(ListaWizard, ColumnsAlignedAndButtonsNamedForTheScreenReader)
{
    TFinestraLista F(Tre());
    // Column 2 is Anni, declared with Qt::AlignRight, so the heading item of that column is
    // right-aligned too.
    EXPECT_EQ(F.Lista->grLista->Cells(2, 1), QStringLiteral("30"));
    EXPECT_TRUE(F.Lista->grLista->item(0, 1)->textAlignment() & Qt::AlignRight);
    for (TKoBitBtn *B : {F.Lista->btNuovo, F.Lista->btVaria, F.Lista->btElimina}) {
        QAccessibleInterface *I = QAccessible::queryAccessibleInterface(B);
        ASSERT_TRUE(I);
        EXPECT_FALSE(I->text(QAccessible::Name).isEmpty());
        EXPECT_FALSE(B->autoDefault());   // Enter belongs to the grid and the page
    }
    EXPECT_EQ(F.Lista->btNuovo->text(), QStringLiteral("&Nuovo"));
    EXPECT_EQ(F.Lista->btVaria->text(), QStringLiteral("&Varia"));
    EXPECT_EQ(F.Lista->btElimina->text(), QStringLiteral("&Elimina"));
}

}   // namespace
