// A step of the note wizard without its window. Each step holds the values of its
// page; it is seeded from the note, says what its values lack (in the order the
// page asks for them), and confirms them into the note. The page creates its
// controls, shows the step's values and view, puts the focus on the control of a
// refused field and reads the values back; the driver, the reprint and the check
// of a saved note go through the same steps, so the three can never disagree.
#pragma once

#include "Src/model/RecordPagine.h"
#include "Src/model/StatiWizNIR.h"

#include <QList>
#include <QString>

#include <memory>

// A value the step cannot take: the field (the name of the page's control, so
// that the page can give it the focus) and the message the page shows.
struct TRifiuto {
    QString Campo;
    QString Messaggio;
    bool operator==(const TRifiuto &) const = default;
};
using TRifiuti = QList<TRifiuto>;

// Collects the refusals of a check in order; a step's validation is a row of
// "if (...) R.Rifiuta(field, message);".
struct TRaccoltaRifiuti {
    TRifiuti Rifiuti;
    void Rifiuta(const QString &Campo, const QString &Messaggio) { Rifiuti.append({Campo, Messaggio}); }
    bool Vuota() const { return Rifiuti.isEmpty(); }
};

class TPasso {
public:
    virtual ~TPasso() = default;
    virtual TStatoWiz Stato() const = 0;
    // Whether a run shows the step for the note in the model.
    virtual bool Necessario() const { return PaginaWizNecessaria(Stato()); }
    // The values the page opens with, from the note in the model.
    virtual void Semina() = 0;
    // What keeps the values held from being confirmed, in the order the page asks;
    // the page shows the first one. Empty: the step can be confirmed.
    virtual TRifiuti Valida() const = 0;
    // The values into the note in the model, and the step's record (if the page
    // has one) into Nota: what the outputs print.
    virtual void Conferma(TRecordNota &Nota) = 0;
};

// The step of a state, or null where the state has no step (the print).
std::unique_ptr<TPasso> CreaPasso(TStatoWiz Stato);

// The heading of a state's page, as the page's title says it: what a refusal
// found without a window names.
QString TitoloPasso(TStatoWiz Stato);

// A refusal found walking a note's steps: the step it came from.
struct TRifiutoNota {
    TStatoWiz Stato;
    TRifiuto Rifiuto;
};

// The note in the model walked as a run confirms every page as it opens: each step
// of the run is seeded, validated and confirmed in order. Answers the records the
// outputs print; every refusal met is appended to Rifiuti (when given), in the
// order the pages would show them.
TRecordNota PercorriPassi(QList<TRifiutoNota> *Rifiuti = nullptr);
