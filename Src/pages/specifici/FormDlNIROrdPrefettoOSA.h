// The number of a prefect's order that covers some sanction records.
#pragma once

#include "FormDlNIRCartellaOSA.h"

class TFrmDlNIROrdPrefettoOSA : public TFrmDlNIRNumeroOSA {
    Q_OBJECT
public:
    TFrmDlNIROrdPrefettoOSA(QWidget *Owner, QChar Modo, QString *Numero);

    TKoEdit *edOrdPrefettoOSA = nullptr;

    void ValidateInput(bool AllFields, QWidget *Control) override;
};
