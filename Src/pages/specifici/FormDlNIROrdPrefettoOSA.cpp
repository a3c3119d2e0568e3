/*
 * Asks for a prefect's order number through the shared number dialog, giving it its own title and
 * field label, and refuses to confirm without a number.
 */
#include "FormDlNIROrdPrefettoOSA.h"

#include "Ctrls/KoEdit.h"

TFrmDlNIROrdPrefettoOSA::TFrmDlNIROrdPrefettoOSA(QWidget *Owner, QChar Modo, QString *Numero)
    : TFrmDlNIRNumeroOSA(Owner, Modo, Numero, QStringLiteral("Nr Ordinanza Prefettizia"),
                         QStringLiteral("&Numero Ordinanza Prefettizia"), 0)
{
    // edOrdPrefettoOSA is the base class's number field under a second name, so refusals can point
    // to it.
    edOrdPrefettoOSA = edNumero;
}

void TFrmDlNIROrdPrefettoOSA::ValidateInput(bool AllFields, QWidget *)
{
    // Only the check of all fields refuses an empty number; a check of a single control lets it
    // pass.
    if (AllFields && Numero().isEmpty())
        Rifiuta(QStringLiteral("Il numero della Ordinanza Prefettizia è un campo obbligatorio"),
                edOrdPrefettoOSA);
}
