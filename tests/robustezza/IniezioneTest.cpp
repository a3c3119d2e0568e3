// Values that look like markup, scripts, addresses, shell commands or paths stay
// text: escaped in the pages, exact in the XML and the barcodes, never a file or a
// command of their own; and a note name never leads outside the notes folder.
#include "tests/support/CasaDiProva.h"
#include "tests/support/InterazioneTest.h"
#include "tests/support/LettoreBarcode.h"
#include "tests/support/NotaDiProva.h"
#include "Supporto.h"

#include "Src/model/FileNota.h"
#include "Src/output/HtmlBase.h"
#include "Src/output/StampaNota.h"
#include "Src/refdata/AppLibAvvio.h"

#include <QDir>
#include <QRegularExpression>

#include <gtest/gtest.h>
#include <pugixml.hpp>

namespace {

class Iniezione : public ::testing::Test {
protected:
    TCasaDiProva Casa;
    void SetUp() override { ASSERT_TRUE(Casa.Valida()); }
    void TearDown() override { PulisciNIR(); }

    // The typical note with Valore as party, office, subject and lawyer, printed
    // and saved under Nome.
    TEsitoStampa Stampa(const QString &Valore, const QString &Nome, TInterazioneTest &Utente)
    {
        TRecordNota P = NotaSICCTipica();
        P.Attore->Parte.Cognome = Valore;
        gNIRAttorePrinc.Cognome = Valore;
        gNIRDesUfficio = Valore;
        P.Oggetto->DesOggetto = Valore;
        gNIRArAvvocati[0].Cognome = Valore;
        const TNomeNotaNIR N = ControllaNomeNotaNIR(Nome);
        EXPECT_TRUE(N.Messaggio.isEmpty()) << N.Messaggio.toStdString();
        TOpzioniStampa O;
        O.CartellaStampa = Casa.Percorso(QStringLiteral("stampa-") + QString::number(++Stampe));
        const TEsitoStampa E = EseguiStampaNIR(P, N.Base, O);
        EXPECT_TRUE(E.Completata) << Utente.Testi().join(u'\n').toStdString();
        PulisciNIR();
        return E;
    }
    int Stampe = 0;
};

QString Pagina(const TEsitoStampa &E, const QString &Nome)
{
    return QString::fromLatin1(LeggiTutto(E.Cartella + Nome));
}

// The page's markup: every tag, in order.
QStringList Marcatori(const QString &Html)
{
    static const QRegularExpression Tag(QStringLiteral("<[^<>]*>"));
    QStringList L;
    for (auto It = Tag.globalMatch(Html); It.hasNext();)
        L << It.next().captured();
    return L;
}

// The same, with the print's number left out of the images' names.
QStringList SenzaNumeroDiStampa(QStringList Tag)
{
    static const QRegularExpression Numero(QStringLiteral("DAZAVUZI\\d+\\.bmp"));
    for (QString &T : Tag)
        T.replace(Numero, QStringLiteral("DAZAVUZI#.bmp"));
    return Tag;
}

// The text of an element, also when "]]>" split it across two CDATA sections.
QString TestoUnito(const pugi::xml_node &N)
{
    std::string S;
    for (const pugi::xml_node &C : N.children())
        S += C.value();
    return QString::fromStdString(S);
}

TEST_F(Iniezione, ValoriOstiliRestanoTesto)
{
    const QString Traccia = Casa.Percorso(QStringLiteral("iniettato"));
    const QStringList Ostili = {
        QStringLiteral("<script>alert('x')</script>"),
        QStringLiteral("\"><img src=x onerror=alert(1)>"),
        QStringLiteral("' onmouseover='alert(1)' x='"),
        QStringLiteral("javascript:alert(document.cookie)"),
        QStringLiteral("file:///etc/passwd"),
        QStringLiteral("$(touch %1); `touch %1` | cat && ls > %1; rm -rf ~").arg(Traccia),
        QStringLiteral("..\\..\\Windows/../../etc/passwd"),
        QStringLiteral("&lt;b&gt; &amp; <![CDATA[ ]]> <!-- -->"),
    };
    const QString Pagine[] = {NomePaginaHTML, NomePaginaPDF417HTML};
    const QRegularExpression Indirizzo(QStringLiteral("(?:src|href|action)\\s*=\\s*['\"]?([^'\" >]*)"),
                                       QRegularExpression::CaseInsensitiveOption);

    int N = 0;
    for (const QString &V : Ostili) {
        SCOPED_TRACE(V.toStdString());
        // A harmless value as long as V is in the XML (as CDATA, where only "]]>"
        // grows): as many barcode images.
        const int InXml = int(V.size() + 12 * V.count(QStringLiteral("]]>")));
        TInterazioneTest Utente;
        const TEsitoStampa Normale = Stampa(QString(InXml, u'X'), QStringLiteral("Base %1").arg(++N), Utente);
        const TEsitoStampa E = Stampa(V, QStringLiteral("Nota %1").arg(N), Utente);
        ASSERT_EQ(E.NumImmagini, Normale.NumImmagini);
        for (const QString &Nome : Pagine) {
            const QString Html = Pagina(E, Nome);
            // the same markup as a page of harmless values, tag for tag and attribute
            // for attribute: the value opened no tag and closed no attribute
            const QStringList Tag = Marcatori(Html);
            EXPECT_EQ(SenzaNumeroDiStampa(Tag), SenzaNumeroDiStampa(Marcatori(Pagina(Normale, Nome))))
                << Nome.toStdString();
            EXPECT_TRUE(Html.contains(QString::fromLatin1(PaginaHTMLToBytes(EscHTML(V)))))
                << Nome.toStdString();
            // every address of the page is one of its own pictures beside it
            for (const QString &T : Tag)
                for (auto It = Indirizzo.globalMatch(T); It.hasNext();) {
                    const QString A = It.next().captured(1);
                    EXPECT_FALSE(A.contains(u':') || A.contains(u'/') || A.contains(u'\\'))
                        << A.toStdString();
                    EXPECT_TRUE(QFileInfo::exists(E.Cartella + A)) << A.toStdString();
                }
        }
        // the XML carries the value exactly, as text
        pugi::xml_document D;
        ASSERT_TRUE(D.load_buffer(E.TestoXML.constData(), size_t(E.TestoXML.size()), pugi::parse_default,
                                  pugi::encoding_latin1));
        const pugi::xml_node Parte = D.select_node("//Parte[@Tipo='AP']").node();
        EXPECT_EQ(TestoUnito(Parte.child("CognomeODenominazione")), V);
        EXPECT_EQ(TestoUnito(D.select_node("//Procuratori/*/Cognome").node()), V);
        // and so do the barcodes
        QByteArray Letto;
        for (int I = 1; I <= E.NumImmagini; ++I) {
            const QList<QByteArray> L = LeggiPDF417DaFile(E.Cartella + E.Prefisso + QString::number(I)
                                                          + QStringLiteral(".bmp"));
            ASSERT_EQ(L.size(), 1);
            Letto += L.first();
        }
        EXPECT_EQ(Letto, E.TestoXML);
        // only the print's files, only our page handed to the browser, no command run
        for (const QString &F : FileSotto(E.Cartella))
            EXPECT_TRUE(F == NomePaginaHTML || F == NomePaginaPDF417HTML || F == QLatin1String("ckd.gif")
                        || F == QLatin1String("unckd.gif")
                        || (F.startsWith(E.Prefisso) && F.endsWith(QLatin1String(".bmp"))))
                << F.toStdString();
        EXPECT_EQ(Utente.DocumentiAperti,
                  QStringList({Normale.Cartella + NomePaginaPDF417HTML, E.Cartella + NomePaginaPDF417HTML}));
        EXPECT_FALSE(QFileInfo::exists(Traccia));
    }
    EXPECT_EQ(FileSotto(CartellaNoteNIR()).size(), 4 * Ostili.size()) << "a note and its .ini each";
}

TEST_F(Iniezione, NomeDellaNota)
{
    ScriviTutto(CartellaNoteNIR() + QStringLiteral("/Rossi c. Bianchi.xml"), "<x/>");
    const QString Invalido = QStringLiteral("Il nome specificato contiene caratteri non validi");
    const struct {
        QString Nome;
        QString Messaggio;   // empty: accepted
    } Casi[] = {
        {QString(), QStringLiteral("Il nome è un campo obbligatorio")},
        {QStringLiteral("../x"), Invalido},
        {QStringLiteral(".."), Invalido},
        {QStringLiteral("../../../../tmp/x"), Invalido},
        {QStringLiteral("/tmp/x"), Invalido},
        {Casa.Percorso(QStringLiteral("fuori")), Invalido},
        {QStringLiteral("a/b"), Invalido},
        {QStringLiteral("C:\\Windows\\x"), Invalido},
        {QStringLiteral("..\\x"), Invalido},
        {QStringLiteral(".nascosta"), Invalido},
        {QStringLiteral("CON"), Invalido},
        {QStringLiteral("riga\nnuova"), Invalido},
        {QStringLiteral("Rossi c. Bianchi"), QStringLiteral("Nota \"Rossi c. Bianchi\" già esistente")},
        {QStringLiteral("Verdi; $(id) & `ls` 'x'"), QString()},
        {QStringLiteral("Causa Niccolò..bis"), QString()},
    };
    for (const auto &C : Casi) {
        SCOPED_TRACE(C.Nome.toStdString());
        const TNomeNotaNIR R = ControllaNomeNotaNIR(C.Nome);
        EXPECT_EQ(R.Messaggio, C.Messaggio);
        if (!C.Messaggio.isEmpty()) {
            EXPECT_TRUE(R.Base.isEmpty());
            continue;
        }
        EXPECT_EQ(R.Base, QDir(CartellaNoteNIR()).absolutePath() + QLatin1Char('/') + C.Nome);
        EXPECT_EQ(QFileInfo(R.Base + QStringLiteral(".xml")).absolutePath(),
                  QDir(CartellaNoteNIR()).absolutePath());
    }
}

}   // namespace
