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
