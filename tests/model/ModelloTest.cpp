/*
 * Checks the note model apart from parsing. The areas covered are party identifiers and their
 * counters, what PulisciNIR empties and keeps, the numbered party lists, party data checks, GDP
 * party kinds, ministerial object keys, number/year splitting, office lookup, parties read from a
 * saved note, the choice of special-data kind, the code tables, and page records built from the
 * model. Every test starts from a fresh SICC note and works on gNIR globals, which one test shows
 * are the fields of gNota. The identifier counters and two session flags are outside the note and
 * outlive PulisciNIR.
 */
#include "tests/support/NotaDiProva.h"
#include "tests/support/CodiciProva.h"
#include "Src/model/NIRTabelleCodici.h"
#include "Src/model/RegoleCausa.h"
#include "Src/model/RegoleParti.h"
#include "Src/model/RegoleSpecifici.h"
#include "Src/refdata/AppLib.h"

#include <gtest/gtest.h>

#include <tuple>
#include <utility>

namespace {

class Modello : public ::testing::Test {
protected:
    // The note starts as SICC, and rules that depend on the system see that value unless a test
    // sets gNIRSistema itself.
    void SetUp() override { NuovaNota(QStringLiteral("SICC")); }
};

TEST_F(Modello, IdentificativiDellePartiNonSiRiusano)
{
    // Asking for a principal identifier gives suffix 1 and does not move the counter. Further
    // parties start at 2 on every side, as CO2, CU2 and TP2 show below.
    EXPECT_EQ(GetNewIdParte(tpAttore, true), "AT1");
    const QString Secondo = GetNewIdParte(tpAttore, false);
    EXPECT_EQ(Secondo, "AT2");
    // The party AT2 is deleted: the next one still gets a new number.
    EXPECT_EQ(GetNewIdParte(tpAttore, false), "AT3");
    // A principal always gets suffix 1, even after further parties have been numbered.
    EXPECT_EQ(GetNewIdParte(tpAttore, true), "AT1");
    EXPECT_EQ(GetNewIdParte(tpConvenuto, false), "CO2");
    EXPECT_EQ(GetNewIdParte(tpCustode, false), "CU2");
    EXPECT_EQ(GetNewIdParte(tpTerzoPignorato, false), "TP2");
    // Real-estate identifiers have their own counter, starting at 1.
    EXPECT_EQ(GetNewIdBeniImm(), "BI1");
    EXPECT_EQ(GetNewIdBeniImm(), "BI2");

    // Emptying the note keeps the counters; only ResetIdNIR starts them again.
    PulisciNIR();
    // The counter carried on from AT3, so the next party is AT4 even though the note was emptied.
    EXPECT_EQ(GetNewIdParte(tpAttore, false), "AT4");
    ResetIdNIR();
    // After ResetIdNIR the counters start again: further parties from 2 and real estate from 1.
    EXPECT_EQ(GetNewIdParte(tpAttore, false), "AT2");
    EXPECT_EQ(GetNewIdBeniImm(), "BI1");
}

TEST_F(Modello, PulisciNIRSvuotaTuttoTranneIValoriDellaSessione)
{
    // Sets at least one field of each kind before emptying: enums, flags, amounts, the
    // contribution, dates inside records, lists inside records, principal parties, lists of
    // parties and lawyers, and three session flags.
    gNIRCodTipoParte = TTipoParteCitazione::Attore;
    gNIRRiassunzioneSentCass = true;
    gNIRValoreControversia = Currency::FromInt(5);
    gNIRContribUni = {2, Currency::FromInt(43), true, "X"};
    gNIRDatePrecetto.NumeroPignoramento = "7";
    gNIRDatePrecetto.DataNotificaPrecetto = "20240101";
    gNIRData1Udi = "20240101";
    gNIRDatiOppDecIng.DataDecreto = "20240101";
    gNIRDatiSpecCausa4.Periodicita.append(TPeriodico());
    gNIRDatiSpecCausa12.Verbali.append(TVerbaleOSA());
    gNIRDatiSpecExArt615.Cartelle << "1";
    gNIRAttorePrinc = Persona("ROSSI", "MARIO");
    gNIRAttorePrinc.AvvDefault = true;
    gNIRCreditoreAPC.DataNascita = "20000101";
    gNIRTipoStampa = 1;
    gNIRArAvvocati.append(Avvocato("B"));
    gNIRArAltriAttori.append(Persona("A", "B"));
    gNIRArAttori.append({"AT1", 1, "X"});
    gNIRArBeniImmobil.append(TArBeniImmobilEle());
    // NoDithering and LettoXmlSave are set to the values they must still hold afterwards.
    // FirstPage is set false so its reset to true can be seen.
    gNIRNoDithering = false;
    gNIRLettoXmlSave = true;
    gNIRFirstPage = false;

    PulisciNIR();

    EXPECT_TRUE(gNIRSistema.isEmpty());
    EXPECT_EQ(gNIRCodTipoParte, TTipoParteCitazione::Nessuna);
    EXPECT_FALSE(gNIRRiassunzioneSentCass);
    EXPECT_TRUE(gNIRValoreControversia.IsZero());
    EXPECT_EQ(gNIRContribUni.Tipo, 0);
    EXPECT_TRUE(gNIRContribUni.Importo.IsZero());
    EXPECT_FALSE(gNIRContribUni.ADebito);
    EXPECT_TRUE(gNIRContribUni.EstremiVersamento.isEmpty());
    EXPECT_EQ(gNIRDatePrecetto.DataNotificaPrecetto, DataNulla);
    EXPECT_TRUE(gNIRDatePrecetto.NumeroPignoramento.isEmpty());
    EXPECT_EQ(gNIRData1Udi, DataNulla);
    EXPECT_EQ(gNIRDatiOppDecIng.DataDecreto, DataNulla);
    EXPECT_TRUE(gNIRDatiSpecCausa4.Periodicita.isEmpty());
    EXPECT_TRUE(gNIRDatiSpecCausa12.Verbali.isEmpty());
    EXPECT_TRUE(gNIRDatiSpecExArt615.Cartelle.isEmpty());
    EXPECT_TRUE(gNIRAttorePrinc.Cognome.isEmpty());
    // An emptied party has nature index -1 and the null date, not index 0 or an empty string.
    EXPECT_EQ(gNIRAttorePrinc.IdxNatura, -1);
    EXPECT_EQ(gNIRAttorePrinc.DataNascita, DataNulla);
    EXPECT_FALSE(gNIRAttorePrinc.AvvDefault);
    EXPECT_EQ(gNIRCreditoreAPC.DataNascita, DataNulla);
    EXPECT_EQ(gNIRTipoStampa, 0);
    EXPECT_TRUE(gNIRArAvvocati.isEmpty());
    EXPECT_TRUE(gNIRArAltriAttori.isEmpty());
    EXPECT_TRUE(gNIRArAttori.isEmpty());
    EXPECT_TRUE(gNIRArBeniImmobil.isEmpty());
    EXPECT_TRUE(gNIRFirstPage);
    EXPECT_FALSE(gNIRNoDithering);
    EXPECT_TRUE(gNIRLettoXmlSave);
    // PulisciNIR leaves these two flags as they were, so the test sets them back itself.
    gNIRNoDithering = true;
    gNIRLettoXmlSave = false;
}

// Every field of a note, in declaration order. A field added to TNotaNIR stops this
// from compiling until the note below fills it too.
template <class N> auto CampiDellaNota(N &Nota)
{
    // A structured binding must name exactly as many elements as the type has non-static data
    // members. These 70 names therefore tie the helper to the current layout of TNotaNIR, which
    // must keep all its members public and direct.
    auto &[c01, c02, c03, c04, c05, c06, c07, c08, c09, c10, c11, c12, c13, c14, c15, c16, c17, c18, c19, c20,
           c21, c22, c23, c24, c25, c26, c27, c28, c29, c30, c31, c32, c33, c34, c35, c36, c37, c38, c39, c40,
           c41, c42, c43, c44, c45, c46, c47, c48, c49, c50, c51, c52, c53, c54, c55, c56, c57, c58, c59, c60,
           c61, c62, c63, c64, c65, c66, c67, c68, c69, c70] = Nota;
    // std::tie builds a tuple of references, so each element is the note's own field and keeps the
    // constness of N.
    return std::tie(c01, c02, c03, c04, c05, c06, c07, c08, c09, c10, c11, c12, c13, c14, c15, c16, c17, c18,
                    c19, c20, c21, c22, c23, c24, c25, c26, c27, c28, c29, c30, c31, c32, c33, c34, c35, c36,
                    c37, c38, c39, c40, c41, c42, c43, c44, c45, c46, c47, c48, c49, c50, c51, c52, c53, c54,
                    c55, c56, c57, c58, c59, c60, c61, c62, c63, c64, c65, c66, c67, c68, c69, c70);
}

// A note in which every field differs from a fresh note's.
TNotaNIR NotaPiena()
{
    // Each party built here takes its own surname as IdParte, so every party list holds a
    // non-default identifier.
    const auto P = [](const char *Cognome) {
        TValoriParte V = Persona(Cognome, "X");
        V.IdParte = Cognome;
        return V;
    };
    // A record with number, date, motivation index, motivation and points, placed inside a bill
    // below.
    const TVerbaleOSA Verbale{"V1", "20240101", 1, "M", "2"};
    TNotaNIR N;
    N.Sistema = "GDP";
    N.CodTipoParte = TTipoParteCitazione::Attore;
    N.DesTipoParte = "Attore";
    N.CodTipoAtto = TTipoAtto::Citazione;
    N.DesTipoAtto = "Citazione";
    N.CodGradoAtto = TGradoAtto::Appello;
    N.DesGradoAtto = "Appello";
    N.RiassunzioneSentCass = true;
    N.ExArt615 = true;
    N.CodUfficio = "0580910098";
    N.DesUfficio = "TRIBUNALE";
    N.DesUfficioParte1 = "TRIB";
    N.DesUfficioParte2 = "UNALE";
    N.CodOggetto = "140999";
    N.DesOggetto = "Altri contratti";
    N.CodRuolo = "1";
    N.DesRuolo = "CONTENZIOSO";
    N.ValoreControversia = Currency::FromInt(5);
    N.Indeterminato = true;
    N.ValoreRiconvenzionale = Currency::FromInt(6);
    // Tipo cuVersato, a 43 amount, the debit flag set and payment details: all four values differ
    // from an empty contribution.
    N.ContribUni = {cuVersato, Currency::FromInt(43), true, "F23"};
    N.ValoreContribUni = Currency::FromInt(7);
    N.IndeterminatoContribUni = true;
    N.ValoreContribUniDato = true;
    N.DatePrecetto.NumeroPignoramento = "7";
    N.DataNotifica = "20240102";
    N.Data1Udi = "20240103";
    N.DataRicorso = "20240104";
    N.DatiAppello.Giudice = "G";
    N.DatiOppDecIng.DataDecreto = "20240105";
    N.DatiRiasProcCaut.Numero = "1";
    N.DatiRiaSenCas.NumRicorso = "2";
    N.DatiRiassunzioneGDP.NumRiassunzione = "3";
    N.DatiSpecCausa0.Numero = "4";
    N.DatiSpecCausa1.PresenteInCapoluogo = true;
    N.DatiSpecCausa2.TipoDivorzio = 1;
    N.DatiSpecCausa3_8.TipoDecreto = "B";
    N.DatiSpecCausa4.Periodicita.append(TPeriodico());
    N.DatiSpecCausa5.CognomeADprima = "A";
    N.DatiSpecCausa6.CognomeDeCuis = "B";
    N.DatiSpecCausa7.CognomeRappresentato = "C";
    N.DatiSpecCausa9.Cognome = "D";
    N.DatiSpecCausa10.Cognome = "E";
    N.DatiSpecCausa11.NumeroFallimento = "F";
    N.DatiSpecCausa12.Cartelle.append({"K1", {Verbale}});
    N.DatiSpecCausa13.LesioniPersonali = true;
    N.DatiSpecExArt615.Cartelle << "1";
    N.AttorePrinc = P("AT1");
    N.ConvenutoPrinc = P("CO1");
    N.CustodePrinc = P("CU1");
    N.TerzoPignoratoPrinc = P("TP1");
    N.CreditoreAPC.DataNascita = "20000101";
    N.DebitoreAPC.PartitaIVA = "01234567890";
    N.TipoApertura = TTipoApertura::Creditore;
    N.TipoStampa = 1;
    N.ArAvvocati.append(Avvocato("B"));
    N.ArAltriAttori.append(P("AT2"));
    N.ArAltriConvenuti.append(P("CO2"));
    N.ArAltriCustodi.append(P("CU2"));
    N.ArAltriTerziPignorati.append(P("TP2"));
    N.ArAttori.append({"AT1", 1, "X"});
    N.ArControparti.append({"CO1", 2, "X"});
    N.ArCustodi.append({"CU1", 3, "X"});
    N.ArTerziPignorati.append({"TP1", 4, "X"});
    N.ArEsecutati.append({"CO1", 2, "X"});
    N.ArTitoli.append({"AT1", 0, "Sentenza"});
    N.ArBeniMobil.append({"CO1", 0, "T", "Auto", "Via", Currency::FromInt(9)});
    N.ArBeniImmobil.append(TArBeniImmobilEle());
    N.ArCatasto.append({"BI1", "", "1", "2", "", "", "", ""});
    N.ArDiritti.append({"CO1", "BI1", 0, "1", "2"});
    return N;
}

// One check per field index, so a field NotaPiena forgot shows up as its own failure with a
// 1-based field number.
template <std::size_t... I>
void OgniCampoDiverso(const TNotaNIR &A, const TNotaNIR &B, std::index_sequence<I...>)
{
    const auto CA = CampiDellaNota(A);
    const auto CB = CampiDellaNota(B);
    // Indice arrives as an integral_constant, so it can serve as the template argument of std::get
    // while also printing as a number.
    const auto Diverso = [&](auto Indice) {
        EXPECT_FALSE(std::get<Indice>(CA) == std::get<Indice>(CB))
            << "campo n. " << Indice + 1 << " non riempito";
    };
    (Diverso(std::integral_constant<std::size_t, I>()), ...);
}

TEST_F(Modello, PulisciNIRRiportaOgniCampoAlValoreIniziale)
{
    const TNotaNIR Piena = NotaPiena();
    // The index sequence takes its length from the tuple the helper returns, so it grows together
    // with the field list.
    OgniCampoDiverso(Piena, TNotaNIR(),
                     std::make_index_sequence<std::tuple_size_v<decltype(CampiDellaNota(Piena))>>());
    gNota = Piena;
    ASSERT_EQ(gNIRSistema, "GDP");   // the model's names are the note's fields
    ASSERT_EQ(gNIRArDiritti.size(), 1);
    gNIRNoDithering = false;
    gNIRLettoXmlSave = true;
    gNIRFirstPage = false;
    // Moves the plaintiff counter so the check below can see that PulisciNIR kept it.
    GetNewIdParte(tpAttore, false);
    const int32_t Contatore = gNIRAttoriCounter;

    PulisciNIR();

    // The whole note compares equal to a default-built one, so every field went back to its
    // initial value, including the ones set after NotaPiena.
    EXPECT_TRUE(gNota == TNotaNIR());
    // The values of the session and the identifier counters stay.
    EXPECT_TRUE(gNIRFirstPage);
    EXPECT_FALSE(gNIRNoDithering);
    EXPECT_TRUE(gNIRLettoXmlSave);
    EXPECT_EQ(gNIRAttoriCounter, Contatore);
    gNIRNoDithering = true;
    gNIRLettoXmlSave = false;
}

TEST_F(Modello, ListaNumerataSaltaIlPrincipaleSenzaIdentificativo)
{
    // The principal has no IdParte yet, and the further parties have padded text.
    TValoriParte Principale = Persona("ROSSI", "MARIO");
    TArValoriParte Altri = {Persona("  VERDI", "ANNA  "), Persona("ACME", "", "SOC")};
    Altri[0].IdParte = "AT2";
    Altri[1].IdParte = "AT3";
    TArNIRParte Lista;
    CalcolaArNIRParteLow(Lista, Principale, Altri);
    // A principal without an identifier is left out of the list.
    ASSERT_EQ(Lista.size(), 2);
    EXPECT_EQ(Lista[0].IdParte, "AT2");
    // Surname and first name are trimmed and joined with one space: "  VERDI" and "ANNA  " give
    // "VERDI ANNA". A company with an empty first name gives "ACME" with no trailing space.
    EXPECT_EQ(Lista[0].Descrizione, "VERDI ANNA");
    EXPECT_EQ(Lista[1].Descrizione, "ACME");

    Principale.IdParte = "AT1";
    CalcolaArNIRParteLow(Lista, Principale, Altri);
    ASSERT_EQ(Lista.size(), 3);
    EXPECT_EQ(Lista[0].IdParte, "AT1");
    // Once the principal has an identifier it comes first, with code 0. The numbers come from
    // GeneraCodiciArNIRParti in the next test.
    EXPECT_EQ(Lista[0].Codice, 0);
}

TEST_F(Modello, NumerazioneDellePartiAttraversoLeQuattroListe)
{
    gNIRAttorePrinc = Persona("A", "A");
    gNIRAttorePrinc.IdParte = "AT1";
    gNIRCustodePrinc = Persona("C", "C");
    gNIRCustodePrinc.IdParte = "CU1";
    GeneraCodiciArNIRParti();
    // Codes run on from one list to the next: AT1 gets 1, and CU1 gets 2 because there are no
    // defendants.
    EXPECT_EQ(GetCodArNIRParte(gNIRArAttori, "AT1"), "1");
    EXPECT_EQ(GetCodArNIRParte(gNIRArCustodi, "CU1"), "2");
    EXPECT_TRUE(gNIRArControparti.isEmpty());

    // Two plaintiffs and a defendant: 1, 2 and 3; the debtors are the defendants.
    NuovaNota("SICC");
    gNIRAttorePrinc = Persona("A", "A");
    gNIRAttorePrinc.IdParte = "AT1";
    gNIRArAltriAttori = {Persona("B", "B")};
    gNIRArAltriAttori[0].IdParte = "AT2";
    gNIRConvenutoPrinc = Persona("C", "C");
    gNIRConvenutoPrinc.IdParte = "CO1";
    gNIRTerzoPignoratoPrinc = Persona("T", "T");
    gNIRTerzoPignoratoPrinc.IdParte = "TP1";
    GeneraCodiciArNIRParti();
    // Here AT1, AT2, CO1 and TP1 take codes 1 to 4 in that order. With this empty object code the
    // debtors list copies the defendants.
    EXPECT_EQ(GetCodArNIRParte(gNIRArAttori, "AT2"), "2");
    EXPECT_EQ(GetCodArNIRParte(gNIRArControparti, "CO1"), "3");
    EXPECT_EQ(GetCodArNIRParte(gNIRArTerziPignorati, "TP1"), "4");
    ASSERT_EQ(gNIRArEsecutati.size(), 1);
    EXPECT_EQ(gNIRArEsecutati[0].IdParte, "CO1");

    // With object code 510002 the debtors list holds the garnished third party in place of the
    // defendant.
    gNIRCodOggetto = "510002";
    GeneraCodiciArNIRParti();
    ASSERT_EQ(gNIRArEsecutati.size(), 1);
    EXPECT_EQ(gNIRArEsecutati[0].IdParte, "TP1");

    // Under APC all four numbered lists come out empty, even though the parties are still in the
    // note.
    gNIRSistema = "APC";
    GeneraCodiciArNIRParti();
    EXPECT_TRUE(gNIRArAttori.isEmpty());
    EXPECT_TRUE(gNIRArControparti.isEmpty());
    EXPECT_TRUE(gNIRArCustodi.isEmpty());
    EXPECT_TRUE(gNIRArTerziPignorati.isEmpty());
}

TEST_F(Modello, PartiAggiunteDopoCheUnaPaginaHaNumeratoLeListe)
{
    gNIRAttorePrinc = Persona("A", "A");
    gNIRAttorePrinc.IdParte = "AT1";
    // GetArAttori builds the numbered plaintiff list before the new party exists.
    GetArAttori();   // a page showed the plaintiffs by number
    TValoriParte Nuovo = Persona("B", "B");
    Nuovo.IdParte = GetNewIdParte(tpAttore, false);
    gNIRArAltriAttori.append(Nuovo);

    // Keeping the page's list loses the new party...
    GeneraCodiciArNIRParti();
    // Without the argument the existing list is kept, so the party added later is missing and the
    // lookup raises.
    EXPECT_THROW(GetCodArNIRParte(gNIRArAttori, "AT2"), EKoError);
    // ...rebuilding numbers it.
    GeneraCodiciArNIRParti(true);
    EXPECT_EQ(GetCodArNIRParte(gNIRArAttori, "AT2"), "2");
}

TEST_F(Modello, IdentificativoAssenteNellaListaNumerata)
{
    // An element holds identifier, code and description. The lookup text is also the error text:
    // "Valore", the identifier, "non ritrovato in", and the function's name.
    TArNIRParte Lista = {{"CO1", 3, "ACME"}};
    EXPECT_EQ(GetDesArNIRParte(Lista, "CO1"), "ACME");
    try {
        GetCodArNIRParte(Lista, "CO7");
        FAIL() << "nessun errore";
    } catch (const EKoError &E) {
        EXPECT_EQ(E.Messaggio(), "Valore CO7 non ritrovato in GetCodArNIRParte");
    }
    try {
        GetDesArNIRParte(Lista, "AT9");
        FAIL() << "nessun errore";
    } catch (const EKoError &E) {
        EXPECT_EQ(E.Messaggio(), "Valore AT9 non ritrovato in GetDesArNIRParte");
    }
}

struct CasoParte {
    const char *Nome;
    const char *Sistema;
    TTipoParteNIR Lato;
    const char *Natura;
    const char *Cognome;
    const char *NomeParte;
    const char *CodiceFiscale;
    bool Atteso;
};

TEST_F(Modello, DatiObbligatoriDiUnaParte)
{
    // Rules these rows fix, in SICC unless the row says otherwise. A blank surname fails. A PFI
    // person needs a first name. A tax code, if given, must be 16 characters after trimming, and a
    // code of spaces only fails even though an empty one passes. A SOC plaintiff needs a tax code,
    // while a SOC defendant does not, except in GDP. OSE passes without a code. A custodian passes
    // in GDP, and a garnished third party without a first name fails in SIEC.
    const CasoParte Casi[] = {
        {"cognome vuoto", "SICC", tpAttore, "PFI", "  ", "MARIO", "RSSMRA80A01H501U", false},
        {"persona senza nome", "SICC", tpAttore, "PFI", "ROSSI", " ", "", false},
        {"societa senza nome", "SICC", tpAttore, "SOC", "ACME", "", "01234567890", true},
        {"cf di 15 caratteri", "SICC", tpAttore, "PFI", "ROSSI", "MARIO", "RSSMRA80A01H501", false},
        {"cf di 16 con spazi", "SICC", tpAttore, "PFI", "ROSSI", "MARIO", " RSSMRA80A01H501U ", true},
        {"persona senza cf", "SICC", tpAttore, "PFI", "ROSSI", "MARIO", "", true},
        {"persona con cf di spazi", "SICC", tpAttore, "PFI", "ROSSI", "MARIO", "   ", false},
        {"societa senza cf", "SICC", tpAttore, "SOC", "ACME", "", "", false},
        {"stato estero senza cf", "SICC", tpAttore, "OSE", "FRANCIA", "", "", true},
        {"convenuto societa senza cf", "SICC", tpConvenuto, "SOC", "ACME", "", "", true},
        {"convenuto societa senza cf, gdp", "GDP", tpConvenuto, "SOC", "ACME", "", "", false},
        {"convenuto estero, gdp", "GDP", tpConvenuto, "OSE", "FRANCIA", "", "", true},
        {"custode senza cf", "GDP", tpCustode, "SOC", "ACME", "", "", true},
        {"terzo senza nome", "SIEC", tpTerzoPignorato, "PFI", "ROSSI", "", "", false},
    };
    for (const CasoParte &C : Casi) {
        gNIRSistema = C.Sistema;
        TValoriParte P = Persona(C.Cognome, C.NomeParte, C.Natura);
        P.CodiceFiscale = C.CodiceFiscale;
        EXPECT_EQ(CheckDatiNIRAltreParti(C.Lato, P), C.Atteso) << C.Nome;
    }
    gNIRSistema = "SICC";
    TArValoriParte Lista;
    // An empty list passes. A list fails as soon as one party fails for that side, here the SOC
    // plaintiff without a tax code.
    EXPECT_TRUE(CheckDatiNIRArAltreParti(tpAttore, Lista));
    Lista = {Persona("ROSSI", "MARIO"), Persona("ACME", "", "SOC")};
    EXPECT_FALSE(CheckDatiNIRArAltreParti(tpAttore, Lista));
    EXPECT_TRUE(CheckDatiNIRArAltreParti(tpConvenuto, Lista));
}

TEST_F(Modello, TipoDellaPartePrincipaleNelGiudiceDiPace)
{
    // In GDP the principal party's kind depends on the object code. In these rows 01... gives
    // AR/CR, 71... gives AC/CC, and 11..., 51... and an empty code give AP/CP.
    const struct {
        const char *Oggetto;
        const char *Attore;
        const char *Convenuto;
    } Casi[] = {{"010001", "AR", "CR"},
                {"110001", "AP", "CP"},
                {"710001", "AC", "CC"},
                {"", "AP", "CP"},
                {"510001", "AP", "CP"}};
    for (const auto &C : Casi) {
        gNIRCodOggetto = C.Oggetto;
        EXPECT_EQ(TestoCodice(GetTipoPartePrincipaleGDP(true)), C.Attore) << C.Oggetto;
        EXPECT_EQ(TestoCodice(GetTipoPartePrincipaleGDP(false)), C.Convenuto) << C.Oggetto;
    }
}

TEST_F(Modello, ChiaveDegliOggettiMinisteriali)
{
    // The key is the role padded to two digits, a space, then the six-digit code cut as 1.2.3
    // digits: role "4" with 400220 gives "04 4.00.220". Parsing gives back the role without
    // padding, the two digits after the first as the matter, and the code joined again.
    const struct {
        const char *Ruolo;
        const char *Codice;
        const char *Chiave;
        const char *RuoloLetto;
        const char *Materia;
    } Casi[] = {{"1", "110001", "01 1.10.001", "1", "10"},
                {"10", "110001", "10 1.10.001", "10", "10"},
                {"4", "400220", "04 4.00.220", "4", "00"}};
    for (const auto &C : Casi) {
        EXPECT_EQ(GetCodOggMT(C.Ruolo, C.Codice), C.Chiave);
        QString Ruolo, Materia, Codice;
        ParseCodOggMT(C.Chiave, Ruolo, Materia, Codice);
        EXPECT_EQ(Ruolo, C.RuoloLetto) << C.Chiave;
        EXPECT_EQ(Materia, C.Materia) << C.Chiave;
        EXPECT_EQ(Codice, C.Codice) << C.Chiave;
    }
}

TEST_F(Modello, NumeroEAnnoDiUnProcedimento)
{
    // The text is split at the first slash. Without a slash both halves come out empty, and
    // "1/2/3" keeps "2/3" as the year. Both outputs start as "x" and "y" to show they are always
    // overwritten, even with empty results.
    const struct {
        const char *Testo;
        const char *Numero;
        const char *Anno;
    } Casi[] = {{"123/2020", "123", "2020"}, {"/", "", ""},         {"123", "", ""},
                {"/2020", "", "2020"},       {"1/2/3", "1", "2/3"}, {"", "", ""}};
    for (const auto &C : Casi) {
        QString Numero = "x", Anno = "y";
        SpezzaNumProc(C.Testo, Numero, Anno);
        EXPECT_EQ(Numero, C.Numero) << C.Testo;
        EXPECT_EQ(Anno, C.Anno) << C.Testo;
    }
}

TEST_F(Modello, DescrizioneDiUnUfficio)
{
    // The list repeats a code, and the first match is the one used.
    const TArUfficioCodDes Uffici = {{"0580910098", "Tribunale di Roma"},
                                     {"0580910099", "Giudice di pace di Roma"},
                                     {"0580910098", "doppione"}};
    QString Des = "x", Des2 = "y";
    // The return value is the description upper-cased, Des gets it as written, and Des2 is
    // cleared.
    EXPECT_EQ(GetDesUfficioByCodeIn(Uffici, "0580910098", Des, Des2), "TRIBUNALE DI ROMA");
    EXPECT_EQ(Des, "Tribunale di Roma");
    EXPECT_TRUE(Des2.isEmpty());
    // The code is not trimmed, so a leading space finds nothing and clears Des.
    EXPECT_TRUE(GetDesUfficioByCodeIn(Uffici, " 0580910098", Des, Des2).isEmpty());
    EXPECT_TRUE(Des.isEmpty());
    EXPECT_TRUE(GetDesUfficioByCodeIn(Uffici, "   ", Des, Des2).isEmpty());

    // By default the office table loaded at start-up is searched; an installed
    // list takes its place.
    const TGlobUffGiud Prima = GlobUffGiud;
    GlobUffGiud.clear();
    EXPECT_TRUE(GetDesUfficioByCode("0580910098", Des, Des2).isEmpty());
    // The fourth field of an entry is the office code and the fifth its description.
    GlobUffGiud.append({"T", "Tribunali", "Lazio", "0580910098", "Tribunale di Roma"});
    EXPECT_EQ(GetDesUfficioByCode("0580910098", Des, Des2), "TRIBUNALE DI ROMA");
    // Once a provider is installed, its list is searched in place of the global table: the code
    // found a moment ago is no longer found.
    gNIRFornitoreUffici = [] { return TArUfficioCodDes{{"1", "Corte d'Appello"}}; };
    EXPECT_EQ(GetDesUfficioByCode("1", Des, Des2), "CORTE D'APPELLO");
    EXPECT_TRUE(GetDesUfficioByCode("0580910098", Des, Des2).isEmpty());
    // Clearing the provider goes back to the global table.
    gNIRFornitoreUffici = nullptr;
    GlobUffGiud = Prima;
}

TEST_F(Modello, ParteLettaDaUnaNotaSalvata)
{
    // The map collects each XML reference with the identifier the party received.
    TArNIRRefXMLId Mappa;
    TValoriParte P = Persona("ROSSI", "MARIO", "XYZ");
    // The first defendant read fills the principal, and the unknown nature XYZ becomes PFI at
    // index 0 with its description.
    SetParteNIRFromXML(tpConvenuto, gNIRConvenutoPrinc, gNIRArAltriConvenuti, "r1", Mappa, P);
    EXPECT_EQ(gNIRConvenutoPrinc.IdParte, "CO1");
    EXPECT_EQ(gNIRConvenutoPrinc.CodNatura, "PFI");
    EXPECT_EQ(gNIRConvenutoPrinc.IdxNatura, 0);
    EXPECT_EQ(gNIRConvenutoPrinc.DesNatura, "Persona Fisica");

    P = Persona("ACME", "", "PAM");
    // Once the principal is filled, the next defendant goes to the further list as CO2. Nature PAM
    // resolves to index 15.
    SetParteNIRFromXML(tpConvenuto, gNIRConvenutoPrinc, gNIRArAltriConvenuti, "r2", Mappa, P);
    ASSERT_EQ(gNIRArAltriConvenuti.size(), 1);
    EXPECT_EQ(gNIRArAltriConvenuti[0].IdParte, "CO2");
    EXPECT_EQ(gNIRArAltriConvenuti[0].IdxNatura, 15);
    EXPECT_EQ(gNIRArAltriConvenuti[0].DesNatura, "Pubblica Amm.ne");
    EXPECT_EQ(GetIdByRefXML(Mappa, "r2"), "CO2");
    EXPECT_EQ(GetIdByRefXML(Mappa, "r1"), "CO1");
    // A reference never recorded gives an empty identifier.
    EXPECT_TRUE(GetIdByRefXML(Mappa, "r3").isEmpty());
}

TEST_F(Modello, TipoDeiDatiSpecificiDellaCausa)
{
    // Each row gives the system, object code, grade text, ex art. 615 flag and the expected kind,
    // with -1 meaning no special data. Some pairs differ only in the grade: 111001 gives 2 in
    // first grade and -1 on appeal, and 210003 gives 8 but -1 with 1OP. Kinds 11 to 14 appear only
    // under GDP. 180001 with the flag still gives 12, not 14.
    const struct {
        const char *Sistema;
        const char *Oggetto;
        const char *Grado;
        bool ExArt615;
        int Tipo;
    } Casi[] = {
        {"SICC", "011001", "1OR", false, 0},  {"SICC", "310001", "2OR", false, 0},
        {"SICC", "012001", "1OR", false, -1}, {"SICC", "012011", "1OR", false, -1},
        {"SICC", "030001", "1OR", false, 1},  {"SICC", "111001", "1OR", false, 2},
        {"SICC", "111001", "2OR", false, -1}, {"SICC", "010002", "1OR", false, 3},
        {"SIVG", "400000", "1OR", false, 4},  {"SIVG", "411620", "1OR", false, 5},
        {"SIVG", "420332", "1OR", false, 6},  {"SIVG", "413001", "1OR", false, 7},
        {"SICC", "210003", "1OR", false, 8},  {"SICC", "210003", "1OP", false, -1},
        {"SIVG", "400220", "1OR", false, 9},  {"SIVG", "413061", "1OR", false, 10},
        {"SICC", "472001", "1OR", false, -1}, {"GDP", "472001", "1OR", false, 11},
        {"GDP", "180099", "1OR", false, 12},  {"SICC", "180099", "1OR", false, -1},
        {"GDP", "145009", "1OR", false, 13},  {"GDP", "150001", "1OR", true, 14},
        {"SICC", "150001", "1OR", true, -1},  {"GDP", "180001", "1OR", true, 12},
        {"SICC", "211001", "1OR", false, 0},  {"SICC", "211001", "2OR", false, -1},
        {"SICC", "210010", "1OR", false, 0},  {"SICC", "140999", "1OR", false, -1},
    };
    for (const auto &C : Casi) {
        gNIRSistema = C.Sistema;
        gNIRCodOggetto = C.Oggetto;
        // Cod<TGradoAtto> turns the grade text used in notes into the enum value.
        gNIRCodGradoAtto = Cod<TGradoAtto>(C.Grado);
        gNIRExArt615 = C.ExArt615;
        EXPECT_EQ(GetTipoDatiAggiuntivi(), C.Tipo) << C.Sistema << " " << C.Oggetto << " " << C.Grado;
        // Special data are needed exactly when a kind is found.
        EXPECT_EQ(DatiSpecificiCausa_IsNecessario(), C.Tipo != -1);
    }
    gNIRCodGradoAtto = TGradoAtto::Nessuno;
    // The grade must be asked only while none is set.
    EXPECT_TRUE(GradoProcedimento_IsNecessario());
    gNIRCodGradoAtto = TGradoAtto::PrimoGrado;
    EXPECT_FALSE(GradoProcedimento_IsNecessario());
}

TEST(TabelleCodici, ListeParallele)
{
    // Holds references to the tables, so the test checks the live lists and not copies.
    const struct {
        const QStringList &Cod;
        const QStringList &Des;
        int Voci;
    } Tabelle[] = {
        {CodNatGiur, DesNatGiur, 16},
        {CodDiffusione, DesDiffusione, 13},
        {CodPeriodicita, DesPeriodicita, 11},
        {CodTipoCatasto, DesTipoCatasto, 2},
        {CodTipoDenuncia, DesTipoDenuncia, 4},
        {CodTipoArea, DesTipoArea, 5},
        {CodTipoAttoIntro_PN6, DesTipoAttoIntro_PN6, 6},
        {CodTipoTestamento, DesTipoTestamento, 5},
        {CodParteCheAgisce, DesParteCheAgisce, 3},
        {CodQualitaRappr, DesQualitaRappr, 7},
        {CodTipoAttoIntro_PN7, DesTipoAttoIntro_PN7, 5},
        {CodTipoRappr, DesTipoRappr, 8},
    };
    for (const auto &T : Tabelle) {
        EXPECT_EQ(T.Cod.size(), T.Voci);
        EXPECT_EQ(T.Des.size(), T.Voci);
        // Codes must be unique within each table, otherwise an index lookup by code would stop at
        // the first of two.
        EXPECT_EQ(QSet<QString>(T.Cod.begin(), T.Cod.end()).size(), T.Voci) << "codici doppi";
    }
    EXPECT_EQ(DesMotVerbaleOSA.size(), 11);
    EXPECT_EQ(gNIRArTipiBene_IMM.size(), 27);
    EXPECT_EQ(gNIRArTipiBene_IMC.size(), 45);
    EXPECT_EQ(gNIRArTipiBene_IMN.size(), 34);
    EXPECT_EQ(gNIRArTipiDiritto.size(), 14);
    EXPECT_EQ(gNIRArTipiTitolo.size(), 19);
    // The code/description tables must have unique codes too.
    for (const TArCodDes *T : {&gNIRArTipiBene_IMM, &gNIRArTipiBene_IMC, &gNIRArTipiBene_IMN,
                               &gNIRArTipiDiritto, &gNIRArTipiTitolo}) {
        QSet<QString> Codici;
        for (const TCodDesEle &E : *T)
            Codici.insert(E.Codice);
        EXPECT_EQ(Codici.size(), T->size()) << "codici doppi";
    }
    // The codes of the periodicity are not in list order: the index is what counts.
    EXPECT_EQ(IndiceCodice(CodPeriodicita, "01"), 7);
    EXPECT_EQ(DesPeriodicita[7], "Quotidiano");
    // IndiceCodice works on the code/description tables as well as on plain code lists.
    EXPECT_EQ(IndiceCodice(gNIRArTipiTitolo, "3"), 7);
    EXPECT_EQ(IndiceCodice(CodNatGiur, "OSE"), 12);
    // The description contains an accented letter, and the expected text is decoded from UTF-8.
    EXPECT_EQ(DesParteCheAgisce[1], QString::fromUtf8("In proprio e nella qualit\u00e0"));
}

TEST_F(Modello, RecordDellePagineDalModello)
{
    // A principal page without its party shows empty boxes and the first nature.
    gNIRConvenutoPrinc.Cognome = "RESTO";
    // The defendant has a surname but no IdParte, and the record still comes out empty, with the
    // first nature.
    TRecordParte C = RecordParteDaModello(tpConvenuto);
    EXPECT_TRUE(C.Parte.Cognome.isEmpty());
    EXPECT_EQ(C.Parte.CodNatura, "PFI");
    EXPECT_EQ(C.DesNatura, "Persona Fisica");

    gNIRAttorePrinc = Persona("ROSSI", "MARIO", "SOC");
    gNIRAttorePrinc.IdParte = "AT1";
    gNIRAttorePrinc.IdxNatura = 13;
    gNIRAttorePrinc.AvvDefault = true;
    TRecordParte A = RecordParteDaModello(tpAttore);
    EXPECT_EQ(A.Parte.Cognome, "ROSSI");
    // The record takes its nature code from the index, 13 giving DIM, not from the stored code
    // SOC. AvvDefault is not carried over.
    EXPECT_EQ(A.Parte.CodNatura, "DIM");
    EXPECT_EQ(A.DesNatura, "Ditta Individuale");
    EXPECT_FALSE(A.Parte.AvvDefault);
    gNIRAttorePrinc.IdxNatura = 99;
    // An index outside the list falls back to PFI.
    EXPECT_EQ(RecordParteDaModello(tpAttore).Parte.CodNatura, "PFI");

    gNIRSistema = "SIEC";
    gNIRIndeterminato = true;
    gNIRExArt615 = true;
    // Under SIEC the record shows both flags as false even though the model has them set. Under
    // GDP it passes them through.
    EXPECT_FALSE(RecordAttoIntroduttivoDaModello().Indeterminato);
    EXPECT_FALSE(RecordAttoIntroduttivoDaModello().ExArt615);
    gNIRSistema = "GDP";
    EXPECT_TRUE(RecordAttoIntroduttivoDaModello().Indeterminato);
    EXPECT_TRUE(RecordAttoIntroduttivoDaModello().ExArt615);

    // Coded lists: empty -> the first item, unknown -> no selection or the first item.
    gNIRDatiSpecCausa6.TipoAttoIntroduttivo = "";
    gNIRDatiSpecCausa6.TipoTestamento = "Q";
    gNIRDatiSpecCausa6.ParteCheAgisce = "Q";
    gNIRDatiSpecCausa6.QualitaRappresentanza = "CUR";
    gNIRDatiSpecCausa7.TipoAttoIntroduttivo = "SP";
    gNIRDatiSpecCausa7.TipologiaRappresentato = "Q";
    // A record shared by two kinds of cause, holding decree type, enforceability and amount. The
    // page records split it into Causa3 and Causa8.
    gNIRDatiSpecCausa3_8 = {"D", TEsecutivita::NonEsecutivo, Currency::FromInt(3)};
    gNIRDatiSpecCausa0.CodiceUfficio = "U1";
    gNIRFornitoreUffici = [] { return TArUfficioCodDes{{"U1", "Tribunale di Milano"}}; };
    const TRecordDatiSpecificiCausa S = RecordDatiSpecificiCausaDaModello();
    gNIRFornitoreUffici = nullptr;
    EXPECT_EQ(S.Causa6.TipoAttoIntroduttivo, "IS");
    // TipoTestamento "Q" comes back as "E" and ParteCheAgisce "Q" comes back empty: the two
    // outcomes for unknown codes that the comment above names.
    EXPECT_EQ(S.Causa6.TipoTestamento, "E");
    EXPECT_TRUE(S.Causa6.ParteCheAgisce.isEmpty());
    // Known codes pass through unchanged.
    EXPECT_EQ(S.Causa6.QualitaRappresentanza, "CUR");
    EXPECT_EQ(S.Causa7.TipoAttoIntroduttivo, "SP");
    EXPECT_TRUE(S.Causa7.TipologiaRappresentato.isEmpty());
    EXPECT_EQ(S.Causa3.TipoDecreto, "D");
    // Causa3 keeps the model's decree type D, but Causa8 gets A. Enforceability and amount are
    // copied into Causa8.
    EXPECT_EQ(S.Causa8.TipoDecreto, "A");
    EXPECT_EQ(S.Causa8.TipoEsecutivita, TEsecutivita::NonEsecutivo);
    EXPECT_EQ(S.Causa8.ValoreRichiesto, Currency::FromInt(3));
    // The office description comes from the provider installed above, upper-cased. The provider is
    // cleared right after the record is built.
    EXPECT_EQ(S.DesUfficioCausa0, "TRIBUNALE DI MILANO");
}

}   // namespace
