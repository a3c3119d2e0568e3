// The titles page and the dialog of one title, driven by keyboard on the real
// widgets: what a new title starts from, the dialog's rules in order, the grid and
// the deletions, and the creditor kept by identifier.
#include "SupportoEsecuzioni.h"
#include "Src/pages/esecuzioni/FormDlNIRTitoli.h"
#include "Ctrls/KoEdit.h"

namespace {

// TearDown empties the note model after each test; Utente collects the texts shown and answers
// questions from Risposte.
class Titoli : public ::testing::Test {
protected:
    void TearDown() override { PulisciNIR(); }
    TInterazioneTest Utente;
};

TEST_F(Titoli, ASingleCreditorIsPreselectedAndTheTypeGivesTheDescription)
{
    NotaEsecuzione(sOggMobiliDebitore, 1, 1);
    TFrmDlNIRTitoli P(nullptr);
    ASSERT_TRUE(Apri(P));
    EXPECT_EQ(P.windowTitle(), QStringLiteral("Dati dei titoli"));
    EXPECT_EQ(QApplication::focusWidget(), P.grTitoli);
    // With no titles, change and delete are disabled until a row exists.
    EXPECT_FALSE(P.Lista->btVaria->isEnabled());
    EXPECT_FALSE(P.Lista->btElimina->isEnabled());

    QString Titolo;
    NelDialogo(&P, Qt::Key_N, [&](QDialog &D) {
        Titolo = D.windowTitle();
        // Confirmed untouched, the new title takes the single creditor AT1 and type 0, whose text
        // also becomes the description.
        Conferma(D);
    });
    EXPECT_EQ(Titolo, QStringLiteral("Dati del titolo: inserimento"));
    ASSERT_EQ(gNIRArTitoli.size(), 1);
    EXPECT_EQ(gNIRArTitoli[0].IdCreditore, QStringLiteral("AT1"));
    EXPECT_EQ(gNIRArTitoli[0].IdxTipoTitolo, 0);
    EXPECT_EQ(gNIRArTitoli[0].Descrizione, QStringLiteral("Assegno"));
    // The grid shows creditor, type and description.
    EXPECT_EQ(Riga(P.grTitoli, 1), (QStringList{"ROSSI MARIO", "Assegno", "Assegno"}));
    EXPECT_TRUE(P.Lista->btVaria->isEnabled());

    // A type chosen after typing replaces the typed description.
    NelDialogo(&P, Qt::Key_V, [&](QDialog &D) {
        auto &F = static_cast<TFrmDlNIRDatiTitolo &>(D);
        Titolo = F.windowTitle();
        EXPECT_EQ(QApplication::focusWidget(), F.edDescrizione);
        // Everything is selected, so the typed text replaces the description.
        F.edDescrizione->selectAll();
        Scrivi(QStringLiteral("cambiale del 2020"));
        QTest::keyClick(&F, Qt::Key_T, Qt::AltModifier);
        ASSERT_EQ(QApplication::focusWidget(), F.edTipoTitolo);
        // "D" picks type index 7, and its text overwrites the typed description.
        Scrivi(QStringLiteral("D"));   // "Decreto ingiuntivo"
        EXPECT_EQ(F.edDescrizione->TVal(), QStringLiteral("Decreto ingiuntivo"));
        Conferma(D);
    });
    EXPECT_EQ(Titolo, QStringLiteral("Dati del titolo: modifica"));
    ASSERT_EQ(gNIRArTitoli.size(), 1);
    EXPECT_EQ(gNIRArTitoli[0].IdxTipoTitolo, 7);
    EXPECT_EQ(Riga(P.grTitoli, 1), (QStringList{"ROSSI MARIO", "Decreto ingiuntivo", "Decreto ingiuntivo"}));

    // Titles are optional; deleting the last one leaves nothing to change.
    Utente.Risposte = {1};
    Premi(&P, Qt::Key_E);
    EXPECT_EQ(Utente.Testi(), QStringList{QStringLiteral("Eliminare la riga selezionata?")});
    EXPECT_TRUE(gNIRArTitoli.isEmpty());
    EXPECT_FALSE(P.Lista->btVaria->isEnabled());
    EXPECT_FALSE(P.Lista->btElimina->isEnabled());
    // The page accepts with no titles, and CompilaRecord still sets the titles section.
    Premi(&P, Qt::Key_A);
    EXPECT_EQ(P.result(), QDialog::Accepted);
    TRecordNota Nota;
    P.CompilaRecord(Nota);
    EXPECT_TRUE(Nota.Esecuzioni.Titoli.has_value());
}

TEST_F(Titoli, TheDialogRefusesInTheOrderOfItsFields)
{
    struct Caso {
        const char *Nome;
        int Creditori;
        TArTitoliEle Titolo;   // what the dialog opens on ('M')
        const char *Messaggio;
    };
    // The first case has two creditors, so none is preselected. "AT9" is not in the note and
    // counts as none.
    const Caso Casi[] = {
        {"NoCreditorOfTwo", 2, {"", 3, "x"}, "Selezionare uno degli elementi elencati"},
        {"CreditorGoneFromTheNote", 1, {"AT9", 3, "x"}, "Selezionare uno degli elementi elencati"},
        {"NoType", 2, {"AT2", -1, "x"}, "Selezionare uno dei valori elencati"},
        {"BlankDescription", 2, {"AT2", 3, "   "}, "La descrizione è un campo obbligatorio"},
    };
    for (const Caso &C : Casi) {
        SCOPED_TRACE(C.Nome);
        NotaEsecuzione(sOggImmobili, C.Creditori, 1);
        GetArAttori();
        TArTitoliEle T = C.Titolo;
        TFrmDlNIRDatiTitolo D(nullptr, u'M', &T);
        Utente.Pulisci();
        ConfermaSubito(D);
        // Exactly the message of the first field that fails.
        EXPECT_EQ(Utente.Testi(), QStringList{QString::fromUtf8(C.Messaggio)});
        // Nothing stored from a refused dialog.
        EXPECT_EQ(T.IdCreditore, C.Titolo.IdCreditore);
        EXPECT_EQ(T.Descrizione, C.Titolo.Descrizione);
    }
}

TEST_F(Titoli, TwoCreditorsChosenByKeyboardAndKeptByIdentifier)
{
    // With two creditors, none is preselected.
    NotaEsecuzione(sOggMobiliTerzo, 2, 1);
    TFrmDlNIRTitoli P(nullptr);
    ASSERT_TRUE(Apri(P));
    NelDialogo(&P, Qt::Key_N, [&](QDialog &D) {
        auto &F = static_cast<TFrmDlNIRDatiTitolo &>(D);
        EXPECT_EQ(F.edCreditore->NVal(), -1);
        QTest::keyClick(&F, Qt::Key_R, Qt::AltModifier);
        ASSERT_EQ(QApplication::focusWidget(), F.edCreditore);
        // "V" picks "VERDI MARIO", the second creditor, stored as AT2.
        Scrivi(QStringLiteral("V"));   // "VERDI MARIO"
        Conferma(D);
    });
    ASSERT_EQ(gNIRArTitoli.size(), 1);
    EXPECT_EQ(gNIRArTitoli[0].IdCreditore, QStringLiteral("AT2"));
    // The creditor's description follows the party when it changes.
    gNIRArAltriAttori[0].Cognome = QStringLiteral("VERDONE");
    // The page is hidden and opened again, so the grid is rebuilt from the model; the new surname
    // shows because the title keeps only the identifier.
    P.hide();
    ASSERT_TRUE(Apri(P));
    EXPECT_EQ(P.grTitoli->Cells(1, 1), QStringLiteral("VERDONE MARIO"));
}

}   // namespace
