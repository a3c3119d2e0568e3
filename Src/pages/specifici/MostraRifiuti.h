// A page shows what its step refuses: the first refusal's message, and the focus
// on the control its field names.
#pragma once

#include "Src/model/passi/Passo.h"

class QWidget;
class TFrmGenericDialog;

// The control of Pagina named Campo (of a date, its text box is left to the caller).
QWidget *ControlloDiPagina(const QWidget &Pagina, const QString &Campo);

// The first of Rifiuti on Pagina (its message, the focus on the control named by
// its field); answers whether there was one.
bool MostraPrimoRifiuto(TFrmGenericDialog &Pagina, const TRifiuti &Rifiuti);
