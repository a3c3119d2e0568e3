/*
 * Checks the XML layer built on pugixml. Documents are built with CreateDocument and the element
 * helpers, written with WriteXmlToString in a chosen encoding, read back with ReadXmlFromString,
 * and queried through the GetSubList functions. Output has an XML declaration, two-space
 * indentation and short forms for empty elements, and a character the chosen encoding cannot hold
 * raises EKoError naming its code point. Reading gives a null document for blank input and raises
 * with line and column for broken text. Several tests write, read back and compare, so the writer
 * and reader are checked against each other as well as against fixed text.
 */
#include "Ctrls/KoXmlLib.h"

#include <QObject>
#include <cstring>
#include <gtest/gtest.h>

namespace {

// Passes the bytes of a narrow literal through unchanged, for expected output in 8-bit encodings.
QByteArray Latin1(const char *S) { return QByteArray(S); }

TEST(CreazioneXml, AttributiInOrdineDiNome)
{
    // An empty encoding gives a UTF-8 declaration, as the expected text below shows.
    auto D = CreateDocument(QStringLiteral("Radice"), QString());
    // Attributes are written sorted by their upper-case names rather than in the order given, so
    // "type","name" comes out as name and then type.
    TKoXmlNode E = CreateElement(*D, QStringLiteral("property"),
                                 {QStringLiteral("type"), QStringLiteral("name")},
                                 {QStringLiteral("string"), QStringLiteral("x")});
    Node_AppendChild(D->DocumentElement(), E);
    // Upper-case comparison, stable on equal names; values converted by kind.
    Node_AppendChild(
        D->DocumentElement(),
        CreateElement(*D, QStringLiteral("e"),
                      {QStringLiteral("b"), QStringLiteral("A"), QStringLiteral("a"), QStringLiteral("n")},
                      {QVariant(true), QVariant(qint64(-12)), QVariant(QChar(u'è')),
                       QVariant::fromValue(Currency::FromRaw(12345000))}));
    // "A" and "a" are equal in upper case and keep their given order. Boolean true becomes "T",
    // and the Currency with raw 12345000 is 1234.5, written without trailing zeros.
    EXPECT_EQ(QString::fromUtf8(WriteXmlToString(D.get())),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                             "<Radice>\n"
                             "  <property name=\"x\" type=\"string\"/>\n"
                             "  <e A=\"-12\" a=\"è\" b=\"T\" n=\"1234.5\"/>\n"
                             "</Radice>\n"));
    // One name with no value: the name and value lists must be the same length.
    EXPECT_THROW(CreateElement(*D, QStringLiteral("e"), {QStringLiteral("a")}, {}), EKoError);
}

TEST(CreazioneXml, FigliTestoCDataEParcheggio)
{
    auto D = CreateDocument(QStringLiteral("Nota"), QStringLiteral("ISO-8859-1"));
    TKoXmlNode Root = D->DocumentElement();
    // Created first, appended after its siblings: still in place, nothing left behind.
    TKoXmlNode Tardi = UtilityXML_CreateChild(*D, QStringLiteral("Tardi"), QStringLiteral("t"));
    // A value of blanks alone gives an empty element, while " a " keeps its spaces.
    UtilityXML_AppendChild(Root, *D, QStringLiteral("Vuoto"), QStringLiteral("   "));
    UtilityXML_AppendChild(Root, *D, QStringLiteral("Spazi"), QStringLiteral(" a "));
    TKoXmlNode Gruppo = CreateElement(*D, QStringLiteral("Gruppo"));
    Node_AppendChild(Gruppo, UtilityXML_CreateChildCDATASection(*D, QStringLiteral("Nome"), QString()));
    Node_AppendChild(
        Gruppo, UtilityXML_CreateChildCDATASection(*D, QStringLiteral("Note"), QStringLiteral("a]]>b <&>")));
    Node_AppendChild(Gruppo, Gruppo);   // ignored
    Node_AppendChild(Root, Gruppo);
    Node_AppendChild(Root, Tardi);
    UtilityXML_AppendChild(Root, *D, QStringLiteral("Esc"), QStringLiteral("1 < 2 & \"3\""));
    Element_SetAttribute(Root, QStringLiteral("v"), QStringLiteral("a\"<"));
    // Setting the attribute again replaces its value instead of adding a second one. The quote and
    // < are written as entities.
    Element_SetAttribute(Root, QStringLiteral("v"), QStringLiteral("b\"<"));
    // Never appended: must not reach the output.
    CreateElement(*D, QStringLiteral("Orfano"));

    const QByteArray Atteso = Latin1("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
                                     "<Nota v=\"b&quot;&lt;\">\n"
                                     "  <Vuoto/>\n"
                                     "  <Spazi> a </Spazi>\n"
                                     "  <Gruppo>\n"
                                     "    <Nome><![CDATA[]]></Nome>\n"
                                     "    <Note><![CDATA[a]]]]><![CDATA[>b <&>]]></Note>\n"
                                     "  </Gruppo>\n"
                                     "  <Tardi>t</Tardi>\n"
                                     "  <Esc>1 &lt; 2 &amp; \"3\"</Esc>\n"
                                     "</Nota>\n");
    // A "]]>" inside a CDATA value is split across two sections, the first ending after "]]" and
    // the second starting with ">".
    const QByteArray Testo = WriteXmlToString(D.get());
    EXPECT_EQ(Testo, Atteso);
    EXPECT_EQ(D->DocumentElement().name(), std::string("Nota"));

    // Read back: pugixml sees the same tree and the same texts.
    auto R = ReadXmlFromString(Testo);
    ASSERT_TRUE(R);
    int N = 0;
    TArIXMLNode Figli = GetSubListByTagName(R->DocumentElement(), QString(), N);
    // There are five element children (Vuoto, Spazi, Gruppo, Tardi and Esc); an empty tag name
    // selects them all.
    ASSERT_EQ(N, 5);
    EXPECT_EQ(NodeName(Figli[2]), QStringLiteral("Gruppo"));
    int M = 0;
    TArIXMLNode Sotto = GetSubListByTagName(Figli[2], QString(), M);
    // "]]>" travels as two sections: the whole text still comes back.
    EXPECT_EQ(DOM_GetTextValue(GetSubListEle(Sotto, M, QStringLiteral("Note"))), QStringLiteral("a]]>b <&>"));
    EXPECT_EQ(GetSubListEleValue(Figli, N, QStringLiteral("Spazi")), QStringLiteral(" a "));
    EXPECT_EQ(GetSubListEleValue(Figli, N, QStringLiteral("Esc")), QStringLiteral("1 < 2 & \"3\""));
    EXPECT_EQ(Element_GetAttribute(R->DocumentElement(), QStringLiteral("v")), QStringLiteral("b\"<"));
    // A document from ReadXmlFromString is written with a UTF-8 declaration, even though the text
    // it came from declared ISO-8859-1.
    EXPECT_EQ(WriteXmlToString(R.get()), QByteArray(Atteso).replace("ISO-8859-1", "UTF-8"));
}

TEST(CreazioneXml, DocumentoSenzaRadice)
{
    // A blank root name and a blank encoding give no root element and an empty Encoding.
    auto D = CreateDocument(QStringLiteral("  "), QStringLiteral(" "));
    EXPECT_TRUE(D->Encoding.isEmpty());
    EXPECT_FALSE(D->DocumentElement());
    TKoXmlNode E = CreateElement(*D, QStringLiteral("Radice"));
    EXPECT_FALSE(D->DocumentElement());
    // Appending to the document node itself is what makes the element the root.
    Node_AppendChild(D->Dom(), E);
    EXPECT_EQ(D->DocumentElement(), E);
    EXPECT_EQ(D->Dom().document_element(), E);
    EXPECT_EQ(WriteXmlToString(D.get()), Latin1("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Radice/>\n"));
    // A null document writes an empty result instead of raising.
    EXPECT_EQ(WriteXmlToString(nullptr), QByteArray());
}

TEST(CodificheXml, Scrittura)
{
    const QString Testo = QStringLiteral("Città – €");
    struct Caso {
        const char *Codifica;
        QByteArray Atteso;   // empty: the text cannot be written
    };
    const Caso Casi[] = {
        {"iso-8859-1", {}},
        {"windows-1252",
         QByteArray("<?xml version=\"1.0\" encoding=\"Windows-1252\"?>\n<A>Citt\xe0 \x96 \x80</A>\n")},
        {"utf-8",
         QByteArray(
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<A>Citt\xc3\xa0 \xe2\x80\x93 \xe2\x82\xac</A>\n")},
        {"",
         QByteArray(
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<A>Citt\xc3\xa0 \xe2\x80\x93 \xe2\x82\xac</A>\n")},
    };
    // The names windows-1252 and utf-8 are written in the declaration as "Windows-1252" and
    // "UTF-8", and an empty name means UTF-8.
    for (const auto &C : Casi) {
        auto D = CreateDocument(QStringLiteral("A"), QString::fromLatin1(C.Codifica));
        UtilityXML_AppendChild(D->DocumentElement(), *D, QStringLiteral("x"), QString());
        // The child added above is removed and the text goes straight into the root, so the
        // expected output has the whole element on one line.
        D->DocumentElement().remove_children();
        // set_value takes narrow characters, and toStdString supplies the text as UTF-8.
        D->DocumentElement().append_child(pugi::node_pcdata).set_value(Testo.toStdString().c_str());
        if (C.Atteso.isEmpty()) {
            // The en dash has no place in ISO-8859-1: refused by name, never dropped.
            try {
                WriteXmlToString(D.get());
                ADD_FAILURE() << C.Codifica;
            } catch (const EKoError &E) {
                EXPECT_TRUE(E.Messaggio().contains(QStringLiteral("U+2013"))) << E.what();
                EXPECT_TRUE(E.Messaggio().contains(QStringLiteral("ISO-8859-1"))) << E.what();
            }
        } else {
            EXPECT_EQ(WriteXmlToString(D.get()), C.Atteso) << C.Codifica;
        }
    }

    auto L = CreateDocument(QStringLiteral("A"), QStringLiteral("iso-8859-1"));
    // ISO-8859-1 can hold these accented letters, so each is written as a single byte.
    UtilityXML_AppendChild(L->DocumentElement(), *L, QStringLiteral("B"), QStringLiteral("perché ÿ"));
    EXPECT_EQ(
        WriteXmlToString(L.get()),
        Latin1("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<A>\n  <B>perch\xe9 \xff</B>\n</A>\n"));

    auto U = CreateDocument(QStringLiteral("A"), QStringLiteral("UTF-16"));
    try {
        WriteXmlToString(U.get());
        ADD_FAILURE();
    } catch (const EKoError &E) {
        // UTF-16 is not among the encodings the writer handles, and the message names it.
        EXPECT_EQ(E.Messaggio(), QStringLiteral("WriteXmlToString: codifica \"UTF-16\" non gestita"));
    }
}

TEST(CodificheXml, Lettura)
{
    const std::pair<QByteArray, QString> Casi[] = {
        {QByteArray("<?xml version=\"1.0\" encoding=\"windows-1252\"?><A>\x80 \xe0</A>"),
         QStringLiteral("€ à")},
        {QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><A>\xe0\xff</A>"), QStringLiteral("àÿ")},
        {QByteArray("<?xml version='1.0' encoding='iso-8859-1'?><A>\xe8</A>"), QStringLiteral("è")},
        {QByteArray("<?xml version='1.0' encoding='Windows-1252'?><A>\x93x\x94</A>"), QStringLiteral("“x”")},
        {QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><A>\xc3\xa0\xe2\x82\xac</A>"),
         QStringLiteral("à€")},
        {QByteArray("<A>\xc3\xa0</A>"), QStringLiteral("à")},
    };
    // The declared encoding decides how the bytes are decoded, in either quote style and any
    // letter case; with no declaration they are read as UTF-8.
    for (const auto &[Testo, Atteso] : Casi) {
        auto D = ReadXmlFromString(Testo);
        ASSERT_TRUE(D) << Testo.constData();
        EXPECT_EQ(DOM_GetTextValue(D->DocumentElement()), Atteso) << Testo.constData();
    }
    // Blank or empty input gives a null document rather than an exception.
    EXPECT_FALSE(ReadXmlFromString(QByteArray(" \r\n\t ")));
    EXPECT_FALSE(ReadXmlFromString(QByteArray()));
}

TEST(CodificheXml, TestoRottoDiceDove)
{
    const std::pair<QByteArray, QString> Casi[] = {
        {QByteArray("<?xml version=\"1.0\"?>\n<A>\n  <B>x</C>\n</A>\n"), QStringLiteral("riga 3")},
        {QByteArray("<A><B></A>"), QStringLiteral("riga 1")},
        {QByteArray("solo testo"), QStringLiteral("riga 1")},
    };
    for (const auto &[Testo, Riga] : Casi) {
        try {
            ReadXmlFromString(Testo);
            ADD_FAILURE() << Testo.constData();
        } catch (const EKoError &E) {
            EXPECT_TRUE(E.Messaggio().contains(Riga)) << E.what();
            EXPECT_TRUE(E.Messaggio().contains(QStringLiteral("colonna"))) << E.what();
        }
    }
}

class LetturaNota : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Attribute values carry padding spaces so the tests can check that lookups trim them.
        D = ReadXmlFromString(
            QByteArray("<Parti>\n"
                       "  <Parte n=\" 1 \"><Nome>Rossi</Nome></Parte>\n"
                       "  <Altro/>\n"
                       "  <Parte n=\"2\">Bianchi<!-- nota --></Parte>\n"
                       "  <property name=\" note \" type=\"memo\"><![CDATA[riga]]></property>\n"
                       "  <Parte n=\"3\"><![CDATA[Verdi]]></Parte>\n"
                       "</Parti>"));
        ASSERT_TRUE(D);
    }
    TKoXMLDocumentPtr D;
};

TEST_F(LetturaNota, SottoListeEValori)
{
    int N = 0;
    TKoXmlNode Parti = D->DocumentElement();
    TArIXMLNode L = GetSubListByTagName(Parti, QStringLiteral("Parte"), N);
    ASSERT_EQ(N, 3);
    // The spaces around " 1 " are trimmed from the returned value.
    EXPECT_EQ(Element_GetAttribute(L[0], QStringLiteral("n")), QStringLiteral("1"));
    EXPECT_EQ(Element_GetAttribute(L[0], QStringLiteral("manca")), QString());
    // Called on a Parte with its own tag: that element alone.
    int Uno = 0;
    TArIXMLNode Se = GetSubListByTagName(L[1], QStringLiteral("Parte"), Uno);
    ASSERT_EQ(Uno, 1);
    EXPECT_EQ(Se[0], L[1]);
    // A null node gives an empty list and sets the count to zero.
    EXPECT_EQ(GetSubListByTagName(TKoXmlNode(), QStringLiteral("Parte"), N).size(), 0);
    EXPECT_EQ(N, 0);

    int T = 0;
    TArIXMLNode Tutti = GetSubListByTagName(Parti, QString(), T);
    // There are five element children; the comment inside the second Parte does not count at this
    // level.
    EXPECT_EQ(T, 5);
    // Text beside a comment: not a plain value.
    EXPECT_EQ(GetSubListEleValue(Tutti, T, QStringLiteral("Parte")), QString());
    // An element holding text plus a comment gives no value, while the third Parte, with only
    // CDATA, counts as plain text.
    EXPECT_EQ(GetSubListEleValue(L.mid(1), 1, QStringLiteral("Parte")), QString());
    EXPECT_EQ(GetSubListEleValue(L.mid(2), 1, QStringLiteral("Parte")), QStringLiteral("Verdi"));
    // An element with no content and a tag absent from the list both give an empty string.
    EXPECT_EQ(GetSubListEleValue(Tutti, T, QStringLiteral("Altro")), QString());
    EXPECT_EQ(GetSubListEleValue(Tutti, T, QStringLiteral("Nessuno")), QString());
    // The count limits the search: with 1, only Tutti[0] is examined, so Altro, the second entry,
    // is not found.
    EXPECT_EQ(GetSubListEle(Tutti, 1, QStringLiteral("Altro")), TKoXmlNode());
    EXPECT_EQ(GetSubListEle(Tutti, T, QStringLiteral("Altro")), Tutti[1]);
    // The property is chosen by its trimmed name attribute, and the match is case-sensitive.
    EXPECT_EQ(GetSubListPropValue(Tutti, T, QStringLiteral("note")), QStringLiteral("riga"));
    EXPECT_EQ(GetSubListPropValue(Tutti, T, QStringLiteral("Note")), QString());

    // Text is gathered from nested elements with comments left out. A text node gives its own
    // value, and the document node gives nothing.
    EXPECT_EQ(DOM_GetTextValue(L[0]), QStringLiteral("Rossi"));
    EXPECT_EQ(DOM_GetTextValue(L[1]), QStringLiteral("Bianchi"));
    EXPECT_EQ(DOM_GetTextValue(L[1].first_child()), QStringLiteral("Bianchi"));
    EXPECT_EQ(DOM_GetTextValue(D->Dom()), QString());
    EXPECT_EQ(NodeName(L[1].last_child()), QStringLiteral("#comment"));
}

TEST(ConvVarRecToStr, PerTipo)
{
    QObject O;
    // Booleans become T or F, and doubles take their shortest form with an upper-case E for large
    // or small exponents. Byte arrays are read as UTF-8, a Currency prints its four-decimal value
    // without trailing zeros, and a QObject pointer gives its class name.
    const std::pair<QVariant, QString> Casi[] = {
        {QVariant(42), QStringLiteral("42")},
        {QVariant(qint64(-9000000000LL)), QStringLiteral("-9000000000")},
        {QVariant(false), QStringLiteral("F")},
        {QVariant(QChar(u'€')), QStringLiteral("€")},
        {QVariant(0.1), QStringLiteral("0.1")},
        {QVariant(1.5e20), QStringLiteral("1.5E20")},
        {QVariant(2.5e-7), QStringLiteral("2.5E-7")},
        {QVariant(QStringLiteral("testo")), QStringLiteral("testo")},
        {QVariant(QByteArray("perch\xc3\xa9")), QStringLiteral("perché")},
        {QVariant::fromValue(Currency::FromRaw(-5)), QStringLiteral("-0.0005")},
        {QVariant::fromValue(Currency()), QStringLiteral("0")},
        {QVariant::fromValue(&O), QStringLiteral("QObject")},
    };
    for (const auto &[V, Atteso] : Casi)
        EXPECT_EQ(ConvVarRecToStr(V), Atteso) << Atteso.toStdString();
    try {
        // Unsigned 64-bit values have no conversion, and the message carries the variant's type
        // number.
        ConvVarRecToStr(QVariant(quint64(1)));
        ADD_FAILURE();
    } catch (const EKoError &E) {
        EXPECT_EQ(E.Messaggio(), QStringLiteral("ConvVarRecToStr: VType \"17\" non gestito"));
    }
}

}   // namespace

TEST(LetturaXml, TestoDiElementiAnnidatiInOrdineEASenzaLimiteDiProfondita)
{
    // Text from nested elements and CDATA comes in document order, and the empty element adds
    // nothing.
    auto D = ReadXmlFromString(QByteArray("<a>1<b>2<c>3</c>4</b><d/>5<![CDATA[6]]></a>"));
    ASSERT_TRUE(D);
    EXPECT_EQ(DOM_GetTextValue(D->DocumentElement()), QStringLiteral("123456"));

    // A damaged or hostile saved note may nest far deeper than any stack.
    const int Livelli = 200000;
    // With 200000 nested levels inside a property, reading, GetSubListPropValue and
    // DOM_GetTextValue must all still reach the innermost text.
    QByteArray Profondo = QByteArray("<property name=\"x\">");
    for (int i = 0; i < Livelli; ++i)
        Profondo += "<p>";
    Profondo += "fondo";
    for (int i = 0; i < Livelli; ++i)
        Profondo += "</p>";
    Profondo += "</property>";
    auto P = ReadXmlFromString(Profondo);
    ASSERT_TRUE(P);
    int N = 0;
    const TArIXMLNode L = GetSubListByTagName(P->DocumentElement(), QStringLiteral("property"), N);
    EXPECT_EQ(GetSubListPropValue(L, N, QStringLiteral("x")), QStringLiteral("fondo"));
    EXPECT_EQ(DOM_GetTextValue(P->DocumentElement()), QStringLiteral("fondo"));
}

TEST(CodificheXml, CaratteriFuoriDalPianoBaseRifiutatiPerNome)
{
    // A code point above U+FFFF must be reported whole, as U+1F600, in both 8-bit encodings.
    for (const char *Codifica : {"ISO-8859-1", "Windows-1252"}) {
        auto D = CreateDocument(QStringLiteral("A"), QString::fromLatin1(Codifica));
        UtilityXML_AppendChild(D->DocumentElement(), *D, QStringLiteral("B"),
                               QString::fromUtf8("Rossi \xf0\x9f\x98\x80"));
        try {
            WriteXmlToString(D.get());
            ADD_FAILURE() << Codifica;
        } catch (const EKoError &E) {
            EXPECT_TRUE(E.Messaggio().contains(QStringLiteral("U+1F600"))) << E.what();
        }
    }
}

// Whatever a value holds (every character that needs an entity, accented letters,
// texts far longer than a line, a document far larger than the first buffer), the
// parser reads back exactly the values that were written, in every encoding.
TEST(CodificheXml, OgniValoreRilettoComeScritto)
{
    // Holds every character XML escapes, plus CR LF, tab, "]]>" and letters outside ASCII, so each
    // must survive in text, in attributes and in CDATA.
    const QString Speciali = QStringLiteral("<&>\"'\r\n\t]]> perché ÀÿÉ");
    // The "%1" stays literal, and repeated 40 times the text runs well past one line.
    const QString Lungo = QString(QStringLiteral("Via Garibaldi & c. <%1> ")).repeated(40);
    for (const char *Codifica : {"ISO-8859-1", "Windows-1252", "UTF-8"}) {
        auto D = CreateDocument(QStringLiteral("Nota"), QString::fromLatin1(Codifica));
        TKoXmlNode Radice = D->DocumentElement();
        // 400 rounds of two elements give 800 children. Even positions are Testo elements that
        // also carry the value as attribute a, and odd positions are Dati CDATA sections.
        for (int i = 0; i < 400; ++i) {
            const QString V = (i % 3 == 0 ? Lungo : Speciali) + QString::number(i);
            TKoXmlNode E = UtilityXML_CreateChild(*D, QStringLiteral("Testo"), V, {QStringLiteral("a")}, {V});
            Node_AppendChild(Radice, E);
            Node_AppendChild(Radice, UtilityXML_CreateChildCDATASection(*D, QStringLiteral("Dati"), V));
        }
        const QByteArray Testo = WriteXmlToString(D.get());
        // Output larger than 64 KiB makes the writer go past its first buffer.
        ASSERT_GT(Testo.size(), 64 * 1024) << Codifica;

        // pugixml knows no Windows-1252: these letters are the same in ISO-8859-1.
        const bool Utf8 = std::strcmp(Codifica, "UTF-8") == 0;
        // pugixml reads the output directly, not through ReadXmlFromString, so the writer is
        // checked against a separate reader.
        pugi::xml_document Letto;
        ASSERT_TRUE(Letto.load_buffer(Testo.constData(), std::size_t(Testo.size()), pugi::parse_default,
                                      Utf8 ? pugi::encoding_utf8 : pugi::encoding_latin1))
            << Codifica;
        int i = 0;
        for (pugi::xml_node E = Letto.document_element().first_child(); E; E = E.next_sibling(), ++i) {
            // i / 2 recovers the round number, so elements i and i + 1 share one value.
            const QString V = ((i / 2) % 3 == 0 ? Lungo : Speciali) + QString::number(i / 2);
            std::string Contenuto;
            // Children are joined because one value may be split across several text or CDATA
            // nodes, as with "]]>".
            for (pugi::xml_node C : E.children())
                Contenuto += C.value();
            if (i % 2 == 0) {
                EXPECT_EQ(QString::fromUtf8(Contenuto), V) << Codifica << " " << i;
                EXPECT_EQ(QString::fromUtf8(E.attribute("a").value()), V) << Codifica << " " << i;
            } else {
                // A section's text is literal: the parser reads its CR LF as a line feed.
                EXPECT_EQ(QString::fromUtf8(Contenuto),
                          QString(V).replace(QStringLiteral("\r\n"), QStringLiteral("\n")))
                    << Codifica << " " << i;
            }
        }
        // Eight hundred children show that no element was dropped or merged.
        EXPECT_EQ(i, 800) << Codifica;
    }
}
