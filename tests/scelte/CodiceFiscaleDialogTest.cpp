/*
 * Drives the tax-code calculator dialog and its town and nation pickers as a user would, with keys
 * and clicks run inside the callback given to MostraEdEsegui while the dialog is shown.
 * MostraEdEsegui returns the dialog's result, and a TInterazioneTest collects the messages shown
 * and answers questions from its Risposte list. A global environment loads the towns and nations
 * tables once, so computed codes and picker lists come from the delivered data. The calculator
 * tests check the order of the checks, where the focus ends, the question after a change and the
 * accelerators. The picker tests check preselection, narrowing, refusal of an empty choice and the
 * labels.
 */
#include "Src/refdata/AppLib.h"
#include "Src/scelte/FormDlCodiceFiscale.h"
#include "Src/scelte/FormDlComuni.h"
#include "Src/scelte/FormDlNazioni.h"
#include "tests/support/InterazioneTest.h"
#include "Ctrls/KoBitBtn.h"
#include "Ctrls/KoDate.h"
#include "Ctrls/KoEdit.h"
#include "Ctrls/KoGrigliaElenco.h"
#include "Ctrls/KoLabel.h"
#include "Ctrls/KoLib.h"
#include "Ctrls/KoRadioGroup.h"
#include "Ctrls/KoSpeedButton.h"
#include "tests/support/DialogoModale.h"
#include "tests/support/Tastiera.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

// The delivered tables, loaded once: the calculator's oracle is the real place codes.
class Tabelle : public ::testing::Environment {
public:
    // Runs once before the first test and fills GlobComuni and GlobNazioni, which the pickers list
    // and TrovaNazione searches, from the files in the NIR_BIN_DIR folder.
    void SetUp() override
    {
        RiempiComuni(QStringLiteral(NIR_BIN_DIR "/Comuni.txt"));
        RiempiNazioni(QStringLiteral(NIR_BIN_DIR "/Nazioni.txt"));
    }
};
// Registration happens during static initialization, before the tests run; gtest owns the pointer,
// and the variable exists only so that the call is made.
const auto *const Ambiente = ::testing::AddGlobalTestEnvironment(new Tabelle);

void Scrivi(QWidget *W, const QString &Testo)
{
    // The focus is set first so that the typed keys reach the widget as a user's typing would.
    W->setFocus();
    QTest::keyClicks(W, Testo);
}

// ------------------------------------------------------------------ calculator

struct CasoCalcolo {
    // Nome becomes the suffix of the test name through the generator below, so it must be a valid
    // identifier.
    const char *Nome;
    QString Cognome, NomeP, Luogo, Data, Nazione;
    // The index in the sex radio group: 0 and 1 choose an option, and -1 leaves it unset, as in
    // SenzaSesso.
    int Sesso;
    QString Messaggio;   // empty: computed
    QString Codice;
    const char *Fuoco;   // object name of the control with the focus afterwards
};

class Calcolo : public ::testing::TestWithParam<CasoCalcolo> { };

TEST_P(Calcolo, ChecksInOrderThenComputes)
{
    const CasoCalcolo &C = GetParam();
    TInterazioneTest Utente;
    TFrmDlCodiceFiscale D(nullptr, true);
    // Object names are set only so that the focus walk below can report which control holds the
    // focus; they must match the Fuoco strings of the cases.
    D.edCognome->setObjectName("edCognome");
    D.edLocNascita->setObjectName("edLocNascita");
    D.edNazNascita->setObjectName("edNazNascita");
    D.edDataNascita->setObjectName("edDataNascita");
    D.edCodFiscNew->setObjectName("edCodFiscNew");   // where a computed code is read
    D.edCognome->SetTVal(C.Cognome);
    D.edNome->SetTVal(C.NomeP);
    D.edLocNascita->SetTVal(C.Luogo);
    // An empty date in a case becomes DataNulla, which is how SenzaData reaches the date check.
    D.edDataNascita->SetDVal(C.Data.isEmpty() ? DataNulla : C.Data);
    D.edNazNascita->SetTVal(C.Nazione);
    D.edSesso->SetNVal(C.Sesso);
    QString Fuoco;
    MostraEdEsegui(D, [&] {
        D.btCalcola->setFocus();
        // Space on the focused button presses it through the keyboard path, so the focus
        // afterwards is the one a keyboard user would see.
        QTest::keyClick(D.btCalcola, Qt::Key_Space);
        // The walk climbs to the first ancestor that has an object name, because the focus can sit
        // in an inner editor of a composite field such as the date box.
        for (QWidget *W = QApplication::focusWidget(); W && Fuoco.isEmpty(); W = W->parentWidget())
            Fuoco = W->objectName();
    });
    if (C.Messaggio.isEmpty()) {
        EXPECT_TRUE(Utente.Messaggi.isEmpty()) << Utente.Testi().join('|').toStdString();
        EXPECT_EQ(D.edCodFiscNew->TVal(), C.Codice);
        // If Modified is false right after the calculation, Conferma closes without the change
        // question, as in the first case of the next test.
        EXPECT_FALSE(D.Modified);
    } else {
        EXPECT_EQ(Utente.Testi(), QStringList{C.Messaggio});
        // A refused calculation must not leave a partial code in the field.
        EXPECT_TRUE(D.edCodFiscNew->TVal().isEmpty());
    }
    EXPECT_EQ(Fuoco, QString::fromLatin1(C.Fuoco));
}

// In SenzaSesso every other value is present, so only the sex check fails, and the focus still
// ends on edLocNascita rather than on the sex group. NataInFrancia has no place and relies on the
// nation alone. ComuneParziale shows that the prefix "Rom" is not taken as Roma.
INSTANTIATE_TEST_SUITE_P(
    CodiceFiscale, Calcolo,
    ::testing::Values(
        CasoCalcolo{"RomaMaschio", "Rossi", "Mario", "Roma", "19800101", "", 0, "", "RSSMRA80A01H501U",
                    "edCodFiscNew"},
        CasoCalcolo{"NomeInMinuscoloTrovato", "Rossi", "Mario", "rOmA", "19800101", "italia", 0, "",
                    "RSSMRA80A01H501U", "edCodFiscNew"},
        CasoCalcolo{"NataInFrancia", "Rossi", "Maria", "", "19800101", "francia", 1, "", "RSSMRA80A41Z110F",
                    "edCodFiscNew"},
        CasoCalcolo{"SenzaCognome", "", "Mario", "Roma", "19800101", "", 0,
                    "Impostare il cognome dell'anagrafica prima di effettuare il calcolo", "",
                    "edLocNascita"},
        CasoCalcolo{"SenzaNome", "Rossi", "", "Roma", "19800101", "", 0,
                    "Impostare il nome dell'anagrafica prima di effettuare il calcolo", "", "edLocNascita"},
        CasoCalcolo{"ItaliaSenzaComune", "Rossi", "Mario", "", "19800101", "Italia", 0,
                    "E' necessario specificare il comune di nascita", "", "edLocNascita"},
        CasoCalcolo{"SenzaData", "Rossi", "Mario", "Roma", "", "", 0,
                    "E' necessario specificare la data di nascita", "", "edDataNascita"},
        CasoCalcolo{"SenzaSesso", "Rossi", "Mario", "Roma", "19800101", "", -1,
                    "E' necessario specificare il sesso", "", "edLocNascita"},
        CasoCalcolo{"NazioneIgnota", "Rossi", "Mario", "", "19800101", "Atlantide", 0,
                    "Nazione di nascita non riconosciuta o sigla codice fiscale assente", "", "edNazNascita"},
        CasoCalcolo{"ComuneParziale", "Rossi", "Mario", "Rom", "19800101", "", 0,
                    "Comune di nascita non riconosciuto o sigla codice fiscale assente", "", "edLocNascita"}),
    [](const auto &I) { return std::string(I.param.Nome); });

TEST(CalcoloCodiceFiscale, ChangingAValueAfterTheCalculationAsksOnConfirmation)
{
    // Risposte are the answers given to the questions in order, Domande is how many messages are
    // expected, and Risultato is the dialog result, where -1 means it is still open.
    struct Caso {
        bool CambiaData;
        QList<int> Risposte;
        int Domande;
        int Risultato;
    };
    const Caso Casi[] = {
        {false, {}, 0, QDialog::Accepted},   // confirmed right after the calculation
        {true, {1}, 1, QDialog::Accepted},   // "Sì": the changed values are kept
        {true, {2}, 1, -1},                  // "No": the dialog stays open
    };
    for (const Caso &C : Casi) {
        TInterazioneTest Utente;
        Utente.Risposte = C.Risposte;
        TFrmDlCodiceFiscale D(nullptr, true);
        D.edCognome->SetTVal(QStringLiteral("Rossi"));
        D.edNome->SetTVal(QStringLiteral("Mario"));
        D.edLocNascita->SetTVal(QStringLiteral("Roma"));
        D.edDataNascita->SetDVal(QStringLiteral("19800101"));
        D.edSesso->SetNVal(0);
        bool FuocoSulLuogo = false;
        const int R = MostraEdEsegui(D, [&] {
            D.btCalcola->click();
            if (C.CambiaData) {
                // The new date is typed into the inner editor and left with Tab, so it arrives as
                // a user edit after the calculation.
                D.edDataNascita->Editor()->setFocus();
                QTest::keyClicks(D.edDataNascita->Editor(), QStringLiteral("02011980"));
                QTest::keyClick(D.edDataNascita->Editor(), Qt::Key_Tab);
            }
            D.btConferma->click();
            // This is read inside the callback because after a No the dialog must still be
            // visible, with the focus moved to the birthplace.
            FuocoSulLuogo = D.isVisible() && D.edLocNascita->hasFocus();
        });
        EXPECT_EQ(Utente.Messaggi.size(), C.Domande) << C.CambiaData;
        if (C.Domande) {
            EXPECT_TRUE(Utente.Messaggi[0].Testo.startsWith(
                QStringLiteral("Sono stati modificati dei valori relativi al codice fiscale")));
        }
        EXPECT_EQ(R, C.Risultato);
        if (C.Risultato == -1) {
            EXPECT_TRUE(FuocoSulLuogo);
        }
    }
}

TEST(CalcoloCodiceFiscale, PickersOpenByKeyboardAndFillTheirField)
{
    TInterazioneTest Utente;
    QStringList Aperture;
    // The picker hooks are static, so they are saved here and put back at the end; the checks
    // inside use EXPECT, which never returns early, so the restore is always reached.
    const auto VecchioComune = TFrmDlCodiceFiscale::ScegliComune;
    const auto VecchiaNazione = TFrmDlCodiceFiscale::ScegliNazione;
    // The stub answers only the upper-case text FORL, so the expected FORLI' shows that the typed
    // "forl" reaches the picker upper-cased.
    TFrmDlCodiceFiscale::ScegliComune = [](QWidget *, const QString &T) {
        return T == QStringLiteral("FORL") ? QStringLiteral("FORLI'") : QString();
    };
    // This stub always returns an empty string, so it acts as a cancelled picker.
    TFrmDlCodiceFiscale::ScegliNazione = [](QWidget *, const QString &) { return QString(); };
    TFrmDlCodiceFiscale D(nullptr, true);
    MostraEdEsegui(D, [&] {
        Scrivi(D.edLocNascita, QStringLiteral("forl"));
        QTest::keyClick(D.edLocNascita, Qt::Key_F4);
        EXPECT_EQ(D.edLocNascita->TVal(), QStringLiteral("FORLI'"));
        EXPECT_TRUE(D.edLocNascita->hasFocus());
        // A cancelled nation picker leaves its field as it was.
        D.edNazNascita->SetTVal(QStringLiteral("Francia"));
        D.edNazNascita->setFocus();
        QTest::keyClick(D.edNazNascita, Qt::Key_Down, Qt::AltModifier);
        // After the cancel the field keeps its value, shown in capitals although it was set as
        // Francia.
        EXPECT_EQ(D.edNazNascita->TVal(), QStringLiteral("FRANCIA"));
        EXPECT_TRUE(D.edNazNascita->hasFocus());
        // The box says how its list opens; its button is not in the way of Tab.
        EXPECT_TRUE(D.edLocNascita->toolTip().contains(QStringLiteral("F4")));
        // Only the Tab bit of the policy is tested: the button may still take focus in other ways.
        EXPECT_FALSE(D.btComuni->focusPolicy() & Qt::TabFocus);
    });
    TFrmDlCodiceFiscale::ScegliComune = VecchioComune;
    TFrmDlCodiceFiscale::ScegliNazione = VecchiaNazione;
}

// As a lawyer computes a code without the mouse: the dialog opens on the sex,
// Alt+M and the arrows choose it, Tab goes on in the order of the code (date,
// place, nation) to "Calcola", and Alt+L computes.
TEST(CalcoloCodiceFiscale, ByKeyboardInTheOrderOfTheCode)
{
    TInterazioneTest Utente;
    TFrmDlCodiceFiscale D(nullptr, true);
    D.edCognome->SetTVal(QStringLiteral("Rossi"));
    D.edNome->SetTVal(QStringLiteral("Mario"));
    const int R = MostraEdEsegui(D, [&] {
        QRadioButton *Maschio = D.edSesso->Bottone(0);
        // The dialog's first focus may arrive only after the event loop has run, so the check
        // waits up to five seconds.
        EXPECT_TRUE(QTest::qWaitFor([&] { return Maschio->hasFocus(); }, 5000));
        EXPECT_EQ(D.edSesso->NVal(), -1);   // nothing chosen for the user
        QTest::keyClick(Maschio, Qt::Key_Right);
        EXPECT_EQ(D.edSesso->NVal(), 1);
        // The focused widget is asked for again because the arrow moved the focus to the other
        // radio button along with the choice.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        EXPECT_EQ(D.edSesso->NVal(), 0);
        PremiAcceleratore(&D, Qt::Key_F);
        EXPECT_EQ(D.edSesso->NVal(), 1);
        PremiAcceleratore(&D, Qt::Key_M);
        EXPECT_EQ(D.edSesso->NVal(), 0);
        EXPECT_TRUE(Maschio->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // The focus is inside the date box, in its editor, not on the box itself.
        EXPECT_TRUE(D.edDataNascita->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("01011980"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(D.edLocNascita->hasFocus());
        QTest::keyClicks(D.edLocNascita, QStringLiteral("roma"));
        QTest::keyClick(D.edLocNascita, Qt::Key_Tab);
        EXPECT_TRUE(D.edNazNascita->hasFocus());
        QTest::keyClick(D.edNazNascita, Qt::Key_Tab);
        EXPECT_TRUE(D.btCalcola->hasFocus());
        // The focus is moved away from Calcola so that Alt+L is shown to compute from a field, not
        // only as a press of the focused button.
        D.edNazNascita->setFocus();
        PremiAcceleratore(&D, Qt::Key_L);
        EXPECT_EQ(D.edCodFiscNew->TVal(), QStringLiteral("RSSMRA80A01H501U"));
        // Alt+C confirms, which gives the Accepted result checked below.
        PremiAcceleratore(&D, Qt::Key_C);
    });
    EXPECT_TRUE(Utente.Messaggi.isEmpty()) << Utente.Testi().join('|').toStdString();
    EXPECT_EQ(R, QDialog::Accepted);
}

// Every accelerator of the calculator reaches one control: the birthplace by its
// own letter, and Alt+A cancels instead of wandering between two controls.
TEST(CalcoloCodiceFiscale, EachAcceleratorReachesOneControl)
{
    TInterazioneTest Utente;
    TFrmDlCodiceFiscale D(nullptr, true);
    const int R = MostraEdEsegui(D, [&] {
        // The sizes are compared before and after removing duplicates: equal sizes mean that no
        // letter is shown on two controls.
        QStringList Uniche = AcceleratoriVisibili(&D);
        const qsizetype Tutte = Uniche.size();
        Uniche.removeDuplicates();
        EXPECT_EQ(Uniche.size(), Tutte) << AcceleratoriVisibili(&D).join(u' ').toStdString();
        D.btCalcola->setFocus();
        // Alt+N is sent to the dialog itself while Calcola has the focus, and it must land on the
        // birthplace.
        QTest::keyClick(&D, Qt::Key_N, Qt::AltModifier);
        EXPECT_TRUE(D.edLocNascita->hasFocus());
        // Alt+A cancels, hence the Rejected result.
        PremiAcceleratore(&D, Qt::Key_A);
    });
    EXPECT_EQ(R, QDialog::Rejected);
}

// ------------------------------------------------------------------ pickers

QString CellaCorrente(const TFrmDlSceltaLuogo &P, int Col = 0)
{
    // -1 means that the grid has no current row, and the empty string returned then fails any
    // comparison with a name.
    const int R = P.grElenco->RigaCorrente();
    return R < 0 ? QString() : P.grElenco->model()->index(R, Col).data().toString();
}

TEST(SceltaComune, OpeningPreselectsAKnownNameAndShowsItsRow)
{
    TInterazioneTest Utente;
    // The spaces and the lower case still preselect ROMA.
    TFrmDlComuni P(nullptr, QStringLiteral(" roma "));
    // Preselection does not filter: the list still holds every town.
    EXPECT_EQ(P.Indici.size(), GlobComuni.size());
    EXPECT_EQ(CellaCorrente(P), QStringLiteral("ROMA"));
    EXPECT_EQ(CellaCorrente(P, 1), QStringLiteral("RM"));

    TFrmDlComuni Ignoto(nullptr, QStringLiteral("Atlantide"));
    // An unknown name falls back to the first row rather than to no selection.
    EXPECT_EQ(Ignoto.grElenco->RigaCorrente(), 0);
}

TEST(SceltaComune, TypingNarrowsTheListAndEnterOnARowChoosesIt)
{
    TInterazioneTest Utente;
    TFrmDlComuni P(nullptr, QString());
    const int R = MostraEdEsegui(P, [&] {
        EXPECT_TRUE(P.edCerca->hasFocus());
        QTest::keyClicks(P.edCerca, QStringLiteral("forli' del"));
        EXPECT_EQ(P.grElenco->Righe(), 1);
        // Down in the search box moves the focus into the list, so Return is then taken as a
        // choice of the row.
        QTest::keyClick(P.edCerca, Qt::Key_Down);
        EXPECT_TRUE(P.grElenco->hasFocus());
        QTest::keyClick(P.grElenco, Qt::Key_Return);
    });
    EXPECT_EQ(R, QDialog::Accepted);
    EXPECT_EQ(P.Scelto, QStringLiteral("FORLI' DEL SANNIO"));
    EXPECT_TRUE(Utente.Messaggi.isEmpty());
}

TEST(SceltaComune, NothingFoundRefusesConfirmationAndEscapeCancels)
{
    TInterazioneTest Utente;
    TFrmDlComuni P(nullptr, QString());
    bool Aperta = false;
    const int R = MostraEdEsegui(P, [&] {
        QTest::keyClicks(P.edCerca, QStringLiteral("zzzz"));
        QTest::keyClick(P.edCerca, Qt::Key_Return);   // runs the search, confirms nothing
        EXPECT_EQ(P.grElenco->Righe(), 0);
        // With no rows, Conferma shows the message, keeps the dialog open and puts the focus on
        // the list, where Escape then cancels.
        P.btConferma->click();
        Aperta = P.isVisible();
        EXPECT_TRUE(P.grElenco->hasFocus());
        QTest::keyClick(P.grElenco, Qt::Key_Escape);
    });
    EXPECT_TRUE(Aperta);
    EXPECT_EQ(Utente.Testi(), QStringList{QStringLiteral("Selezionare uno dei comuni elencati")});
    EXPECT_EQ(R, QDialog::Rejected);
    EXPECT_TRUE(P.Scelto.isEmpty());
}

TEST(SceltaNazione, ChosenNameIsTheTableEntryAsStored)
{
    TInterazioneTest Utente;
    TFrmDlNazioni P(nullptr, QStringLiteral("francia"));
    EXPECT_EQ(CellaCorrente(P), QStringLiteral("FRANCIA"));
    const int R = MostraEdEsegui(P, [&] {
        P.grElenco->setFocus();
        QTest::keyClick(P.grElenco, Qt::Key_Return);
    });
    EXPECT_EQ(R, QDialog::Accepted);
    // Scelto is compared with the stored table entry that TrovaNazione finds, not with the text
    // typed to open the picker.
    EXPECT_EQ(P.Scelto, GlobNazioni[TrovaNazione(QStringLiteral("FRANCIA"))].DesNazione);
}

TEST(SceltaLuogo, EveryFieldAndButtonHasAName)
{
    TFrmDlCodiceFiscale D;
    for (QWidget *W : {static_cast<QWidget *>(D.edLocNascita), static_cast<QWidget *>(D.edNazNascita),
                       static_cast<QWidget *>(D.edDataNascita)}) {
        bool HaEtichetta = false;
        // A label counts if its buddy is the field or any widget inside it, because composite
        // fields such as the date box may give the buddy role to an inner widget.
        for (auto *L : D.findChildren<QLabel *>())
            if (L->buddy() == W || (L->buddy() && W->isAncestorOf(L->buddy()))) HaEtichetta = true;
        EXPECT_TRUE(HaEtichetta) << W->metaObject()->className();
    }
    // The two picker buttons must carry these accessible names. The search label's buddy lets the
    // label's accelerator reach the search box.
    EXPECT_EQ(D.btComuni->accessibleName(), QStringLiteral("Comuni"));
    EXPECT_EQ(D.btNazioni->accessibleName(), QStringLiteral("Nazioni"));
    TFrmDlComuni P(nullptr, QString());
    EXPECT_EQ(P.lbCerca->buddy(), P.edCerca);
}

}   // namespace
