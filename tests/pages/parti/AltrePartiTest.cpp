// The pages of further parties: adding and changing parties through the party
// dialog by keyboard, what the grid shows, the deletions and what goes with them,
// and what the page refuses on "Avanti".
#include "SupportoParti.h"

#include "Src/pages/parti/FormDlNIRDatiAltreParti.h"
#include "Src/pages/parti/FormDlNIRDatiAltriAttori.h"
#include "Src/pages/parti/FormDlNIRDatiAltriConvenuti.h"
#include "Src/pages/parti/FormDlNIRDatiAltriCustodi.h"
#include "Src/pages/parti/FormDlNIRDatiAltriTerziPignorati.h"
#include "Ctrls/KoBitBtn.h"
#include "Ctrls/KoCheckBox.h"
#include "Ctrls/KoEdit.h"
#include "Ctrls/KoStringGrid.h"
#include "Src/pages/ListaWizard.h"
#include "Src/model/NIRTabelleCodici.h"
#include "Src/model/RegoleParti.h"

namespace {

// The principal party of a side, as its page commits it.
void Principale(TTipoParteNIR Tipo, const QString &Cognome)
{
    // The values are cleared first, and the principal party is then given index 0 with the code
    // and description at that same position, so the three natura fields agree.
    TValoriParte P;
    SvuotaValoriParte(P);
    P.IdxNatura = 0;
    P.CodNatura = CodNatGiur[0];
    P.DesNatura = DesNatGiur[0];
    P.Cognome = Cognome;
    P.Nome = QStringLiteral("ANNA");
    ConfermaPartePrincipale(Tipo, P);
}

// A further party as the dialog stores it.
TValoriParte Altra(TTipoParteNIR Tipo, const QString &Cognome, int IdxNatura = 0)
{
    TValoriParte P;
    SvuotaValoriParte(P);
    // IdParte comes from GetNewIdParte for the side. Natura code and description are taken from
    // the same index of both tables, so a caller only picks IdxNatura.
    P.IdParte = GetNewIdParte(Tipo, false);
    P.IdxNatura = IdxNatura;
    P.CodNatura = CodNatGiur[IdxNatura];
    P.DesNatura = DesNatGiur[IdxNatura];
    P.Cognome = Cognome;
    P.Nome = QStringLiteral("UGO");
    return P;
}

QStringList Cognomi(const TArValoriParte &L)
{
    QStringList R;
    for (const TValoriParte &P : L)
        R << P.Cognome;
    return R;
}

class AltreParti : public ::testing::Test {
protected:
    // The pages read and write the global gNIR lists and counters, so every case starts from
    // cleared state.
    void TearDown() override { PulisciNIR(); }
    TInterazioneTest Utente;
};

TEST_F(AltreParti, TwoFurtherPlaintiffsTypedThenOneChanged)
{
    // Nuovo only opens the party dialog once the principal party of that side has been committed,
    // as NuovoWaitsForThePrincipalParty shows. So the principal plaintiff is set before the page
    // opens.
    NuovaNotaDiPagina(QStringLiteral("SICC"));
    Principale(tpAttore, QStringLiteral("ROSSI"));
    TFrmDlNIRDatiAltriAttori P(nullptr);
    ASSERT_TRUE(Apri(P));
    EXPECT_EQ(P.windowTitle(), QStringLiteral("Dati altri Attori"));
    EXPECT_EQ(QApplication::focusWidget(), P.grAltreParti);

    QString Titolo;
    // The handler is registered before the Alt+N press. The dialog runs modally inside that press
    // and would otherwise never be filled or closed.
    SulDialogoModale([&](QDialog &D) {
        auto &F = static_cast<TFrmDlNIRDatiParte &>(D);
        Titolo = F.windowTitle();
        // Input is stored in capitals: "Gialli" and "mi" show in the grid as "GIALLI" and "MI".
        Compila(F, {{cCognome, "Gialli"}, {cNome, "Eva"}, {cProvincia, "mi"}});
        Premi(&F, Qt::Key_U);   // represented by the note's lawyers
        Invio();
    });
    Premi(&P, Qt::Key_N);
    EXPECT_EQ(Titolo, QStringLiteral("Dati Attore - Appellante - Ricorrente"));
    SulDialogoModale([&](QDialog &D) {
        auto &F = static_cast<TFrmDlNIRDatiParte &>(D);
        // Typing "Soc" in the natura list chooses "Societa' di capitali", the natura shown in the
        // second grid row.
        Vai(&F, F.lbNatGiur);
        Scrivi(QStringLiteral("Soc"));
        Compila(F, {{cCognome, "Beta spa"}, {cCodFisc, "01234567897"}});
        Invio();
    });
    Premi(&P, Qt::Key_N);

    // Further plaintiffs take ids in insertion order, AT2 then AT3.
    ASSERT_EQ(gNIRArAltriAttori.size(), 2);
    EXPECT_EQ(gNIRArAltriAttori[0].IdParte, QStringLiteral("AT2"));
    EXPECT_EQ(gNIRArAltriAttori[1].IdParte, QStringLiteral("AT3"));
    TKoStringGrid *G = P.grAltreParti;
    EXPECT_EQ(G->RowCount(), 3);
    // An empty birth date shows as the bare date mask. The value shows as "0,00", and the last
    // column shows " Sì" for the party confirmed with Alt+U and " No" for the other.
    const QString SenzaData = QStringLiteral("  -  -    ");
    const QStringList Riga1 = {"Persona Fisica", "GIALLI", "EVA", SenzaData, "", "", "", "MI", "", "", "", "",
                               "0,00",           " Sì"};
    const QStringList Riga2 = {"Societa' di capitali", "BETA SPA", "",     SenzaData, "", "", "", "", "", "",
                               "01234567897",          "",         "0,00", " No"};
    // Only columns 1 to 14 are compared. Column 0 of the 15 is not part of the row content checked
    // here.
    for (int c = 1; c <= 14; ++c) {
        EXPECT_EQ(G->Cells(c, 1), Riga1[c - 1]) << c;
        EXPECT_EQ(G->Cells(c, 2), Riga2[c - 1]) << c;
    }
    EXPECT_EQ(G->Row(), 2);   // the party just added

    // Enter on the first row changes it in place
    G->SetRow(1);
    G->setFocus();
    // The edited party keeps its id AT2 and its default-lawyer flag. Only Nome changes, stored as
    // "EVA MARIA".
    SulDialogoModale([&](QDialog &D) {
        auto &F = static_cast<TFrmDlNIRDatiParte &>(D);
        Titolo = F.windowTitle();
        EXPECT_EQ(F.edCognome->TVal(), QStringLiteral("GIALLI"));
        Vai(&F, F.lbNome);
        F.edNome->selectAll();
        Scrivi(QStringLiteral("Eva Maria"));
        Invio();
    });
    QTest::keyClick(G, Qt::Key_Return);
    EXPECT_EQ(gNIRArAltriAttori[0].Nome, QStringLiteral("EVA MARIA"));
    EXPECT_EQ(gNIRArAltriAttori[0].IdParte, QStringLiteral("AT2"));
    EXPECT_TRUE(gNIRArAltriAttori[0].AvvDefault);
    EXPECT_EQ(G->Cells(3, 1), QStringLiteral("EVA MARIA"));
    EXPECT_EQ(G->Row(), 1);
    EXPECT_EQ(P.focusWidget(), G);

    // a cancelled dialog leaves the list as it was, without a question
    Utente.Pulisci();
    SulDialogoModale([&](QDialog &D) {
        auto &F = static_cast<TFrmDlNIRDatiParte &>(D);
        Compila(F, {{cCognome, "Scartato"}});
        QTest::keyClick(&F, Qt::Key_Escape);
    });
    Premi(&P, Qt::Key_N);
    EXPECT_EQ(Cognomi(gNIRArAltriAttori), (QStringList{"GIALLI", "BETA SPA"}));
    EXPECT_TRUE(Utente.Messaggi.isEmpty());
    EXPECT_EQ(gNIRAttoriCounter, 4);   // AT4 was not given

    Premi(&P, Qt::Key_A);   // in the grid Enter chooses a row: the page goes on by Alt+A
    EXPECT_EQ(P.result(), QDialog::Accepted);
}

TEST_F(AltreParti, DeletionsTakeAwayWhatRefersToTheParty)
{
    struct Caso {
        TTipoParteNIR Tipo;
        // Each case deletes the second party, TERZO. For a plaintiff the referring title goes. For
        // a defendant the referring goods and right go. For a third party only the goods go. For a
        // custodian nothing else is removed.
        int Titoli, Beni, Diritti;   // left after deleting the second party
    };
    const Caso Casi[] = {
        {tpAttore, 1, 2, 2},
        {tpConvenuto, 2, 1, 1},
        {tpTerzoPignorato, 2, 1, 2},
        {tpCustode, 2, 2, 2},
    };
    for (const Caso &C : Casi) {
        SCOPED_TRACE(int(C.Tipo));
        NuovaNotaDiPagina(QStringLiteral("SIEC"));
        Principale(C.Tipo, QStringLiteral("PRIMO"));
        TArValoriParte &L = AltrePartiDelLato(C.Tipo);
        L = {Altra(C.Tipo, "SECONDO"), Altra(C.Tipo, "TERZO"), Altra(C.Tipo, "QUARTO")};
        // Altro belongs to another party, so the items that refer to it must survive every
        // deletion.
        const QString Id = L[1].IdParte, Altro = L[0].IdParte;
        gNIRArTitoli = {TArTitoliEle{Id, 0, "a"}, TArTitoliEle{Altro, 0, "b"}};
        gNIRArBeniMobil = {TArBeniMobilEle{Id, 0, "", "a", "", Currency()},
                           TArBeniMobilEle{Altro, 0, "", "b", "", Currency()}};
        gNIRArDiritti = {TArDirittiEle{Id, "BI1", 0, "", ""}, TArDirittiEle{Altro, "BI1", 0, "", ""}};

        std::unique_ptr<TFrmDlNIRDatiAltreParti> P = PaginaAltri(C.Tipo);
        ASSERT_TRUE(Apri(*P));
        // Grid row 2 is L[1], TERZO, whose id is Id.
        P->grAltreParti->SetRow(2);
        Utente.Pulisci();
        Utente.Risposte = {1};
        Premi(P.get(), Qt::Key_E);
        EXPECT_EQ(Utente.Testi(), QStringList{QStringLiteral("Eliminare la riga selezionata?")});
        EXPECT_EQ(Cognomi(L), (QStringList{"SECONDO", "QUARTO"}));
        EXPECT_EQ(P->grAltreParti->Row(), 2);   // the one after it, moved up
        EXPECT_EQ(gNIRArTitoli.size(), C.Titoli);
        EXPECT_EQ(gNIRArBeniMobil.size(), C.Beni);
        EXPECT_EQ(gNIRArDiritti.size(), C.Diritti);
        if (C.Tipo == tpAttore) {
            for (const TArTitoliEle &T : gNIRArTitoli)
                EXPECT_NE(T.IdCreditore, Id);
        }
        // "No" keeps everything
        Utente.Risposte = {2};
        Premi(P.get(), Qt::Key_E);
        EXPECT_EQ(L.size(), 2);
    }
}

TEST_F(AltreParti, NuovoWaitsForThePrincipalParty)
{
    // In each of these systems there is no principal defendant, so Alt+N adds nothing, asks
    // nothing and keeps the focus on the grid.
    for (const char *Sistema : {"SIVG", "GDP", "SICC"}) {
        NuovaNotaDiPagina(QString::fromLatin1(Sistema));
        TFrmDlNIRDatiAltriConvenuti P(nullptr);
        ASSERT_TRUE(Apri(P));
        Premi(&P, Qt::Key_N);   // no dialog opens: nothing would close it
        EXPECT_TRUE(gNIRArAltriConvenuti.isEmpty()) << Sistema;
        EXPECT_TRUE(Utente.Messaggi.isEmpty()) << Sistema;
        EXPECT_EQ(QApplication::focusWidget(), P.grAltreParti);
    }
}

TEST_F(AltreParti, AvantiRefusesPartiesWithoutTheirMandatoryData)
{
    struct Caso {
        const char *Sistema;
        TTipoParteNIR Tipo;
        int IdxNatura;
        bool PrincipalePresente;
        QString Messaggio;
    };
    const QString Incompleta = QStringLiteral(
        "Per una o piu' parti non sono stati specificati correttamente tutti i dati obbligatori");
    // A company natura (index 1) without a codice fiscale is refused for plaintiffs, and for
    // defendants only in GDP. A further party without a principal is refused with
    // MsgAltrePartiSenzaPrincipale.
    const Caso Casi[] = {
        {"SICC", tpAttore, 1, true, Incompleta},     // a company without codice fiscale
        {"SICC", tpConvenuto, 1, true, {}},          // defendants' codes are not checked
        {"GDP", tpConvenuto, 1, true, Incompleta},   // except in GDP
        {"SIEC", tpCustode, 1, true, {}},
        {"SIVG", tpConvenuto, 0, false, MsgAltrePartiSenzaPrincipale},
        {"SIEC", tpTerzoPignorato, 0, false, MsgAltrePartiSenzaPrincipale},
    };
    for (const Caso &C : Casi) {
        SCOPED_TRACE(C.Sistema);
        NuovaNotaDiPagina(QString::fromLatin1(C.Sistema));
        Utente.Pulisci();
        if (C.PrincipalePresente) Principale(C.Tipo, QStringLiteral("PRIMO"));
        AltrePartiDelLato(C.Tipo) = {Altra(C.Tipo, "SECONDO", C.IdxNatura)};
        std::unique_ptr<TFrmDlNIRDatiAltreParti> P = PaginaAltri(C.Tipo);
        ASSERT_TRUE(Apri(*P));
        // Alt+A is Avanti. A refusal leaves the page visible with exactly one message and puts the
        // focus back on the grid.
        Premi(P.get(), Qt::Key_A);
        if (C.Messaggio.isEmpty()) {
            EXPECT_EQ(P->result(), QDialog::Accepted);
            EXPECT_TRUE(Utente.Testi().isEmpty());
        } else {
            EXPECT_TRUE(P->isVisible());
            EXPECT_EQ(Utente.Testi(), QStringList{C.Messaggio});
            EXPECT_EQ(QApplication::focusWidget(), P->grAltreParti);
        }
    }
}

TEST_F(AltreParti, TheGridNamesItsColumnsAndTheScreenReaderItsPurpose)
{
    NuovaNotaDiPagina(QStringLiteral("SICC"));
    TFrmDlNIRDatiAltriTerziPignorati P(nullptr);
    const QStringList Titoli = {"Natura Giuridica",
                                "Cognome o Denominazione",
                                "Nome",
                                "Data di nascita",
                                "Luogo di nascita",
                                "Indirizzo",
                                "Comune",
                                "Provincia",
                                "Stato provenienza",
                                "E-mail",
                                "Codice fiscale",
                                "N. Iscrizione Registro",
                                "Valore richiesto",
                                "Avv. default"};
    // There are 15 columns, but only columns 1 to 14 carry the titles compared here.
    ASSERT_EQ(P.grAltreParti->ColCount(), 15);
    for (int c = 1; c <= 14; ++c)
        EXPECT_EQ(P.grAltreParti->Cells(c, 0), Titoli[c - 1]);
    EXPECT_EQ(P.lbObbligo->text(),
              QStringLiteral("n&ominativi aggiuntivi al principale"));   // Alt+O: the grid
    EXPECT_EQ(P.grAltreParti->accessibleName(), QStringLiteral("Dati altri Terzi Pignorati"));
    // With no further parties, only Nuovo is offered.
    EXPECT_FALSE(P.Lista->btVaria->isEnabled());
    EXPECT_FALSE(P.Lista->btElimina->isEnabled());
}

}   // namespace
