/*
 * Tests the XML that the note writer produces. One complete labour note is compared byte by byte.
 * After that, table-driven cases run through Verifica: it starts from the base note of a register,
 * applies the case's Prepara step to the global model, writes the text with TestoNota, parses it
 * with pugixml and checks XPath strings and node counts. Further tests check that writing leaves
 * the model untouched and that page records, not the model, supply the values. They also check
 * that the one-pass TestoFinaleXML equals a step-by-step reference on random text and never alters
 * what is typed inside CDATA sections.
 */
#include "tests/support/NotaDiProva.h"
#include "XmlLetto.h"
#include "tests/support/InterazioneTest.h"
#include "Src/model/RecordNota.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Ends every line with a line feed, the form the final text has: one node per line.
QByteArray Righe(std::initializer_list<const char *> Linee)
{
    QByteArray T;
    for (const char *L : Linee)
        T += QByteArray(L) + '\n';
    return T;
}

// A labour note with a fee paid and one lawyer, as the user would compile it.
TEST(XmlNota, NotaDiLavoroNellaFormaFinale)
{
    // Starts an empty labour note and sets by hand every field that the expected text shows.
    NuovaNota("SIL");
    gNIRCodTipoParte = TTipoParteCitazione::Attore;
    gNIRCodTipoAtto = TTipoAtto::Ricorso;
    gNIRCodGradoAtto = TGradoAtto::PrimoGrado;
    // 5000 is written as "5.000,00": dot for thousands, comma and two decimals.
    gNIRValoreControversia = Currency::FromInt(5000);
    gNIRCodOggetto = "...six digits...";
    gNIRCodRuolo = "...";
    // Type 2 is written as TipoContributo "C", with the amount and the reference in CDATA.
    gNIRContribUni = {2, Currency::FromInt(43), false, "payment reference"};
    gNIRDataRicorso = "20240315";
    gNIRAttorePrinc = Persona("COGNOME PARTE", "NOME PARTE");
    // Each party gets an id: the cases below show that a party without one is left out of the
    // document.
    gNIRAttorePrinc.IdParte = GetNewIdParte(tpAttore, true);
    gNIRConvenutoPrinc = Persona("DENOMINAZIONE", "", "SOC");
    gNIRConvenutoPrinc.IdParte = GetNewIdParte(tpConvenuto, true);
    TDatiAvvocato A;
    A.Cognome = "COGNOME AVVOCATO";
    A.Nome = "NOME AVVOCATO";
    A.Recapito = {"INDIRIZZO", "00100", "COMUNE", "RM"};
    gNIRArAvvocati = {A};

    // Empty codes come out as self-closed elements, typed text in CDATA and the date turned from
    // YYYYMMDD into DD/MM/YYYY. The lawyer appears only inside the filing party, with Domiciliato
    // "S" and Domicilio ID "/1".
    const QByteArray Atteso = Righe({
        R"(<?xml version="1.0" encoding="ISO-8859-1"?>)",
        R"(<IscrizioneNotaRuolo v="3.4.0">)",
        R"(<CitazioneInGiudizio>AT</CitazioneInGiudizio>)",
        R"(<TipoAttoIntroduttivo>R</TipoAttoIntroduttivo>)",
        R"(<GradoAtto>1OR</GradoAtto>)",
        R"(<CodiceAvvocato/>)",
        R"(<ValoreControversia Indeterminato="false" TipoValuta="Euro">5.000,00</ValoreControversia>)",
        R"(<CodiceRuoloMateriaOggetto>...six digits...</CodiceRuoloMateriaOggetto>)",
        R"(<Rito>...</Rito>)",
        R"(<ContributoUnificato>)",
        R"(<ImportoContributo TipoContributo="C" TipoValuta="Euro">43,00</ImportoContributo>)",
        R"(<EstremiVersamento><![CDATA[payment reference]]></EstremiVersamento>)",
        R"(</ContributoUnificato>)",
        R"(<DataRicorso>15/03/2024</DataRicorso>)",
        R"(<Parti>)",
        R"(<Parte Tipo="AP">)",
        R"(<NaturaGiuridica>PFI</NaturaGiuridica>)",
        R"(<CognomeODenominazione><![CDATA[COGNOME PARTE]]></CognomeODenominazione>)",
        R"(<Nome><![CDATA[NOME PARTE]]></Nome>)",
        R"(<CodiceFiscale/>)",
        R"(<Procuratori>)",
        R"(<Procuratore Domiciliato="S">)",
        R"(<Cognome><![CDATA[COGNOME AVVOCATO]]></Cognome>)",
        R"(<Nome><![CDATA[NOME AVVOCATO]]></Nome>)",
        R"(<CodiceFiscale/>)",
        R"(<Domicilio ID="/1">)",
        R"(<Indirizzo><![CDATA[INDIRIZZO]]></Indirizzo>)",
        R"(<Cap><![CDATA[00100]]></Cap>)",
        R"(<Comune><![CDATA[COMUNE]]></Comune>)",
        R"(<Provincia><![CDATA[RM]]></Provincia>)",
        R"(</Domicilio>)",
        R"(</Procuratore>)",
        R"(</Procuratori>)",
        R"(</Parte>)",
        R"(<Parte Tipo="CP">)",
        R"(<NaturaGiuridica>SOC</NaturaGiuridica>)",
        R"(<CognomeODenominazione><![CDATA[DENOMINAZIONE]]></CognomeODenominazione>)",
        R"(<Nome><![CDATA[]]></Nome>)",
        R"(<CodiceFiscale/>)",
        R"(</Parte>)",
        R"(</Parti>)",
        R"(</IscrizioneNotaRuolo>)",
    });
    const QByteArray Testo = TestoNota();
    EXPECT_EQ(Testo.toStdString(), Atteso.toStdString());
    TXmlLetto X;
    Leggi(Testo, X);
    // The exact text must also parse as ISO-8859-1 XML.
    EXPECT_TRUE(X.Ok);
}

// The writer shows nothing and changes nothing: a note without a register has no
// document (the print says why), and the parties are numbered on a copy.
TEST(XmlNota, LaScritturaNonMostraNullaENonCambiaLaNota)
{
    // Records every text shown to the user, so an empty Testi() proves that writing showed
    // nothing.
    TInterazioneTest Utente;
    NotaBase("SICC");
    // A register of blanks counts as none: GetDocumentXML gives nullptr and the final text is
    // empty, still without any message.
    gNIRSistema = "  ";
    EXPECT_EQ(GetDocumentXML(RecordNotaDaModello()), nullptr);
    EXPECT_TRUE(GetTestoFinaleNota(RecordNotaDaModello()).isEmpty());
    EXPECT_EQ(Utente.Testi(), QStringList());

    NotaBase("SICC");
    // An id set beforehand: numbering the parties for the document must not rewrite it in the
    // model, which the equality with Prima checks.
    gNIRAttorePrinc.IdParte = QStringLiteral("AT9");
    const TNotaNIR Prima = gNota;
    EXPECT_FALSE(GetTestoFinaleNota(RecordNotaDaModello()).isEmpty());
    EXPECT_TRUE(gNota == Prima);
    EXPECT_EQ(Utente.Testi(), QStringList());
}

// One table case: a name for failure messages, the register for NotaBase, an optional Prepara run
// after it, then the string checks and the count checks.
struct CasoXml {
    const char *Nome;
    const char *Sistema;
    std::function<void()> Prepara;
    // Each check: an XPath and the expected string() of it.
    std::vector<std::pair<const char *, const char *>> Valori;
    // Each check: an XPath and how many nodes it selects.
    std::vector<std::pair<const char *, int>> Conteggi;
};

// Each case rebuilds the base note first, so edits from earlier cases never carry over. On failure
// the whole text is printed.
void Verifica(const CasoXml &C)
{
    NotaBase(C.Sistema);
    // A null Prepara tests the base note of the register as it is.
    if (C.Prepara) C.Prepara();
    const QByteArray Testo = TestoNota();
    TXmlLetto X;
    Leggi(Testo, X);
    ASSERT_TRUE(X.Ok) << C.Nome << "\n" << Testo.toStdString();
    for (const auto &[XPath, Valore] : C.Valori)
        EXPECT_EQ(X.Testo(XPath), Valore) << C.Nome << ": " << XPath << "\n" << Testo.toStdString();
    for (const auto &[XPath, N] : C.Conteggi)
        EXPECT_EQ(X.Conta(XPath), N) << C.Nome << ": " << XPath << "\n" << Testo.toStdString();
}

// A prefix glued to the XPath literals of the tables below.
#define RADICE "/IscrizioneNotaRuolo/"

TEST(XmlNota, ValoriDellAttoIntroduttivo)
{
    // Raw amounts have four decimals: FromRaw(12345678900) is "1.234.567,89" and FromRaw(15000) is
    // "1,50". A zero or indeterminate value leaves the element empty but keeps its attributes. The
    // counter-claim value is written only in GDP, just before GradoAtto, even empty when zero.
    // CodiceAvvocato repeats the first lawyer's NumAvvocato, and with no lawyers an empty
    // Procuratori is still written. Rito is dropped when the role code is empty.
    const CasoXml Casi[] = {
        {"valore indeterminato",
         "SICC",
         [] {
             gNIRIndeterminato = true;
             // An amount is set but ignored because the value is indeterminate.
             gNIRValoreControversia = Currency::FromInt(7);
         },
         {{RADICE "ValoreControversia/@Indeterminato", "true"},
          {RADICE "ValoreControversia", ""},
          {RADICE "ValoreControversia/@TipoValuta", "Euro"}},
         {{RADICE "ValoreControversia/text()", 0}}},
        {"valore zero",
         "SICC",
         [] { gNIRValoreControversia = Currency(); },
         {{RADICE "ValoreControversia/@Indeterminato", "false"}},
         {{RADICE "ValoreControversia/text()", 0}}},
        {"valore con migliaia",
         "SICC",
         [] { gNIRValoreControversia = Currency::FromRaw(12345678900); },
         {{RADICE "ValoreControversia", "1.234.567,89"}},
         {}},
        {"riconvenzionale in gdp",
         "GDP",
         [] { gNIRValoreRiconvenzionale = Currency::FromRaw(15000); },
         {{RADICE "ValoreDomandaRiconvenzionale", "1,50"},
          {"name(" RADICE "ValoreDomandaRiconvenzionale/following-sibling::*[1])", "GradoAtto"}},
         {}},
        {"riconvenzionale zero in gdp",
         "GDP",
         nullptr,
         {},
         {{RADICE "ValoreDomandaRiconvenzionale", 1}, {RADICE "ValoreDomandaRiconvenzionale/text()", 0}}},
        {"riconvenzionale fuori dal gdp",
         "SICC",
         [] { gNIRValoreRiconvenzionale = Currency::FromInt(100); },
         {},
         {{RADICE "ValoreDomandaRiconvenzionale", 0}}},
        {"codice dell'avvocato",
         "SICC",
         [] { gNIRArAvvocati[0].NumAvvocato = "RM123"; },
         {{RADICE "CodiceAvvocato", "RM123"},
          {RADICE "Parti/Parte[1]/Procuratori/Procuratore/NumAvvocato", "RM123"}},
         {}},
        {"nessun avvocato",
         "SICC",
         [] { gNIRArAvvocati.clear(); },
         {},
         {{RADICE "CodiceAvvocato", 1},
          {RADICE "Parti/Parte[1]/Procuratori", 1},
          {RADICE "Parti/Parte[1]/Procuratori/*", 0}}},
        {"rito assente", "SICC", [] { gNIRCodRuolo.clear(); }, {}, {{RADICE "Rito", 0}}},
    };
    for (const CasoXml &C : Casi)
        Verifica(C);
}

TEST(XmlNota, DateSecondoAttoERegistro)
{
    // The citation dates shared by the first two cases: hearing in May, notice in April, as
    // YYYYMMDD.
    auto Citazione = [] {
        gNIRCodTipoAtto = TTipoAtto::Citazione;
        gNIRData1Udi = "20240520";
        gNIRDataNotifica = "20240410";
    };
    // In GDP a citation writes only DataUdienzaCitazione; elsewhere DataUdienza and then
    // DataDiNotifica come just before ContributoUnificato, both present but empty when no date is
    // set. An Istanza writes no date element at all. The base ricorso date 20240315 comes out
    // right after ContributoUnificato, the other side of it from the citation dates.
    const CasoXml Casi[] = {
        {"citazione nel gdp",
         "GDP",
         Citazione,
         {{RADICE "DataUdienzaCitazione", "20/05/2024"}},
         {{RADICE "DataUdienza", 0}, {RADICE "DataDiNotifica", 0}, {RADICE "DataRicorso", 0}}},
        {"citazione nel sicc",
         "SICC",
         Citazione,
         {{RADICE "DataUdienza", "20/05/2024"},
          {RADICE "DataDiNotifica", "10/04/2024"},
          {"name(" RADICE "DataUdienza/following-sibling::*[1])", "DataDiNotifica"},
          {"name(" RADICE "DataDiNotifica/following-sibling::*[1])", "ContributoUnificato"}},
         {{RADICE "DataUdienzaCitazione", 0}}},
        {"citazione senza date",
         "SIVG",
         [] { gNIRCodTipoAtto = TTipoAtto::Citazione; },
         {},
         {{RADICE "DataUdienza", 1}, {RADICE "DataUdienza/text()", 0}, {RADICE "DataDiNotifica", 1}}},
        {"istanza",
         "GDP",
         [] { gNIRCodTipoAtto = TTipoAtto::Istanza; },
         {},
         {{RADICE "DataUdienzaCitazione", 0},
          {RADICE "DataUdienza", 0},
          {RADICE "DataDiNotifica", 0},
          {RADICE "DataRicorso", 0}}},
        {"ricorso",
         "SIL",
         nullptr,
         {{RADICE "DataRicorso", "15/03/2024"},
          {"name(" RADICE "DataRicorso/preceding-sibling::*[1])", "ContributoUnificato"}},
         {}},
    };
    for (const CasoXml &C : Casi)
        Verifica(C);
}

TEST(XmlNota, ContributoUnificato)
{
    // Builds a Prepara closure that copies its arguments, so each case sets its own type, debit
    // flag and reference when it runs.
    auto Opzione = [](int Tipo, bool ADebito, const char *Rif) {
        return [=] {
            gNIRContribUni.Tipo = Tipo;
            gNIRContribUni.ADebito = ADebito;
            gNIRContribUni.EstremiVersamento = Rif;
        };
    };
    // Type 4 is exempt "E" with Esenzione AR19 and type 3 AR32, but the Esenzione attribute is
    // written only in GDP, where type 2 "C" still carries it. Type 1 owed is "D", while type 0
    // stays "E" even when owed. A zero amount leaves the element empty, and an empty reference
    // still gives the element.
    const CasoXml Casi[] = {
        {"esente art. 19 nel gdp",
         "GDP",
         Opzione(4, false, ""),
         {{RADICE "ContributoUnificato/ImportoContributo/@TipoContributo", "E"},
          {RADICE "ContributoUnificato/ImportoContributo/@Esenzione", "AR19"}},
         {}},
        {"esente art. 32 nel gdp",
         "GDP",
         Opzione(3, false, ""),
         {{RADICE "ContributoUnificato/ImportoContributo/@Esenzione", "AR32"}},
         {}},
        {"versato nel gdp",
         "GDP",
         Opzione(2, false, ""),
         {{RADICE "ContributoUnificato/ImportoContributo/@TipoContributo", "C"}},
         {{RADICE "ContributoUnificato/ImportoContributo/@Esenzione", 1}}},
        {"esente art. 19 nel sil",
         "SIL",
         Opzione(4, false, ""),
         {{RADICE "ContributoUnificato/ImportoContributo/@TipoContributo", "E"}},
         {{RADICE "ContributoUnificato/ImportoContributo/@Esenzione", 0}}},
        {"non versato a debito",
         "SICC",
         Opzione(1, true, ""),
         {{RADICE "ContributoUnificato/ImportoContributo/@TipoContributo", "D"}},
         {}},
        {"esente anche se a debito",
         "SICC",
         Opzione(0, true, ""),
         {{RADICE "ContributoUnificato/ImportoContributo/@TipoContributo", "E"}},
         {}},
        {"importo zero",
         "SICC",
         [] { gNIRContribUni.Importo = Currency(); },
         {},
         {{RADICE "ContributoUnificato/ImportoContributo/text()", 0}}},
        {"estremi vuoti",
         "SICC",
         Opzione(1, false, ""),
         {{RADICE "ContributoUnificato/EstremiVersamento", ""}},
         {{RADICE "ContributoUnificato/EstremiVersamento", 1}}},
    };
    for (const CasoXml &C : Casi)
        Verifica(C);

    // Attributes by name: Esenzione, TipoContributo, TipoValuta.
    NotaBase("GDP");
    // The attributes come out in alphabetical order, with the base amount 43,00.
    gNIRContribUni.Tipo = 4;
    EXPECT_TRUE(TestoNota().contains(
        R"(<ImportoContributo Esenzione="AR19" TipoContributo="E" TipoValuta="Euro">43,00</ImportoContributo>)"));
    // An empty payment reference is still an empty CDATA section.
    gNIRContribUni.EstremiVersamento.clear();
    EXPECT_TRUE(TestoNota().contains("<EstremiVersamento><![CDATA[]]></EstremiVersamento>"));
}

TEST(XmlNota, PartiEProcuratori)
{
    // Appends a further defendant with a fresh non-principal id.
    auto AltroConvenuto = [] {
        TValoriParte P = Persona("VERDI", "ANNA");
        P.IdParte = GetNewIdParte(tpConvenuto, false);
        gNIRArAltriConvenuti.append(P);
    };
    // Appends a further plaintiff; AvvDefault says whether the filing party's lawyers are his too.
    auto AltroAttore = [](bool AvvDefault) {
        TValoriParte P = Persona("NERI", "LUCA");
        P.IdParte = GetNewIdParte(tpAttore, false);
        P.AvvDefault = AvvDefault;
        gNIRArAltriAttori.append(P);
    };
    // Letters are side A or C and P for principal, S for further, written plaintiffs first.
    // Lawyers go only to the filing side: under CP when the filer is a defendant. A further
    // plaintiff gets them only with AvvDefault and a plaintiff filer. The joint-application
    // subjects give Procuratori to both principals. A party without id, or a plaintiff without
    // surname, is left out. With the GDP subject 710001 the principals are typed AC and CC.
    const CasoXml Casi[] = {
        {"filer convenuto con due convenuti",
         "SICC",
         [=] {
             gNIRCodTipoParte = TTipoParteCitazione::Convenuto;
             AltroConvenuto();
         },
         {{RADICE "Parti/Parte[2]/@Tipo", "CP"}, {RADICE "Parti/Parte[3]/@Tipo", "CS"}},
         {{RADICE "Parti/Parte[@Tipo='CP']/Procuratori", 1},
          {RADICE "Parti/Parte[@Tipo='CS']/Procuratori", 0},
          {RADICE "Parti/Parte[@Tipo='AP']/Procuratori", 0}}},
        {"altro attore senza avvocato di default",
         "SICC",
         [=] { AltroAttore(false); },
         {{RADICE "Parti/Parte[2]/@Tipo", "AS"}},
         {{RADICE "Parti/Parte[@Tipo='AP']/Procuratori", 1},
          {RADICE "Parti/Parte[@Tipo='AS']/Procuratori", 0}}},
        {"altro attore con avvocato di default",
         "SICC",
         [=] { AltroAttore(true); },
         {},
         {{RADICE "Parti/Parte[@Tipo='AS']/Procuratori/Procuratore", 1}}},
        {"avvocato di default ma filer convenuto",
         "SICC",
         [=] {
             AltroAttore(true);
             gNIRCodTipoParte = TTipoParteCitazione::Convenuto;
         },
         {},
         {{RADICE "Parti/Parte[@Tipo='AS']/Procuratori", 0}}},
        {"domanda congiunta",
         "SICC",
         [] { gNIRCodOggetto = "111001"; },
         {},
         {{RADICE "Parti/Parte[@Tipo='AP']/Procuratori", 1},
          {RADICE "Parti/Parte[@Tipo='CP']/Procuratori", 1}}},
        {"domanda congiunta con filer convenuto",
         "SICC",
         [] {
             // Joint application filed by the defendant: two Procuratori under CP parties are
             // expected and none under AP.
             gNIRCodOggetto = "111021";
             gNIRCodTipoParte = TTipoParteCitazione::Convenuto;
         },
         {},
         {{RADICE "Parti/Parte[@Tipo='CP']/Procuratori", 2},
          {RADICE "Parti/Parte[@Tipo='AP']/Procuratori", 0}}},
        {"convenuto mai confermato",
         "SICC",
         [] { gNIRConvenutoPrinc.IdParte.clear(); },
         {},
         {{RADICE "Parti/Parte", 1}}},
        {"attore senza cognome",
         "SICC",
         [] { gNIRAttorePrinc.Cognome.clear(); },
         {{RADICE "Parti/Parte[1]/@Tipo", "CP"}},
         {{RADICE "Parti/Parte", 1}}},
        {"tipi delle parti nel gdp",
         "GDP",
         [=] {
             gNIRCodOggetto = "710001";
             AltroAttore(false);
             AltroConvenuto();
         },
         {{RADICE "Parti/Parte[1]/@Tipo", "AC"},
          {RADICE "Parti/Parte[2]/@Tipo", "AS"},
          {RADICE "Parti/Parte[3]/@Tipo", "CC"},
          {RADICE "Parti/Parte[4]/@Tipo", "CS"}},
         {}},
    };
    for (const CasoXml &C : Casi)
        Verifica(C);
}

TEST(XmlNota, ElementoDiUnaParte)
{
    // The first case fixes the 14 children of a party in order and shows that NumIscrReg is never
    // written. The others show blanks handled field by field: a codice fiscale of blanks is an
    // empty element, a birth place of blanks is kept as typed, and a province of blanks is
    // dropped. A negative amount is dropped too.
    const CasoXml Casi[] = {
        {"tutti i dati",
         "SICC",
         [] {
             TValoriParte &A = gNIRAttorePrinc;
             A.DataNascita = "19800101";
             A.LuogoNascita = "ROMA";
             A.Indirizzo = "VIA NAZIONALE 1";
             A.Comune = "ROMA";
             // Surrounding spaces are trimmed: " RM " is written as "RM".
             A.Provincia = " RM ";
             A.StatoProvenienza = "ITALIA";
             A.EMail = "A@B.IT";
             A.Pec = "A@PEC.IT";
             // Four decimals raw: 12345600 is 1234.56, written "1.234,56".
             A.ImportoRichiesto = Currency::FromRaw(12345600);
             // Set, yet no NumIscrReg element may appear anywhere in the document.
             A.NumIscrReg = "99";
         },
         {{"name(" RADICE "Parti/Parte[1]/*[1])", "NaturaGiuridica"},
          {"name(" RADICE "Parti/Parte[1]/*[2])", "CognomeODenominazione"},
          {"name(" RADICE "Parti/Parte[1]/*[3])", "Nome"},
          {"name(" RADICE "Parti/Parte[1]/*[4])", "DataDiNascita"},
          {"name(" RADICE "Parti/Parte[1]/*[5])", "LuogoDiNascita"},
          {"name(" RADICE "Parti/Parte[1]/*[6])", "Indirizzo"},
          {"name(" RADICE "Parti/Parte[1]/*[7])", "Comune"},
          {"name(" RADICE "Parti/Parte[1]/*[8])", "Provincia"},
          {"name(" RADICE "Parti/Parte[1]/*[9])", "StatoProvenienza"},
          {"name(" RADICE "Parti/Parte[1]/*[10])", "Email"},
          {"name(" RADICE "Parti/Parte[1]/*[11])", "Pec"},
          {"name(" RADICE "Parti/Parte[1]/*[12])", "ImportoRichiesto"},
          {"name(" RADICE "Parti/Parte[1]/*[13])", "CodiceFiscale"},
          {"name(" RADICE "Parti/Parte[1]/*[14])", "Procuratori"},
          {RADICE "Parti/Parte[1]/DataDiNascita", "01/01/1980"},
          {RADICE "Parti/Parte[1]/Provincia", "RM"},
          {RADICE "Parti/Parte[1]/ImportoRichiesto", "1.234,56"}},
         {{RADICE "Parti/Parte[1]/*", 14}, {"//NumIscrReg", 0}}},
        {"codice fiscale di spazi",
         "SICC",
         [] { gNIRAttorePrinc.CodiceFiscale = "   "; },
         {},
         {{RADICE "Parti/Parte[1]/CodiceFiscale", 1}, {RADICE "Parti/Parte[1]/CodiceFiscale/node()", 0}}},
        {"luogo di nascita di spazi",
         "SICC",
         [] { gNIRAttorePrinc.LuogoNascita = "  "; },
         {{RADICE "Parti/Parte[1]/LuogoDiNascita", "  "}},
         {}},
        {"provincia di spazi",
         "SICC",
         [] { gNIRAttorePrinc.Provincia = "  "; },
         {},
         {{RADICE "Parti/Parte[1]/Provincia", 0}}},
        {"importo negativo",
         "SICC",
         [] { gNIRAttorePrinc.ImportoRichiesto = Currency::FromInt(-5); },
         {},
         {{RADICE "Parti/Parte[1]/ImportoRichiesto", 0}}},
    };
    for (const CasoXml &C : Casi)
        Verifica(C);
}

TEST(XmlNota, AvvocatiPrincipaleEAltri)
{
    // The first lawyer loses his codice fiscale; a second one is added with codice fiscale, codes,
    // card number and PEC.
    auto DueAvvocati = [] {
        gNIRArAvvocati[0].CodiceFiscale.clear();
        gNIRArAvvocati[0].NumAvvocato = "RM1";
        gNIRArAvvocati[0].TesseraNumero = "T1";
        TDatiAvvocato B = Avvocato("GIALLI", "GLLMRA70A01H501Z");
        B.NumAvvocato = "RM2";
        B.TesseraNumero = "T2";
        B.Pec = "b@pec.it";
        gNIRArAvvocati.append(B);
    };
    // The Domicilio ID joins the codice fiscale, a slash and a digit: an empty one gives "/1" for
    // the first lawyer and "GLLMRA70A01H501Z/0" for the second. In SICC the second lawyer carries
    // no NumAvvocato, TesseraNumero or Pec, and neither lawyer has Pec. In GDP Pec then Email come
    // before Domicilio, the empty Email only for the first lawyer.
    const CasoXml Casi[] = {
        {"due avvocati nel sicc",
         "SICC",
         DueAvvocati,
         {{RADICE "Parti/Parte[1]/Procuratori/Procuratore[1]/@Domiciliato", "S"},
          {RADICE "Parti/Parte[1]/Procuratori/Procuratore[1]/Domicilio/@ID", "/1"},
          {RADICE "Parti/Parte[1]/Procuratori/Procuratore[1]/TesseraNumero", "T1"},
          {RADICE "Parti/Parte[1]/Procuratori/Procuratore[2]/@Domiciliato", "N"},
          {RADICE "Parti/Parte[1]/Procuratori/Procuratore[2]/Domicilio/@ID", "GLLMRA70A01H501Z/0"},
          {RADICE "Parti/Parte[1]/Procuratori/Procuratore[2]/Domicilio/Provincia", "RM"}},
         {{RADICE "Parti/Parte[1]/Procuratori/Procuratore[1]/CodiceFiscale", 1},
          {RADICE "Parti/Parte[1]/Procuratori/Procuratore[1]/CodiceFiscale/node()", 0},
          {RADICE "Parti/Parte[1]/Procuratori/Procuratore[2]/NumAvvocato", 0},
          {RADICE "Parti/Parte[1]/Procuratori/Procuratore[2]/TesseraNumero", 0},
          {RADICE "Parti/Parte[1]/Procuratori/Procuratore[2]/Pec", 0},
          {RADICE "Parti/Parte[1]/Procuratori/Procuratore[1]/Pec", 0}}},
        {"due avvocati nel gdp",
         "GDP",
         DueAvvocati,
         {{RADICE "Parti/Parte[1]/Procuratori/Procuratore[2]/Pec", "b@pec.it"},
          {"name(" RADICE "Parti/Parte[1]/Procuratori/Procuratore[1]/*[6])", "Pec"},
          {"name(" RADICE "Parti/Parte[1]/Procuratori/Procuratore[1]/*[7])", "Email"},
          {"name(" RADICE "Parti/Parte[1]/Procuratori/Procuratore[1]/*[8])", "Domicilio"}},
         {{RADICE "Parti/Parte[1]/Procuratori/Procuratore[1]/Email", 1},
          {RADICE "Parti/Parte[1]/Procuratori/Procuratore[1]/Email/node()", 0},
          {RADICE "Parti/Parte[1]/Procuratori/Procuratore[2]/Email", 0}}},
    };
    for (const CasoXml &C : Casi)
        Verifica(C);
}

TEST(XmlNota, GradoERiassunzione)
{
    // An appeal writes DatiAppello right after Parti, with each number and year joined by a slash.
    // An empty pending case gives "/", and a year alone gives "/2019". An opposition with no data
    // gives "/" and an empty DataDecreto. The riassunzione block is DatiRiaSenCas outside GDP and
    // DatiRiassunzioneCassazione inside it, filled from the GDP data. It is written only when the
    // flag is set.
    const CasoXml Casi[] = {
        {"primo grado",
         "SICC",
         nullptr,
         {},
         {{RADICE "DatiAppello", 0}, {RADICE "DatiOppDecIng", 0}, {RADICE "DatiRiasProcCaut", 0}}},
        {"appello senza procedimento pendente",
         "SICC",
         [] {
             gNIRCodGradoAtto = TGradoAtto::Appello;
             // Brace order as the expected strings show: first-grade number and year, sentence
             // number and year, office, judge, then the empty pending number and year.
             gNIRDatiAppello = {"12", "2020", "34", "2021", "0580910098", "Dott. Bianchi", "", ""};
         },
         {{RADICE "DatiAppello/NumProcPrimoGrado", "12/2020"},
          {RADICE "DatiAppello/SentenzaAppellata", "34/2021"},
          {RADICE "DatiAppello/UfficioDiEmissione", "0580910098"},
          {RADICE "DatiAppello/DenominazGiudice", "Dott. Bianchi"},
          {RADICE "DatiAppello/EvProcPendente", "/"},
          {"name(" RADICE "DatiAppello/preceding-sibling::*[1])", "Parti"}},
         {}},
        {"appello con solo l'anno pendente",
         "SICC",
         [] {
             gNIRCodGradoAtto = TGradoAtto::Appello;
             // Only the pending year is set; DenominazGiudice is still written from the base note.
             gNIRDatiAppello.AnnoProcPendente = "2019";
         },
         {{RADICE "DatiAppello/EvProcPendente", "/2019"}},
         {{RADICE "DatiAppello/DenominazGiudice", 1}}},
        {"opposizione senza data",
         "SICC",
         [] { gNIRCodGradoAtto = TGradoAtto::OpposizioneDecreto; },
         {{RADICE "DatiOppDecIng/NumRicorso", "/"}},
         {{RADICE "DatiOppDecIng/DataDecreto", 1}, {RADICE "DatiOppDecIng/DataDecreto/text()", 0}}},
        {"merito dopo cautelare",
         "SICC",
         [] {
             gNIRCodGradoAtto = TGradoAtto::MeritoCautelare;
             // Number and year give "5/2023"; 20230601 becomes "01/06/2023".
             gNIRDatiRiasProcCaut = {"5", "2023", "20230601"};
         },
         {{RADICE "DatiRiasProcCaut/Numero", "5/2023"},
          {RADICE "DatiRiasProcCaut/DataProvvedimento", "01/06/2023"}},
         {}},
        {"nessun grado",
         "SICC",
         [] { gNIRCodGradoAtto = TGradoAtto::Nessuno; },
         {},
         {{RADICE "DatiAppello", 0}, {RADICE "DatiOppDecIng", 0}, {RADICE "DatiRiasProcCaut", 0}}},
        {"riassunzione",
         "SICC",
         [] {
             gNIRRiassunzioneSentCass = true;
             // Pairs are joined with a slash: "1","2020" is NumRicorso 1/2020, then 2/2019 and
             // 3/2022.
             gNIRDatiRiaSenCas = {"UFF", "1", "2020", "2", "2019", "3", "2022"};
             gNIRDatiRiassunzioneGDP = {"GDPUFF", "9", "2021"};
         },
         {{RADICE "DatiRiaSenCas/UfficioCausaCassata", "UFF"},
          {RADICE "DatiRiaSenCas/NumRicorso", "1/2020"},
          {RADICE "DatiRiaSenCas/NumPrimoGrado", "2/2019"},
          {RADICE "DatiRiaSenCas/NumSentenza", "3/2022"}},
         {{RADICE "DatiRiassunzioneCassazione", 0}}},
        {"riassunzione nel gdp",
         "GDP",
         [] {
             gNIRRiassunzioneSentCass = true;
             gNIRDatiRiaSenCas = {"UFF", "1", "2020", "2", "2019", "3", "2022"};
             gNIRDatiRiassunzioneGDP = {"GDPUFF", "9", "2021"};
         },
         {{RADICE "DatiRiassunzioneCassazione/UfficioProvenienza", "GDPUFF"},
          {RADICE "DatiRiassunzioneCassazione/NumRiassunzione", "9/2021"}},
         {{RADICE "DatiRiaSenCas", 0}}},
        {"riassunzione non richiesta",
         "SICC",
         [] { gNIRDatiRiaSenCas.CodUfficioCausaCassata = "UFF"; },
         {},
         {{RADICE "DatiRiaSenCas", 0}}},
        {"ordine: grado, riassunzione, dati specifici",
         "SICC",
         [] {
             gNIRCodGradoAtto = TGradoAtto::OpposizioneDecreto;
             gNIRRiassunzioneSentCass = true;
             // The eviction subject, so DatiAggiuntiviCS closes the document after the grade and
             // riassunzione blocks.
             gNIRCodOggetto = "030001";
         },
         {{"name(" RADICE "*[last()-2])", "DatiOppDecIng"},
          {"name(" RADICE "*[last()-1])", "DatiRiaSenCas"},
          {"name(" RADICE "*[last()])", "DatiAggiuntiviCS"}},
         {}},
    };
    for (const CasoXml &C : Casi)
        Verifica(C);
}

TEST(XmlNota, DatiSpecificiPerTipo)
{
    // Sets only the subject code, leaving the base note's specific data as it is.
    auto Oggetto = [](const char *Codice) { return [=] { gNIRCodOggetto = Codice; }; };
    // The subject code picks the specific block, and each case fixes its children, names and
    // counts.
    const CasoXml Casi[] = {
        {"causa di riferimento senza anno",
         "SICC",
         [] {
             gNIRCodOggetto = "011001";
             // Fields are number, year, office and subject. With no year the Numero element is
             // empty even though a number is set.
             gNIRDatiSpecCausa0 = {"123", "", "UFF", "140999"};
         },
         {{RADICE "DatiAggiuntiviAC/CodiceUfficio", "UFF"},
          {RADICE "DatiAggiuntiviAC/CodiceOggetto", "140999"}},
         {{RADICE "DatiAggiuntiviAC/Numero", 1}, {RADICE "DatiAggiuntiviAC/Numero/text()", 0}}},
        {"causa di riferimento",
         "SICC",
         [] {
             gNIRCodOggetto = "011001";
             gNIRDatiSpecCausa0 = {"123", "2020", "", ""};
         },
         {{RADICE "DatiAggiuntiviAC/Numero", "123/2020"}},
         {{RADICE "DatiAggiuntiviAC/*", 3}}},
        {"sfratto",
         "SICC",
         [] {
             gNIRCodOggetto = "030001";
             // The date becomes "02/01/2024", " MI " is trimmed to "MI" and true is written "S".
             gNIRDatiSpecCausa1 = {"20240102", " MI ", true};
         },
         {{RADICE "DatiAggiuntiviCS/DataSfratto", "02/01/2024"},
          {RADICE "DatiAggiuntiviCS/Provincia", "MI"},
          {RADICE "DatiAggiuntiviCS/PresenteInCapoluogo", "S"}},
         {}},
        {"separazione senza tipo di divorzio",
         "SICC",
         [] {
             gNIRCodOggetto = "111010";
             gNIRDesOggetto = "Separazione giudiziale";
             gNIRDatiSpecCausa2.TipoDivorzio = 1;
             // With this subject and description TipoDivorzio is left out although set, giving 11
             // children against 12 for the divorce case.
             gNIRDatiSpecCausa2.Provincia = "RM ";
             gNIRDatiSpecCausa2.DataCelebrazione = "20000610";
         },
         {{"name(" RADICE "DatiAggiuntiviCauseFamiglia/*[1])", "Parte1"},
          {RADICE "DatiAggiuntiviCauseFamiglia/Provincia", "RM"},
          {RADICE "DatiAggiuntiviCauseFamiglia/DataCelebrazione", "10/06/2000"}},
         {{RADICE "DatiAggiuntiviCauseFamiglia/*", 11}}},
        {"divorzio",
         "SICC",
         [] {
             gNIRCodOggetto = "111020";
             gNIRDesOggetto = "Divorzio contenzioso";
             gNIRDatiSpecCausa2.TipoDivorzio = 1;
         },
         {{RADICE "DatiAggiuntiviCauseFamiglia/*[1]", "1"},
          {"name(" RADICE "DatiAggiuntiviCauseFamiglia/*[1])", "TipoDivorzio"}},
         {{RADICE "DatiAggiuntiviCauseFamiglia/*", 12}}},
        {"decreto ingiuntivo a valore zero",
         "SICC",
         [] {
             gNIRCodOggetto = "010001";
             // NonEsecutivo is written "D", and a zero requested value is an empty element.
             gNIRDatiSpecCausa3_8 = {"C", TEsecutivita::NonEsecutivo, Currency()};
         },
         {{RADICE "DatiAggiuntiviDI/TipoDecreto", "C"}, {RADICE "DatiAggiuntiviDI/TipoEsecutivita", "D"}},
         {{RADICE "DatiAggiuntiviDI/ValoreRichiesto", 1},
          {RADICE "DatiAggiuntiviDI/ValoreRichiesto/text()", 0}}},
        {"decreto di tipo 8: quarta voce assente nella lista",
         "SICC",
         [] {
             gNIRCodOggetto = "210001";
             // Under subject 210001 the code "D" and Nessuna both come out as "A", the first item
             // of their lists.
             gNIRDatiSpecCausa3_8 = {"D", TEsecutivita::Nessuna, Currency::FromInt(10)};
         },
         {{RADICE "DatiAggiuntiviDI/TipoDecreto", "A"},
          {RADICE "DatiAggiuntiviDI/TipoEsecutivita", "A"},
          {RADICE "DatiAggiuntiviDI/ValoreRichiesto", "10,00"}},
         {}},
        {"registro stampa",
         "SIVG",
         [] {
             gNIRCodOggetto = "400000";
             gNIRDatiSpecCausa4.Titolo = "IL FOGLIO";
             TPeriodico L;
             L.CodDiffusione = "ST";
             L.CodPeriodicita = "01";
             L.Periodo = "tutto l'anno";
             // Two periods give two Diffusione elements of four children each.
             gNIRDatiSpecCausa4.Periodicita = {L, L};
         },
         {{RADICE "DatiAggiuntiviIscrRegistroStampa/Titolo", "IL FOGLIO"},
          {"name(" RADICE "DatiAggiuntiviIscrRegistroStampa/*[8])", "Periodicita"},
          {RADICE "DatiAggiuntiviIscrRegistroStampa/Periodicita/Diffusione[1]/Tipo", "ST"},
          {RADICE "DatiAggiuntiviIscrRegistroStampa/Periodicita/Diffusione[1]/Periodicita", "01"}},
         {{RADICE "DatiAggiuntiviIscrRegistroStampa/Periodicita/Diffusione", 2},
          {RADICE "DatiAggiuntiviIscrRegistroStampa/Periodicita/Diffusione[1]/*", 4}}},
        {"adozione", "SIVG", Oggetto("411620"), {}, {{RADICE "DatiAggiuntiviAdozMaggiorenni/*", 6}}},
        {"successione con liste al primo valore",
         "SIVG",
         Oggetto("420300"),
         {{RADICE "DatiAggiuntiviSuccessione/TipoAttoIntroduttivo", "IS"},
          {RADICE "DatiAggiuntiviSuccessione/TipoTestamento", "E"},
          {RADICE "DatiAggiuntiviSuccessione/ParteCheAgisce", "A"}},
         {{RADICE "DatiAggiuntiviSuccessione/*", 12},
          {RADICE "DatiAggiuntiviSuccessione/QualitaRappresentanza/text()", 0}}},
        {"successione con codici ignoti",
         "SIVG",
         [] {
             gNIRCodOggetto = "420300";
             // An unknown act type is written empty, while the unknown will type still comes out
             // "E".
             gNIRDatiSpecCausa6.TipoAttoIntroduttivo = "ZZ";
             gNIRDatiSpecCausa6.TipoTestamento = "ZZ";
             gNIRDatiSpecCausa6.ParteCheAgisce = "C";
         },
         {{RADICE "DatiAggiuntiviSuccessione/TipoAttoIntroduttivo", ""},
          {RADICE "DatiAggiuntiviSuccessione/TipoTestamento", "E"},
          {RADICE "DatiAggiuntiviSuccessione/ParteCheAgisce", "C"}},
         {}},
        {"tutele",
         "SIVG",
         [] {
             gNIRCodOggetto = "413010";
             gNIRDatiSpecCausa7.Indirizzo = "VIA PO 2";
             gNIRDatiSpecCausa7.Citta = "TORINO";
             // Address and town are joined with one space into IndirizzoCitta, the ninth child.
             gNIRDatiSpecCausa7.TipologiaRappresentato = "MI";
         },
         {{RADICE "DatiAggiuntiviTuteleCuratele/IndirizzoCitta", "VIA PO 2 TORINO"},
          {RADICE "DatiAggiuntiviTuteleCuratele/TipologiaRappresentato", "MI"},
          {RADICE "DatiAggiuntiviTuteleCuratele/TipoAttoIntroduttivo", "OR"},
          {"name(" RADICE "DatiAggiuntiviTuteleCuratele/*[9])", "IndirizzoCitta"}},
         {}},
        {"presunto defunto", "SIVG", Oggetto("400220"), {}, {{RADICE "DatiAggiuntiviPresuntoDefunto/*", 5}}},
        {"amministrazione di sostegno",
         "SIVG",
         Oggetto("413061"),
         {{"name(" RADICE "DatiAggiuntiviAmmSost/*[1])", "cognome"},
          {"name(" RADICE "DatiAggiuntiviAmmSost/*[8])", "nazionalita"}},
         {}},
        {"sigilli", "GDP", Oggetto("472001"), {}, {{RADICE "DatiAggiuntiviSigilli/*", 5}}},
        {"risarcimento danno",
         "GDP",
         Oggetto("145009"),
         {{RADICE "DatiAggiuntiviRD/LesioniPersonali", "false"}},
         {}},
        {"sanzioni amministrative",
         "GDP",
         [] {
             gNIRCodOggetto = "180001";
             TVerbaleOSA V;
             V.NumeroVerbale = "V1";
             V.DataVerbale = "20240105";
             V.Motivazione = "ZTL";
             V.PerditaPunti = "3";
             gNIRDatiSpecCausa12.Verbali = {V};
             // A cartella is typed CART and an ordinance ORDP, each CartellaOSA holding its own
             // verbali: two and one here.
             gNIRDatiSpecCausa12.Cartelle = {{"12345678901234567", {V, V}}};
             gNIRDatiSpecCausa12.OrdPrefettizie = {{"ORD1", {V}}};
         },
         {{"name(" RADICE "DatiAggiuntiviOSA/*[1])", "Verbale"},
          {RADICE "DatiAggiuntiviOSA/Verbale/DataVerbale", "05/01/2024"},
          {RADICE "DatiAggiuntiviOSA/Verbale/PerditaPunti", "3"},
          {RADICE "DatiAggiuntiviOSA/CartellaOSA[1]/NUMCARTELLA", "12345678901234567"},
          {RADICE "DatiAggiuntiviOSA/CartellaOSA[1]/TIPOCARTELLA", "CART"},
          {RADICE "DatiAggiuntiviOSA/CartellaOSA[2]/TIPOCARTELLA", "ORDP"}},
         {{RADICE "DatiAggiuntiviOSA/CartellaOSA[1]/Verbale", 2},
          {RADICE "DatiAggiuntiviOSA/CartellaOSA[2]/Verbale", 1}}},
        {"ex art. 615",
         "GDP",
         [] {
             gNIRCodOggetto = "150001";
             gNIRExArt615 = true;
             // The block appears only with the flag set, one Cartella per number.
             gNIRDatiSpecExArt615.Cartelle = {"111", "222"};
         },
         {{RADICE "exart615/Cartella[2]/NumeroCartella", "222"}},
         {{RADICE "exart615/Cartella", 2}}},
        {"nessun dato specifico",
         "SICC",
         nullptr,
         {},
         {{"/IscrizioneNotaRuolo/*[starts-with(name(), 'DatiAggiuntivi')]", 0}, {RADICE "exart615", 0}}},
    };
    for (const CasoXml &C : Casi)
        Verifica(C);
}

TEST(XmlNota, PaginaAssenteNonContribuisce)
{
    NotaBase("SICC");
    gNIRCodGradoAtto = TGradoAtto::Appello;
    TRecordNota Nota = RecordNotaDaModello();
    // Without the grade page no DatiAppello is written, although the model has an appeal.
    Nota.GradoProcedimento.reset();
    // Without the defendant page only the plaintiff remains among the parties.
    Nota.Convenuto.reset();
    TXmlLetto X;
    Leggi(GetTestoFinaleNota(Nota), X);
    ASSERT_TRUE(X.Ok);
    EXPECT_EQ(X.Conta(RADICE "DatiAppello"), 0);
    EXPECT_EQ(X.Conta(RADICE "Parti/Parte"), 1);

    // The page's values, not the model's, are what the note carries.
    Nota = RecordNotaDaModello();
    // These edits touch only the record, and the text must show them and not the model's values.
    Nota.Attore->Parte.Cognome = "DALLA PAGINA";
    Nota.Attore->Parte.CodNatura = "DIM";
    Nota.DateVersamento->DataRicorso = "20250101";
    Leggi(GetTestoFinaleNota(Nota), X);
    EXPECT_EQ(X.Testo(RADICE "Parti/Parte[1]/CognomeODenominazione"), "DALLA PAGINA");
    EXPECT_EQ(X.Testo(RADICE "Parti/Parte[1]/NaturaGiuridica"), "DIM");
    EXPECT_EQ(X.Testo(RADICE "DataRicorso"), "01/01/2025");
}

TEST(XmlNota, PartiAggiunteTornandoIndietroHannoUnNumero)
{
    NotaBase("SICC");
    GeneraCodiciArNIRParti();   // an earlier print or page numbered the parties
    TValoriParte P = Persona("NUOVO", "ATTORE");
    // A further plaintiff added after that numbering.
    P.IdParte = GetNewIdParte(tpAttore, false);
    gNIRArAltriAttori.append(P);
    const TArNIRParte Numerati = gNIRArAttori;
    const QByteArray Xml = TestoNota();
    EXPECT_TRUE(Xml.contains("NUOVO"));
    // Numbered for the document on a copy: the note keeps the numbering it had.
    EXPECT_EQ(gNIRArAttori, Numerati);
    TNotaNIR Copia = gNota;
    // Numbering a copy of the note gives the new plaintiff "2" and the principal defendant "3":
    // plaintiffs first, then the other side continues the count.
    GeneraCodiciArNIRParti(Copia, true);
    EXPECT_EQ(GetCodArNIRParte(Copia.ArAttori, P.IdParte), "2");
    EXPECT_EQ(GetCodArNIRParte(Copia.ArControparti, "CO1"), "3");
}

TEST(XmlNota, TestoFinale)
{
    // A serialised text with CRLF line ends, standalone attributes, empty elements that must
    // become CDATA and indents of 2, 4, 6, 14 and 3 spaces.
    const QByteArray Serializzato = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" standalone=\"no\"?>\r\n"
                                    "<a>\r\n"
                                    "  <Nome/>\r\n"
                                    "    <EstremiVersamento/>\r\n"
                                    "      <property name=\"note\" type=\"memo\"/>\r\n"
                                    "              <b standalone=\"yes\">x</b>\r\n"
                                    "   <c/>\r\n"
                                    "</a>\r\n";
    // Only the first CRLF becomes a line feed, and the other CRLFs are removed. Even runs of up to
    // 12 spaces before '<' are removed, largest first: 14 spaces lose 12 then 2, while 3 spaces
    // lose 2 and leave " <c/>".
    const QByteArray Atteso = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
                              "<a>"
                              "<Nome><![CDATA[]]></Nome>"
                              "<EstremiVersamento><![CDATA[]]></EstremiVersamento>"
                              "<property name=\"note\" type=\"memo\"><![CDATA[]]></property>"
                              "<b>x</b>"
                              " <c/>"
                              "</a>";
    EXPECT_EQ(TestoFinaleXML(Serializzato).toStdString(), Atteso.toStdString());

    // Line feeds only: one node a line, no indentation.
    EXPECT_EQ(TestoFinaleXML("<?xml version=\"1.0\"?>\n<a>\n  <b>\n    <c/>\n  </b>\n</a>\n"),
              "<?xml version=\"1.0\"?>\n<a>\n<b>\n<c/>\n</b>\n</a>\n");
}

// The final text is made in one pass; it must equal the rewrites applied one by
// one, in their order, on every stretch of markup outside the CDATA sections.
namespace {

// Applies the rewrites one at a time to one stretch of markup. The flag spans all stretches,
// because only the first CRLF of the whole text becomes a line feed.
void RiscrittureUnaAllaVolta(QByteArray &S, bool &PrimoCRLFFatto)
{
    if (!PrimoCRLFFatto) {
        const qsizetype p = S.indexOf("\r\n");
        if (p >= 0) {
            S.replace(p, 2, "\n");
            PrimoCRLFFatto = true;
        }
    }
    S.replace(" standalone=\"no\"", "");
    S.replace(" standalone=\"yes\"", "");
    S.replace("<Nome/>", "<Nome><![CDATA[]]></Nome>");
    S.replace("<property name=\"note\" type=\"memo\"/>",
              "<property name=\"note\" type=\"memo\"><![CDATA[]]></property>");
    S.replace("<EstremiVersamento/>", "<EstremiVersamento><![CDATA[]]></EstremiVersamento>");
    // Largest first, so 13 spaces lose 12 and leave " <", and an odd run always keeps one space.
    for (int n : {12, 10, 8, 6, 4, 2})
        S.replace(QByteArray(n, ' ') + '<', QByteArray("<"));
    // Any later CRLF is dropped; a lone CR or LF stays.
    S.replace("\r\n", "");
}

// Splits the text into markup, rewritten up to and including each "<![CDATA[", and CDATA content,
// copied unchanged up to "]]>". An unclosed section copies the rest of the text.
QByteArray TestoFinaleDiRiferimento(const QByteArray &T)
{
    QByteArray R;
    bool Primo = false;
    qsizetype Pos = 0;
    while (Pos < T.size()) {
        const qsizetype Inizio = T.indexOf("<![CDATA[", Pos);
        // Adds the opener's nine bytes, so the opener itself belongs to the markup stretch.
        const qsizetype FineMarkup = Inizio < 0 ? T.size() : Inizio + 9;
        QByteArray Markup = T.mid(Pos, FineMarkup - Pos);
        RiscrittureUnaAllaVolta(Markup, Primo);
        R += Markup;
        if (Inizio < 0) break;
        qsizetype Fine = T.indexOf("]]>", FineMarkup);
        if (Fine < 0) Fine = T.size();
        R += T.mid(FineMarkup, Fine - FineMarkup);
        // The next stretch starts at "]]>", so the closer is scanned as markup.
        Pos = Fine;
    }
    return R;
}

}   // namespace

TEST(XmlNota, IlTestoFinaleInUnaPassataEQuelloDelleRiscrittureInOrdine)
{
    // Pieces include partial tags, stray CR and LF, CDATA markers out of order, standalone
    // attributes and a Latin-1 byte, so odd joins are produced.
    const QList<QByteArray> Pezzi = {" ",
                                     "  ",
                                     "             ",
                                     "\r\n",
                                     "\n",
                                     "\r",
                                     "<a>",
                                     "</a>",
                                     "<Nome/>",
                                     "<Nome/",
                                     "<EstremiVersamento/>",
                                     "<property name=\"note\" type=\"memo\"/>",
                                     "<![CDATA[",
                                     "]]>",
                                     " standalone=\"no\"",
                                     " standalone=\"yes\"",
                                     "x",
                                     "\xe8",
                                     "<?xml version=\"1.0\"?>"};
    quint32 Seme = 12345;
    // A fixed-seed linear congruential generator using the high bits, so every run builds the same
    // 3000 texts.
    auto Caso = [&Seme](quint32 n) {
        Seme = Seme * 1103515245u + 12345u;
        return (Seme >> 16) % n;
    };
    for (int Giro = 0; Giro < 3000; ++Giro) {
        QByteArray T;
        const int N = 1 + int(Caso(40));
        for (int i = 0; i < N; ++i) {
            const QByteArray &P = Pezzi[int(Caso(quint32(Pezzi.size())))];
            // Any all-space piece is replaced by a run of 1 to 30 spaces, testing odd and even
            // runs longer than 12.
            T += P.startsWith(' ') && P.trimmed().isEmpty() ? QByteArray(int(Caso(30)) + 1, ' ') : P;
        }
        ASSERT_EQ(TestoFinaleXML(T).toStdString(), TestoFinaleDiRiferimento(T).toStdString())
            << "testo: " << T.toStdString();
    }
}

TEST(XmlNota, IlTestoDigitatoNelleSezioniCDataNonCambia)
{
    NotaBase("SICC");
    // Markup-like text and double spaces inside a CDATA section must come back exactly as typed.
    gNIRAttorePrinc.Cognome = "ROSSI  <Nome/>   <X>";
    gNIRAttorePrinc.Nome = QString::fromUtf8("NICCOL\u00d2");
    gNIRArAvvocati[0].Recapito.Indirizzo = "VIA\r\nROMA";
    const QByteArray Testo = TestoNota();
    TXmlLetto X;
    Leggi(Testo, X);
    ASSERT_TRUE(X.Ok) << Testo.toStdString();
    EXPECT_EQ(X.Testo(RADICE "Parti/Parte[1]/CognomeODenominazione"), "ROSSI  <Nome/>   <X>");
    // pugixml hands text back as UTF-8, where Ò is C3 92, while the note carries the single
    // Latin-1 byte D2.
    EXPECT_EQ(X.Testo(RADICE "Parti/Parte[1]/Nome"), "NICCOL\xc3\x92");
    EXPECT_TRUE(Testo.contains("NICCOL\xd2"));
    // The CRLF typed in the address is read back as a single line feed.
    EXPECT_EQ(X.Testo(RADICE "Parti/Parte[1]/Procuratori/Procuratore/Domicilio/Indirizzo"), "VIA\nROMA");
}

#undef RADICE

}   // namespace
