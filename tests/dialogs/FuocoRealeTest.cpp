// The focus after a refused check, with the program's real message box: a modal
// window that takes the activation away from the dialog and gives it back.
#include "Src/dialogs/FormGenericDialog.h"
#include "Src/app/InterazioneQt.h"
#include "Ctrls/KoBitBtn.h"
#include "Ctrls/KoCtrlsComuni.h"
#include "Ctrls/KoDate.h"
#include "Ctrls/KoEdit.h"
#include "Ctrls/KoEditNum.h"
#include "Ctrls/KoLib.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A dialog with a name, an amount and a date, where the name "X" and an empty date are refused; it
// starts with "Rossi" and 20240315, the values the tests expect back after a refusal.
class TDlgProva : public TFrmGenericDialog {
public:
    TDlgProva()
    {
        auto *L = new QVBoxLayout(Corpo());
        edNome = new TKoEdit;
        edImporto = new TKoEditNum;
        edData = new TKoDate;
        L->addWidget(edNome);
        L->addWidget(edImporto);
        L->addWidget(edData);
        edNome->SetTVal(QStringLiteral("Rossi"));
        edData->SetDVal(QStringLiteral("20240315"));
    }
    void ValidateInput(bool AllFields, QWidget *C) override
    {
        // The InputOk check stops at the first refusal, so one exit gives one message; C picks the
        // field being left, while AllFields checks every field.
        if (InputOk && (AllFields || C == edNome) && edNome->TVal() == QStringLiteral("X"))
            Rifiuta(QStringLiteral("Nome non valido."), edNome);
        if (InputOk && (AllFields || C == edData) && edData->DVal() == DataNulla)
            Rifiuta(QStringLiteral("Data obbligatoria."), edData);
    }
    TKoEdit *edNome;
    TKoEditNum *edImporto;
    TKoDate *edData;
};

class FuocoReale : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The C locale keeps number and date text the same on every machine.
        QLocale::setDefault(QLocale::c());
        // The real interaction shows real QMessageBox windows; the previous one is kept here and
        // put back in TearDown.
        Prima = ImpostaInterazione(&Reale);
        D.show();
        // The window must be active before setFocus can give the field keyboard focus.
        Riattiva();
        D.edNome->setFocus(Qt::TabFocusReason);
    }
    void TearDown() override { ImpostaInterazione(Prima); }
    void Riattiva()
    {
        // What the window manager does when a modal box goes away.
        QApplication::setActiveWindow(&D);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&D));
    }
    // Runs Azione and presses OK on every message box it opens; answers their texts.
    QStringList ConMessaggi(const std::function<void()> &Azione)
    {
        QStringList Testi;
        QTimer Guardia;
        // A modal box runs its own event loop inside Azione, so only a timer, polling every 20 ms,
        // can see it and press OK.
        Guardia.setInterval(20);
        QObject::connect(&Guardia, &QTimer::timeout, [&] {
            if (auto *B = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                Testi << B->text();
                B->button(QMessageBox::Ok)->click();
            }
        });
        Guardia.start();
        Azione();
        // Boxes opened after Azione returns are still caught during this wait.
        QTest::qWait(100);
        Guardia.stop();
        Riattiva();
        return Testi;
    }
    void ScriviNome(const QString &S)
    {
        // Selecting all first makes the typed text replace "Rossi" instead of adding to it.
        D.edNome->selectAll();
        QTest::keyClicks(D.edNome, S);
    }
    TInterazioneQt Reale;
    TKoInterazione *Prima = nullptr;
    TDlgProva D;
};

TEST_F(FuocoReale, UnSoloMessaggioEIlFuocoTornaAlCampoComunqueLoSiLasci)
{
    // Four ways to leave the field: Tab, Return, a click on another field and a click on the
    // confirm button; each must give the same outcome.
    const std::function<void()> Uscite[] = {
        [&] { QTest::keyClick(D.edNome, Qt::Key_Tab); },
        [&] { QTest::keyClick(D.edNome, Qt::Key_Return); },
        [&] { QTest::mouseClick(D.edImporto, Qt::LeftButton); },
        [&] { QTest::mouseClick(D.btConferma, Qt::LeftButton); },
    };
    // i goes into each failure text to tell which exit failed.
    int i = 0;
    for (const auto &Esci : Uscite) {
        ScriviNome(QStringLiteral("X"));
        EXPECT_EQ(ConMessaggi(Esci), QStringList{"Nome non valido."}) << i;
        EXPECT_EQ(QApplication::focusWidget(), D.edNome) << i;
        // The refused "X" is replaced by the last accepted value.
        EXPECT_EQ(D.edNome->TVal(), QStringLiteral("Rossi")) << i;
        EXPECT_TRUE(D.edNome->ColoreFocus()) << i;
        // Even after a click on edImporto, its ColoreFocus stays off.
        EXPECT_FALSE(D.edImporto->ColoreFocus()) << i;
        EXPECT_TRUE(D.isVisible()) << i;
        ++i;
    }
}

TEST_F(FuocoReale, DataSvuotataTornaConIlSuoValore)
{
    D.edData->setFocus(Qt::TabFocusReason);
    // Backspace over the whole selected text empties the date, which ValidateInput then refuses as
    // DataNulla.
    D.edData->Editor()->selectAll();
    QTest::keyClick(D.edData->Editor(), Qt::Key_Backspace);
    EXPECT_EQ(ConMessaggi([&] { QTest::keyClick(D.edData->Editor(), Qt::Key_Tab); }),
              QStringList{"Data obbligatoria."});
    // Keyboard focus is in the date's inner editor, not in the TKoDate itself.
    EXPECT_EQ(QApplication::focusWidget(), D.edData->Editor());
    EXPECT_EQ(D.edData->DVal(), QStringLiteral("20240315"));
}

}   // namespace
