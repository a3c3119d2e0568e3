// Reopening saved enforcement notes written by hand: what is read, what is dropped.
#include "XmlEsecuzioni.h"

namespace {

QString P(const QString &Nome, const QString &Valore, const QString &Tipo = "string")
{
    return QString("<property name=\"%1\" type=\"%2\">%3</property>").arg(Nome, Tipo, Valore);
}

QString Gr(const QString &Classe, const QString &Contenuto)
{
    return QString("<subDocuments class=\"%1\">%2</subDocuments>").arg(Classe, Contenuto);
}

QString Doc(const QString &Classe, const QString &Docid, const QString &Contenuto)
{
    return QString("<document class=\"%1\" docid=\"%2\">%3</document>").arg(Classe, Docid, Contenuto);
}

QString ParteXml(const QString &Docid, const QString &TipoParte, const QString &Cognome,
                 const QString &Altro = QString())
{
    // What Altro holds comes first: the first property of a name wins.
    return Doc("parti", Docid,
               P("cognome", Cognome) + Altro + P("naturaparte", "PFI") + P("tipoparte", TipoParte));
}

QString Diritto(const QString &Docid, const QString &RefBene, const QString &Tipo, const QString &Fraz = "1",
                const QString &Tot = "2")
{
    return Doc("diritti", Docid,
               P("refbene", RefBene) + P("tipodiritto", Tipo) + P("frazione", Fraz, "integer")
                   + P("totalefrazioni", Tot, "integer"));
}

QString Immobile(const QString &Docid, const QString &Descrizione, const QString &Catasto = "U",
                 const QString &Classe = "A", const QString &Denuncia = "", const QString &Area = "M",
                 const QString &Classato = "false", const QString &DatiBene = QString())
{
    return Doc("beni", Docid,
               P("numero", Docid, "integer") + P("descrizione", Descrizione) + P("tipocatasto", Catasto)
                   + P("classato", Classato, "boolean") + P("tipoclasse", Classe)
                   + P("tipodenuncia", Denuncia) + P("tipoarea", Area) + DatiBene);
}

QByteArray Nota(const QString &Corpo)
{
    return (QString(
                "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<document class=\"params\" docid=\"1\">")
            + Corpo + "</document>")
        .toLatin1();
}

bool Leggi(const QByteArray &Testo)
{
    PulisciNIR();
    ResetIdNIR();
    gNIRSistema = "SIEC";
    return ParseXMLNIR_SIEC(Testo);
}

// ---------------------------------------------------------------- texts that are no note

TEST(LetturaSIEC, TestiSenzaNotaRispondonoFalsoENonToccanoNulla)
{
    const QByteArray Casi[] = {"",
                               "   \n\t ",
                               "questa non e' una nota",
                               "{\"json\": 1}",
                               "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n",
                               "<!-- solo un commento -->"};
    for (const QByteArray &T : Casi) {
        PulisciNIR();
        ResetIdNIR();
        gNIRCodOggetto = "SEGNO";
        gNIRContribUni.Tipo = 2;
        EXPECT_FALSE(ParseXMLNIR_SIEC(T)) << T.toStdString();
        EXPECT_EQ(gNIRCodOggetto, "SEGNO");
        EXPECT_EQ(gNIRContribUni.Tipo, 2);
        EXPECT_TRUE(gNIRAttorePrinc.IdParte.isEmpty());
        EXPECT_EQ(GetNewIdBeniImm(), "BI1");
    }
}

TEST(LetturaSIEC, TestoMalformatoSollevaLErroreConLaPosizione)
{
    const QByteArray Casi[] = {"<document class=\"params\"><property name=\"x\">",
                               "<document><property name=\"a\" type=\"string\">1</document>",
                               "<document class=\"params\" docid=\"1\">\n<property name=>\n</document>"};
    for (const QByteArray &T : Casi) {
        try {
            Leggi(T);
            ADD_FAILURE() << "no error for " << T.toStdString();
        } catch (const EKoError &E) {
            EXPECT_TRUE(E.Messaggio().contains("riga")) << E.Messaggio().toStdString();
        }
    }
}

TEST(LetturaSIEC, RadiceVuotaLeggeNullaMaRispondeVero)
{
    PulisciNIR();
    gNIRContribUni.Tipo = 2;
    EXPECT_TRUE(ParseXMLNIR_SIEC("<document class=\"params\" docid=\"1\"/>"));
    EXPECT_EQ(gNIRContribUni.Tipo, 2);
    EXPECT_TRUE(gNIRCodOggetto.isEmpty());
}

TEST(LetturaSIEC, DataIllegibileSolleva)
{
    try {
        Leggi(Nota(P("codiceoggetto", "510002") + P("datanotificaprecetto", "1/1/24", "date")));
        FAIL() << "no error";
    } catch (const EKoError &E) {
        EXPECT_EQ(E.Messaggio(), "Data non valida.");
    }
}

// ---------------------------------------------------------------- the root

TEST(LetturaSIEC, ProprietaDellaRadiceInQualunqueOrdine)
{
    const QString Props[] = {
        P("datanotificapignoramentoterzo", "11/02/2024", "date"),
        P("valorecausa", "1234.56", "float"),
        P("codiceoggetto", "510002"),
        P("numeropignoramento", "778"),
        P("datanotificaprecetto", "05/01/2024", "date"),
        P("importoprecetto", "1,234.50", "float"),
        P("datanotificapignoramento", "10/02/2024", "date"),
        P("datanotificapreavviso", "03/03/2024", "date"),
        P("ufficio", "0000000000"),
    };
    // The groups come before the properties and the properties run backwards.
    QString Corpo = Gr("avvocati", "");
    for (int i = std::size(Props) - 1; i >= 0; --i)
        Corpo += Props[i];
    gNIRIndeterminato = true;
    ASSERT_TRUE(Leggi(Nota(Corpo)));
    EXPECT_EQ(gNIRValoreControversia, Currency::FromRaw(12345600));
    EXPECT_FALSE(gNIRIndeterminato);
    EXPECT_EQ(gNIRCodOggetto, "510002");
    EXPECT_EQ(gNIRDatePrecetto.DataNotificaPrecetto, "20240105");
    EXPECT_EQ(gNIRDatePrecetto.ImportoPrecetto, Currency::FromRaw(12345000));
    EXPECT_EQ(gNIRDatePrecetto.NumeroPignoramento, "778");
    EXPECT_EQ(gNIRDatePrecetto.DataNotificaPignoramento, "20240210");
    EXPECT_EQ(gNIRDatePrecetto.DataEsecuzionePignoramento, "20240210");
    EXPECT_EQ(gNIRDatePrecetto.DataNotificaPignoramentoTerzo, "20240211");
    EXPECT_EQ(gNIRDatePrecetto.DataNotificaPreavviso, "20240303");
    EXPECT_TRUE(gNIRCodUfficio.isEmpty()) << "the office comes from the information file";
}

struct TCasoContributo {
    const char *Oggetto;
    const char *Esente;
    const char *Importo;
    int Tipo;
    int64_t ImportoLetto;
};

class ContributoLetto : public ::testing::TestWithParam<TCasoContributo> { };

TEST_P(ContributoLetto, TipoEImporto)
{
    const TCasoContributo &C = GetParam();
    ASSERT_TRUE(Leggi(Nota(P("codiceoggetto", C.Oggetto) + P("esentecontributounificato", C.Esente, "boolean")
                           + P("importocontributounificato", C.Importo, "float"))));
    EXPECT_EQ(gNIRContribUni.Tipo, C.Tipo);
    EXPECT_EQ(gNIRContribUni.Importo, Currency::FromRaw(C.ImportoLetto));
    EXPECT_FALSE(gNIRContribUni.ADebito);
    EXPECT_TRUE(gNIRContribUni.EstremiVersamento.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Casi, ContributoLetto,
    ::testing::Values(TCasoContributo{"510001", "false", "98.00", 0, 0},
                      TCasoContributo{"510002", "false", "98.00", 1, 980000},
                      TCasoContributo{"510002", "TRUE", "", 0, 0},
                      // What the lawyer paid on a seizure of immovables comes back as it was
                      // saved, not as the dates page's default of 200,00.
                      TCasoContributo{"610001", "false", "98.00", 1, 980000},
                      TCasoContributo{"610001", "false", "350.00", 1, 3500000},
                      TCasoContributo{"610001", "true", "", 0, 0},
                      TCasoContributo{"140999", "false", "abc", 1, 0}));

// ---------------------------------------------------------------- parties and lawyers

TEST(LetturaSIEC, PartiPerTipoConIdentificativiNuovi)
{
    const QString Parti = ParteXml("1", "1000", "Rossi",
                                   P("nome", "mario") + P("datanascita", "01/02/1980", "date")
                                       + P("city", "roma") + P("provincia", "rm")
                                       + P("codicefiscale", "rssmra80b01h501u"))
        + ParteXml("7", "5000", "VERDI") + ParteXml("2", "1000", "BANCA") + ParteXml("9", "5000", "NERI")
        + ParteXml("3", "7000", "GIALLI") + ParteXml("4", "5001", "BLU") + ParteXml("5", "9999", "IGNOTO")
        + Doc("parti", "6", "") + Doc("altro", "8", P("cognome", "ALTRO") + P("tipoparte", "1000"))
        + ParteXml("10", "7000", "VIOLA", P("naturaparte", "XYZ"));
    ASSERT_TRUE(Leggi(Nota(P("codiceoggetto", "140999") + Gr("parti", Parti))));
    EXPECT_EQ(gNIRAttorePrinc.IdParte, "AT1");
    EXPECT_EQ(gNIRAttorePrinc.Cognome, "ROSSI");
    EXPECT_EQ(gNIRAttorePrinc.Nome, "MARIO");
    EXPECT_EQ(gNIRAttorePrinc.DataNascita, "19800201");
    EXPECT_EQ(gNIRAttorePrinc.Comune, "ROMA");
    EXPECT_EQ(gNIRAttorePrinc.Provincia, "RM");
    EXPECT_EQ(gNIRAttorePrinc.CodiceFiscale, "rssmra80b01h501u") << "kept as written";
    EXPECT_EQ(gNIRAttorePrinc.IdxNatura, 0);
    ASSERT_EQ(gNIRArAltriAttori.size(), 1);
    EXPECT_EQ(gNIRArAltriAttori[0].IdParte, "AT2");
    EXPECT_EQ(gNIRArAltriAttori[0].Cognome, "BANCA");
    EXPECT_EQ(gNIRConvenutoPrinc.Cognome, "VERDI");
    ASSERT_EQ(gNIRArAltriConvenuti.size(), 1);
    EXPECT_EQ(gNIRArAltriConvenuti[0].IdParte, "CO2");
    EXPECT_EQ(gNIRCustodePrinc.Cognome, "GIALLI");
    ASSERT_EQ(gNIRArAltriCustodi.size(), 1);
    EXPECT_EQ(gNIRArAltriCustodi[0].CodNatura, "PFI") << "an unknown nature becomes a natural person";
    EXPECT_EQ(gNIRTerzoPignoratoPrinc.Cognome, "BLU");
    EXPECT_TRUE(gNIRArAltriTerziPignorati.isEmpty());
}

TEST(LetturaSIEC, AvvocatiDellaNotaEAltri)
{
    const QString Indirizzo = Gr(
        "indirizzi",
        Doc("indirizzi", "1",
            P("indirizzo", "via po 1") + P("cap", "10100") + P("city", "torino") + P("provincia", "to"))
            + Doc("indirizzi", "2", P("indirizzo", "IGNORATO")));
    const QString Avv = Doc("avvocati", "1",
                            P("cognome", "bianchi") + P("nome", "luca") + P("numerotessera", "t1")
                                + P("codicefiscale", "bnclcu") + Indirizzo)
        + Doc("altro", "2", P("cognome", "NON LETTO"))
        + Doc("avvocati", "3", P("cognome", "terzi") + Gr("indirizzi", Doc("x", "1", P("cap", "1"))));
    ASSERT_TRUE(Leggi(Nota(P("codiceoggetto", "140999") + Gr("avvocati", Avv))));
    ASSERT_EQ(gNIRArAvvocati.size(), 3);
    const TDatiAvvocato &A = gNIRArAvvocati[0];
    EXPECT_EQ(A.Cognome, "BIANCHI");
    EXPECT_EQ(A.Nome, "LUCA");
    EXPECT_EQ(A.TesseraNumero, "t1");
    EXPECT_EQ(A.CodiceFiscale, "bnclcu");
    EXPECT_EQ(A.Recapito.Indirizzo, "VIA PO 1");
    EXPECT_EQ(A.Recapito.Cap, "10100");
    EXPECT_EQ(A.Recapito.Comune, "TORINO");
    EXPECT_EQ(A.Recapito.Provincia, "TO");
    EXPECT_TRUE(gNIRArAvvocati[1].Cognome.isEmpty()) << "another class stays an empty entry";
    EXPECT_EQ(gNIRArAvvocati[2].Cognome, "TERZI");
    EXPECT_TRUE(gNIRArAvvocati[2].Recapito.Cap.isEmpty());
}

TEST(LetturaSIEC, TestoIsoConAccenti)
{
    const QByteArray T = Nota(P("codiceoggetto", "140999")
                              + Gr("parti", ParteXml("1", "1000", QString::fromUtf8("società"))));
    ASSERT_TRUE(T.contains("societ\xE0"));
    ASSERT_TRUE(Leggi(T));
    EXPECT_EQ(gNIRAttorePrinc.Cognome, QString::fromUtf8("SOCIETÀ"));
}

// ---------------------------------------------------------------- titles

TEST(LetturaSIEC, TitoliCreditoreETipoNoti)
{
    const QString Parti = ParteXml("1", "1000", "ROSSI") + ParteXml("2", "1000", "BANCA");
    const QString Titoli = Doc("titoli", "1",
                               P("tipotitolo", "3") + P("refcreditore", "2") + P("descrizione", "Di"))
        + Doc("titoli", "2", P("tipotitolo", "99") + P("refcreditore", "1"))
        + Doc("titoli", "3", P("tipotitolo", "11") + P("refcreditore", "8"))
        + Doc("titoli", "4", P("tipotitolo", "11") + P("refcreditore", "")) + Doc("titoli", "5", "")
        + Doc("titoli", "6", P("tipotitolo", "9") + P("refcreditore", "1") + P("descrizione", "Vc"));
    // The titles come before the parties they name.
    ASSERT_TRUE(Leggi(Nota(P("codiceoggetto", "510001") + Gr("titoli", Titoli) + Gr("parti", Parti))));
    ASSERT_EQ(gNIRArTitoli.size(), 2);
    EXPECT_EQ(gNIRArTitoli[0].IdCreditore, "AT2");
    EXPECT_EQ(gNIRArTitoli[0].IdxTipoTitolo, 7);
    EXPECT_EQ(gNIRArTitoli[0].Descrizione, "Di");
    EXPECT_EQ(gNIRArTitoli[1].IdCreditore, "AT1");
    EXPECT_EQ(gNIRArTitoli[1].IdxTipoTitolo, 18);
}

// ---------------------------------------------------------------- immovable goods and rights

TEST(LetturaSIEC, ImmobiliConCodiciNotiCatastoEDiritti)
{
    const QString Beni = Immobile("1", "Scartato: catasto", "X")
        + Immobile("2", "Casa", "U", "A10", "P", "", "true",
                   Gr("datibene",
                      Doc("datibene", "1",
                          P("sezione", "A") + P("foglio", "10") + P("particella", "5")
                              + P("subparticella", "5a") + P("subalterno", "3") + P("subalterno2", "4")
                              + P("graffatocon", "g"))
                          + Doc("datibene", "2", "") + Doc("altro", "3", P("foglio", "0"))
                          + Doc("datibene", "4", P("foglio", "11"))))
        + Immobile("3", "Scartato: classe", "U", "A10")   // not classified: A10 is no kind
        + Immobile("4", "Scartato: denuncia", "U", "A", "Z")
        + Immobile("5", "Scartato: area", "U", "A", "", "Q") + Immobile("6", "Terreno", "T", "T", "", "E");
    const QString Debitore = ParteXml("3", "5000", "VERDI",
                                      Gr("diritti",
                                         Diritto("1", "2", "8", "1", "2") + Diritto("2", "6", "2a")
                                             + Diritto("3", "", "1") + Diritto("4", "1", "1")
                                             + Diritto("5", "2", "zz")));
    const QString Ignoto = ParteXml("4", "9999", "IGNOTO", Gr("diritti", Diritto("1", "6", "9")));
    ASSERT_TRUE(Leggi(Nota(P("codiceoggetto", "610001") + Gr("beni", Beni)
                           + Gr("parti", ParteXml("1", "1000", "ROSSI") + Debitore + Ignoto))));

    ASSERT_EQ(gNIRArBeniImmobil.size(), 2);
    const TArBeniImmobilEle &Casa = gNIRArBeniImmobil[0];
    EXPECT_EQ(Casa.IdBene, "BI1");
    EXPECT_EQ(Casa.Descrizione, "Casa");
    EXPECT_EQ(Casa.IdxTipoCatasto, 0);
    EXPECT_EQ(Casa.CodTipoCatasto, "U");
    EXPECT_EQ(Casa.DesTipoCatasto, "Urbano");
    EXPECT_TRUE(Casa.Classato);
    EXPECT_EQ(Casa.IdxTipoClasse, 9);
    EXPECT_EQ(Casa.IdxTipoDenuncia, 1);
    EXPECT_EQ(Casa.DesTipoDenuncia, "Protocollo");
    EXPECT_EQ(Casa.IdxTipoArea, 0) << "the empty code is the first entry";
    EXPECT_EQ(Casa.DataDenuncia, DataNulla);
    const TArBeniImmobilEle &Terreno = gNIRArBeniImmobil[1];
    EXPECT_EQ(Terreno.IdBene, "BI2") << "dropped goods use no number";
    EXPECT_EQ(Terreno.IdxTipoCatasto, 1);
    EXPECT_EQ(Terreno.IdxTipoClasse, 30);
    EXPECT_EQ(Terreno.IdxTipoDenuncia, 0);
    EXPECT_EQ(Terreno.IdxTipoArea, 1);

    ASSERT_EQ(gNIRArCatasto.size(), 2);
    EXPECT_EQ(gNIRArCatasto[0].IdBene, "BI1");
    EXPECT_EQ(gNIRArCatasto[0].Sezione, "A");
    EXPECT_EQ(gNIRArCatasto[0].SubParticella, "5a");
    EXPECT_EQ(gNIRArCatasto[0].Subalterno2, "4");
    EXPECT_EQ(gNIRArCatasto[0].GraffatoCon, "g");
    EXPECT_EQ(gNIRArCatasto[1].Foglio, "11");

    // Rights: kind known; goods turned into the new identifiers, a good that was
    // not read names none; the rights of a party not stored have no party.
    ASSERT_EQ(gNIRArDiritti.size(), 5);
    const struct {
        const char *Parte, *Bene;
        int Tipo;
    } Attesi[] = {{"CO1", "BI1", 11}, {"CO1", "BI2", 3}, {"CO1", "", 0}, {"CO1", "", 0}, {"", "BI2", 13}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(gNIRArDiritti[i].IdParte, Attesi[i].Parte) << i;
        EXPECT_EQ(gNIRArDiritti[i].IdBene, Attesi[i].Bene) << i;
        EXPECT_EQ(gNIRArDiritti[i].IdxTipoDiritto, Attesi[i].Tipo) << i;
    }
    EXPECT_EQ(gNIRArDiritti[0].Frazione, "1");
    EXPECT_EQ(gNIRArDiritti[0].TotaleFrazioni, "2");
    EXPECT_TRUE(gNIRArBeniMobil.isEmpty());
}

TEST(LetturaSIEC, BeniSoloPerIPignoramenti)
{
    const QString Beni = Immobile("1", "Casa");
    ASSERT_TRUE(
        Leggi(Nota(P("codiceoggetto", "140999") + Gr("beni", Beni)
                   + Gr("parti", ParteXml("1", "5000", "V", Gr("diritti", Diritto("1", "1", "1")))))));
    EXPECT_TRUE(gNIRArBeniImmobil.isEmpty());
    EXPECT_TRUE(gNIRArDiritti.isEmpty());
}

// ---------------------------------------------------------------- movable goods

TEST(LetturaSIEC, MobiliDalDirittoDelProprietario)
{
    const QString Beni = Doc("beni", "1",
                             P("tipoclasse", "24") + P("descrizione", "Stipendio") + P("indirizzo", "Via Po")
                                 + P("valore", "1500.00", "float"))
        + Doc("beni", "2", P("tipoclasse", "8") + P("descrizione", "Di nessuno"))
        + Doc("beni", "3", P("tipoclasse", "77") + P("descrizione", "Tipo ignoto"))
        + Doc("beni", "4", P("tipoclasse", "6") + P("descrizione", "Contanti"));
    const QString Parti = ParteXml("1", "1000", "ROSSI") + ParteXml("2", "5000", "VERDI")
        + ParteXml("3", "5001", "BANCA",
                   Gr("diritti", Diritto("4", "4", "1") + Diritto("1", "1", "1") + Diritto("3", "3", "1")));
    ASSERT_TRUE(Leggi(Nota(P("codiceoggetto", "510002") + Gr("beni", Beni) + Gr("parti", Parti))));
    ASSERT_EQ(gNIRArBeniMobil.size(), 2);
    EXPECT_EQ(gNIRArBeniMobil[0].IdParte, "TP1");
    EXPECT_EQ(gNIRArBeniMobil[0].IdxTipoBene, 11);
    EXPECT_EQ(gNIRArBeniMobil[0].TipoBene, "24 - Credito periodico");
    EXPECT_EQ(gNIRArBeniMobil[0].Descrizione, "Stipendio");
    EXPECT_EQ(gNIRArBeniMobil[0].Indirizzo, "Via Po");
    EXPECT_EQ(gNIRArBeniMobil[0].Valore, Currency::FromInt(1500));
    EXPECT_EQ(gNIRArBeniMobil[1].Descrizione, "Contanti");
    EXPECT_TRUE(gNIRArDiritti.isEmpty()) << "the rights of movables only tell the owner";
}

}   // namespace

namespace {

TEST(LetturaSIEC, TestoDiUnaProprietaConElementiAnnidati)
{
    // The text of a property is all the text it holds; a file nesting elements
    // without end inside one is read, not a crash.
    const int Livelli = 200000;
    QByteArray Annidato;
    Annidato.reserve(Livelli * 8);
    for (int i = 0; i < Livelli; ++i)
        Annidato += "<a>";
    Annidato += "X";
    for (int i = 0; i < Livelli; ++i)
        Annidato += "</a>";
    const QByteArray T =
        "<document class=\"params\" docid=\"1\">"
        "<property name=\"codiceoggetto\" type=\"string\">14<b>09</b><![CDATA[99]]></property>"
        "<property name=\"numeropignoramento\" type=\"string\">"
        + Annidato + "</property></document>";
    ASSERT_TRUE(Leggi(T));
    EXPECT_EQ(gNIRCodOggetto, "140999");
    EXPECT_EQ(gNIRDatePrecetto.NumeroPignoramento, "X");
}

}   // namespace
