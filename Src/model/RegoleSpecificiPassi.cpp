// The reprint's confirmation of the case-specific page, through its step; apart
// from RegoleSpecifici.cpp, which the step itself reads.
#include "RegoleSpecifici.h"

#include "passi/PassoSpecifici.h"

void ConfermaDatiSpecificiInvariati(TRecordNota &Nota)
{
    if (!Nota.DatiSpecificiCausa) return;
    TPassoSpecifici P;
    P.Semina();
    P.Conferma(Nota);
}
