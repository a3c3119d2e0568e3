// Reopening a saved enforcement or insolvency note: its XML back into a note.
#pragma once

#include "Src/model/FormDlGenericNIRDati.h"

#include <QByteArray>

#include <optional>

// The note the XML of a saved "SIEC" note holds, read into a copy of Nota: nothing
// when the text is empty or blank, or holds no root element (text that is not XML
// at all). A malformed text raises the parser's error with its position; a date
// that cannot be read raises "Data non valida.". Parties and immovable goods get
// fresh identifiers; entries whose codes are not in the program's tables are
// dropped. Reads nothing but its arguments and changes nothing else.
std::optional<TNotaNIR> LeggiXMLNIR_SIEC(const QByteArray &Testo, TNotaNIR Nota = TNotaNIR());

// The note the XML of a saved "APC" note holds, read into a copy of Nota: the debt
// value, the opening, the court fee, the creditor and the debtor with the kinds
// their pages show, and the lawyers. Nothing when the text holds no insolvency
// document with its properties; errors as LeggiXMLNIR_SIEC, and an opening that is
// none of the program's raises a message that names it.
std::optional<TNotaNIR> LeggiXMLNIR_APC(const QByteArray &Testo, TNotaNIR Nota = TNotaNIR());

// The readers over the note of the wizard run, the result made that note
// (AdottaNotaLetta). False, changing nothing, when there is no note; on an error
// the model is left as it was.
bool ParseXMLNIR_SIEC(const QByteArray &Testo);
bool ParseXMLNIR_APC(const QByteArray &Testo);
