// A new note of each standard register typed from the first page to the print,
// then reopened from its file and walked again unchanged. What is checked comes
// from outside the wizard where it can: the saved XML parsed by pugixml and read
// back by the program's reader, the information file, both printable pages, and
// every barcode decoded by zxing.
#include "Percorso.h"

#include "tests/support/LettoreBarcode.h"
#include "tests/pages/date/SupportoDate.h"
#include "tests/pages/parti/SupportoParti.h"

#include "Src/model/NIRLettura.h"
#include "Src/model/RegoleCausa.h"
#include "Src/model/RegoleParti.h"
#include "Src/refdata/AppLibAvvio.h"

#include <QDir>
#include <QFileInfo>
#include <pugixml.hpp>

#include <cctype>

namespace {

// ---------------------------------------------------------------- the checks

QString Descrivi(const TDatiAvvocato &A)
{
    return QStringList{A.Cognome,
                       A.Nome,
                       A.CodiceFiscale,
                       A.TesseraNumero,
                       A.NumAvvocato,
                       A.EMail,
                       A.Pec,
                       A.Recapito.Indirizzo,
                       A.Recapito.Cap,
                       A.Recapito.Comune,
                       A.Recapito.Provincia}
        .join(u'|');
}

// The note read back by the program's reader, as the pages show it, against the
// note that went to the print.
void LettaComeStampata(const TNotaStampata &N, const QByteArray &Xml, const TInfoExtra &Info)
{
    PulisciNIR();
    ResetIdNIR();
    gNIRSistema = N.Sistema;
    ASSERT_TRUE(ParseXMLNIR(Xml));
    const TRecordNota &P = N.Pagine;
    ASSERT_TRUE(P.AttoIntroduttivo && P.Oggetto && P.DateVersamento && P.Attore);
    EXPECT_EQ(RecordAttoIntroduttivoDaModello(), *P.AttoIntroduttivo);
    EXPECT_EQ(RecordOggettoDaModello().CodOggetto, P.Oggetto->CodOggetto);
    TRecordDateVersamento Date = RecordDateVersamentoDaModello();
    // The note says only "exempt": which exemption, its information file says.
    if (Date.ContribUni.Tipo == cuEsente) Date.ContribUni.Tipo = Info.TipoContributo;
    EXPECT_EQ(Descrivi(Date), Descrivi(*P.DateVersamento));
    EXPECT_EQ(Differenze(ValoriPartePagina(gNIRAttorePrinc, N.Sistema), P.Attore->Parte), QStringList());
    if (P.Convenuto && !P.Convenuto->Parte.IdParte.isEmpty()) {
        EXPECT_EQ(Differenze(ValoriPartePagina(gNIRConvenutoPrinc, N.Sistema), P.Convenuto->Parte),
                  QStringList());
    } else {
        EXPECT_TRUE(gNIRConvenutoPrinc.IdParte.isEmpty()) << gNIRConvenutoPrinc.Cognome.toStdString();
    }
    const auto Lista = [&N](const TArValoriParte &Lette, const TArValoriParte &Stampate) {
        ASSERT_EQ(Lette.size(), Stampate.size());
        for (qsizetype i = 0; i < Lette.size(); ++i)
            EXPECT_EQ(Differenze(ValoriPartePagina(Lette[i], N.Sistema), Stampate[i]), QStringList()) << i;
    };
    Lista(gNIRArAltriAttori, N.AltriAttori);
    Lista(gNIRArAltriConvenuti, N.AltriConvenuti);
    // A lawyer picked from the book keeps the book's mail addresses, hidden and
    // never written outside GDP.
    ASSERT_EQ(gNIRArAvvocati.size(), N.Avvocati.size());
    for (qsizetype i = 0; i < N.Avvocati.size(); ++i) {
        TDatiAvvocato Stampato = N.Avvocati[i];
        if (!IsGDP(N.Sistema)) Stampato.EMail = Stampato.Pec = QString();
        EXPECT_EQ(Descrivi(gNIRArAvvocati[i]), Descrivi(Stampato));
    }
    PulisciNIR();
}

// The saved XML as another program reads it.
void XmlDaFuori(const QByteArray &Xml, const TCasoPercorso &C)
{
    pugi::xml_document Doc;
    const pugi::xml_parse_result R = Doc.load_buffer(Xml.constData(), size_t(Xml.size()));
    ASSERT_TRUE(R) << R.description();
    EXPECT_TRUE(Xml.startsWith("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"))
        << Xml.left(60).toStdString();
    EXPECT_FALSE(Xml.contains('\r'));
    QStringList Parti;
    for (const pugi::xpath_node &X : Doc.select_nodes("//Parte")) {
        const pugi::xml_node P = X.node();
        Parti << QString::fromUtf8(P.attribute("Tipo").value()) + u':'
                + QString::fromUtf8(P.child("CognomeODenominazione").child_value());
    }
    const bool GDP = IsGDP(QString::fromLatin1(C.Sistema));
    QStringList Attese = {QStringLiteral("%1:ROSSI").arg(Parti.value(0).section(u':', 0, 0)),
                          QStringLiteral("AS:GIALLI"), QStringLiteral("AS:GAMMA SRL")};
    if (!C.SenzaConvenuto) Attese << QStringLiteral("%1:DELTA SPA").arg(Parti.value(3).section(u':', 0, 0));
    EXPECT_EQ(Parti, Attese);
    if (!GDP) {
        EXPECT_TRUE(Parti.value(0).startsWith(u"AP:")) << Parti.value(0).toStdString();
    }
    const QString Oggetto = QString::fromUtf8(
        Doc.select_node("//CodiceRuoloMateriaOggetto").node().child_value());
    EXPECT_EQ(Oggetto, QString::fromLatin1(C.CodOggetto));
    const QByteArray Avvocato = TPercorso::AvvocatoScelto().CodiceFiscale.toLatin1();
    EXPECT_TRUE(Xml.contains(Avvocato));
    // The lawyer's PEC only where the register has it.
    EXPECT_EQ(Xml.contains("luca.verdi@pec.example.org"), GDP);
    EXPECT_EQ(Xml.contains("mario.rossi@pec.it"), GDP);
}

// The print's folder: both pages, and the barcodes giving back the saved bytes.
void StampaDaFuori(const TNotaStampata &N, const QByteArray &Xml, const QStringList &Aperti)
{
    const QString Cartella = N.Esito.Cartella;
    ASSERT_FALSE(Cartella.isEmpty());
    const QDir Dir(Cartella);
    const QString PaginaBarcode = Dir.filePath(QStringLiteral("DAZAVUZI_PDF417.html"));
    EXPECT_EQ(Aperti.value(Aperti.size() - 1), PaginaBarcode);
    const QByteArray Html1 = LeggiFile(PaginaBarcode);
    const QByteArray Html2 = LeggiFile(Dir.filePath(QStringLiteral("DAZAVUZI.html")));
    ASSERT_FALSE(Html1.isEmpty());
    ASSERT_FALSE(Html2.isEmpty());
    EXPECT_TRUE(Html2.endsWith("<FONT face=Arial size=1>versione software 3.4.0</font>"));
    for (const char *Nome : {"ROSSI", "GIALLI", "GAMMA SRL", "VERDI"}) {
        EXPECT_TRUE(Html1.contains(Nome)) << Nome;
        EXPECT_TRUE(Html2.contains(Nome)) << Nome;
    }
    ASSERT_GE(N.Esito.NumImmagini, 1);
    for (int i = 1; i <= N.Esito.NumImmagini; ++i) {
        const QString Nome = N.Esito.Prefisso + QString::number(i) + QStringLiteral(".bmp");
        EXPECT_TRUE(Html1.contains(Nome.toLatin1())) << Nome.toStdString();
    }
    const QByteArray Letto = LettoDaiBarcode(N.Esito);
    EXPECT_FALSE(
        Dir.exists(N.Esito.Prefisso + QString::number(N.Esito.NumImmagini + 1) + QStringLiteral(".bmp")));
    EXPECT_EQ(Letto.toStdString(), Xml.toStdString());
}

class NotaDigitata : public TPercorso, public ::testing::WithParamInterface<TCasoPercorso> { };

TEST_P(NotaDigitata, FromTheFirstPageToThePrintAndBackUnchanged)
{
    const TCasoPercorso &C = GetParam();
    const QString NomeNota = QStringLiteral("Causa %1").arg(QString::fromLatin1(C.Nome));
    CopioniNotaNuova(C, NomeNota);
    const TNotaStampata N = Esegui();
    EXPECT_EQ(Mostrate, PagineDelPercorso());
    EXPECT_EQ(Utente.Testi(), QStringList()) << "no message along the way";
    ASSERT_TRUE(N.Stampata);
    ASSERT_TRUE(N.Esito.Completata);
    const QString Base = PrivatePath + QStringLiteral("Note/") + NomeNota;
    EXPECT_EQ(N.NoteBase, Base);
    const QByteArray Xml = LeggiFile(Base + QStringLiteral(".xml"));
    ASSERT_FALSE(Xml.isEmpty());
    EXPECT_EQ(Xml, N.Esito.TestoXML);
    const TInfoExtra Info = LeggiInfoExtra(Base + QStringLiteral(".ini"));
    EXPECT_EQ(Info.Sistema, QString::fromLatin1(C.Sistema));
    EXPECT_EQ(Info.Ufficio, QString::fromLatin1(C.CodUfficio));
    XmlDaFuori(Xml, C);
    StampaDaFuori(N, Xml, Utente.DocumentiAperti);
    LettaComeStampata(N, Xml, Info);

    // Reopened from its file and confirmed page after page: the same note, saved
    // back in place.
    const QByteArray Ini = LeggiFile(Base + QStringLiteral(".ini"));
    Utente.Pulisci();
    Mostrate.clear();
    CopioniNotaInvariata();
    const TNotaStampata R = Esegui(Base, Xml);
    ASSERT_TRUE(R.Stampata) << Utente.Testi().join(u'|').toStdString();
    EXPECT_EQ(Mostrate, PagineDelPercorso());
    EXPECT_EQ(Utente.Testi(), QStringList{TInterazioneTest::DomandaSostituzione(QFileInfo(Base).fileName())});
    EXPECT_EQ(R.NoteBase, Base);
    EXPECT_EQ(LeggiFile(Base + QStringLiteral(".xml")).toStdString(), Xml.toStdString());
    EXPECT_EQ(LeggiFile(Base + QStringLiteral(".ini")), Ini);
    EXPECT_EQ(QDir(PrivatePath + QStringLiteral("Note")).entryList(QDir::Files).size(), 2);
}

INSTANTIATE_TEST_SUITE_P(Registri, NotaDigitata, ::testing::ValuesIn(CasiPercorso()),
                         [](const ::testing::TestParamInfo<TCasoPercorso> &I) {
                             std::string N;
                             for (const char *c = I.param.Nome; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) N += *c;
                             return N;
                         });

}   // namespace
