/*
 * Shows the first of a step's refusals on the page, finding the control by its object name.
 */
#include "MostraRifiuti.h"

#include "Src/dialogs/FormGenericDialog.h"

QWidget *ControlloDiPagina(const QWidget &Pagina, const QString &Campo)
{
    return Pagina.findChild<QWidget *>(Campo);
}

bool MostraPrimoRifiuto(TFrmGenericDialog &Pagina, const TRifiuti &Rifiuti)
{
    if (Rifiuti.isEmpty()) return false;
    // A field that names no child gives a null control from findChild, and that null is passed to
    // Rifiuta unchanged.
    Pagina.Rifiuta(Rifiuti.first().Messaggio, ControlloDiPagina(Pagina, Rifiuti.first().Campo));
    return true;
}
