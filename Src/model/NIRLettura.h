// Reopening a saved note of the standard registers: its XML back into the model.
#pragma once

#include "FormDlGenericNIRDati.h"
#include "Ctrls/KoXmlLib.h"

#include <QByteArray>

// Fills the model from the saved XML. False, changing nothing, when the text has no
// document, no root or an empty root. A malformed text raises the parser's error,
// a bad date "Data non valida.", a code that is none of the note's a message that
// names it and its element (the model is then partly filled).
bool ParseXMLNIR(const QByteArray &Testo);

// Readers of one element, used by ParseXMLNIR.
void LeggiParte(TKoXmlNode Parte, TArNIRRefXMLId &Mappa);
void LeggiVerbaliOSA(TKoXmlNode Elemento, TArVerbaleOSA &Lista);
void LeggiPeriodicita(TKoXmlNode Periodicita);
