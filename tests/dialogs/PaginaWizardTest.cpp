/*
 * Checks a wizard page through TPaginaProva, a page with one mandatory field that counts its
 * validations and commits. Mostra opens the page with exec and runs the test's action from a
 * zero-delay timer, because exec blocks until the page closes; a second timer ends a page still
 * open after two seconds. The global gNIRFirstPage is false during each test and set back to true
 * afterwards, and Utente records the questions the page asks and gives the scripted answers.
 */
#include "Src/dialogs/FormDlGenericNIR.h"
#include "tests/support/InterazioneTest.h"
#include "Ctrls/KoBitBtn.h"
#include "Ctrls/KoEdit.h"
#include "Ctrls/KoLib.h"
#include "Src/model/FormDlGenericNIRDati.h"

#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A page with one mandatory field.
class TPaginaProva : public TFrmDlGenericNIR {
public:
    TPaginaProva()
    {
        auto *L = new QVBoxLayout(Corpo());
        edNome = new TKoEdit;
        edNome->setAccessibleName(QStringLiteral("Nome"));
        L->addWidget(edNome);
    }
    void ValidateInput(bool AllFields, QWidget *) override
    {
        // Counted on every call, per field or for the whole page.
        ++Convalide;
        // Only the full check refuses an empty name, so leaving the field asks nothing.
        if (AllFields && edNome->TVal().isEmpty()) Rifiuta(QStringLiteral("Nome obbligatorio."), edNome);
    }
    void CommitChanges() override { ++Salvataggi; }
    TKoEdit *edNome;
    int Convalide = 0;
    int Salvataggi = 0;
};

// Shows the page modally and, once it is up, runs Azione on it.
int Mostra(TPaginaProva &P, const std::function<void()> &Azione)
{
    // The timer fires only once exec's event loop runs; capturing P by reference holds because P
    // outlives exec.
    QTimer::singleShot(0, &P, [&] {
        // Accelerators reach only the active window.
        P.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&P));
        Azione();
        // Whatever the action left open is closed by a later timer, so a test
        // that fails never hangs.
        QTimer::singleShot(2000, &P, [&] {
            // The qualified call skips any done override of the page and closes it with -1, a code
            // no test expects.
            if (P.isVisible()) P.QDialog::done(-1);
        });
    });
    return P.exec();
}

class PaginaWizard : public ::testing::Test {
protected:
    // false makes the page behave as a later page of the wizard.
    void SetUp() override { gNIRFirstPage = false; }
    void TearDown() override { gNIRFirstPage = true; }
    TInterazioneTest Utente;
};

TEST_F(PaginaWizard, IndietroClosesWithRetryWithoutValidatingOrAsking)
{
    TPaginaProva P;
    const int R = Mostra(P, [&] { QTest::keyClick(&P, Qt::Key_I, Qt::AltModifier); });
    EXPECT_EQ(R, mrRetry);
    EXPECT_EQ(P.Convalide, 0);
    EXPECT_EQ(P.Salvataggi, 0);
    EXPECT_TRUE(Utente.Messaggi.isEmpty());
}

TEST_F(PaginaWizard, AvantiValidatesAndCommitsEvenWithNothingChanged)
{
    TPaginaProva P;
    P.edNome->SetTVal(QStringLiteral("ROSSI"));
    const int R = Mostra(P, [&] { QTest::keyClick(P.edNome, Qt::Key_Return); });
    EXPECT_EQ(R, QDialog::Accepted);
    // At least one, as validation may run more than once before the page closes.
    EXPECT_GE(P.Convalide, 1);
    EXPECT_EQ(P.Salvataggi, 1);
}

TEST_F(PaginaWizard, AvantiRefusedKeepsThePageOpen)
{
    TPaginaProva P;
    bool Aperta = false;
    Mostra(P, [&] {
        QTest::keyClick(P.edNome, Qt::Key_Return);
        Aperta = P.isVisible();
        // Closing here spares the test the two-second wait.
        if (Aperta) P.QDialog::done(-1);
    });
    EXPECT_TRUE(Aperta);
    EXPECT_EQ(Utente.Testi(), QStringList{QStringLiteral("Nome obbligatorio.")});
    EXPECT_EQ(P.Salvataggi, 0);
}

TEST_F(PaginaWizard, EsciAsksOnceTheRegisterPageWasConfirmed)
{
    struct Caso {
        bool PrimaPagina;
        QList<int> Risposte;
        int Domande;
        bool Chiusa;
    };
    // Per case: whether it is the first page, the answers Utente gives, how many questions are
    // expected, and whether the page must close.
    const Caso Casi[] = {
        {true, {}, 0, true},      // nothing to lose yet
        {false, {1}, 1, true},    // "Sì"
        {false, {2}, 1, false},   // "No": the page stays
    };
    for (const Caso &C : Casi) {
        gNIRFirstPage = C.PrimaPagina;
        // Messaggi is compared per case, so the previous case's record is cleared.
        Utente.Pulisci();
        Utente.Risposte = C.Risposte;
        TPaginaProva P;
        bool Aperta = false;
        Mostra(P, [&] {
            QTest::keyClick(&P, Qt::Key_Escape);
            Aperta = P.isVisible();
            if (Aperta) P.QDialog::done(-1);
        });
        EXPECT_EQ(Utente.Messaggi.size(), C.Domande) << C.PrimaPagina;
        if (C.Domande) {
            EXPECT_TRUE(Utente.Messaggi[0].Testo.startsWith(
                QStringLiteral("Per salvare i dati fino ad ora inseriti")));
            EXPECT_EQ(Utente.Messaggi[0].Bottoni, (QStringList{QStringLiteral("Sì"), QStringLiteral("No")}));
        }
        EXPECT_EQ(!Aperta, C.Chiusa);
        EXPECT_EQ(P.Salvataggi, 0);
    }
}

TEST_F(PaginaWizard, APageShownAgainStartsUndecided)
{
    TPaginaProva P;
    P.edNome->SetTVal(QStringLiteral("ROSSI"));
    EXPECT_EQ(Mostra(P, [&] { QTest::keyClick(P.edNome, Qt::Key_Return); }), QDialog::Accepted);
    // The same page, shown again after being accepted, is left with Indietro; Confirmed must not
    // carry over from the first showing.
    EXPECT_EQ(Mostra(P, [&] { QTest::keyClick(&P, Qt::Key_I, Qt::AltModifier); }), mrRetry);
    EXPECT_FALSE(P.Confirmed);
}

TEST_F(PaginaWizard, APageOpensOnItsFirstFieldAndKeepsIndietroHiddenWhenItSaysSo)
{
    TPaginaProva P;
    // Hidden before the page is shown; showing must not make it visible again.
    P.btIndietro->hide();   // as the first page of the wizard does
    bool SulCampo = false, IndietroVisibile = true;
    Mostra(P, [&] {
        SulCampo = P.edNome->hasFocus();
        IndietroVisibile = P.btIndietro->isVisible();
    });
    EXPECT_TRUE(SulCampo);
    EXPECT_FALSE(IndietroVisibile);
}

TEST_F(PaginaWizard, ButtonsComeAfterTheFieldsAvantiFirst)
{
    TPaginaProva P;
    Mostra(P, [&] {
        P.edNome->setFocus();
        QWidget *W = P.edNome;
        QStringList Ordine;
        for (int i = 0; i < 3; ++i) {
            W = W->nextInFocusChain();
            // Skips widgets that Tab cannot reach or that are hidden, so the three stops are the
            // buttons a user tabs through.
            while (!(W->focusPolicy() & Qt::TabFocus) || !W->isVisible())
                W = W->nextInFocusChain();
            Ordine << qobject_cast<QAbstractButton *>(W)->text();
        }
        EXPECT_EQ(Ordine, (QStringList{"&Avanti", "&Indietro", "E&sci"}));
        P.QDialog::done(-1);
    });
}

TEST_F(PaginaWizard, AtZoom150APageIsOneAndAHalfTimesItsSize)
{
    const TRapportoRes Prima = RapportoRes;
    // {3, 2} is 150 %: LarghezzaPagina and AltezzaPagina times 3/2. The old ratio is put back
    // before the checks, so a failure cannot leak it.
    RapportoRes = {3, 2};
    TPaginaProva P;
    Mostra(P, [&] { P.QDialog::done(-1); });
    RapportoRes = Prima;
    EXPECT_EQ(P.size(),
              QSize(TFrmDlGenericNIR::LarghezzaPagina * 3 / 2, TFrmDlGenericNIR::AltezzaPagina * 3 / 2));
    // A minimum size equal to the size keeps the page from shrinking below its scaled size.
    EXPECT_EQ(P.minimumSize(), P.size());
}

}   // namespace
