// The rules of the case-specific data: what the page shows beside its own boxes
// (descriptions looked up from codes, the amounts asked of each counterparty) and
// the one value it writes into the note, the subject of the related case. The
// reprint of a saved note reads the same rules, so that it prints what the wizard
// prints for the note reopened and confirmed unchanged.
#pragma once

#include "RecordPagine.h"

#include <QList>
#include <QString>

// The family-case panel offers (and the XML carries) the divorce type only for a
// subject whose description begins with "Divorzio".
bool TipoDivorzioVisibile(const QString &DesOggetto);

// The name of the related case's office as the page shows it, empty when unknown.
QString DesUfficioCausaRiferimento(const QString &CodiceUfficio);

// The description of the related case's subject (six-digit code) in the subject
// list of the note's register, empty when the list does not hold it. The note's
// own rite is tried first; a subject picked under another rite is found by its
// code alone.
QString DesOggettoCausaRiferimento(const QString &CodOggetto);

// The user picked entry Indice of the subject list for the related case: its
// six-digit code goes into the note at once.
void ScegliOggettoCausaRiferimento(int Indice);

// The record as the page shows it when it loads: every date of the note that is
// not a date shows as none (DataDaMostrare), the sanction records' included, and
// a codice fiscale without the blanks around it.
// The case-specific page's record of every panel from the note.
TRecordDatiSpecificiCausa RecordDatiSpecificiCausaDaModello(const TNotaNIR &Nota = gNota);
TRecordDatiSpecificiCausa DatiSpecificiCausaMostrati(TRecordDatiSpecificiCausa R);
// The case-specific record of a reopened note confirmed unchanged, as the page
// would hand it on.
void ConfermaDatiSpecificiInvariati(TRecordNota &Nota);

// The amount asked of one counterparty of an injunction.
struct TValoreControparte {
    QString Descrizione;
    Currency Valore;
};
// One line per counterparty of the note, in the note's order, with the amount its
// party page stored; empty when the note has no principal defendant yet.
QList<TValoreControparte> ValoriRichiestiControparti(const TNotaNIR &Nota = gNota);
