// A new note started from a saved one: the lawyer files another case of the same
// kind (the same bank against another debtor, the same client before the same
// office). The new note takes the register, the office, the introductory act, the
// subject, the lawyers and the parties the user keeps; everything that belongs to
// the old case starts empty, as in a note never compiled: dates, court fee,
// amounts, the degree's and the case-specific data, the enforcement lists, the
// name. The saved note is only read.
#pragma once

#include "FormDlGenericNIRDati.h"

#include <QList>
#include <QString>

// A party of a saved note, as the user is offered to keep it.
struct TParteSalvata {
    enum TGruppo { Attore, Convenuto, Custode, TerzoPignorato, CreditoreAPC, DebitoreAPC };
    TGruppo Gruppo = Attore;
    int Posizione = 0;     // 0 the principal party (or the only one of its kind), n the n-th further one
    QString Ruolo;         // "Creditore procedente", "Altro convenuto", ...
    QString Descrizione;   // the name and the codice fiscale
    bool operator==(const TParteSalvata &) const = default;
};
using TPartiSalvate = QList<TParteSalvata>;

// The parties of Nota in the order of its pages: plaintiffs, defendants,
// custodians, garnished third parties; an insolvency note's creditor and debtor.
// A party slot left empty is not a party.
TPartiSalvate PartiSalvate(const TNotaNIR &Nota);

// The new note from Salvata keeping the parties of Tenute (compared by group and
// position). Each side's parties keep their order; when a side's principal party
// is left out its first further party kept takes its place. The parties lose
// what belonged to the old case (amount claimed, registration number) and are
// numbered afresh.
TNotaNIR NuovaNotaDa(const TNotaNIR &Salvata, const TPartiSalvate &Tenute);

// The name of the saved note a run of the wizard started from; empty for a new
// or reopened note. The wizard sets it for its run, the first page shows it.
extern QString gNIRIniziataDa;

// What the first page says of it: Nota iniziata da "NAME".
QString TestoIniziataDa(const QString &Nome);
