// The debtor's and the creditor's pages of an insolvency note as a user meets them,
// control by control in Tab order: the names a screen reader says, the labels and
// their Alt letters, the mandatory labels, the fields turned off. These pages are
// built of the rows the party form is built of, and must stay as they were.
#include "SupportoConcorsuali.h"
#include "tests/pages/parti/ImprontaPagina.h"

namespace {

class RigheAPC : public ::testing::Test {
protected:
    void SetUp() override { NuovaNotaDiPagina(QStringLiteral("APC")); }
    void TearDown() override { PulisciNIR(); }
    TInterazioneTest Utente;
};

TEST_F(RigheAPC, TheCreditorsPage)
{
    TFrmDlNIRDatiCreditoreAPC P(nullptr);
    ASSERT_TRUE(Apri(P));
    const QStringList Attese = {
        "TKoComboBox | voce: Fornitore di beni (obbligatorio) | etichetta: Cat&egoria (obbligatoria)",
        "TKoComboBox | voce: Artigiano (obbligatorio) | etichetta: Sotto Cate&goria (obbligatoria)",
        "TKoEdit edCognome | voce: Cognome o denominazione (obbligatorio) | etichetta: &Cognome o "
        "denominazione (obbligatoria)",
        "TKoEdit | voce: Nome | etichetta: &Nome",
        "TKoDateEdit | voce: Data di nascita (gg/mm/aaaa) | etichetta: &Data di nascita",
        "TKoEdit | voce: Luogo di nascita | etichetta: &Luogo di nascita",
        "TKoEdit | voce: Indirizzo | etichetta: Indiri&zzo",
        "TKoEdit | voce: Comune | etichetta: Co&mune",
        "TKoEdit edProvincia | voce: Provincia | etichetta: Pro&vincia",
        "TKoEdit | voce: Codice fiscale o Partita IVA (obbligatorio) | etichetta: Codice &fiscale o Partita "
        "IVA (obbligatoria)",
        "TKoBitBtn \"Calc&ola\" | voce: Calcola codice fiscale",
    };
    EXPECT_EQ(ImprontaPagina(P, P.Corpo()), Attese) << ImprontaPagina(P, P.Corpo()).join(u'\n').toStdString();
}

TEST_F(RigheAPC, TheDebtorsPage)
{
    TFrmDlNIRDatiDebitoreAPC P(nullptr);
    ASSERT_TRUE(Apri(P));
    const QStringList Attese = {
        "TKoComboBox | voce: Ditta individuale (obbligatorio) | etichetta: &Tipo Impresa (obbligatoria)",
        "TKoEdit edDenominazione | voce: Denominazione (obbligatorio) | etichetta: &Denominazione "
        "(obbligatoria)",
        "TKoComboBox | voce: Societa' in accomandita per azioni (obbligatorio) | etichetta: &Ragione sociale "
        "(spenta) | spento",
        "TKoEdit edCognome | voce: Cognome (obbligatorio) | etichetta: &Cognome (obbligatoria)",
        "TKoEdit edNome | voce: Nome (obbligatorio) | etichetta: &Nome (obbligatoria)",
        "TKoEdit edCodFisc | voce: Codice fiscale (obbligatorio) | etichetta: Codice &fiscale (obbligatoria)",
        "TKoBitBtn \"Ca&lcola\" | voce: Calcola codice fiscale",
        "TKoEdit | voce: Partita IVA | etichetta: &Partita IVA",
    };
    EXPECT_EQ(ImprontaPagina(P, P.Corpo()), Attese) << ImprontaPagina(P, P.Corpo()).join(u'\n').toStdString();
}

// "Calcola" on each page: what the calculator is given and what comes back where.
TEST_F(RigheAPC, TheCalculatorOfEachPage)
{
    const TApriCalcoloCodFisc Prima = TFrmDlNIRDatiParte::ApriCalcoloCodFisc;
    TDatiCalcoloCodFisc Dato;
    int Volte = 0;
    TFrmDlNIRDatiParte::ApriCalcoloCodFisc = [&](QWidget *, TDatiCalcoloCodFisc &D) {
        ++Volte;
        Dato = D;
        D.LuogoNascita = QStringLiteral("MILANO");
        D.DataNascita = QStringLiteral("19750301");
        D.CodiceFiscale = CodFiscDiProva();
        return Volte == 1;   // the second time the user cancels
    };
    {
        TFrmDlNIRDatiCreditoreAPC P(nullptr);
        ASSERT_TRUE(Apri(P));
        Riempi(P, {{P.lbCognome, "rossi"}, {P.lbNome, "mario"}, {P.lbLocNascita, "roma"}});
        Premi(&P, Qt::Key_O);
        EXPECT_EQ(Dato.Cognome, QStringLiteral("ROSSI"));
        EXPECT_EQ(Dato.Nome, QStringLiteral("MARIO"));
        EXPECT_EQ(Dato.LuogoNascita, QStringLiteral("ROMA"));
        EXPECT_EQ(Dato.DataNascita, DataNulla);
        EXPECT_TRUE(Dato.ChiediSeModificato);
        EXPECT_EQ(P.edLocNascita->TVal(), QStringLiteral("MILANO"));
        EXPECT_EQ(P.edDataNascita->DVal(), QStringLiteral("19750301"));
        EXPECT_EQ(P.edCodFisc->TVal(), CodFiscDiProva());
        EXPECT_EQ(QApplication::focusWidget(), P.edCodFisc);
    }
    {
        TFrmDlNIRDatiDebitoreAPC P(nullptr);
        ASSERT_TRUE(Apri(P));
        Riempi(P, {{P.lbCognome, "verdi"}, {P.lbCodFisc, "x"}});
        Premi(&P, Qt::Key_L);   // cancelled: nothing comes back
        EXPECT_EQ(Dato.Cognome, QStringLiteral("VERDI"));
        EXPECT_FALSE(Dato.ChiediSeModificato);
        EXPECT_EQ(P.edCodFisc->TVal(), QStringLiteral("X"));
        EXPECT_EQ(QApplication::focusWidget(), P.edCodFisc);
    }
    // Without a calculator no page offers the button.
    TFrmDlNIRDatiParte::ApriCalcoloCodFisc = nullptr;
    {
        TFrmDlNIRDatiCreditoreAPC C(nullptr);
        TFrmDlNIRDatiDebitoreAPC D(nullptr);
        EXPECT_TRUE(C.btCodFisc->isHidden());
        EXPECT_TRUE(D.btCodFisc->isHidden());
    }
    TFrmDlNIRDatiParte::ApriCalcoloCodFisc = Prima;
    EXPECT_EQ(Volte, 2);
}

}   // namespace
