// The principal plaintiff page, and the dialog of a further plaintiff.
#pragma once

#include "FormDlNIRDatiParte.h"

class TFrmDlNIRDatiAttore : public TFrmDlNIRDatiParte {
public:
    explicit TFrmDlNIRDatiAttore(QWidget *Owner) : TFrmDlNIRDatiParte(Owner, tpAttore) { }
    TFrmDlNIRDatiAttore(QWidget *Owner, QChar Modo, TValoriParte *Target)
        : TFrmDlNIRDatiParte(Owner, tpAttore, Modo, Target)
    {
    }
};
