// The nation picker of the codice fiscale calculator.
#pragma once

#include "FormDlSceltaLuogo.h"

class TFrmDlNazioni : public TFrmDlSceltaLuogo {
    Q_OBJECT
public:
    explicit TFrmDlNazioni(QWidget *Owner, const QString &TestoIniziale);

protected:
    int NumVoci() const override;
    QString Nome(int Voce) const override;
    QString Colonna(int Voce, int Colonna) const override;
};
