/*
 * Refuses the lawyers page when the note's lawyer list is empty, or else when AvvocatiCompleti
 * reports missing data.
 */
#include "PassoAvvocato.h"

#include "Src/model/RegoleAvvocati.h"

TRifiuti TPassoAvvocato::Valida() const
{
    TRaccoltaRifiuti R;
    if (gNIRArAvvocati.isEmpty())
        R.Rifiuta(QStringLiteral("grAvvocati"),
                  QStringLiteral("E' necessario specificare almeno un avvocato"));
    else if (!AvvocatiCompleti())
        R.Rifiuta(QStringLiteral("grAvvocati"), QStringLiteral("Dati incompleti per uno o più avvocati"));
    return R.Rifiuti;
}
