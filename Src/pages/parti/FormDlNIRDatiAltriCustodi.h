// The page of the further custodians of the note.
#pragma once

#include "FormDlNIRDatiAltreParti.h"

class TFrmDlNIRDatiAltriCustodi : public TFrmDlNIRDatiAltreParti {
public:
    explicit TFrmDlNIRDatiAltriCustodi(QWidget *Owner)
        : TFrmDlNIRDatiAltreParti(Owner, tpCustode, gNIRArAltriCustodi)
    {
    }
};
