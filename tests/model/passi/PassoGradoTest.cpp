// The degree step without its page: which values each degree asks for, the
// refusals in the order the page shows them, and what confirming puts into the note.
#include "RigheRifiuti.h"
#include "tests/support/NotaDiProva.h"
#include "Src/model/RegoleProcedimento.h"
#include "Src/model/passi/Passi.h"
#include "Src/model/passi/PassoGrado.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

TRecordGradoProcedimento GradoCompleto()
{
    TRecordGradoProcedimento R;
    R.Appello.NumPrimoGrado = QStringLiteral("123");
    R.Appello.AnnoPrimoGrado = QStringLiteral("2023");
    R.Appello.NumSentenza = QStringLiteral("45");
    R.Appello.AnnoSentenza = QStringLiteral("2024");
    R.Appello.CodUfficioEmissione = QStringLiteral("0580910099");
    R.OppDecIng.NumRicorso = QStringLiteral("7");
    R.OppDecIng.AnnoRicorso = QStringLiteral("2024");
    R.OppDecIng.NumDecreto = QStringLiteral("8");
    R.OppDecIng.AnnoDecreto = QStringLiteral("2024");
    R.OppDecIng.DataDecreto = QStringLiteral("20240301");
    R.RiasProcCaut.Numero = QStringLiteral("9");
    R.RiasProcCaut.Anno = QStringLiteral("2022");
    R.RiasProcCaut.DataProvvedimento = QStringLiteral("20221115");
    return R;
}

TEST(PassoGrado, RefusesWhatTheDegreeAsksForInThePagesOrder)
{
    struct Caso {
        const char *Nome;
        TGradoAtto Grado;
        bool GDP;
        std::function<void(TRecordGradoProcedimento &)> Cambia;
        TAttesi Attesi;
    };
    const auto Vuoto = [](TRecordGradoProcedimento &R) { R = {}; };
    const Caso Casi[] = {
        {"AppealEmpty",
         TGradoAtto::Appello,
         false,
         Vuoto,
         {"edNRG1GNumero | Il numero proc. primo grado è un campo obbligatorio",
          "edNRG1GAnno | Anno proc. primo grado non specificato o non valido",
          "edSentenzaAppNumero | Il numero sentenza appellata è un campo obbligatorio",
          "edSentenzaAppAnno | Anno sentenza appellata non specificato o non valido",
          "edUfficioEmissione | L'ufficio di emissione è un campo obbligatorio"}},
        {"AppealComplete", TGradoAtto::Appello, false, [](auto &) {}, {}},
        {"AppealShortYearAndBlankOffice",
         TGradoAtto::Appello,
         false,
         [](auto &R) {
             R.Appello.AnnoSentenza = QStringLiteral("224");
             R.Appello.CodUfficioEmissione = QStringLiteral("   ");
         },
         {"edSentenzaAppAnno | Anno sentenza appellata non specificato o non valido",
          "edUfficioEmissione | L'ufficio di emissione è un campo obbligatorio"}},
        {"PendingYearOnlyWhenTyped",
         TGradoAtto::Appello,
         false,
         [](auto &R) { R.Appello.AnnoProcPendente = QStringLiteral("24"); },
         {"edProcPendenteAnno | Anno eventuale proc. pendente non valido"}},
        {"OppositionEmptyJusticeOfThePeace",
         TGradoAtto::OpposizioneDecreto,
         true,
         Vuoto,
         {"edRicorsoNumero | Il numero ricorso è un campo obbligatorio",
          "edRicorsoAnno | Anno ricorso non specificato o non valido",
          "edDecretoNumero | Il numero decreto è un campo obbligatorio",
          "edDecretoAnno | Anno decreto non specificato o non valido",
          "edDataDecreto | La data decreto è un campo obbligatorio"}},
        {"OppositionNoDateElsewhere",
         TGradoAtto::OpposizioneDecreto,
         false,
         [](auto &R) { R.OppDecIng.DataDecreto = DataNulla; },
         {}},
        {"OppositionBlankDateJusticeOfThePeace",
         TGradoAtto::OpposizioneDecreto,
         true,
         [](auto &R) { R.OppDecIng.DataDecreto = DataNulla; },
         {"edDataDecreto | La data decreto è un campo obbligatorio"}},
        {"MeritsEmpty",
         TGradoAtto::MeritoCautelare,
         false,
         Vuoto,
         {"edNRGNumero | Il numero N.R.G. è un campo obbligatorio",
          "edNRGAnno | Anno N.R.G. non specificato o non valido",
          "edDataProvvedimento | La data del provvedimento è un campo obbligatorio"}},
        // Only the degree's own group is checked.
        {"MeritsIgnoresTheAppeal", TGradoAtto::MeritoCautelare, false, [](auto &R) { R.Appello = {}; }, {}},
        {"FirstDegreeAsksNothing", TGradoAtto::PrimoGrado, false, Vuoto, {}},
    };
    for (const Caso &C : Casi) {
        SCOPED_TRACE(C.Nome);
        TPassoGrado P;
        P.Contesto = {C.Grado, C.GDP};
        P.Record = GradoCompleto();
        C.Cambia(P.Record);
        EXPECT_EQ(Righe(P.Valida()), C.Attesi);
    }
}

TEST(PassoGrado, TheViewFollowsTheDegreeAndTheRegister)
{
    struct Caso {
        TGradoAtto Grado;
        bool GDP;
        bool Appello, Opposizione, Merito, DataObbligatoria;
        const char *Titolo;
    };
    const Caso Casi[] = {
        {TGradoAtto::Appello, true, true, false, false, false, "Dati appello"},
        {TGradoAtto::OpposizioneDecreto, true, false, true, false, true,
         "Dati opposizione decreto ingiuntivo"},
        {TGradoAtto::OpposizioneDecreto, false, false, true, false, false,
         "Dati opposizione decreto ingiuntivo"},
        {TGradoAtto::MeritoCautelare, false, false, false, true, false, "Dati giudizio di merito"},
        {TGradoAtto::Nessuno, true, false, false, false, false, "Grado Procedimento"},
    };
    for (const Caso &C : Casi) {
        SCOPED_TRACE(C.Titolo);
        TPassoGrado P;
        P.Contesto = {C.Grado, C.GDP};
        const TVistaGrado V = P.Vista();
        EXPECT_EQ(V.Appello, C.Appello);
        EXPECT_EQ(V.OpposizioneDecreto, C.Opposizione);
        EXPECT_EQ(V.MeritoCautelare, C.Merito);
        EXPECT_EQ(V.DataDecretoObbligatoria, C.DataObbligatoria);
        EXPECT_EQ(V.Titolo, QString::fromUtf8(C.Titolo));
    }
}

// A note read back with what the boxes never give: the step opens on what the page
// shows, confirms it into the note, and the reprint's confirmation is the same.
TEST(PassoGrado, SeedsWhatThePageShowsAndConfirmsItIntoTheNote)
{
    NuovaNota(QStringLiteral("GDP"));
    gNIRCodGradoAtto = TGradoAtto::OpposizioneDecreto;
    gNIRDatiAppello.NumPrimoGrado = QStringLiteral(" 12 ");
    gNIRDatiAppello.Giudice = QStringLiteral("rossi");
    gNIRDatiOppDecIng.AnnoRicorso = QStringLiteral("2024 ");
    gNIRDatiOppDecIng.DataDecreto = QStringLiteral("20230231");
    gNIRDatiRiasProcCaut.Numero = QStringLiteral(" 5");

    TPassoGrado P;
    P.Semina();
    EXPECT_EQ(P.Contesto.Grado, TGradoAtto::OpposizioneDecreto);
    EXPECT_TRUE(P.Contesto.GDP);
    EXPECT_EQ(P.Record.Appello.NumPrimoGrado, "12");
    EXPECT_EQ(P.Record.Appello.Giudice, "ROSSI");
    EXPECT_EQ(P.Record.OppDecIng.AnnoRicorso, "2024");
    EXPECT_EQ(P.Record.OppDecIng.DataDecreto, DataNulla);
    // The date that is not one is asked for again.
    EXPECT_EQ(Righe(P.Valida()).back(), "edDataDecreto | La data decreto è un campo obbligatorio");

    TRecordNota Nota;
    P.Conferma(Nota);
    ASSERT_TRUE(Nota.GradoProcedimento);
    EXPECT_EQ(Nota.GradoProcedimento->Appello.Giudice, "ROSSI");
    EXPECT_EQ(gNIRDatiAppello.NumPrimoGrado, "12");
    EXPECT_EQ(gNIRDatiOppDecIng.DataDecreto, DataNulla);
    EXPECT_EQ(gNIRDatiRiasProcCaut.Numero, "5");

    // The reprint confirms a present record, and adds none.
    NuovaNota(QStringLiteral("GDP"));
    gNIRDatiAppello.Giudice = QStringLiteral("rossi");
    TRecordNota Ristampa;
    ConfermaProcedimentoInvariato(Ristampa);
    EXPECT_FALSE(Ristampa.GradoProcedimento);
    Ristampa.GradoProcedimento = RecordGradoProcedimentoDaModello();
    ConfermaProcedimentoInvariato(Ristampa);
    EXPECT_EQ(Ristampa.GradoProcedimento->Appello.Giudice, "ROSSI");
}

TEST(PassiDelProcedimento, TheDriverFindsTheDegreeResumptionAndCaseSpecificSteps)
{
    for (const TStatoWiz S : {swGradoProcedimento, swDatiRiassunzione, swDatiSpecificiCausa}) {
        const std::unique_ptr<TPasso> P = CreaPasso(S);
        ASSERT_TRUE(P) << int(S);
        EXPECT_EQ(P->Stato(), S);
    }
}

}   // namespace
