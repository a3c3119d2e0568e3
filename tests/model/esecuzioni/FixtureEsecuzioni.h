// Building enforcement and insolvency notes in the model, and looking into the XML
// they produce with an outside parser.
#pragma once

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

// An emptied model with the register, subject and office of a new note; the
// filing side is the creditor's.
void NuovaNota(const QString &Sistema, const QString &Oggetto = QString());

// A party with its nature resolved from the code.
TValoriParte Parte(const QString &Cognome, const QString &Nome = QString(),
                   const QString &Natura = QStringLiteral("PFI"));
// Stores a party as its page does: the first of a side is the principal one.
// Answers the identifier given.
QString AggiungiParte(TTipoParteNIR Lato, TValoriParte P);
void AggiungiAvvocato(const QString &Cognome, const QString &Nome = QStringLiteral("LUCA"));

// An immovable good with the least the goods dialog asks for; answers its identifier.
QString AggiungiBeneImmobile(const QString &Descrizione);
void AggiungiCatasto(const QString &IdBene, const QString &Foglio);
void AggiungiDiritto(const QString &IdParte, const QString &IdBene, int IdxTipo,
                     const QString &Frazione = QStringLiteral("1"),
                     const QString &Totale = QStringLiteral("2"));
void AggiungiBeneMobile(const QString &IdParte, int IdxTipo, const QString &Descrizione,
                        Currency Valore = Currency());
void AggiungiTitolo(const QString &IdCreditore, int IdxTipo, const QString &Descrizione);

// The records of every page the note's path visits, seeded from the model.
TRecordNota NotaDaModello();

// The final text of the note, as saved and encoded into the barcodes.
QByteArray TestoFinale(const TRecordNota &Nota);
QByteArray TestoFinale();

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
