// A reopened note's parties: what the pages show of them, the records the pages
// give back, and the note printed from the pages walked unchanged against the
// note printed by the reprint, which applies the same rules without windows.
#include "SupportoParti.h"

#include "tests/support/NotaDiProva.h"
#include "Src/model/NIRLettura.h"
#include "Src/model/NIRTabelleCodici.h"
#include "Src/model/NIRXml.h"
#include "Src/model/RecordNota.h"
#include "Src/model/RegoleParti.h"
#include "Src/output/RistampaNota.h"
#include "Src/output/StampaNota.h"
#include "Src/pages/parti/FormDlNIRDatiAltriAttori.h"
#include "Src/pages/parti/FormDlNIRDatiAttore.h"
#include "Src/pages/parti/FormDlNIRDatiConvenuto.h"
#include "Src/pages/parti/FormDlNIRDatiCustode.h"
#include "Src/pages/parti/FormDlNIRDatiTerzoPignorato.h"
#include "Ctrls/KoCheckBox.h"
#include "Ctrls/KoComboBox.h"
#include "Ctrls/KoEdit.h"
#include "Ctrls/KoStringGrid.h"
#include "Src/refdata/CodiceFiscale.h"

#include <QTemporaryDir>

namespace {

// Builds a party as a reader would hand it over: every field emptied first, then the nature index
// with its code and description taken from the same position in CodNatGiur and DesNatGiur. The
// tests use 0 for a natural person, 1 for a company and 12 for a foreign state.
TValoriParte Grezza(int IdxNatura)
{
    TValoriParte P;
    // Emptying first means that any field a case does not set has the empty value, so Differenze
    // compares only what each case fills in.
    SvuotaValoriParte(P);
    P.IdxNatura = IdxNatura;
    P.CodNatura = CodNatGiur[IdxNatura];
    P.DesNatura = DesNatGiur[IdxNatura];
    return P;
}

// TearDown clears the shared NIR model with PulisciNIR, so no party or note state carries into the
// next test. The texts Utente collects are printed when a confirmation fails.
class Riapertura : public ::testing::Test {
protected:
    void TearDown() override { PulisciNIR(); }
    TInterazioneTest Utente;
};

// What a page shows of a party read back is what the model's rules make of it:
// the wizard and the reprint agree field by field, whatever the file held.
TEST_F(Riapertura, APageShowsTheReadPartyAsTheRulesMakeIt)
{
    // Each entry pairs a label for SCOPED_TRACE with a party as it was read from a file. Every
    // entry is tried with every system and every main party type.
    std::vector<std::pair<const char *, TValoriParte>> Parti;
    {
        TValoriParte P = Grezza(0);
        // Spaces at both ends and lower case, which the rules turn into "ROSSI D'AMICO".
        P.Cognome = QStringLiteral("  rossi d'amico ");
        P.Nome = QStringLiteral("mario");
        P.DataNascita = QStringLiteral("19800101");
        P.LuogoNascita = QStringLiteral("roma");
        P.Indirizzo = QStringLiteral("via po 1");
        P.Comune = QStringLiteral("città");
        // The trailing space goes and the letters are upper-cased, giving "RM".
        P.Provincia = QStringLiteral("rm ");
        P.StatoProvenienza = QStringLiteral("italia");
        P.EMail = QStringLiteral("STUDIO@ESEMPIO.IT");   // the reader upper-cases mail
        P.Pec = QStringLiteral("ROSSI@PEC.IT");
        // The page rounds this amount to two decimals: 12.3456 becomes 12.35, which is raw 123500.
        P.ImportoRichiesto = Currency::FromRaw(123456);   // 12.3456
        // Seventeen characters. The rules upper-case the code and keep the first sixteen, giving
        // "RSSMRA80A01H501U".
        P.CodiceFiscale = QStringLiteral("rssmra80a01h501ux");
        P.NumIscrReg = QStringLiteral(" 12/a ");
        Parti.push_back({"natural person, every box", P});
    }
    {
        // A company carrying a person's data. The rules empty the first name, birth place, birth
        // date and state, and they cut "ROMA" to the two letters "RO".
        TValoriParte P = Grezza(1);
        P.Cognome = QStringLiteral("ALFA SRL");
        P.Nome = QStringLiteral("CATERINA");
        P.DataNascita = QStringLiteral("19700521");
        P.LuogoNascita = QStringLiteral("MILANO");
        P.StatoProvenienza = QStringLiteral("ITALIA");
        P.CodiceFiscale = QStringLiteral("01234567897");
        P.Provincia = QStringLiteral("ROMA");
        Parti.push_back({"company with a person's data", P});
    }
    {
        // For a foreign state the rules drop the code "SM123", so it comes back empty.
        TValoriParte P = Grezza(12);
        P.Cognome = QStringLiteral("REPUBBLICA DI SAN MARINO");
        P.CodiceFiscale = QStringLiteral("SM123");
        Parti.push_back({"foreign state with a code", P});
    }
    {
        TValoriParte P = Grezza(0);
        P.Cognome = QStringLiteral("NERI");
        P.Nome = QStringLiteral("UGO");
        // Month 13 and day 40, so the rules turn it into DataNulla.
        P.DataNascita = QStringLiteral("20211340");   // not a date
        Parti.push_back({"a date that is not a date", P});
    }
    // 3 systems × 4 main types × 4 parties gives 48 cases, each set up from scratch.
    for (const char *Sistema : {"SICC", "GDP", "SIEC"}) {
        for (TTipoParteNIR Tipo : {tpAttore, tpConvenuto, tpCustode, tpTerzoPignorato}) {
            for (const auto &[Nome, Letta] : Parti) {
                SCOPED_TRACE(std::string(Sistema) + " " + std::to_string(int(Tipo)) + " " + Nome);
                NotaDelCreditore(QString::fromLatin1(Sistema));
                TValoriParte M = Letta;
                // The flag true asks for the id of a main party. The further plaintiffs in a later
                // test ask with false.
                M.IdParte = GetNewIdParte(Tipo, true);
                PartePrincipale(Tipo) = M;

                // The expected values come from the path without windows: a record is built from
                // the model for each of the four types, and then ConfermaPartiInvariate applies
                // the rules to that record. Attesa takes the party that matches Tipo.
                TRecordNota Ristampa;
                Ristampa.Attore = RecordParteDaModello(tpAttore);
                Ristampa.Convenuto = RecordParteDaModello(tpConvenuto);
                Ristampa.Custode = RecordParteDaModello(tpCustode);
                Ristampa.TerzoPignorato = RecordParteDaModello(tpTerzoPignorato);
                ConfermaPartiInvariate(Ristampa);
                const TValoriParte Attesa = Tipo == tpAttore ? Ristampa.Attore->Parte
                    : Tipo == tpConvenuto                    ? Ristampa.Convenuto->Parte
                    : Tipo == tpCustode                      ? Ristampa.Custode->Parte
                                                             : Ristampa.TerzoPignorato->Parte;

                // The model's party is set again so that the page opens on the values as read.
                // This keeps whatever the reprint step wrote to the model out of the page's input.
                PartePrincipale(Tipo) = M;
                std::unique_ptr<TFrmDlNIRDatiParte> P = Pagina(Tipo);
                ASSERT_TRUE(Apri(*P));
                // Differenze lists the fields that differ, so an empty list means the page and the
                // reprint agree on every field. On a failure the list names the fields.
                const TRecordParte R = P->Record();
                EXPECT_EQ(Differenze(R.Parte, Attesa), QStringList());
                // The nature description sits in the record outside Parte, so it is checked on its
                // own.
                EXPECT_EQ(R.DesNatura, Attesa.DesNatura);
            }
        }
    }
    // the rules themselves, once
    NuovaNotaDiPagina(QStringLiteral("SICC"));
    // This checks the page rules directly on the raw parties, with their expected values written
    // out once instead of compared with the reprint.
    const TValoriParte Persona = ValoriPartePagina(Parti[0].second, QStringLiteral("SICC"));
    EXPECT_EQ(Persona.Cognome, QStringLiteral("ROSSI D'AMICO"));
    EXPECT_EQ(Persona.Comune, QStringLiteral("CITTà"));   // letters beyond ASCII keep their case
    EXPECT_EQ(Persona.Provincia, QStringLiteral("RM"));
    EXPECT_EQ(Persona.EMail, QStringLiteral("studio@esempio.it"));
    EXPECT_EQ(Persona.Pec, QString());
    EXPECT_EQ(Persona.CodiceFiscale, QStringLiteral("RSSMRA80A01H501U"));
    EXPECT_EQ(Persona.ImportoRichiesto, Currency::FromRaw(123500));
    // The same party under GDP keeps its PEC, lower-cased.
    EXPECT_EQ(ValoriPartePagina(Parti[0].second, QStringLiteral("GDP")).Pec, QStringLiteral("rossi@pec.it"));
    const TValoriParte Societa = ValoriPartePagina(Parti[1].second, QStringLiteral("SICC"));
    // All three strings must be empty, so their concatenation must be empty too.
    EXPECT_EQ(Societa.Nome + Societa.LuogoNascita + Societa.StatoProvenienza, QString());
    EXPECT_EQ(Societa.DataNascita, DataNulla);
    EXPECT_EQ(Societa.CodiceFiscale, QStringLiteral("01234567897"));
    EXPECT_EQ(Societa.Provincia, QStringLiteral("RO"));
    EXPECT_EQ(ValoriPartePagina(Parti[2].second, QStringLiteral("SICC")).CodiceFiscale, QString());
    EXPECT_EQ(ValoriPartePagina(Parti[3].second, QStringLiteral("SICC")).DataNascita, DataNulla);
}

// R carries no id, because Grezza empties it. The record that comes back through the controls has
// "CO1", the id the defendant page gives in a fresh GDP note. The nature index 0 shows up as
// "Persona Fisica".
TEST_F(Riapertura, TheRecordOfAPageComesBackThroughItsControls)
{
    // GDP, so the PEC and the requested amount stay on the defendant page. The other test sees
    // them hidden under SICC.
    NuovaNotaDiPagina(QStringLiteral("GDP"));
    TFrmDlNIRDatiConvenuto P(nullptr);
    TRecordParte R;
    R.Parte = Grezza(0);
    R.Parte.Cognome = QStringLiteral("BIANCHI");
    R.Parte.Nome = QStringLiteral("ANNA");
    R.Parte.DataNascita = QStringLiteral("19751231");
    R.Parte.LuogoNascita = QStringLiteral("TORINO");
    R.Parte.Indirizzo = QStringLiteral("CORSO FRANCIA 10");
    R.Parte.Comune = QStringLiteral("TORINO");
    R.Parte.Provincia = QStringLiteral("TO");
    R.Parte.StatoProvenienza = QStringLiteral("ITALIA");
    R.Parte.EMail = QStringLiteral("anna@esempio.it");
    R.Parte.Pec = QStringLiteral("anna@pec.it");
    R.Parte.ImportoRichiesto = Currency::FromInt(2500);
    R.Parte.CodiceFiscale = CodFiscDiProva();
    R.Parte.NumIscrReg = QStringLiteral("A-12");
    R.DesNatura = R.Parte.DesNatura;
    P.ImpostaRecord(R);
    const TRecordParte Indietro = P.Record();
    TValoriParte Attesa = R.Parte;
    Attesa.IdParte = QStringLiteral("CO1");
    EXPECT_EQ(Differenze(Indietro.Parte, Attesa), QStringList());
    EXPECT_EQ(Indietro.DesNatura, QStringLiteral("Persona Fisica"));
}

// A GDP note with further plaintiffs, read back: each page shows its parties.
TEST_F(Riapertura, AReopenedNoteShowsItsParties)
{
    // A GDP note is printed to XML and then read back into a fresh model, and each page opens on
    // what the reader put there.
    NotaDaStampare(QStringLiteral("GDP"), QStringLiteral("140999"));
    TRecordNota N = RecordNotaDaModello();
    N.Attore = ParteDiProva(tpAttore, QStringLiteral("ROSSI"), QStringLiteral("MARIO"));
    N.Attore->Parte.CodiceFiscale = CodFiscDiProva();
    N.Attore->Parte.Pec = QStringLiteral("rossi@pec.it");
    // The last argument 1 makes the defendant a company. The page then shows "Societa' di
    // capitali" and turns off the first-name field.
    N.Convenuto = ParteDiProva(tpConvenuto, QStringLiteral("BETA SPA"), QString(), 1);
    N.Convenuto->Parte.CodiceFiscale = QStringLiteral("01234567897");
    N.Convenuto->Parte.ImportoRichiesto = Currency::FromInt(900);
    // Two further plaintiffs: A2 a person with the default-lawyer flag on, A3 a company with it
    // off. In the grid they show as " Sì" and " No" in column 14.
    TValoriParte A2 = Grezza(0), A3 = Grezza(1);
    A2.IdParte = GetNewIdParte(tpAttore, false);
    A2.Cognome = QStringLiteral("GIALLI");
    A2.Nome = QStringLiteral("EVA");
    A2.AvvDefault = true;
    A3.IdParte = GetNewIdParte(tpAttore, false);
    A3.Cognome = QStringLiteral("GAMMA SRL");
    // The further plaintiffs and the lawyer are set in the globals, so the XML built from N
    // carries them.
    gNIRArAltriAttori = {A2, A3};
    TDatiAvvocato Avv;
    Avv.Cognome = QStringLiteral("VERDI");
    Avv.Nome = QStringLiteral("LUCA");
    gNIRArAvvocati = {Avv};
    const QByteArray Xml = GetTestoFinaleNota(N);
    ASSERT_FALSE(Xml.isEmpty());

    // A fresh GDP note, so the pages below see only what ParseXMLNIR read from the XML.
    NuovaNotaDiPagina(QStringLiteral("GDP"));
    ASSERT_TRUE(ParseXMLNIR(Xml));
    {
        TFrmDlNIRDatiAttore P(nullptr);
        ASSERT_TRUE(Apri(P));
        EXPECT_EQ(P.edCognome->TVal(), QStringLiteral("ROSSI"));
        EXPECT_EQ(P.edNome->TVal(), QStringLiteral("MARIO"));
        EXPECT_EQ(P.edCodFisc->TVal(), CodFiscDiProva());
        EXPECT_EQ(P.edPEC->TVal(), QStringLiteral("rossi@pec.it"));
        EXPECT_EQ(P.windowTitle(), QStringLiteral("Dati Attore - Istante - Ricorrente"));
    }
    {
        TFrmDlNIRDatiConvenuto P(nullptr);
        ASSERT_TRUE(Apri(P));
        EXPECT_EQ(P.edNatGiur->currentText(), QStringLiteral("Societa' di capitali"));
        EXPECT_EQ(P.edCognome->TVal(), QStringLiteral("BETA SPA"));
        EXPECT_FALSE(P.edNome->isEnabled());
        EXPECT_EQ(P.Record().Parte.ImportoRichiesto, Currency::FromInt(900));
    }
    {
        TFrmDlNIRDatiAltriAttori P(nullptr);
        ASSERT_TRUE(Apri(P));
        // Cells takes the column first and then the row. Row 0 holds the headings, and rows 1 and
        // 2 hold A2 and A3, which makes 3 rows.
        ASSERT_EQ(P.grAltreParti->RowCount(), 3);
        EXPECT_EQ(P.grAltreParti->Cells(2, 1), QStringLiteral("GIALLI"));
        EXPECT_EQ(P.grAltreParti->Cells(14, 1), QStringLiteral(" Sì"));
        EXPECT_EQ(P.grAltreParti->Cells(1, 2), QStringLiteral("Societa' di capitali"));
        EXPECT_EQ(P.grAltreParti->Cells(14, 2), QStringLiteral(" No"));
    }
}

// A note saved with what the pages would drop (a PEC outside GDP, a company's
// person data, mail in capitals): walked unchanged through the pages and
// reprinted without them, it prints the same XML, without those data.
TEST_F(Riapertura, TheWizardAndTheReprintPrintTheSameNote)
{
    // The run directory points into a temporary folder during the print, and the old value is put
    // back at the end.
    QTemporaryDir Lavoro;
    ASSERT_TRUE(Lavoro.isValid());
    const QByteArray VecchioTmp = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", Lavoro.path().toLocal8Bit());
    const QString Nota = Lavoro.filePath(QStringLiteral("Causa.xml"));

    // The plaintiff is a company given a person's first name, birth data, a PEC (kept only under
    // GDP) and mixed-case mail. gNIRAttorePrinc and gNIRConvenutoPrinc mirror N, so the print and
    // the model agree.
    TRecordNota N = NotaSICCTipica();
    N.Attore = ParteDiProva(tpAttore, QStringLiteral("alfa srl"), QStringLiteral("CATERINA"), 1);
    N.Attore->Parte.DataNascita = QStringLiteral("19700521");
    N.Attore->Parte.LuogoNascita = QStringLiteral("MILANO");
    N.Attore->Parte.CodiceFiscale = QStringLiteral("01234567897");
    N.Attore->Parte.Pec = QStringLiteral("alfa@pec.it");
    N.Attore->Parte.EMail = QStringLiteral("Info@Alfa.IT");
    gNIRAttorePrinc = N.Attore->Parte;
    // a defendant company the page accepts as it is
    N.Convenuto->Parte.Indirizzo = QStringLiteral("VIA PO 1");
    N.Convenuto->Parte.Comune = QStringLiteral("ROMA");
    N.Convenuto->Parte.Provincia = QStringLiteral("RM");
    gNIRConvenutoPrinc = N.Convenuto->Parte;
    TOpzioniStampa O;
    O.CartellaStampa = Lavoro.filePath(QStringLiteral("prima"));
    O.ApriBrowser = false;
    // The saved file must still hold the data the pages would drop. That way their absence later
    // comes from the rules, not from the save.
    const TEsitoStampa Salvata = StampaNIR(N, EstraiNomeSenzaExt(Nota), O);
    ASSERT_TRUE(Salvata.Completata) << Utente.Testi().join(u'\n').toStdString();
    for (const char *C : {"<Pec>", "CATERINA", "<DataDiNascita>", "Info@Alfa.IT"})
        ASSERT_TRUE(Salvata.TestoXML.contains(C)) << C;

    // the wizard: the note read back, the party pages shown and confirmed as they are
    PulisciNIR();
    ResetIdNIR();
    gNIRSistema = QStringLiteral("SICC");
    ASSERT_TRUE(ParseXMLNIR(Salvata.TestoXML));
    TRecordNota Pagine;
    TFrmDlNIRDatiAttore Attore(nullptr);
    TFrmDlNIRDatiConvenuto Convenuto(nullptr);
    // Each page is opened and the A key is sent, which must close it as accepted. CompilaRecord
    // then writes that page's party into Pagine.
    for (TFrmDlNIRDatiParte *P :
         {static_cast<TFrmDlNIRDatiParte *>(&Attore), static_cast<TFrmDlNIRDatiParte *>(&Convenuto)}) {
        ASSERT_TRUE(Apri(*P));
        Premi(P, Qt::Key_A);
        EXPECT_EQ(P->result(), QDialog::Accepted) << Utente.Testi().join(u'\n').toStdString();
        P->CompilaRecord(Pagine);
    }
    ASSERT_TRUE(Pagine.Attore && Pagine.Convenuto);
    // The parties as the pages confirmed them, kept to check that the reprint does not change the
    // model.
    const TValoriParte AttoreConfermato = gNIRAttorePrinc, ConvenutoConfermato = gNIRConvenutoPrinc;

    // the reprint, then the same note with the parties the pages gave
    const TRecordNota Ristampa = RiapriNotaSalvata(Nota);
    EXPECT_EQ(Differenze(gNIRAttorePrinc, AttoreConfermato), QStringList());
    EXPECT_EQ(Differenze(gNIRConvenutoPrinc, ConvenutoConfermato), QStringList());
    const QByteArray DaRistampa = GetTestoFinaleNota(Ristampa);
    // The two notes differ only in the attore and convenuto records, so any difference in the XML
    // comes from how the parties were treated.
    TRecordNota Wizard = Ristampa;
    Wizard.Attore = Pagine.Attore;
    Wizard.Convenuto = Pagine.Convenuto;
    const QByteArray DalWizard = GetTestoFinaleNota(Wizard);

    // Compared as strings, so a failure prints readable text instead of raw bytes.
    EXPECT_EQ(QString::fromLatin1(DalWizard), QString::fromLatin1(DaRistampa));
    for (const char *C : {"<Pec>", "CATERINA", "<DataDiNascita>", "Info@Alfa.IT"})
        EXPECT_FALSE(DaRistampa.contains(C)) << C;
    // The mail comes out lower-cased and the company name upper-cased.
    EXPECT_TRUE(DaRistampa.contains("info@alfa.it"));
    EXPECT_TRUE(DaRistampa.contains("ALFA SRL"));
    qputenv("XDG_RUNTIME_DIR", VecchioTmp);
}

}   // namespace
