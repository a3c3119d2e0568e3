// Where typing starts in a window the program opens, on a bare X server (Xvfb with
// no window manager): nothing there hands a new window the keyboard, so each
// window must take it itself and open on its first field.
#include "Ctrls/KoBitBtn.h"
#include "Ctrls/KoComboBox.h"
#include "Ctrls/KoRadioGroup.h"
#include "Src/pages/PagineWizard.h"
#include "Src/pages/esecuzioni/FormDlNIRTitoli.h"
#include "Src/pages/parti/FormDlNIRDatiParte.h"
#include "Src/pages/parti/FormDlNIREdAvvocato.h"
#include "Src/refdata/AppLib.h"
#include "Src/refdata/AppLibAvvio.h"
#include "Src/scelte/FormDlCodiceFiscale.h"
#include "tests/support/InterazioneTest.h"
#include "tests/support/NotaDiProva.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The first control of the dialog's body that Tab reaches.
QWidget *PrimoCampo(TFrmGenericDialog &D)
{
    QWidget *C = D.Corpo();
    for (QWidget *W = C->nextInFocusChain(); W && W != C; W = W->nextInFocusChain())
        if (C->isAncestorOf(W) && (W->focusPolicy() & Qt::TabFocus) && W->isEnabled() && W->isVisibleTo(&D))
            return W;
    return nullptr;
}

// Shows D modally, as the program does, and answers where the keyboard went.
QWidget *FuocoAllApertura(TFrmGenericDialog &D, QWidget *&Atteso)
{
    QWidget *Fuoco = nullptr;
    QTimer::singleShot(0, &D, [&] {
        // No activateWindow() here: the window must get the keyboard by itself.
        (void)QTest::qWaitFor(
            [&] { return QApplication::focusWidget() && QApplication::activeWindow() == &D; }, 10000);
        Fuoco = QApplication::focusWidget();
        Atteso = PrimoCampo(D);
        D.QDialog::done(QDialog::Rejected);
    });
    D.exec();
    return Fuoco;
}

class FuocoXvfb : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs an X server";
        QLocale::setDefault(QLocale::c());
        ExePath = QStringLiteral(NIR_BIN_DIR "/");
        RiempiUffGiud(ExePath + QStringLiteral("Uffici.txt"));
        NuovaNota(QStringLiteral("SIEC"));
        gNIRFirstPage = false;
        RiempiOggMin(gNIRSistema, ExePath + QStringLiteral("oggetti.txt"));
    }
    // The window has the keyboard, on a field of its body (the first one, unless
    // the window picks its own); a page with no field at all has it on a button.
    void Controlla(TFrmGenericDialog &D, const char *Nome, QWidget *Primo = nullptr)
    {
        QWidget *Atteso = nullptr;
        QWidget *Fuoco = FuocoAllApertura(D, Atteso);
        ASSERT_TRUE(Fuoco) << Nome << ": no field has the keyboard";
        EXPECT_EQ(Fuoco->window(), &D) << Nome;
        if (Atteso)
            EXPECT_TRUE(D.Corpo()->isAncestorOf(Fuoco)) << Nome << ": " << Fuoco->metaObject()->className();
        if (Primo) EXPECT_TRUE(Fuoco == Primo || Primo->isAncestorOf(Fuoco)) << Nome;
    }
    TInterazioneTest Utente;
};

TEST_F(FuocoXvfb, EveryPageOpensOnItsFirstField)
{
    const TPagineWiz Pagine = PagineNIR();
    for (int Stato = 0; Stato < NumStatiWiz; ++Stato) {
        if (!Pagine[Stato] || Stato == swRiepilogo) continue;
        std::unique_ptr<TFrmDlGenericNIR> P(Pagine[Stato](nullptr).Pagina);
        // A party page opens on the nature of the party.
        auto *Parte = qobject_cast<TFrmDlNIRDatiParte *>(P.get());
        Controlla(*P, P->metaObject()->className(), Parte ? Parte->edNatGiur : nullptr);
    }
}

TEST_F(FuocoXvfb, DialogsOpenOnTheirFirstField)
{
    {
        TFrmDlCodiceFiscale D(nullptr, true);
        Controlla(D, "calcolo codice fiscale", D.edSesso);
    }
    {
        TArTitoliEle T{};
        TFrmDlNIRDatiTitolo D(nullptr, u'I', &T);
        Controlla(D, "titolo");
    }
    {
        TDatiAvvocato A;
        TFrmDlNIREdAvvocato D(u'I', A, true, false);
        Controlla(D, "avvocato", D.edAvv);   // the lawyer of the note is picked from the book first
    }
}

}   // namespace
