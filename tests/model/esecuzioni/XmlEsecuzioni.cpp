/*
 * Parses a note's XML text with pugixml and reads its nodes for the tests. Analizza checks the
 * ISO-8859-1 declaration and the parse result through non-fatal gtest expectations, and returns
 * the document either way so the test can go on. The other helpers take a node by XPath and read
 * property values, property types, property names, docid lists and subDocuments groups, turning
 * pugixml's char text into QString.
 */
#include "XmlEsecuzioni.h"

std::unique_ptr<pugi::xml_document> Analizza(const QByteArray &Testo)
{
    auto D = std::make_unique<pugi::xml_document>();
    // The declaration must be the very first bytes, closing newline included; on failure only the
    // first 80 bytes are printed.
    EXPECT_TRUE(Testo.startsWith("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"))
        << Testo.left(80).toStdString();
    // With encoding_latin1, pugixml converts the Latin-1 bytes to its internal UTF-8, which is why
    // every reader below uses fromUtf8.
    const pugi::xml_parse_result R = D->load_buffer(Testo.constData(), std::size_t(Testo.size()),
                                                    pugi::parse_default, pugi::encoding_latin1);
    EXPECT_TRUE(R) << R.description() << " at " << R.offset;
    return D;
}

// When nothing matches, the result is a null node, and Testo of it reads as an empty string.
pugi::xml_node Nodo(const pugi::xml_node &Da, const char *XPath) { return Da.select_node(XPath).node(); }

QString Testo(const pugi::xml_node &N) { return QString::fromUtf8(N.text().get()); }

QString Prop(const pugi::xml_node &Documento, const char *Nome)
{
    for (const pugi::xml_node &P : Documento.children("property"))
        if (std::strcmp(P.attribute("name").value(), Nome) == 0) return QString::fromUtf8(P.text().get(), -1);
    return QString();
}

QString TipoProp(const pugi::xml_node &Documento, const char *Nome)
{
    for (const pugi::xml_node &P : Documento.children("property"))
        if (std::strcmp(P.attribute("name").value(), Nome) == 0)
            return QString::fromUtf8(P.attribute("type").value());
    return QString();
}

QStringList NomiProp(const pugi::xml_node &Documento)
{
    QStringList L;
    for (const pugi::xml_node &P : Documento.children("property"))
        L << QString::fromUtf8(P.attribute("name").value());
    return L;
}

QStringList Docid(const pugi::xml_node &Gruppo)
{
    QStringList L;
    for (const pugi::xml_node &D : Gruppo.children("document"))
        L << QString::fromUtf8(D.attribute("docid").value());
    return L;
}

pugi::xml_node Gruppo(const pugi::xml_node &Documento, const char *Classe)
{
    for (const pugi::xml_node &G : Documento.children("subDocuments"))
        if (std::strcmp(G.attribute("class").value(), Classe) == 0) return G;
    // A null node has no children, so Docid on it gives an empty list.
    return {};
}
