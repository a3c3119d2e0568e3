// The steps of the insolvency and enforcement pages without any window: what each
// refuses, in the order its page asks, and what it confirms into the note.
#include "Src/model/passi/Passi.h"
#include "Src/model/passi/PassiConcorsuali.h"
#include "Src/model/passi/PassiEsecuzioni.h"
#include "Src/model/RegoleEsecuzioni.h"
#include "tests/support/NotaDiProva.h"

#include <gtest/gtest.h>

namespace {

// Keeps only the field names, in order, so the tables below compare which fields are refused and
// in what order, not the messages.
QStringList Campi(const TRifiuti &R)
{
    QStringList L;
    for (const TRifiuto &X : R)
        L << X.Campo;
    return L;
}

// Only the type index and the four names are set; every other debtor field keeps its default.
TDebitoreAPC Debitore(int Tipo, const QString &Denominazione, const QString &Cognome, const QString &Nome,
                      const QString &CodFisc)
{
    TDebitoreAPC D;
    D.IdxTipoImpresa = Tipo;
    D.Denominazione = Denominazione;
    D.Cognome = Cognome;
    D.Nome = Nome;
    D.CodiceFiscale = CodFisc;
    return D;
}

}   // namespace

// Type 0 asks for all four fields, type 2 never asks for the person's names, and type 1 accepts a
// blank holder once the name and codice fiscale are given; whitespace-only text counts as missing.
TEST(PassoDebitoreAPC, RifiutaInOrdineCioCheManca)
{
    struct Caso {
        const char *Nome;
        TDebitoreAPC Valori;
        QStringList Attesi;
    };
    const QString CF = QStringLiteral("RSSMRA80A01H501U");
    const Caso Casi[] = {
        {"ditta vuota: tutto, nell'ordine della pagina",
         Debitore(0, {}, {}, {}, {}),
         {"edDenominazione", "edCognome", "edNome", "edCodFisc"}},
        {"società vuota: niente nome né cognome",
         Debitore(2, {}, {}, {}, {}),
         {"edDenominazione", "edCodFisc"}},
        {"società di fatto: il titolare non è chiesto", Debitore(1, QStringLiteral("ACME"), {}, {}, CF), {}},
        {"spazi non sono un nome",
         Debitore(0, QStringLiteral("  "), QStringLiteral(" "), QStringLiteral("MARIO"), CF),
         {"edDenominazione", "edCognome"}},
        {"ditta completa",
         Debitore(0, QStringLiteral("ROSSI"), QStringLiteral("ROSSI"), QStringLiteral("MARIO"), CF),
         {}},
    };
    for (const Caso &C : Casi) {
        // A fresh step for each case, so no value carries over from the row before.
        TPassoDebitoreAPC P;
        P.Valori = C.Valori;
        EXPECT_EQ(Campi(P.Valida()), C.Attesi) << C.Nome;
    }
    TPassoDebitoreAPC P;
    P.Valori = Debitore(0, {}, {}, {}, {});
    // On the empty type-0 debtor, the first refusal is the denomination's and the last is the
    // codice fiscale's, matching the order of the table above.
    EXPECT_EQ(P.Valida().first().Messaggio, QStringLiteral("La denominazione è un campo obbligatorio"));
    EXPECT_EQ(P.Valida().last().Messaggio, QStringLiteral("Il codice fiscale è un campo obbligatorio"));
}

TEST(PassoDebitoreAPC, LaVistaSegueIlTipoDiImpresa)
{
    TPassoDebitoreAPC P;
    // The three flags follow the type: type 2 shows only the company name, types 0 and 1 show the
    // person, and only type 0 makes the person required.
    for (int Tipo : {0, 1, 2}) {
        P.Valori.IdxTipoImpresa = Tipo;
        const auto V = P.Vista();
        EXPECT_EQ(V.RagioneSociale, Tipo == 2) << Tipo;
        EXPECT_EQ(V.Persona, Tipo != 2) << Tipo;
        EXPECT_EQ(V.PersonaObbligatoria, Tipo == 0) << Tipo;
    }
}

TEST(PassoCreditoreAPC, CognomeEProvincia)
{
    struct Caso {
        QString Cognome, Provincia;
        QStringList Attesi;
    };
    // The surname is refused before the province; a whitespace-only surname is refused; a province
    // of one or three letters is refused, while " RM " and an empty province are accepted.
    const Caso Casi[] = {
        {{}, {}, {"edCognome"}},
        {QStringLiteral("   "), QStringLiteral("R"), {"edCognome", "edProvincia"}},
        {QStringLiteral("BANCA"), QStringLiteral("ROM"), {"edProvincia"}},
        {QStringLiteral("BANCA"), QStringLiteral(" RM "), {}},
        {QStringLiteral("BANCA"), {}, {}},
    };
    for (const Caso &C : Casi) {
        TPassoCreditoreAPC P;
        P.Valori.Cognome = C.Cognome;
        P.Valori.Provincia = C.Provincia;
        EXPECT_EQ(Campi(P.Valida()), C.Attesi) << C.Cognome.toStdString() << "/" << C.Provincia.toStdString();
    }
}

TEST(PassoDatiConcorsuali, ConfermaAperturaValoreEContributo)
{
    NuovaNota(QStringLiteral("APC"));
    TPassoDatiConcorsuali P;
    // Semina seeds the record from the new note before the test overwrites the fields.
    P.Semina();
    P.Record.IdxParteIstante = 0;   // "Debitore"
    P.Record.ContribUni.Tipo = cuEsente;
    P.Record.ContribUni.Importo = StToCur(QStringLiteral("98"));
    P.ValoreDebito = StToCur(QStringLiteral("12345,67"));
    EXPECT_TRUE(P.Valida().isEmpty());
    // With an exempt fee, the amount box is not shown.
    EXPECT_FALSE(P.Vista().Importo);
    TRecordNota N;
    // Conferma writes both the note globals read below and the record's DatiConcorsuali section.
    P.Conferma(N);
    EXPECT_EQ(gNIRTipoApertura, TTipoApertura::Debitore);
    EXPECT_EQ(gNIRValoreControversia, StToCur(QStringLiteral("12345,67")));
    EXPECT_EQ(gNIRContribUni.Tipo, cuEsente);
    EXPECT_TRUE(gNIRContribUni.Importo.IsZero());   // an exempt fee carries no amount
    ASSERT_TRUE(N.Esecuzioni.DatiConcorsuali.has_value());
    EXPECT_EQ(N.Esecuzioni.DatiConcorsuali->IdxParteIstante, 0);

    // seeded again from what was confirmed
    TPassoDatiConcorsuali Di;
    // A second step seeded after the confirmation reads back the party index and the debt value,
    // showing that they were stored in the note.
    Di.Semina();
    EXPECT_EQ(Di.Record.IdxParteIstante, 0);
    EXPECT_EQ(Di.ValoreDebito, StToCur(QStringLiteral("12345,67")));
}

TEST(PassoElencoEsecuzioni, CioCheLaListaNelSuoInsiemeRichiede)
{
    NuovaNota(QStringLiteral("SIEC"), QStringLiteral("610001"));
    // Each call builds a new step for the given state, so every check sees the note as it stands
    // at that moment.
    const auto Rifiuti = [](TStatoWiz S) { return TPassoElencoEsecuzioni(S).Valida(); };
    // An empty list of immovable or movable goods is refused on grBeni, while titles, cadastre and
    // rights accept an empty list.
    EXPECT_EQ(Rifiuti(swBeniImmobil), (TRifiuti{{QStringLiteral("grBeni"), MsgAlmenoUnBene}}));
    EXPECT_EQ(Rifiuti(swBeniMobil), (TRifiuti{{QStringLiteral("grBeni"), MsgAlmenoUnBene}}));
    for (TStatoWiz S : {swTitoli, swCatasto, swDiritti})
        EXPECT_TRUE(Rifiuti(S).isEmpty()) << S;

    const QString Debitore = AggiungiParte(tpConvenuto,
                                           Persona(QStringLiteral("VERDI"), QStringLiteral("ANNA")));
    const QString Casa = AggiungiBeneImmobile(QStringLiteral("Casa"));
    const QString Box = AggiungiBeneImmobile(QStringLiteral("Box"));
    AggiungiDiritto(Debitore, Casa, 0);
    EXPECT_TRUE(Rifiuti(swBeniImmobil).isEmpty());
    // One right, on Casa only, leaves Box uncovered, so grDiritti is refused until Box also gets a
    // right.
    EXPECT_EQ(Rifiuti(swDiritti), (TRifiuti{{QStringLiteral("grDiritti"), MsgDirittiTuttiIBeni}}));
    AggiungiDiritto(Debitore, Box, 0);
    EXPECT_TRUE(Rifiuti(swDiritti).isEmpty());

    // The rights page is required, while the movable goods page is not.
    EXPECT_TRUE(TPassoElencoEsecuzioni(swDiritti).Obbligatorio());
    EXPECT_FALSE(TPassoElencoEsecuzioni(swBeniMobil).Obbligatorio());
}

TEST(PassoElencoEsecuzioni, UnaDataCheNonEsisteSiMostraVuota)
{
    NuovaNota(QStringLiteral("SIEC"), QStringLiteral("610001"));
    AggiungiBeneImmobile(QStringLiteral("Casa"));
    // 31 February 2023 does not exist, so Semina replaces the stored value with what
    // DataDaMostrare makes of it, which differs from the raw text.
    gNIRArBeniImmobil[0].DataDenuncia = QStringLiteral("20230231");
    TPassoElencoEsecuzioni(swBeniImmobil).Semina();
    EXPECT_EQ(gNIRArBeniImmobil[0].DataDenuncia, DataDaMostrare(QStringLiteral("20230231")));
    EXPECT_NE(gNIRArBeniImmobil[0].DataDenuncia, QStringLiteral("20230231"));
}

// A note walked without windows meets the refusals its pages would show, page by
// page in the order of the run.
TEST(PercorriPassi, RaccoglieIRifiutiNellOrdineDelPercorso)
{
    NuovaNota(QStringLiteral("APC"));
    gNIRTipoApertura = TTipoApertura::Creditore;
    // A type-0 debtor without surname or codice fiscale, which gives the two debtor refusals
    // expected below.
    gNIRDebitoreAPC = Debitore(0, QStringLiteral("ROSSI"), {}, QStringLiteral("MARIO"), {});
    // An empty creditor, which gives the creditor page's edCognome refusal.
    gNIRCreditoreAPC = {};
    QList<TRifiutoNota> Rifiuti;
    // PercorriPassi collects each refusal tagged with its page state and still returns the
    // confirmed record.
    const TRecordNota N = PercorriPassi(&Rifiuti);
    QStringList Visti;
    for (const TRifiutoNota &R : Rifiuti)
        Visti << TitoloPasso(R.Stato) + QStringLiteral(": ") + R.Rifiuto.Campo;
    // a new note: no office, no lawyer, no name yet; the creditor's page comes
    // before the lawyers', the debtor's after them
    EXPECT_EQ(Visti.join(u'|').toStdString(),
              "Sistema e ufficio: edUfficio|Dati del Creditore: edCognome|Avvocati: grAvvocati|"
              "Dati del Debitore: edCognome|Dati del Debitore: edCodFisc|Riepilogo: edDesSave");
    // Even with refusals, the returned record holds all three insolvency sections.
    EXPECT_TRUE(N.Esecuzioni.DatiConcorsuali.has_value());
    EXPECT_TRUE(N.Esecuzioni.DebitoreAPC.has_value());
    EXPECT_TRUE(N.Esecuzioni.CreditoreAPC.has_value());
}
