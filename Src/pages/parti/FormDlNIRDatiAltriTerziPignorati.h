// The page of the further garnished third parties of the note.
#pragma once

#include "FormDlNIRDatiAltreParti.h"

class TFrmDlNIRDatiAltriTerziPignorati : public TFrmDlNIRDatiAltreParti {
public:
    explicit TFrmDlNIRDatiAltriTerziPignorati(QWidget *Owner)
        : TFrmDlNIRDatiAltreParti(Owner, tpTerzoPignorato, gNIRArAltriTerziPignorati)
    {
    }
};
