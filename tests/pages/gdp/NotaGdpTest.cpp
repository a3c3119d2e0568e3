// From the panels to paper and back: a press registration with two periodicity
// lines and a GDP opposition to an administrative sanction with two records and a
// tax bill, printed from what the panels give. The saved XML is read by pugixml
// and by the program's reader back to the panels' data, the printed page shows
// them, and every barcode decodes (zxing) to the XML.
#include "SupportoGdp.h"

#include "tests/support/LettoreBarcode.h"
#include "tests/support/NotaDiProva.h"
#include "tests/support/StampaDiProva.h"
#include "Src/model/NIRLettura.h"
#include "Src/model/NIRXml.h"
#include "Src/model/RecordNota.h"
#include "Src/model/RegoleSpecifici.h"
#include "Src/output/StampaNota.h"
#include "Src/pages/specifici/PannelloPeriodici.h"
#include "Src/pages/specifici/PannelloVerbali.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <pugixml.hpp>

namespace {

// Fixture for the two print tests. Each test gets its own temporary folder, Lavoro, for the images
// and the print output, and the model is cleared after each test.
class NotaGdp : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes gtest skip the test body, so no test prints into a folder
    // that does not exist.
    void SetUp() override { ASSERT_TRUE(Lavoro.isValid()); }
    void TearDown() override { PulisciNIR(); }

    // The note of the model with the case-specific record Dati, printed into a
    // folder of its own: the XML, checked against its barcodes and its page.
    QByteArray Stampa(const std::function<void(TRecordDatiSpecificiCausa &)> &Dati, QString &Pagina)
    {
        // The note starts from the model that the test body prepared with NotaDaStampare. The two
        // parties are fixed here, so the only thing that differs between tests is the
        // case-specific record.
        TRecordNota N = RecordNotaDaModello();
        N.Attore = ParteDiProva(tpAttore, QStringLiteral("ROSSI"), QStringLiteral("MARIO"));
        N.Convenuto = ParteDiProva(tpConvenuto, QStringLiteral("COMUNE DI ROMA"), QString(), 1);
        // The callback fills the case-specific record, which is reached through a pointer. The
        // record taken from the model must therefore already hold one.
        Dati(*N.DatiSpecificiCausa);
        TOpzioniStampa O;
        O.CartellaImmagini = Lavoro.filePath(QStringLiteral("immagini"));
        ScriviImmaginiCheckBox(O.CartellaImmagini);
        O.CartellaStampa = Lavoro.filePath(QStringLiteral("stampa"));
        O.ApriBrowser = false;
        const TEsitoStampa E = StampaNIR(N, QString(), O);
        // If the print is refused, the messages the user would have seen are joined into the
        // failure output, so the reason shows in the test log.
        EXPECT_TRUE(E.Completata) << Utente.Testi().join(u'\n').toStdString();
        EXPECT_GE(E.NumImmagini, 1);
        QByteArray Letto;
        // Images are numbered from 1 and named prefix, index, ".bmp". Each must hold exactly one
        // PDF417 symbol, and the payloads joined in order must equal the XML. With three images,
        // symbol 1 + symbol 2 + symbol 3 == TestoXML. value(0) gives an empty array when nothing
        // was read, so a missing symbol shows up as a mismatch at the check below instead of an
        // out-of-range access.
        for (int i = 1; i <= E.NumImmagini; ++i) {
            const QList<QByteArray> Simboli = LeggiPDF417DaFile(
                QDir(E.Cartella).filePath(E.Prefisso + QString::number(i) + QStringLiteral(".bmp")));
            EXPECT_EQ(Simboli.size(), 1) << "image " << i;
            Letto += Simboli.value(0);
        }
        EXPECT_EQ(Letto, E.TestoXML);
        QFile F(QDir(E.Cartella).filePath(NomePaginaHTML));
        EXPECT_TRUE(F.open(QIODevice::ReadOnly));
        // The page is read as Latin-1. The checks below expect non-ASCII text as HTML entities,
        // for example À as &#192;.
        Pagina = QString::fromLatin1(F.readAll());
        return E.TestoXML;
    }

    // The note read back into an emptied model, as reopening does.
    static void Rileggi(const QByteArray &Xml, const QString &Sistema)
    {
        // Both the model and its id counter are reset before parsing, as reopening a note does. An
        // ASSERT inside this helper only returns from the helper, so the caller carries on after a
        // failed parse.
        PulisciNIR();
        ResetIdNIR();
        gNIRSistema = Sistema;
        ASSERT_TRUE(ParseXMLNIR(Xml));
    }

    // QTemporaryDir removes itself and its contents when the fixture is destroyed.
    QTemporaryDir Lavoro;
    TInterazioneTest Utente;
};

// The string() of an XPath in Doc.
QString X(const pugi::xml_document &Doc, const char *XPath)
{
    // For a node set, pugixml's string value is that of the first node, or empty when there is
    // none. A missing element therefore compares equal to an empty QString, and count() comes back
    // as text such as "2".
    return QString::fromUtf8(pugi::xpath_query(XPath).evaluate_string(Doc).c_str());
}

TEST_F(NotaGdp, APressRegistrationWithTwoPeriodicityLines)
{
    NotaDaStampare(QStringLiteral("SIVG"), QStringLiteral("400000"));
    TDatiSpecCausa4 D;
    D.Titolo = QStringLiteral("LA GAZZETTA DI CITTÀ <&>");
    D.Sede = QStringLiteral("ROMA");
    D.LuogoPubblicazione = QStringLiteral("FROSINONE");
    D.CognomeEditore = QStringLiteral("EDIZIONI NICCOLÒ SRL");
    D.CognomeDirResponsabile = QStringLiteral("BIANCHI");
    D.NomeDirResponsabile = QStringLiteral("ANNA");
    // Each line takes its code and description from the tables by the same index. As the checks
    // below show, 8 and 7 give "ST" and "01", and 4 and 0 give "IN" and "11".
    for (const auto &[Diff, Per, Periodo, Note] :
         {std::tuple{8, 7, "Tutto l'anno", ""}, std::tuple{4, 0, "", "Aggiornamento continuo"}}) {
        TPeriodico L;
        L.IdxDiffusione = Diff;
        L.CodDiffusione = CodDiffusione[Diff];
        L.DesDiffusione = DesDiffusione[Diff];
        L.IdxPeriodicita = Per;
        L.CodPeriodicita = CodPeriodicita[Per];
        L.DesPeriodicita = DesPeriodicita[Per];
        L.Periodo = QString::fromUtf8(Periodo);
        L.Note = QString::fromUtf8(Note);
        D.Periodicita << L;
    }
    TOspite<TPannelloPeriodici> O;
    TPannelloPeriodici &P = *O.Pannello;
    P.Imposta(D);
    // The panel must accept its data first, because what is printed is the panel's Dati and not D.
    ASSERT_TRUE(P.Convalida());

    QString Pagina;
    // Printing from P.Dati() makes the round trip pass through the panel.
    const QByteArray Xml = Stampa([&](TRecordDatiSpecificiCausa &R) { R.Causa4 = P.Dati(); }, Pagina);
    pugi::xml_document Doc;
    ASSERT_TRUE(Doc.load_buffer(Xml.constData(), Xml.size()));
// The prefix is pasted onto each XPath literal and undefined after the checks.
#define STAMPA "/IscrizioneNotaRuolo/DatiAggiuntiviIscrRegistroStampa/"
    // The characters <, & and > in the title are escaped in the XML and read back unchanged.
    EXPECT_EQ(X(Doc, STAMPA "Titolo"), QStringLiteral("LA GAZZETTA DI CITTÀ <&>"));
    EXPECT_EQ(X(Doc, STAMPA "CognomeEditore"), QStringLiteral("EDIZIONI NICCOLÒ SRL"));
    // NomeEditore is empty in D, yet exactly one element is written for it.
    EXPECT_EQ(X(Doc, "count(" STAMPA "NomeEditore)"), QStringLiteral("1"));
    EXPECT_EQ(X(Doc, "count(" STAMPA "Periodicita/Diffusione)"), QStringLiteral("2"));
    EXPECT_EQ(X(Doc, STAMPA "Periodicita/Diffusione[1]/Tipo"), QStringLiteral("ST"));
    EXPECT_EQ(X(Doc, STAMPA "Periodicita/Diffusione[1]/Periodicita"), QStringLiteral("01"));   // "Quotidiano"
    EXPECT_EQ(X(Doc, STAMPA "Periodicita/Diffusione[1]/Periodo"), QStringLiteral("Tutto l'anno"));
    EXPECT_EQ(X(Doc, STAMPA "Periodicita/Diffusione[2]/Tipo"), QStringLiteral("IN"));
    EXPECT_EQ(X(Doc, STAMPA "Periodicita/Diffusione[2]/Periodicita"), QStringLiteral("11"));   // "Altro"
    EXPECT_EQ(X(Doc, STAMPA "Periodicita/Diffusione[2]/Note"), QStringLiteral("Aggiornamento continuo"));
    // The second line, whose Periodo is empty, has exactly four child elements. This pins down
    // what an empty value produces.
    EXPECT_EQ(X(Doc, "count(" STAMPA "Periodicita/Diffusione[2]/*)"), QStringLiteral("4"));
#undef STAMPA

    // On the page the title is entity-encoded: À becomes &#192; and <&> becomes &lt;&amp;&gt;.
    EXPECT_TRUE(
        Pagina.contains(QStringLiteral("<b>TITOLO</b>&nbsp;LA GAZZETTA DI CITT&#192; &lt;&amp;&gt;")));
    EXPECT_TRUE(Pagina.contains(QStringLiteral("Diffusione: Stampa <BR> Periodicita': Quotidiano")));
    EXPECT_TRUE(Pagina.contains(QStringLiteral("Diffusione: Rete Internet <BR> Periodicita': Altro")));

    // Read back, the note gives the panel the very data it printed, and again the same element.
    Rileggi(Xml, QStringLiteral("SIVG"));
    // Parsing fills the global model record, which must equal D field by field.
    EXPECT_EQ(Testo(gNIRDatiSpecCausa4), Testo(D));
    TOspite<TPannelloPeriodici> Riaperto;
    Riaperto.Pannello->Imposta(RecordDatiSpecificiCausaDaModello().Causa4);
    EXPECT_EQ(Testo(Riaperto.Pannello->Dati()), Testo(D));
    TRecordNota N = RecordNotaDaModello();
    N.DatiSpecificiCausa->Causa4 = Riaperto.Pannello->Dati();
    const QString Elemento = QStringLiteral("DatiAggiuntiviIscrRegistroStampa>");
    // The data of the reopened panel, serialised again, must give the same fragment around the
    // element as the printed XML.
    EXPECT_EQ(TraFrammenti(QString::fromLatin1(GetTestoFinaleNota(N)), Elemento, Elemento),
              TraFrammenti(QString::fromLatin1(Xml), Elemento, Elemento));
}

TEST_F(NotaGdp, AnOppositionToASanctionWithTwoRecordsAndATaxBill)
{
    NotaDaStampare(QStringLiteral("GDP"), QStringLiteral("180001"));
    TDatiSpecCausa12 D;
    // The date is stored as yyyyMMdd and printed as "05/01/2024". Index 6 gives "Eccesso di
    // Velocita".
    D.Verbali = {Verbale(QStringLiteral("PL/2024/77"), QStringLiteral("20240105"), 6, QStringLiteral("5"))};
    // The record under the bill uses the defaults of Verbale: DataNulla, index 3 and points "0".
    // It prints as an empty DataVerbale, "ZTL" and "0".
    D.Cartelle = {{QStringLiteral("09720240012345678"), {Verbale(QStringLiteral("A-1"))}}};
    TOspite<TPannelloVerbali> O;
    TPannelloVerbali &P = *O.Pannello;
    P.Imposta(D);
    ASSERT_TRUE(P.Convalida());

    QString Pagina;
    const QByteArray Xml = Stampa([&](TRecordDatiSpecificiCausa &R) { R.Causa12 = P.Dati(); }, Pagina);
    pugi::xml_document Doc;
    ASSERT_TRUE(Doc.load_buffer(Xml.constData(), Xml.size()));
#define OSA "/IscrizioneNotaRuolo/DatiAggiuntiviOSA/"
    // The standalone record is written before any CartellaOSA.
    EXPECT_EQ(X(Doc, "name(" OSA "*[1])"), QStringLiteral("Verbale"));
    EXPECT_EQ(X(Doc, OSA "Verbale/NumeroVerbale"), QStringLiteral("PL/2024/77"));
    EXPECT_EQ(X(Doc, OSA "Verbale/DataVerbale"), QStringLiteral("05/01/2024"));
    EXPECT_EQ(X(Doc, OSA "Verbale/Motivazione"), QStringLiteral("Eccesso di Velocita"));
    EXPECT_EQ(X(Doc, OSA "Verbale/PerditaPunti"), QStringLiteral("5"));
    EXPECT_EQ(X(Doc, "count(" OSA "CartellaOSA)"), QStringLiteral("1"));
    EXPECT_EQ(X(Doc, OSA "CartellaOSA/NUMCARTELLA"), QStringLiteral("09720240012345678"));
    EXPECT_EQ(X(Doc, OSA "CartellaOSA/TIPOCARTELLA"), QStringLiteral("CART"));
    EXPECT_EQ(X(Doc, OSA "CartellaOSA/Verbale/NumeroVerbale"), QStringLiteral("A-1"));
    EXPECT_EQ(X(Doc, OSA "CartellaOSA/Verbale/DataVerbale"), QString());
    EXPECT_EQ(X(Doc, OSA "CartellaOSA/Verbale/Motivazione"), QStringLiteral("ZTL"));
    EXPECT_EQ(X(Doc, OSA "CartellaOSA/Verbale/PerditaPunti"), QStringLiteral("0"));
#undef OSA

    // These strings are ASCII, so reading the page as Latin-1 does not affect the search.
    for (const char *C : {"PL/2024/77", "05/01/2024", "Eccesso di Velocita", "09720240012345678", "A-1"})
        EXPECT_TRUE(Pagina.contains(QString::fromUtf8(C))) << C;

    Rileggi(Xml, QStringLiteral("GDP"));
    EXPECT_EQ(Testo(gNIRDatiSpecCausa12), Testo(D));
    TOspite<TPannelloVerbali> Riaperto;
    Riaperto.Pannello->Imposta(RecordDatiSpecificiCausaDaModello().Causa12);
    // The reopened panel must show the same tree, node for node, as the panel that printed.
    EXPECT_EQ(Albero(Riaperto.Pannello->treeVerbaliOSA), Albero(P.treeVerbaliOSA));
    TRecordNota N = RecordNotaDaModello();
    N.DatiSpecificiCausa->Causa12 = Riaperto.Pannello->Dati();
    const QString Elemento = QStringLiteral("DatiAggiuntiviOSA>");
    EXPECT_EQ(TraFrammenti(QString::fromLatin1(GetTestoFinaleNota(N)), Elemento, Elemento),
              TraFrammenti(QString::fromLatin1(Xml), Elemento, Elemento));
}

}   // namespace
