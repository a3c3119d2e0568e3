// The steps of a run: the step of each state, and a note walked through its steps
// without any window (what the reprint prints and the check of a saved note lists).
#pragma once

#include "Passo.h"

#include <memory>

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
