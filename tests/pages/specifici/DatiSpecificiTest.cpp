// The case-specific page as the lawyer uses it: the panel the subject selects, every
// rule of each panel with its message and the field it goes back to, the codice
// fiscale question, the pickers of the related case, what a reopened note shows
// and the record the outputs read.
#include "SupportoSpecifici.h"

#include "Ctrls/KoCheckBox.h"
#include "Ctrls/KoComboBox.h"
#include "Ctrls/KoEdit.h"
#include "Ctrls/KoEditNum.h"
#include "Ctrls/KoLabel.h"
#include "Ctrls/KoRadioGroup.h"
#include "Ctrls/KoSpeedButton.h"
#include "Ctrls/KoStringGrid.h"
#include "Ctrls/KoTreeView.h"
#include "Src/model/RegoleSpecifici.h"
#include "Src/pages/FormDlXMLUffGiud.h"
#include "Src/pages/causa/FormDLXMLOggMin.h"
#include "Src/pages/causa/FormDlNIROggetto.h"
#include "Src/pages/specifici/PannelloSpecifico.h"
#include "Src/pages/specifici/PannelloVerbali.h"

#include <QRegularExpression>
#include <QStackedWidget>

namespace {

class DatiSpecifici : public ::testing::Test {
protected:
    // gNIRFirstPage is set back to true, the opposite of the summary tests, which clear it in
    // SetUp.
    void TearDown() override
    {
        PulisciNIR();
        gNIRFirstPage = true;
    }
    TInterazioneTest Utente;
};

// The panel on show is the current page of pnPannelli, identified by its object name, e.g.
// "pnDatiSpecificiCausa6".
QString Pannello(const TPagina &P) { return P.pnPannelli->currentWidget()->objectName(); }

TEST_F(DatiSpecifici, TheSubjectDegreeAndRegisterChooseThePanelAndItsTitle)
{
    // Each row gives the system, the subject code, the degree and the art. 615 flag, with the
    // panel and title they must select. The rows are read in order, so a subject matched by an
    // earlier row keeps its panel even with the flag set.
    const struct {
        const char *Sistema, *Codice, *Grado;
        bool ExArt615;
        const char *Pannello, *Titolo;
    } Casi[] = {
        {"SICC", "010003", "1OR", false, "pnDatiSpecificiCausa0",
         "DATI SPECIFICI DELLA CAUSA DI RIFERIMENTO (AC)"},
        {"SIL", "211001", "1OR", false, "pnDatiSpecificiCausa0",
         "DATI SPECIFICI DELLA CAUSA DI RIFERIMENTO (AC)"},
        {"SIVG", "310001", "1OR", false, "pnDatiSpecificiCausa0",
         "DATI SPECIFICI DELLA CAUSA DI RIFERIMENTO (AC)"},
        {"SICC", "030011", "1OR", false, "pnDatiSpecificiCausa1", "DATI SPECIFICI DELLA CAUSA (CS)"},
        {"SICC", "111012", "1OR", false, "pnDatiSpecificiCausa2", "DATI SPECIFICI DELLA CAUSA (SD/SE/DG/DC)"},
        {"SICC", "010001", "1OR", false, "pnDatiSpecificiCausa3", "DATI SPECIFICI DELLA CAUSA (DI)"},
        {"SIVG", "400000", "1OR", false, "pnDatiSpecificiCausa4", "DATI SPECIFICI DELLA CAUSA (R2)"},
        {"SIVG", "411620", "1OR", false, "pnDatiSpecificiCausa5", "DATI SPECIFICI DELLA CAUSA (R2)"},
        {"SIVG", "420300", "1OR", false, "pnDatiSpecificiCausa6", "DATI SPECIFICI DELLA CAUSA (R2)"},
        {"SIVG", "413010", "1OR", false, "pnDatiSpecificiCausa7", "DATI SPECIFICI DELLA CAUSA (R2)"},
        {"SIL", "210001", "1OR", false, "pnDatiSpecificiCausa8", "DATI SPECIFICI DELLA CAUSA (DI)"},
        {"SIVG", "400220", "1OR", false, "pnDatiSpecificiCausa9",
         "DATI SPECIFICI DELLA CAUSA - DATI DEL PRESUNTO DEFUNTO"},
        {"SIVG", "413061", "1OR", false, "pnDatiSpecificiCausa10", "DATI SPECIFICI DELLA CAUSA (R2)"},
        {"GDP", "472001", "1OR", false, "pnDatiSpecificiCausa11", "DATI SPECIFICI APPOSIZIONE SIGILLI"},
        {"GDP", "180001", "1OR", false, "pnDatiSpecificiCausa12", "VERBALI"},
        {"GDP", "145009", "1OR", false, "pnDatiSpecificiCausa13", "DATI SPECIFICI RISARCIMENTO DANNO"},
        {"GDP", "145001", "1OR", true, "pnDatiSpecificiExArt615", "DATI SPECIFICI EX ART. 615 c.p.c."},
        // an earlier row wins over the art. 615 flag
        {"GDP", "010001", "1OR", true, "pnDatiSpecificiCausa3", "DATI SPECIFICI DELLA CAUSA (DI)"},
    };
    for (const auto &C : Casi) {
        SCOPED_TRACE(C.Codice);
        // Sets the note globals the page reads when it opens, so each case opens a fresh page on a
        // different subject.
        NotaConOggetto(C.Sistema, C.Codice, C.Grado, C.ExArt615);
        TPagina P(nullptr);
        ASSERT_TRUE(Apri(P));
        EXPECT_EQ(Pannello(P), C.Pannello);
        EXPECT_EQ(P.lbTitolo->text(), QString::fromUtf8(C.Titolo));
        // Some panels have no first field, and then the focus is not checked. Where there is one,
        // it must hold the focus when the page opens.
        if (QWidget *Primo = P.PrimoCampo()) {
            EXPECT_EQ(QApplication::focusWidget(), Primo);
        }
    }
}

TEST_F(DatiSpecifici, TheDivorceListAndTheDetailOfTheCounterpartiesShowOnlyWhereTheyApply)
{
    // For these subjects, the divorce list shows only for "111011". The detail grid of the
    // counterparties shows only in the GDP injunction, not in the SICC one with the same code.
    const struct {
        const char *Sistema, *Codice;
        bool Divorzio, Dettaglio;
    } Casi[] = {
        {"SICC", "111011", true, false},    // "Divorzio congiunto"
        {"SICC", "111001", false, false},   // "Separazione consensuale"
        {"SICC", "111023", false, false},   // a divorce whose description starts otherwise
        {"SICC", "010001", false, false}, {"GDP", "010001", false, true},
    };
    for (const auto &C : Casi) {
        SCOPED_TRACE(C.Codice);
        NotaConOggetto(C.Sistema, C.Codice);
        TPagina P(nullptr);
        ASSERT_TRUE(Apri(P));
        EXPECT_EQ(Controllo<TKoComboBox>(P, "edTipoDivorzio")->isVisible(), C.Divorzio);
        EXPECT_EQ(Controllo<TKoStringGrid>(P, "grDettaglio_PN3")->isVisible(), C.Dettaglio);
        // The XML must match the screen: <TipoDivorzio> is written only when the list is shown.
        const QString Xml = XmlSpecifici(P.Record());
        EXPECT_EQ(Xml.contains(QLatin1String("<TipoDivorzio>")), C.Divorzio) << Xml.toStdString();
    }
}

// The subject page shows "code - description" in its box; what it stores must be
// what the divorce rule reads, for a new note and for a reopened one alike.
TEST_F(DatiSpecifici, TheSubjectPageStoresWhatTheDivorceRuleReads)
{
    // "111011" and "111021" count as divorces and "111001" does not, both on screen and in the
    // record built from the model.
    for (const char *Codice : {"111011", "111021", "111001"}) {
        SCOPED_TRACE(Codice);
        NotaConOggetto("SICC", Codice);
        const bool Divorzio = QString::fromLatin1(Codice) != QLatin1String("111001");
        // The stored description is cleared so that only the subject page's CommitChanges can
        // supply what the divorce rule reads.
        gNIRDesOggetto.clear();
        {
            TFrmDlNIROggetto O(nullptr);
            // The subject box shows "code - description", e.g. "111011 - ...". The test checks
            // that this form does not break the rule.
            EXPECT_TRUE(O.edOggMN->TVal().startsWith(QString::fromLatin1(Codice) + QStringLiteral(" - ")));
            // The subject page lives in its own scope, so it is gone before the specific page
            // opens on what it committed.
            O.CommitChanges();
        }
        TPagina P(nullptr);
        ASSERT_TRUE(Apri(P));
        EXPECT_EQ(Controllo<TKoComboBox>(P, "edTipoDivorzio")->isVisible(), Divorzio);
        EXPECT_EQ(XmlSpecifici(P.Record()).contains(QLatin1String("<TipoDivorzio>")), Divorzio);
        // The record rebuilt from the model, as a reopened note uses it, must agree with the page.
        EXPECT_EQ(RecordDatiSpecificiCausaDaModello().TipoDivorzioVisibile, Divorzio);
    }
}

TEST_F(DatiSpecifici, ThePanelFollowsTheSubjectAtEveryShowingAndKeepsWhatWasTyped)
{
    NotaConOggetto("SIVG", "411620");
    TPagina P(nullptr);
    ASSERT_TRUE(Apri(P));
    // "Rossi" is typed here and read back later as "ROSSI": the box stores upper case.
    CompilaSpecifici(P, {{C<"edAdozioneCognomePrima">, "Rossi"}});
    P.hide();
    // back to the subject page, another subject
    NotaConOggetto("SIVG", "420300");
    // The same page object is opened again after hide. The panel is chosen anew at each opening,
    // not once at construction.
    ASSERT_TRUE(Apri(P));
    EXPECT_EQ(Pannello(P), "pnDatiSpecificiCausa6");
    P.hide();
    NotaConOggetto("SIVG", "411620");
    ASSERT_TRUE(Apri(P));
    EXPECT_EQ(Pannello(P), "pnDatiSpecificiCausa5");
    // Switching to another panel and back does not clear what was typed in the first one.
    EXPECT_EQ(Controllo<TKoEdit>(P, "edAdozioneCognomePrima")->TVal(), "ROSSI");
}

TEST_F(DatiSpecifici, TabGoesThroughThePanelInTheOrderOfItsFields)
{
    const struct {
        const char *Sistema, *Codice;
        QList<TCampoPagina> Ordine;
    } Casi[] = {
        {"SICC",
         "010003",
         {C<"edNRGNumero">, C<"edNRGAnno">, C<"edUfficio">, C<"btUffici">, C<"edOggMN">, C<"btOggMN">}},
        {"SIVG",
         "420300",
         {C<"edTipoAttoIntro_PN6">, C<"edCognomeDefunto">, C<"edNomeDefunto">, C<"edLocNascDefunto">,
          C<"edDataNascDefunto">, C<"edUltimoIndirizzoDefunto">, C<"edLocDecesso">, C<"edDataDecesso">,
          C<"edCodFiscDefunto">, C<"edTipoTestamento">, C<"edParteCheAgisce">, C<"edQualitaRappr">}},
        {"GDP", "010001", {C<"edValoreRichiesto_PN3">, C<"edTipoValoreRichiesto_PN3">}},
    };
    for (const auto &K : Casi) {
        SCOPED_TRACE(K.Codice);
        NotaConOggetto(K.Sistema, K.Codice);
        TPagina P(nullptr);
        ASSERT_TRUE(Apri(P));
        for (int I = 0; I < K.Ordine.size(); ++I) {
            // The first field needs no Tab because it already has the focus on opening. Each later
            // field is one Tab further on, and the picker buttons btUffici and btOggMN follow
            // their boxes.
            if (I > 0) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), K.Ordine[I](P)) << "field " << I;
        }
    }
}

// Every field the step can refuse or ask about names a control of the panel of its
// kind: the page always has a control to give the focus to.
TEST_F(DatiSpecifici, EveryFieldTheStepNamesIsAControlOfItsKindsPanel)
{
    NotaConOggetto("SICC", "010003");
    TPagina P(nullptr);
    // Walks every kind from daCausaRiferimento to daExArt615 by integer. Each value in between
    // must name a kind that P.Pannello can return.
    for (int K = daCausaRiferimento; K <= daExArt615; ++K) {
        const auto Tipo = TTipoDatiAggiuntivi(K);
        SCOPED_TRACE(K);
        TPassoSpecifici Passo;
        Passo.Contesto.Tipo = Tipo;
        // Null dates, a bill with no sanction records and a codice fiscale that the confirmation
        // test below treats as one to ask about make the step report fields. Without them Valida
        // and CodiceDaConfermare could return nothing, and the loop would check no control.
        Passo.Record.Causa1.DataSfratto = DataNulla;
        Passo.Record.Causa5.DataNascita = DataNulla;
        Passo.Record.Causa12.Cartelle = {{QStringLiteral("C1"), {}}};
        Passo.Record.Causa6.CodiceFiscale = QStringLiteral("RSSMRA80A01H501A");
        Passo.Record.Causa11.CodiceFiscale = QStringLiteral("RSSMRA80A01H501A");
        QStringList Campi;
        for (const TRifiuto &R : Passo.Valida())
            Campi << R.Campo;
        if (const auto C = Passo.CodiceDaConfermare()) Campi << C->Campo;
        // The panel is taken from a page that was never opened, so every kind's panel must exist
        // from construction.
        TPannelloSpecifico *Pan = P.Pannello(Tipo);
        ASSERT_NE(Pan, nullptr);
        for (const QString &Campo : Campi) {
            QWidget *W = Pan->Controllo(Campo);
            ASSERT_NE(W, nullptr) << Campo.toStdString();
            // The control must sit inside its own kind's panel; a control of the same name on
            // another panel would not count.
            EXPECT_TRUE(Pan->Widget()->isAncestorOf(W)) << Campo.toStdString();
            EXPECT_NE(W->focusPolicy(), Qt::NoFocus) << Campo.toStdString();
        }
    }
}

// ---------------------------------------------------------------- rules

struct CasoRegola {
    // Shown by SCOPED_TRACE, so a failure names its case.
    const char *Nome;
    const char *Sistema, *Codice;
    QList<QPair<TCampoPagina, QString>> Valori;
    QString Messaggio;   // empty: the page is confirmed
    // Read only when Messaggio is not empty, so confirmed cases leave it null.
    TCampoPagina Fuoco = nullptr;
};

TEST_F(DatiSpecifici, EveryRuleInItsOrderWithItsMessageAndField)
{
    const QString Obbl = QStringLiteral(" è un campo obbligatorio");
    // Builds the mandatory-field message, e.g. Msg("Il nome del defunto") gives "Il nome del
    // defunto è un campo obbligatorio".
    const auto Msg = [&](const char *Inizio) { return QString::fromUtf8(Inizio) + Obbl; };
    // Each case of a panel fills one more field than the one before it, so every message shows the
    // first rule still broken in the order the step checks them. A two-digit or three-digit year
    // is refused, while the zero amount of the SICC injunction is accepted and the SIL injunction
    // demands one.
    const CasoRegola Casi[] = {
        {"related case: nothing needed", "SICC", "010003", {}, {}},
        {"related case: year of three digits",
         "SICC",
         "010003",
         {{C<"edNRGNumero">, "123"}, {C<"edNRGAnno">, "202"}},
         "Anno di registrazione non valido",
         C<"edNRGAnno">},
        {"related case: number and year",
         "SICC",
         "010003",
         {{C<"edNRGNumero">, "123"}, {C<"edNRGAnno">, "2024"}},
         {}},
        {"eviction: the date",
         "SICC",
         "030011",
         {{C<"edProvincia">, "rm"}},
         Msg("La data di intimazione sfratto"),
         C<"edDataSfratto">},
        {"eviction: complete", "SICC", "030011", {{C<"edDataSfratto">, "03022025"}}, {}},
        {"marriage: year of two digits",
         "SICC",
         "111012",
         {{C<"edMatrimAnnoReg">, "99"}},
         "Anno di registrazione matrimonio non valido",
         C<"edMatrimAnnoReg">},
        {"marriage: nothing needed", "SICC", "111012", {}, {}},
        {"injunction: zero accepted", "SICC", "010001", {}, {}},
        {"labour injunction: the amount",
         "SIL",
         "210001",
         {},
         Msg("Il valore richiesto"),
         C<"edValoreRichiesto_PN8">},
        {"labour injunction: complete", "SIL", "210001", {{C<"edValoreRichiesto_PN8">, "1500"}}, {}},
        {"adoption: surname before",
         "SIVG",
         "411620",
         {},
         Msg("Il cognome prima dell'adozione"),
         C<"edAdozioneCognomePrima">},
        {"adoption: name before",
         "SIVG",
         "411620",
         {{C<"edAdozioneCognomePrima">, "Rossi"}},
         Msg("Il nome prima dell'adozione"),
         C<"edAdozioneNomePrima">},
        {"adoption: birthplace",
         "SIVG",
         "411620",
         {{C<"edAdozioneCognomePrima">, "Rossi"}, {C<"edAdozioneNomePrima">, "Ugo"}},
         Msg("Il luogo di nascita"),
         C<"edAdozioneLocNascita">},
        {"adoption: birth date",
         "SIVG",
         "411620",
         {{C<"edAdozioneCognomePrima">, "Rossi"},
          {C<"edAdozioneNomePrima">, "Ugo"},
          {C<"edAdozioneLocNascita">, "Roma"}},
         Msg("La data di nascita"),
         C<"edAdozioneDataNascita">},
        {"adoption: complete",
         "SIVG",
         "411620",
         {{C<"edAdozioneCognomePrima">, "Rossi"},
          {C<"edAdozioneNomePrima">, "Ugo"},
          {C<"edAdozioneLocNascita">, "Roma"},
          {C<"edAdozioneDataNascita">, "01011970"}},
         {}},
        {"succession: surname", "SIVG", "420300", {}, Msg("Il cognome del defunto"), C<"edCognomeDefunto">},
        {"succession: name",
         "SIVG",
         "420300",
         {{C<"edCognomeDefunto">, "Rossi"}},
         Msg("Il nome del defunto"),
         C<"edNomeDefunto">},
        {"succession: codice fiscale of 15 characters",
         "SIVG",
         "420300",
         {{C<"edCognomeDefunto">, "Rossi"},
          {C<"edNomeDefunto">, "Ugo"},
          {C<"edCodFiscDefunto">, "RSSMRA80A01H501"}},
         "Codice fiscale non valido",
         C<"edCodFiscDefunto">},
        {"succession: complete",
         "SIVG",
         "420300",
         {{C<"edCognomeDefunto">, "Rossi"},
          {C<"edNomeDefunto">, "Ugo"},
          {C<"edCodFiscDefunto">, CodFiscDiProva()}},
         {}},
        {"guardianship: surname",
         "SIVG",
         "413010",
         {},
         Msg("Il cognome del rappresentato"),
         C<"edCognomeRappr_PN7">},
        {"guardianship: name",
         "SIVG",
         "413010",
         {{C<"edCognomeRappr_PN7">, "Rossi"}},
         Msg("Il nome del rappresentato"),
         C<"edNomeRappr_PN7">},
        {"presumed death: surname",
         "SIVG",
         "400220",
         {},
         Msg("Il cognome del defunto"),
         C<"edCognomePresDefunto">},
        {"presumed death: name",
         "SIVG",
         "400220",
         {{C<"edCognomePresDefunto">, "Rossi"}},
         Msg("Il nome del defunto"),
         C<"edNomePresDefunto">},
        {"support administration: surname",
         "SIVG",
         "413061",
         {},
         Msg("Il cognome del rappresentato"),
         C<"edCognomeRappr_PN10">},
        {"support administration: name",
         "SIVG",
         "413061",
         {{C<"edCognomeRappr_PN10">, "Rossi"}},
         Msg("Il nome del rappresentato"),
         C<"edNomeRappr_PN10">},
        {"seals: surname",
         "GDP",
         "472001",
         {{C<"edNome_PN11">, "Ugo"}},
         Msg("Il cognome o denominazione"),
         C<"edCognome_PN11">},
        {"seals: a partita IVA",
         "GDP",
         "472001",
         {{C<"edCognome_PN11">, "Alfa srl"}, {C<"edCodFisc_PN11">, "01234567897"}},
         {}},
        {"damages: nothing needed", "GDP", "145009", {}, {}},
    };
    for (const CasoRegola &K : Casi) {
        SCOPED_TRACE(K.Nome);
        // The globals are set before Pulisci, and the page is built anew, so no case sees the
        // previous case's panel or messages.
        NotaConOggetto(K.Sistema, K.Codice);
        Utente.Pulisci();
        TPagina P(nullptr);
        ASSERT_TRUE(Apri(P));
        CompilaSpecifici(P, K.Valori);
        // Pressing the A accelerator confirms the page, as the lawyer would from the keyboard.
        Premi(&P, Qt::Key_A);
        if (K.Messaggio.isEmpty()) {
            EXPECT_TRUE(Utente.Testi().isEmpty()) << Utente.Testi().join(u'|').toStdString();
            EXPECT_FALSE(P.isVisible());
            // A confirmed page closes itself with Accepted; ChiudiSeAperta is not needed here.
            EXPECT_EQ(P.result(), QDialog::Accepted);
        } else {
            EXPECT_EQ(Utente.Testi(), QStringList{K.Messaggio});
            EXPECT_TRUE(P.isVisible());
            // On refusal the page stays open and gives the focus to the field named by the rule.
            // The TKoDateEdit controls, which also cast to TKoEdit, are left out of the check
            // below. The other boxes are compared without regard to case because they store upper
            // case.
            EXPECT_EQ(QApplication::focusWidget(), K.Fuoco(P));
            // nothing typed is lost
            for (const auto &[F, V] : K.Valori)
                if (auto *E = qobject_cast<TKoEdit *>(F(P)); E && !qobject_cast<TKoDateEdit *>(E)) {
                    EXPECT_EQ(E->TVal().toUpper(), V.toUpper());
                }
        }
    }
}

// A codice fiscale of blanks is no code: typed, the box drops the blanks as it is
// left (the code is optional); read back from a note, the page and the reprint keep
// it without them, so that it is never saved as blanks.
TEST_F(DatiSpecifici, ASuccessionCodeOfBlanksIsNeverSavedAsBlanks)
{
    NotaConOggetto("SIVG", "420300");
    {
        TPagina P(nullptr);
        ASSERT_TRUE(Apri(P));
        // Three blanks are typed as the optional code, after the two mandatory names.
        CompilaSpecifici(
            P,
            {{C<"edCognomeDefunto">, "Rossi"}, {C<"edNomeDefunto">, "Ugo"}, {C<"edCodFiscDefunto">, "   "}});
        // Enter is sent to whichever control has the focus after typing. The page is expected to
        // confirm with no message, since blanks do not count as a code.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_TRUE(Utente.Testi().isEmpty()) << Utente.Testi().join(u'|').toStdString();
        EXPECT_EQ(P.Record().Causa6.CodiceFiscale, QString());
        if (P.isVisible()) P.QDialog::done(-1);
    }
    // The second half gives the page a code of four blanks, held as a reopened note would hold it,
    // without anything being typed.
    gNIRDatiSpecCausa6.CognomeDeCuis = "ROSSI";
    gNIRDatiSpecCausa6.NomeDeCuis = "UGO";
    gNIRDatiSpecCausa6.CodiceFiscale = "    ";
    TPagina P(nullptr);
    ASSERT_TRUE(Apri(P));
    // The page drops the blanks when it reads the model, not only when a box is left.
    EXPECT_EQ(P.Record().Causa6.CodiceFiscale, QString());
    TRecordNota N;
    N.DatiSpecificiCausa = RecordDatiSpecificiCausaDaModello();
    // ConfermaDatiSpecificiInvariati is used for a note confirmed again without opening the page.
    // Its result must lose the blanks too.
    ConfermaDatiSpecificiInvariati(N);
    EXPECT_EQ(N.DatiSpecificiCausa->Causa6.CodiceFiscale, QString());
    // The XML must never carry the blank code as an element value.
    EXPECT_FALSE(XmlSpecifici(*N.DatiSpecificiCausa).contains(QStringLiteral("<CodiceFiscale>    ")));
}

TEST_F(DatiSpecifici, ACodeThatDoesNotCheckIsAskedAboutAndNoKeepsThePageOnIt)
{
    const struct {
        const char *Nome, *Sistema, *Codice;
        QList<QPair<TCampoPagina, QString>> Valori;
        TCampoPagina Campo;
    } Casi[] = {
        {"codice fiscale of the deceased",
         "SIVG",
         "420300",
         {{C<"edCognomeDefunto">, "Rossi"},
          {C<"edNomeDefunto">, "Ugo"},
          {C<"edCodFiscDefunto">, "RSSMRA80A01H501A"}},
         C<"edCodFiscDefunto">},
        {"partita IVA of the seals",
         "GDP",
         "472001",
         {{C<"edCognome_PN11">, "Alfa srl"}, {C<"edCodFisc_PN11">, "01234567890"}},
         C<"edCodFisc_PN11">},
        {"codice fiscale of the seals",
         "GDP",
         "472001",
         {{C<"edCognome_PN11">, "Rossi"}, {C<"edCodFisc_PN11">, "RSSMRA80A01H501A"}},
         C<"edCodFisc_PN11">},
    };
    for (const auto &K : Casi) {
        // Each case runs twice. Answer 2 ("No") must keep the page open on the code; answer 1
        // ("Sì") must let it close.
        for (const int Risposta : {2, 1}) {   // "No", then "Sì"
            SCOPED_TRACE(std::string(K.Nome) + (Risposta == 1 ? " Sì" : " No"));
            NotaConOggetto(K.Sistema, K.Codice);
            Utente.Pulisci();
            Utente.Risposte = {Risposta};
            TPagina P(nullptr);
            ASSERT_TRUE(Apri(P));
            CompilaSpecifici(P, K.Valori);
            Premi(&P, Qt::Key_A);
            ASSERT_EQ(Utente.Messaggi.size(), 1);
            // Two buttons mark a question. A plain refusal would have one button and would not let
            // "Sì" through.
            EXPECT_EQ(Utente.Messaggi[0].Bottoni.size(), 2);   // a question, not a plain message
            EXPECT_EQ(P.isVisible(), Risposta == 2);
            if (Risposta == 2) {
                EXPECT_EQ(QApplication::focusWidget(), K.Campo(P));
            }
        }
    }
}

// ---------------------------------------------------------------- related case pickers

TEST_F(DatiSpecifici, TheRelatedCaseOfficeAndSubjectArePickedByKeyboard)
{
    NotaConOggetto("SICC", "010003");
    // The office list is loaded from the program's folder before the picker opens, so the search
    // below has entries to find.
    RiempiUffGiud(ExePath + QStringLiteral("Uffici.txt"));
    TPagina P(nullptr);
    ASSERT_TRUE(Apri(P));

    // Alt+U, Space: the office picker; its search box, Enter, confirm.
    Vai(&P, EtichettaDi(&P, Controllo<TKoEdit>(P, "edUfficio")));
    // The script is registered before the Space key that opens the picker, so it runs once the
    // modal dialog is up.
    SulDialogoModale([](QDialog &D) {
        auto &U = static_cast<TFrmDlXMLUffGiud &>(D);
        QTest::keyClick(&U, Qt::Key_R, Qt::AltModifier);
        QTest::keyClicks(U.edCerca, "Tribunale ordinario di Milano");
        QTest::keyClick(U.edCerca, Qt::Key_Return);
        Premi(&U, Qt::Key_C);
    });
    // Space in the office box, reached through its label's accelerator, opens the picker; the
    // script above then drives it.
    QTest::keyClick(Controllo<TKoEdit>(P, "edUfficio"), Qt::Key_Space);
    const TRecordDatiSpecificiCausa R1 = P.Record();
    ASSERT_FALSE(R1.Causa0.CodiceUfficio.isEmpty());
    // The box shows the description found for the picked code. That same lookup is what a reprint
    // uses.
    EXPECT_EQ(Controllo<TKoEdit>(P, "edUfficio")->TVal(),
              DesUfficioCausaRiferimento(R1.Causa0.CodiceUfficio));
    EXPECT_TRUE(
        Controllo<TKoEdit>(P, "edUfficio")->TVal().contains(QLatin1String("MILANO"), Qt::CaseInsensitive));

    // Alt+O, Space: the subject picker; the code goes into the note at once.
    Vai(&P, EtichettaDi(&P, Controllo<TKoEdit>(P, "edOggMN")));
    SulDialogoModale([](QDialog &D) {
        auto &O = static_cast<TFrmDLXMLOggMin &>(D);
        QTest::keyClick(&O, Qt::Key_R, Qt::AltModifier);
        QTest::keyClicks(O.edCerca, "Decreto Ingiuntivo");
        QTest::keyClick(O.edCerca, Qt::Key_Return);
        Premi(&O, Qt::Key_C);
    });
    QTest::keyClick(Controllo<TKoEdit>(P, "edOggMN"), Qt::Key_Space);
    // The subject code reaches the global model at once, without the page being confirmed.
    EXPECT_EQ(gNIRDatiSpecCausa0.CodiceOggetto, "010001");
    // The box shows the description in upper case, while the record rebuilt from the model below
    // gives the list's own casing.
    EXPECT_EQ(Controllo<TKoEdit>(P, "edOggMN")->TVal(), "DECRETO INGIUNTIVO");
    EXPECT_EQ(P.Record().Causa0.CodiceOggetto, "010001");
    // the reprint shows the same description from the note
    EXPECT_EQ(RecordDatiSpecificiCausaDaModello().DesOggettoCausa0, "Decreto Ingiuntivo");
}

// ---------------------------------------------------------------- records

// Values for every panel, as a reopened note holds them.
void ModelloCompleto()
{
    // Gives every panel a full set of values at once, so any subject opened afterwards finds its
    // panel already filled. The fields follow each record's declaration order.
    gNIRDatiSpecCausa0 = {"123", "2024", "0580910098", "010001"};
    gNIRDatiSpecCausa1.DataSfratto = "20250203";
    gNIRDatiSpecCausa1.Provincia = "RM";
    gNIRDatiSpecCausa1.PresenteInCapoluogo = true;
    TDatiSpecCausa2 &F = gNIRDatiSpecCausa2;
    F.TipoDivorzio = 1;
    F.Parte1 = "ROSSI MARIO";
    F.Parte2 = "BIANCHI ANNA";
    F.NumeroMatrimonio = "12a";
    F.RegistroMatrimonio = "II";
    F.Serie = "b";
    F.Citta = "ROMA";
    F.Provincia = "RM";
    F.DataCelebrazione = "20000610";
    F.DataOmologazione = "20200110";
    F.LuogoTrascrizione = "ROMA";
    F.AnnoRegistrazione = "2000";
    gNIRDatiSpecCausa3_8 = {"C", TEsecutivita::NonEsecutivo, Currency::FromInt(2500)};
    gNIRDatiSpecCausa5 = {"ROSSI", "UGO", "ROMA", "19700101", "VERDI", "UGO"};
    gNIRDatiSpecCausa6 = {"AT",       "ROSSI",          "UGO", "ROMA", "19300101", "VIA PO 1", "MILANO",
                          "20240101", CodFiscDiProva(), "B",   "C",    "TUT"};
    gNIRDatiSpecCausa7 = {"SC", "ME", "NERI", "EVA", "TORINO", "20100101", "VIA PO 2", "TORINO"};
    gNIRDatiSpecCausa9 = {"GIALLI", "LEA", "19400101", "BARI", "VIA ROMA 3"};
    gNIRDatiSpecCausa10 = {"BRUNI", "PIO", "LECCE", "19500101", "VIA LECCE 4", "LECCE", "LECCE", "Italiana"};
    // The second field is left empty and the code is a partita IVA that the rules accept without
    // asking, so a reopened seals panel confirms silently.
    gNIRDatiSpecCausa11 = {"ALFA SRL", "", "01234567897", "VIA MILANO 5", "77/2020"};
    gNIRDatiSpecCausa13.LesioniPersonali = true;
}

TEST_F(DatiSpecifici, AReopenedNoteShowsWhatItSavedAndGivesItBackUnchanged)
{
    const struct {
        const char *Sistema, *Codice;
    } Casi[] = {
        {"SICC", "010003"}, {"SICC", "030011"}, {"SICC", "111022"}, {"SICC", "010001"}, {"SIVG", "411620"},
        {"SIVG", "420300"}, {"SIVG", "413010"}, {"SIL", "210001"},  {"SIVG", "400220"}, {"SIVG", "413061"},
        {"GDP", "472001"},  {"GDP", "145009"},  {"GDP", "010001"},
    };
    for (const auto &K : Casi) {
        SCOPED_TRACE(K.Codice);
        NotaConOggetto(K.Sistema, K.Codice);
        // The office code held in Causa0 is looked up in this list when the page and the reprint
        // show it.
        RiempiUffGiud(ExePath + QStringLiteral("Uffici.txt"));
        ModelloCompleto();
        // The expected XML comes from the model alone. The page must reproduce it on opening, and
        // again after confirmation through CompilaRecord.
        const QString Atteso = XmlSpecifici(RecordDatiSpecificiCausaDaModello());
        ASSERT_FALSE(Atteso.isEmpty());
        TPagina P(nullptr);
        ASSERT_TRUE(Apri(P));
        EXPECT_EQ(XmlSpecifici(P.Record()), Atteso);
        Premi(&P, Qt::Key_A);
        EXPECT_TRUE(Utente.Testi().isEmpty()) << Utente.Testi().join(u'|').toStdString();
        TRecordNota N;
        // CompilaRecord is what the outputs read, and it must set DatiSpecificiCausa for every
        // subject listed.
        P.CompilaRecord(N);
        ASSERT_TRUE(N.DatiSpecificiCausa.has_value());
        EXPECT_EQ(XmlSpecifici(*N.DatiSpecificiCausa), Atteso);
    }
}

// A reopened note whose date is not a date (31/02) or whose value is longer than
// its box: the page opens, shows no date and the value whole, and its own check
// names the field; nothing else of the run is lost. The sanction records' dates too.
TEST_F(DatiSpecifici, AReopenedImpossibleDateOrTooLongValueIsLeftToThePagesCheck)
{
    // Modello writes the reopened values after NotaConOggetto. A null Messaggio means the page
    // must confirm, and then Fuoco is not used.
    struct TCaso {
        const char *Nome;
        const char *Sistema, *Codice;
        std::function<void()> Modello;
        const char *Messaggio;
        TCampoPagina Fuoco;
        std::function<void(TPagina &)> Verifica;
    };
    // An impossible date opens as an empty date, so the page's own mandatory-date rule names it:
    // 31/02 yields "è un campo obbligatorio", not a date error.
    const TCaso Casi[] = {
        {"eviction date 31/02", "SICC", "030011", [] { gNIRDatiSpecCausa1.DataSfratto = "20240231"; },
         "La data di intimazione sfratto è un campo obbligatorio", C<"edDataSfratto">,
         [](TPagina &P) { EXPECT_EQ(Controllo<TKoDate>(P, "edDataSfratto")->DVal(), DataNulla); }},
        {"adoption birth date 30/02", "SIVG", "411620",
         [] { gNIRDatiSpecCausa5 = {"ROSSI", "UGO", "ROMA", "19700230", "VERDI", "UGO"}; },
         "La data di nascita è un campo obbligatorio", C<"edAdozioneDataNascita">, nullptr},
        {"marriage year of five digits", "SICC", "111012",
         [] {
             // The five-digit year is shown whole, "20001", and then refused by the year rule. The
             // 31/02 wedding date is shown empty.
             gNIRDatiSpecCausa2.AnnoRegistrazione = "20001";
             gNIRDatiSpecCausa2.DataCelebrazione = "20000231";
         },
         "Anno di registrazione matrimonio non valido", C<"edMatrimAnnoReg">,
         [](TPagina &P) {
             EXPECT_EQ(Controllo<TKoEdit>(P, "edMatrimAnnoReg")->TVal(), "20001");
             EXPECT_EQ(Controllo<TKoDate>(P, "edMatrimDataCelebra")->DVal(), DataNulla);
         }},
        {"sanction record dated 31/02 in a bill", "GDP", "180001",
         [] {
             TVerbaleOSA V;
             V.NumeroVerbale = "V1";
             // A sanction record dated 31/02 inside a bill reads back with a null date. The rest
             // of its bill is kept, and the page still confirms with no message.
             V.DataVerbale = "20240231";
             gNIRDatiSpecCausa12.Cartelle = {{"12345678901234567", {V}}};
         },
         nullptr, nullptr,
         [](TPagina &P) {
             const TDatiSpecCausa12 D = Controllo<TPannelloVerbali>(P, "pnDatiSpecificiCausa12")->Dati();
             ASSERT_EQ(D.Cartelle.size(), 1);
             EXPECT_EQ(D.Cartelle[0].Verbali[0].DataVerbale, DataNulla);
         }},
    };
    for (const TCaso &K : Casi) {
        SCOPED_TRACE(K.Nome);
        NotaConOggetto(K.Sistema, K.Codice);
        K.Modello();
        Utente.Pulisci();
        TPagina P(nullptr);
        ASSERT_TRUE(Apri(P));
        if (K.Verifica) K.Verifica(P);
        Premi(&P, Qt::Key_A);
        // Cases without a message check only that confirmation raised nothing, and skip the focus
        // checks.
        if (!K.Messaggio) {
            EXPECT_TRUE(Utente.Testi().isEmpty()) << Utente.Testi().join(u'|').toStdString();
            continue;
        }
        EXPECT_EQ(Utente.Testi(), QStringList{QString::fromUtf8(K.Messaggio)});
        EXPECT_TRUE(P.isVisible());
        EXPECT_EQ(QApplication::focusWidget(), K.Fuoco(P));
        // Refused pages are still open and are closed with -1, so the next case starts with no
        // dialog on screen.
        if (P.isVisible()) P.QDialog::done(-1);
    }
}

TEST_F(DatiSpecifici, CodesTheListsDoNotHoldShowNoChoiceOrTheFirstAsEachListFallsBack)
{
    NotaConOggetto("SIVG", "420300");
    gNIRDatiSpecCausa6.TipoAttoIntroduttivo = "ZZ";
    gNIRDatiSpecCausa6.TipoTestamento = "Z";
    gNIRDatiSpecCausa6.ParteCheAgisce = "Z";
    gNIRDatiSpecCausa6.QualitaRappresentanza = "ZZ";
    // The page is never opened. Each combo box has already picked its item from the model at
    // construction.
    TPagina P(nullptr);
    // A code missing from a list with no fallback leaves the box with no choice (index -1), and
    // the record then carries an empty code.
    EXPECT_EQ(Controllo<TKoComboBox>(P, "edTipoAttoIntro_PN6")->currentIndex(), -1);
    EXPECT_EQ(Controllo<TKoComboBox>(P, "edTipoTestamento")->currentText(), "non specificato");
    EXPECT_EQ(Controllo<TKoComboBox>(P, "edParteCheAgisce")->currentIndex(), -1);
    EXPECT_EQ(Controllo<TKoComboBox>(P, "edQualitaRappr")->currentText(), "non specificata");
    const TDatiSpecCausa6 S = P.Record().Causa6;
    EXPECT_EQ(S.TipoAttoIntroduttivo, "");
    // The will type falls back to its first item, "non specificato", and the record carries that
    // item's code "E" instead of the unknown "Z".
    EXPECT_EQ(S.TipoTestamento, "E");
    EXPECT_EQ(S.ParteCheAgisce, "");
    EXPECT_EQ(S.QualitaRappresentanza, "");
}

TEST_F(DatiSpecifici, WhatIsTypedIsWhatTheXmlCarries)
{
    const struct {
        const char *Nome, *Sistema, *Codice;
        QList<QPair<TCampoPagina, QString>> Valori;
        const char *Xml;
    } Casi[] = {
        {"related case, number without year",
         "SICC",
         "010003",
         {{C<"edNRGNumero">, "123"}},
         "<DatiAggiuntiviAC><Numero/><CodiceUfficio/><CodiceOggetto/></DatiAggiuntiviAC>"},
        {"eviction",
         "SICC",
         "030011",
         {{C<"edDataSfratto">, "03022025"}, {C<"edProvincia">, "rm"}},
         "<DatiAggiuntiviCS><DataSfratto>03/02/2025</DataSfratto><Provincia>RM</Provincia>"
         "<PresenteInCapoluogo>N</PresenteInCapoluogo></DatiAggiuntiviCS>"},
        {"labour injunction, consignment, not executive",
         "SIL",
         "210001",
         {{C<"edValoreRichiesto_PN8">, "1500"},
          {C<"edTipoValoreRichiesto_PN8">, "C"},
          {C<"rgTipoDecreto_PN8">, "1"}},
         "<DatiAggiuntiviDI><TipoDecreto>B</TipoDecreto><TipoEsecutivita>D</TipoEsecutivita>"
         "<ValoreRichiesto>1.500,00</ValoreRichiesto></DatiAggiuntiviDI>"},
        {"injunction, zero",
         "SICC",
         "010001",
         {},
         "<DatiAggiuntiviDI><TipoDecreto>A</TipoDecreto><TipoEsecutivita>A</TipoEsecutivita>"
         "<ValoreRichiesto/></DatiAggiuntiviDI>"},
        {"guardianship",
         "SIVG",
         "413010",
         {{C<"edTipoAttoIntro_PN7">, "S"},
          {C<"edCognomeRappr_PN7">, "neri"},
          {C<"edNomeRappr_PN7">, "eva"},
          {C<"edIndirizzoRappr_PN7">, "via po 2"},
          {C<"edCittaRappr_PN7">, "torino"}},
         "<DatiAggiuntiviTuteleCuratele><TipoAttoIntroduttivo>SC</TipoAttoIntroduttivo>"
         "<TipologiaRappresentato>IN</TipologiaRappresentato><CognomeRappresentato>NERI</"
         "CognomeRappresentato>"
         "<NomeRappresentato>EVA</NomeRappresentato><LuogoNascita/><DataNascita/><Indirizzo>VIA PO "
         "2</Indirizzo>"
         "<Citta>TORINO</Citta><IndirizzoCitta>VIA PO 2 "
         "TORINO</IndirizzoCitta></DatiAggiuntiviTuteleCuratele>"},
        {"damages",
         "GDP",
         "145009",
         {},
         "<DatiAggiuntiviRD><LesioniPersonali>false</LesioniPersonali></DatiAggiuntiviRD>"},
    };
    // Each case confirms the page before reading the record. Every fragment is therefore the one
    // written for an accepted page.
    for (const auto &K : Casi) {
        SCOPED_TRACE(K.Nome);
        NotaConOggetto(K.Sistema, K.Codice);
        Utente.Pulisci();
        TPagina P(nullptr);
        ASSERT_TRUE(Apri(P));
        CompilaSpecifici(P, K.Valori);
        Premi(&P, Qt::Key_A);
        EXPECT_TRUE(Utente.Testi().isEmpty()) << Utente.Testi().join(u'|').toStdString();
        QString Xml = XmlSpecifici(P.Record());
        // Line breaks are removed and the whitespace between tags is collapsed. This lets the
        // one-line expected fragments match however the XML is indented.
        Xml.remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
        Xml.replace(QRegularExpression(QStringLiteral(">\\s+<")), QStringLiteral("><"));
        // The fragment shows each value's conversion: "03022025" becomes "03/02/2025", "rm"
        // becomes "RM", "1500" becomes "1.500,00", and a number without a year leaves <Numero/>
        // empty. A zero amount gives an empty <ValoreRichiesto/>.
        EXPECT_TRUE(Xml.contains(QString::fromUtf8(K.Xml))) << Xml.toStdString();
    }
}

TEST_F(DatiSpecifici, InGDPTheInjunctionShowsTheAmountAskedOfEachCounterparty)
{
    NotaConOggetto("GDP", "010001");
    gNIRConvenutoPrinc.IdParte = "CO1";
    gNIRConvenutoPrinc.Cognome = "NERI";
    gNIRConvenutoPrinc.Nome = "UGO";
    gNIRConvenutoPrinc.ImportoRichiesto = Currency::FromInt(1200);
    TValoriParte A;
    // The extra party is cleared before its few fields are set, so no value from elsewhere shows
    // in the grid.
    SvuotaValoriParte(A);
    A.IdParte = "CO2";
    A.Cognome = "BRUNI";
    A.ImportoRichiesto = Currency::FromRaw(3004500);
    gNIRArAltriConvenuti = {A};
    TPagina P(nullptr);
    ASSERT_TRUE(Apri(P));
    // Three rows: the main counterparty is on row 1 and the other on row 2. Cells is indexed
    // column first, then row.
    ASSERT_EQ(Controllo<TKoStringGrid>(P, "grDettaglio_PN3")->RowCount(), 3);
    EXPECT_EQ(Controllo<TKoStringGrid>(P, "grDettaglio_PN3")->Cells(1, 1), "NERI UGO");
    EXPECT_EQ(Controllo<TKoStringGrid>(P, "grDettaglio_PN3")->Cells(2, 1), "1.200,00");
    EXPECT_EQ(Controllo<TKoStringGrid>(P, "grDettaglio_PN3")->Cells(1, 2), "BRUNI");
    // A raw value of 3004500 appears as 300,45, so the raw form carries four implied decimals
    // (3004500 / 10000 = 300.45).
    EXPECT_EQ(Controllo<TKoStringGrid>(P, "grDettaglio_PN3")->Cells(2, 2), "300,45");
}

}   // namespace
