// The thin layer through which the program builds, writes, reads and queries XML.
// Nodes are pugixml handles that belong to their document; the document belongs
// to whoever created it.
#pragma once

#include "KoLib.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>
#include <memory>
#include <pugixml.hpp>

using TKoXmlNode = pugi::xml_node;

class TKoXMLDocument {
public:
    TKoXMLDocument();
    pugi::xml_document &Dom() { return Doc; }
    const pugi::xml_document &Dom() const { return Doc; }
    // The root element (never the holding place of detached elements).
    TKoXmlNode DocumentElement() const;
    QString Encoding;   // as given to CreateDocument; empty = UTF-8
    QString Version = QStringLiteral("1.0");
    // Created elements wait here, inside the same document, until they are appended.
    TKoXmlNode Parcheggio();

private:
    pugi::xml_document Doc;
};
using TKoXMLDocumentPtr = std::unique_ptr<TKoXMLDocument>;

// A tagged value of the attribute lists: the kinds ConvVarRecToStr knows.
using TVarRec = QVariant;
using TVarRecList = QList<QVariant>;

TKoXMLDocumentPtr CreateDocument(const QString &RootName, const QString &Encoding, int Flag = 0);
TKoXmlNode CreateElement(TKoXMLDocument &Doc, const QString &Name, const TVarRecList &AttrNames = {},
                         const TVarRecList &AttrValues = {});
TKoXmlNode UtilityXML_CreateChild(TKoXMLDocument &Doc, const QString &Name, const QString &Text,
                                  const TVarRecList &AttrNames = {}, const TVarRecList &AttrValues = {});
TKoXmlNode UtilityXML_CreateChildCDATASection(TKoXMLDocument &Doc, const QString &Name, const QString &Text,
                                              const TVarRecList &AttrNames = {},
                                              const TVarRecList &AttrValues = {});
void UtilityXML_AppendChild(TKoXmlNode Parent, TKoXMLDocument &Doc, const QString &Name, const QString &Text);
void Node_AppendChild(TKoXmlNode Parent, TKoXmlNode Child);
void Element_SetAttribute(TKoXmlNode Element, const QString &Name, const QString &Value);
// The text of a text or CDATA node, the value of an attribute.
void Node_SetValue(TKoXmlNode Node, const QString &Value);
void Attribute_SetValue(pugi::xml_attribute Attribute, const QString &Value);
// The serialized document, encoded as the document declares (ISO-8859-1,
// Windows-1252 or UTF-8). Raises EKoError for an unknown encoding and for a
// character the encoding cannot hold.
QByteArray WriteXmlToString(const TKoXMLDocument *Doc);

// Nothing for a blank text; EKoError with the position for a malformed one.
TKoXMLDocumentPtr ReadXmlFromString(const QByteArray &Text);
QString Element_GetAttribute(TKoXmlNode Element, const QString &Name);
QString DOM_GetTextValue(TKoXmlNode Node);
using TArIXMLNode = QList<TKoXmlNode>;
TArIXMLNode GetSubListByTagName(TKoXmlNode Node, const QString &TagName, int &Count);
TKoXmlNode GetSubListEle(const TArIXMLNode &List, int Count, const QString &Name);
QString GetSubListEleValue(const TArIXMLNode &List, int Count, const QString &Name);
QString GetSubListPropValue(const TArIXMLNode &List, int Count, const QString &PropName);
QString ConvVarRecToStr(const TVarRec &Value);
QString NodeName(TKoXmlNode Node);
