// The lawyers of the note and the address book: how one becomes the other, the
// lawyer a new note starts with, and the checks the lawyers page makes before going on.
#pragma once

#include "FormDlGenericNIRDati.h"

struct TAvvocatoEle;

// A lawyer of the note from an address-book entry: every field but the card number
// and the lawyer code, which the note takes only from the editor.
TDatiAvvocato AvvocatoDaRubrica(const TAvvocatoEle &Voce, bool ConCodici);
// Writes the eleven data fields of Avvocato into Voce; Versione stays as it is.
void AvvocatoInRubrica(const TDatiAvvocato &Avvocato, TAvvocatoEle &Voce);

// A note without lawyers starts with the only lawyer of the address book, when the
// book holds exactly one.
void AvvocatoUnicoDallaRubrica();

// The caption of the lawyers page: by register and by the side that files.
QString TitoloPaginaAvvocati();

// Whether the lawyers of the note can be written: each has surname, name,
// codice fiscale and full address, and in "GDP" the principal one has a PEC.
// Lawyers read back from a saved note were never checked.
bool AvvocatiCompleti();
