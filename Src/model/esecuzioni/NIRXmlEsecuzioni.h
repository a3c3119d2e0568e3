// The note XML of the enforcement ("SIEC") and insolvency ("APC") registers: nested
// "document" elements carrying "property" elements, grouped in "subDocuments" and
// linked by identifiers.
#pragma once

#include "RecordEsecuzioni.h"
#include "Ctrls/KoXmlLib.h"

struct TRecordNota;

// The document of a "SIEC" or "APC" note from the note and the records of the pages
// of the run; GetDocumentXML hands these registers over with the note's parties
// numbered (GeneraCodiciArNIRParti). Raises EKoError when a party that the note
// refers to is missing from its numbered list.
TKoXMLDocumentPtr GetDocumentXMLEsecuzioni(const TNotaNIR &Nota, const TRecordNota &Pagine);

// One document of each list, as the pages contribute them (position in the list),
// waiting in the document's holding place until appended. The movable goods and the
// rights carry the party's code in "refparte", the cadastral entries the good's
// number in "refbene": the reference that decides where they belong, which the note
// itself leaves out. Cadastral entries and rights get their docid from their parent.
TKoXmlNode GetTitoloXML(TKoXMLDocument &Doc, int Posizione, const TNotaNIR &Nota = gNota);
TKoXmlNode GetBeneMobileXML(TKoXMLDocument &Doc, int Posizione, const TNotaNIR &Nota = gNota);
TKoXmlNode GetBeneImmobileXML(TKoXMLDocument &Doc, int Posizione, const TNotaNIR &Nota = gNota);
TKoXmlNode GetDatoCatastaleXML(TKoXMLDocument &Doc, int Posizione, const TNotaNIR &Nota = gNota);
TKoXmlNode GetDirittoXML(TKoXMLDocument &Doc, int Posizione, const TNotaNIR &Nota = gNota);
