// The reprint's confirmation of the degree and resumption pages, through their
// steps; apart from RegoleProcedimento.cpp, which the steps themselves read.
#include "RegoleProcedimento.h"

#include "passi/PassoGrado.h"
#include "passi/PassoRiassunzione.h"

void ConfermaProcedimentoInvariato(TRecordNota &Nota)
{
    if (Nota.GradoProcedimento) {
        TPassoGrado P;
        P.Semina();
        P.Conferma(Nota);
    }
    if (Nota.DatiRiassunzione) {
        TPassoRiassunzione P;
        P.Semina();
        P.Conferma(Nota);
    }
}
