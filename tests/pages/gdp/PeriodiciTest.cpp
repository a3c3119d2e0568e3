// The press panel and the dialog of one periodicity line, driven by keyboard on the
// real widgets: lines added, changed and deleted, the dialog's and the panel's rules
// in order, and a saved value shown back.
#include "SupportoGdp.h"

#include "Ctrls/KoEdit.h"
#include "Src/pages/specifici/FormDlNIRPeriodico.h"
#include "Src/pages/specifici/PannelloPeriodici.h"

namespace {

// Each test starts from a new page note for "SIVG", and the model is cleared afterwards.
class Periodici : public ::testing::Test {
protected:
    void SetUp() override { NuovaNotaDiPagina(QStringLiteral("SIVG")); }
    void TearDown() override { PulisciNIR(); }
    TInterazioneTest Utente;
};

// A periodical filled in full, with one line.
TDatiSpecCausa4 Periodico()
{
    // All six required fields are filled, NomeEditore is left empty because it is optional, and
    // there is one line. This is the valid base from which the refusal cases remove one field.
    TDatiSpecCausa4 D;
    D.Titolo = QStringLiteral("IL FOGLIO");
    D.Sede = QStringLiteral("ROMA");
    D.LuogoPubblicazione = QStringLiteral("ROMA");
    D.CognomeEditore = QStringLiteral("EDITRICE SRL");
    D.CognomeDirResponsabile = QStringLiteral("ROSSI");
    D.NomeDirResponsabile = QStringLiteral("MARIO");
    TPeriodico P;
    // Index, code and description are set by hand to match what the dialog produces: 8 pairs with
    // "ST Stampa" and 7 with "01 Quotidiano", as the keyboard test shows.
    P.IdxDiffusione = 8;
    P.CodDiffusione = QStringLiteral("ST");
    P.DesDiffusione = QStringLiteral("Stampa");
    P.IdxPeriodicita = 7;
    P.CodPeriodicita = QStringLiteral("01");
    P.DesPeriodicita = QStringLiteral("Quotidiano");
    D.Periodicita = {P};
    return D;
}

TEST_F(Periodici, LinesAddedChangedAndDeletedByKeyboard)
{
    TOspite<TPannelloPeriodici> O;
    TPannelloPeriodici &P = *O.Pannello;
    // With no lines, there is nothing to change or delete, so Varia and Elimina start disabled.
    P.Imposta(TDatiSpecCausa4());
    ASSERT_TRUE(Apri(O));
    P.PrimoCampo()->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), P.edPeriodTitolo);
    EXPECT_EQ(P.objectName(), QStringLiteral("pnDatiSpecificiCausa4"));
    EXPECT_EQ(Riga(P.grPeriod, 0), (QStringList{"Diffusione", "Periodicità", "Periodo", "Note"}));
    EXPECT_FALSE(P.Lista->btVaria->isEnabled());
    EXPECT_FALSE(P.Lista->btElimina->isEnabled());

    // Letters are typed as a user would: "St" picks Stampa, "Quot" picks Quotidiano, "Rete" picks
    // Rete Internet and "Set" picks Settimanale. The lowercase "tutto l'anno" is stored with a
    // capital first letter.
    for (const auto &[Diffusione, Periodicita, Periodo] :
         {std::tuple{"St", "Quot", "tutto l'anno"}, std::tuple{"Rete", "Set", ""}})
        EXPECT_EQ(NuovaPeriodicita(&O, QString::fromUtf8(Diffusione), QString::fromUtf8(Periodicita),
                                   QString::fromUtf8(Periodo)),
                  QStringLiteral("Dettagli Periodicità: inserimento"));
    ASSERT_EQ(P.Dati().Periodicita.size(), 2);
    EXPECT_EQ(Testo(P.Dati().Periodicita[0]),
              QStringLiteral("8 ST Stampa | 7 01 Quotidiano | Tutto l'anno | "));
    // An empty period and an empty note leave nothing between the separators.
    EXPECT_EQ(Testo(P.Dati().Periodicita[1]), QStringLiteral("4 IN Rete Internet | 9 02 Settimanale |  | "));
    EXPECT_EQ(Riga(P.grPeriod, 1), (QStringList{"Stampa", "Quotidiano", "Tutto l'anno", ""}));
    EXPECT_EQ(Riga(P.grPeriod, 2), (QStringList{"Rete Internet", "Settimanale", "", ""}));
    // After each insertion the new row is selected and focus returns to the grid.
    EXPECT_EQ(P.grPeriod->Row(), 2);
    EXPECT_EQ(O.focusWidget(), P.grPeriod);

    // Enter on the first row opens it for a change, on its own values.
    P.grPeriod->SetRow(1);
    QString Titolo;
    // The handler has to be registered before the key press, because the modal dialog blocks until
    // it closes.
    SulDialogoModale([&](QDialog &D) {
        auto &F = static_cast<TFrmDlNIRPeriodico &>(D);
        Titolo = F.windowTitle();
        EXPECT_EQ(F.edDiffusione->NVal(), 8);
        EXPECT_EQ(F.edPeriodicita->NVal(), 7);
        EXPECT_EQ(F.edPeriodo->TVal(), QStringLiteral("Tutto l'anno"));
        // Alt+N moves to the note. The lowercase text typed there is stored as "Esce la domenica".
        QTest::keyClick(&F, Qt::Key_N, Qt::AltModifier);
        Scrivi(QStringLiteral("esce la domenica"));
        Conferma(D);
    });
    QTest::keyClick(P.grPeriod, Qt::Key_Return);
    EXPECT_EQ(Titolo, QStringLiteral("Dettagli Periodicità: modifica"));
    EXPECT_EQ(Testo(P.Dati().Periodicita[0]),
              QStringLiteral("8 ST Stampa | 7 01 Quotidiano | Tutto l'anno | Esce la domenica"));
    // Enter on the grid opens the change dialog and never presses the window's default button.
    EXPECT_EQ(O.Premuto, 0);

    // "No" keeps the line; "Sì" removes it and the remaining line is selected.
    Utente.Risposte = {2};
    Premi(&O, Qt::Key_E);
    EXPECT_EQ(P.Dati().Periodicita.size(), 2);
    Utente.Risposte = {1};
    Premi(&O, Qt::Key_E);
    EXPECT_EQ(Utente.Testi(),
              (QStringList{"Eliminare la riga selezionata?", "Eliminare la riga selezionata?"}));
    ASSERT_EQ(P.Dati().Periodicita.size(), 1);
    EXPECT_EQ(P.Dati().Periodicita[0].CodDiffusione, QStringLiteral("IN"));
    EXPECT_EQ(P.grPeriod->Row(), 1);

    // The last line gone, nothing is left to change and the panel asks for one.
    Utente.Risposte = {1};
    // After the last line is deleted, both Varia and Elimina are disabled again.
    Premi(&O, Qt::Key_E);
    EXPECT_TRUE(P.Dati().Periodicita.isEmpty());
    EXPECT_FALSE(P.Lista->btVaria->isEnabled());
    EXPECT_FALSE(P.Lista->btElimina->isEnabled());
}

TEST_F(Periodici, TheDialogWantsADistributionThenAFrequency)
{
    // -1 means nothing chosen. Fuoco names the box that must receive focus after a refusal.
    struct Caso {
        const char *Nome;
        int Diffusione, Periodicita;
        const char *Messaggio;   // none: confirmed
        int Fuoco;               // 0 distribution, 1 frequency
    };
    const Caso Casi[] = {
        {"Nothing chosen", -1, -1, "Selezionare uno dei valori elencati", 0},
        {"FrequencyWithoutDistribution", -1, 7, "Selezionare uno dei valori elencati", 0},
        {"DistributionWithoutFrequency", 12, -1, "Selezionare uno dei valori elencati", 1},
        {"Both", 12, 0, nullptr, 0},
    };
    for (const Caso &C : Casi) {
        SCOPED_TRACE(C.Nome);
        TPeriodico Riga;
        Riga.IdxDiffusione = C.Diffusione;
        Riga.IdxPeriodicita = C.Periodicita;
        Riga.Periodo = QStringLiteral("2024");
        const TPeriodico Prima = Riga;
        // u'M' opens the dialog to change Riga. Prima keeps a copy, so a refusal can be shown to
        // leave Riga untouched.
        TFrmDlNIRPeriodico D(nullptr, u'M', &Riga);
        Utente.Pulisci();
        QWidget *Fuoco = nullptr;
        SulDialogoModale([&](QDialog &) {
            Conferma(D);
            Fuoco = QApplication::focusWidget();
        });
        // exec returns Accepted only when the confirmation went through.
        const bool Confermato = D.exec() == QDialog::Accepted;
        if (!C.Messaggio) {
            EXPECT_TRUE(Confermato);
            EXPECT_TRUE(Utente.Testi().isEmpty());
            // With index 12 for the distribution and 0 for the frequency, the dialog writes both
            // codes and both descriptions into Riga.
            EXPECT_EQ(Testo(Riga), QStringLiteral("12 XX Altro | 0 11 Altro | 2024 | "));
            continue;
        }
        EXPECT_FALSE(Confermato);
        EXPECT_EQ(Utente.Testi(), QStringList{QString::fromUtf8(C.Messaggio)});
        // The distribution is checked first. When both are missing, focus goes to edDiffusione.
        EXPECT_EQ(Fuoco, C.Fuoco == 0 ? static_cast<QWidget *>(D.edDiffusione) : D.edPeriodicita);
        EXPECT_EQ(Testo(Riga), Testo(Prima));
    }
}

TEST_F(Periodici, ThePanelRefusesInTheOrderOfItsFields)
{
    // Fuoco is a pointer to the panel member that must hold focus after the refusal. It is null
    // when the case is accepted.
    struct Caso {
        const char *Nome;
        std::function<void(TDatiSpecCausa4 &)> Togli;
        const char *Messaggio;
        TKoEdit *TPannelloPeriodici::*Fuoco;
    };
    const Caso Casi[] = {
        {"Title", [](auto &D) { D.Titolo.clear(); }, "Il titolo del periodico è un campo obbligatorio",
         &TPannelloPeriodici::edPeriodTitolo},
        {"SeatOfBlanks", [](auto &D) { D.Sede = QStringLiteral("   "); },
         "La sede del periodico è un campo obbligatorio", &TPannelloPeriodici::edPeriodSede},
        {"Place", [](auto &D) { D.LuogoPubblicazione.clear(); },
         "Il luogo di pubblicazione è un campo obbligatorio", &TPannelloPeriodici::edPeriodLocPub},
        {"Publisher", [](auto &D) { D.CognomeEditore.clear(); }, "L'editore è un campo obbligatorio",
         &TPannelloPeriodici::edPeriodCognomeEditor},
        {"EditorSurname", [](auto &D) { D.CognomeDirResponsabile.clear(); },
         "Il cognome del direttore responsabile è un campo obbligatorio",
         &TPannelloPeriodici::edPeriodCognomeDirResp},
        {"EditorName", [](auto &D) { D.NomeDirResponsabile.clear(); },
         "Il nome del direttore responsabile è un campo obbligatorio",
         &TPannelloPeriodici::edPeriodNomeDirResp},
        {"NoLine", [](auto &D) { D.Periodicita.clear(); }, "Specificare i dettagli della periodicità",
         &TPannelloPeriodici::edPeriodTitolo},
        {"TwoMissingTheFirstWins",
         [](auto &D) {
             // The place and the line are both missing, and the field is reported first.
             D.Periodicita.clear();
             D.LuogoPubblicazione.clear();
         },
         "Il luogo di pubblicazione è un campo obbligatorio", &TPannelloPeriodici::edPeriodLocPub},
        {"PublisherNameIsOptional", [](auto &D) { D.NomeEditore.clear(); }, nullptr, nullptr},
    };
    for (const Caso &C : Casi) {
        SCOPED_TRACE(C.Nome);
        TOspite<TPannelloPeriodici> O;
        TPannelloPeriodici &P = *O.Pannello;
        TDatiSpecCausa4 D = Periodico();
        C.Togli(D);
        P.Imposta(D);
        ASSERT_TRUE(Apri(O));
        // Focus is parked on the grid, so any focus move made by Convalida can be seen.
        P.grPeriod->setFocus();
        Utente.Pulisci();
        const bool Ok = P.Convalida();
        if (!C.Messaggio) {
            EXPECT_TRUE(Ok);
            EXPECT_TRUE(Utente.Testi().isEmpty());
            continue;
        }
        EXPECT_FALSE(Ok);
        EXPECT_EQ(Utente.Testi(), QStringList{QString::fromUtf8(C.Messaggio)});
        EXPECT_EQ(QApplication::focusWidget(), P.*C.Fuoco);
        // What was typed is all still there (a box keeps no blanks alone).
        TDatiSpecCausa4 Atteso = D;
        Atteso.Sede = Atteso.Sede.trimmed();
        EXPECT_EQ(Testo(P.Dati()), Testo(Atteso));
    }
}

TEST_F(Periodici, ASavedPeriodicalIsShownBackAndCommitted)
{
    TDatiSpecCausa4 D = Periodico();
    D.NomeEditore = QStringLiteral("GIÀ NOTO");
    // The second line copies the first and changes its frequency to index 0, "11 Altro", with a
    // note and no period.
    TPeriodico Seconda = D.Periodicita[0];
    Seconda.IdxPeriodicita = 0;
    Seconda.CodPeriodicita = QStringLiteral("11");
    Seconda.DesPeriodicita = QStringLiteral("Altro");
    Seconda.Note = QStringLiteral("Supplemento");
    D.Periodicita << Seconda;

    TOspite<TPannelloPeriodici> O;
    TPannelloPeriodici &P = *O.Pannello;
    P.Imposta(D);
    EXPECT_EQ(P.edPeriodNomeEditor->TVal(), QStringLiteral("GIÀ NOTO"));
    EXPECT_EQ(P.edPeriodCognomeDirResp->TVal(), QStringLiteral("ROSSI"));
    // Row 2 shows the empty period as an empty cell.
    EXPECT_EQ(Riga(P.grPeriod, 2), (QStringList{"Stampa", "Altro", "", "Supplemento"}));
    EXPECT_EQ(Testo(P.Dati()), Testo(D));
    EXPECT_TRUE(P.Convalida());

    // Shown again from an empty value, nothing of the earlier one is left.
    P.Imposta(TDatiSpecCausa4());
    EXPECT_EQ(Testo(P.Dati()), Testo(TDatiSpecCausa4()));
    EXPECT_EQ(Riga(P.grPeriod, 1), (QStringList{"", "", "", ""}));

    P.Imposta(D);
    // Impegna writes the panel's data into the global model record.
    P.Impegna();
    EXPECT_EQ(Testo(gNIRDatiSpecCausa4), Testo(D));
}

}   // namespace
