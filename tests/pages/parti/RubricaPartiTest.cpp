// The parties' book from a party page, by keys: Alt+B opens the book's menu, "a"
// keeps the page's party in the book, "s" fills another page from it through the
// picker searched by name.
#include "SupportoParti.h"

#include "Src/model/RubricaParti.h"
#include "Src/pages/parti/FormDlRubricaParti.h"
#include "Src/refdata/AppLibAvvio.h"
#include "tests/support/DialogoModale.h"

#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>

namespace {

// The key a user presses in the menu the next accelerator opens.
void NelMenu(Qt::Key Tasto)
{
    // The zero-delay timer runs only once control is back in the event loop, so it must be set
    // before the accelerator that opens the menu is pressed. It then polls for up to 5 seconds
    // until a popup is active and sends the key to that popup.
    QTimer::singleShot(0, [Tasto] {
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::activePopupWidget() != nullptr, 5000);
        QTest::keyClick(QApplication::activePopupWidget(), Tasto);
    });
}

// Each test gets a fresh temporary directory as PrivatePath, so the book starts empty.
// QTemporaryDir deletes it when the fixture is destroyed. TearDown puts the old path back and then
// clears the note model.
class RubricaPartiPagina : public ::testing::Test {
protected:
    void SetUp() override
    {
        // If the temporary directory could not be created, PrivatePath would point nowhere, so the
        // test stops here.
        ASSERT_TRUE(Cartella.isValid());
        Vecchia = PrivatePath;
        // The trailing separator is needed because callers build paths by appending to
        // PrivatePath, as in PrivatePath + "Note/".
        PrivatePath = Cartella.path() + QLatin1Char('/');
    }
    void TearDown() override
    {
        PrivatePath = Vecchia;
        PulisciNIR();
    }
    QTemporaryDir Cartella;
    QString Vecchia;
    // Collects the messages the program shows the user, so tests can check the last one without a
    // dialog blocking.
    TInterazioneTest Utente;
};

}   // namespace

TEST_F(RubricaPartiPagina, SiSalvaDaUnaPaginaESiScegliePerUnAltra)
{
    NuovaNotaDiPagina(QStringLiteral("SICC"));
    {
        TFrmDlNIRDatiAttore P(nullptr);
        ASSERT_TRUE(Apri(P));
        Compila(P,
                {{cCognome, QStringLiteral("rossi")},
                 {cNome, QStringLiteral("mario")},
                 {cComune, QStringLiteral("roma")},
                 {cCodFisc, CodFiscDiProva()}});
        // The "a" is armed first, so it reaches the menu that Alt+B opens on the page.
        NelMenu(Qt::Key_A);
        PremiAcceleratore(&P, Qt::Key_B);
        // The confirmation comes through the event loop after the menu choice, so the test waits
        // for it instead of checking at once.
        QTRY_VERIFY_WITH_TIMEOUT(!Utente.Messaggi.isEmpty(), 5000);
        EXPECT_EQ(Utente.Messaggi.last().Testo,
                  QStringLiteral("ROSSI MARIO salvata nella rubrica delle parti"));
    }
    // The page's scope has closed, so what is checked here was read back from the book's file, not
    // from the page. The lower-case "roma" typed on the page is stored as "ROMA".
    const TRubricaParti R = LeggiRubricaParti(FileRubricaParti());
    ASSERT_EQ(R.Voci.size(), 1);
    EXPECT_EQ(R.Voci[0].CodiceFiscale, CodFiscDiProva());
    EXPECT_EQ(R.Voci[0].Comune, QStringLiteral("ROMA"));
    EXPECT_TRUE(R.Voci[0].IdParte.isEmpty());

    // the defendant's page of the next note, filled from the book
    NuovaNotaDiPagina(QStringLiteral("SICC"));
    TFrmDlNIRDatiConvenuto P(nullptr);
    ASSERT_TRUE(Apri(P));
    // This prepares the picker that "s" will open. The query gives the first name and a shortened
    // surname, in the opposite order to "ROSSI MARIO", so only the picker's own search can match
    // it. Down moves into the results and Return picks the focused one.
    AlProssimo<TFrmDlRubricaParti>([](TFrmDlRubricaParti *D) {
        QTest::keyClicks(D->edCerca, QStringLiteral("mario ross"));
        QTest::keyClick(D->edCerca, Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    NelMenu(Qt::Key_S);
    PremiAcceleratore(&P, Qt::Key_B);
    // The page is filled only after the picker closes, so the test waits on the surname and then
    // checks the other fields at once.
    QTRY_COMPARE_WITH_TIMEOUT(P.edCognome->TVal(), QStringLiteral("ROSSI"), 5000);
    EXPECT_EQ(P.edNome->TVal(), QStringLiteral("MARIO"));
    EXPECT_EQ(P.edCodFisc->TVal(), CodFiscDiProva());
    EXPECT_EQ(P.edComune->TVal(), QStringLiteral("ROMA"));
}

// With a fresh directory the book has no entries, so "s" only shows a message and leaves every
// field of the page empty.
TEST_F(RubricaPartiPagina, UnaRubricaVuotaLoDice)
{
    NuovaNotaDiPagina(QStringLiteral("SICC"));
    TFrmDlNIRDatiAttore P(nullptr);
    ASSERT_TRUE(Apri(P));
    NelMenu(Qt::Key_S);
    PremiAcceleratore(&P, Qt::Key_B);
    QTRY_VERIFY_WITH_TIMEOUT(!Utente.Messaggi.isEmpty(), 5000);
    EXPECT_EQ(Utente.Messaggi.last().Testo, QStringLiteral("La rubrica delle parti è vuota"));
    EXPECT_TRUE(P.edCognome->TVal().isEmpty());
}
