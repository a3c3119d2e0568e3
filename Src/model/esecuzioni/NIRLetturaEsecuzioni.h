// Reopening a saved enforcement note: its XML back into the model.
#pragma once

#include <QByteArray>

// Fills the model from the XML of a saved "SIEC" note. False, changing nothing, when
// the text is empty or blank, or holds no root element (text that is not XML at
// all). A malformed text raises the parser's error with its position; a date that
// cannot be read raises "Data non valida." (the model is then partly filled).
// Parties and immovable goods get fresh identifiers; entries whose codes are not
// in the program's tables are dropped.
bool ParseXMLNIR_SIEC(const QByteArray &Testo);

// Fills the model from the XML of a saved "APC" note: the debt value, the opening,
// the court fee, the creditor and the debtor with the kinds their pages show, and
// the lawyers. False, changing nothing, when the text holds no insolvency document
// with its properties; errors as ParseXMLNIR_SIEC, and an opening that is none of
// the program's raises a message that names it.
bool ParseXMLNIR_APC(const QByteArray &Testo);
