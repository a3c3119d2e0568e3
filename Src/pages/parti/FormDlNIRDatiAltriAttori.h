// The page of the further plaintiffs of the note.
#pragma once

#include "FormDlNIRDatiAltreParti.h"

class TFrmDlNIRDatiAltriAttori : public TFrmDlNIRDatiAltreParti {
public:
    explicit TFrmDlNIRDatiAltriAttori(QWidget *Owner)
        : TFrmDlNIRDatiAltreParti(Owner, tpAttore, gNIRArAltriAttori)
    {
    }
};
