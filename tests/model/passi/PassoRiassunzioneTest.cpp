// The resumption step without its page: which values each register asks for, the
// refusals in the order the page shows them, and what confirming puts into the note.
#include "RigheRifiuti.h"
#include "tests/support/NotaDiProva.h"
#include "Src/model/passi/PassoRiassunzione.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

TEST(PassoRiassunzione, RefusesWhatTheRegisterAsksForInThePagesOrder)
{
    struct Caso {
        const char *Nome;
        bool GDP;
        std::function<void(TRecordDatiRiassunzione &)> Cambia;
        TAttesi Attesi;
    };
    const Caso Casi[] = {
        {"JusticeOfThePeaceEmpty",
         true,
         [](auto &) {},
         {"edUfficioProvenienzaGDP | L'ufficio di provenienza è un campo obbligatorio",
          "edNRGRiassNumeroGDP | Il numero del fascicolo da riassumere è un campo obbligatorio",
          "edNRGRiassAnnoGDP | L'anno del fascicolo da riassumere è un campo obbligatorio"}},
        {"JusticeOfThePeaceShortYear",
         true,
         [](auto &R) {
             R.RiassunzioneGDP.CodUfficioProvenienza = QStringLiteral("0580910099");
             R.RiassunzioneGDP.NumRiassunzione = QStringLiteral("1");
             R.RiassunzioneGDP.AnnoRiassunzione = QStringLiteral("202");
         },
         {"edNRGRiassAnnoGDP | Anno non valido"}},
        // The other register's values are not asked for.
        {"JusticeOfThePeaceComplete",
         true,
         [](auto &R) {
             R.RiassunzioneGDP.CodUfficioProvenienza = QStringLiteral("0580910099");
             R.RiassunzioneGDP.NumRiassunzione = QStringLiteral("1");
             R.RiassunzioneGDP.AnnoRiassunzione = QStringLiteral("2024");
         },
         {}},
        {"CassationEmpty",
         false,
         [](auto &) {},
         {"edUfficioCausaCassata | L'ufficio causa cassata è un campo obbligatorio",
          "edNRGRicorsoNumero | Il numero del fascicolo del ricorso è un campo obbligatorio",
          "edNRGRicorsoAnno | L'anno del fascicolo del ricorso è un campo obbligatorio",
          "edRG1GNumero | Il numero del fascicolo del 1° grado è un campo obbligatorio",
          "edRG1GAnno | L'anno del fascicolo del 1° grado è un campo obbligatorio",
          "edSentCassNumero | Il numero della sentenza è un campo obbligatorio",
          "edSentCassAnno | L'anno della sentenza è un campo obbligatorio"}},
        // Every year typed is checked before any missing field is named.
        {"CassationYearsBeforeMissingFields",
         false,
         [](auto &R) {
             TDatiRiaSenCas &S = R.RiaSenCas;
             S.CodUfficioCausaCassata = QStringLiteral("0580910099");
             S.NumRicorso = QStringLiteral("3");
             S.AnnoRicorso = QStringLiteral("1");
             S.AnnoPrimoGrado = QStringLiteral("2020");
             S.NumSentenza = QStringLiteral("4");
             S.AnnoSentenza = QStringLiteral("99");
         },
         {"edNRGRicorsoAnno | Anno non valido", "edSentCassAnno | Anno non valido",
          "edRG1GNumero | Il numero del fascicolo del 1° grado è un campo obbligatorio"}},
    };
    for (const Caso &C : Casi) {
        SCOPED_TRACE(C.Nome);
        TPassoRiassunzione P;
        P.GDP = C.GDP;
        C.Cambia(P.Record);
        EXPECT_EQ(Righe(P.Valida()), C.Attesi);
        EXPECT_EQ(P.Vista().GDP, C.GDP);
        EXPECT_EQ(P.Vista().Cassazione, !C.GDP);
    }
}

TEST(PassoRiassunzione, SeedsTrimmedNumbersAndConfirmsBothVariants)
{
    NuovaNota(QStringLiteral("SICC"));
    gNIRDatiRiaSenCas.NumRicorso = QStringLiteral(" 77 ");
    gNIRDatiRiassunzioneGDP.AnnoRiassunzione = QStringLiteral("2024 ");
    TPassoRiassunzione P;
    P.Semina();
    EXPECT_FALSE(P.GDP);
    EXPECT_EQ(P.Vista().Titolo, "Dati riassunzione a seguito sentenza Cassazione");
    EXPECT_EQ(P.Record.RiaSenCas.NumRicorso, "77");
    EXPECT_EQ(P.Record.RiassunzioneGDP.AnnoRiassunzione, "2024");
    TRecordNota Nota;
    P.Conferma(Nota);
    ASSERT_TRUE(Nota.DatiRiassunzione);
    EXPECT_EQ(Nota.DatiRiassunzione->RiaSenCas.NumRicorso, "77");
    EXPECT_EQ(gNIRDatiRiaSenCas.NumRicorso, "77");
    EXPECT_EQ(gNIRDatiRiassunzioneGDP.AnnoRiassunzione, "2024");
}

}   // namespace
