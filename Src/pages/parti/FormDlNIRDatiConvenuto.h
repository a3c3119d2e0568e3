// The principal defendant page, and the dialog of a further defendant.
#pragma once

#include "FormDlNIRDatiParte.h"

class TFrmDlNIRDatiConvenuto : public TFrmDlNIRDatiParte {
public:
    explicit TFrmDlNIRDatiConvenuto(QWidget *Owner) : TFrmDlNIRDatiParte(Owner, tpConvenuto) { }
    TFrmDlNIRDatiConvenuto(QWidget *Owner, QChar Modo, TValoriParte *Target)
        : TFrmDlNIRDatiParte(Owner, tpConvenuto, Modo, Target)
    {
    }
};
