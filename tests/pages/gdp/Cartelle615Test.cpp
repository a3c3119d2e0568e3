// The panel of the tax bills opposed under art. 615, driven by keyboard: numbers
// added, changed and deleted through the bill dialog, and a saved list shown back.
#include "SupportoGdp.h"

#include "Ctrls/KoEdit.h"
#include "Src/pages/specifici/FormDlNIRCartellaOSA.h"
#include "Src/pages/specifici/PannelloCartelle615.h"

namespace {

class Cartelle615 : public ::testing::Test {
protected:
    void SetUp() override { NuovaNotaDiPagina(QStringLiteral("GDP")); }
    void TearDown() override { PulisciNIR(); }
    TInterazioneTest Utente;
};

TEST_F(Cartelle615, NumbersAddedChangedAndDeletedByKeyboard)
{
    TOspite<TPannelloCartelle615> O;
    TPannelloCartelle615 &P = *O.Pannello;
    P.Imposta(TDatiSpecExArt615());
    ASSERT_TRUE(Apri(O));
    P.PrimoCampo()->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), P.grCartelleOSA);
    EXPECT_EQ(P.objectName(), QStringLiteral("pnDatiSpecificiExArt615"));
    EXPECT_EQ(Riga(P.grCartelleOSA, 0), QStringList{"Nr Cartella"});
    EXPECT_EQ(P.grCartelleOSA->RowCount(), 2);   // titles and one empty row
    // An empty list is allowed.
    EXPECT_TRUE(P.Convalida());
    EXPECT_TRUE(Utente.Testi().isEmpty());

    // The dialog refuses a short number and keeps what was typed for the correction.
    QStringList Titoli;
    NelDialogo(&O, Qt::Key_N, [&](QDialog &D) {
        auto &F = static_cast<TFrmDlNIRCartellaOSA &>(D);
        Titoli << F.windowTitle();
        EXPECT_EQ(QApplication::focusWidget(), F.edCartellaOSA);
        Scrivi(QStringLiteral("0712024000123456"));
        Conferma(D);
        EXPECT_TRUE(F.isVisible());
        EXPECT_EQ(QApplication::focusWidget(), F.edCartellaOSA);
        EXPECT_EQ(F.edCartellaOSA->TVal(), QStringLiteral("0712024000123456"));
        QTest::keyClick(F.edCartellaOSA, Qt::Key_End);
        Scrivi(QStringLiteral("7"));
        Conferma(D);
    });
    NelDialogo(&O, Qt::Key_N, [&](QDialog &D) {
        Scrivi(QStringLiteral("abcdefghijklmnopq"));
        Conferma(D);
    });
    EXPECT_EQ(Utente.Testi(), QStringList{"Numero della cartella non valido (deve essere di 17 caratteri)"});
    EXPECT_EQ(P.Dati().Cartelle, (QStringList{"07120240001234567", "ABCDEFGHIJKLMNOPQ"}));
    EXPECT_EQ(Riga(P.grCartelleOSA, 2), QStringList{"ABCDEFGHIJKLMNOPQ"});
    EXPECT_EQ(P.grCartelleOSA->Row(), 2);

    // "&Varia" on the first number: the dialog shows it, the change replaces it.
    P.grCartelleOSA->SetRow(1);
    NelDialogo(&O, Qt::Key_V, [&](QDialog &D) {
        auto &F = static_cast<TFrmDlNIRCartellaOSA &>(D);
        Titoli << F.windowTitle();
        EXPECT_EQ(F.edCartellaOSA->TVal(), QStringLiteral("07120240001234567"));
        F.edCartellaOSA->selectAll();
        Scrivi(QStringLiteral("99999999999999999"));
        Conferma(D);
    });
    EXPECT_EQ(Titoli, (QStringList{"Nr Cartella: inserimento", "Nr Cartella: modifica"}));
    EXPECT_EQ(P.Dati().Cartelle, (QStringList{"99999999999999999", "ABCDEFGHIJKLMNOPQ"}));

    // A cancelled dialog changes nothing.
    NelDialogo(&O, Qt::Key_N, [&](QDialog &D) {
        Scrivi(QStringLiteral("11111111111111111"));
        QTest::keyClick(&D, Qt::Key_Escape);
    });
    EXPECT_EQ(P.Dati().Cartelle.size(), 2);

    // The Delete key asks, like "&Elimina".
    P.grCartelleOSA->SetRow(1);
    Utente.Pulisci();
    Utente.Risposte = {1};
    QTest::keyClick(P.grCartelleOSA, Qt::Key_Delete);
    EXPECT_EQ(Utente.Testi(), QStringList{"Eliminare la riga selezionata?"});
    EXPECT_EQ(P.Dati().Cartelle, QStringList{"ABCDEFGHIJKLMNOPQ"});
    EXPECT_EQ(O.Premuto, 0);
}

TEST_F(Cartelle615, ASavedListIsShownBackAndCommitted)
{
    TOspite<TPannelloCartelle615> O;
    TPannelloCartelle615 &P = *O.Pannello;
    const TDatiSpecExArt615 D{{QStringLiteral("11111111111111111"), QStringLiteral("22222222222222222")}};
    P.Imposta(D);
    EXPECT_EQ(Riga(P.grCartelleOSA, 1), QStringList{"11111111111111111"});
    EXPECT_EQ(Riga(P.grCartelleOSA, 2), QStringList{"22222222222222222"});
    EXPECT_TRUE(P.Lista->btElimina->isEnabled());
    EXPECT_EQ(P.Dati().Cartelle, D.Cartelle);
    P.Impegna();
    EXPECT_EQ(gNIRDatiSpecExArt615.Cartelle, D.Cartelle);
    P.Imposta(TDatiSpecExArt615());
    EXPECT_FALSE(P.Lista->btElimina->isEnabled());
    EXPECT_TRUE(P.Dati().Cartelle.isEmpty());
}

}   // namespace
