// The document form of an insolvency note.
#include "XmlEsecuzioni.h"
#include "Src/model/RecordNota.h"
#include "tests/support/CodiciProva.h"

namespace {

void NotaAPC(const char *Apertura)
{
    NotaDelCreditore("APC");
    gNIRTipoApertura = Cod<TTipoApertura>(Apertura);
    gNIRValoreControversia = Currency::FromRaw(500001000);
    gNIRCreditoreAPC.Cognome = "ROSSI";
    gNIRCreditoreAPC.Nome = "MARIO";
    gNIRCreditoreAPC.DataNascita = "19700102";
    gNIRCreditoreAPC.Provincia = " MI ";
    gNIRCreditoreAPC.CodiceFiscale = "RSSMRA70A02F205X";
    gNIRDebitoreAPC.Denominazione = "ACME";
    gNIRDebitoreAPC.Cognome = "NERI";
    gNIRDebitoreAPC.Nome = "PIO";
    gNIRDebitoreAPC.CodiceFiscale = "01234567890";
    gNIRDebitoreAPC.PartitaIVA = "01234567890";
    AggiungiAvvocato("PRIMO");
    AggiungiAvvocato("SECONDO");
}

TEST(ScritturaAPC, RadiceSenzaDocidConLeProprieta)
{
    NotaAPC("0000");
    TRecordNota N = PagineDellaNota();
    N.Esecuzioni.DatiConcorsuali->ContribUni.Tipo = cuVersato;
    N.Esecuzioni.DatiConcorsuali->ContribUni.Importo = Currency::FromInt(98);
    auto D = Analizza(TestoNota(N));
    const pugi::xml_node R = D->document_element();
    EXPECT_STREQ(R.attribute("class").value(), "params");
    EXPECT_FALSE(R.attribute("docid"));
    EXPECT_EQ(NomiProp(R),
              QStringList({"manuale", "valore", "tipoapertura", "tipoiscrizione", "esente", "importocf"}));
    EXPECT_EQ(Prop(R, "manuale"), "false");
    EXPECT_EQ(Prop(R, "valore"), "50000.10");
    EXPECT_EQ(Prop(R, "tipoapertura"), "0000");
    EXPECT_EQ(Prop(R, "tipoiscrizione"), "PREF");
    EXPECT_EQ(Prop(R, "esente"), "false");
    EXPECT_EQ(Prop(R, "importocf"), "98.00");
    QStringList Gruppi;
    for (const pugi::xml_node &G : R.children("subDocuments"))
        Gruppi << G.attribute("class").value();
    EXPECT_EQ(Gruppi, QStringList({"parti", "debitore", "avvocati"}));
}

// The opening goes back as it was written; an opening that is none of the
// program's reads as none, never as another one.
TEST(ScritturaAPC, AperturaRilettaOppureNessuna)
{
    for (const char *Apertura : {"0000", "0001", "0002", "0003", "0004"}) {
        NotaAPC(Apertura);
        const QByteArray Testo = TestoNota(PagineDellaNota());
        PulisciNIR();
        ASSERT_TRUE(ParseXMLNIR_APC(Testo)) << Apertura;
        EXPECT_EQ(TestoCodice(gNIRTipoApertura), Apertura);
    }
    NotaAPC("0000");
    QByteArray Testo = TestoNota(PagineDellaNota());
    const QByteArray Scritta = "type=\"string\">0000<";
    ASSERT_TRUE(Testo.contains(Scritta));
    Testo.replace(Scritta, "type=\"string\">0009<");
    PulisciNIR();
    // An opening the program does not know reads as none chosen: the page asks.
    ASSERT_TRUE(ParseXMLNIR_APC(Testo));
    EXPECT_EQ(gNIRTipoApertura, TTipoApertura::Nessuna);
}

struct TCasoApertura {
    const char *Apertura;
    int IdxTipoIscrizione;
    bool Parti;
    bool ConCreditore;
    const char *DocidDebitore;
    const char *LinkDebitore;   // class of the debtor's links group, "" when none
};

class AperturaAPC : public ::testing::TestWithParam<TCasoApertura> { };

TEST_P(AperturaAPC, GruppiSecondoChiApre)
{
    const TCasoApertura &C = GetParam();
    NotaAPC(C.Apertura);
    TRecordNota N = PagineDellaNota();
    N.Esecuzioni.DatiConcorsuali->IdxTipoIscrizione = C.IdxTipoIscrizione;
    N.Esecuzioni.CreditoreAPC = TRecordCreditoreAPC{};
    auto D = Analizza(TestoNota(N));
    const pugi::xml_node R = D->document_element();

    const pugi::xml_node P = Gruppo(R, "parti");
    EXPECT_EQ(bool(P), C.Parti);
    if (P) {
        EXPECT_EQ(Docid(P), QStringList({"0"}));
        const pugi::xml_node Doc = P.child("document");
        EXPECT_EQ(!NomiProp(Doc).isEmpty(), C.ConCreditore);
        const pugi::xml_node L = Gruppo(Doc, "linkavvocati");
        EXPECT_EQ(Docid(L), QStringList({"1", "2"}));
    }
    const pugi::xml_node Deb = Gruppo(R, "debitore").child("document");
    EXPECT_STREQ(Deb.attribute("class").value(), "debitore");
    EXPECT_STREQ(Deb.attribute("docid").value(), C.DocidDebitore);
    QStringList Link;
    for (const pugi::xml_node &G : Deb.children("subDocuments"))
        Link << G.attribute("class").value();
    EXPECT_EQ(Link, *C.LinkDebitore ? QStringList({C.LinkDebitore}) : QStringList());
    if (*C.LinkDebitore) {
        // The first link takes the group's class, the others are plain lawyer links.
        const pugi::xml_node L = Gruppo(Deb, C.LinkDebitore);
        QStringList Classi;
        for (const pugi::xml_node &Ld : L.children("document"))
            Classi << Ld.attribute("class").value();
        EXPECT_EQ(Classi, QStringList({C.LinkDebitore, "linkavvocati"}));
        EXPECT_EQ(Prop(L.child("document"), "refindirizzo"), "1");
    }
}

INSTANTIATE_TEST_SUITE_P(Casi, AperturaAPC,
                         ::testing::Values(TCasoApertura{"0000", 0, true, true, "1", ""},
                                           TCasoApertura{"0002", 0, false, false, "0", "linkavvocatideb"},
                                           TCasoApertura{"0001", 0, true, false, "1", ""},
                                           TCasoApertura{"0003", -1, false, false, "0", "linkavvocatideb"}));

TEST(ScritturaAPC, ProprietaDelCreditore)
{
    NotaAPC("0000");
    auto D = Analizza(TestoNota());
    const pugi::xml_node C = Nodo(D->document_element(), "subDocuments[@class='parti']/document");
    EXPECT_EQ(NomiProp(C),
              QStringList({"cognome", "nome", "luogonascita", "datanascita", "indirizzo", "city", "provincia",
                           "codicefiscale", "idtipocred"}));
    EXPECT_EQ(Prop(C, "datanascita"), "02/01/1970");
    EXPECT_EQ(TipoProp(C, "datanascita"), "date");
    EXPECT_EQ(Prop(C, "provincia"), "MI");
    EXPECT_EQ(Prop(C, "idtipocred"), "11");
}

TEST(ScritturaAPC, TipoDelCreditore)
{
    struct {
        int Cat, Sotto;
        const char *Codice;
        bool Persona;
    } Casi[] = {{0, 0, "11", true},   {0, 1, "12", false}, {2, 2, "33", true}, {7, -1, "99", false},
                {8, -1, "98", false}, {0, -1, "1", false}, {-1, -1, "", false}};
    for (const auto &C : Casi) {
        const TRecordCreditoreAPC R{C.Cat, C.Sotto};
        EXPECT_EQ(GetCodTipoCreditoreAPC(R), C.Codice) << C.Cat << "/" << C.Sotto;
        EXPECT_EQ(CreditoreAPCPersonaFisica(R), C.Persona) << C.Cat << "/" << C.Sotto;
    }
    NotaAPC("0000");
    TRecordNota N = PagineDellaNota();
    N.Esecuzioni.CreditoreAPC = TRecordCreditoreAPC{5, 1};   // Ente previdenziale / Inail
    auto D = Analizza(TestoNota(N));
    EXPECT_EQ(Prop(Nodo(D->document_element(), "subDocuments[@class='parti']/document"), "idtipocred"), "62");
}

TEST(ScritturaAPC, ProprietaDelDebitoreSecondoLImpresa)
{
    struct {
        int Tipo, Forma;
        QStringList Nomi;
        const char *Codice, *Descrizione;
    } Casi[] = {
        {0,
         5,
         {"formasocietaria", "formasocietariadesc", "nome", "cognome", "ragionesociale", "codicefiscaledeb",
          "partitaiva"},
         "DI",
         "Ditta individuale"},
        {1,
         5,
         {"formasocietaria", "formasocietariadesc", "nome", "cognome", "ragionesociale", "codicefiscaledeb",
          "partitaiva"},
         "SDF",
         "Societa' di fatto"},
        {2,
         41,
         {"formasocietaria", "formasocietariadesc", "ragionesociale", "codicefiscaledeb", "partitaiva"},
         "SP",
         "Societa' per azioni"},
        {2,
         45,
         {"formasocietaria", "formasocietariadesc", "ragionesociale", "codicefiscaledeb", "partitaiva"},
         "SV",
         "Societa' tra avvocati"},
    };
    for (const auto &C : Casi) {
        NotaAPC("0002");
        TRecordNota N = PagineDellaNota();
        N.Esecuzioni.DebitoreAPC = TRecordDebitoreAPC{C.Tipo, C.Forma};
        auto D = Analizza(TestoNota(N));
        const pugi::xml_node Deb = Nodo(D->document_element(), "subDocuments[@class='debitore']/document");
        EXPECT_EQ(NomiProp(Deb), C.Nomi) << C.Tipo;
        EXPECT_EQ(Prop(Deb, "formasocietaria"), C.Codice);
        EXPECT_EQ(Prop(Deb, "formasocietariadesc"), C.Descrizione);
        EXPECT_EQ(Prop(Deb, "ragionesociale"), "ACME");
        EXPECT_EQ(Prop(Deb, "codicefiscaledeb"), "01234567890");
    }
}

TEST(ScritturaAPC, SenzaPaginaConcorsualeSoloLaRadice)
{
    NotaAPC("0000");
    TRecordNota N = PagineDellaNota();
    N.Esecuzioni.DatiConcorsuali.reset();
    const QByteArray T = TestoNota(N);
    EXPECT_EQ(T,
              QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<document class=\"params\"/>\n"));
}

TEST(ScritturaAPC, EsenteSenzaImporto)
{
    NotaAPC("0000");
    auto D = Analizza(TestoNota());   // the page starts on "Esente"
    EXPECT_EQ(Prop(D->document_element(), "esente"), "true");
    EXPECT_EQ(Prop(D->document_element(), "importocf"), "");
}

TEST(TabelleAPC, Dimensioni)
{
    EXPECT_EQ(CodRagioneSociale.size(), 46);
    EXPECT_EQ(DesRagioneSociale.size(), 46);
    EXPECT_EQ(GetCategorieCreditoreAPC().size(), 9);
    EXPECT_EQ(CodTipoImpresa.size(), DesTipoImpresa.size());
}

}   // namespace

namespace {

TEST(PagineEsecuzioni, AperturaDallaPaginaConcorsuale)
{
    struct {
        int Tipo, Parte;
        const char *Apertura;
    } Casi[] = {{0, 0, "0002"}, {0, 1, "0000"}, {0, 2, "0001"},  {0, 3, "0003"},
                {0, 4, "0004"}, {0, -1, ""},    {-1, 0, "0003"}, {1, 1, "0003"}};
    for (const auto &C : Casi) {
        TRecordDatiConcorsuali R;
        R.IdxTipoIscrizione = C.Tipo;
        R.IdxParteIstante = C.Parte;
        EXPECT_EQ(TestoCodice(GetTipoAperturaAPC(R)), C.Apertura) << C.Tipo << "/" << C.Parte;
    }
}

TEST(PagineEsecuzioni, PagineDelPercorsoDellaNota)
{
    struct {
        const char *Sistema, *Oggetto, *Apertura;
        bool Titoli, Mobili, Immobili, Concorsuali, Creditore;
    } Casi[] = {{"SIEC", "510001", "", true, true, false, false, false},
                {"SIEC", "510002", "", true, true, false, false, false},
                {"SIEC", "610001", "", true, false, true, false, false},
                {"SIEC", "140999", "", false, false, false, false, false},
                {"SICC", "610001", "", false, false, false, false, false},
                {"APC", "", "0000", false, false, false, true, true},
                {"APC", "", "0002", false, false, false, true, false}};
    for (const auto &C : Casi) {
        NotaDelCreditore(C.Sistema, C.Oggetto);
        gNIRTipoApertura = Cod<TTipoApertura>(C.Apertura);
        const TRecordEsecuzioni E = RecordEsecuzioniDaModello();
        EXPECT_EQ(E.Titoli.has_value(), C.Titoli) << C.Sistema << C.Oggetto;
        EXPECT_EQ(E.BeniMobil.has_value(), C.Mobili) << C.Sistema << C.Oggetto;
        EXPECT_EQ(E.BeniImmobil && E.Catasto && E.Diritti, C.Immobili) << C.Sistema << C.Oggetto;
        EXPECT_EQ(E.DatiConcorsuali && E.DebitoreAPC, C.Concorsuali) << C.Sistema << C.Apertura;
        EXPECT_EQ(E.CreditoreAPC.has_value(), C.Creditore) << C.Sistema << C.Apertura;
    }
}

}   // namespace
