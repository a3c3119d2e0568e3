// The municipality picker of the codice fiscale calculator.
#pragma once

#include "FormDlSceltaLuogo.h"

class TFrmDlComuni : public TFrmDlSceltaLuogo {
    Q_OBJECT
public:
    // TestoIniziale: the calculator's field; a municipality of that name is preselected.
    explicit TFrmDlComuni(QWidget *Owner, const QString &TestoIniziale);

protected:
    int NumVoci() const override;
    QString Nome(int Voce) const override;
    QString Colonna(int Voce, int Colonna) const override;
};
