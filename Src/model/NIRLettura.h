// Reopening a saved note of the standard registers: its XML back into a note.
#pragma once

#include "FormDlGenericNIRDati.h"
#include "Ctrls/KoXmlLib.h"

#include <QByteArray>

#include <optional>

// The note a saved XML holds, read into a copy of Nota (the reopening hands a fresh
// note with its register and office): nothing when the text has no document, no
// root or an empty root. A malformed text raises the parser's error, a bad date
// "Data non valida.", a code that is none of the note's a message that names it
// and its element. Reads nothing but its arguments and changes nothing else.
std::optional<TNotaNIR> LeggiXMLNIR(const QByteArray &Testo, TNotaNIR Nota = TNotaNIR());

// LeggiXMLNIR over the note of the wizard run, the result made that note
// (AdottaNotaLetta). False, changing nothing, when there is no note; on an error
// the model is left as it was.
bool ParseXMLNIR(const QByteArray &Testo);

// Makes Nota the note of the wizard run, with the identifier counters past the
// parties and goods it holds, as a run that had typed them would have them.
void AdottaNotaLetta(TNotaNIR Nota);

// A party read back, added to its side of Nota as the wizard adds it: the first of
// a side is the principal one ("AT1"), the others are numbered from 2 in reading
// order. A nature the program does not know reads as the first one. Answers the
// identifier given.
QString AggiungiParteLetta(TNotaNIR &Nota, TTipoParteNIR Tipo, TValoriParte Parte);

// Readers of one element, used by LeggiXMLNIR.
void LeggiParte(TKoXmlNode Parte, TNotaNIR &Nota);
void LeggiVerbaliOSA(TKoXmlNode Elemento, TArVerbaleOSA &Lista);
void LeggiPeriodicita(TKoXmlNode Periodicita, TArPeriodico &Lista);
