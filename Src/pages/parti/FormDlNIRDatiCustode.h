// The principal custodian page, and the dialog of a further custodian.
#pragma once

#include "FormDlNIRDatiParte.h"

class TFrmDlNIRDatiCustode : public TFrmDlNIRDatiParte {
public:
    explicit TFrmDlNIRDatiCustode(QWidget *Owner) : TFrmDlNIRDatiParte(Owner, tpCustode) { }
    TFrmDlNIRDatiCustode(QWidget *Owner, QChar Modo, TValoriParte *Target)
        : TFrmDlNIRDatiParte(Owner, tpCustode, Modo, Target)
    {
    }
};
