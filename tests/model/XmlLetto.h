// Looking into the XML of the standard registers with an outside parser.
#pragma once

#include <QByteArray>
#include <pugixml.hpp>
#include <string>

// The final text parsed as ISO-8859-1 (Ok false when it does not parse).
struct TXmlLetto {
    pugi::xml_document Doc;
    bool Ok = false;
    pugi::xml_node Nodo(const char *XPath) const;
    int Conta(const char *XPath) const;
    std::string Testo(const char *XPath) const;   // string() of the XPath
};
void Leggi(const QByteArray &Testo, TXmlLetto &Letto);
