// The case-specific step without its page: only the kind shown is checked, its
// refusals come in the order of its fields, a code that does not check is a
// question and never a refusal, and confirming writes into the note only the
// lists the note keeps.
#include "RigheRifiuti.h"
#include "tests/support/NotaDiProva.h"
#include "Src/model/RegoleSpecifici.h"
#include "Src/model/passi/PassoSpecifici.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

const QString CodFiscValido = QStringLiteral("RSSMRA80A01H501U");

TDatiSpecCausa4 Periodico()
{
    TDatiSpecCausa4 D;
    D.Titolo = QStringLiteral("IL FOGLIO");
    D.Sede = QStringLiteral("ROMA");
    D.LuogoPubblicazione = QStringLiteral("ROMA");
    D.CognomeEditore = QStringLiteral("EDITRICE SRL");
    D.CognomeDirResponsabile = QStringLiteral("ROSSI");
    D.NomeDirResponsabile = QStringLiteral("MARIO");
    D.Periodicita = {TPeriodico()};
    return D;
}

TVerbaleOSA Verbale(const char *Numero)
{
    TVerbaleOSA V;
    V.NumeroVerbale = QString::fromLatin1(Numero);
    return V;
}

TEST(PassoSpecifici, RefusesTheShownKindsValuesInTheOrderOfItsFields)
{
    struct Caso {
        const char *Nome;
        TTipoDatiAggiuntivi Tipo;
        std::function<void(TRecordDatiSpecificiCausa &)> Cambia;
        TAttesi Attesi;
    };
    const auto Niente = [](TRecordDatiSpecificiCausa &) {};
    const Caso Casi[] = {
        {"RelatedCaseNoYear", daCausaRiferimento, Niente, {}},
        {"RelatedCaseShortYear",
         daCausaRiferimento,
         [](auto &R) { R.Causa0.Anno = QStringLiteral("24"); },
         {"edNRGAnno | Anno di registrazione non valido"}},
        {"EvictionNoDate",
         daSfratto,
         [](auto &R) { R.Causa1.DataSfratto = DataNulla; },
         {"edDataSfratto | La data di intimazione sfratto è un campo obbligatorio"}},
        {"EvictionDated", daSfratto, [](auto &R) { R.Causa1.DataSfratto = QStringLiteral("20240110"); }, {}},
        {"MarriageLongYear",
         daCauseFamiglia,
         [](auto &R) { R.Causa2.AnnoRegistrazione = QStringLiteral("20001"); },
         {"edMatrimAnnoReg | Anno di registrazione matrimonio non valido"}},
        {"PressEmpty",
         daRegistroStampa,
         Niente,
         {"edPeriodTitolo | Il titolo del periodico è un campo obbligatorio",
          "edPeriodSede | La sede del periodico è un campo obbligatorio",
          "edPeriodLocPub | Il luogo di pubblicazione è un campo obbligatorio",
          "edPeriodCognomeEditor | L'editore è un campo obbligatorio",
          "edPeriodCognomeDirResp | Il cognome del direttore responsabile è un campo obbligatorio",
          "edPeriodNomeDirResp | Il nome del direttore responsabile è un campo obbligatorio",
          "edPeriodTitolo | Specificare i dettagli della periodicità"}},
        {"PressSeatOfBlanks",
         daRegistroStampa,
         [](auto &R) {
             R.Causa4 = Periodico();
             R.Causa4.Sede = QStringLiteral("   ");
         },
         {"edPeriodSede | La sede del periodico è un campo obbligatorio"}},
        {"PressComplete", daRegistroStampa, [](auto &R) { R.Causa4 = Periodico(); }, {}},
        {"AdoptionEmpty",
         daAdozMaggiorenni,
         [](auto &R) { R.Causa5.DataNascita = DataNulla; },
         {"edAdozioneCognomePrima | Il cognome prima dell'adozione è un campo obbligatorio",
          "edAdozioneNomePrima | Il nome prima dell'adozione è un campo obbligatorio",
          "edAdozioneLocNascita | Il luogo di nascita è un campo obbligatorio",
          "edAdozioneDataNascita | La data di nascita è un campo obbligatorio"}},
        {"SuccessionCodeOfBlanks",
         daSuccessione,
         [](auto &R) { R.Causa6.CodiceFiscale = QStringLiteral("  "); },
         {"edCognomeDefunto | Il cognome del defunto è un campo obbligatorio",
          "edNomeDefunto | Il nome del defunto è un campo obbligatorio",
          "edCodFiscDefunto | Codice fiscale non valido"}},
        {"SuccessionShortCode",
         daSuccessione,
         [](auto &R) {
             R.Causa6.CognomeDeCuis = QStringLiteral("Rossi");
             R.Causa6.NomeDeCuis = QStringLiteral("Mario");
             R.Causa6.CodiceFiscale = CodFiscValido.left(15);
         },
         {"edCodFiscDefunto | Codice fiscale non valido"}},
        // Sixteen characters that do not check are a question, not a refusal.
        {"SuccessionCodeThatDoesNotCheck",
         daSuccessione,
         [](auto &R) {
             R.Causa6.CognomeDeCuis = QStringLiteral("Rossi");
             R.Causa6.NomeDeCuis = QStringLiteral("Mario");
             R.Causa6.CodiceFiscale = CodFiscValido.left(15) + u'A';
         },
         {}},
        {"GuardianshipEmpty",
         daTuteleCuratele,
         Niente,
         {"edCognomeRappr_PN7 | Il cognome del rappresentato è un campo obbligatorio",
          "edNomeRappr_PN7 | Il nome del rappresentato è un campo obbligatorio"}},
        {"InjunctionWithoutAmount", daDecretoIngiuntivo, Niente, {}},
        {"LabourInjunctionWithoutAmount",
         daDecretoIngiuntivoLavoro,
         Niente,
         {"edValoreRichiesto_PN8 | Il valore richiesto è un campo obbligatorio"}},
        {"LabourInjunctionWithAmount",
         daDecretoIngiuntivoLavoro,
         [](auto &R) { R.Causa8.ValoreRichiesto = Currency::FromInt(10); },
         {}},
        {"PresumedDeathNameOfBlanks",
         daPresuntoDefunto,
         [](auto &R) {
             R.Causa9.Cognome = QStringLiteral("Rossi");
             R.Causa9.Nome = QStringLiteral(" ");
         },
         {"edNomePresDefunto | Il nome del defunto è un campo obbligatorio"}},
        {"SupportEmpty",
         daAmmSost,
         Niente,
         {"edCognomeRappr_PN10 | Il cognome del rappresentato è un campo obbligatorio",
          "edNomeRappr_PN10 | Il nome del rappresentato è un campo obbligatorio"}},
        {"SealsEmpty",
         daSigilli,
         Niente,
         {"edCognome_PN11 | Il cognome o denominazione è un campo obbligatorio"}},
        // Every bill, then every order, must cover a record: all are named, bills first.
        {"SanctionsEmptyGroups",
         daOSA,
         [](auto &R) {
             R.Causa12.OrdPrefettizie = {{QStringLiteral("ORD1"), {}}};
             R.Causa12.Cartelle = {{QStringLiteral("C1"), {Verbale("V1")}}, {QStringLiteral("C2"), {}}};
         },
         {"treeVerbaliOSA | Cartella Nr. C2: si deve inserire almeno un verbale",
          "treeVerbaliOSA | Ordinanza Prefettizia Nr. ORD1: si deve inserire almeno un verbale"}},
        {"OpposedBillsMayBeNone", daExArt615, Niente, {}},
        {"DamagesAskNothing", daRisarcimentoDanno, Niente, {}},
        // What another kind lacks is no concern of the kind shown.
        {"OnlyTheShownKind",
         daSfratto,
         [](auto &R) {
             R.Causa1.DataSfratto = QStringLiteral("20240110");
             R.Causa0.Anno = QStringLiteral("1");
         },
         {}},
        {"NoKind", daNessuno, Niente, {}},
    };
    for (const Caso &C : Casi) {
        SCOPED_TRACE(C.Nome);
        TPassoSpecifici P;
        P.Contesto.Tipo = C.Tipo;
        C.Cambia(P.Record);
        EXPECT_EQ(Righe(P.Valida()), C.Attesi);
    }
}

TEST(PassoSpecifici, ACodeThatDoesNotCheckIsAskedAboutOnce)
{
    struct Caso {
        const char *Nome;
        TTipoDatiAggiuntivi Tipo;
        QString Codice;
        const char *Campo;   // none: nothing to ask
        bool OPartitaIva;
    };
    const Caso Casi[] = {
        {"SuccessionValid", daSuccessione, CodFiscValido, nullptr, false},
        {"SuccessionWrongCheck", daSuccessione, CodFiscValido.left(15) + u'A', "edCodFiscDefunto", false},
        {"SuccessionEmpty", daSuccessione, QString(), nullptr, false},
        {"SealsPersonWrongCheck", daSigilli, QStringLiteral(" ") + CodFiscValido.left(15) + u'A',
         "edCodFisc_PN11", true},
        {"SealsCompanyWrongCheck", daSigilli, QStringLiteral("12345678901"), "edCodFisc_PN11", true},
        {"SealsValid", daSigilli, CodFiscValido, nullptr, true},
        // A code of another kind's panel is not asked about.
        {"OtherKind", daAmmSost, CodFiscValido.left(15) + u'A', nullptr, false},
    };
    for (const Caso &C : Casi) {
        SCOPED_TRACE(C.Nome);
        TPassoSpecifici P;
        P.Contesto.Tipo = C.Tipo;
        P.Record.Causa6.CodiceFiscale = C.Codice;
        P.Record.Causa11.CodiceFiscale = C.Codice;
        const auto D = P.CodiceDaConfermare();
        if (!C.Campo) {
            EXPECT_FALSE(D);
            continue;
        }
        ASSERT_TRUE(D);
        EXPECT_EQ(D->Campo, QString::fromLatin1(C.Campo));
        EXPECT_EQ(D->Codice, C.Codice.trimmed());
        EXPECT_EQ(D->OPartitaIva, C.OPartitaIva);
    }
}

TEST(PassoSpecifici, TheFirstGroupWithoutRecordsIsTheOneToSelect)
{
    TDatiSpecCausa12 D;
    EXPECT_FALSE(GruppoSenzaVerbali(D));
    D.OrdPrefettizie = {{QStringLiteral("ORD1"), {}}};
    EXPECT_EQ(GruppoSenzaVerbali(D), std::make_pair(QChar(u'O'), 0));
    D.Cartelle = {{QStringLiteral("C1"), {Verbale("V1")}}, {QStringLiteral("C2"), {}}};
    EXPECT_EQ(GruppoSenzaVerbali(D), std::make_pair(QChar(u'C'), 1));
}

TEST(PassoSpecifici, TheViewFollowsTheKindTheSubjectAndTheRegister)
{
    NuovaNota(QStringLiteral("GDP"));
    gNIRDesOggetto = QStringLiteral("Divorzio congiunto");
    TPassoSpecifici P;
    P.Semina();
    TVistaSpecifici V = P.Vista();
    EXPECT_EQ(V.Tipo, GetTipoDatiAggiuntivi());
    EXPECT_TRUE(V.TipoDivorzio);
    EXPECT_TRUE(V.Dettaglio);

    // Shown again after the subject and the register changed: the view follows,
    // the values typed stay.
    P.Record.Causa9.Cognome = QStringLiteral("Rossi");
    gNIRDesOggetto = QStringLiteral("Separazione");
    gNIRSistema = QStringLiteral("SICC");
    P.Attiva();
    V = P.Vista();
    EXPECT_FALSE(V.TipoDivorzio);
    EXPECT_FALSE(V.Dettaglio);
    EXPECT_EQ(P.Record.Causa9.Cognome, "Rossi");

    const struct {
        TTipoDatiAggiuntivi Tipo;
        const char *Titolo;
    } Titoli[] = {
        {daCausaRiferimento, "DATI SPECIFICI DELLA CAUSA DI RIFERIMENTO (AC)"},
        {daCauseFamiglia, "DATI SPECIFICI DELLA CAUSA (SD/SE/DG/DC)"},
        {daDecretoIngiuntivoLavoro, "DATI SPECIFICI DELLA CAUSA (DI)"},
        {daPresuntoDefunto, "DATI SPECIFICI DELLA CAUSA - DATI DEL PRESUNTO DEFUNTO"},
        {daOSA, "VERBALI"},
        {daExArt615, "DATI SPECIFICI EX ART. 615 c.p.c."},
        {daNessuno, ""},
    };
    for (const auto &T : Titoli) {
        P.Contesto.Tipo = T.Tipo;
        EXPECT_EQ(P.Vista().Titolo, QString::fromUtf8(T.Titolo)) << T.Tipo;
    }
}

// Only the press, the sanctions and the opposed bills are the note's own lists;
// every kind reaches the printed note through the record, codes without blanks.
TEST(PassoSpecifici, ConfirmsTheRecordAndOnlyTheListsTheNoteKeeps)
{
    struct Caso {
        TTipoDatiAggiuntivi Tipo;
        bool Stampa, Verbali, Cartelle;
    };
    const Caso Casi[] = {
        {daRegistroStampa, true, false, false},
        {daOSA, false, true, false},
        {daExArt615, false, false, true},
        {daSuccessione, false, false, false},
    };
    for (const Caso &C : Casi) {
        SCOPED_TRACE(int(C.Tipo));
        NuovaNota(QStringLiteral("SICC"));
        TPassoSpecifici P;
        P.Contesto.Tipo = C.Tipo;
        P.Record.Causa4 = Periodico();
        P.Record.Causa12.Verbali = {Verbale("V1")};
        P.Record.ExArt615.Cartelle = {QStringLiteral("07120240001234567")};
        P.Record.Causa6.CognomeDeCuis = QStringLiteral("Rossi");
        P.Record.Causa6.CodiceFiscale = QStringLiteral(" ") + CodFiscValido + u' ';
        TRecordNota Nota;
        P.Conferma(Nota);
        ASSERT_TRUE(Nota.DatiSpecificiCausa);
        EXPECT_EQ(Nota.DatiSpecificiCausa->Causa6.CodiceFiscale, CodFiscValido);
        EXPECT_EQ(Nota.DatiSpecificiCausa->Causa4.Titolo, "IL FOGLIO");
        EXPECT_EQ(gNIRDatiSpecCausa4.Titolo == QStringLiteral("IL FOGLIO"), C.Stampa);
        EXPECT_EQ(gNIRDatiSpecCausa12.Verbali.size() == 1, C.Verbali);
        EXPECT_EQ(gNIRDatiSpecExArt615.Cartelle.size() == 1, C.Cartelle);
        EXPECT_TRUE(gNIRDatiSpecCausa6.CognomeDeCuis.isEmpty());
    }
}

// The reprint confirms a reopened note's record as the page would hand it on.
TEST(PassoSpecifici, TheReprintConfirmsThroughTheStep)
{
    NuovaNota(QStringLiteral("SICC"));
    gNIRDatiSpecCausa1.DataSfratto = QStringLiteral("20230231");
    gNIRDatiSpecCausa11.CodiceFiscale = QStringLiteral(" 12345678901 ");
    TRecordNota Nota;
    ConfermaDatiSpecificiInvariati(Nota);
    EXPECT_FALSE(Nota.DatiSpecificiCausa);
    Nota.DatiSpecificiCausa = RecordDatiSpecificiCausaDaModello();
    ConfermaDatiSpecificiInvariati(Nota);
    EXPECT_EQ(Nota.DatiSpecificiCausa->Causa1.DataSfratto, DataNulla);
    EXPECT_EQ(Nota.DatiSpecificiCausa->Causa11.CodiceFiscale, "12345678901");
}

}   // namespace
