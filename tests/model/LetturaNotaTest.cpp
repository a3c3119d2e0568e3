/*
 * Runs ParseXMLNIR over hand-written and damaged note XML and checks which gNIR globals it fills.
 * Each test starts from an emptied note, builds its text with the Nota wrapper, parses it and then
 * reads the globals. A text with no note returns false and leaves every checked global as it was.
 * Malformed XML and bad dates raise EKoError. Each case checks that values reach the right fields
 * in any order, that duplicated or odd elements fall the way the reader decides, and that
 * truncated or altered notes never crash.
 */
#include "Src/model/NIRLettura.h"
#include "Src/model/NIRTabelleCodici.h"
#include "tests/support/NotaDiProva.h"

#include <gtest/gtest.h>

namespace {

// Adds an ISO-8859-1 prolog and an IscrizioneNotaRuolo root with v="3.4.0" around the fragment, so
// a test writes only the root's children. The body is appended byte for byte, so it has to be
// well-formed unless the test wants a parser error.
QByteArray Nota(const char *Corpo)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<IscrizioneNotaRuolo v=\"3.4.0\">")
        + Corpo + "</IscrizioneNotaRuolo>";
}

class Lettura : public ::testing::Test {
protected:
    // Empties the note before every test so that globals written by an earlier test cannot satisfy
    // this one's checks. Tests that call NuovaNota again partway through do it for the same reason
    // between their sub-cases.
    void SetUp() override { NuovaNota(QString()); }
};

TEST_F(Lettura, TestiSenzaNota)
{
    // None of these texts has a child element under a root. The last one is not XML at all, and it
    // too is expected to give false rather than raise, unlike the mismatched tags in the next
    // test.
    const char *Testi[] = {
        "",
        "   \n ",
        "<?xml version=\"1.0\"?>",
        "<?xml version=\"1.0\"?><!-- solo -->",
        "<IscrizioneNotaRuolo v=\"3.4.0\"/>",
        "<IscrizioneNotaRuolo>testo ma nessun elemento</IscrizioneNotaRuolo>",
        "Questo non e' un documento XML",
    };
    for (const char *T : Testi) {
        // The party kind is set to a value other than the fresh one before each call, so the check
        // below proves a rejected text leaves the global as it was and does not reset it.
        gNIRCodTipoParte = TTipoParteCitazione::Convenuto;
        EXPECT_FALSE(ParseXMLNIR(T)) << T;
        EXPECT_EQ(gNIRCodTipoParte, TTipoParteCitazione::Convenuto) << T;
        EXPECT_TRUE(gNIRArAvvocati.isEmpty());
    }
}

TEST_F(Lettura, TestoMalformatoSollevaLErroreDelParser)
{
    try {
        // The Parte element is left open when Parti closes on the second line of the text, so the
        // reader's error message is expected to name that line.
        ParseXMLNIR("<IscrizioneNotaRuolo>\n<Parti><Parte></Parti>\n</IscrizioneNotaRuolo>");
        FAIL() << "nessun errore";
    } catch (const EKoError &E) {
        EXPECT_TRUE(E.Messaggio().contains("riga 2")) << E.Messaggio().toStdString();
    }
    // A bad date ends the reading; the note of the run stays as it was, not partly
    // filled with what came before the date.
    gNIRCodTipoParte = TTipoParteCitazione::Attore;
    try {
        // CitazioneInGiudizio comes before the date in the text, so the party kind has already
        // been read when "1/1" is refused.
        ParseXMLNIR(Nota("<CitazioneInGiudizio>CO</CitazioneInGiudizio><DataUdienza>1/1</DataUdienza>"));
        FAIL() << "nessun errore";
    } catch (const EKoError &E) {
        EXPECT_EQ(E.Messaggio(), "Data non valida.");
    }
    // If the reader had kept what it read before the date, CO would have made this Convenuto.
    EXPECT_EQ(gNIRCodTipoParte, TTipoParteCitazione::Attore);
}

TEST_F(Lettura, ValoriDellaRadiceInQualsiasiOrdine)
{
    // The elements are deliberately out of order, and an unknown element is mixed in, which the
    // reader skips. Amounts use a dot for thousands and a comma for decimals: "5.000,00" becomes
    // 5000, and "1.234,56" becomes the raw value 12345600, which is four decimal places. GradoAtto
    // "2OR" maps to Appello and TipoAttoIntroduttivo "R" to Ricorso.
    ASSERT_TRUE(ParseXMLNIR(
        Nota("<Rito>4</Rito>"
             "<ValoreControversia Indeterminato=\"TRUE\" TipoValuta=\"Euro\">5.000,00</ValoreControversia>"
             "<GradoAtto>2OR</GradoAtto>"
             "<CodiceRuoloMateriaOggetto>400000</CodiceRuoloMateriaOggetto>"
             "<TipoAttoIntroduttivo>R</TipoAttoIntroduttivo>"
             "<ValoreDomandaRiconvenzionale>1.234,56</ValoreDomandaRiconvenzionale>"
             "<CitazioneInGiudizio>CO</CitazioneInGiudizio>"
             "<Sconosciuto>x</Sconosciuto>")));
    EXPECT_EQ(gNIRCodTipoParte, TTipoParteCitazione::Convenuto);
    EXPECT_EQ(gNIRCodTipoAtto, TTipoAtto::Ricorso);
    EXPECT_EQ(gNIRCodGradoAtto, TGradoAtto::Appello);
    EXPECT_EQ(gNIRCodOggetto, "400000");
    EXPECT_EQ(gNIRCodRuolo, "4");
    EXPECT_TRUE(gNIRIndeterminato);
    EXPECT_EQ(gNIRValoreControversia, Currency::FromInt(5000));
    EXPECT_EQ(gNIRValoreRiconvenzionale, Currency::FromRaw(12345600));
    // No DatiRiassunzioneCassazione or DatiRiaSenCas element is present, so the resumption flag
    // keeps its emptied value.
    EXPECT_FALSE(gNIRRiassunzioneSentCass);
    // Missing elements stay as emptied.
    EXPECT_TRUE(gNIRArAvvocati.isEmpty());
    EXPECT_EQ(gNIRData1Udi, DataNulla);

    NuovaNota(QString());
    // Indeterminato="si" does not count as true; only the TRUE form above does. An amount that is
    // not a number gives zero instead of an error.
    ASSERT_TRUE(ParseXMLNIR(Nota("<ValoreControversia Indeterminato=\"si\">abc</ValoreControversia>")));
    EXPECT_FALSE(gNIRIndeterminato);
    EXPECT_TRUE(gNIRValoreControversia.IsZero());
}

// One row of the contribution table: the XML fragment and the four values gNIRContribUni must hold
// afterwards. Importo is compared as the raw four-decimal value, so 43,00 is 430000.
struct CasoContributo {
    const char *Nome;
    const char *Xml;
    int Tipo;
    bool ADebito;
    const char *Estremi;
    int64_t Importo;
};

TEST_F(Lettura, ContributoUnificato)
{
    // Rows by outcome: exemption AR19 gives Tipo 4 and AR32 gives Tipo 3. An empty exemption gives
    // 0. TipoContributo C gives 2 and keeps the CDATA payment details. D gives 1 with ADebito set,
    // and "1.518,00" gives 15180000. An element with only payment details gives 2 with zero
    // amount. A note without the element gives 0.
    const CasoContributo Casi[] = {
        {"esente art. 19",
         "<ContributoUnificato><ImportoContributo Esenzione=\"AR19\" TipoContributo=\"E\" "
         "TipoValuta=\"Euro\"/><EstremiVersamento><![CDATA[]]></EstremiVersamento></ContributoUnificato>",
         4, false, "", 0},
        {"esente art. 32",
         "<ContributoUnificato><ImportoContributo Esenzione=\"AR32\" TipoContributo=\"E\"/>"
         "</ContributoUnificato>",
         3, false, "", 0},
        {"esente",
         "<ContributoUnificato><ImportoContributo Esenzione=\"\" TipoContributo=\"E\"/>"
         "</ContributoUnificato>",
         0, false, "", 0},
        {"versato",
         "<ContributoUnificato><ImportoContributo TipoContributo=\"C\">43,00</ImportoContributo>"
         "<EstremiVersamento><![CDATA[F23 n. 7]]></EstremiVersamento></ContributoUnificato>",
         2, false, "F23 n. 7", 430000},
        {"a debito senza estremi",
         "<ContributoUnificato><ImportoContributo TipoContributo=\"D\">1.518,00</ImportoContributo>"
         "<EstremiVersamento/></ContributoUnificato>",
         1, true, "", 15180000},
        {"senza importo",
         "<ContributoUnificato><EstremiVersamento>rif</EstremiVersamento></ContributoUnificato>", 2, false,
         "rif", 0},
        {"assente", "<GradoAtto>1OR</GradoAtto>", 0, false, "", 0},
    };
    for (const CasoContributo &C : Casi) {
        NuovaNota(QString());
        // The sentinel 9 is written after the reset, so every row, including the one with no
        // contribution element, shows that the reader itself wrote Tipo.
        gNIRContribUni.Tipo = 9;
        ASSERT_TRUE(ParseXMLNIR(Nota(C.Xml))) << C.Nome;
        EXPECT_EQ(gNIRContribUni.Tipo, C.Tipo) << C.Nome;
        EXPECT_EQ(gNIRContribUni.ADebito, C.ADebito) << C.Nome;
        EXPECT_EQ(gNIRContribUni.EstremiVersamento, C.Estremi) << C.Nome;
        EXPECT_EQ(gNIRContribUni.Importo.Raw(), C.Importo) << C.Nome;
    }
    // Present without children: nothing changes.
    NuovaNota(QString());
    // The initializer order is Tipo, Importo, ADebito, EstremiVersamento, as the checks below read
    // them.
    gNIRContribUni = {2, Currency::FromInt(1), true, "x"};
    ASSERT_TRUE(ParseXMLNIR(Nota("<ContributoUnificato/>")));
    EXPECT_EQ(gNIRContribUni.Tipo, 2);
    EXPECT_TRUE(gNIRContribUni.ADebito);
    EXPECT_EQ(gNIRContribUni.EstremiVersamento, "x");
}

TEST_F(Lettura, Date)
{
    // Dates arrive as dd/mm/yyyy and are stored as yyyymmdd text: 20/05/2024 becomes "20240520".
    // DataUdienzaCitazione fills the first-hearing date.
    ASSERT_TRUE(ParseXMLNIR(Nota("<DataUdienzaCitazione>20/05/2024</DataUdienzaCitazione>"
                                 "<DataRicorso>15/03/2024</DataRicorso>")));
    EXPECT_EQ(gNIRData1Udi, "20240520");
    EXPECT_EQ(gNIRDataRicorso, "20240315");
    // No DataDiNotifica in the text, so the notification date stays at the null date.
    EXPECT_EQ(gNIRDataNotifica, DataNulla);

    NuovaNota(QString());
    // DataUdienza and DataUdienzaCitazione are both present and target the same field. The
    // DataUdienza value (01/02) is kept even though the other element comes after it.
    ASSERT_TRUE(ParseXMLNIR(Nota("<DataUdienza>01/02/2024</DataUdienza>"
                                 "<DataUdienzaCitazione>20/05/2024</DataUdienzaCitazione>"
                                 "<DataDiNotifica>03/01/2024</DataDiNotifica>")));
    EXPECT_EQ(gNIRData1Udi, "20240201");
    EXPECT_EQ(gNIRDataNotifica, "20240103");
}

TEST_F(Lettura, Parti)
{
    // Party kinds come from the Tipo attribute. CS and CP feed the defendants, AP and AS the
    // plaintiffs, and XX matches no side and is dropped. The self-closing CP party is not counted,
    // which is why the second defendant gets CO2 and not CO3. Unknown nature XYZ and the
    // Procuratori block on a further plaintiff test the fallbacks checked below.
    ASSERT_TRUE(ParseXMLNIR(Nota(
        "<Parti>"
        "<Parte Tipo=\"CS\"><NaturaGiuridica>SOC</NaturaGiuridica>"
        "<CognomeODenominazione><![CDATA[primo convenuto]]></CognomeODenominazione></Parte>"
        "<Parte Tipo=\"AP\"><NaturaGiuridica>PFI</NaturaGiuridica>"
        "<CognomeODenominazione><![CDATA[rossi]]></CognomeODenominazione>"
        "<Nome><![CDATA[mario]]></Nome><DataDiNascita><![CDATA[01/01/1980]]></DataDiNascita>"
        "<LuogoDiNascita><![CDATA[roma]]></LuogoDiNascita><Indirizzo><![CDATA[via po]]></Indirizzo>"
        "<Comune><![CDATA[roma]]></Comune><Provincia><![CDATA[rm]]></Provincia>"
        "<StatoProvenienza><![CDATA[italia]]></StatoProvenienza>"
        "<Email><![CDATA[mario@rossi.it]]></Email><Pec><![CDATA[mario@pec.it]]></Pec>"
        "<ImportoRichiesto><![CDATA[1.000,50]]></ImportoRichiesto>"
        "<CodiceFiscale><![CDATA[rssmra80a01h501u]]></CodiceFiscale></Parte>"
        "<Parte Tipo=\"AS\"><NaturaGiuridica>XYZ</NaturaGiuridica>"
        "<CognomeODenominazione><![CDATA[verdi]]></CognomeODenominazione></Parte>"
        "<Parte Tipo=\"AS\"><NaturaGiuridica>OSE</NaturaGiuridica>"
        "<CognomeODenominazione><![CDATA[francia]]></CognomeODenominazione>"
        "<Procuratori><Procuratore Domiciliato=\"S\"><Cognome>x</Cognome></Procuratore></Procuratori></Parte>"
        "<Parte Tipo=\"XX\"><CognomeODenominazione>ignoto</CognomeODenominazione></Parte>"
        "<Parte Tipo=\"CP\"/>"
        "<Parte Tipo=\"CP\"><CognomeODenominazione>secondo</CognomeODenominazione></Parte>"
        "</Parti>")));
    // The first party of a side is its principal party, whatever its kind.
    EXPECT_EQ(gNIRConvenutoPrinc.IdParte, "CO1");
    // Text fields read from the party are upper-cased, CDATA included.
    EXPECT_EQ(gNIRConvenutoPrinc.Cognome, "PRIMO CONVENUTO");
    // SOC sits at index 1 of the nature code list.
    EXPECT_EQ(gNIRConvenutoPrinc.IdxNatura, 1);
    ASSERT_EQ(gNIRArAltriConvenuti.size(), 1);
    EXPECT_EQ(gNIRArAltriConvenuti[0].IdParte, "CO2");
    EXPECT_EQ(gNIRArAltriConvenuti[0].Cognome, "SECONDO");

    const TValoriParte &A = gNIRAttorePrinc;
    EXPECT_EQ(A.IdParte, "AT1");
    EXPECT_EQ(A.Cognome, "ROSSI");
    EXPECT_EQ(A.Nome, "MARIO");
    EXPECT_EQ(A.DataNascita, "19800101");
    EXPECT_EQ(A.LuogoNascita, "ROMA");
    EXPECT_EQ(A.Indirizzo, "VIA PO");
    EXPECT_EQ(A.Comune, "ROMA");
    EXPECT_EQ(A.Provincia, "RM");
    EXPECT_EQ(A.StatoProvenienza, "ITALIA");
    EXPECT_EQ(A.EMail, "MARIO@ROSSI.IT");
    EXPECT_EQ(A.Pec, "MARIO@PEC.IT");
    // "1.000,50" becomes the raw four-decimal value 10005000.
    EXPECT_EQ(A.ImportoRichiesto, Currency::FromRaw(10005000));
    // The tax code is the one text field kept exactly as written, lower case included.
    EXPECT_EQ(A.CodiceFiscale, "rssmra80a01h501u");
    EXPECT_EQ(A.DesNatura, "Persona Fisica");
    EXPECT_FALSE(A.AvvDefault);

    ASSERT_EQ(gNIRArAltriAttori.size(), 2);
    EXPECT_EQ(gNIRArAltriAttori[0].IdParte, "AT2");
    // An unknown nature code falls back to PFI at index 0.
    EXPECT_EQ(gNIRArAltriAttori[0].CodNatura, "PFI");
    EXPECT_EQ(gNIRArAltriAttori[0].IdxNatura, 0);
    EXPECT_FALSE(gNIRArAltriAttori[0].AvvDefault);
    EXPECT_EQ(gNIRArAltriAttori[1].IdParte, "AT3");
    // Only the plaintiff that carries a Procuratori block is marked AvvDefault.
    EXPECT_TRUE(gNIRArAltriAttori[1].AvvDefault);
    // A further party's block of lawyers does not replace the note's lawyers.
    EXPECT_TRUE(gNIRArAvvocati.isEmpty());
}

TEST_F(Lettura, AvvocatiConIlLoroCodice)
{
    // The top-level CodiceAvvocato and a Procuratori block with three children: a full lawyer, one
    // with Domiciliato="N" and only a surname, and an element of another name.
    ASSERT_TRUE(
        ParseXMLNIR(Nota("<CodiceAvvocato>RM999</CodiceAvvocato>"
                         "<Parti><Parte Tipo=\"AR\"><CognomeODenominazione>ROSSI</CognomeODenominazione>"
                         "<Procuratori>"
                         "<Procuratore Domiciliato=\"S\"><Cognome><![CDATA[bianchi]]></Cognome>"
                         "<Nome><![CDATA[luca]]></Nome><NumAvvocato><![CDATA[RM999]]></NumAvvocato>"
                         "<TesseraNumero><![CDATA[T-1]]></TesseraNumero>"
                         "<CodiceFiscale><![CDATA[bnclcu]]></CodiceFiscale><Pec><![CDATA[l@pec.it]]></Pec>"
                         "<Email><![CDATA[l@b.it]]></Email>"
                         "<Domicilio ID=\"bnclcu/1\"><Indirizzo><![CDATA[via roma]]></Indirizzo>"
                         "<Cap><![CDATA[00100]]></Cap><Comune><![CDATA[roma]]></Comune>"
                         "<Provincia><![CDATA[rm]]></Provincia></Domicilio></Procuratore>"
                         "<Procuratore Domiciliato=\"N\"><Cognome>gialli</Cognome></Procuratore>"
                         "<Vuoto/>"
                         "</Procuratori></Parte></Parti>")));
    // Every child of Procuratori becomes a lawyer, whatever its name or Domiciliato value, so the
    // stray element adds an empty third entry.
    ASSERT_EQ(gNIRArAvvocati.size(), 3);
    const TDatiAvvocato &A = gNIRArAvvocati[0];
    // Names and the address parts of the Domicilio are upper-cased. Lawyer number, card number,
    // tax code and both mail fields are kept as written.
    EXPECT_EQ(A.Cognome, "BIANCHI");
    EXPECT_EQ(A.Nome, "LUCA");
    EXPECT_EQ(A.NumAvvocato, "RM999");
    EXPECT_EQ(A.TesseraNumero, "T-1");
    EXPECT_EQ(A.CodiceFiscale, "bnclcu");
    EXPECT_EQ(A.Pec, "l@pec.it");
    EXPECT_EQ(A.EMail, "l@b.it");
    EXPECT_EQ(A.Recapito.Indirizzo, "VIA ROMA");
    EXPECT_EQ(A.Recapito.Cap, "00100");
    EXPECT_EQ(A.Recapito.Comune, "ROMA");
    EXPECT_EQ(A.Recapito.Provincia, "RM");
    EXPECT_EQ(gNIRArAvvocati[1].Cognome, "GIALLI");
    // The root's code is not copied into this second lawyer, who has no NumAvvocato of his own.
    EXPECT_TRUE(gNIRArAvvocati[1].NumAvvocato.isEmpty());
    EXPECT_TRUE(gNIRArAvvocati[2].Cognome.isEmpty());

    // An older block without the code keeps the one the note carries at its top.
    NuovaNota(QString());
    // No Procuratore here carries NumAvvocato, so the only lawyer takes the code from the root
    // element.
    ASSERT_TRUE(
        ParseXMLNIR(Nota("<CodiceAvvocato>RM5</CodiceAvvocato>"
                         "<Parti><Parte Tipo=\"CP\"><CognomeODenominazione>X</CognomeODenominazione>"
                         "<Procuratori><Procuratore Domiciliato=\"S\"><Cognome>B</Cognome></Procuratore>"
                         "</Procuratori></Parte></Parti>")));
    ASSERT_EQ(gNIRArAvvocati.size(), 1);
    EXPECT_EQ(gNIRArAvvocati[0].Cognome, "B");
    EXPECT_EQ(gNIRArAvvocati[0].NumAvvocato, "RM5");

    // Only the code: one lawyer that carries it.
    NuovaNota(QString());
    // With no parties at all, the root's code alone still produces one lawyer carrying it.
    ASSERT_TRUE(ParseXMLNIR(Nota("<CodiceAvvocato>RM7</CodiceAvvocato>")));
    ASSERT_EQ(gNIRArAvvocati.size(), 1);
    EXPECT_EQ(gNIRArAvvocati[0].NumAvvocato, "RM7");
}

TEST_F(Lettura, GradoERiassunzione)
{
    // Number/year fields are split at the first slash. A lone "/" leaves both halves empty, and
    // "3" with no slash leaves the number empty too. An empty DatiRiasProcCaut changes nothing.
    // DatiRiassunzioneCassazione sets the resumption flag and fills the GDP-style record.
    ASSERT_TRUE(ParseXMLNIR(Nota(
        "<DatiAppello><NumProcPrimoGrado>12/2020</NumProcPrimoGrado>"
        "<SentenzaAppellata>34/2021</SentenzaAppellata><UfficioDiEmissione>UFF</UfficioDiEmissione>"
        "<DenominazGiudice>Dott. Verdi</DenominazGiudice><EvProcPendente>/</EvProcPendente></DatiAppello>"
        "<DatiOppDecIng><NumRicorso>1/2</NumRicorso><NumDecreto>3</NumDecreto>"
        "<DataDecreto>05/06/2022</DataDecreto></DatiOppDecIng>"
        "<DatiRiasProcCaut/>"
        "<DatiRiassunzioneCassazione><UfficioProvenienza>G</UfficioProvenienza>"
        "<NumRiassunzione>9/2021</NumRiassunzione></DatiRiassunzioneCassazione>")));
    EXPECT_EQ(gNIRDatiAppello.NumPrimoGrado, "12");
    EXPECT_EQ(gNIRDatiAppello.AnnoPrimoGrado, "2020");
    EXPECT_EQ(gNIRDatiAppello.NumSentenza, "34");
    EXPECT_EQ(gNIRDatiAppello.AnnoSentenza, "2021");
    EXPECT_EQ(gNIRDatiAppello.CodUfficioEmissione, "UFF");
    EXPECT_EQ(gNIRDatiAppello.Giudice, "Dott. Verdi");
    // EvProcPendente "/" splits into two empty halves.
    EXPECT_TRUE(gNIRDatiAppello.NumProcPendente.isEmpty());
    EXPECT_EQ(gNIRDatiOppDecIng.NumRicorso, "1");
    EXPECT_EQ(gNIRDatiOppDecIng.AnnoRicorso, "2");
    EXPECT_TRUE(gNIRDatiOppDecIng.NumDecreto.isEmpty());   // no "/"
    EXPECT_EQ(gNIRDatiOppDecIng.DataDecreto, "20220605");
    EXPECT_EQ(gNIRDatiRiasProcCaut.DataProvvedimento, DataNulla);
    EXPECT_TRUE(gNIRRiassunzioneSentCass);
    EXPECT_EQ(gNIRDatiRiassunzioneGDP.CodUfficioProvenienza, "G");
    // "9/2021" keeps only its year half in this check; the split follows the same rule as above.
    EXPECT_EQ(gNIRDatiRiassunzioneGDP.AnnoRiassunzione, "2021");

    // The standard form wins over the GDP form; an empty element still sets the flag.
    NuovaNota(QString());
    // The GDP form comes first and has content; the standard form comes later and is empty.
    ASSERT_TRUE(ParseXMLNIR(Nota("<DatiRiassunzioneCassazione><UfficioProvenienza>G</UfficioProvenienza>"
                                 "</DatiRiassunzioneCassazione><DatiRiaSenCas/>")));
    EXPECT_TRUE(gNIRRiassunzioneSentCass);
    // The office G from the GDP form is dropped because the standard form is present.
    EXPECT_TRUE(gNIRDatiRiassunzioneGDP.CodUfficioProvenienza.isEmpty());
}

TEST_F(Lettura, VerbaliDelleSanzioniAmministrative)
{
    // Loose records, four bills and three kinds of content. The records are V1 with a date and an
    // empty PerditaPunti, V2, and an empty Verbale. The bills are a CART bill holding V3, an ORDP
    // bill, a CART bill whose number is a single space, and an ALTRO bill.
    ASSERT_TRUE(ParseXMLNIR(
        Nota("<DatiAggiuntiviOSA>"
             "<Verbale><NumeroVerbale>V1</NumeroVerbale><DataVerbale>05/01/2024</DataVerbale>"
             "<Motivazione>cartelle esattoriali</Motivazione><PerditaPunti/></Verbale>"
             "<Verbale><NumeroVerbale>V2</NumeroVerbale><Motivazione>Parcheggio</Motivazione></Verbale>"
             "<Verbale/>"
             "<CartellaOSA><NUMCARTELLA>12345678901234567</NUMCARTELLA><TIPOCARTELLA>CART</TIPOCARTELLA>"
             "<Verbale><NumeroVerbale>V3</NumeroVerbale>"
             "<Motivazione>Fermo Aministrativo ex Art. 86 DPR 602/73</Motivazione>"
             "<PerditaPunti>2</PerditaPunti></Verbale></CartellaOSA>"
             "<CartellaOSA><NUMCARTELLA>ORD</NUMCARTELLA><TIPOCARTELLA>ORDP</TIPOCARTELLA></CartellaOSA>"
             "<CartellaOSA><NUMCARTELLA> </NUMCARTELLA><TIPOCARTELLA>CART</TIPOCARTELLA></CartellaOSA>"
             "<CartellaOSA><NUMCARTELLA>X</NUMCARTELLA><TIPOCARTELLA>ALTRO</TIPOCARTELLA></CartellaOSA>"
             "</DatiAggiuntiviOSA>")));
    const TDatiSpecCausa12 &D = gNIRDatiSpecCausa12;
    // Only V1 survives among the loose records; V2 and the empty record are not kept.
    ASSERT_EQ(D.Verbali.size(), 1);
    EXPECT_EQ(D.Verbali[0].NumeroVerbale, "V1");
    // The motivation text "cartelle esattoriali" is matched to index 2 of the motivation table.
    EXPECT_EQ(D.Verbali[0].IdxMotivazione, 2);
    // An empty PerditaPunti element is stored as "0".
    EXPECT_EQ(D.Verbali[0].PerditaPunti, "0");
    EXPECT_EQ(D.Verbali[0].DataVerbale, "20240105");
    ASSERT_EQ(D.Cartelle.size(), 1);
    // The 17-digit number is kept whole. The CART bill whose number is one space is dropped.
    EXPECT_EQ(D.Cartelle[0].Numero, "12345678901234567");
    ASSERT_EQ(D.Cartelle[0].Verbali.size(), 1);
    // The motivation text of V3 is replaced by the table's text at index 0, so the stored text is
    // the table entry, not the file's.
    EXPECT_EQ(D.Cartelle[0].Verbali[0].Motivazione, DesMotVerbaleOSA[0]);
    EXPECT_EQ(D.Cartelle[0].Verbali[0].IdxMotivazione, 0);
    EXPECT_EQ(D.Cartelle[0].Verbali[0].PerditaPunti, "2");
    // Any kind but "CART" is a prefect's order.
    ASSERT_EQ(D.OrdPrefettizie.size(), 2);
    EXPECT_EQ(D.OrdPrefettizie[0].Numero, "ORD");
    EXPECT_EQ(D.OrdPrefettizie[1].Numero, "X");

    // Older notes: one bill, its records directly under the element.
    const struct {
        const char *Xml;
        int Cartelle, Ordinanze, Verbali;
    } Vecchie[] = {
        {"<Cartella>C1</Cartella><Verbale><NumeroVerbale>1</NumeroVerbale><Motivazione>ZTL</Motivazione></"
         "Verbale>",
         1, 0, 0},
        {"<OrdPrefettizia>O1</OrdPrefettizia><Verbale><NumeroVerbale>1</NumeroVerbale><Motivazione>ZTL</"
         "Motivazione></Verbale>",
         0, 1, 0},
        {"<Cartella> "
         "</Cartella><Verbale><NumeroVerbale>1</NumeroVerbale><Motivazione>ZTL</Motivazione></Verbale>",
         0, 0, 1},
    };
    for (const auto &V : Vecchie) {
        NuovaNota(QString());
        ASSERT_TRUE(ParseXMLNIR(
            Nota(("<DatiAggiuntiviOSA>" + QByteArray(V.Xml) + "</DatiAggiuntiviOSA>").constData())));
        EXPECT_EQ(gNIRDatiSpecCausa12.Cartelle.size(), V.Cartelle) << V.Xml;
        EXPECT_EQ(gNIRDatiSpecCausa12.OrdPrefettizie.size(), V.Ordinanze) << V.Xml;
        EXPECT_EQ(gNIRDatiSpecCausa12.Verbali.size(), V.Verbali) << V.Xml;
        // Picks the list the single record should have landed in: the bill's, the order's, or the
        // loose list.
        const TArVerbaleOSA &L = V.Cartelle ? gNIRDatiSpecCausa12.Cartelle[0].Verbali
            : V.Ordinanze                   ? gNIRDatiSpecCausa12.OrdPrefettizie[0].Verbali
                                            : gNIRDatiSpecCausa12.Verbali;
        ASSERT_EQ(L.size(), 1);
        // "ZTL" maps to motivation index 3 in every layout.
        EXPECT_EQ(L[0].IdxMotivazione, 3);
    }
}

TEST_F(Lettura, CartelleExArt615)
{
    // Each bill's number is read from NumeroCartella. A number of a single space is dropped, but "
    // 222" keeps its leading space, so only a wholly blank value is skipped.
    ASSERT_TRUE(ParseXMLNIR(Nota("<exart615><Cartella><NumeroCartella>111</NumeroCartella></Cartella>"
                                 "<Cartella><NumeroCartella> </NumeroCartella></Cartella>"
                                 "<Cartella><NumeroCartella> 222</NumeroCartella></Cartella></exart615>")));
    EXPECT_TRUE(gNIRExArt615);
    EXPECT_EQ(gNIRDatiSpecExArt615.Cartelle, QStringList({"111", " 222"}));

    NuovaNota(QString());
    // In this mix only the bill given as bare text is kept; the one using a NumeroCartella child
    // is dropped.
    ASSERT_TRUE(ParseXMLNIR(Nota("<exart615><Cartella>333</Cartella>"
                                 "<Cartella><NumeroCartella>444</NumeroCartella></Cartella></exart615>")));
    EXPECT_EQ(gNIRDatiSpecExArt615.Cartelle, QStringList({"333"}));

    NuovaNota(QString());
    // Without an exart615 element the flag stays false after the reset.
    ASSERT_TRUE(ParseXMLNIR(Nota("<GradoAtto>1OR</GradoAtto>")));
    EXPECT_FALSE(gNIRExArt615);
}

TEST_F(Lettura, Periodicita)
{
    // Each Diffusione carries a broadcast kind and a periodicity code. Four records go in and two
    // come out.
    ASSERT_TRUE(
        ParseXMLNIR(Nota("<DatiAggiuntiviIscrRegistroStampa><Titolo>T</Titolo><NomeEditore>N</NomeEditore>"
                         "<Periodicita>"
                         "<Diffusione><Tipo>ST</Tipo><Periodicita>01</Periodicita><Periodo>P</"
                         "Periodo><Note>n</Note></Diffusione>"
                         "<Diffusione><Tipo>ZZ</Tipo><Periodicita>01</Periodicita></Diffusione>"
                         "<Diffusione><Tipo>XX</Tipo><Periodicita>1</Periodicita></Diffusione>"
                         "<Diffusione><Tipo>XX</Tipo><Periodicita>11</Periodicita></Diffusione>"
                         "</Periodicita></DatiAggiuntiviIscrRegistroStampa>")));
    const TDatiSpecCausa4 &D = gNIRDatiSpecCausa4;
    EXPECT_EQ(D.Titolo, "T");
    EXPECT_EQ(D.NomeEditore, "N");
    ASSERT_EQ(D.Periodicita.size(), 2);
    // Both indexes point into the parallel code and description lists. "ST" is at index 8 of the
    // broadcast kinds. "01" is at index 7 of the periodicities, since that list is not in code
    // order.
    EXPECT_EQ(D.Periodicita[0].IdxDiffusione, 8);
    EXPECT_EQ(D.Periodicita[0].DesDiffusione, "Stampa");
    EXPECT_EQ(D.Periodicita[0].IdxPeriodicita, 7);
    EXPECT_EQ(D.Periodicita[0].DesPeriodicita, "Quotidiano");
    EXPECT_EQ(D.Periodicita[0].Periodo, "P");
    EXPECT_EQ(D.Periodicita[0].Note, "n");
    EXPECT_EQ(D.Periodicita[1].IdxDiffusione, 12);
    // The second kept record has periodicity index 0 and broadcast index 12.
    EXPECT_EQ(D.Periodicita[1].IdxPeriodicita, 0);
}

TEST_F(Lettura, DatiSpecificiDellaCausa)
{
    // One block for each kind of special data, so one parse fills every gNIRDatiSpecCausa record
    // at once.
    ASSERT_TRUE(ParseXMLNIR(Nota(
        "<DatiAggiuntiviAC><Numero>7/2019</Numero><CodiceUfficio>U</CodiceUfficio>"
        "<CodiceOggetto>140999</CodiceOggetto></DatiAggiuntiviAC>"
        "<DatiAggiuntiviCS><DataSfratto>02/01/2024</DataSfratto><Provincia>MI</Provincia>"
        "<PresenteInCapoluogo>s</PresenteInCapoluogo></DatiAggiuntiviCS>"
        "<DatiAggiuntiviCauseFamiglia><TipoDivorzio>1</TipoDivorzio><Serie>A</Serie>"
        "<DataOmologazione>01/01/2001</DataOmologazione></DatiAggiuntiviCauseFamiglia>"
        "<DatiAggiuntiviDI><TipoDecreto>B</TipoDecreto><TipoEsecutivita>D</TipoEsecutivita>"
        "<ValoreRichiesto>2.500,00</ValoreRichiesto></DatiAggiuntiviDI>"
        "<DatiAggiuntiviAdozMaggiorenni><NomeADdopo>N</NomeADdopo></DatiAggiuntiviAdozMaggiorenni>"
        "<DatiAggiuntiviSuccessione><DataDecesso>03/03/2023</DataDecesso>"
        "<QualitaRappresentanza>TUT</QualitaRappresentanza></DatiAggiuntiviSuccessione>"
        "<DatiAggiuntiviTuteleCuratele><Citta>TORINO</Citta></DatiAggiuntiviTuteleCuratele>"
        "<DatiAggiuntiviPresuntoDefunto><UltimoDomicilio>D</UltimoDomicilio></DatiAggiuntiviPresuntoDefunto>"
        "<DatiAggiuntiviAmmSost><nazionalita>italiana</nazionalita><Cognome>no</Cognome>"
        "<cognome>BIANCHI</cognome></DatiAggiuntiviAmmSost>"
        "<DatiAggiuntiviSigilli><NumeroFallimento>F1</NumeroFallimento></DatiAggiuntiviSigilli>"
        "<DatiAggiuntiviRD><LesioniPersonali>True</LesioniPersonali></DatiAggiuntiviRD>")));
    // "7/2019" is split at the slash like the other number/year fields.
    EXPECT_EQ(gNIRDatiSpecCausa0.Numero, "7");
    EXPECT_EQ(gNIRDatiSpecCausa0.Anno, "2019");
    EXPECT_EQ(gNIRDatiSpecCausa0.CodiceOggetto, "140999");
    EXPECT_EQ(gNIRDatiSpecCausa1.DataSfratto, "20240102");
    EXPECT_FALSE(gNIRDatiSpecCausa1.PresenteInCapoluogo);   // only "S" exactly
    EXPECT_EQ(gNIRDatiSpecCausa2.TipoDivorzio, 1);
    EXPECT_EQ(gNIRDatiSpecCausa2.Serie, "A");
    EXPECT_EQ(gNIRDatiSpecCausa2.DataOmologazione, "20010101");
    // DataCelebrazione has no element in the block, so it stays at the null date.
    EXPECT_EQ(gNIRDatiSpecCausa2.DataCelebrazione, DataNulla);
    EXPECT_EQ(gNIRDatiSpecCausa3_8.TipoDecreto, "B");
    // DatiAggiuntiviDI fills the record shared by two kinds of cause; "2.500,00" becomes 2500.
    EXPECT_EQ(gNIRDatiSpecCausa3_8.ValoreRichiesto, Currency::FromInt(2500));
    EXPECT_EQ(gNIRDatiSpecCausa5.NomeADdopo, "N");
    EXPECT_EQ(gNIRDatiSpecCausa6.DataDecesso, "20230303");
    EXPECT_EQ(gNIRDatiSpecCausa6.QualitaRappresentanza, "TUT");
    EXPECT_EQ(gNIRDatiSpecCausa7.Citta, "TORINO");
    EXPECT_EQ(gNIRDatiSpecCausa9.UltimoDomicilio, "D");
    // Element names are case-sensitive. The lower-case cognome is the one read, and the
    // capitalised Cognome holding "no" is ignored.
    EXPECT_EQ(gNIRDatiSpecCausa10.Cognome, "BIANCHI");
    EXPECT_EQ(gNIRDatiSpecCausa10.Nazionalita, "italiana");
    EXPECT_EQ(gNIRDatiSpecCausa11.NumeroFallimento, "F1");
    // "True" is accepted as true here, unlike "si" for the indeterminate value earlier.
    EXPECT_TRUE(gNIRDatiSpecCausa13.LesioniPersonali);
}

TEST_F(Lettura, ValoreConPiuNodiNonELetto)
{
    // Elements whose value is split over several nodes. The comment inside GradoAtto makes two
    // child nodes, so nothing is read. A CDATA section on its own is a single node and is read. Of
    // two CitazioneInGiudizio elements, the first decides.
    ASSERT_TRUE(ParseXMLNIR(Nota("<GradoAtto>2OR<!-- nota --></GradoAtto>"
                                 "<TipoAttoIntroduttivo><![CDATA[R]]></TipoAttoIntroduttivo>"
                                 "<CitazioneInGiudizio>AT</CitazioneInGiudizio>"
                                 "<CitazioneInGiudizio>CO</CitazioneInGiudizio>")));
    EXPECT_EQ(gNIRCodGradoAtto, TGradoAtto::Nessuno);
    EXPECT_EQ(gNIRCodTipoAtto, TTipoAtto::Ricorso);
    EXPECT_EQ(gNIRCodTipoParte, TTipoParteCitazione::Attore);
}

// A damaged file never brings the program down: the reader answers, or raises the
// program's own error, whatever is left of the note.
TEST_F(Lettura, NoteTroncateOAlterate)
{
    // A note is built with a handful of values, including a bill holding one record. TestoNota
    // then turns it into the full text that serves as the seed for the damage below.
    NotaBase("GDP");
    gNIRCodTipoAtto = TTipoAtto::Citazione;
    gNIRData1Udi = "20240520";
    gNIRCodGradoAtto = TGradoAtto::OpposizioneDecreto;
    gNIRCodOggetto = "180001";
    TVerbaleOSA V;
    V.NumeroVerbale = "1";
    V.Motivazione = "ZTL";
    gNIRDatiSpecCausa12.Cartelle = {{"12345678901234567", {V}}};
    const QByteArray Intera = TestoNota();
    ASSERT_FALSE(Intera.isEmpty());

    // Each attempt starts from an emptied note and swallows only EKoError. Any other exception, or
    // a crash, ends the test as a failure.
    auto Prova = [](const QByteArray &T) {
        NuovaNota(QString());
        try {
            ParseXMLNIR(T);
        } catch (const EKoError &) {
        }
    };
    // Every prefix is tried, from the empty text up to one byte short of the whole note.
    for (qsizetype n = 0; n < Intera.size(); ++n)
        Prova(Intera.left(n));
    // The substitutes are markup characters, a NUL byte, an accented Latin-1 byte and a space.
    // Each one can break a tag, an entity, an attribute or the encoding in a different way.
    const char Sostituti[] = {'<', '>', '/', '&', '"', '\0', '\xe0', ' '};
    for (qsizetype i = 0; i < Intera.size(); i += 3) {
        QByteArray T = Intera;
        // Every third byte is replaced, and the substitute is chosen by position: at i = 9, 9 % 8
        // = 1 picks '>'.
        T[i] = Sostituti[i % sizeof(Sostituti)];
        Prova(T);
    }
    // Reaching this line is the pass condition; there is nothing left to compare.
    SUCCEED();
}

}   // namespace
