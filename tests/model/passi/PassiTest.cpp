// The steps of the register, act, subject, dates, party, lawyer and summary pages,
// without any window: values in, ordered refusals out.
#include "tests/support/NotaDiProva.h"
#include "Src/model/passi/Passi.h"
#include "Src/model/passi/PassoAvvocato.h"
#include "Src/model/passi/PassoCausa.h"
#include "Src/model/passi/PassoDate.h"
#include "Src/model/passi/PassoParte.h"

#include <gtest/gtest.h>

namespace {

// Each test starts from a new SICC note and calls PulisciNIR at the end, so the globals a test
// changes (system, lawyers, parties) do not reach the next test.
class Passi : public ::testing::Test {
protected:
    void SetUp() override { NuovaNota(QStringLiteral("SICC")); }
    void TearDown() override { PulisciNIR(); }
};

// Field names only, in order, as in the other step tests.
QStringList Campi(const TRifiuti &R)
{
    QStringList L;
    for (const TRifiuto &X : R)
        L << X.Campo;
    return L;
}

// One row of the party table: Sistema is the system the party is checked under, Lato is its side,
// Principale chooses the side's principal over another party of that side, and Natura is the
// nature code passed to Persona.
struct CasoParte {
    const char *Nome;
    const char *Sistema;
    TTipoParteNIR Lato;
    bool Principale;
    const char *Natura;
    const char *Cognome;
    const char *NomeParte;
    const char *CodiceFiscale;
    const char *Provincia;
    QStringList Attesi;   // the fields refused, in order
};

TEST_F(Passi, UnaParteRifiutaICampiNellOrdineDellaPagina)
{
    // The table shows the rules. A natural-person plaintiff needs a codice fiscale before GDP but
    // not under SICC, and a company always needs one. A foreign state ("OSE") needs nothing. A
    // one-letter province and a short codice fiscale are refused. A principal defendant may be
    // left wholly empty under SIVG and GDP, and so may a principal custodian. Another third party
    // needs a first name, while another custodian does not.
    const CasoParte Casi[] = {
        {"attore completo", "SICC", tpAttore, true, "PFI", "ROSSI", "MARIO", "", "RM", {}},
        {"attore vuoto", "SICC", tpAttore, true, "PFI", "", "", "", "", {"edCognome", "edNome"}},
        {"societa attrice senza cf", "SICC", tpAttore, true, "SOC", "ACME", "", "", "", {"edCodFisc"}},
        {"stato estero attore", "SICC", tpAttore, true, "OSE", "FRANCIA", "", "", "", {}},
        {"attore gdp persona senza cf",
         "GDP",
         tpAttore,
         true,
         "PFI",
         "ROSSI",
         "MARIO",
         "",
         "",
         {"edCodFisc"}},
        {"provincia di una lettera",
         "SICC",
         tpAttore,
         true,
         "PFI",
         "ROSSI",
         "MARIO",
         "",
         "R",
         {"edProvincia"}},
        {"cf corto", "SICC", tpConvenuto, true, "PFI", "ROSSI", "MARIO", "RSS", "", {"edCodFisc"}},
        {"convenuto societa senza sede",
         "SICC",
         tpConvenuto,
         true,
         "SOC",
         "ACME",
         "",
         "",
         "",
         {"edIndirizzo", "edComune", "edProvincia"}},
        {"convenuto sivg assente", "SIVG", tpConvenuto, true, "PFI", "", "", "", "", {}},
        {"convenuto gdp persona assente", "GDP", tpConvenuto, true, "PFI", "", "", "", "", {}},
        {"convenuto gdp persona senza cf",
         "GDP",
         tpConvenuto,
         true,
         "PFI",
         "ROSSI",
         "MARIO",
         "",
         "",
         {"edCodFisc"}},
        {"convenuto gdp societa senza nome ne cf",
         "GDP",
         tpConvenuto,
         true,
         "SOC",
         "",
         "",
         "",
         "",
         {"edCognome", "edIndirizzo", "edComune", "edProvincia", "edCodFisc"}},
        {"custode principale assente", "SIEC", tpCustode, true, "PFI", "", "", "", "", {}},
        {"altro custode senza nome", "SIEC", tpCustode, false, "PFI", "ROSSI", "", "", "", {}},
        {"altro terzo senza nome", "SIEC", tpTerzoPignorato, false, "PFI", "ROSSI", "", "", "", {"edNome"}},
        {"altro convenuto gdp senza cf",
         "GDP",
         tpConvenuto,
         false,
         "PFI",
         "ROSSI",
         "MARIO",
         "",
         "",
         {"edCodFisc"}},
    };
    for (const CasoParte &C : Casi) {
        // The system global is set for each case as well as passed to ValidaParte.
        gNIRSistema = C.Sistema;
        TValoriParte P = Persona(C.Cognome, C.NomeParte, C.Natura);
        P.CodiceFiscale = C.CodiceFiscale;
        P.Provincia = C.Provincia;
        // Natural-person plaintiffs get a birth date and place, keeping those fields out of every
        // case's expected list.
        if (C.Lato == tpAttore && P.CodNatura == QLatin1String("PFI")) {
            P.DataNascita = QStringLiteral("19800101");
            P.LuogoNascita = QStringLiteral("ROMA");
        }
        EXPECT_EQ(Campi(ValidaParte(C.Lato, C.Principale, gNIRSistema, P)), C.Attesi) << C.Nome;
    }
}

TEST_F(Passi, IlCodiceFiscaleDovutoEUnaRegolaSolaPerEtichettaControlloELista)
{
    // The principal defendant before the justice of the peace: a natural person
    // without surname may be left out, so nothing is asked until one is typed.
    gNIRSistema = QStringLiteral("GDP");
    // An empty natural person: a defendant left out entirely before the justice of the peace.
    TValoriParte P = Persona(QString(), QString());
    TVistaParte V = VistaParte(tpConvenuto, true, gNIRSistema, P);
    EXPECT_FALSE(V.CognomeObbligatorio);
    EXPECT_FALSE(V.CodFiscObbligatorio);
    P.Cognome = QStringLiteral("ROSSI");
    V = VistaParte(tpConvenuto, true, gNIRSistema, P);
    EXPECT_TRUE(V.CognomeObbligatorio);
    EXPECT_TRUE(V.NomeObbligatorio);
    EXPECT_TRUE(V.CodFiscObbligatorio);
    EXPECT_TRUE(V.Pec);
    EXPECT_TRUE(V.ImportoRichiesto);

    // The label, the form's check and the list's completeness say the same.
    for (const char *Sistema : {"SICC", "GDP"})
        for (TTipoParteNIR Lato : {tpAttore, tpConvenuto, tpCustode, tpTerzoPignorato})
            for (const char *Natura : {"PFI", "SOC"}) {
                gNIRSistema = Sistema;
                TValoriParte Q = Persona(QStringLiteral("ROSSI"), QStringLiteral("MARIO"), Natura);
                const bool Dovuto = VistaParte(Lato, false, gNIRSistema, Q).CodFiscObbligatorio;
                EXPECT_EQ(
                    ValidaParte(Lato, false, gNIRSistema, Q)
                        .contains(TRifiuto{QStringLiteral("edCodFisc"),
                                           QStringLiteral("Il codice fiscale è un campo obbligatorio")}),
                    Dovuto)
                    << Sistema << Lato << Natura;
                EXPECT_EQ(CheckDatiNIRAltreParti(Lato, Q), !Dovuto) << Sistema << Lato << Natura;
            }

    // A foreign state has none to give: its box is disabled and nothing is refused.
    TValoriParte Estero = Persona(QStringLiteral("FRANCIA"), QString(), QStringLiteral("OSE"));
    // gNIRSistema still holds "GDP", left by the loop's last pass.
    EXPECT_FALSE(VistaParte(tpAttore, true, gNIRSistema, Estero).CodFisc);
    EXPECT_TRUE(ValidaParte(tpAttore, true, gNIRSistema, Estero).isEmpty());
}

TEST_F(Passi, IlMessaggioDelConvenutoGdpDiceComeToglierlo)
{
    gNIRSistema = QStringLiteral("GDP");
    // Only the codice fiscale is refused, and its message tells the user how to remove the
    // defendant.
    const TRifiuti R = ValidaParte(tpConvenuto, true, gNIRSistema, Persona("ROSSI", "MARIO"));
    ASSERT_EQ(R.size(), 1);
    EXPECT_EQ(R[0].Messaggio,
              QStringLiteral("Il codice fiscale è un campo obbligatorio.\r\nSe non si è in possesso "
                             "di questo dato è comunque possibile togliere completamente questa "
                             "anagrafica svuotandone i campi."));
}

TEST_F(Passi, UnPrincipaleAssenteConAltrePartiERifiutato)
{
    // Another defendant exists while the note still has no principal one.
    gNIRArAltriConvenuti.append(Persona("BIANCHI", "LUCA"));
    TPassoParte Passo(tpConvenuto);
    Passo.Semina();   // the note has no defendant: an empty page
    const TRifiuti R = Passo.Valida();
    ASSERT_FALSE(R.isEmpty());
    // The missing principal is refused last, on edCognome, and the other-parties page refuses with
    // the same message.
    EXPECT_EQ(R.last(), (TRifiuto{QStringLiteral("edCognome"), MsgAltrePartiSenzaPrincipale}));
    EXPECT_EQ(TPassoAltreParti(tpConvenuto).Valida().last().Messaggio, MsgAltrePartiSenzaPrincipale);

    // Confirmed with a surname, the page's party becomes the side's principal.
    Passo.Parte = Persona("VERDI", "ANNA");
    TRecordNota Nota;
    // Confirming with a surname gives the principal defendant the id "CO1" and fills the record's
    // Convenuto, after which the other-parties page has nothing to refuse.
    Passo.Conferma(Nota);
    EXPECT_EQ(gNIRConvenutoPrinc.IdParte, QStringLiteral("CO1"));
    ASSERT_TRUE(Nota.Convenuto);
    EXPECT_EQ(Nota.Convenuto->Parte.Cognome, QStringLiteral("VERDI"));
    EXPECT_TRUE(TPassoAltreParti(tpConvenuto).Valida().isEmpty());
}

// The four flags drive the step's Vista, and Tipo is the fee kind (cuVersato, cuEsente).
struct CasoDate {
    const char *Nome;
    const char *Sistema;
    bool Citazione, Precetto, Ricorso, Contributo;
    int32_t Tipo;
    QStringList Attesi;
};

TEST_F(Passi, LeDateRifiutanoCioCheLaVistaChiede)
{
    // The step refuses only what its Vista shows. The first hearing date is required before GDP
    // but not under SICC. Precetto needs its notification date and amount, and ricorso needs its
    // date. A paid fee needs its amount, plus the payment references outside GDP. An exempt fee
    // needs nothing.
    const CasoDate Casi[] = {
        {"gdp senza udienza", "GDP", true, false, false, false, 0, {"edData1Udi"}},
        {"sicc senza udienza", "SICC", true, false, false, false, 0, {}},
        {"precetto vuoto",
         "SIEC",
         false,
         true,
         false,
         false,
         0,
         {"edDataNotificaPrecetto", "edImportoPrecetto"}},
        {"ricorso vuoto", "SICC", false, false, true, false, 0, {"edDataRicorso"}},
        {"versato senza importo ne estremi",
         "SICC",
         false,
         false,
         false,
         true,
         cuVersato,
         {"edImportoContribUni", "edEstremiVers"}},
        {"versato in gdp", "GDP", false, false, false, true, cuVersato, {"edImportoContribUni"}},
        {"esente", "SICC", false, false, false, true, cuEsente, {}},
    };
    for (const CasoDate &C : Casi) {
        gNIRSistema = C.Sistema;
        TPassoDateVersamento P;
        P.Vista.DateCitazione = C.Citazione;
        // Showing the precetto dates also makes them required in each case.
        P.Vista.DatePrecetto = P.Vista.PrecettoObbligatorio = C.Precetto;
        P.Vista.DateRicorso = C.Ricorso;
        P.Vista.ContribUni = P.Vista.Opzioni = C.Contributo;
        P.Record.ContribUni.Tipo = C.Tipo;
        // The enabled boxes are derived from the fee kind, as the page derives them.
        P.Abilitazioni = AbilitazioniContribUni(C.Tipo);
        EXPECT_EQ(Campi(P.Valida()), C.Attesi) << C.Nome;
    }
}

TEST_F(Passi, UnPagamentoNonVersatoNonTieneGliEstremi)
{
    TPassoDateVersamento P;
    // An exempt fee that still carries payment references.
    P.Record.ContribUni = {cuEsente, Currency(), false, QStringLiteral("F23 n. 1")};
    TRecordNota Nota;
    // Conferma drops the references, since the fee was not paid.
    P.Conferma(Nota);
    ASSERT_TRUE(Nota.DateVersamento);
    EXPECT_TRUE(Nota.DateVersamento->ContribUni.EstremiVersamento.isEmpty());
}

TEST_F(Passi, SistemaAvvocatiERiepilogo)
{
    TPassoSelezioneSistema S;
    S.Semina();
    // A new selection has no office and is refused on edUfficio until a code is set.
    EXPECT_EQ(Campi(S.Valida()), QStringList{"edUfficio"});
    S.CodUfficio = QStringLiteral("0580910098");
    EXPECT_TRUE(S.Valida().isEmpty());
    S.Indice = IndiceSistema(QStringLiteral("GDP"));
    TRecordNota Nota;
    // Confirming with GDP's index sets the system global, and afterwards the system choice is
    // disabled.
    S.Conferma(Nota);
    EXPECT_EQ(gNIRSistema, QStringLiteral("GDP"));
    EXPECT_FALSE(S.SistemaAbilitato);

    gNIRArAvvocati.clear();
    // An empty lawyer list and a lawyer without codice fiscale each give their own first message.
    EXPECT_EQ(TPassoAvvocato().Valida().first().Messaggio,
              QStringLiteral("E' necessario specificare almeno un avvocato"));
    gNIRArAvvocati = {Avvocato(QStringLiteral("BIANCHI"))};   // no codice fiscale
    gNIRArAvvocati[0].CodiceFiscale.clear();
    EXPECT_EQ(TPassoAvvocato().Valida().first().Messaggio,
              QStringLiteral("Dati incompleti per uno o più avvocati"));

    TPassoRiepilogo R;
    // A visible and editable name box with no name is refused on edDesSave; when the box is not
    // editable, nothing is refused.
    R.NomeVisibile = R.NomeAbilitato = true;
    EXPECT_EQ(Campi(R.Valida()), QStringList{"edDesSave"});
    R.NomeAbilitato = false;   // a reopened note keeps its own name
    EXPECT_TRUE(R.Valida().isEmpty());
}

TEST_F(Passi, UnOggettoFuoriDalSistemaERifiutato)
{
    TPassoOggetto P;
    // An object step with no code asks for a selection; code 999999 is refused on edOggMN as
    // outside the codes the note accepts.
    EXPECT_EQ(P.Valida().first().Messaggio, QStringLiteral("Selezionare un'oggetto dall'elenco"));
    P.Record.CodOggetto = QStringLiteral("999999");
    EXPECT_EQ(P.Valida(),
              (TRifiuti{{QStringLiteral("edOggMN"),
                         QStringLiteral("Il codice selezionato non rientra tra quelli richiesti per "
                                        "la nota di iscrizione a ruolo")}}));
}

TEST_F(Passi, IlPercorsoDiUnaNotaElencaIRifiutiNellOrdineDellePagine)
{
    NotaBase(QStringLiteral("GDP"));
    // A plaintiff firm without codice fiscale, and a lawyer missing.
    gNIRAttorePrinc = Persona(QStringLiteral("ACME"), QString(), QStringLiteral("SOC"));
    gNIRAttorePrinc.IdParte = QStringLiteral("AT1");
    gNIRArAvvocati.clear();
    QList<TRifiutoNota> Rifiuti;
    PercorriPassi(&Rifiuti);
    QList<TStatoWiz> Stati;
    for (const TRifiutoNota &R : Rifiuti)
        Stati << R.Stato;
    ASSERT_TRUE(Stati.contains(swDatiAttore));
    ASSERT_TRUE(Stati.contains(swDatiAvvocato));
    // The plaintiff's refusals come before the lawyers', and every refusal on the plaintiff's page
    // is for the codice fiscale.
    EXPECT_LT(Stati.indexOf(swDatiAttore), Stati.indexOf(swDatiAvvocato));
    for (const TRifiutoNota &R : Rifiuti)
        if (R.Stato == swDatiAttore) EXPECT_EQ(R.Rifiuto.Campo, QStringLiteral("edCodFisc"));
}

}   // namespace
