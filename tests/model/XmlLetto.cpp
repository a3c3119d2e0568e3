/*
 * Wraps pugixml around a note's final text: Leggi parses the bytes as Latin-1 and sets Ok, then
 * Nodo, Conta and Testo evaluate XPath expressions on that document.
 */
#include "XmlLetto.h"

pugi::xml_node TXmlLetto::Nodo(const char *XPath) const { return Doc.select_node(XPath).node(); }

int TXmlLetto::Conta(const char *XPath) const { return int(Doc.select_nodes(XPath).size()); }

std::string TXmlLetto::Testo(const char *XPath) const
{
    return pugi::xpath_query(XPath).evaluate_string(Doc);
}

void Leggi(const QByteArray &Testo, TXmlLetto &Letto)
{
    Letto.Ok = bool(Letto.Doc.load_buffer(Testo.constData(), size_t(Testo.size()), pugi::parse_default,
                                          pugi::encoding_latin1));
}
