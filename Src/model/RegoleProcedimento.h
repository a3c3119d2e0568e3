// The degree and resumption data as their pages show them. A note read back may
// hold what the pages' boxes would never give (blanks around a number, a judge in
// small letters, a date that is not a date): the page shows, and so prints, what its
// boxes make of it, and the reprint prints the same.
#pragma once

#include "RecordPagine.h"

TRecordGradoProcedimento GradoProcedimentoMostrato(TRecordGradoProcedimento R);
TRecordDatiRiassunzione DatiRiassunzioneMostrati(TRecordDatiRiassunzione R);
// The degree and resumption pages of a note confirmed as they opened.
void ConfermaProcedimentoInvariato(TRecordNota &Nota);
