// Reopening a saved note: what comes back from the note and its information file,
// and when the note must not be saved back over the file it was opened from.
#include "tests/support/NotaDiProva.h"

#include "tests/support/InterazioneTest.h"
#include "Src/model/NIRXml.h"
#include "Src/model/RiaperturaNota.h"
#include "Src/output/StampaNota.h"
#include "Src/refdata/AppLib.h"
#include "Src/refdata/AppLibAvvio.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// An enforcement note as the program writes it, reduced to what names it.
const QByteArray NotaSIEC =
    "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<document class=\"params\" docid=\"1\">\n"
    "<property name=\"valorecausa\" type=\"float\">1200.00</property>\n"
    "<property name=\"ufficio\" type=\"string\">0580910098</property>\n"
    "<property name=\"codiceoggetto\" type=\"string\">511010</property>\n</document>\n";

// A saved note reopened as the wizard starts its run: read, then made the note of the run.
TRiaperturaNIR Riapri(const QString &Base, const QByteArray &Xml)
{
    TRiaperturaNIR R = RiapriNotaNIR(Base, Xml);
    AdottaNotaRiaperta(R);
    return R;
}

class Riapertura : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        Base = Dir.filePath(QStringLiteral("Causa Rossi"));
    }
    void TearDown() override { PulisciNIR(); }
    void Scrivi(const QString &File, const QByteArray &Dati)
    {
        QFile F(File);
        ASSERT_TRUE(F.open(QIODevice::WriteOnly));
        F.write(Dati);
    }
    // A standard note as the print saves it: its XML and its information file.
    QByteArray SalvaSICC(int TipoContributo)
    {
        const TRecordNota P = NotaSICCTipica();
        TRecordNota Q = P;
        Q.DateVersamento->ContribUni.Tipo = TipoContributo;
        Q.DateVersamento->ContribUni.Importo = Currency();
        const QByteArray Xml = GetTestoFinaleNota(Q);
        SalvaInfoNotaNIR(Base + QStringLiteral(".ini"), gNIRSistema, gNIRCodUfficio, TipoContributo);
        PulisciNIR();
        return Xml;
    }
    QTemporaryDir Dir;
    QString Base;
    TInterazioneTest Utente;
};

TEST_F(Riapertura, ANewNoteStartsEmpty)
{
    gNIRSistema = QStringLiteral("SICC");
    gNIRLettoXmlSave = true;
    const TRiaperturaNIR R = Riapri(QString(), QByteArray());
    EXPECT_TRUE(gNIRSistema.isEmpty());
    EXPECT_FALSE(gNIRLettoXmlSave);
    EXPECT_TRUE(R.NoteBase.isEmpty());
    EXPECT_TRUE(R.Avviso.isEmpty());
}

TEST_F(Riapertura, ASavedNoteComesBackWithItsRegisterOfficeAndName)
{
    const QByteArray Xml = SalvaSICC(2);
    const TRiaperturaNIR R = Riapri(Base, Xml);
    EXPECT_TRUE(R.Letto);
    EXPECT_TRUE(gNIRLettoXmlSave);
    EXPECT_EQ(R.NoteBase, Base);
    EXPECT_TRUE(R.Avviso.isEmpty());
    EXPECT_EQ(gNIRSistema, QStringLiteral("SICC"));
    EXPECT_EQ(gNIRCodUfficio, QStringLiteral("0580910098"));
    EXPECT_EQ(gNIRCodOggetto, QStringLiteral("140999"));
    EXPECT_EQ(Utente.Clessidre, (QList<bool>{true, false}));
}

// A justice of the peace note carries no payment reference: whether the fee was
// paid comes from the information file, not from a guess on the reference.
TEST_F(Riapertura, AJusticeOfThePeaceFeePaidOrNotComesBackAsChosen)
{
    for (int Tipo : {int(cuVersato), int(cuNonVersato)}) {
        SCOPED_TRACE(Tipo);
        NotaBase(QStringLiteral("GDP"));
        TRecordNota P = PagineDellaNota();
        P.DateVersamento->ContribUni.Tipo = Tipo;
        P.DateVersamento->ContribUni.EstremiVersamento.clear();
        const QByteArray Xml = GetTestoFinaleNota(P);
        SalvaInfoNotaNIR(Base + QStringLiteral(".ini"), gNIRSistema, gNIRCodUfficio, Tipo);
        PulisciNIR();
        const TRiaperturaNIR R = Riapri(Base, Xml);
        ASSERT_TRUE(R.Letto);
        EXPECT_EQ(gNIRContribUni.Tipo, Tipo);
    }
}

TEST_F(Riapertura, TheExemptionOfTheCourtFeeComesBackWithItsKind)
{
    // Kept in the information file: no question.
    for (int Tipo : {3, 4}) {
        const QByteArray Xml = SalvaSICC(Tipo);
        const TRiaperturaNIR R = Riapri(Base, Xml);
        EXPECT_EQ(gNIRContribUni.Tipo, Tipo);
        EXPECT_FALSE(R.EsenzioneDaChiedere) << Tipo;
    }
    // A note saved before the information file kept it: the user is asked.
    const QByteArray Xml = SalvaSICC(3);
    Scrivi(Base + QStringLiteral(".ini"), "[InfoExtra]\nSistema=SICC\nUfficio=0580910098\n");
    const TRiaperturaNIR R = Riapri(Base, Xml);
    EXPECT_TRUE(R.EsenzioneDaChiedere);
    EXPECT_EQ(gNIRContribUni.Tipo, 0);
    // Reopening asks nothing itself: the wizard asks the question it returns.
    EXPECT_TRUE(Utente.Messaggi.isEmpty());
    const TDomandaNIR D = DomandaEsenzioneNIR();
    EXPECT_EQ(D.Bottone1, QStringLiteral("Art. &32"));
    EXPECT_EQ(D.Bottone2, QStringLiteral("Art. &19"));
    RispostaEsenzioneNIR(2);
    EXPECT_EQ(gNIRContribUni.Tipo, 4);
    RispostaEsenzioneNIR(1);
    EXPECT_EQ(gNIRContribUni.Tipo, 3);
    // A fee that is not exempt is what the note says, whatever the file keeps.
    const QByteArray Versato = SalvaSICC(2);
    Scrivi(Base + QStringLiteral(".ini"),
           "[InfoExtra]\nSistema=SICC\nUfficio=0580910098\nTipoContributo=3\n");
    const TRiaperturaNIR V = Riapri(Base, Versato);
    EXPECT_EQ(gNIRContribUni.Tipo, 1);   // no payment reference: "Non versato", as the reader says
    EXPECT_FALSE(V.EsenzioneDaChiedere);
}

TEST_F(Riapertura, ANoteThatDidNotComeFromTheFileIsNeverSavedOverIt)
{
    const QByteArray Xml = SalvaSICC(2);
    struct Caso {
        const char *Nome;
        QByteArray Ini;   // empty: no information file
        QByteArray Testo;
        const char *Avviso;   // the message begins so
    };
    const Caso Casi[] = {
        {"no information file", {}, Xml, "Manca il file di informazioni della nota "},
        {"no register", "[InfoExtra]\nUfficio=0580910098\n", Xml, "Il file di informazioni "},
        {"no note in the XML", "[InfoExtra]\nSistema=SICC\n", "<?xml version=\"1.0\"?><Altro/>", "Il file "},
        {"empty file", "[InfoExtra]\nSistema=SICC\n", "", "Il file "},
        {"insolvency note without its file",
         {},
         "<document class=\"params\"><property name=\"valore\"/></document>",
         "Manca il file di informazioni della nota "},
    };
    for (const Caso &C : Casi) {
        QFile::remove(Base + QStringLiteral(".ini"));
        if (!C.Ini.isEmpty()) Scrivi(Base + QStringLiteral(".ini"), C.Ini);
        const TRiaperturaNIR R = Riapri(Base, C.Testo);
        EXPECT_TRUE(R.NoteBase.isEmpty()) << C.Nome;
        EXPECT_TRUE(R.Avviso.startsWith(QString::fromUtf8(C.Avviso)))
            << C.Nome << ": " << R.Avviso.toStdString();
        EXPECT_TRUE(R.Avviso.contains(QStringLiteral("salvata con un nuovo nome"))) << C.Nome;
        EXPECT_FALSE(gNIRLettoXmlSave) << C.Nome;
    }
}

TEST_F(Riapertura, AnEnforcementNoteNamesItsOwnRegisterAndOffice)
{
    const TRiaperturaNIR R = Riapri(Base, NotaSIEC);
    EXPECT_EQ(R.NoteBase, Base);
    EXPECT_TRUE(R.Avviso.isEmpty());
    EXPECT_TRUE(R.Letto);
    EXPECT_EQ(gNIRSistema, QStringLiteral("SIEC"));
    EXPECT_EQ(gNIRCodUfficio, QStringLiteral("0580910098"));
    EXPECT_EQ(gNIRCodOggetto, QStringLiteral("511010"));
    EXPECT_EQ(gNIRCodRuolo, QStringLiteral("5"));   // the rite from the subject
    // The information file, when there is one, says it first.
    Scrivi(Base + QStringLiteral(".ini"), "[InfoExtra]\nSistema=SIEC\nUfficio=0010000001\n");
    Riapri(Base, NotaSIEC);
    EXPECT_EQ(gNIRCodUfficio, QStringLiteral("0010000001"));
    EXPECT_TRUE(InfoExtraDaXml("non xml <").Sistema.isEmpty());
}

// An insolvency note comes back with what its pages show: the kinds of business
// and of creditor by their codes, the fee, the lawyers. One that holds none of its
// pages' data is compiled anew and saved under a new name, never over its file.
TEST_F(Riapertura, AnInsolvencyNoteIsReadBackWithWhatItsPagesShow)
{
    Scrivi(Base + QStringLiteral(".ini"), "[InfoExtra]\nSistema=APC\nUfficio=0580910098\n");
    const QByteArray Nota = R"(<?xml version="1.0" encoding="ISO-8859-1"?>
<document class="params">
<property name="manuale" type="boolean">false</property>
<property name="valore" type="float">1234.50</property>
<property name="tipoapertura" type="string">0000</property>
<property name="tipoiscrizione" type="string">PREF</property>
<property name="esente" type="boolean">false</property>
<property name="importocf" type="float">98.00</property>
<subDocuments class="parti">
<document class="parti" docid="0">
<property name="cognome" type="string">INPS</property>
<property name="datanascita" type="date"/>
<property name="provincia" type="string">RM</property>
<property name="codicefiscale" type="string">80078750587</property>
<property name="idtipocred" type="string">%1</property>
</document>
</subDocuments>
<subDocuments class="debitore">
<document class="debitore" docid="1">
<property name="formasocietaria" type="string">%2</property>
<property name="nome" type="string">PIO</property>
<property name="cognome" type="string">NERI</property>
<property name="ragionesociale" type="string">ACME</property>
<property name="codicefiscaledeb" type="string">01234567897</property>
<property name="partitaiva" type="string">01234567897</property>
</document>
</subDocuments>
<subDocuments class="avvocati">
<document class="avvocati" docid="1">
<property name="cognome" type="string">Bianchi</property>
<property name="numerotessera" type="string">1234</property>
</document>
</subDocuments>
</document>)";
    const struct {
        const char *Creditore, *Forma;
        int Categoria, SottoCategoria, TipoImpresa, Ragione;
        const char *Cognome;
    } Casi[] = {
        {"61", "SR", 5, 0, 2, 42, ""},        // Ente previdenziale / Inps; a company
        {"99", "SDF", 7, -1, 1, 0, "NERI"},   // Non specificato; a de facto partnership
        {"77", "XX", -1, -1, 2, -1, ""},      // codes of no table: nothing chosen
    };
    for (const auto &C : Casi) {
        const TRiaperturaNIR R = Riapri(
            Base,
            QString::fromLatin1(Nota).arg(QLatin1String(C.Creditore), QLatin1String(C.Forma)).toLatin1());
        EXPECT_TRUE(R.Letto) << C.Forma;
        EXPECT_EQ(R.NoteBase, Base);
        EXPECT_TRUE(R.Avviso.isEmpty());
        EXPECT_EQ(gNIRSistema, QStringLiteral("APC"));
        EXPECT_EQ(gNIRCodUfficio, QStringLiteral("0580910098"));
        EXPECT_EQ(gNIRValoreControversia, Currency::FromRaw(12345000));
        EXPECT_EQ(gNIRTipoApertura, TTipoApertura::Creditore);
        EXPECT_EQ(gNIRContribUni.Tipo, cuVersato);
        EXPECT_EQ(gNIRContribUni.Importo, Currency::FromRaw(980000));
        EXPECT_EQ(gNIRCreditoreAPC.Cognome, QStringLiteral("INPS"));
        EXPECT_EQ(gNIRCreditoreAPC.Provincia, QStringLiteral("RM"));
        EXPECT_EQ(gNIRCreditoreAPC.DataNascita, DataNulla);
        EXPECT_EQ(gNIRCreditoreAPC.IdxCategoria, C.Categoria) << C.Creditore;
        EXPECT_EQ(gNIRCreditoreAPC.IdxSottoCategoria, C.SottoCategoria) << C.Creditore;
        EXPECT_EQ(gNIRDebitoreAPC.IdxTipoImpresa, C.TipoImpresa) << C.Forma;
        EXPECT_EQ(gNIRDebitoreAPC.IdxRagioneSociale, C.Ragione) << C.Forma;
        EXPECT_EQ(gNIRDebitoreAPC.Cognome, QLatin1String(C.Cognome)) << C.Forma;
        EXPECT_EQ(gNIRDebitoreAPC.Denominazione, QStringLiteral("ACME"));
        EXPECT_EQ(gNIRDebitoreAPC.PartitaIVA, QStringLiteral("01234567897"));
        ASSERT_EQ(gNIRArAvvocati.size(), 1);
        EXPECT_EQ(gNIRArAvvocati[0].Cognome, QStringLiteral("BIANCHI"));
    }

    const TRiaperturaNIR R = Riapri(Base, "<document class=\"params\"/>");
    EXPECT_FALSE(R.Letto);
    EXPECT_TRUE(R.NoteBase.isEmpty());
    EXPECT_FALSE(R.Avviso.isEmpty());
    EXPECT_EQ(gNIRSistema, QStringLiteral("APC"));
    EXPECT_EQ(gNIRTipoApertura, TTipoApertura::Nessuna);
}

// The XML of an enforcement or insolvency note gives the other lawyers without an
// address: it comes back from the information file, or for a note saved before the
// file kept it from the address book, and only to the lawyer of that codice fiscale.
TEST_F(Riapertura, TheOtherLawyersOfAnEnforcementNoteComeBackWithTheirAddress)
{
    struct TCaso {
        const char *Nome;
        const char *Sistema;
        bool IniCompleto;        // the information file as the print writes it
        const char *Rubrica;     // codice fiscale of the one address-book entry
        const char *Indirizzo;   // the address the second lawyer gets
    };
    const TCaso Casi[] = {
        {"SIEC dal file di informazioni", "SIEC", true, "", "VIA PO 2"},
        {"APC dal file di informazioni", "APC", true, "", "VIA PO 2"},
        {"file di informazioni prima della rubrica", "SIEC", true, "CFVERDI", "VIA PO 2"},
        {"nota salvata prima: dalla rubrica", "SIEC", false, "cfverdi", "PIAZZA DUOMO 5"},
        {"rubrica di un altro avvocato", "SIEC", false, "CFNERI", ""},
    };
    for (const TCaso &C : Casi) {
        SCOPED_TRACE(C.Nome);
        NotaDelCreditore(QString::fromLatin1(C.Sistema),
                         IsSIEC(QString::fromLatin1(C.Sistema)) ? QStringLiteral("511010") : QString());
        gNIRTipoApertura = TTipoApertura::PubblicoMinistero;
        AggiungiAvvocato(QStringLiteral("ROSSI"));
        AggiungiAvvocato(QStringLiteral("VERDI"));
        gNIRArAvvocati[1].Recapito = {QStringLiteral("VIA PO 2"), QStringLiteral("10100"),
                                      QStringLiteral("TORINO"), QStringLiteral("TO")};
        const TDatiAvvocato Secondo = gNIRArAvvocati[1];
        const TRecordNota P = PagineDellaNota();
        const QByteArray Xml = GetTestoFinaleNota(P);
        ASSERT_FALSE(Xml.contains("VIA PO")) << "the XML carries only the first lawyer's address";
        const TInfoExtra Info = InfoExtraDellaNota(gNota, -1);
        ScriviInfoExtra(Base + QStringLiteral(".ini"),
                        C.IniCompleto ? Info : TInfoExtra{Info.Sistema, Info.Ufficio, -1, {}});
        if (*C.Rubrica) {
            TAvvocatoEle V;
            V.CodiceFiscale = QString::fromLatin1(C.Rubrica);
            V.Indirizzo = QStringLiteral("PIAZZA DUOMO 5");
            V.Cap = QStringLiteral("20121");
            V.Comune = QStringLiteral("MILANO");
            V.Provincia = QStringLiteral("MI");
            GlobAvvocati = {V};
        }
        PulisciNIR();
        const TRiaperturaNIR R = Riapri(Base, Xml);
        GlobAvvocati.clear();
        ASSERT_TRUE(R.Letto);
        ASSERT_EQ(gNIRArAvvocati.size(), 2);
        EXPECT_EQ(gNIRArAvvocati[1].Recapito.Indirizzo, QString::fromLatin1(C.Indirizzo));
        if (C.IniCompleto) {
            EXPECT_EQ(gNIRArAvvocati[1].Recapito, Secondo.Recapito);
            // Printed again, the information file is the same.
            EXPECT_EQ(InfoExtraDellaNota(gNota, -1).AltriAvvocati, Info.AltriAvvocati);
        }
    }
    // Nothing of the kind for a standard note, whose XML carries every address.
    NotaBase(QStringLiteral("SICC"));
    AggiungiAvvocato(QStringLiteral("VERDI"));
    EXPECT_TRUE(InfoExtraDellaNota(gNota, -1).AltriAvvocati.isEmpty());
}

TEST_F(Riapertura, AMalformedNoteRaisesTheReadersError)
{
    Scrivi(Base + QStringLiteral(".ini"), "[InfoExtra]\nSistema=SICC\n");
    EXPECT_ANY_THROW(Riapri(Base, "<IscrizioneNotaRuolo><Parti><Parte></Parti>"));
    EXPECT_EQ(Utente.Clessidre, (QList<bool>{true, false}));   // the pointer comes back
}

}   // namespace
