// The records of every page of a note as the pages start from the model: what a
// reopened note is written and printed from without windows. They sit above the
// rules of the single pages, whose records they gather.
#pragma once

#include "RecordPagine.h"

// Every page of the standard registers, seeded from the note (enforcement
// records left as they are: their pages fill them; RecordEsecuzioniDaModello).
TRecordNota RecordNotaDaModello(const TNotaNIR &Nota = gNota);

// The records of the pages that a note's path visits, as each page starts from the
// model: the titles, goods, cadastre and rights pages by register and subject, the
// insolvency pages by the opening in gNIRTipoApertura (the creditor's page only for
// a creditor's petition). Lets a note be written and printed without windows.
TRecordEsecuzioni RecordEsecuzioniDaModello(const TNotaNIR &Nota = gNota);
