// Dates and amounts as the saved notes and the reference files write them, any
// text: a date is eight characters or the error "Data non valida."; an amount that
// reads as a number is written and read back to the same amount.
#include "Comune.h"

#include "Ctrls/KoLib.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size)
{
    PreparaFuzz();
    const QString S = QString::fromUtf8(Byte(Data, Size));
    try {
        const QString D = StToDt(S);
        NIR_VERIFICA(D.size() == 8, D.toUtf8());
    } catch (const EKoError &E) {
        NIR_VERIFICA(E.Messaggio() == QStringLiteral("Data non valida."), E.Messaggio().toUtf8());
    }
    const Currency Ita = StToCur(S);
    NIR_VERIFICA(StToCur(CurToSt(Ita, 4)) == Ita, CurToSt(Ita, 4).toUtf8());
    const Currency Usa = StToCurUsaNIR(S);
    NIR_VERIFICA(Usa.IsZero() || StToCurUsaNIR(CurToStUsaNIR(Usa, 4)) == Usa, CurToStUsaNIR(Usa, 4).toUtf8());
    return 0;
}
