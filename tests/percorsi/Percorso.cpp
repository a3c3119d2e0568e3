/*
 * Provides the shared walk through the note wizard for the path tests: one case per register, the
 * script each page runs for a new note, and a run that returns what was printed. CopioniNotaNuova
 * or CopioniNotaInvariata must come before Esegui; a test may then replace single entries of
 * Copioni. Installa routes each page the wizard shows to the script stored under its class name
 * and records that name in Mostrate. Esegui drives the wizard and copies the global party and
 * lawyer lists at print time. SetUp and TearDown reset the global note state so one case leaves
 * nothing to the next.
 */
#include "Percorso.h"

#include "tests/support/DialogoModale.h"
#include "tests/pages/date/SupportoDate.h"
#include "tests/pages/parti/SupportoParti.h"

#include "Src/pages/FormDlXMLUffGiud.h"
#include "Ctrls/KoBitBtn.h"
#include "Ctrls/KoCheckBox.h"
#include "Ctrls/KoComboBox.h"
#include "Ctrls/KoEdit.h"
#include "Ctrls/KoRadioGroup.h"
#include "Src/pages/PagineWizard.h"
#include "Src/pages/causa/FormDLXMLOggMin.h"
#include "Src/pages/causa/FormDlNIREstremiAttoIntroduttivo.h"
#include "Src/pages/causa/FormDlNIROggetto.h"
#include "Src/pages/causa/FormDlNIRRiepilogo.h"
#include "Src/pages/causa/FormDlNIRSelezioneSistema.h"
#include "Src/pages/parti/FormDlNIRDatiAvvocato.h"
#include "Src/pages/parti/FormDlNIREdAvvocato.h"
#include "Src/refdata/AppLibAvvio.h"
#include "Src/scelte/FormDlCodiceFiscale.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QRadioButton>

namespace {

// Tab until the focus is inside W (the calculator's sex, a group of radio buttons).
void TabFino(QWidget *W)
{
    // At most twelve Tab presses, so a group that focus never reaches fails the assertion below
    // instead of looping.
    for (int i = 0; i < 12 && !(QApplication::focusWidget() && W->isAncestorOf(QApplication::focusWidget()));
         ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(W->isAncestorOf(QApplication::focusWidget()));
}

// Alt+N on a list page opens its editor: Azione runs in it.
void Nuovo(QDialog *Pagina, const std::function<void(QDialog *)> &Azione, const char *Classe)
{
    // The script is registered before Alt+N is pressed, because the editor opens while that key is
    // handled.
    AlProssimoDialogo(Azione, Classe);
    Premi(Pagina, Qt::Key_N);
}

// The principal plaintiff, a natural person: the codice fiscale from the calculator.
void AttorePrincipale(QDialog *D, const TCasoPercorso &C)
{
    auto &P = *static_cast<TFrmDlNIRDatiParte *>(D);
    Compila(P,
            {{cCognome, "Rossi"},
             {cNome, "Mario"},
             {cData, "01011980"},
             {cLuogo, "Roma"},
             {cIndirizzo, "Via Appia 10"},
             {cComune, "Roma"},
             {cProvincia, "rm"}});
    // The PEC is typed only for GDP, and XmlDaFuori expects this address in the saved XML for GDP
    // alone.
    if (IsGDP(QString::fromLatin1(C.Sistema))) {
        Vai(&P, P.lbPEC);
        EXPECT_EQ(QApplication::focusWidget(), P.edPEC);
        Scrivi(QStringLiteral("Mario.Rossi@Pec.IT"));
        // Typed in mixed case, the field keeps it lowered.
        EXPECT_EQ(P.edPEC->TVal(), QStringLiteral("mario.rossi@pec.it"));
    }
    // Set up before "Ca&lcola" is pressed, since the calculator dialog opens as that button is
    // handled.
    AlProssimo<TFrmDlCodiceFiscale>([](TFrmDlCodiceFiscale *F) {
        TabFino(F->edSesso);
        // Space on the group's focused radio button picks it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);   // "maschio"
        F->btCalcola->setFocus();
        QTest::keyClick(F->btCalcola, Qt::Key_Space);
        EXPECT_EQ(F->edCodFiscNew->TVal(), CodFiscDiProva());
        Premi(F, Qt::Key_C);   // "&Conferma"
    });
    Premi(&P, Qt::Key_L);   // "Ca&lcola"
    EXPECT_EQ(P.edCodFisc->TVal(), CodFiscDiProva());
    // Turning this option on is what makes the wizard show the further-plaintiffs page next, as
    // PagineDelPercorso expects.
    Premi(&P, Qt::Key_U);   // "Vis&ualizza la pagina per l'inserimento di altri Attori"
    EXPECT_EQ(P.edAltreParti->NVal(), 1);
    Premi(&P, Qt::Key_A);
}

// Two further plaintiffs: a woman who takes the note's lawyers, and a company.
void AltriAttori(QDialog *D)
{
    Nuovo(
        D,
        [](QDialog *F) {
            auto &P = *static_cast<TFrmDlNIRDatiParte *>(F);
            Compila(P,
                    {{cCognome, "Gialli"},
                     {cNome, "Eva"},
                     {cCodFisc, CodFiscDiProva(QStringLiteral("GLLVEA85M50F205"))},
                     {cComune, "Milano"},
                     {cProvincia, "mi"}});
            // The default-lawyer association is what gives GIALLI the note's lawyers.
            Premi(&P, Qt::Key_U);   // "Associazione avvocato di defa&ult"
            Invio();
        },
        "TFrmDlNIRDatiParte");
    Nuovo(
        D,
        [](QDialog *F) {
            auto &P = *static_cast<TFrmDlNIRDatiParte *>(F);
            // Typing "Soc" into the legal-nature field is what lets the surname field take a
            // company name like "Gamma srl".
            Vai(&P, P.lbNatGiur);
            Scrivi(QStringLiteral("Soc"));
            Compila(P,
                    {{cCognome, "Gamma srl"},
                     {cCodFisc, "01234567897"},
                     {cIndirizzo, "Corso Italia 5"},
                     {cComune, "Firenze"},
                     {cProvincia, "fi"}});
            Invio();
        },
        "TFrmDlNIRDatiParte");
    EXPECT_EQ(gNIRArAltriAttori.size(), 2);
    Premi(D, Qt::Key_A);   // in the grid Enter changes a row: the page goes on by Alt+A
}

// The lawyer picked in "Avvocati già inseriti": the book's second entry.
void Avvocati(QDialog *D)
{
    Nuovo(
        D,
        [](QDialog *F) {
            auto *Ed = static_cast<TFrmDlNIREdAvvocato *>(F);
            Premi(Ed, Qt::Key_I);   // "Avvocati già &inseriti"
            EXPECT_EQ(QApplication::focusWidget(), Ed->edAvv);
            QTest::keyClick(Ed->edAvv, Qt::Key_Down, Qt::AltModifier);   // opens the list
            EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 2000));
            QWidget *Lista = Ed->edAvv->view();
            // SetUp fills GlobAvvocati with BRUNI first and the chosen lawyer second; the surname
            // check below confirms these two presses reached the second entry.
            QTest::keyClick(Lista, Qt::Key_Down);
            QTest::keyClick(Lista, Qt::Key_Down);
            QTest::keyClick(Lista, Qt::Key_Return);
            EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }, 2000));
            EXPECT_EQ(Ed->edCognome->TVal(), TPercorso::AvvocatoScelto().Cognome);
            // Return in the lawyer box confirms the editor and adds one lawyer.
            QTest::keyClick(Ed->edAvv, Qt::Key_Return);
        },
        "TFrmDlNIREdAvvocato");
    EXPECT_EQ(gNIRArAvvocati.size(), 1);
    Premi(D, Qt::Key_A);
}

// The defendant: a company with its seat (the amount claimed in GDP), or nothing.
void Convenuto(QDialog *D, const TCasoPercorso &C)
{
    auto &P = *static_cast<TFrmDlNIRDatiParte *>(D);
    // Only the SIVG case leaves the defendant out: the page is still shown and goes on empty.
    if (!C.SenzaConvenuto) {
        Vai(&P, P.lbNatGiur);
        Scrivi(QStringLiteral("Soc"));
        Compila(P,
                {{cCognome, "Delta spa"},
                 {cIndirizzo, "Via Po 1"},
                 {cComune, "Torino"},
                 {cProvincia, "to"},
                 {cCodFisc, "01234567897"}});
        // The claimed amount is typed only for GDP.
        if (IsGDP(QString::fromLatin1(C.Sistema))) {
            Vai(&P, P.lbImportoRichiesto);
            Scrivi(QStringLiteral("900"));
        }
    }
    Premi(&P, Qt::Key_A);
}

// Dates are typed as eight digits, day, month and year, e.g. "15032027" for 15 March 2027.
void Udienza(TFrmDlNIRDateEstremiVersamento &P)
{
    Alt(&P, 'c');
    Digita(QStringLiteral("15032027"));
}

void DataRicorso(TFrmDlNIRDateEstremiVersamento &P)
{
    Alt(&P, 'r');
    Digita(QStringLiteral("02022027"));
}

void Versato(TFrmDlNIRDateEstremiVersamento &P, const char *Euro, const char *Estremi)
{
    Alt(&P, 'b');
    Digita(QString::fromLatin1(Euro));
    // An empty reference skips the reference field; the GDP case relies on this and gives only the
    // amount.
    if (*Estremi) {
        Alt(&P, 'v');
        Digita(QString::fromLatin1(Estremi));
    }
}

}   // namespace

// Each case lists its name, register, number of Down presses on the register page, office name and
// code, whether the act is a ricorso, the case value, the subject name and code, the dates-page
// script and whether the defendant is left out.
const QList<TCasoPercorso> &CasiPercorso()
{
    // Static, so each call returns the same list; the suite names tests from the case name with
    // its non-alphanumeric characters dropped, e.g. "SICCcitazione".
    static const QList<TCasoPercorso> Casi = {
        {"SICC citazione", "SICC", 0, "tribunale ordinario di roma", "0580910098", false, "25000",
         "altri contratti atipici", "143999",
         [](TFrmDlNIRDateEstremiVersamento &P) {
             Udienza(P);
             Versato(P, "545", "F23 n. 12");
         },
         false},
        {"SICC ricorso", "SICC", 0, "tribunale ordinario di roma", "0580910098", true, "1200",
         "altri contratti atipici", "143999",
         [](TFrmDlNIRDateEstremiVersamento &P) {
             DataRicorso(P);
             Versato(P, "98", "bonifico 7");
         },
         false},
        {"SIL", "SIL", 1, "tribunale ordinario di roma", "0580910098", true, "",
         "risarcimento danni:altre ipotesi", "220072",
         [](TFrmDlNIRDateEstremiVersamento &P) {
             DataRicorso(P);
             // The note saves only an exemption; LettaComeStampata finds which one in the
             // information file.
             ScegliOpzione(P, cuEsenteArt19);
         },
         false},
        {"SIVG without defendant", "SIVG", 2, "tribunale ordinario di roma", "0580910098", true, "",
         "vendita di beni ereditari beni mobili", "420320",
         [](TFrmDlNIRDateEstremiVersamento &P) {
             DataRicorso(P);
             Versato(P, "98", "F23 n. 3");
         },
         true},
        {"GDP", "GDP", 5, "giudice di pace di roma", "0580910156", false, "", "distanze riguardo alberi",
         "130131",
         [](TFrmDlNIRDateEstremiVersamento &P) {
             Udienza(P);
             // The not-paid option comes before the amount, here 43 with no reference.
             ScegliOpzione(P, cuNonVersato);
             Versato(P, "43", "");
         },
         false},
    };
    return Casi;
}

void TPercorso::SetUp()
{
    ASSERT_TRUE(Casa.Valida());
    Utente.SostituisceLeNoteSalvate();   // reopened notes are printed over their files
    // The NIR globals are reset before each test, so a note read or typed earlier cannot show on
    // the first page.
    PulisciNIR();
    ResetIdNIR();
    gNIRFirstPage = true;
    gNIRLettoXmlSave = false;
    // The first book entry is the chosen lawyer renamed and without a PEC, so picking it instead
    // of the second shows in the surname check and in the PEC check of the XML.
    TAvvocatoEle Prima = AvvocatoScelto();
    Prima.Cognome = QStringLiteral("BRUNI");
    Prima.Nome = QStringLiteral("ANNA");
    Prima.Pec.clear();
    GlobAvvocati = {Prima, AvvocatoScelto()};
}

// The same globals SetUp sets are put back, and the lawyer book is emptied.
void TPercorso::TearDown()
{
    PulisciNIR();
    GlobAvvocati.clear();
    gNIRFirstPage = true;
    gNIRLettoXmlSave = false;
}

TAvvocatoEle TPercorso::AvvocatoScelto()
{
    TAvvocatoEle A;
    A.Versione = QStringLiteral("00002");
    A.Cognome = QStringLiteral("VERDI");
    A.Nome = QStringLiteral("LUCA");
    A.CodiceFiscale = CodFiscDiProva(QStringLiteral("VRDLCU75C12A944"));
    A.Indirizzo = QStringLiteral("VIA INDIPENDENZA 3");
    A.Comune = QStringLiteral("BOLOGNA");
    A.Cap = QStringLiteral("40121");
    A.Provincia = QStringLiteral("BO");
    A.EMail = QStringLiteral("studio@verdi.example.org");
    A.Pec = QStringLiteral("luca.verdi@pec.example.org");
    return A;
}

TNotaStampata TPercorso::Esegui(const QString &NoteBase, const QByteArray &Xml)
{
    TNotaStampata R;
    TCorsaWizard Corsa;
    // The hook copies the globals as they stand when the note is printed, and Esegui returns those
    // copies.
    Corsa.PrimaDellaStampa = [&R](const TRecordNota &, const QString &) {
        R.Sistema = gNIRSistema;
        R.CodUfficio = gNIRCodUfficio;
        R.AltriAttori = gNIRArAltriAttori;
        R.AltriConvenuti = gNIRArAltriConvenuti;
        R.Avvocati = gNIRArAvvocati;
    };
    const QList<TStampaWizard> Stampe = EseguiWizard(Corsa, NoteBase, Xml);
    // With no print the result keeps Stampata false; with several, the last one is taken.
    if (!Stampe.isEmpty()) {
        R.Pagine = Stampe.last().Pagine;
        R.NoteBase = Stampe.last().Base;
        R.Esito = Stampe.last().Esito;
        R.Stampata = true;
    }
    return R;
}

void TPercorso::Installa()
{
    Utente.CopioneGenerico = [this](QDialog *D) {
        const QString Nome = NomePaginaVista(D);
        Mostrate << Nome;
        // A page with no script of its own falls back to CopioneGenerico; when that is also empty
        // the test fails, naming the page.
        const TInterazioneTest::TCopionePagina C = Copioni.value(Nome, CopioneGenerico);
        if (C)
            C(D);
        else
            ADD_FAILURE() << "no script for " << Nome.toStdString();
    };
}

void TPercorso::CopioniNotaNuova(const TCasoPercorso &C, const QString &NomeNota)
{
    Installa();
    Copioni.clear();
    // For a new note every page must have its own script, so an unexpected page fails.
    CopioneGenerico = nullptr;
    auto &K = Copioni;
    K[QStringLiteral("TFrmDlNIRSelezioneSistema")] = [C](QDialog *D) {
        auto *P = static_cast<TFrmDlNIRSelezioneSistema *>(D);
        EXPECT_EQ(QApplication::focusWidget(), P->rgTipoSistema->Bottone(0));
        // The register is picked by moving down from the first radio button as many times as the
        // case says: 0 for SICC, 5 for GDP.
        for (int i = 0; i < C.Registro; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        AlProssimo<TFrmDlXMLUffGiud>(
            [C](TFrmDlXMLUffGiud *U) { CercaEConferma(*U, QString::fromUtf8(C.Ufficio)); });
        Premi(P, Qt::Key_U);   // "&Ufficio di iscrizione"
        EXPECT_EQ(QApplication::focusWidget(), P->edUfficio);
        // Space on the focused office field opens the office lookup set up just above; the check
        // after it confirms the code it chose.
        QTest::keyClick(P->edUfficio, Qt::Key_Space);
        EXPECT_EQ(gNIRCodUfficio, QString::fromLatin1(C.CodUfficio));
        Premi(P, Qt::Key_A);
    };
    K[QStringLiteral("TFrmDlNIREstremiAttoIntroduttivo")] = [C](QDialog *D) {
        // Only a SICC ricorso changes the act type: one Right arrow moves from Citazione to
        // Ricorso.
        if (C.Ricorso && QString::fromLatin1(C.Sistema) == u"SICC") {
            Alt(D, 't');
            QTest::keyClick(QApplication::focusWidget(),
                            Qt::Key_Right);   // Citazione, Istanza | Ricorso, Altro
        }
        // An empty value leaves the field as the page shows it.
        if (*C.Valore) {
            Alt(D, 'v');
            Digita(QString::fromLatin1(C.Valore));
        }
        Premi(D, Qt::Key_A);
    };
    K[QStringLiteral("TFrmDlNIROggetto")] = [C](QDialog *D) {
        auto *P = static_cast<TFrmDlNIROggetto *>(D);
        AlProssimo<TFrmDLXMLOggMin>(
            [C](TFrmDLXMLOggMin *O) { CercaEConferma(*O, QString::fromUtf8(C.Oggetto)); });
        Premi(P, Qt::Key_O);   // "&Oggetto della pratica"
        EXPECT_EQ(QApplication::focusWidget(), P->edOggMN);
        QTest::keyClick(P->edOggMN, Qt::Key_Space);
        EXPECT_EQ(gNIRCodOggetto, QString::fromLatin1(C.CodOggetto));
        Premi(P, Qt::Key_A);
    };
    K[QStringLiteral("TFrmDlNIRDateEstremiVersamento")] = [C](QDialog *D) {
        C.Date(*static_cast<TFrmDlNIRDateEstremiVersamento *>(D));
        Premi(D, Qt::Key_A);
    };
    K[QStringLiteral("TFrmDlNIRDatiAttore")] = [C](QDialog *D) { AttorePrincipale(D, C); };
    K[QStringLiteral("TFrmDlNIRDatiAltriAttori")] = AltriAttori;
    K[QStringLiteral("TFrmDlNIRDatiAvvocato")] = Avvocati;
    K[QStringLiteral("TFrmDlNIRDatiConvenuto")] = [C](QDialog *D) { Convenuto(D, C); };
    K[QStringLiteral("TFrmDlNIRRiepilogo")] = [NomeNota](QDialog *D) {
        auto *P = static_cast<TFrmDlNIRRiepilogo *>(D);
        EXPECT_EQ(QApplication::focusWidget(), P->edDesSave);
        // The name typed here becomes the saved file name, PrivatePath plus "Note/" plus this
        // name, which the tests read back.
        Scrivi(NomeNota);
        Premi(P, Qt::Key_T);   // "S&tampa"
    };
}

void TPercorso::CopioniNotaInvariata()
{
    Installa();
    Copioni.clear();
    // A reopened note has every page confirmed as shown, while Mostrate still records each page.
    CopioneGenerico = ConfermaComeMostrata;
}

QStringList PagineDelPercorso()
{
    // The order every case shows, SIVG included, whose defendant page appears though left empty.
    return {QStringLiteral("TFrmDlNIRSelezioneSistema"), QStringLiteral("TFrmDlNIREstremiAttoIntroduttivo"),
            QStringLiteral("TFrmDlNIROggetto"),          QStringLiteral("TFrmDlNIRDateEstremiVersamento"),
            QStringLiteral("TFrmDlNIRDatiAttore"),       QStringLiteral("TFrmDlNIRDatiAltriAttori"),
            QStringLiteral("TFrmDlNIRDatiAvvocato"),     QStringLiteral("TFrmDlNIRDatiConvenuto"),
            QStringLiteral("TFrmDlNIRRiepilogo")};
}
