/*
 * Default behaviour for every panel: a refused field's name is looked up among the children of
 * Widget(), and the refusal goes to the page's Rifiuta.
 */
#include "PannelloSpecifico.h"

#include "Ctrls/KoDate.h"
#include "Src/dialogs/FormGenericDialog.h"

#include <QWidget>

QWidget *TPannelloSpecifico::Controllo(const QString &Campo)
{
    QWidget *W = Widget()->findChild<QWidget *>(Campo);
    if (auto *D = qobject_cast<TKoDate *>(W)) return D->Editor();
    return W;
}

void TPannelloSpecifico::MostraRifiuto(TFrmGenericDialog &Pagina, const TRifiuto &R)
{
    Pagina.Rifiuta(R.Messaggio, Controllo(R.Campo));
}
