/*
 * Exercises the confirm, cancel and field-exit rules of TFrmGenericDialog. TDlgProva overrides its
 * validation, cross-check, final-message, commit and close hooks, and records every call in
 * Convalide, Finali and Salvataggi. The Protocollo fixture shows that dialog, waits until it is
 * the active window and puts the focus in edNome. Each test then drives keys and mouse clicks and
 * reads the messages the dialog showed through TInterazioneTest. The parameterized
 * RifiutoAllUscita suite runs each kind of value control against a refusal from either hook, and
 * the Scala tests check how a dialog's font and size grow with RapportoRes when it is first shown.
 */
#include "Src/dialogs/FormGenericDialog.h"
#include "tests/support/InterazioneTest.h"
#include "Ctrls/KoBitBtn.h"
#include "Ctrls/KoCheckBox.h"
#include "Ctrls/KoComboBox.h"
#include "Ctrls/KoCtrlsComuni.h"
#include "Ctrls/KoDate.h"
#include "Ctrls/KoEdit.h"
#include "Ctrls/KoEditNum.h"
#include "Ctrls/KoLib.h"
#include "Ctrls/KoPageControl.h"
#include "Ctrls/KoRadioGroup.h"

#include <QApplication>
#include <QLocale>
#include <QTest>
#include <QRadioButton>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A dialog with a name, an amount that cannot be negative, a date, and a second
// tab page holding a mandatory field.
class TDlgProva : public TFrmGenericDialog {
public:
    // The values are written at the end, after every control exists.
    // PrimaAttivazioneAzzeraIFlagEAssegnaLUscita relies on this: it expects these writes not to
    // count as user changes once the dialog is activated.
    TDlgProva()
    {
        auto *L = new QVBoxLayout(Corpo());
        edNome = new TKoEdit;
        edImporto = new TKoEditNum;
        // A lower limit of zero. ImportoFuoriLimiteBloccaLaConfermaSenzaMessaggi types "-5" here
        // and expects the confirm to be blocked with no message and the amount to read back as an
        // empty Currency.
        edImporto->SetLimitMin(QStringLiteral("0"));
        edData = new TKoDate;
        cbTipo = new TKoComboBox;
        // Key_End selects the last item, "vietato", which ValidateInput refuses for cbTipo.
        cbTipo->addItems({"ordinario", "speciale", "vietato"});
        ckUrgente = new TKoCheckBox(QStringLiteral("Urgente"));
        tbPagine = new TKoPageControl;
        auto *Pag1 = new QWidget;
        auto *Pag2 = new QWidget;
        auto *L1 = new QVBoxLayout(Pag1);
        L1->addWidget(edNome);
        L1->addWidget(edImporto);
        L1->addWidget(edData);
        L1->addWidget(cbTipo);
        L1->addWidget(ckUrgente);
        auto *L2 = new QVBoxLayout(Pag2);
        edNascosto = new TKoEdit;
        L2->addWidget(edNascosto);
        // The '&' in each tab title gives it an Alt accelerator.
        tbPagine->addTab(Pag1, QStringLiteral("&Primo"));
        tbPagine->addTab(Pag2, QStringLiteral("&Secondo"));
        L->addWidget(tbPagine);
        edNome->SetTVal(QStringLiteral("Rossi"));
        edNascosto->SetTVal(QStringLiteral("presente"));
        // The date is written as a yyyyMMdd string. The date tests expect this value to come back
        // after a refused entry.
        edData->SetDVal(QStringLiteral("20240315"));
    }

    // Each check runs only while InputOk is still true, so the first refusal ends the checking and
    // the user sees a single message. A per-control check runs when Control is that control or
    // when AllFields is set. edNascosto is checked only with AllFields, so the hidden tab's field
    // is looked at only on confirm.
    void ValidateInput(bool AllFields, QWidget *Control) override
    {
        // Logs "tutti" for a whole-dialog check, otherwise the control's objectName. Only edNome,
        // edData and edImporto are given names in SetUp, so a check on any other control logs an
        // empty string.
        Convalide << (AllFields ? QStringLiteral("tutti") : Control->objectName());
        if (InputOk && (AllFields || Control == edNome) && edNome->TVal() == QStringLiteral("X"))
            Rifiuta(QStringLiteral("Nome non valido."), edNome);
        if (InputOk && AllFields && edNascosto->TVal().isEmpty())
            Rifiuta(QStringLiteral("Campo obbligatorio."), edNascosto);
        if (InputOk && (AllFields || Control == edData) && edData->DVal() == DataNulla)
            Rifiuta(QStringLiteral("Data obbligatoria."), edData);
        if (InputOk && (AllFields || Control == cbTipo) && cbTipo->TVal() == QStringLiteral("vietato"))
            Rifiuta(QStringLiteral("Tipo non ammesso."), cbTipo);
        // Refuses a ticked box (NVal 1) while the amount equals a default-constructed Currency,
        // which is what an empty or refused amount reads as.
        if (InputOk && (AllFields || Control == ckUrgente) && ckUrgente->NVal() == 1
            && edImporto->NVal() == Currency())
            Rifiuta(QStringLiteral("Urgente senza importo."), ckUrgente);
    }
    // A refusal here keeps the new value in the control, unlike one from ValidateInput.
    // ControlloIncrociatoFallitoTieneIlValore checks this with "Y".
    void CorrelateChanges(QWidget *Control) override
    {
        if (Control == edNome && edNome->TVal() == QStringLiteral("Y"))
            Rifiuta(QStringLiteral("Nome incompatibile."), edNome);
    }
    void FinalMsgs() override { ++Finali; }
    void CommitChanges() override { ++Salvataggi; }
    // When Chiudibile is false, the base close check is never reached and the dialog stays open.
    bool ChiusuraForm() override { return Chiudibile && TFrmGenericDialog::ChiusuraForm(); }

    TKoEdit *edNome, *edNascosto;
    TKoEditNum *edImporto;
    TKoDate *edData;
    TKoComboBox *cbTipo;
    TKoCheckBox *ckUrgente;
    TKoPageControl *tbPagine;
    // The order of ValidateInput calls, compared whole by the tests.
    QStringList Convalide;
    // Finali counts FinalMsgs calls and Salvataggi counts CommitChanges calls.
    int Finali = 0, Salvataggi = 0;
    bool Chiudibile = true;
};

class Protocollo : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Fixes the default locale so that number and date text does not depend on the machine
        // running the tests.
        QLocale::setDefault(QLocale::c());
        D = new TDlgProva;
        // The names give the Convalide entries something to compare against.
        D->edNome->setObjectName("edNome");
        D->edData->setObjectName("edData");
        D->edImporto->setObjectName("edImporto");
        D->show();
        D->activateWindow();
        // Focus moves and key clicks need an active window. The ASSERT ends SetUp, and with it the
        // test, if activation never arrives.
        QApplication::setActiveWindow(D);
        ASSERT_TRUE(QTest::qWaitForWindowActive(D));
        // Each test starts with the focus in edNome, where several of them type Return.
        Entra(D->edNome);
    }
    void TearDown() override
    {
        // D has no parent, so the fixture deletes it.
        delete D;
        // Resets the global StopInvio so that a test that leaves it set cannot block the confirm
        // of the next one.
        StopInvio = false;
    }
    // Processing events after setFocus lets the previous control's focus-out, and any exit check
    // it starts, finish before the caller looks at the result.
    static void Entra(QWidget *W)
    {
        W->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
    // On a line edit, selectAll followed by Backspace empties the text before S is typed. On other
    // widgets only the Backspace is sent. With an empty S the control is left empty.
    void Riscrivi(QWidget *W, const QString &S)
    {
        Entra(W);
        if (auto *E = qobject_cast<QLineEdit *>(W)) E->selectAll();
        QTest::keyClick(W, Qt::Key_Backspace);
        QTest::keyClicks(W, S);
    }
    TInterazioneTest Utente;
    TDlgProva *D = nullptr;
};

// Return in an edited field checks that field first. Its refusal stops the confirm, so the
// dialog-wide check never runs.
TEST_F(Protocollo, InvioInUnCampoModificatoControllaPrimaQuelCampoEMostraUnSoloMessaggio)
{
    Riscrivi(D->edNome, QStringLiteral("X"));
    QTest::keyClick(D->edNome, Qt::Key_Return);
    EXPECT_EQ(Utente.Testi(), QStringList{"Nome non valido."});
    EXPECT_EQ(D->Convalide, QStringList{"edNome"});   // the whole dialog was not checked
    EXPECT_TRUE(D->isVisible());
    EXPECT_EQ(D->Salvataggi, 0);
    EXPECT_EQ(QApplication::focusWidget(), D->edNome);
    EXPECT_EQ(D->edNome->TVal(), QStringLiteral("Rossi"));   // the previous value is back
    EXPECT_FALSE(D->InputOk);
}

// With nothing changed, confirming behaves as cancel: the result is Rejected and no hook runs.
TEST_F(Protocollo, ConfermaSenzaModificheChiudeComeAnnullaSenzaConvalidare)
{
    QTest::keyClick(D->edNome, Qt::Key_Return);
    EXPECT_FALSE(D->isVisible());
    EXPECT_EQ(D->result(), QDialog::Rejected);
    EXPECT_TRUE(D->Convalide.isEmpty());
    EXPECT_EQ(D->Finali, 0);
    EXPECT_EQ(D->Salvataggi, 0);
    EXPECT_TRUE(Utente.Messaggi.isEmpty());
}

// AlwaysCommit forces the full check, the final messages and the commit even with no change, and
// the result becomes Accepted.
TEST_F(Protocollo, AlwaysCommitEseguePureSenzaModifiche)
{
    D->AlwaysCommit = true;
    QTest::mouseClick(D->btConferma, Qt::LeftButton);
    EXPECT_EQ(D->Convalide, QStringList{"tutti"});
    EXPECT_EQ(D->Finali, 1);
    EXPECT_EQ(D->Salvataggi, 1);
    EXPECT_EQ(D->result(), QDialog::Accepted);
    EXPECT_FALSE(D->isVisible());
}

// The exit check of edNome comes first, then the dialog-wide check, then the commit.
TEST_F(Protocollo, ConfermaRiuscitaSalvaEChiudeConfermando)
{
    Riscrivi(D->edNome, QStringLiteral("Bianchi"));
    QTest::mouseClick(D->btConferma, Qt::LeftButton);
    EXPECT_EQ(D->Convalide, (QStringList{"edNome", "tutti"}));
    EXPECT_EQ(D->Salvataggi, 1);
    EXPECT_TRUE(D->Confirmed);
    EXPECT_EQ(D->result(), QDialog::Accepted);
}

// Annulla and Escape close the dialog without any check, even with a value that would be refused.
TEST_F(Protocollo, IlBottoneAnnullaSaltaIlControllo)
{
    Riscrivi(D->edNome, QStringLiteral("X"));
    QTest::mouseClick(D->btAnnulla, Qt::LeftButton);
    EXPECT_TRUE(Utente.Messaggi.isEmpty());
    EXPECT_TRUE(D->Convalide.isEmpty());
    EXPECT_FALSE(D->isVisible());
    EXPECT_EQ(D->result(), QDialog::Rejected);
}

TEST_F(Protocollo, LEscapeChiudeSenzaControllare)
{
    Riscrivi(D->edNome, QStringLiteral("X"));
    QTest::keyClick(D->edNome, Qt::Key_Escape);
    EXPECT_TRUE(Utente.Messaggi.isEmpty());
    EXPECT_FALSE(D->isVisible());
    EXPECT_EQ(D->result(), QDialog::Rejected);
}

// The refusal on the second tab makes it the current tab and gives focus to the field, so the user
// can see what was refused.
TEST_F(Protocollo, ErroreSuUnaPaginaNascostaLaPortaDavanti)
{
    Riscrivi(D->edNascosto, QString());   // empty the field of the second page
    D->tbPagine->setCurrentIndex(0);
    Riscrivi(D->edNome, QStringLiteral("Verdi"));
    ASSERT_EQ(D->tbPagine->currentIndex(), 0);
    QTest::mouseClick(D->btConferma, Qt::LeftButton);
    EXPECT_EQ(Utente.Testi(), QStringList{"Campo obbligatorio."});
    EXPECT_EQ(D->tbPagine->currentIndex(), 1);
    EXPECT_EQ(QApplication::focusWidget(), D->edNascosto);
    EXPECT_TRUE(D->isVisible());
    EXPECT_EQ(D->Salvataggi, 0);
}

// Typing back the same value triggers no check on exit, yet ModifiedValues still reports a change.
TEST_F(Protocollo, ValoreCambiatoERipristinatoNonSiControllaMaContaComeModifica)
{
    Riscrivi(D->edNome, QStringLiteral("Rossi"));
    Entra(D->edImporto);
    EXPECT_TRUE(D->Convalide.isEmpty());
    EXPECT_TRUE(D->ModifiedValues());
}

// After the refusal, "Y" becomes the value compared against. Leaving again therefore adds no
// second message and lets the focus go.
TEST_F(Protocollo, ControlloIncrociatoFallitoTieneIlValore)
{
    Riscrivi(D->edNome, QStringLiteral("Y"));
    Entra(D->edImporto);
    EXPECT_EQ(Utente.Testi(), QStringList{"Nome incompatibile."});
    EXPECT_EQ(QApplication::focusWidget(), D->edNome);
    EXPECT_EQ(D->edNome->TVal(), QStringLiteral("Y"));
    // The kept value is now the reference: leaving again checks nothing.
    Entra(D->edImporto);
    EXPECT_EQ(Utente.Messaggi.size(), 1);
    EXPECT_EQ(QApplication::focusWidget(), D->edImporto);
}

// An out-of-range amount blocks the confirm silently and reads back as empty. StopInvio is reset
// by the end of the confirm action, so the same key confirms once the value is corrected.
TEST_F(Protocollo, ImportoFuoriLimiteBloccaLaConfermaSenzaMessaggi)
{
    Riscrivi(D->edImporto, QStringLiteral("-5"));
    QTest::keyClick(D->edImporto, Qt::Key_Return);
    EXPECT_TRUE(D->isVisible());
    EXPECT_TRUE(Utente.Messaggi.isEmpty());
    EXPECT_EQ(D->Salvataggi, 0);
    EXPECT_EQ(QApplication::focusWidget(), D->edImporto);
    EXPECT_EQ(D->edImporto->NVal(), Currency());
    EXPECT_FALSE(StopInvio);   // cleared at the end of the confirm action
    // Corrected, the same key confirms.
    Riscrivi(D->edImporto, QStringLiteral("5"));
    QTest::keyClick(D->edImporto, Qt::Key_Return);
    EXPECT_EQ(D->Salvataggi, 1);
    EXPECT_EQ(D->result(), QDialog::Accepted);
}

// The typed day does not exist in that month. The click on Conferma first takes the focus out of
// the date, and that refusal keeps the dialog open and restores 20240315.
TEST_F(Protocollo, DataRifiutataConIlMouseSulConfermaNonConferma)
{
    Entra(D->edData);
    QTest::keyClicks(D->edData->Editor(), QStringLiteral("31022021"));
    QTest::mouseClick(D->btConferma, Qt::LeftButton);
    EXPECT_TRUE(D->isVisible());
    EXPECT_EQ(D->Salvataggi, 0);
    EXPECT_EQ(QApplication::focusWidget(), D->edData->Editor());
    EXPECT_EQ(D->edData->DVal(), QStringLiteral("20240315"));
}

// Clearing the inner editor is checked only when the focus leaves the whole TKoDate. The check is
// therefore logged as "edData", not under the editor's name.
TEST_F(Protocollo, DataSvuotataControllataAllUscitaDelComposto)
{
    Entra(D->edData);
    D->edData->Editor()->selectAll();
    QTest::keyClick(D->edData->Editor(), Qt::Key_Backspace);
    Entra(D->edImporto);
    EXPECT_EQ(Utente.Testi(), QStringList{"Data obbligatoria."});
    EXPECT_EQ(D->Convalide, QStringList{"edData"});
    EXPECT_EQ(QApplication::focusWidget(), D->edData->Editor());
    EXPECT_EQ(D->edData->DVal(), QStringLiteral("20240315"));
}

// After each refusal the previous value comes back: the first combo item, and an unticked box.
TEST_F(Protocollo, ListaECasellaRifiutateTornanoAlValorePrecedente)
{
    Entra(D->cbTipo);
    QTest::keyClick(D->cbTipo, Qt::Key_End);   // "vietato"
    Entra(D->edImporto);
    EXPECT_EQ(Utente.Testi(), QStringList{"Tipo non ammesso."});
    EXPECT_EQ(QApplication::focusWidget(), D->cbTipo);
    EXPECT_EQ(D->cbTipo->NVal(), 0);
    EXPECT_EQ(D->cbTipo->TVal(), QStringLiteral("ordinario"));

    // Clears the recorded messages so the second half starts from an empty list.
    Utente.Pulisci();
    Entra(D->ckUrgente);
    QTest::keyClick(D->ckUrgente, Qt::Key_Space);
    Entra(D->edImporto);
    EXPECT_EQ(Utente.Testi(), QStringList{"Urgente senza importo."});
    EXPECT_EQ(QApplication::focusWidget(), D->ckUrgente);
    EXPECT_EQ(D->ckUrgente->NVal(), 0);
}

// ChiusuraForm refusing keeps the dialog shown after close(). Allowing it lets the same call hide
// the dialog.
TEST_F(Protocollo, ChiusuraRifiutataTieneApertoIlDialogo)
{
    D->Chiudibile = false;
    D->close();
    EXPECT_TRUE(D->isVisible());
    D->Chiudibile = true;
    D->close();
    EXPECT_FALSE(D->isVisible());
}

// The first activation clears the modification flags and gives an exit handler to the value
// controls. TKoDate gets one on the composite but not on its inner editor, and the help button
// stays hidden.
TEST_F(Protocollo, PrimaAttivazioneAzzeraIFlagEAssegnaLUscita)
{
    // Values written while the dialog was built are not changes of the user.
    EXPECT_FALSE(D->ModifiedValues());
    EXPECT_TRUE(static_cast<bool>(D->edNome->OnExit));
    EXPECT_TRUE(static_cast<bool>(D->edData->OnExit));
    EXPECT_FALSE(static_cast<bool>(D->edData->Editor()->OnExit));
    EXPECT_FALSE(D->btHelp->isVisible());
}

// A new dialog takes the active window as its parent, but not when that window is disabled.
TEST_F(Protocollo, IlNuovoDialogoAppartieneAllaFinestraAttiva)
{
    TFrmGenericDialog Figlio;
    EXPECT_EQ(Figlio.parentWidget(), D);
    // A window that cannot take input (a modal dialog is over it) owns nothing.
    D->setEnabled(false);
    TFrmGenericDialog Altro;
    EXPECT_NE(Altro.parentWidget(), D);
    D->setEnabled(true);
}

// Every kind of value control, changed by the user and refused when the focus
// leaves it: after a failed validation its previous value comes back, after a
// failed cross-check the new value stays; either way the focus returns to it, and
// leaving it again without a change checks nothing.
struct TCasoValore {
    const char *Nome;
    // Creates the control with its starting value. The dialog then takes ownership through its
    // layout.
    std::function<QWidget *()> Crea;
    std::function<void(QWidget *)> Cambia;   // what the user does in the control
    // Reads the value as text so that every kind of control compares with Prima and Dopo.
    std::function<QString(QWidget *)> Valore;
    QString Prima, Dopo;
};

// Lets gtest print a case by its name.
void PrintTo(const TCasoValore &C, std::ostream *Os) { *Os << C.Nome; }

// Refuses every exit from Ctrl, through ValidateInput when Incrocio is false and through
// CorrelateChanges when it is true. edAltro is only there to receive the focus.
class TDlgUnValore : public TFrmGenericDialog {
public:
    TDlgUnValore(QWidget *Controllo, bool SuIncrocio) : Ctrl(Controllo), Incrocio(SuIncrocio)
    {
        auto *L = new QVBoxLayout(Corpo());
        L->addWidget(Ctrl);
        edAltro = new TKoEdit;
        L->addWidget(edAltro);
    }
    void ValidateInput(bool, QWidget *Control) override
    {
        if (!Incrocio && Control == Ctrl) Rifiuta(QStringLiteral("Valore non valido."), Ctrl);
    }
    void CorrelateChanges(QWidget *Control) override
    {
        if (Incrocio && Control == Ctrl) Rifiuta(QStringLiteral("Valore incompatibile."), Ctrl);
    }
    QWidget *Ctrl;
    TKoEdit *edAltro;
    bool Incrocio;
};

// For the radio group, Key_Down on the first button moves the selection to the second option, so
// NVal goes from 0 to 1.
const TCasoValore CasiValore[] = {
    {"Testo",
     [] {
         auto *E = new TKoEdit;
         E->SetTVal(QStringLiteral("Rossi"));
         return E;
     },
     [](QWidget *W) {
         static_cast<TKoEdit *>(W)->selectAll();
         QTest::keyClicks(W, QStringLiteral("Bianchi"));
     },
     [](QWidget *W) { return static_cast<TKoEdit *>(W)->TVal(); }, "Rossi", "Bianchi"},
    {"Numero",
     [] {
         auto *E = new TKoEditNum;
         E->SetNVal(Currency::FromInt(5));
         return E;
     },
     [](QWidget *W) { QTest::keyClicks(W, QStringLiteral("7")); },
     [](QWidget *W) { return static_cast<TKoEditNum *>(W)->text(); }, "5,00", "7,00"},
    {"Data",
     [] {
         auto *D = new TKoDate;
         D->SetDVal(QStringLiteral("20240315"));
         return D;
     },
     [](QWidget *W) { QTest::keyClicks(static_cast<TKoDate *>(W)->Editor(), QStringLiteral("16032024")); },
     [](QWidget *W) { return static_cast<TKoDate *>(W)->DVal(); }, "20240315", "20240316"},
    {"Lista",
     [] {
         auto *C = new TKoComboBox;
         C->addItems({"ordinario", "speciale", "vietato"});
         return C;
     },
     [](QWidget *W) { QTest::keyClick(W, Qt::Key_End); },
     [](QWidget *W) { return static_cast<TKoComboBox *>(W)->TVal(); }, "ordinario", "vietato"},
    {"Casella", [] { return new TKoCheckBox(QStringLiteral("Urgente")); },
     [](QWidget *W) { QTest::keyClick(W, Qt::Key_Space); },
     [](QWidget *W) { return QString::number(static_cast<TKoCheckBox *>(W)->NVal()); }, "0", "1"},
    {"Gruppo",
     [] {
         auto *R = new TKoRadioGroup(QStringLiteral("Rito"));
         R->SetItems({"ordinario", "sommario"});
         R->SetNVal(0);
         return R;
     },
     [](QWidget *W) { QTest::keyClick(static_cast<TKoRadioGroup *>(W)->Bottone(0), Qt::Key_Down); },
     [](QWidget *W) { return QString::number(static_cast<TKoRadioGroup *>(W)->NVal()); }, "0", "1"},
};

// The parameter pairs one value case with whether the refusal comes from the cross-check (true) or
// from validation (false).
class RifiutoAllUscita : public ::testing::TestWithParam<std::tuple<TCasoValore, bool>> {
protected:
    void TearDown() override { StopInvio = false; }
    static void Entra(QWidget *W)
    {
        // A radio group is entered through its buttons.
        if (auto *R = qobject_cast<TKoRadioGroup *>(W)) W = R->Bottone(R->NVal() < 0 ? 0 : R->NVal());
        W->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
    // TKoDate and TKoRadioGroup keep the focus in a child widget, so being an ancestor of the
    // focus counts as having it.
    static bool HaIlFuoco(QWidget *W)
    {
        QWidget *F = QApplication::focusWidget();
        return F && (F == W || W->isAncestorOf(F));
    }
    TInterazioneTest Utente;
};

TEST_P(RifiutoAllUscita, IlValoreTornaOResta_IlFuocoTorna)
{
    const auto &[Caso, Incrocio] = GetParam();
    QLocale::setDefault(QLocale::c());
    TDlgUnValore D(Caso.Crea(), Incrocio);
    D.show();
    D.activateWindow();
    QApplication::setActiveWindow(&D);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&D));

    Entra(D.Ctrl);
    Caso.Cambia(D.Ctrl);
    Entra(D.edAltro);
    // Only one message is expected, from whichever hook this run refuses in.
    EXPECT_EQ(Utente.Testi(), QStringList{Incrocio ? "Valore incompatibile." : "Valore non valido."});
    EXPECT_TRUE(HaIlFuoco(D.Ctrl));
    // Validation restores the old value (Prima), while a cross-check keeps the new one (Dopo).
    EXPECT_EQ(Caso.Valore(D.Ctrl), Incrocio ? Caso.Dopo : Caso.Prima);
    EXPECT_TRUE(D.ModifiedValues());

    // Leaving again without a change must check nothing: the message count stays at 1 and the
    // focus is allowed to go.
    Entra(D.edAltro);
    EXPECT_EQ(Utente.Messaggi.size(), 1);
    EXPECT_TRUE(HaIlFuoco(D.edAltro));
    EXPECT_EQ(Caso.Valore(D.Ctrl), Incrocio ? Caso.Dopo : Caso.Prima);
}

INSTANTIATE_TEST_SUITE_P(Protocollo, RifiutoAllUscita,
                         ::testing::Combine(::testing::ValuesIn(CasiValore), ::testing::Bool()),
                         [](const auto &I) {
                             return std::string(std::get<0>(I.param).Nome)
                                 + (std::get<1>(I.param) ? "_Incrocio" : "_Convalida");
                         });

// A ratio of 300 to 200 is 1.5, so a base font of 10 points becomes 15 on the dialog and on its
// child. Hiding and showing again leaves it at 15.
TEST(Scala, OgniFinestraCresceUnaVoltaSolaColRapporto)
{
    // RapportoRes is global, so the test saves it and restores it at the end.
    const TRapportoRes Prima = RapportoRes;
    RapportoRes = {300, 200};
    TFrmGenericDialog D;
    auto *Campo = new TKoEdit(D.Corpo());
    const qreal Base = D.font().pointSizeF();
    D.show();
    EXPECT_NEAR(D.font().pointSizeF(), Base * 1.5, 0.01);
    EXPECT_NEAR(Campo->font().pointSizeF(), Base * 1.5, 0.01);
    D.hide();
    D.show();   // shown again: not scaled again
    EXPECT_NEAR(D.font().pointSizeF(), Base * 1.5, 0.01);
    RapportoRes = Prima;
}

// A ratio of 150 to 100 scales 400x200 to 600x300, and the minimum size is scaled once together
// with the size.
TEST(Scala, LaFinestraConMisuraMinimaCresceUnaVoltaSola)
{
    const TRapportoRes Prima = RapportoRes;
    RapportoRes = {150, 100};
    TFrmGenericDialog D;
    D.setMinimumSize(400, 200);
    D.resize(400, 200);
    D.show();
    EXPECT_EQ(D.minimumSize(), QSize(600, 300));
    EXPECT_EQ(D.size(), QSize(600, 300));
    RapportoRes = Prima;
}

// 556x384 times 1.5 gives 834x576, for both the size and the minimum. Since the two were equal
// beforehand, neither ends up larger than the other.
TEST(Scala, UnaFinestraConDimensioneMinimaCresceColRapportoNonDiPiu)
{
    // Every wizard page has its client size as its minimum.
    const TRapportoRes Prima = RapportoRes;
    RapportoRes = {300, 200};
    TFrmGenericDialog D;
    D.resize(556, 384);
    D.setMinimumSize(556, 384);
    D.show();
    EXPECT_EQ(D.size(), QSize(834, 576));
    EXPECT_EQ(D.minimumSize(), QSize(834, 576));
    RapportoRes = Prima;
}

}   // namespace
