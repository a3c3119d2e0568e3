/*
 * Google Test cases for the TKoEdit text box, each built inside a TFinestraProva window that is
 * activated before focus moves, so entering and leaving go through real focus events. Input comes
 * from Scrivi or QTest key clicks, and focus moves through Entra. Each case then checks the text,
 * TVal, ValuePrec, Modified, the palette colours or the focused widget. The clipboard and
 * StopInvio are shared between cases, so the case that expects StopInvio raised clears it before
 * returning.
 */
#include "FinestraProva.h"

#include "Ctrls/KoCtrlsComuni.h"
#include "Ctrls/KoEdit.h"
#include "Ctrls/KoEditNum.h"
#include "Ctrls/KoLib.h"

#include <QCheckBox>
#include <QClipboard>
#include <QKeyEvent>

namespace {

// One parameter row holds the case type set on the box, the text typed key by key, and the text
// expected afterwards.
struct TCasoDigitazione {
    TCaseType Tipo;
    const char16_t *Digitato;
    const char16_t *Atteso;
};

// Parameterized fixture with no state of its own; each row of the Regole instantiation runs the
// test once.
class Digitazione : public ::testing::TestWithParam<TCasoDigitazione> { };

TEST_P(Digitazione, IlTipoDelCampoFiltraETrasformaICaratteri)
{
    const auto &C = GetParam();
    TFinestraProva F;
    auto *E = F.Aggiungi(new TKoEdit);
    E->SetCaseType(C.Tipo);
    // ASSERT stops the case if the window never became active, since every later step depends on
    // the box holding the real focus.
    ASSERT_TRUE(F.Attiva());
    Entra(E);
    // Scrivi sends ASCII characters as ordinary key clicks and any other character as a
    // Key_unknown event carrying it as text, so non-ASCII input reaches the box's filter too.
    Scrivi(E, QString::fromUtf16(C.Digitato));
    EXPECT_EQ(E->text(), QString::fromUtf16(C.Atteso));
}

// ctNumeric keeps only digits, so "a1b2.3-" gives "123". ctNumericSymbol also keeps comma and
// point, so "1,5.x-2" gives "1,5.2". ctCapitalizedSlash raises the first letter after a space,
// slash or apostrophe. In the last row à is kept but not raised, and € is dropped.
INSTANTIATE_TEST_SUITE_P(Regole, Digitazione,
                         ::testing::Values(TCasoDigitazione{ctNormal, u"Roma 12", u"Roma 12"},
                                           TCasoDigitazione{ctNumeric, u"a1b2.3-", u"123"},
                                           TCasoDigitazione{ctNumericSymbol, u"1,5.x-2", u"1,5.2"},
                                           TCasoDigitazione{ctFirstUpper, u"mario rossi", u"Mario rossi"},
                                           TCasoDigitazione{ctCapitalized, u"casa nuova", u"CASA NUOVA"},
                                           TCasoDigitazione{ctCapitalizedSlash, u"via roma/bis",
                                                            u"Via Roma/Bis"},
                                           TCasoDigitazione{ctCapitalizedSlash, u"l'aquila", u"L'Aquila"},
                                           TCasoDigitazione{ctUpperCase, u"abc d", u"ABC D"},
                                           TCasoDigitazione{ctLowerCase, u"ABC D", u"abc d"},
                                           // Letters that ISO-8859-1 cannot hold never reach the note.
                                           TCasoDigitazione{ctNormal, u"Müller Dvořák", u"Müller Dvoák"},
                                           TCasoDigitazione{ctUpperCase, u"città €", u"CITTà "}));

// Caps Lock on and Shift held: the letter arrives lower-case and stays so.
TEST(Digitazione, CapsLockConShiftNonTrasformaLeLettere)
{
    // The same four Shift-modified keys are checked for both types that raise letters on their
    // own; the type is streamed into the failure message to tell the two runs apart.
    for (TCaseType T : {ctFirstUpper, ctCapitalizedSlash}) {
        TFinestraProva F;
        auto *E = F.Aggiungi(new TKoEdit);
        E->SetCaseType(T);
        ASSERT_TRUE(F.Attiva());
        Entra(E);
        QTest::sendKeyEvent(QTest::Click, E, Qt::Key_V, QStringLiteral("v"), Qt::ShiftModifier);
        QTest::sendKeyEvent(QTest::Click, E, Qt::Key_I, QStringLiteral("i"), Qt::ShiftModifier);
        QTest::sendKeyEvent(QTest::Click, E, Qt::Key_Space, QStringLiteral(" "), Qt::ShiftModifier);
        QTest::sendKeyEvent(QTest::Click, E, Qt::Key_A, QStringLiteral("a"), Qt::ShiftModifier);
        EXPECT_EQ(E->text(), QStringLiteral("vi a")) << T;
    }
}

TEST(Digitazione, LaMaiuscolaDiParolaValeSoloScrivendoInFondo)
{
    TFinestraProva F;
    auto *E = F.Aggiungi(new TKoEdit);
    E->SetCaseType(ctCapitalizedSlash);
    ASSERT_TRUE(F.Attiva());
    Entra(E);
    // "roma" typed at the end becomes "Roma". After Home the cursor sits before it, so the "x"
    // typed there stays lower-case and the space lands in between, giving "x Roma".
    QTest::keyClicks(E, QStringLiteral("roma"));
    QTest::keyClick(E, Qt::Key_Home);
    QTest::keyClicks(E, QStringLiteral("x "));
    EXPECT_EQ(E->text(), QStringLiteral("x Roma"));
}

TEST(Digitazione, CopiaTagliaEIncollaInUnCampoNumerico)
{
    TFinestraProva F;
    auto *E = F.Aggiungi(new TKoEdit);
    E->SetCaseType(ctNumeric);
    ASSERT_TRUE(F.Attiva());
    Entra(E);
    QTest::keyClicks(E, QStringLiteral("123"));
    // The whole text is selected so that Copy and Cut act on all three digits.
    E->selectAll();
    QTest::keySequence(E, QKeySequence::Copy);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("123"));
    QTest::keySequence(E, QKeySequence::Cut);
    EXPECT_EQ(E->text(), QString());
    // What is pasted obeys the field's rule as what is typed.
    QApplication::clipboard()->setText(QStringLiteral("4a5 6"));
    // Paste passes "4a5 6" through the ctNumeric filter, which drops the letter and the space.
    QTest::keySequence(E, QKeySequence::Paste);
    EXPECT_EQ(E->text(), QStringLiteral("456"));
}

TEST(Digitazione, IncollareLettereFuoriDaIso88591LeScarta)
{
    TFinestraProva F;
    auto *E = F.Aggiungi(new TKoEdit);
    ASSERT_TRUE(F.Attiva());
    Entra(E);
    // With the default case type, Ł and ř are dropped and á is kept, so the pasted text becomes
    // "ukasz Dvoák".
    QApplication::clipboard()->setText(QStringLiteral("Łukasz Dvořák"));
    QTest::keySequence(E, QKeySequence::Paste);
    EXPECT_EQ(E->text(), QStringLiteral("ukasz Dvoák"));
}

TEST(ValoreTesto, LaScritturaDaCodiceNormalizzaEFissaIlRiferimento)
{
    struct {
        TCaseType Tipo;
        QString Scritto, Atteso;
    } Casi[] = {
        {ctNormal, "  Roma  ", "Roma"}, {ctUpperCase, "via Po", "VIA PO"}, {ctLowerCase, "Via PO", "via po"}};
    for (const auto &C : Casi) {
        TKoEdit E;
        E.SetCaseType(C.Tipo);
        // Modified is cleared first so that the check below proves SetTVal itself raised it.
        E.SetModified(false);
        E.SetTVal(C.Scritto);
        EXPECT_EQ(E.TVal(), C.Atteso);
        // A value written by code also becomes the reference value ValuePrec.
        EXPECT_EQ(E.ValuePrec(), C.Atteso);
        EXPECT_TRUE(E.Modified());
        E.SetModified(false);
        E.SetTVal(C.Atteso);   // the same value: nothing changes
        EXPECT_FALSE(E.Modified());
    }
}

TEST(ValoreTesto, UscireConUnValoreDiversoAlzaIlFlagEToglieIlGiallo)
{
    TFinestraProva F;
    auto *E = F.Aggiungi(new TKoEdit);
    auto *Altro = F.Aggiungi(new TKoEdit);
    // The value is set and Modified cleared before activation, so the case enters with a known
    // reference, "Rossi".
    E->SetTVal(QStringLiteral("Rossi"));
    E->SetModified(false);
    QStringList Visti;
    E->OnExit = [&](QWidget *) { Visti << E->TVal() + "|" + E->ValuePrec(); };
    ASSERT_TRUE(F.Attiva());
    Entra(E);
    // Entering with the Tab reason turns the background to KoColoreFocus; the last check shows
    // that colour goes once the focus leaves.
    EXPECT_EQ(E->palette().color(QPalette::Base), KoColoreFocus);
    EXPECT_EQ(E->cursorPosition(), 0);   // no selection: the caret goes to the start
    EXPECT_FALSE(E->hasSelectedText());
    QTest::keyClick(E, Qt::Key_End);
    // The two trailing spaces are gone by the time OnExit runs, so the handler sees "Rossini"
    // against the entry reference "Rossi".
    QTest::keyClicks(E, QStringLiteral("ni  "));
    Entra(Altro);
    // The exit handler sees the new value and still the reference at entry.
    EXPECT_EQ(Visti, QStringList{"Rossini|Rossi"});
    EXPECT_EQ(E->TVal(), QStringLiteral("Rossini"));
    EXPECT_TRUE(E->Modified());
    EXPECT_NE(E->palette().color(QPalette::Base), KoColoreFocus);
}

TEST(ValoreTesto, ColoriDiDisabilitatoEdEvidenziato)
{
    TKoEdit E;
    // The normal text colour is read before any change, so the later checks prove that both
    // setEnabled(true) and SetEvidenziato(false) restore it.
    const QColor Normale = E.palette().color(QPalette::Text);
    E.setEnabled(false);
    EXPECT_EQ(E.palette().color(QPalette::Disabled, QPalette::Text), KoColoreDisabilitato);
    E.setEnabled(true);
    EXPECT_EQ(E.palette().color(QPalette::Active, QPalette::Text), Normale);
    E.SetEvidenziato(true);
    EXPECT_EQ(E.palette().color(QPalette::Active, QPalette::Text), QColor(Qt::red));
    E.SetEvidenziato(false);
    EXPECT_EQ(E.palette().color(QPalette::Active, QPalette::Text), Normale);
}

TEST(Navigazione, SuEGiuPassanoAgliEditorSenzaGirareIntorno)
{
    TFinestraProva F;
    auto *E1 = F.Aggiungi(new TKoEdit);
    auto *Check = F.Aggiungi(new QCheckBox("x"));
    auto *E2 = F.Aggiungi(new TKoEditNum);
    auto *Spento = F.Aggiungi(new TKoEdit);
    auto *E3 = F.Aggiungi(new TKoEdit);
    auto *Fuori = F.Aggiungi(new TKoEdit);
    // ClickFocus leaves Fuori without a tab stop, which makes E3 the last editor that Down can
    // reach.
    Fuori->setFocusPolicy(Qt::ClickFocus);
    Spento->setEnabled(false);
    ASSERT_TRUE(F.Attiva());
    Entra(E1);
    // Up on the first editor keeps the focus there instead of wrapping round to the last one.
    QTest::keyClick(E1, Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), E1);
    QTest::keyClick(E1, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), E2);   // the check box is no editor
    QTest::keyClick(E2, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), E3);   // the disabled one is skipped
    QTest::keyClick(E3, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), E3);   // no tab stop after it
    QTest::keyClick(E3, Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), E2);
    // Check only has to sit in the layout between E1 and E2.
    Q_UNUSED(Check);
}

TEST(InvioComando, InvioSpostaIlFuocoEUscendoChiamaOnCommandSend)
{
    TFinestraProva F;
    auto *E = F.Aggiungi(new TKoEdit);
    auto *Dest = F.Aggiungi(new TKoEdit);
    int Chiamate = 0;
    E->OnCommandSend = [&](QWidget *) { ++Chiamate; };
    // CommSendFocusedCtrl names the widget that Return moves the focus to.
    E->CommSendFocusedCtrl = Dest;
    ASSERT_TRUE(F.Attiva());
    Entra(E);
    QTest::keyClick(E, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), Dest);
    // The first Return, on an empty box, moves the focus but sends nothing; once "abc" is typed,
    // leaving through Return calls OnCommandSend once.
    EXPECT_EQ(Chiamate, 0);   // an empty value sends nothing
    Entra(E);
    QTest::keyClicks(E, QStringLiteral("abc"));
    QTest::keyClick(E, Qt::Key_Return);
    EXPECT_EQ(Chiamate, 1);

    // With no target set, Return raises EKoError. The key event is sent directly inside the try so
    // the error reaches the catch, and ADD_FAILURE marks a run where nothing was raised.
    E->CommSendFocusedCtrl = nullptr;
    Entra(E);
    QKeyEvent Invio(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    try {
        QApplication::sendEvent(E, &Invio);
        ADD_FAILURE() << "no error raised";
    } catch (const EKoError &X) {
        EXPECT_EQ(X.Messaggio(), QStringLiteral("Proprietà CommSendFocusedCtrl non impostata"));
    }
}

TEST(CampoOra, OraValidaAccettataOraImpossibileRifiutata)
{
    TFinestraProva F;
    auto *E = F.Aggiungi(new TKoEdit);
    auto *Altro = F.Aggiungi(new TKoEdit);
    // Setting ctTime fills the box with a zero time, shown as "00:00" and read by TVal without the
    // colon as "0000".
    E->SetCaseType(ctTime);
    EXPECT_EQ(E->text(), QStringLiteral("00:00"));
    EXPECT_EQ(E->TVal(), QStringLiteral("0000"));
    ASSERT_TRUE(F.Attiva());

    Entra(E);
    // Four digits typed give a time shown as "09:30" and read back as "0930".
    QTest::keyClicks(E, QStringLiteral("0930"));
    Entra(Altro);
    EXPECT_FALSE(StopInvio);
    EXPECT_EQ(E->TVal(), QStringLiteral("0930"));

    Entra(E);
    // "2561" is not a valid time, so leaving raises StopInvio, keeps the focus in the box and
    // restores "09:30".
    QTest::keyClicks(E, QStringLiteral("2561"));
    Entra(Altro);
    EXPECT_TRUE(StopInvio);
    EXPECT_EQ(QApplication::focusWidget(), E);       // the box keeps the focus
    EXPECT_EQ(E->text(), QStringLiteral("09:30"));   // and the previous time is back
    // StopInvio is global, so it is cleared here to let later cases start with it down.
    StopInvio = false;
}

}   // namespace
