// The lawyers of the note, the address book and the editor of one lawyer, driven
// through their real widgets: the lawyer a note starts with, the editor's rules in
// each mode, the page's checks before going on, and the book reaching its file.
#include "Src/refdata/AppLib.h"
#include "tests/support/CodiciProva.h"
#include "Src/refdata/AppLibAvvio.h"
#include "Src/pages/parti/FormDlNIRDatiAvvocato.h"
#include "Src/pages/parti/FormDlNIREdAvvocato.h"
#include "tests/support/InterazioneTest.h"
#include "tests/support/DialogoModale.h"
#include "tests/support/Tastiera.h"
#include "Ctrls/KoBitBtn.h"
#include "Ctrls/KoComboBox.h"
#include "Ctrls/KoEdit.h"
#include "Ctrls/KoLib.h"
#include "Ctrls/KoStringGrid.h"
#include "Src/model/RegoleAvvocati.h"

#include <QAbstractItemView>
#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include "tests/support/CasaDiProva.h"

#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Builds a book entry with every field filled. Only the surname and the PEC vary, so tests tell
// entries apart by surname and choose whether the PEC is there (empty unless given). The card and
// lawyer numbers are filled, so tests can see whether they are carried along or dropped.
TAvvocatoEle Voce(const QString &Cognome, const QString &Pec = QString())
{
    TAvvocatoEle V;
    V.Versione = QStringLiteral("00002");
    V.Cognome = Cognome;
    V.Nome = QStringLiteral("LUCA");
    V.CodiceFiscale = QStringLiteral("RSSMRA80A01H501U");
    V.Indirizzo = QStringLiteral("VIA ROMA 1");
    V.Comune = QStringLiteral("BOLOGNA");
    V.Cap = QStringLiteral("40121");
    V.Provincia = QStringLiteral("BO");
    V.EMail = QStringLiteral("studio@example.org");
    V.Pec = Pec;
    V.TesseraNumero = QStringLiteral("T77");
    V.NumAvvocato = QStringLiteral("A88");
    return V;
}

// Runs Azione on the first modal dialog of class T once it is up (a modal dialog
// opened from inside a test action needs its own turn of the event loop).
template <class T> void QuandoAppare(std::function<void(T *)> Azione)
{
    // The timer lives on the heap and polls every 10 ms, because Azione must run while the event
    // loop of the modal dialog spins, after the call that opens it has started blocking.
    auto *Timer = new QTimer;
    Timer->setInterval(10);
    QObject::connect(Timer, &QTimer::timeout, [Timer, Azione] {
        // A null cast means there is no modal yet, or the modal is of another class. That tick
        // just waits for the next one.
        auto *D = qobject_cast<T *>(QApplication::activeModalWidget());
        if (!D || !D->isVisible()) return;
        // Stopped before Azione runs, so events handled while Azione clicks or types cannot fire
        // the timer a second time for the same dialog.
        Timer->stop();
        Timer->deleteLater();
        // Keystrokes and accelerators go to the active window, so activation is awaited before
        // Azione sends any.
        D->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(D));
        Azione(D);
    });
    Timer->start();
}

// Alt + K in window W, made active first: a dialog closed a moment ago may still
// hold the activation.
void Premi(QWidget *W, Qt::Key K) { PremiAcceleratore(W, K); }

class Avvocati : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Note state and the book are emptied before each test and again in TearDown, so a failing
        // test leaves nothing for the next one. gNIRFirstPage is held false during the test and
        // set back to true afterwards.
        PulisciNIR();
        GlobAvvocati.clear();
        gNIRFirstPage = false;
        ASSERT_TRUE(Cartella.Valida());
    }
    void TearDown() override
    {
        PulisciNIR();
        GlobAvvocati.clear();
        gNIRFirstPage = true;
    }
    // Records the texts of the messages shown (Messaggi, Testi) and supplies the answers to
    // questions (Risposte), as the tests below use it.
    TInterazioneTest Utente;
    TCasaDiProva Cartella;
};

TEST_F(Avvocati, ANewNoteStartsWithTheOnlyLawyerOfTheBook)
{
    // With exactly one lawyer in the book, building the page puts that lawyer into the note's
    // list. The inner scope destroys this page before the second case builds another.
    GlobAvvocati = {Voce("ROSSI")};
    {
        TFrmDlNIRDatiAvvocato P;
        ASSERT_EQ(gNIRArAvvocati.size(), 1);
        EXPECT_EQ(P.lsAvv->grLista->Cells(1, 1), QStringLiteral("ROSSI"));
        EXPECT_EQ(gNIRArAvvocati[0].CodiceFiscale, QStringLiteral("RSSMRA80A01H501U"));
        // The fiscal code reaches the note, but the card number and lawyer number that Voce filled
        // do not.
        EXPECT_TRUE(gNIRArAvvocati[0].TesseraNumero.isEmpty());
        EXPECT_TRUE(gNIRArAvvocati[0].NumAvvocato.isEmpty());
        EXPECT_FALSE(P.lsAvv->btElimina->isEnabled());   // one lawyer is never removed
    }
    // The note's list is emptied again. With two lawyers in the book no automatic choice is made,
    // so the list stays empty and there is nothing to vary.
    PulisciNIR();
    GlobAvvocati = {Voce("ROSSI"), Voce("BIANCHI")};
    TFrmDlNIRDatiAvvocato P;
    EXPECT_TRUE(gNIRArAvvocati.isEmpty());
    EXPECT_FALSE(P.lsAvv->btVaria->isEnabled());
}

TEST_F(Avvocati, CaptionByRegisterAndFilingSide)
{
    struct Caso {
        const char *Sistema, *Parte, *Apertura, *Titolo;
    };
    // Each row gives the register, the filing side, the opening type and the window title expected
    // once the page has been shown.
    const Caso Casi[] = {
        {"SICC", "AT", "", "Dati Avvocato dell'Attore - Appellante - Ricorrente"},
        {"GDP", "CO", "", "Dati Avvocato del Convenuto - Appellato - Resistente"},
        {"SIEC", "AT", "", "Dati Avvocato del Ricorrente - Esecutante - Creditore Procedente"},
        {"SIEC", "CO", "", "Dati Avvocato del Resistente - Esecutato - Debitore"},
        {"APC", "AT", "0000", "Dati Avvocato del Creditore"},
        {"APC", "CO", "0002", "Dati Avvocato del Debitore"},
    };
    for (const Caso &C : Casi) {
        gNIRSistema = QString::fromLatin1(C.Sistema);
        gNIRCodTipoParte = Cod<TTipoParteCitazione>(C.Parte);
        gNIRTipoApertura = Cod<TTipoApertura>(C.Apertura);
        TFrmDlNIRDatiAvvocato P;
        // The title is checked after the page has been shown with an empty action, so it is the
        // title the page sets for the current register, side and opening type.
        MostraEdEsegui(P, [] {});
        EXPECT_EQ(P.windowTitle(), QString::fromUtf8(C.Titolo)) << C.Sistema << C.Parte;
    }
}

// The editor's rules, in order, for the note and for the book.
TEST_F(Avvocati, EditorRulesStopAtTheFirstMissingField)
{
    // Each case blanks fields of a complete lawyer, says whether the editor works on the book
    // (Rubrica) and whether the lawyer is principal, and gives the single message expected on
    // Conferma.
    struct Caso {
        const char *Nome;
        bool Rubrica;
        const char *Sistema;
        bool Principale;
        std::function<void(TDatiAvvocato &)> Togli;
        const char *Messaggio;   // empty: accepted
    };
    const Caso Casi[] = {
        {"cognome", false, "SICC", true,
         [](TDatiAvvocato &A) {
             // Surname and name both cleared, yet only the surname message is expected: the checks
             // stop at the first field that fails.
             A.Cognome.clear();
             A.Nome.clear();
         },
         "Il cognome è un campo obbligatorio"},
        {"nome", true, "SICC", false, [](TDatiAvvocato &A) { A.Nome = "  "; },
         "Il nome è un campo obbligatorio"},
        {"cf", false, "SICC", false, [](TDatiAvvocato &A) { A.CodiceFiscale.clear(); },
         "Il codice fiscale è un campo obbligatorio"},
        {"pecGdpPrincipale", false, "GDP", true, [](TDatiAvvocato &A) { A.Pec.clear(); },
         "La Pec è un campo obbligatorio per l'Avvocato principale"},
        {"pecGdpAltro", false, "GDP", false, [](TDatiAvvocato &A) { A.Pec.clear(); }, ""},
        {"indirizzo", false, "SICC", false,
         [](TDatiAvvocato &A) {
             // The CAP is cleared too, but the address message comes alone, so the address is
             // checked before the CAP. The next case shows the same for the town.
             A.Recapito.Indirizzo.clear();
             A.Recapito.Cap.clear();
         },
         "L'indirizzo è un campo obbligatorio"},
        {"comunePrimaDelCap", false, "SICC", false,
         [](TDatiAvvocato &A) {
             A.Recapito.Comune.clear();
             A.Recapito.Cap.clear();
         },
         "Il comune è un campo obbligatorio"},
        {"cap", false, "SICC", false, [](TDatiAvvocato &A) { A.Recapito.Cap.clear(); },
         "Il CAP è un campo obbligatorio"},
        {"provinciaUnaLettera", false, "SICC", false, [](TDatiAvvocato &A) { A.Recapito.Provincia = "B"; },
         "La provincia è un campo obbligatorio"},
        {"rubricaSoloNomi", true, "SICC", false,
         [](TDatiAvvocato &A) {
             // In the book, with no fiscal code, an empty address and a one-letter province,
             // Conferma is still accepted, because only the names are required there.
             A.CodiceFiscale.clear();
             A.Recapito = {};
             A.Recapito.Provincia = "B";
         },
         ""},
    };
    for (const Caso &C : Casi) {
        Utente.Pulisci();
        gNIRSistema = QString::fromLatin1(C.Sistema);
        // Each case starts from a full lawyer with a PEC, taken from a book entry, and then
        // removes what the case names.
        TDatiAvvocato A = AvvocatoDaRubrica(Voce("ROSSI", "rossi@pec.example.org"), true);
        C.Togli(A);
        TFrmDlNIREdAvvocato Ed(u'M', A, C.Principale, C.Rubrica);
        // R is the result reported after the click. A case that fails a check must not give
        // Accepted, and the message list is compared whole.
        const int R = MostraEdEsegui(Ed, [&] { Ed.btConferma->click(); });
        if (*C.Messaggio) {
            EXPECT_EQ(Utente.Testi(), QStringList{QString::fromUtf8(C.Messaggio)}) << C.Nome;
            EXPECT_NE(R, QDialog::Accepted) << C.Nome;
        } else {
            EXPECT_TRUE(Utente.Messaggi.isEmpty()) << C.Nome << Utente.Testi().join('|').toStdString();
            EXPECT_EQ(R, QDialog::Accepted) << C.Nome;
        }
    }
}

TEST_F(Avvocati, OutsideTheJusticeOfThePeaceMailAddressesAreHiddenAndEmptied)
{
    // SIL is a register other than GDP. The PEC and e-mail fields are hidden there, and Conferma
    // is accepted for a principal lawyer without them.
    gNIRSistema = QStringLiteral("SIL");
    TDatiAvvocato A = AvvocatoDaRubrica(Voce("ROSSI", "rossi@pec.example.org"), true);
    TFrmDlNIREdAvvocato Ed(u'M', A, true, false);
    EXPECT_TRUE(Ed.edPEC->isHidden());
    EXPECT_TRUE(Ed.edEMail->isHidden());
    EXPECT_EQ(MostraEdEsegui(Ed, [&] { Ed.btConferma->click(); }), QDialog::Accepted);
    EXPECT_TRUE(A.Pec.isEmpty());
    EXPECT_TRUE(A.EMail.isEmpty());
    EXPECT_EQ(A.TesseraNumero, QStringLiteral("T77"));   // the hidden fields pass through
}

TEST_F(Avvocati, PickingFromTheBookOverwritesEveryFieldByKeyboard)
{
    gNIRSistema = QStringLiteral("GDP");
    GlobAvvocati = {Voce("ROSSI", "rossi@pec.example.org"), Voce("VERDI", "verdi@pec.example.org")};
    TDatiAvvocato A;
    A.Cognome = QStringLiteral("DIGITATO");
    TFrmDlNIREdAvvocato Ed(u'I', A, true, false);
    // In mode 'I' with only a typed surname, the book combo starts with no choice (-1), so nothing
    // has been overwritten yet.
    EXPECT_EQ(Ed.edAvv->NVal(), -1);
    const int R = MostraEdEsegui(Ed, [&] {
        EXPECT_TRUE(Ed.edAvv->hasFocus());
        QTest::keyClick(Ed.edAvv, Qt::Key_Down, Qt::AltModifier);   // opens the list
        QTest::qWait(50);
        ASSERT_TRUE(QApplication::activePopupWidget());
        QWidget *Lista = Ed.edAvv->view();
        // From no choice, the first Down lands on ROSSI and the second on VERDI. Return then picks
        // VERDI and copies all of its fields over the typed surname.
        QTest::keyClick(Lista, Qt::Key_Down);
        QTest::keyClick(Lista, Qt::Key_Down);
        QTest::keyClick(Lista, Qt::Key_Return);
        QTest::qWait(50);
        EXPECT_EQ(Ed.edCognome->TVal(), QStringLiteral("VERDI"));
        // Return on the combo confirms the editor. A then holds every field of VERDI, including
        // ones the editor does not show, such as NumAvvocato.
        QTest::keyClick(Ed.edAvv, Qt::Key_Return);
    });
    EXPECT_EQ(R, QDialog::Accepted);
    EXPECT_EQ(A.Cognome, QStringLiteral("VERDI"));
    EXPECT_EQ(A.Pec, QStringLiteral("verdi@pec.example.org"));
    EXPECT_EQ(A.NumAvvocato, QStringLiteral("A88"));
    EXPECT_EQ(A.Recapito.Cap, QStringLiteral("40121"));
}

TEST_F(Avvocati, PageAddsALawyerByKeyboardAndChecksThemAllBeforeGoingOn)
{
    // GDP makes a PEC required for the principal lawyer. The second book entry, VERDI, has none.
    gNIRSistema = QStringLiteral("GDP");
    GlobAvvocati = {Voce("ROSSI", "rossi@pec.example.org"), Voce("VERDI")};
    TFrmDlNIRDatiAvvocato P;
    bool RifiutataVuota = false;
    const int R = MostraEdEsegui(P, [&] {
        // No lawyer yet.
        Premi(&P, Qt::Key_A);
        // Alt+A on an empty list shows the "almeno un avvocato" message and leaves the page open,
        // which is recorded here.
        RifiutataVuota = P.isVisible();
        // Two lawyers from the book: the first with a PEC, the second without.
        for (int Voce = 0; Voce < 2; ++Voce) {
            // The handler is armed before Alt+N, because the editor opens modally and the key
            // press does not return until the editor closes. The lambda's Voce is the loop index
            // (0 ROSSI, 1 VERDI), not the helper function.
            QuandoAppare<TFrmDlNIREdAvvocato>([Voce](TFrmDlNIREdAvvocato *Ed) {
                Ed->edAvv->SetNVal(Voce);
                // Called after SetNVal so that the chosen entry is copied into the editor's fields
                // before Conferma.
                Ed->edAvvChange();
                Ed->btConferma->click();
            });
            Premi(&P, Qt::Key_N);
        }
        EXPECT_EQ(gNIRArAvvocati.size(), 2);
        EXPECT_TRUE(P.lsAvv->btElimina->isEnabled());
        // Removing the first makes the second, without a PEC, the principal lawyer.
        P.lsAvv->grLista->SetRow(1);
        // The answer given to the next question, which here lets the deletion go ahead.
        Utente.Risposte = {1};
        Premi(&P, Qt::Key_E);
        EXPECT_EQ(gNIRArAvvocati.size(), 1);
        EXPECT_EQ(gNIRArAvvocati[0].Cognome, QStringLiteral("VERDI"));
        // VERDI is now principal without a PEC in GDP, so Alt+A is refused with "Dati incompleti".
        // The page never returns Accepted.
        Premi(&P, Qt::Key_A);
    });
    EXPECT_TRUE(RifiutataVuota);
    EXPECT_NE(R, QDialog::Accepted);
    const QStringList Attesi = {QStringLiteral("E' necessario specificare almeno un avvocato"),
                                QStringLiteral("Eliminare la riga selezionata?"),
                                QStringLiteral("Dati incompleti per uno o più avvocati")};
    EXPECT_EQ(Utente.Testi(), Attesi) << Utente.Testi().join(QLatin1Char('|')).toStdString();
}

TEST_F(Avvocati, TheBookReachesItsFileOnlyThroughSalva)
{
    GlobAvvocati = {Voce("ROSSI")};
    const QString File = PrivatePath + QStringLiteral("Avvocati.txt");
    // Two rounds add NERI each time. The first leaves with Escape and must not create the file;
    // the second saves, and the file must then exist.
    for (bool Salva : {false, true}) {
        TFrmDlNIRAvvocati D;
        EXPECT_FALSE(D.btConferma->isDefault());
        MostraEdEsegui(D, [&] {
            QuandoAppare<TFrmDlNIREdAvvocato>([](TFrmDlNIREdAvvocato *Ed) {
                // The editor opened from the book hides the book combo.
                EXPECT_TRUE(Ed->edAvv->isHidden());
                Ed->edCognome->SetTVal(QStringLiteral("NERI"));
                Ed->edNome->SetTVal(QStringLiteral("ADA"));
                Ed->btConferma->click();   // only the names are required in the book
            });
            Premi(&D, Qt::Key_N);
            if (Salva)
                Premi(&D, Qt::Key_S);
            else
                QTest::keyClick(D.lsAvv->grLista, Qt::Key_Escape);   // "&Esci"
        });
        EXPECT_EQ(QFile::exists(File), Salva);
    }
    // The book in memory keeps what "Esci" left, and "Salva" wrote it all.
    ASSERT_EQ(GlobAvvocati.size(), 3);
    // Memory is emptied and the file read back. It must hold all three entries: NERI last, and
    // ROSSI with its NumAvvocato, which the note drops but the book keeps.
    GlobAvvocati.clear();
    RiempiAvvocati(File);
    ASSERT_EQ(GlobAvvocati.size(), 3);
    EXPECT_EQ(GlobAvvocati[2].Cognome, QStringLiteral("NERI"));
    EXPECT_EQ(GlobAvvocati[0].NumAvvocato, QStringLiteral("A88"));
}

}   // namespace
