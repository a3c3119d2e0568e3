// What the party pages do to the note's parties, without any window: what a page
// makes of the party it shows (the boxes' case and length, the nature rule, no PEC
// outside the justice of the peace), what a principal page commits, and the
// deletion of a further party with what depends on it. The pages call these, and
// so does the reprint of a saved note, so that a note prints the same from both.
#pragma once

#include "FormDlGenericNIRDati.h"
#include "RecordPagine.h"

// The longest province and codice fiscale a party box holds.
inline constexpr int LunghezzaProvincia = 2;
inline constexpr int LunghezzaCodFisc = 16;
// Decimals of the amount claimed, as its box shows it.
inline constexpr int DecimaliImportoRichiesto = 2;

// What the boxes of a party page hold once the party is put in them: every text
// trimmed; names and places with the ASCII letters in upper case; the mail boxes
// in lower case; province and codice fiscale in upper case and cut to their
// length; a date that is not a real date becomes the empty date; the amount to
// its decimals.
void NormalizzaValoriParte(TValoriParte &P);

// The nature rule: a party that is not a natural person has no name, birth data
// or country of origin; a foreign state or organisation has no codice fiscale.
void RegolaNaturaParte(TValoriParte &P);

// Outside the justice of the peace ("GDP") a party has no PEC.
void RegolaPecParte(TValoriParte &P, const QString &Sistema);

// The party as its page shows it once created and activated in the register
// Sistema: the three rules above.
TValoriParte ValoriPartePagina(const TValoriParte &P, const QString &Sistema);

// The principal record and the further parties of a side.
TValoriParte &PartePrincipale(TTipoParteNIR Tipo, TNotaNIR &N = gNota);
const TValoriParte &PartePrincipale(TTipoParteNIR Tipo, const TNotaNIR &N);
// The principal party of a side as its page shows it when created.
TRecordParte RecordParteDaModello(TTipoParteNIR Tipo, const TNotaNIR &Nota = gNota);
TArValoriParte &AltrePartiDelLato(TTipoParteNIR Tipo, TNotaNIR &N = gNota);

// The principal party a page holds, identified as the principal of its side
// ("AT1", "CO1"...); a defendant or a custodian without surname is absent and has
// no identifier.
TValoriParte IdentificaPartePrincipale(TTipoParteNIR Tipo, TValoriParte P);

// What a principal page commits when confirmed: the party, identified as the
// principal of its side, into the side's principal record. A defendant or a
// custodian without surname is absent: only the identifier is emptied.
void ConfermaPartePrincipale(TTipoParteNIR Tipo, const TValoriParte &P);

// Why a note with further parties of a side and no principal one is refused.
inline const QString MsgAltrePartiSenzaPrincipale = QStringLiteral(
    "Sono presenti parti secondarie di questo tipo: è necessario specificare anche il principale");

// True when the side has further parties and no principal one. Such a note is
// never printed: read back, its first further party would become the principal.
bool AltrePartiSenzaPrincipale(TTipoParteNIR Tipo);

// Removes further party Indice of its side together with what refers to it: a
// plaintiff's enforcement titles, a defendant's or garnishee's movable goods, a
// defendant's rights over goods.
void EliminaAltraParte(TTipoParteNIR Tipo, int Indice);

// A reopened note whose pages are all confirmed unchanged: every principal party
// present among the records becomes what its page shows, and is committed as its
// page commits it.
void ConfermaPartiInvariate(TRecordNota &Nota);
