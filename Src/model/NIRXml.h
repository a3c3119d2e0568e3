// The note as XML: the element tree of the standard registers, the dispatch to the
// enforcement and insolvency form, and the final text that is saved and encoded
// into the barcodes.
#pragma once

#include "NIRXmlBase.h"
#include "RecordPagine.h"
#include "Ctrls/KoXmlLib.h"

#include <QByteArray>

inline const QString VersioneNIR = QStringLiteral("3.4.0");

// The note's document, or nothing when no register is chosen (the caller says so):
// everything it writes comes from Nota and from the records of the pages of the
// run (RecordPagine.h tells which from which). The parties are numbered afresh on a
// copy, so that a party added after a page built its list is numbered too; the note
// handed over is never changed, and nothing is shown.
TKoXMLDocumentPtr GetDocumentXML(const TNotaNIR &Nota, const TRecordNota &Pagine);
// The document of the note of the wizard run.
TKoXMLDocumentPtr GetDocumentXML(const TRecordNota &Pagine);

// Pieces of the standard registers, each from the note and its page's record.
void AttoIntroduttivoToXML(TKoXMLDocument &Doc, TKoXmlNode Radice, const TNotaNIR &Nota,
                           const TRecordAttoIntroduttivo &R);
void OggettoToXML(TKoXMLDocument &Doc, TKoXmlNode Radice, const TNotaNIR &Nota);
void DateVersamentoToXML(TKoXMLDocument &Doc, TKoXmlNode Radice, const TNotaNIR &Nota,
                         const TRecordDateVersamento &R);
TKoXmlNode GetPartiXML(TKoXMLDocument &Doc, const TNotaNIR &Nota, const TRecordNota &Pagine);
// One Parte; nothing when the surname is the empty string.
TKoXmlNode ValoriParteToXMLCodiceBarreLow(TKoXMLDocument &Doc, const TValoriParte &Parte, TRuoloParte Ruolo);
TKoXmlNode GetProcuratoriXML(TKoXMLDocument &Doc, const TNotaNIR &Nota);
TKoXmlNode GetAvvocato(TKoXMLDocument &Doc, const TNotaNIR &Nota, const TDatiAvvocato &Avvocato);
TKoXmlNode GetAltriAvvocati(TKoXMLDocument &Doc, const TNotaNIR &Nota, const TDatiAvvocato &Avvocato);
TKoXmlNode GetDomicilioAvvocato(TKoXMLDocument &Doc, const TDatiAvvocato &Avvocato, const QString &Suffisso);
// Each nothing when the page has no element for the note.
TKoXmlNode GradoProcedimentoToXML(TKoXMLDocument &Doc, const TNotaNIR &Nota,
                                  const TRecordGradoProcedimento &R);
TKoXmlNode DatiRiassunzioneToXML(TKoXMLDocument &Doc, const TNotaNIR &Nota, const TRecordDatiRiassunzione &R);
TKoXmlNode DatiSpecificiCausaToXML(TKoXMLDocument &Doc, const TNotaNIR &Nota,
                                   const TRecordDatiSpecificiCausa &R);

// The serialized text made final: the declaration's line ends with one line feed,
// no standalone declaration, empty names, memos and payment references as empty
// CDATA, no indentation, one node a line.
QByteArray TestoFinaleXML(const QByteArray &Serializzato);

// GetDocumentXML, serialized and made final; empty when no document was built.
QByteArray GetTestoFinaleNota(const TNotaNIR &Nota, const TRecordNota &Pagine);
QByteArray GetTestoFinaleNota(const TRecordNota &Pagine);
