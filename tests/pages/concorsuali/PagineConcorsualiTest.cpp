// The three pages of an insolvency note driven by keyboard: the proceedings page
// (opening, debt value, court fee, the petitioning party locked once confirmed),
// the debtor's page (its rules in order, the kind of business) and the creditor's
// page (category and subcategory, its rules), each with what it commits and the
// record it hands to the outputs.
#include "SupportoConcorsuali.h"
#include "tests/support/CodiciProva.h"

#include "Src/model/RegoleConcorsuali.h"

namespace {

// Fixture for all the page tests. Each test starts on a fresh note for the "APC" pages. The two
// static calculator hooks are saved when the fixture is built, before any test body replaces them,
// and put back at teardown.
class PagineConcorsuali : public ::testing::Test {
protected:
    void SetUp() override { NuovaNotaDiPagina(QStringLiteral("APC")); }
    // The hooks are restored before the note is cleared. Tests install lambdas that capture their
    // own locals by reference, so a later test calling a hook that was left in place would reach
    // destroyed variables.
    void TearDown() override
    {
        TFrmDlNIRDatiConcorsuali::ApriCalcoloContribUni = CalcoloContribUni;
        TFrmDlNIRDatiParte::ApriCalcoloCodFisc = CalcoloCodFisc;
        PulisciNIR();
    }
    // Records every message the pages show (Messaggi, Testi) and hands out the queued Risposte to
    // questions. Tests that loop over cases call Pulisci so each case sees only its own messages.
    TInterazioneTest Utente;
    // Copied at fixture construction, which happens before the test body runs, so this is the
    // production hook and not a test lambda.
    const TApriCalcoloContribUniAPC CalcoloContribUni = TFrmDlNIRDatiConcorsuali::ApriCalcoloContribUni;
    const TApriCalcoloCodFisc CalcoloCodFisc = TFrmDlNIRDatiParte::ApriCalcoloCodFisc;
};

// ---------------------------------------------------------------- proceedings

TEST_F(PagineConcorsuali, ProceedingsConfirmedAsTheyOpenAreACreditorsPetitionAndLockTheParty)
{
    // Euro counts ten-thousandths, so 123456700 / 10000 gives 12.345,67. The page must show this
    // value as its starting debt.
    gNIRValoreControversia = Euro(123456700);   // 12.345,67 from the model
    TFrmDlNIRDatiConcorsuali P(nullptr);
    ASSERT_TRUE(Apri(P));
    EXPECT_EQ(P.windowTitle(), QStringLiteral("Dati Concorsuali"));
    EXPECT_EQ(QApplication::focusWidget(), P.edValoreDebito);
    EXPECT_EQ(P.edValoreDebito->NVal(), Euro(123456700));
    EXPECT_EQ(P.edTipoIscrizione->currentText(), QStringLiteral("Prefallimentare"));
    EXPECT_EQ(P.rgParteIstante->Items(),
              (QStringList{"Debitore", "Creditore", "Pubblico Ministero", "Ufficio", "Curatore"}));
    // With no opening set in the model, the page starts on button 1, "Creditore".
    EXPECT_EQ(P.rgParteIstante->NVal(), 1);
    for (int i = 0; i < 5; ++i) {
        // Only "Debitore" (0) and "Creditore" (1) can be chosen; buttons 2 to 4 are disabled.
        EXPECT_EQ(P.rgParteIstante->Bottone(i)->isEnabled(), i < 2) << i;
    }
    EXPECT_EQ(P.rgContribUni->NVal(), 0);
    EXPECT_FALSE(P.edImportoContribUni->isEnabled());

    // Down from "Creditore" passes over nothing: the other parties are disabled.
    ScegliVoce(&P, Qt::Key_P, +3);
    // Three steps down from index 1 would reach buttons 2, 3 and 4, but all of them are disabled,
    // so the choice stays at 1.
    EXPECT_EQ(P.rgParteIstante->NVal(), 1);
    Premi(&P, Qt::Key_A);
    EXPECT_EQ(P.result(), QDialog::Accepted);
    // Confirming with valid data raises no message of any kind.
    EXPECT_TRUE(Utente.Testi().isEmpty());
    EXPECT_EQ(gNIRTipoApertura, TTipoApertura::Creditore);
    EXPECT_EQ(gNIRValoreControversia, Euro(123456700));
    // Index 0 of the registration kind is the "Prefallimentare" shown at opening. The fee stays
    // exempt with a zero amount because the option was never touched.
    const TRecordDatiConcorsuali R = P.Record();
    EXPECT_EQ(R.IdxTipoIscrizione, 0);
    EXPECT_EQ(R.ContribUni.Tipo, cuEsente);
    EXPECT_TRUE(R.ContribUni.Importo.IsZero());
    TRecordNota N;
    // CompilaRecord must fill the note's proceedings slot, and that slot carries the same party
    // index as the page.
    P.CompilaRecord(N);
    ASSERT_TRUE(N.Esecuzioni.DatiConcorsuali);
    EXPECT_EQ(N.Esecuzioni.DatiConcorsuali->IdxParteIstante, 1);

    // Shown again: the party cannot be changed, the opening is recomputed from it.
    gNIRTipoApertura = TTipoApertura::Nessuna;
    // The same page object is reopened after the model's opening has been reset to Nessuna. Once
    // the party is confirmed the whole group is disabled, so the up arrow cannot move it.
    // Confirming again rebuilds the opening from party 1.
    ASSERT_TRUE(Apri(P));
    EXPECT_FALSE(P.rgParteIstante->isEnabled());
    ScegliVoce(&P, Qt::Key_P, -1);
    EXPECT_EQ(P.rgParteIstante->NVal(), 1);
    Premi(&P, Qt::Key_A);
    EXPECT_EQ(gNIRTipoApertura, TTipoApertura::Creditore);
}

TEST_F(PagineConcorsuali, TheDebtorsOwnPetitionAndTheDebtTypedOpenTheProceeding)
{
    TFrmDlNIRDatiConcorsuali P(nullptr);
    ASSERT_TRUE(Apri(P));
    Vai(&P, P.lbValoreDebito);
    ASSERT_EQ(QApplication::focusWidget(), P.edValoreDebito);
    // The separator comes from KoSeparatoreDecimale, so the typed text matches the locale's
    // decimal separator. "1234567" + separator + "89" is 1.234.567,89, which at ten-thousandths is
    // Euro(12345678900), checked below.
    Scrivi(QStringLiteral("1234567") + KoSeparatoreDecimale() + QStringLiteral("89"));
    // One step up from "Creditore" reaches "Debitore", which is enabled.
    ScegliVoce(&P, Qt::Key_P, -1);
    EXPECT_EQ(P.rgParteIstante->NVal(), 0);
    Premi(&P, Qt::Key_A);
    EXPECT_EQ(gNIRTipoApertura, TTipoApertura::Debitore);
    EXPECT_EQ(gNIRValoreControversia, Euro(12345678900));
}

TEST_F(PagineConcorsuali, TheOpeningInTheModelChoosesThePartyTheProceedingsPageShows)
{
    // Each model opening code is paired with the button the page should preselect. An empty code
    // and "0000" both fall back to 1.
    const struct {
        const char *Apertura;
        int Parte;
    } Casi[] = {{"", 1}, {"0000", 1}, {"0002", 0}, {"0001", 2}, {"0004", 4}};
    for (const auto &C : Casi) {
        gNIRTipoApertura = Cod<TTipoApertura>(C.Apertura);
        // No Apri call here: the party is chosen when the page is constructed.
        TFrmDlNIRDatiConcorsuali P(nullptr);
        EXPECT_EQ(P.rgParteIstante->NVal(), C.Parte) << C.Apertura;
    }
}

TEST_F(PagineConcorsuali, TheCourtFeeOptionAndTheCalculatorSetTheAmount)
{
    TFrmDlNIRDatiConcorsuali P(nullptr);
    ASSERT_TRUE(Apri(P));
    // "Euro" opens the amount; "Esente" takes it back to zero and closes it.
    ScegliVoce(&P, Qt::Key_C, +1);
    // Option 1 is "Euro", which enables the amount field.
    EXPECT_EQ(P.rgContribUni->NVal(), 1);
    EXPECT_TRUE(P.edImportoContribUni->isEnabled());
    Vai(&P, P.lbImportoContribUni);
    ASSERT_EQ(QApplication::focusWidget(), P.edImportoContribUni);
    Scrivi(QStringLiteral("98"));
    // Going back to option 0 must discard the 98 typed above as well as disable the field.
    ScegliVoce(&P, Qt::Key_C, -1);
    EXPECT_EQ(P.rgContribUni->NVal(), 0);
    EXPECT_TRUE(P.edImportoContribUni->NVal().IsZero());
    EXPECT_FALSE(P.edImportoContribUni->isEnabled());

    // Each case sets what the fake calculator returns: its result text, whether it was confirmed,
    // and the option and amount the page must end up with. The cases share one page and run in
    // order.
    struct {
        const char *Nome;
        bool Confermato;
        const char *Risultato;
        int Opzione;
        Currency Importo;
    } const Casi[] = {
        {"an amount", true, "518,00", 1, Euro(5180000)},
        {"confirmed with no amount", true, "", 0, Currency()},
        {"another amount", true, "1.686,00", 1, Euro(16860000)},
        {"cancelled", false, "98,00", 1, Euro(16860000)},
    };
    for (const auto &C : Casi) {
        Currency Valore;
        // The lambda captures Valore and C by reference. It is reinstalled on every pass, so it
        // always reports the current case.
        TFrmDlNIRDatiConcorsuali::ApriCalcoloContribUni = [&](QWidget *, Currency V, QString &R) {
            Valore = V;
            R = QString::fromUtf8(C.Risultato);
            return C.Confermato;
        };
        Vai(&P, P.lbValoreDebito);
        // Without selectAll, the typing would be added to the value from the previous pass instead
        // of replacing it.
        P.edValoreDebito->selectAll();
        Scrivi(QStringLiteral("50000"));
        Premi(&P, Qt::Key_U);
        // The calculator receives the current debt value: 50000 at ten-thousandths is
        // Euro(500000000).
        EXPECT_EQ(Valore, Euro(500000000)) << C.Nome;
        EXPECT_EQ(P.rgContribUni->NVal(), C.Opzione) << C.Nome;
        EXPECT_EQ(P.edImportoContribUni->NVal(), C.Importo) << C.Nome;
        EXPECT_EQ(P.edImportoContribUni->isEnabled(), C.Opzione == 1) << C.Nome;
        if (C.Opzione == 1) {
            // When an amount is taken, focus moves to the amount field so it can be adjusted.
            EXPECT_EQ(QApplication::focusWidget(), P.edImportoContribUni) << C.Nome;
        }
    }
    Premi(&P, Qt::Key_A);
    // The last accepted calculator result, 1.686,00, is what gets committed, under the "versato"
    // kind.
    EXPECT_EQ(P.Record().ContribUni.Importo, Euro(16860000));
    EXPECT_EQ(P.Record().ContribUni.Tipo, cuVersato);
}

// ---------------------------------------------------------------- debtor

struct CasoDebitore {
    const char *Nome;
    const char *Tipo;   // typed in the kind list; empty keeps "Ditta individuale"
    // Typed in this order through each field's label. Empty strings are skipped, so the field
    // keeps what the page opened with.
    QString Denominazione, Cognome, NomeDebitore, CodFisc, PartitaIVA;
    QList<int> Risposte;     // to the questions about invalid codes
    const char *Messaggio;   // the only message; empty: a question only; null: accepted
    // Pointer to the edit field that must hold focus after a rejected confirm. It is null for the
    // accepted cases.
    TKoEdit *TFrmDlNIRDatiDebitoreAPC::*Fuoco;
};

TEST_F(PagineConcorsuali, TheDebtorsRulesInOrder)
{
    const QString CF = CodFiscDiProva();
    // The cases are ordered to show which rule wins. A blank name is reported before the missing
    // surname, name or code. "Societa'" drops the surname and name but still needs the code. For a
    // code or partita IVA that does not check, answer 2 leaves the page open with focus on that
    // field, while answer 1 accepts.
    const CasoDebitore Casi[] = {
        {"nothing typed",
         "",
         "",
         "",
         "",
         "",
         "",
         {},
         "La denominazione è un campo obbligatorio",
         &TFrmDlNIRDatiDebitoreAPC::edDenominazione},
        {"a name of blanks",
         "",
         "   ",
         "ROSSI",
         "MARIO",
         CF,
         "",
         {},
         "La denominazione è un campo obbligatorio",
         &TFrmDlNIRDatiDebitoreAPC::edDenominazione},
        {"sole trader without surname",
         "",
         "ALFA",
         "",
         "MARIO",
         CF,
         "",
         {},
         "Il cognome è un campo obbligatorio",
         &TFrmDlNIRDatiDebitoreAPC::edCognome},
        {"sole trader without name",
         "",
         "ALFA",
         "ROSSI",
         "",
         CF,
         "",
         {},
         "Il nome è un campo obbligatorio",
         &TFrmDlNIRDatiDebitoreAPC::edNome},
        {"sole trader without code",
         "",
         "ALFA",
         "ROSSI",
         "MARIO",
         "",
         "",
         {},
         "Il codice fiscale è un campo obbligatorio",
         &TFrmDlNIRDatiDebitoreAPC::edCodFisc},
        {"partnership without names or code",
         "Societa'",
         "ALFA",
         "",
         "",
         "",
         "",
         {},
         "Il codice fiscale è un campo obbligatorio",
         &TFrmDlNIRDatiDebitoreAPC::edCodFisc},
        {"company, code that does not check, not kept",
         "Societar",
         "ALFA",
         "",
         "",
         CodFiscErrato(),
         "",
         {2},
         "",
         &TFrmDlNIRDatiDebitoreAPC::edCodFisc},
        {"partita IVA that does not check, not kept",
         "Societar",
         "ALFA",
         "",
         "",
         CF,
         "01234567890",
         {2},
         "",
         &TFrmDlNIRDatiDebitoreAPC::edPartitaIVA},
        {"partnership without names", "Societa'", "ALFA", "", "", CF, "", {}, nullptr, nullptr},
        {"company with partita IVA as its code",
         "Societar",
         "ALFA SPA",
         "",
         "",
         PartitaIvaDiProva,
         PartitaIvaDiProva,
         {},
         nullptr,
         nullptr},
        {"code that does not check, kept",
         "",
         "ALFA",
         "ROSSI",
         "MARIO",
         CodFiscErrato(),
         "",
         {1},
         nullptr,
         nullptr},
    };
    for (const CasoDebitore &C : Casi) {
        SCOPED_TRACE(C.Nome);
        // Each case gets a new note, an empty message log and its own answers, all before the page
        // opens and starts checking.
        NuovaNotaDiPagina(QStringLiteral("APC"));
        Utente.Pulisci();
        Utente.Risposte = C.Risposte;
        TFrmDlNIRDatiDebitoreAPC P(nullptr);
        ASSERT_TRUE(Apri(P));
        EXPECT_EQ(QApplication::focusWidget(), P.edDenominazione);
        // An empty Tipo keeps the default "Ditta individuale".
        if (*C.Tipo) {
            Vai(&P, P.lbTipoImpresa);
            Scrivi(QString::fromUtf8(C.Tipo));
        }
        const QList<QPair<TKoLabel *, QString>> Campi = {{P.lbDenominazione, C.Denominazione},
                                                         {P.lbCognome, C.Cognome},
                                                         {P.lbNome, C.NomeDebitore},
                                                         {P.lbCodFisc, C.CodFisc},
                                                         {P.lbPartitaIVA, C.PartitaIVA}};
        for (const auto &[L, V] : Campi) {
            if (V.isEmpty()) continue;
            Vai(&P, L);
            Scrivi(V);
        }
        Premi(&P, Qt::Key_A);
        // A null Messaggio means the confirm must close the page and commit the values exactly as
        // typed.
        if (!C.Messaggio) {
            EXPECT_EQ(P.result(), QDialog::Accepted) << Utente.Testi().join(u'|').toStdString();
            EXPECT_EQ(gNIRDebitoreAPC.Denominazione, C.Denominazione);
            EXPECT_EQ(gNIRDebitoreAPC.CodiceFiscale, C.CodFisc);
            EXPECT_EQ(gNIRDebitoreAPC.PartitaIVA, C.PartitaIVA);
            continue;
        }
        EXPECT_TRUE(P.isVisible());
        // Exactly one message is expected. An empty Messaggio means that one message is a question
        // with buttons and no plain message follows it.
        ASSERT_EQ(Utente.Messaggi.size(), 1) << Utente.Testi().join(u'|').toStdString();
        if (*C.Messaggio) {
            EXPECT_EQ(Utente.Messaggi[0].Testo, QString::fromUtf8(C.Messaggio));
            EXPECT_TRUE(Utente.Messaggi[0].Bottoni.isEmpty());
        } else {
            EXPECT_FALSE(Utente.Messaggi[0].Bottoni.isEmpty());   // the question, nothing after it
        }
        EXPECT_EQ(QApplication::focusWidget(), P.*C.Fuoco);
        // A rejected confirm leaves the model's debtor untouched.
        EXPECT_TRUE(gNIRDebitoreAPC.Denominazione.isEmpty());   // nothing committed
    }
}

TEST_F(PagineConcorsuali, ACompanyKeepsTheNamesTypedBeforeAndStoresThem)
{
    TFrmDlNIRDatiDebitoreAPC P(nullptr);
    ASSERT_TRUE(Apri(P));
    EXPECT_EQ(P.windowTitle(), QStringLiteral("Dati del Debitore"));
    EXPECT_EQ(P.edTipoImpresa->currentText(), QStringLiteral("Ditta individuale"));
    // The list holds 46 entries and stays disabled for the default sole-trader kind.
    EXPECT_EQ(P.edRagioneSociale->count(), 46);
    EXPECT_FALSE(P.edRagioneSociale->isEnabled());
    // For a sole trader, both surname and name are mandatory.
    EXPECT_TRUE(TFrmDlNIRDatiParte::Obbligatoria(P.lbCognome));
    EXPECT_TRUE(TFrmDlNIRDatiParte::Obbligatoria(P.lbNome));
    // Typed in lower case; the page stores the text in upper case, as checked below.
    Riempi(P, {{P.lbDenominazione, "BETA"}, {P.lbCognome, "rossi"}, {P.lbNome, "anna"}});

    // For each kind typed, in order: whether the legal-form list is enabled, whether the name
    // fields are enabled, and whether they are mandatory.
    const struct {
        const char *Tipo;
        bool Ragione, Nomi, NomiObbligatori;
    } Regola[] = {
        {"Societa'", false, true, false}, {"Ditta", false, true, true}, {"Societar", true, false, false}};
    for (const auto &R : Regola) {
        Vai(&P, P.lbTipoImpresa);
        Scrivi(QString::fromUtf8(R.Tipo));
        QTest::qWait(500);   // the list's search starts afresh
        EXPECT_EQ(P.edRagioneSociale->isEnabled(), R.Ragione) << R.Tipo;
        EXPECT_EQ(P.edCognome->isEnabled(), R.Nomi) << R.Tipo;
        EXPECT_EQ(P.edNome->isEnabled(), R.Nomi) << R.Tipo;
        EXPECT_EQ(TFrmDlNIRDatiParte::Obbligatoria(P.lbCognome), R.NomiObbligatori) << R.Tipo;
        EXPECT_EQ(TFrmDlNIRDatiParte::Obbligatoria(P.lbNome), R.NomiObbligatori) << R.Tipo;
    }
    // The surname survives passing through "Societar", where it is disabled.
    EXPECT_EQ(P.edCognome->TVal(), QStringLiteral("ROSSI"));
    Vai(&P, P.lbRagioneSociale);
    Scrivi(QStringLiteral("Mutua"));   // a closed list searches by the first letters
    EXPECT_EQ(P.edRagioneSociale->currentText(), QStringLiteral("Mutua assicurazione"));
    Vai(&P, P.lbCodFisc);
    Scrivi(PartitaIvaDiProva);
    Premi(&P, Qt::Key_A);
    ASSERT_EQ(P.result(), QDialog::Accepted) << Utente.Testi().join(u'|').toStdString();
    // Names typed while the kind allowed them are still committed, in upper case, after switching
    // to a company.
    EXPECT_EQ(gNIRDebitoreAPC.Denominazione, QStringLiteral("BETA"));
    EXPECT_EQ(gNIRDebitoreAPC.Cognome, QStringLiteral("ROSSI"));
    EXPECT_EQ(gNIRDebitoreAPC.Nome, QStringLiteral("ANNA"));
    TRecordNota N;
    P.CompilaRecord(N);
    ASSERT_TRUE(N.Esecuzioni.DebitoreAPC);
    // Index 2 is the kind reached by typing "Societar" last.
    EXPECT_EQ(N.Esecuzioni.DebitoreAPC->IdxTipoImpresa, 2);
    // CodRagioneSociale turns the stored index into the code of the entry chosen by typing
    // "Mutua".
    EXPECT_EQ(CodRagioneSociale.value(N.Esecuzioni.DebitoreAPC->IdxRagioneSociale), QStringLiteral("MA"));
}

TEST_F(PagineConcorsuali, TheDebtorsPageShowsTheDebtorOfTheModelAndTheCalculatorGivesItsCode)
{
    gNIRDebitoreAPC.Denominazione = QStringLiteral("GAMMA");
    gNIRDebitoreAPC.Cognome = QStringLiteral("VERDI");
    gNIRDebitoreAPC.Nome = QStringLiteral("LUCA");
    TDatiCalcoloCodFisc Dato;
    // The fake calculator records what the page sends and returns a test code.
    TFrmDlNIRDatiParte::ApriCalcoloCodFisc = [&](QWidget *, TDatiCalcoloCodFisc &D) {
        Dato = D;
        D.CodiceFiscale = CodFiscDiProva();
        return true;
    };
    TFrmDlNIRDatiDebitoreAPC P(nullptr);
    ASSERT_TRUE(Apri(P));
    // An opened page shows the debtor already in the model.
    EXPECT_EQ(P.Debitore().Denominazione, QStringLiteral("GAMMA"));
    Premi(&P, Qt::Key_L);
    EXPECT_EQ(Dato.Cognome, QStringLiteral("VERDI"));
    EXPECT_EQ(Dato.Nome, QStringLiteral("LUCA"));
    // This page asks the calculator not to check for changes, unlike the creditor's page.
    EXPECT_FALSE(Dato.ChiediSeModificato);
    // The returned code fills the code field, and focus moves to it.
    EXPECT_EQ(P.edCodFisc->TVal(), CodFiscDiProva());
    EXPECT_EQ(QApplication::focusWidget(), P.edCodFisc);
}

// ---------------------------------------------------------------- creditor

TEST_F(PagineConcorsuali, TheCreditorsRulesInOrder)
{
    // In the "nothing typed" case a one-letter province is also typed, yet the surname message is
    // expected, so the surname is checked before the province. A province of blanks is accepted
    // like an empty one.
    const struct {
        const char *Nome;
        QString Cognome, Provincia;
        const char *Messaggio;
        TKoEdit *TFrmDlNIRDatiCreditoreAPC::*Fuoco;
    } Casi[] = {
        {"nothing typed", "", "R", "Cognome o denominazione è un campo obbligatorio",
         &TFrmDlNIRDatiCreditoreAPC::edCognome},
        {"a name of blanks", "  ", "", "Cognome o denominazione è un campo obbligatorio",
         &TFrmDlNIRDatiCreditoreAPC::edCognome},
        {"a province of one letter", "ROSSI", "R", "Provincia non valida",
         &TFrmDlNIRDatiCreditoreAPC::edProvincia},
        {"a province of blanks", "ROSSI", "  ", nullptr, nullptr},
        {"a province", "ROSSI", "rm", nullptr, nullptr},
    };
    for (const auto &C : Casi) {
        SCOPED_TRACE(C.Nome);
        // Each case starts from a fresh note, an empty message log and a new page.
        NuovaNotaDiPagina(QStringLiteral("APC"));
        Utente.Pulisci();
        TFrmDlNIRDatiCreditoreAPC P(nullptr);
        ASSERT_TRUE(Apri(P));
        EXPECT_EQ(QApplication::focusWidget(), P.edCognome);
        for (const auto &[L, V] :
             QList<QPair<TKoLabel *, QString>>{{P.lbCognome, C.Cognome}, {P.lbProvincia, C.Provincia}}) {
            if (V.isEmpty()) continue;
            Vai(&P, L);
            Scrivi(V);
        }
        Premi(&P, Qt::Key_A);
        if (!C.Messaggio) {
            EXPECT_EQ(P.result(), QDialog::Accepted) << Utente.Testi().join(u'|').toStdString();
            EXPECT_EQ(gNIRCreditoreAPC.Cognome, C.Cognome);
            continue;
        }
        // Exactly one message must be shown, and it must be the expected text.
        EXPECT_EQ(Utente.Testi(), QStringList{QString::fromUtf8(C.Messaggio)});
        EXPECT_EQ(QApplication::focusWidget(), P.*C.Fuoco);
        EXPECT_TRUE(P.isVisible());
        // A rejected confirm commits nothing to the model's creditor.
        EXPECT_TRUE(gNIRCreditoreAPC.Cognome.isEmpty());
    }
}

TEST_F(PagineConcorsuali, EveryChoiceOfCategoryOrSubcategoryStartsThePersonAfresh)
{
    TFrmDlNIRDatiCreditoreAPC P(nullptr);
    ASSERT_TRUE(Apri(P));
    EXPECT_EQ(P.windowTitle(), QStringLiteral("Dati del Creditore"));
    // All nine categories are visible without scrolling.
    EXPECT_EQ(P.edCategoria->count(), 9);
    EXPECT_EQ(P.edCategoria->maxVisibleItems(), 9);
    EXPECT_EQ(P.edSottoCategoria->currentText(), QStringLiteral("Artigiano"));
    EXPECT_TRUE(P.edNome->isEnabled());

    // Fills the person-only fields: name, birthplace, and the birth date typed as the digits
    // 01011980.
    const auto Persona = [&] {
        Riempi(P, {{P.lbNome, "mario"}, {P.lbLocNascita, "roma"}});
        Vai(&P, P.lbDataNascita);
        Scrivi(QStringLiteral("01011980"));
    };
    // The steps share one page and run in order. Each step sets its expected category,
    // subcategory, whether it is a natural person and the creditor code derived from the record.
    const struct {
        const char *Nome;
        TKoLabel *Etichetta;
        const char *Scritto;
        const char *Categoria, *SottoCategoria;
        bool PersonaFisica;
        const char *Codice;
    } Passi[] = {
        {"another kind of person", P.lbCategoria, "Lavoratore", "Lavoratore dipendente", "Operaio", true,
         "31"},
        {"from a person to a person", P.lbSottoCategoria, "Imp", "Lavoratore dipendente", "Impiegato", true,
         "32"},
        {"a category without subcategories", P.lbCategoria, "Non", "Non specificato", "", false, "99"},
        {"a firm", P.lbCategoria, "Capitale", "Capitale di credito", "Istituto di credito", false, "51"},
    };
    for (const auto &S : Passi) {
        SCOPED_TRACE(S.Nome);
        // The person fields are refilled only while they are enabled, so after "Non specificato"
        // they stay empty. The checks below then confirm that a change to a firm keeps them
        // cleared and disabled.
        if (P.edNome->isEnabled()) Persona();
        Vai(&P, S.Etichetta);
        Scrivi(QString::fromUtf8(S.Scritto));
        QTest::qWait(500);   // the list's search starts afresh
        EXPECT_EQ(P.edCategoria->currentText(), QString::fromUtf8(S.Categoria));
        EXPECT_EQ(P.edSottoCategoria->currentText(), QString::fromUtf8(S.SottoCategoria));
        // A category without subcategories leaves the subcategory index negative and its text
        // empty.
        EXPECT_EQ(P.edSottoCategoria->NVal() < 0, !*S.SottoCategoria);
        EXPECT_EQ(P.edNome->TVal(), QString());
        EXPECT_EQ(P.edLocNascita->TVal(), QString());
        EXPECT_EQ(P.edDataNascita->DVal(), DataNulla);
        EXPECT_EQ(P.edNome->isEnabled(), S.PersonaFisica);
        EXPECT_EQ(P.edDataNascita->isEnabled(), S.PersonaFisica);
        EXPECT_EQ(P.edLocNascita->isEnabled(), S.PersonaFisica);
        // GetCodTipoCreditoreAPC derives the code from the page's record. For example, "Lavoratore
        // dipendente" with "Operaio" gives "31".
        EXPECT_EQ(GetCodTipoCreditoreAPC(P.Record()), QString::fromLatin1(S.Codice));
    }
}

TEST_F(PagineConcorsuali, TheCreditorTypedIsCommittedAndThePageShowsItAgain)
{
    TDatiCalcoloCodFisc Dato;
    // Besides the code, the fake calculator also returns a birthplace and a birth date, which the
    // page must take over.
    TFrmDlNIRDatiParte::ApriCalcoloCodFisc = [&](QWidget *, TDatiCalcoloCodFisc &D) {
        Dato = D;
        D.LuogoNascita = QStringLiteral("ROMA");
        D.DataNascita = QStringLiteral("19800101");
        D.CodiceFiscale = CodFiscDiProva();
        return true;
    };
    {
        TFrmDlNIRDatiCreditoreAPC P(nullptr);
        ASSERT_TRUE(Apri(P));
        Riempi(P,
               {{P.lbCognome, "rossi"},
                {P.lbNome, "mario"},
                {P.lbIndirizzo, "via po 1"},
                {P.lbComune, "roma"},
                {P.lbProvincia, "rm"}});
        Premi(&P, Qt::Key_O);
        EXPECT_EQ(Dato.Cognome, QStringLiteral("ROSSI"));
        EXPECT_EQ(Dato.Nome, QStringLiteral("MARIO"));
        // The creditor's page asks the calculator to check for changes, unlike the debtor's page.
        EXPECT_TRUE(Dato.ChiediSeModificato);
        EXPECT_EQ(QApplication::focusWidget(), P.edCodFisc);
        Premi(&P, Qt::Key_A);
        ASSERT_EQ(P.result(), QDialog::Accepted) << Utente.Testi().join(u'|').toStdString();
    }
    const TCreditoreAPC &C = gNIRCreditoreAPC;
    EXPECT_EQ(C.Cognome, QStringLiteral("ROSSI"));
    EXPECT_EQ(C.Nome, QStringLiteral("MARIO"));
    // The birth date is committed as the calculator returned it, "19800101".
    EXPECT_EQ(C.DataNascita, QStringLiteral("19800101"));
    EXPECT_EQ(C.LuogoNascita, QStringLiteral("ROMA"));
    // Address, town and province are committed in upper case.
    EXPECT_EQ(C.Indirizzo, QStringLiteral("VIA PO 1"));
    EXPECT_EQ(C.Comune, QStringLiteral("ROMA"));
    EXPECT_EQ(C.Provincia, QStringLiteral("RM"));
    EXPECT_EQ(C.CodiceFiscale, CodFiscDiProva());

    // A page built from the model, without Apri, must already show the committed creditor.
    TFrmDlNIRDatiCreditoreAPC Di_nuovo(nullptr);
    const TCreditoreAPC Mostrato = Di_nuovo.Creditore();
    EXPECT_EQ(Mostrato.Cognome, C.Cognome);
    EXPECT_EQ(Mostrato.Nome, C.Nome);
    EXPECT_EQ(Mostrato.DataNascita, C.DataNascita);
    EXPECT_EQ(Mostrato.CodiceFiscale, C.CodiceFiscale);
}

}   // namespace
