// The note XML of the enforcement ("SIEC") and insolvency ("APC") registers: nested
// "document" elements carrying "property" elements, grouped in "subDocuments" and
// linked by identifiers.
#pragma once

#include "RecordEsecuzioni.h"
#include "Ctrls/KoXmlLib.h"

struct TRecordNota;

// The document of a "SIEC" or "APC" note; GetDocumentXML hands these registers over
// after numbering the parties (GeneraCodiciArNIRParti). Raises EKoError when a party
// that the note refers to is missing from its numbered list.
TKoXMLDocumentPtr GetDocumentXMLEsecuzioni(const TRecordNota &Nota);

// One document of each list, as the pages contribute them (position in the list),
// waiting in the document's holding place until appended. The movable goods and the
// rights carry the party's code in "refparte", the cadastral entries the good's
// number in "refbene": the reference that decides where they belong, which the note
// itself leaves out. Cadastral entries and rights get their docid from their parent.
TKoXmlNode GetTitoloXML(TKoXMLDocument &Doc, int Posizione);
TKoXmlNode GetBeneMobileXML(TKoXMLDocument &Doc, int Posizione);
TKoXmlNode GetBeneImmobileXML(TKoXMLDocument &Doc, int Posizione);
TKoXmlNode GetDatoCatastaleXML(TKoXMLDocument &Doc, int Posizione);
TKoXmlNode GetDirittoXML(TKoXMLDocument &Doc, int Posizione);
