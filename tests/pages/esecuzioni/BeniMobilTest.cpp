// The movable goods page and the dialog of one good, driven by keyboard: the owner
// among the debtors or the garnished third parties, the dialog's rules in order,
// the value as typed, and the page refused without goods.
#include "SupportoEsecuzioni.h"
#include "Src/pages/esecuzioni/FormDlNIRBeniMobil.h"
#include "Ctrls/KoEdit.h"
#include "Ctrls/KoEditNum.h"

namespace {

// TearDown empties the note model after each test; Utente collects the texts shown.
class BeniMobil : public ::testing::Test {
protected:
    void TearDown() override { PulisciNIR(); }
    TInterazioneTest Utente;
};

TEST_F(BeniMobil, AGoodTypedByKeyboardAtTheOnlyDebtors)
{
    // One creditor and one debtor under the subject of goods held by the debtor.
    NotaEsecuzione(sOggMobiliDebitore, 1, 1);
    TFrmDlNIRBeniMobil P(nullptr);
    ASSERT_TRUE(Apri(P));
    EXPECT_EQ(P.windowTitle(), QStringLiteral("Dati dei beni mobiliari"));

    // Without goods the page does not go on.
    Premi(&P, Qt::Key_A);
    EXPECT_EQ(Utente.Testi(), QStringList{QStringLiteral("Si deve inserire almeno un bene")});
    EXPECT_TRUE(P.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), P.grBeni);

    Utente.Pulisci();
    QString Titolo;
    NelDialogo(&P, Qt::Key_N, [&](QDialog &D) {
        auto &F = static_cast<TFrmDlNIRDatiBeneMobil &>(D);
        Titolo = F.windowTitle();
        // The only debtor is preselected.
        EXPECT_EQ(F.edEsecutato->NVal(), 0);   // the only debtor
        EXPECT_EQ(F.edTipoBeneMobil->NVal(), -1);
        EXPECT_EQ(QApplication::focusWidget(), F.edDescrizione);
        Scrivi(QStringLiteral("auto blu"));
        Conferma(D);   // a type must still be chosen
        EXPECT_EQ(QApplication::focusWidget(), F.edTipoBeneMobil);
        // "8" picks "8 - Autovetture" by its first character. The record stores index 6 and the
        // text, so index and code differ.
        Scrivi(QStringLiteral("8"));   // "8 - Autovetture"
        QTest::keyClick(&F, Qt::Key_I, Qt::AltModifier);
        Scrivi(QStringLiteral("via dei mille 3"));
        QTest::keyClick(&F, Qt::Key_V, Qt::AltModifier);
        ASSERT_EQ(QApplication::focusWidget(), F.edValorePignora);
        Scrivi(QStringLiteral("1234") + KoSeparatoreDecimale() + QStringLiteral("5"));
        Conferma(D);
    });
    EXPECT_EQ(Titolo, QStringLiteral("Dati del bene mobiliare: inserimento"));
    EXPECT_EQ(Utente.Testi(), QStringList{QStringLiteral("Selezionare uno dei valori elencati")});
    ASSERT_EQ(gNIRArBeniMobil.size(), 1);
    const TArBeniMobilEle &B = gNIRArBeniMobil[0];
    EXPECT_EQ(B.IdParte, QStringLiteral("CO1"));
    EXPECT_EQ(B.IdxTipoBene, 6);
    EXPECT_EQ(B.TipoBene, QStringLiteral("8 - Autovetture"));
    // Typed in lower case, the description is stored with its first letter upper case and the
    // address all upper case.
    EXPECT_EQ(B.Descrizione, QStringLiteral("Auto blu"));
    EXPECT_EQ(B.Indirizzo, QStringLiteral("VIA DEI MILLE 3"));
    // The raw value is ten thousand times the amount: 1234.5 gives 12345000.
    EXPECT_EQ(B.Valore, Currency::FromRaw(12345000));
    // The grid shows owner, type and description.
    EXPECT_EQ(Riga(P.grBeni, 1), (QStringList{"NERI MARIO", "8 - Autovetture", "Auto blu"}));

    Premi(&P, Qt::Key_A);
    EXPECT_EQ(P.result(), QDialog::Accepted);
}

TEST_F(BeniMobil, TheOwnersAreTheDebtorsOrTheThirdPartiesBySubject)
{
    // Under the third-party subject the owners offered are the garnished third parties, so the two
    // debtors are left out.
    NotaEsecuzione(sOggMobiliTerzo, 1, 2);
    gNIRTerzoPignoratoPrinc = ParteEsec(tpTerzoPignorato, 1, QStringLiteral("BANCA"));
    TFrmDlNIRBeniMobil P(nullptr);
    ASSERT_TRUE(Apri(P));
    QStringList Voci;
    NelDialogo(&P, Qt::Key_N, [&](QDialog &D) {
        auto &F = static_cast<TFrmDlNIRDatiBeneMobil &>(D);
        for (int i = 0; i < F.edEsecutato->count(); ++i)
            Voci << F.edEsecutato->itemText(i);
        EXPECT_EQ(F.edEsecutato->NVal(), 0);
    });
    // The one third party is the only entry, and it is preselected.
    EXPECT_EQ(Voci, QStringList{QStringLiteral("BANCA MARIO")});
}

TEST_F(BeniMobil, TheDialogRefusesInTheOrderOfItsFields)
{
    struct Caso {
        const char *Nome;
        TArBeniMobilEle Bene;   // what the dialog opens on ('M')
        const char *Messaggio;
    };
    const Caso Casi[] = {
        {"NoOwner", {"", 2, "", "x", "", Currency()}, "Selezionare uno degli elementi elencati"},
        {"OwnerGone", {"CO7", 2, "", "x", "", Currency()}, "Selezionare uno degli elementi elencati"},
        {"NoType", {"CO2", -1, "", "x", "", Currency()}, "Selezionare uno dei valori elencati"},
        {"NoDescription", {"CO2", 2, "", "", "", Currency()}, "La descrizione è un campo obbligatorio"},
    };
    for (const Caso &C : Casi) {
        SCOPED_TRACE(C.Nome);
        // With two debtors no owner is preselected, so an empty owner stays empty.
        NotaEsecuzione(sOggMobiliDebitore, 1, 2);
        GetArEsecutati();
        TArBeniMobilEle B = C.Bene;
        TFrmDlNIRDatiBeneMobil D(nullptr, u'M', &B);
        Utente.Pulisci();
        ConfermaSubito(D);
        EXPECT_EQ(Utente.Testi(), QStringList{QString::fromUtf8(C.Messaggio)});
        // A refused dialog leaves the owner in the record untouched.
        EXPECT_EQ(B.IdParte, C.Bene.IdParte);
    }
}

}   // namespace
