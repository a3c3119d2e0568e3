// The page of the principal garnished third party, and the dialog of a further one.
#pragma once

#include "FormDlNIRDatiParte.h"

class TFrmDlNIRDatiTerzoPignorato : public TFrmDlNIRDatiParte {
public:
    explicit TFrmDlNIRDatiTerzoPignorato(QWidget *Owner) : TFrmDlNIRDatiParte(Owner, tpTerzoPignorato) { }
    TFrmDlNIRDatiTerzoPignorato(QWidget *Owner, QChar Modo, TValoriParte *Target)
        : TFrmDlNIRDatiParte(Owner, tpTerzoPignorato, Modo, Target)
    {
    }
};
