// The lawyers of the note and the address book: how one becomes the other, the
// lawyer a new note starts with, the lawyers it is offered, and the checks the
// lawyers page makes before going on.
#pragma once

#include "FormDlGenericNIRDati.h"

#include <QList>
#include <QString>

struct TAvvocatoEle;

// A lawyer of the note from an address-book entry: every field but the card number
// and the lawyer code, which the note takes only from the editor.
TDatiAvvocato AvvocatoDaRubrica(const TAvvocatoEle &Voce, bool ConCodici);
// Writes the eleven data fields of Avvocato into Voce; Versione stays as it is.
void AvvocatoInRubrica(const TDatiAvvocato &Avvocato, TAvvocatoEle &Voce);

// A note without lawyers starts with the only lawyer of the address book, when the
// book holds exactly one.
void AvvocatoUnicoDallaRubrica();

// Where a lawyer offered to a new note comes from.
enum class TOrigineProposta { Studio, UltimaNota };
struct TAvvocatoProposto {
    TDatiAvvocato Avvocato;
    TOrigineProposta Origine = TOrigineProposta::Studio;
};

// The lawyers a note is offered on its lawyers page, which the user takes with one
// key or leaves. None for a reopened note (Riaperta) or for one that has lawyers
// already. Otherwise the office's own lawyers of the book Rubrica (TAvvocatoEle::
// Studio), in book order and taken as AvvocatoDaRubrica without the codes, then
// the lawyers of the last note printed (UltimaNota) as that note filed them, in its
// order. Each lawyer once: the same codice fiscale, or, when one of the two has
// none, the same surname and name; a lawyer of the last note who is one of the
// office's is offered as the office's.
QList<TAvvocatoProposto> AvvocatiDaProporre(const TArDatiAvvocato &AvvocatiNota, bool Riaperta,
                                            const QList<TAvvocatoEle> &Rubrica,
                                            const TArDatiAvvocato &UltimaNota);
// The line that names them on the lawyers page ("Avvocati proposti: ROSSI MARIO
// (avvocato dello studio); ..."); empty when there is none.
QString TestoAvvocatiProposti(const QList<TAvvocatoProposto> &Proposti);

// The lawyers of the last note printed, kept for the next new note:
// PrivatePath + "AvvocatiUltimaNota.txt"; empty while the private folder is not known.
QString FileAvvocatiUltimaNota();
// The lawyers in File. A missing or unreadable file has none; a line that cannot be
// read is left out. Never raises.
TArDatiAvvocato LeggiAvvocatiUltimaNota(const QString &File);
// Replaces File with Avvocati: UTF-8, written aside and renamed. Raises EKoError
// when it cannot be written (the old file is then untouched).
void SalvaAvvocatiUltimaNota(const TArDatiAvvocato &Avvocati, const QString &File);
// After a note was printed: its lawyers become the last note's. Never raises: the
// note is printed and saved, and a file that cannot be written only means the next
// note is offered the lawyers of an earlier one. Nothing without a private folder
// or without lawyers.
void RicordaAvvocatiUltimaNota(const TArDatiAvvocato &Avvocati);

// The caption of the lawyers page: by register and by the side that files.
QString TitoloPaginaAvvocati();

// Whether the lawyers of the note can be written: each has surname, name,
// codice fiscale and full address, and in "GDP" the principal one has a PEC.
// Lawyers read back from a saved note were never checked.
bool AvvocatiCompleti();
