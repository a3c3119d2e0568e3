// The page of the further defendants of the note.
#pragma once

#include "FormDlNIRDatiAltreParti.h"

class TFrmDlNIRDatiAltriConvenuti : public TFrmDlNIRDatiAltreParti {
public:
    explicit TFrmDlNIRDatiAltriConvenuti(QWidget *Owner)
        : TFrmDlNIRDatiAltreParti(Owner, tpConvenuto, gNIRArAltriConvenuti)
    {
    }
};
