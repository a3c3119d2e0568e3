// The note as XML: the element tree of the standard registers, the dispatch to the
// enforcement and insolvency form, and the final text that is saved and encoded
// into the barcodes.
#pragma once

#include "RecordPagine.h"
#include "Ctrls/KoXmlLib.h"

#include <QByteArray>

inline const QString VersioneNIR = QStringLiteral("3.4.0");

TKoXMLDocumentPtr CreateDocumentNIR(const QString &NomeRadice);

// The note's document, or nothing (after the message) when no register is chosen.
// Numbers the parties first, rebuilding the numbered lists from the parties.
TKoXMLDocumentPtr GetDocumentXML(const TRecordNota &Nota);

// Pieces of the standard registers, each from the pages' records.
void AttoIntroduttivoToXML(TKoXMLDocument &Doc, TKoXmlNode Radice, const TRecordAttoIntroduttivo &R);
void OggettoToXML(TKoXMLDocument &Doc, TKoXmlNode Radice);
void DateVersamentoToXML(TKoXMLDocument &Doc, TKoXmlNode Radice, const TRecordDateVersamento &R);
TKoXmlNode GetPartiXML(TKoXMLDocument &Doc, const TRecordNota &Nota);
// One Parte; nothing when the surname is the empty string.
TKoXmlNode ValoriParteToXMLCodiceBarreLow(TKoXMLDocument &Doc, const TValoriParte &Parte,
                                          const QString &Tipo);
TKoXmlNode GetProcuratoriXML(TKoXMLDocument &Doc);
TKoXmlNode GetAvvocato(TKoXMLDocument &Doc, const TDatiAvvocato &Avvocato);
TKoXmlNode GetAltriAvvocati(TKoXMLDocument &Doc, const TDatiAvvocato &Avvocato);
TKoXmlNode GetDomicilioAvvocato(TKoXMLDocument &Doc, const TDatiAvvocato &Avvocato,
                                const QString &Suffisso);
// Each nothing when the page has no element for the current note.
TKoXmlNode GradoProcedimentoToXML(TKoXMLDocument &Doc, const TRecordGradoProcedimento &R);
TKoXmlNode DatiRiassunzioneToXML(TKoXMLDocument &Doc, const TRecordDatiRiassunzione &R);
TKoXmlNode DatiSpecificiCausaToXML(TKoXMLDocument &Doc, const TRecordDatiSpecificiCausa &R);

// The serialized text made final: the declaration's line ends with one line feed,
// no standalone declaration, empty names, memos and payment references as empty
// CDATA, no indentation, one node a line.
QByteArray TestoFinaleXML(const QByteArray &Serializzato);

// GetDocumentXML, serialized and made final; empty when no document was built.
QByteArray GetTestoFinaleNota(const TRecordNota &Nota);
