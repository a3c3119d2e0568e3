// The subject page and its picker: the rules of the page, the subject chosen from
// the keyboard, the description it stores, and its record.
#include "Src/pages/causa/FormDLXMLOggMin.h"
#include "Src/pages/causa/FormDlNIROggetto.h"
#include "Guida.h"
#include "Ctrls/KoBitBtn.h"
#include "Ctrls/KoEdit.h"
#include "Ctrls/KoLabel.h"
#include "Ctrls/KoSpeedButton.h"
#include "Ctrls/KoTreeView.h"
#include "Src/model/RegoleCausa.h"
#include "Src/model/RegoleSpecifici.h"
#include "Src/refdata/AppLibAvvio.h"

#include <QTest>

// Lets gtest print a TRecordOggetto in failure messages as its four fields joined by '|', in the
// order CodOggetto, DesOggetto, CodRuolo, DesRuolo, so a mismatched EXPECT_EQ shows which field
// differs.
void PrintTo(const TRecordOggetto &R, std::ostream *O)
{
    *O << QStringList{R.CodOggetto, R.DesOggetto, R.CodRuolo, R.DesRuolo}
              .join(QLatin1Char('|'))
              .toStdString();
}

namespace {

using TPagina = TFrmDlNIROggetto;

// Expected when Avanti is pressed with no subject set; Messaggio2 is expected when a code is set
// but is not among the current register's subjects, as the cases below pair them.
const QString Messaggio1 = QStringLiteral("Selezionare un'oggetto dall'elenco");
const QString Messaggio2 = QStringLiteral(
    "Il codice selezionato non rientra tra quelli richiesti per la nota di iscrizione a ruolo");

// In the picker: Alt+R to the search box, the text, Enter, then Alt+C confirms.
void ScegliNelPicker(const QString &Cerca)
{
    // Nothing runs here: the actions are handed to AlProssimo for the next TFrmDLXMLOggMin shown,
    // so callers set them up before the keystroke that opens the picker, as the tests do before
    // ApriPicker.
    AlProssimo<TFrmDLXMLOggMin>([Cerca](TFrmDLXMLOggMin *D) {
        QTest::keyClick(D, Qt::Key_R, Qt::AltModifier);
        QTest::keyClicks(D->edCerca, Cerca);
        QTest::keyClick(D->edCerca, Qt::Key_Return);
        Premi(D->btConferma);
    });
}

class Oggetto : public TPaginaCausa {
protected:
    // Opens the picker from the page's box with the keyboard (Alt+O, Space).
    static void ApriPicker(TPagina &P)
    {
        // Alt+O gives the focus to edOggMN, and Space in that box opens the picker, the same path
        // a user takes without the mouse.
        QTest::keyClick(&P, Qt::Key_O, Qt::AltModifier);
        EXPECT_EQ(Fuoco(), P.edOggMN);
        QTest::keyClick(P.edOggMN, Qt::Key_Space);
    }
};

TEST_F(Oggetto, AvantiRefusesAMissingOrUnknownSubject)
{
    // Mostrato is what edOggMN shows on opening: a code outside the register's subjects appears
    // bare, with no " - " and description, and an empty code shows nothing.
    const struct {
        const char *Sistema, *Ruolo, *Codice;
        const char *Mostrato;
        QString Messaggio;
    } Casi[] = {
        {"SICC", "", "", "", Messaggio1},
        // a reopened subject of another register: shown, and refused
        {"SICC", "2", "210001", "210001", Messaggio2},
        {"SIEC", "1", "111012", "111012", Messaggio2},
        {"APC", "", "", "", Messaggio1},
    };
    for (const auto &C : Casi) {
        SCOPED_TRACE(C.Codice);
        PulisciNIR();
        Utente.Pulisci();
        gNIRSistema = QString::fromUtf8(C.Sistema);
        gNIRCodRuolo = QString::fromUtf8(C.Ruolo);
        gNIRCodOggetto = QString::fromUtf8(C.Codice);
        // Marks the note as reopened, so the page loads the stored code as it stands and leaves
        // the check to Avanti.
        gNIRLettoXmlSave = true;
        TPagina P(nullptr);
        EXPECT_EQ(P.edOggMN->TVal(), C.Mostrato);
        bool Aperta = false;
        Mostra(P, [&] {
            Premi(P.btConferma);
            // Read inside the action: once Mostra returns the page is closed either way, so only
            // here does visibility show that Avanti refused.
            Aperta = P.isVisible();
            EXPECT_EQ(Fuoco(), P.edOggMN);
            // The refused page is still open, so it is closed by hand with -1, the same code
            // Mostra's safety timer uses.
            P.QDialog::done(-1);
        });
        EXPECT_TRUE(Aperta);
        EXPECT_EQ(Utente.Testi(), QStringList{C.Messaggio});
    }
}

TEST_F(Oggetto, ASubjectChosenFromTheKeyboard)
{
    const struct {
        const char *Sistema, *Cerca;
        const char *Codice, *Ruolo, *Des, *DesRuolo, *Materia;
        bool Divorzio;
    } Casi[] = {
        {"SICC", "divorzio contenzioso", "111012", "1", "Divorzio contenzioso", "Contenzioso civile",
         "Famiglia", true},
        {"SICC", "decreto ingiuntivo", "010001", "0", "Decreto Ingiuntivo", "Procedimenti speciali sommari",
         "Procedimento di ingiunzione ante causam", false},
        {"SIEC", "presso terzi", "510002", "5", "Espropriazione mobiliare presso terzi",
         "Esecuzioni mobiliari e di obblighi di fare", "Espropriazione mobiliare", false},
    };
    for (const auto &C : Casi) {
        SCOPED_TRACE(C.Cerca);
        PulisciNIR();
        gNIRSistema = QString::fromUtf8(C.Sistema);
        TPagina P(nullptr);
        // The picker's actions are queued first; ApriPicker then opens it, and by the time the
        // checks below run it has been confirmed and the box shows code and description, e.g.
        // "111012 - Divorzio contenzioso".
        const int R = Mostra(P, [&] {
            ScegliNelPicker(QString::fromUtf8(C.Cerca));
            ApriPicker(P);
            EXPECT_EQ(P.edOggMN->TVal(), QString::fromUtf8(C.Codice) + " - " + C.Des);
            EXPECT_EQ(P.lbRuoloDes->text(), C.DesRuolo);
            EXPECT_EQ(P.lbMateriaDes->text(), C.Materia);
            Premi(P.btConferma);
        });
        EXPECT_EQ(R, QDialog::Accepted);
        EXPECT_TRUE(Utente.Messaggi.isEmpty());
        EXPECT_EQ(gNIRCodOggetto, C.Codice);
        // In every case here gNIRCodRuolo is the code's first digit: 111012 gives "1", 010001
        // gives "0", 510002 gives "5".
        EXPECT_EQ(gNIRCodRuolo, C.Ruolo);
        // The description alone: the printed note writes the code beside it, and the
        // family-case page looks at its first word.
        EXPECT_EQ(gNIRDesOggetto, C.Des);
        EXPECT_EQ(gNIRDesRuolo, C.DesRuolo);
        // Of the three subjects only 111012 turns on TipoDivorzioVisibile in the case-specific
        // data built from the model.
        EXPECT_EQ(RecordDatiSpecificiCausaDaModello().TipoDivorzioVisibile, C.Divorzio);
    }
}

TEST_F(Oggetto, LeavingAMovableEnforcementSubjectEmptiesTheGoods)
{
    // Prima is the subject already on the note and Svuotati whether the goods list ends up empty:
    // it is cleared when a 5-prefixed subject is replaced by a different one, and kept when the
    // same one is picked again or the previous subject is 610001.
    const struct {
        const char *Prima, *Cerca;
        bool Svuotati;
    } Casi[] = {{"510001", "presso terzi", true},
                {"510001", "presso il debitore", false},   // the same subject again
                {"510002", "presso il debitore", true},
                {"610001", "presso il debitore", false}};
    for (const auto &C : Casi) {
        SCOPED_TRACE(std::string(C.Prima) + " " + C.Cerca);
        PulisciNIR();
        gNIRSistema = QStringLiteral("SIEC");
        // The role code is the first character of the subject code, e.g. "510001" gives "5".
        gNIRCodRuolo = QString(QLatin1Char(C.Prima[0]));
        gNIRCodOggetto = QString::fromUtf8(C.Prima);
        gNIRArBeniMobil = {TArBeniMobilEle{QStringLiteral("CO1"), 0, {}, QStringLiteral("Auto"), {}, {}}};
        TPagina P(nullptr);
        Mostra(P, [&] {
            ScegliNelPicker(QString::fromUtf8(C.Cerca));
            ApriPicker(P);
            // The page is closed without Avanti, so any clearing checked below is done by the
            // choice in the picker itself.
            P.QDialog::done(-1);
        });
        EXPECT_EQ(gNIRArBeniMobil.isEmpty(), C.Svuotati);
    }
}

TEST_F(Oggetto, GDPShowsItsOwnDescription)
{
    gNIRSistema = QStringLiteral("GDP");
    // Loads the GDP subjects from the test data; entry 0 then gets two different descriptions so
    // the checks show which one is used.
    RiempiOggMin(gNIRSistema, ExePath + QStringLiteral("oggetti.txt"));
    ASSERT_FALSE(GlobOggMin.isEmpty());
    TOggMinEle O = GlobOggMin[0];
    O.DesOggettoGDP = QStringLiteral("Descrizione del giudice di pace");
    O.DesOggetto = QStringLiteral("Altra descrizione");
    GlobOggMin[0] = O;
    EXPECT_EQ(RecordOggettoDaVoce(0).DesOggetto, "Descrizione del giudice di pace");
    ScegliOggetto(0, QString());
    EXPECT_EQ(gNIRDesOggetto, "Descrizione del giudice di pace");
    // Reopened: the same description as when it was chosen.
    EXPECT_EQ(RecordOggettoDaModello().DesOggetto, "Descrizione del giudice di pace");
}

TEST_F(Oggetto, AnotherRegisterClearsTheSubject)
{
    gNIRSistema = QStringLiteral("SICC");
    gNIRCodRuolo = QStringLiteral("1");
    gNIRCodOggetto = QStringLiteral("111012");
    // Built under SICC, the page shows the stored subject; the register is then switched to SIL
    // before the page is shown.
    TPagina P(nullptr);
    EXPECT_EQ(P.edOggMN->TVal(), "111012 - Divorzio contenzioso");
    gNIRSistema = QStringLiteral("SIL");
    Mostra(P, [&] {
        // On showing, the page drops the subject of the old register, so both the box and the role
        // label are empty.
        EXPECT_EQ(P.edOggMN->TVal(), "");
        EXPECT_EQ(P.lbRuoloDes->text(), "");
        Premi(P.btConferma);
        P.QDialog::done(-1);
    });
    EXPECT_TRUE(gNIRCodOggetto.isEmpty());
    EXPECT_EQ(Utente.Testi(), QStringList{Messaggio1});
    // The subject table was reloaded for SIL: the SICC key used in the tree test is gone and a SIL
    // key is present.
    EXPECT_LT(TrovaOggMin(QStringLiteral("01 1.11.012")), 0);   // the labour subjects now
    EXPECT_GE(TrovaOggMin(QStringLiteral("02 2.10.001")), 0);
}

TEST_F(Oggetto, TabOrder)
{
    gNIRSistema = QStringLiteral("SICC");
    TPagina P(nullptr);
    Mostra(P, [&] {
        // Records the focus before each of five Tabs; the first entry is the focus the page gives
        // on showing.
        QList<QWidget *> Visti;
        for (int I = 0; I < 5; ++I) {
            Visti << Fuoco();
            QTest::keyClick(Fuoco(), Qt::Key_Tab);
        }
        EXPECT_EQ(Visti, (QList<QWidget *>{P.edOggMN, P.btOggMin, P.btConferma, P.btIndietro, P.btAnnulla}));
        P.QDialog::done(-1);
    });
}

TEST_F(Oggetto, ANoteThroughThePageAndBack)
{
    // Des is the description saved with the note; an empty one stands for a reopened note whose
    // description was not read, and the model must still produce one, as the ASSERT below
    // requires.
    const struct {
        const char *Sistema, *Ruolo, *Codice, *Des;
    } Note[] = {{"SICC", "1", "111012", ""},   // reopened: no description read
                {"SICC", "1", "111012", "Divorzio contenzioso"},
                {"SIL", "2", "210001", ""},
                {"SIEC", "6", "610001", ""},
                {"GDP", "1", "140999", ""}};
    for (const auto &N : Note) {
        SCOPED_TRACE(N.Codice);
        // Carica sets the note's globals from N; it runs again after confirming so
        // ConfermaOggettoInvariato starts from the note as it was saved.
        auto Carica = [&] {
            PulisciNIR();
            gNIRSistema = QString::fromUtf8(N.Sistema);
            gNIRCodRuolo = QString::fromUtf8(N.Ruolo);
            gNIRCodOggetto = QString::fromUtf8(N.Codice);
            gNIRDesOggetto = QString::fromUtf8(N.Des);
        };
        Carica();
        TPagina P(nullptr);   // loads the register's subjects
        const TRecordOggetto DaModello = RecordOggettoDaModello();
        ASSERT_FALSE(DaModello.DesOggetto.isEmpty());
        // Record, ImpostaRecord and CompilaRecord must round-trip the model's record, including
        // through an empty record in between.
        EXPECT_EQ(P.Record(), DaModello);
        P.ImpostaRecord(TRecordOggetto{});
        EXPECT_EQ(P.Record(), TRecordOggetto{});
        P.ImpostaRecord(DaModello);
        EXPECT_EQ(P.Record(), DaModello);
        TRecordNota Nota;
        P.CompilaRecord(Nota);
        EXPECT_EQ(Nota.Oggetto, DaModello);

        EXPECT_EQ(Mostra(P, [&] { Premi(P.btConferma); }), QDialog::Accepted);
        const TRecordOggetto DallaPagina{gNIRCodOggetto, gNIRDesOggetto, gNIRCodRuolo, gNIRDesRuolo};
        Carica();
        // On the reloaded note, ConfermaOggettoInvariato must succeed and leave the globals
        // exactly as confirming the page did.
        EXPECT_TRUE(ConfermaOggettoInvariato());
        EXPECT_EQ((TRecordOggetto{gNIRCodOggetto, gNIRDesOggetto, gNIRCodRuolo, gNIRDesRuolo}), DallaPagina);
        EXPECT_EQ(DallaPagina, DaModello);
    }
}

// ---------------------------------------------------------------- the picker

class OggettiMinisteriali : public TPaginaCausa {
protected:
    void SetUp() override
    {
        TPaginaCausa::SetUp();
        gNIRSistema = QStringLiteral("SICC");
        RiempiOggMin(gNIRSistema, ExePath + QStringLiteral("oggetti.txt"));
    }
};

TEST_F(OggettiMinisteriali, TreeOfRitesMattersAndSubjects)
{
    // Constructed with a known code, the picker selects that subject's leaf and fills the rite and
    // matter labels before it is shown; leaf text carries a blank at each end, which is why Testo
    // trims.
    TFrmDLXMLOggMin D(QStringLiteral("111012"));
    QTreeWidgetItem *N = Selezionato(D.treeOggMN);
    ASSERT_NE(N, nullptr);
    EXPECT_EQ(N->text(0), " 111012 - Divorzio contenzioso ");
    EXPECT_EQ(TFrmDLXMLOggMin::Indice(N), TrovaOggMin(QStringLiteral("01 1.11.012")));
    EXPECT_EQ(Testo(N->parent()), "11 - Famiglia");
    EXPECT_EQ(Testo(N->parent()->parent()), "1 - Contenzioso civile");
    EXPECT_EQ(D.lbMateriaDes->text(), "11 - Famiglia");
    EXPECT_EQ(D.lbRuoloDes->text(), "1 - Contenzioso civile");
    // Every subject once, under the rite and matter of its key.
    int Foglie = 0;
    // NoChildren visits only leaves; Indice maps each to its GlobOggMin entry, and ParseCodOggMT
    // splits that entry's key into the rite, matter and subject codes the leaf and its two
    // ancestors must carry.
    for (QTreeWidgetItemIterator It(D.treeOggMN, QTreeWidgetItemIterator::NoChildren); *It; ++It) {
        const TOggMinEle &O = GlobOggMin[TFrmDLXMLOggMin::Indice(*It)];
        QString R, M, C;
        ParseCodOggMT(O.CodOggMT, R, M, C);
        EXPECT_EQ(TFrmDLXMLOggMin::Codice(*It), C);
        EXPECT_EQ(TFrmDLXMLOggMin::Codice((*It)->parent()), M);
        EXPECT_EQ(TFrmDLXMLOggMin::Codice((*It)->parent()->parent()), R);
        ++Foglie;
    }
    EXPECT_EQ(Foglie, GlobOggMin.size());
}

TEST_F(OggettiMinisteriali, OpensOnTheFirstNodeWithoutAKnownCodeAndConfirmsSubjectsOnly)
{
    // An empty code and one not in the table both open on the first top-level node with the labels
    // empty.
    for (const char *Codice : {"", "999999"}) {
        SCOPED_TRACE(Codice);
        Utente.Pulisci();
        TFrmDLXMLOggMin D(QString::fromUtf8(Codice));
        EXPECT_EQ(Selezionato(D.treeOggMN), D.treeOggMN->topLevelItem(0));
        EXPECT_EQ(D.lbRuoloDes->text(), "");
        bool Aperta = false;
        const int R = Mostra(D, [&] {
            QTest::keyClick(D.treeOggMN, Qt::Key_Return);   // Enter never confirms
            EXPECT_TRUE(D.isVisible());
            // Confirming with a rite node selected is refused with a message and the focus goes
            // back to the tree; the second confirm, on a subject, closes with Accepted.
            Premi(D.btConferma);
            Aperta = D.isVisible();
            EXPECT_EQ(Fuoco(), D.treeOggMN);
            // Down to the first matter, Right opens it, Down to its first subject:
            // the subject's rite and matter show.
            QTest::keyClick(D.treeOggMN, Qt::Key_Down);
            QTest::keyClick(D.treeOggMN, Qt::Key_Right);
            QTest::keyClick(D.treeOggMN, Qt::Key_Down);
            EXPECT_EQ(D.lbRuoloDes->text(), "0 - Procedimenti speciali sommari");
            EXPECT_EQ(D.lbMateriaDes->text(), "10 - Procedimento di ingiunzione ante causam");
            Premi(D.btConferma);
        });
        EXPECT_TRUE(Aperta);
        EXPECT_EQ(Utente.Testi(), QStringList{"Selezionare uno degli oggetti elencati"});
        EXPECT_EQ(R, QDialog::Accepted);
        // Risultato holds 0 for the subject reached this way.
        EXPECT_EQ(D.Risultato, 0);
    }
}

TEST_F(OggettiMinisteriali, CancelAnswersNoSubject)
{
    // Escape closes the picker, and Scegli answers -1 rather than an entry.
    AlProssimo<TFrmDLXMLOggMin>([](TFrmDLXMLOggMin *D) { QTest::keyClick(D, Qt::Key_Escape); });
    EXPECT_EQ(TFrmDLXMLOggMin::Scegli(QStringLiteral("111012")), -1);
}

}   // namespace
