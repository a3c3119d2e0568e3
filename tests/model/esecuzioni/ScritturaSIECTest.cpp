// The document form of an enforcement note, read back with pugixml.
#include "XmlEsecuzioni.h"
#include "tests/support/CodiciProva.h"

#include <functional>

namespace {

// ---------------------------------------------------------------- root properties

struct TCasoRadice {
    const char *Oggetto;
    QStringList Proprieta;
};

const QStringList Fissi = {"numero", "anno", "manuale", "dataiscrizione", "datanotificatitolo", "note"};
const QStringList Contributo = {"esentecontributounificato", "importocontributounificato"};
const QStringList Testa = {"valorecausa", "ufficio", "codiceoggetto", "datanotificaprecetto"};

class ProprietaRadice : public ::testing::TestWithParam<TCasoRadice> { };

TEST_P(ProprietaRadice, NomiEOrdineSecondoLOggetto)
{
    NotaDelCreditore("SIEC", GetParam().Oggetto);
    AggiungiParte(tpAttore, Persona("ROSSI", "MARIO"));
    auto D = Analizza(TestoNota());
    const pugi::xml_node R = D->document_element();
    EXPECT_STREQ(R.name(), "document");
    EXPECT_STREQ(R.attribute("class").value(), "params");
    EXPECT_STREQ(R.attribute("docid").value(), "1");
    EXPECT_EQ(NomiProp(R), GetParam().Proprieta);
    // Then the groups, in their order.
    QStringList Gruppi;
    for (const pugi::xml_node &G : R.children("subDocuments"))
        Gruppi << G.attribute("class").value();
    EXPECT_EQ(Gruppi, QStringList({"parti", "avvocati"}));
}

INSTANTIATE_TEST_SUITE_P(
    Oggetti, ProprietaRadice,
    ::testing::Values(
        TCasoRadice{"510001",
                    Testa + QStringList{"importoprecetto", "numeropignoramento", "datanotificapignoramento"}
                        + Fissi},
        TCasoRadice{"510002",
                    Testa
                        + QStringList{"importoprecetto", "numeropignoramento", "datanotificapignoramento",
                                      "datanotificapignoramentoterzo"}
                        + Fissi + Contributo},
        TCasoRadice{"511010", Testa + QStringList{"datanotificapreavviso"} + Fissi + Contributo},
        TCasoRadice{"511011", Testa + QStringList{"datanotificapreavviso"} + Fissi + Contributo},
        TCasoRadice{"610001",
                    Testa + QStringList{"importoprecetto", "numeropignoramento", "datanotificapignoramento"}
                        + Fissi + Contributo},
        TCasoRadice{"140999", Testa + Fissi + Contributo}));

TEST(ScritturaSIEC, TipiEValoriDellaRadice)
{
    NotaDelCreditore("SIEC", "510002");
    gNIRValoreControversia = Currency::FromInt(1);
    TRecordNota N = PagineDellaNota();
    N.AttoIntroduttivo->Valore = Currency::FromRaw(12345600);   // the page's value wins
    TDatePrecetto &P = N.DateVersamento->DatePrecetto;
    P.DataNotificaPrecetto = "20240105";
    P.ImportoPrecetto = Currency::FromRaw(12345000);
    P.NumeroPignoramento = "778";
    P.DataNotificaPignoramento = "20240210";
    P.DataEsecuzionePignoramento = "20240209";
    P.DataNotificaPignoramentoTerzo = "20240211";
    auto D = Analizza(TestoNota(N));
    const pugi::xml_node R = D->document_element();
    EXPECT_EQ(Prop(R, "valorecausa"), "1234.56");
    EXPECT_EQ(TipoProp(R, "valorecausa"), "float");
    EXPECT_EQ(Prop(R, "ufficio"), "0580910099");
    EXPECT_EQ(Prop(R, "codiceoggetto"), "510002");
    EXPECT_EQ(Prop(R, "datanotificaprecetto"), "05/01/2024");
    EXPECT_EQ(TipoProp(R, "datanotificaprecetto"), "date");
    EXPECT_EQ(Prop(R, "importoprecetto"), "1234.50");
    EXPECT_EQ(Prop(R, "numeropignoramento"), "778");
    EXPECT_EQ(Prop(R, "datanotificapignoramento"), "10/02/2024");
    EXPECT_EQ(Prop(R, "datanotificapignoramentoterzo"), "11/02/2024");
    EXPECT_EQ(TipoProp(R, "numero"), "integer");
    EXPECT_EQ(Prop(R, "manuale"), "false");
    EXPECT_EQ(TipoProp(R, "manuale"), "boolean");
    EXPECT_EQ(TipoProp(R, "note"), "memo");
}

TEST(ScritturaSIEC, PignoramentoMobiliareScriveLaDataDiEsecuzione)
{
    for (const char *Oggetto : {"510001", "610001"}) {
        NotaDelCreditore("SIEC", Oggetto);
        gNIRDatePrecetto.DataNotificaPignoramento = "20240210";
        gNIRDatePrecetto.DataEsecuzionePignoramento = "20240209";
        auto D = Analizza(TestoNota());
        EXPECT_EQ(Prop(D->document_element(), "datanotificapignoramento"),
                  QString(Oggetto) == "510001" ? "09/02/2024" : "10/02/2024")
            << Oggetto;
    }
}

TEST(ScritturaSIEC, NotaVuotaComeCDATAEProprietaSenzaValoreVuote)
{
    NotaDelCreditore("SIEC", "140999");
    const QByteArray T = TestoNota();
    EXPECT_TRUE(T.contains("\n<property name=\"note\" type=\"memo\"><![CDATA[]]></property>\n"));
    EXPECT_TRUE(T.contains("\n<property name=\"dataiscrizione\" type=\"date\"/>\n"));
    EXPECT_FALSE(T.contains("  <")) << "the final text carries no indentation";
}

struct TCasoContributo {
    const char *Oggetto;
    int Tipo;
    int64_t Importo;   // raw
    bool Presente;
    const char *Esente;
    const char *ImportoScritto;
};

class ContributoSIEC : public ::testing::TestWithParam<TCasoContributo> { };

TEST_P(ContributoSIEC, EsenteOImporto)
{
    const TCasoContributo &C = GetParam();
    NotaDelCreditore("SIEC", C.Oggetto);
    TRecordNota N = PagineDellaNota();
    N.DateVersamento->ContribUni.Tipo = C.Tipo;
    N.DateVersamento->ContribUni.Importo = Currency::FromRaw(C.Importo);
    auto D = Analizza(TestoNota(N));
    const pugi::xml_node R = D->document_element();
    EXPECT_EQ(NomiProp(R).contains("esentecontributounificato"), C.Presente);
    EXPECT_EQ(NomiProp(R).contains("importocontributounificato"), C.Presente);
    if (C.Presente) {
        EXPECT_EQ(Prop(R, "esentecontributounificato"), C.Esente);
        EXPECT_EQ(Prop(R, "importocontributounificato"), C.ImportoScritto);
    }
}

INSTANTIATE_TEST_SUITE_P(Casi, ContributoSIEC,
                         ::testing::Values(TCasoContributo{"510001", 2, 980000, false, "", ""},
                                           TCasoContributo{"510002", 0, 980000, true, "true", ""},
                                           TCasoContributo{"510002", 1, 980000, true, "false", "98.00"},
                                           TCasoContributo{"610001", 2, 2000000, true, "false", "200.00"},
                                           TCasoContributo{"140999", 0, 430000, true, "true", ""},
                                           TCasoContributo{"140999", 1, 0, true, "false", ""}));

// ---------------------------------------------------------------- parties

// Two creditors, two debtors, a custodian and a third party.
void NotaConSeiParti(const char *Oggetto, const char *Depositante)
{
    NotaDelCreditore("SIEC", Oggetto);
    gNIRCodTipoParte = Cod<TTipoParteCitazione>(Depositante);
    TValoriParte P = Persona("ROSSI", "MARIO");
    P.DataNascita = "19800201";
    P.LuogoNascita = "ROMA";
    P.Indirizzo = "VIA APPIA 4";
    P.Comune = "ROMA";
    P.Provincia = " RM ";
    P.CodiceFiscale = "RSSMRA80B01H501U";
    P.EMail = "non@scritta.it";
    AggiungiParte(tpAttore, P);
    AggiungiParte(tpAttore, Persona("BANCA SPA", "", "SOC"));
    AggiungiParte(tpConvenuto, Persona("VERDI", "ANNA"));
    AggiungiParte(tpConvenuto, Persona("NERI SRL", "", "SOC"));
    AggiungiParte(tpCustode, Persona("GIALLI", "PIO"));
    AggiungiParte(tpTerzoPignorato, Persona("BLU", "ADA"));
    AggiungiAvvocato("BIANCHI");
}

TEST(ScritturaSIEC, PartiNumerateConIlLoroTipo)
{
    NotaConSeiParti("610001", "AT");
    auto D = Analizza(TestoNota());
    const pugi::xml_node G = Gruppo(D->document_element(), "parti");
    EXPECT_EQ(Docid(G), QStringList({"1", "2", "3", "4", "5", "6"}));
    QStringList Tipi, Cognomi;
    for (const pugi::xml_node &P : G.children("document")) {
        EXPECT_STREQ(P.attribute("class").value(), "parti");
        Tipi << Prop(P, "tipoparte");
        Cognomi << Prop(P, "cognome");
    }
    EXPECT_EQ(Tipi, QStringList({"1000", "1000", "5000", "5000", "7000", "5001"}));
    EXPECT_EQ(Cognomi, QStringList({"ROSSI", "BANCA SPA", "VERDI", "NERI SRL", "GIALLI", "BLU"}));

    const pugi::xml_node Rossi = G.child("document");
    EXPECT_EQ(NomiProp(Rossi),
              QStringList({"cognome", "nome", "luogonascita", "datanascita", "indirizzo", "city", "provincia",
                           "codicefiscale", "naturaparte", "tipoparte"}));
    EXPECT_EQ(Prop(Rossi, "datanascita"), "01/02/1980");
    EXPECT_EQ(TipoProp(Rossi, "datanascita"), "date");
    EXPECT_EQ(Prop(Rossi, "provincia"), "RM");
    EXPECT_EQ(Prop(Rossi, "city"), "ROMA");
    EXPECT_EQ(Prop(Rossi, "naturaparte"), "PFI");
    EXPECT_EQ(Prop(Nodo(G, "document[@docid='2']"), "naturaparte"), "SOC");
}

struct TCasoRiferimenti {
    const char *Oggetto;
    const char *Depositante;
    const char *ConLink;   // docid of the party carrying the links to the lawyers
    bool TerzoConRefParte;
};

class RiferimentiParti : public ::testing::TestWithParam<TCasoRiferimenti> { };

TEST_P(RiferimentiParti, LinkAvvocatiERefParte)
{
    const TCasoRiferimenti &C = GetParam();
    NotaConSeiParti(C.Oggetto, C.Depositante);
    auto D = Analizza(TestoNota());
    const pugi::xml_node G = Gruppo(D->document_element(), "parti");
    for (const pugi::xml_node &P : G.children("document")) {
        const QString Id = P.attribute("docid").value();
        EXPECT_EQ(bool(Gruppo(P, "linkavvocati")), Id == C.ConLink) << "docid " << Id.toStdString();
        const pugi::xml_node Ref = P.child("refparte");
        if (Id == "6" && C.TerzoConRefParte) {
            EXPECT_EQ(Testo(Ref), "6");
            EXPECT_STREQ(Ref.attribute("name").value(), "refparte");
            EXPECT_STREQ(Ref.attribute("type").value(), "string");
        } else {
            EXPECT_FALSE(Ref) << "docid " << Id.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Casi, RiferimentiParti,
                         ::testing::Values(TCasoRiferimenti{"610001", "AT", "1", true},
                                           TCasoRiferimenti{"610001", "CO", "3", true},
                                           TCasoRiferimenti{"510001", "AT", "1", true},
                                           TCasoRiferimenti{"510002", "CO", "3", false},
                                           TCasoRiferimenti{"140999", "AT", "1", true}));

TEST(ScritturaSIEC, ParteSenzaCognomeNonScritta)
{
    NotaDelCreditore("SIEC", "140999");
    AggiungiParte(tpAttore, Persona("ROSSI"));
    AggiungiParte(tpConvenuto, Persona("VERDI"));
    AggiungiParte(tpConvenuto, Persona("", "SENZA COGNOME"));
    AggiungiParte(tpConvenuto, Persona("NERI"));
    auto D = Analizza(TestoNota());
    // The nameless debtor keeps its number: the others are not renumbered.
    EXPECT_EQ(Docid(Gruppo(D->document_element(), "parti")), QStringList({"1", "2", "4"}));
}

TEST(ScritturaSIEC, CustodeETerzoSoloQuandoCiSono)
{
    NotaDelCreditore("SIEC", "140999");
    AggiungiParte(tpAttore, Persona("ROSSI"));
    AggiungiParte(tpConvenuto, Persona("VERDI"));
    auto D = Analizza(TestoNota());
    EXPECT_EQ(Docid(Gruppo(D->document_element(), "parti")), QStringList({"1", "2"}));
}

// ---------------------------------------------------------------- lawyers

TEST(ScritturaSIEC, AvvocatiEILoroLink)
{
    NotaDelCreditore("SIEC", "140999");
    AggiungiParte(tpAttore, Persona("ROSSI"));
    AggiungiAvvocato("PRIMO");
    AggiungiAvvocato("SECONDO");
    AggiungiAvvocato("TERZO");
    auto D = Analizza(TestoNota());
    const pugi::xml_node R = D->document_element();
    const pugi::xml_node A = Gruppo(R, "avvocati");
    EXPECT_EQ(Docid(A), QStringList({"1", "2", "3"}));
    const pugi::xml_node Primo = A.child("document");
    EXPECT_EQ(NomiProp(Primo), QStringList({"cognome", "nome", "numerotessera", "codicefiscale"}));
    EXPECT_EQ(Prop(Primo, "numerotessera"), "T10");
    const pugi::xml_node Ind = Gruppo(Primo, "indirizzi");
    EXPECT_EQ(Docid(Ind), QStringList({"1"}));
    EXPECT_EQ(NomiProp(Ind.child("document")), QStringList({"indirizzo", "cap", "city", "provincia"}));
    EXPECT_EQ(Prop(Ind.child("document"), "city"), "ROMA");
    for (pugi::xml_node Altro = Primo.next_sibling("document"); Altro; Altro = Altro.next_sibling("document"))
        EXPECT_FALSE(Gruppo(Altro, "indirizzi"));

    const pugi::xml_node L = Gruppo(Nodo(R, "subDocuments[@class='parti']/document[@docid='1']"),
                                    "linkavvocati");
    EXPECT_EQ(Docid(L), QStringList({"1", "2", "3"}));
    QStringList RefAvv, RefInd, Dom;
    for (const pugi::xml_node &Ld : L.children("document")) {
        EXPECT_STREQ(Ld.attribute("class").value(), "linkavvocati");
        RefAvv << Prop(Ld, "refavvocato");
        RefInd << Prop(Ld, "refindirizzo");
        Dom << Prop(Ld, "domiciliato");
    }
    EXPECT_EQ(RefAvv, QStringList({"1", "2", "3"}));
    EXPECT_EQ(RefInd, QStringList({"1", "", ""}));
    EXPECT_EQ(Dom, QStringList({"false", "false", "false"}));
}

TEST(ScritturaSIEC, NotaSenzaAvvocati)
{
    NotaDelCreditore("SIEC", "140999");
    AggiungiParte(tpAttore, Persona("ROSSI"));
    const QByteArray T = TestoNota();
    EXPECT_TRUE(T.contains("\n<subDocuments class=\"avvocati\"/>\n")) << T.toStdString();
    EXPECT_FALSE(T.contains("linkavvocati"));
}

// ---------------------------------------------------------------- titles

TEST(ScritturaSIEC, TitoliConCodiceECreditore)
{
    NotaDelCreditore("SIEC", "510001");
    const QString A1 = AggiungiParte(tpAttore, Persona("ROSSI"));
    const QString A2 = AggiungiParte(tpAttore, Persona("BANCA SPA", "", "SOC"));
    AggiungiParte(tpConvenuto, Persona("VERDI"));
    AggiungiTitolo(A2, 7, "Decreto n. 12/2023");   // "3" Decreto ingiuntivo
    AggiungiTitolo(A1, 0, "Assegno");              // "11"
    auto D = Analizza(TestoNota());
    const pugi::xml_node T = Gruppo(D->document_element(), "titoli");
    EXPECT_EQ(Docid(T), QStringList({"1", "2"}));
    const pugi::xml_node T1 = T.child("document");
    EXPECT_STREQ(T1.attribute("class").value(), "titoli");
    EXPECT_EQ(NomiProp(T1), QStringList({"tipotitolo", "refcreditore", "descrizione"}));
    EXPECT_EQ(Prop(T1, "tipotitolo"), "3");
    EXPECT_EQ(Prop(T1, "refcreditore"), "2");
    EXPECT_EQ(Prop(T1, "descrizione"), "Decreto n. 12/2023");
    EXPECT_EQ(Prop(T1.next_sibling("document"), "tipotitolo"), "11");
}

TEST(ScritturaSIEC, TitoliSoloPerIPignoramentiEConLaPagina)
{
    struct {
        const char *Oggetto;
        bool Pagina;
        bool Atteso;
    } Casi[] = {{"510001", true, true},
                {"510002", true, true},
                {"610001", true, true},
                {"140999", true, false},
                {"510001", false, false}};
    for (const auto &C : Casi) {
        NotaDelCreditore("SIEC", C.Oggetto);
        AggiungiTitolo(AggiungiParte(tpAttore, Persona("ROSSI")), 0, "Assegno");
        TRecordNota N = PagineDellaNota();
        N.Esecuzioni.Titoli = C.Pagina ? std::optional<TRecordTitoli>(TRecordTitoli{}) : std::nullopt;
        auto D = Analizza(TestoNota(N));
        EXPECT_EQ(bool(Gruppo(D->document_element(), "titoli")), C.Atteso) << C.Oggetto << C.Pagina;
    }
}

// A title, a movable good or a right whose party is not where the note looks for
// it stops the writing with an error naming the item: never left out, never written
// without its party.
TEST(ScritturaSIEC, VoceDiUnaParteScomparsaFermaLaScrittura)
{
    struct {
        const char *Caso;
        const char *Oggetto;
        std::function<void(const QString &Cred, const QString &Deb)> Aggiungi;
        const char *Errore;
    } Casi[] = {
        {"title of a deleted creditor", "510001",
         [](const QString &, const QString &) { AggiungiTitolo("AT9", 0, "Assegno"); },
         "Il titolo n. 2 (Assegno) indica un creditore che non è più tra le parti della nota: correggerlo o "
         "eliminarlo nella pagina dei titoli."},
        {"movable good of a deleted debtor", "510001",
         [](const QString &, const QString &) { AggiungiBeneMobile("CO9", 6, "Auto"); },
         "Il bene mobile n. 2 (Auto) indica un esecutato che non è più tra le parti della nota: correggerlo "
         "o "
         "eliminarlo nella pagina dei beni mobiliari."},
        // at a third party's the goods are the third parties'
        {"movable good of a debtor at a third party's", "510002",
         [](const QString &, const QString &Deb) { AggiungiBeneMobile(Deb, 6, "Di un debitore"); },
         "Il bene mobile n. 2 (Di un debitore) indica un esecutato che non è più tra le parti della nota: "
         "correggerlo o eliminarlo nella pagina dei beni mobiliari."},
        {"right of a deleted debtor", "610001",
         [](const QString &, const QString &) { AggiungiDiritto("CO9", gNIRArBeniImmobil[0].IdBene, 11); },
         "Il diritto n. 2 (Usufrutto su Casa) indica una controparte che non è più tra le parti della nota: "
         "correggerlo o eliminarlo nella pagina dei diritti."},
        // a creditor holds no right in the note
        {"right of a creditor", "610001",
         [](const QString &Cred, const QString &) { AggiungiDiritto(Cred, QString(), 0); },
         "Il diritto n. 2 (Proprieta`) indica una controparte che non è più tra le parti della nota: "
         "correggerlo o eliminarlo nella pagina dei diritti."},
    };
    for (const auto &C : Casi) {
        SCOPED_TRACE(C.Caso);
        NotaDelCreditore("SIEC", C.Oggetto);
        const QString Cred = AggiungiParte(tpAttore, Persona("ROSSI"));
        const QString Deb = AggiungiParte(tpConvenuto, Persona("VERDI"));
        const QString Terzo = AggiungiParte(tpTerzoPignorato, Persona("BANCA", "", "SOC"));
        // one sound item of each list first: the error names the second
        AggiungiTitolo(Cred, 0, "Cambiale");
        AggiungiBeneMobile(C.Oggetto == QLatin1String("510002") ? Terzo : Deb, 6, "Moto");
        AggiungiDiritto(Deb, AggiungiBeneImmobile("Casa"), 0);
        C.Aggiungi(Cred, Deb);
        try {
            TestoNota();
            ADD_FAILURE() << "no error";
        } catch (const EKoError &E) {
            EXPECT_EQ(E.Messaggio().toStdString(), C.Errore);
        }
    }
}

// ---------------------------------------------------------------- immovable goods

TEST(ScritturaSIEC, DirittiSuImmobiliSottoIlLoroDebitore)
{
    NuovaNota("SIEC", "610001");
    AggiungiParte(tpAttore, Persona("ROSSI"));
    const QString Deb1 = AggiungiParte(tpConvenuto, Persona("VERDI"));
    const QString Deb2 = AggiungiParte(tpConvenuto, Persona("NERI"));
    AggiungiBeneImmobile("Appartamento");
    const QString B2 = AggiungiBeneImmobile("Box");
    AggiungiDiritto(Deb2, B2, 11, "1", "2");         // "8" Usufrutto
    AggiungiDiritto(Deb2, QString(), 3, "3", "2");   // "2a", names no good
    (void)Deb1;
    auto D = Analizza(TestoNota());
    const pugi::xml_node G = Gruppo(D->document_element(), "parti");
    EXPECT_FALSE(Gruppo(Nodo(G, "document[@docid='2']"), "diritti"));
    const pugi::xml_node Dir = Gruppo(Nodo(G, "document[@docid='3']"), "diritti");
    EXPECT_EQ(Docid(Dir), QStringList({"1", "2"}));
    const pugi::xml_node R1 = Dir.child("document");
    EXPECT_STREQ(R1.attribute("class").value(), "diritti");
    EXPECT_EQ(NomiProp(R1), QStringList({"refbene", "tipodiritto", "frazione", "totalefrazioni"}));
    EXPECT_EQ(Prop(R1, "refbene"), "2");
    EXPECT_EQ(Prop(R1, "tipodiritto"), "8");
    EXPECT_EQ(Prop(R1, "frazione"), "1");
    EXPECT_EQ(TipoProp(R1, "frazione"), "integer");
    EXPECT_EQ(Prop(R1, "totalefrazioni"), "2");
    const pugi::xml_node R2 = R1.next_sibling("document");
    EXPECT_EQ(Prop(R2, "refbene"), "");
    EXPECT_EQ(Prop(R2, "tipodiritto"), "2a");
    EXPECT_FALSE(R1.child("refparte"));
    EXPECT_EQ(QByteArray(TestoNota()).count("<subDocuments class=\"diritti\">"), 1);
}

TEST(ScritturaSIEC, DatiCatastaliDentroIlLoroBene)
{
    NotaDelCreditore("SIEC", "610001");
    AggiungiParte(tpConvenuto, Persona("VERDI"));
    const QString B1 = AggiungiBeneImmobile("Appartamento");
    AggiungiBeneImmobile("Box");
    AggiungiCatasto(B1, "10");
    AggiungiCatasto("BI99", "99");   // its good is gone: written nowhere
    AggiungiCatasto(B1, "11");
    gNIRArCatasto[2].Sezione = "A";
    gNIRArCatasto[2].SubParticella = "3";
    gNIRArCatasto[2].Subalterno = "4";
    gNIRArCatasto[2].Subalterno2 = "5";
    gNIRArCatasto[2].GraffatoCon = "6";
    const QByteArray T = TestoNota();
    auto D = Analizza(T);
    const pugi::xml_node Beni = Gruppo(D->document_element(), "beni");
    EXPECT_EQ(Docid(Beni), QStringList({"1", "2"}));
    const pugi::xml_node Dati1 = Gruppo(Beni.child("document"), "datibene");
    EXPECT_EQ(Docid(Dati1), QStringList({"1", "2"}));
    const pugi::xml_node C2 = Nodo(Dati1, "document[@docid='2']");
    EXPECT_EQ(NomiProp(C2),
              QStringList({"sezione", "foglio", "particella", "subparticella", "subalterno", "subalterno2",
                           "graffatocon"}));
    EXPECT_EQ(Prop(C2, "foglio"), "11");
    EXPECT_EQ(Prop(C2, "graffatocon"), "6");
    EXPECT_FALSE(C2.child("refbene"));
    // The good without entries still has its (empty) group.
    EXPECT_TRUE(T.contains("\n<subDocuments class=\"datibene\"/>\n</document>\n</subDocuments>\n"));
    EXPECT_FALSE(T.contains("<![CDATA[99]]>") || T.contains(">99<"));

    TRecordNota N = PagineDellaNota();
    N.Esecuzioni.Catasto.reset();
    EXPECT_FALSE(TestoNota(N).contains("datibene"));
}

struct TCasoImmobile {
    const char *Nome;
    void (*Prepara)(TArBeniImmobilEle &);
    const char *Proprieta;
    const char *Atteso;
};

class ProprietaImmobile : public ::testing::TestWithParam<TCasoImmobile> { };

TEST_P(ProprietaImmobile, Valore)
{
    NotaDelCreditore("SIEC", "610001");
    AggiungiParte(tpConvenuto, Persona("VERDI"));
    AggiungiBeneImmobile("Primo");
    AggiungiBeneImmobile("Secondo");
    GetParam().Prepara(gNIRArBeniImmobil[1]);
    auto D = Analizza(TestoNota());
    const pugi::xml_node B = Nodo(D->document_element(), "subDocuments[@class='beni']/document[@docid='2']");
    EXPECT_EQ(Prop(B, GetParam().Proprieta), GetParam().Atteso);
}

void Imposta(Currency &Campo, const char *Testo) { Campo = StToCurUsaNIR(Testo); }

INSTANTIATE_TEST_SUITE_P(
    Casi, ProprietaImmobile,
    ::testing::Values(
        TCasoImmobile{"Numero", [](TArBeniImmobilEle &) {}, "numero", "2"},
        TCasoImmobile{"UnitaConMigliaiaEDecimali", [](TArBeniImmobilEle &B) { B.UnitaNegoziale = "1.234,5"; },
                      "unitanegoziale", "1234.5"},
        TCasoImmobile{"ClassatoDaiCategorie",
                      [](TArBeniImmobilEle &B) {
                          B.Classato = true;
                          B.IdxTipoClasse = 9;
                      },
                      "tipoclasse", "A10"},
        TCasoImmobile{"NonClassatoDaiTipi", [](TArBeniImmobilEle &B) { B.IdxTipoClasse = 30; }, "tipoclasse",
                      "T"},
        TCasoImmobile{"Classato", [](TArBeniImmobilEle &B) { B.Classato = true; }, "classato", "true"},
        TCasoImmobile{"Terreni", [](TArBeniImmobilEle &B) { B.IdxTipoCatasto = 1; }, "tipocatasto", "T"},
        TCasoImmobile{"DenunciaNessuna", [](TArBeniImmobilEle &) {}, "tipodenuncia", ""},
        TCasoImmobile{"DenunciaVariazione", [](TArBeniImmobilEle &B) { B.IdxTipoDenuncia = 3; },
                      "tipodenuncia", "V"},
        TCasoImmobile{"DataDenuncia", [](TArBeniImmobilEle &B) { B.DataDenuncia = "20200315"; },
                      "datadenuncia", "15/03/2020"},
        TCasoImmobile{"AnnoDenuncia", [](TArBeniImmobilEle &B) { B.AnnoDenuncia = "2020"; }, "annodenuncia",
                      "2020"},
        TCasoImmobile{"AreaMq", [](TArBeniImmobilEle &) {}, "tipoarea", "M"},
        TCasoImmobile{"AreaSenzaZeri", [](TArBeniImmobilEle &B) { Imposta(B.Area, "12.50"); }, "area",
                      "12.5"},
        TCasoImmobile{"ViniInteri", [](TArBeniImmobilEle &B) { Imposta(B.NumeroVani, "4"); }, "numerovani",
                      "4"},
        TCasoImmobile{"MetriCubiZero", [](TArBeniImmobilEle &) {}, "metricubi", ""},
        TCasoImmobile{"MetriCubi", [](TArBeniImmobilEle &B) { B.MetriCubi = Currency::FromRaw(3000500); },
                      "metricubi", "300.05"}),
    [](const auto &I) { return std::string(I.param.Nome); });

TEST(ScritturaSIEC, ImmobiliSoloPerIlPignoramentoImmobiliare)
{
    NotaDelCreditore("SIEC", "610001");
    AggiungiBeneImmobile("Appartamento");
    TRecordNota N = PagineDellaNota();
    EXPECT_TRUE(TestoNota(N).contains("<subDocuments class=\"beni\">"));
    N.Esecuzioni.BeniImmobil.reset();
    EXPECT_FALSE(TestoNota(N).contains("<subDocuments class=\"beni\">"));
    gNIRCodOggetto = "510001";
    EXPECT_FALSE(TestoNota().contains("<subDocuments class=\"beni\">"));
}

// ---------------------------------------------------------------- movable goods

TEST(ScritturaSIEC, MobiliPressoTerziDirittiAlTerzo)
{
    NuovaNota("SIEC", "510002");
    AggiungiParte(tpAttore, Persona("ROSSI"));
    AggiungiParte(tpConvenuto, Persona("VERDI"));
    const QString T1 = AggiungiParte(tpTerzoPignorato, Persona("BANCA UNO", "", "SOC"));
    const QString T2 = AggiungiParte(tpTerzoPignorato, Persona("BANCA DUE", "", "SOC"));
    AggiungiBeneMobile(T2, 11, "Stipendio", Currency::FromInt(1500));   // "24"
    AggiungiBeneMobile(T1, 13, "Conto corrente");                       // "6", value zero
    AggiungiBeneMobile(T2, 6, "Auto");                                  // "8"
    auto D = Analizza(TestoNota());
    const pugi::xml_node R = D->document_element();

    const pugi::xml_node Beni = Gruppo(R, "beni");
    EXPECT_EQ(Docid(Beni), QStringList({"1", "2", "3"}));
    const pugi::xml_node B1 = Beni.child("document");
    EXPECT_EQ(NomiProp(B1), QStringList({"tipoclasse", "descrizione", "indirizzo", "valore"}));
    EXPECT_EQ(Prop(B1, "tipoclasse"), "24");
    EXPECT_EQ(Prop(B1, "valore"), "1500.00");
    EXPECT_EQ(TipoProp(B1, "valore"), "float");
    EXPECT_EQ(Prop(Nodo(Beni, "document[@docid='2']"), "valore"), "");
    for (const char *Id : {"1", "2", "3"})
        EXPECT_FALSE(Nodo(Beni, (std::string("document[@docid='") + Id + "']").c_str()).child("refparte"));

    const pugi::xml_node G = Gruppo(R, "parti");
    EXPECT_FALSE(Gruppo(Nodo(G, "document[@docid='2']"), "diritti"));
    const pugi::xml_node DirT1 = Gruppo(Nodo(G, "document[@docid='3']"), "diritti");
    const pugi::xml_node DirT2 = Gruppo(Nodo(G, "document[@docid='4']"), "diritti");
    EXPECT_EQ(Docid(DirT1), QStringList({"2"}));
    EXPECT_EQ(Docid(DirT2), QStringList({"1", "3"}));
    const pugi::xml_node R3 = Nodo(DirT2, "document[@docid='3']");
    EXPECT_EQ(Prop(R3, "refbene"), "3");
    EXPECT_EQ(Prop(R3, "tipodiritto"), "1");
    EXPECT_EQ(Prop(R3, "frazione"), "1");
    EXPECT_EQ(Prop(R3, "totalefrazioni"), "1");
}

TEST(ScritturaSIEC, MobiliPressoIlDebitoreDirittiAlDebitore)
{
    NotaDelCreditore("SIEC", "510001");
    AggiungiParte(tpAttore, Persona("ROSSI"));
    const QString Deb = AggiungiParte(tpConvenuto, Persona("VERDI"));
    AggiungiParte(tpTerzoPignorato, Persona("BANCA UNO", "", "SOC"));
    AggiungiBeneMobile(Deb, 6, "Auto");
    auto D = Analizza(TestoNota());
    const pugi::xml_node G = Gruppo(D->document_element(), "parti");
    EXPECT_EQ(Docid(Gruppo(Nodo(G, "document[@docid='2']"), "diritti")), QStringList({"1"}));
    EXPECT_FALSE(Gruppo(Nodo(G, "document[@docid='3']"), "diritti"));
    // Outside a seizure at a third party's the third party keeps its reference.
    EXPECT_EQ(Testo(Nodo(G, "document[@docid='3']").child("refparte")), "3");
}

// A small note whole, as the court's reader receives it.
TEST(ScritturaSIEC, TestoFinaleDiUnaNotaPiccola)
{
    NotaDelCreditore("SIEC", "510002");
    gNIRValoreControversia = Currency::FromInt(1000);
    gNIRDatePrecetto.DataNotificaPrecetto = "20240105";
    gNIRDatePrecetto.ImportoPrecetto = Currency::FromInt(1000);
    gNIRContribUni.Tipo = 1;
    gNIRContribUni.Importo = Currency::FromInt(43);
    AggiungiParte(tpAttore, Persona("ROSSÌ", "MARIA"));
    const QString T = AggiungiParte(tpTerzoPignorato, Persona("BANCA", "", "SOC"));
    AggiungiParte(tpConvenuto, Persona("VERDI", "ANNA"));
    AggiungiAvvocato("BIANCHI");
    AggiungiBeneMobile(T, 13, "Conto");
    AggiungiTitolo(gNIRAttorePrinc.IdParte, 16, "Sentenza & C.");
    const QByteArray Atteso =
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
        "<document class=\"params\" docid=\"1\">\n"
        "<property name=\"valorecausa\" type=\"float\">1000.00</property>\n"
        "<property name=\"ufficio\" type=\"string\">0580910099</property>\n"
        "<property name=\"codiceoggetto\" type=\"string\">510002</property>\n"
        "<property name=\"datanotificaprecetto\" type=\"date\">05/01/2024</property>\n"
        "<property name=\"importoprecetto\" type=\"float\">1000.00</property>\n"
        "<property name=\"numeropignoramento\" type=\"string\"/>\n"
        "<property name=\"datanotificapignoramento\" type=\"date\"/>\n"
        "<property name=\"datanotificapignoramentoterzo\" type=\"date\"/>\n"
        "<property name=\"numero\" type=\"integer\"/>\n"
        "<property name=\"anno\" type=\"integer\"/>\n"
        "<property name=\"manuale\" type=\"boolean\">false</property>\n"
        "<property name=\"dataiscrizione\" type=\"date\"/>\n"
        "<property name=\"datanotificatitolo\" type=\"date\"/>\n"
        "<property name=\"note\" type=\"memo\"><![CDATA[]]></property>\n"
        "<property name=\"esentecontributounificato\" type=\"boolean\">false</property>\n"
        "<property name=\"importocontributounificato\" type=\"float\">43.00</property>\n"
        "<subDocuments class=\"parti\">\n"
        "<document class=\"parti\" docid=\"1\">\n"
        "<property name=\"cognome\" type=\"string\">ROSS\xCC</property>\n"
        "<property name=\"nome\" type=\"string\">MARIA</property>\n"
        "<property name=\"luogonascita\" type=\"string\"/>\n"
        "<property name=\"datanascita\" type=\"date\"/>\n"
        "<property name=\"indirizzo\" type=\"string\"/>\n"
        "<property name=\"city\" type=\"string\"/>\n"
        "<property name=\"provincia\" type=\"string\"/>\n"
        "<property name=\"codicefiscale\" type=\"string\"/>\n"
        "<property name=\"naturaparte\" type=\"string\">PFI</property>\n"
        "<property name=\"tipoparte\" type=\"string\">1000</property>\n"
        "<subDocuments class=\"linkavvocati\">\n"
        "<document class=\"linkavvocati\" docid=\"1\">\n"
        "<property name=\"refavvocato\" type=\"string\">1</property>\n"
        "<property name=\"refindirizzo\" type=\"string\">1</property>\n"
        "<property name=\"domiciliato\" type=\"boolean\">false</property>\n"
        "</document>\n"
        "</subDocuments>\n"
        "</document>\n"
        "<document class=\"parti\" docid=\"2\">\n"
        "<property name=\"cognome\" type=\"string\">VERDI</property>\n"
        "<property name=\"nome\" type=\"string\">ANNA</property>\n"
        "<property name=\"luogonascita\" type=\"string\"/>\n"
        "<property name=\"datanascita\" type=\"date\"/>\n"
        "<property name=\"indirizzo\" type=\"string\"/>\n"
        "<property name=\"city\" type=\"string\"/>\n"
        "<property name=\"provincia\" type=\"string\"/>\n"
        "<property name=\"codicefiscale\" type=\"string\"/>\n"
        "<property name=\"naturaparte\" type=\"string\">PFI</property>\n"
        "<property name=\"tipoparte\" type=\"string\">5000</property>\n"
        "</document>\n"
        "<document class=\"parti\" docid=\"3\">\n"
        "<property name=\"cognome\" type=\"string\">BANCA</property>\n"
        "<property name=\"nome\" type=\"string\"/>\n"
        "<property name=\"luogonascita\" type=\"string\"/>\n"
        "<property name=\"datanascita\" type=\"date\"/>\n"
        "<property name=\"indirizzo\" type=\"string\"/>\n"
        "<property name=\"city\" type=\"string\"/>\n"
        "<property name=\"provincia\" type=\"string\"/>\n"
        "<property name=\"codicefiscale\" type=\"string\"/>\n"
        "<property name=\"naturaparte\" type=\"string\">SOC</property>\n"
        "<property name=\"tipoparte\" type=\"string\">5001</property>\n"
        "<subDocuments class=\"diritti\">\n"
        "<document class=\"diritti\" docid=\"1\">\n"
        "<property name=\"refbene\" type=\"string\">1</property>\n"
        "<property name=\"tipodiritto\" type=\"string\">1</property>\n"
        "<property name=\"frazione\" type=\"integer\">1</property>\n"
        "<property name=\"totalefrazioni\" type=\"integer\">1</property>\n"
        "</document>\n"
        "</subDocuments>\n"
        "</document>\n"
        "</subDocuments>\n"
        "<subDocuments class=\"avvocati\">\n"
        "<document class=\"avvocati\" docid=\"1\">\n"
        "<property name=\"cognome\" type=\"string\">BIANCHI</property>\n"
        "<property name=\"nome\" type=\"string\">LUCA</property>\n"
        "<property name=\"numerotessera\" type=\"string\">T10</property>\n"
        "<property name=\"codicefiscale\" type=\"string\">CFBIANCHI</property>\n"
        "<subDocuments class=\"indirizzi\">\n"
        "<document class=\"indirizzi\" docid=\"1\">\n"
        "<property name=\"indirizzo\" type=\"string\">VIA ROMA 1</property>\n"
        "<property name=\"cap\" type=\"string\">00100</property>\n"
        "<property name=\"city\" type=\"string\">ROMA</property>\n"
        "<property name=\"provincia\" type=\"string\">RM</property>\n"
        "</document>\n"
        "</subDocuments>\n"
        "</document>\n"
        "</subDocuments>\n"
        "<subDocuments class=\"titoli\">\n"
        "<document class=\"titoli\" docid=\"1\">\n"
        "<property name=\"tipotitolo\" type=\"string\">1</property>\n"
        "<property name=\"refcreditore\" type=\"string\">1</property>\n"
        "<property name=\"descrizione\" type=\"string\">Sentenza &amp; C.</property>\n"
        "</document>\n"
        "</subDocuments>\n"
        "<subDocuments class=\"beni\">\n"
        "<document class=\"beni\" docid=\"1\">\n"
        "<property name=\"tipoclasse\" type=\"string\">6</property>\n"
        "<property name=\"descrizione\" type=\"string\">Conto</property>\n"
        "<property name=\"indirizzo\" type=\"string\">Via Verdi 3</property>\n"
        "<property name=\"valore\" type=\"float\"/>\n"
        "</document>\n"
        "</subDocuments>\n"
        "</document>\n";
    const QByteArray Scritto = TestoNota();
    EXPECT_EQ(Scritto.toStdString(), Atteso.toStdString());
    Analizza(Scritto);
}

}   // namespace

namespace {

// The documents a page contributes by itself carry the reference that decides
// where they go, and stay out of the note until appended.
TEST(ScritturaSIEC, DocumentiDellePagineConIlLoroRiferimento)
{
    NotaDelCreditore("SIEC", "610001");
    AggiungiParte(tpAttore, Persona("ROSSI"));
    AggiungiParte(tpConvenuto, Persona("VERDI"));
    const QString Deb = AggiungiParte(tpConvenuto, Persona("NERI"));
    AggiungiBeneImmobile("Casa");
    const QString B2 = AggiungiBeneImmobile("Box");
    AggiungiCatasto(B2, "10");
    AggiungiDiritto(Deb, B2, 11);
    GeneraCodiciArNIRParti(true);

    TKoXMLDocumentPtr Doc = CreateDocumentNIR("document");
    const TKoXmlNode C = GetDatoCatastaleXML(*Doc, 0);
    const TKoXmlNode R = GetDirittoXML(*Doc, 0);
    EXPECT_STREQ(C.child("refbene").text().get(), "2");
    EXPECT_STREQ(R.child("refparte").text().get(), "3");
    EXPECT_EQ(Prop(R, "refbene"), "2");
    EXPECT_EQ(Prop(R, "tipodiritto"), "8");
    EXPECT_FALSE(GetDirittoXML(*Doc, 1));
    EXPECT_FALSE(GetTitoloXML(*Doc, -1));
    EXPECT_EQ(WriteXmlToString(Doc.get()),
              QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<document/>\n"));
    Node_AppendChild(Doc->DocumentElement(), R);
    EXPECT_TRUE(
        WriteXmlToString(Doc.get()).contains("<refparte name=\"refparte\" type=\"string\">3</refparte>"));

    gNIRCodOggetto = "510002";
    const QString T = AggiungiParte(tpTerzoPignorato, Persona("BANCA"));
    AggiungiBeneMobile(T, 6, "Auto");
    GeneraCodiciArNIRParti(true);
    EXPECT_STREQ(GetBeneMobileXML(*Doc, 0).child("refparte").text().get(), "4");
}

}   // namespace
