// Looking into the XML of the enforcement and insolvency notes (built with
// NotaDiProva.h) with an outside parser.
#pragma once

#include "tests/support/NotaDiProva.h"
#include "Src/model/FormDlGenericNIRDati.h"
#include "Src/model/NIRTabelleCodici.h"
#include "Src/model/NIRXml.h"
#include "Src/model/RecordPagine.h"
#include "Src/model/esecuzioni/NIRLetturaEsecuzioni.h"
#include "Src/model/esecuzioni/NIRXmlEsecuzioni.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <pugixml.hpp>

// The final text parsed by pugixml as ISO-8859-1; fails the test when the text
// does not start with the note's declaration or does not parse.
std::unique_ptr<pugi::xml_document> Analizza(const QByteArray &Testo);

// Looking into the document form.
pugi::xml_node Nodo(const pugi::xml_node &Da, const char *XPath);
QString Testo(const pugi::xml_node &N);
// The value of the property Nome of a document (empty when absent: see NomiProp).
QString Prop(const pugi::xml_node &Documento, const char *Nome);
QString TipoProp(const pugi::xml_node &Documento, const char *Nome);
// The names of the property children of a document, in order.
QStringList NomiProp(const pugi::xml_node &Documento);
// The docid of each document child of a group, in order.
QStringList Docid(const pugi::xml_node &Gruppo);
// The group of the given class among the children of a document (empty node when none).
pugi::xml_node Gruppo(const pugi::xml_node &Documento, const char *Classe);
