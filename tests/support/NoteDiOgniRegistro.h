// A new note of every path the print knows: the four standard registers, the three
// enforcement subjects and an insolvency opening, each filled in the model as the
// wizard leaves it, with the records of the pages its run visits.
#pragma once

#include "Src/model/RecordPagine.h"

#include <QList>
#include <QString>

struct TPercorsoNota {
    const char *Nome;           // for messages: "SICC", "SIEC 610001", ...
    bool Riapribile;            // the program reads the note back
    TRecordNota (*Prepara)();   // empties the model and fills it
};

const QList<TPercorsoNota> &PercorsiNota();
