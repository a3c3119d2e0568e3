// The check box of the dialog protocol: NVal 1 when checked, 0 when not; a value
// written by code never fires the click handler (signal clicked).
#pragma once

#include "KoCtrlsComuni.h"

#include <QCheckBox>

class TKoCheckBox : public QCheckBox, public TKoValore {
    Q_OBJECT
public:
    explicit TKoCheckBox(QWidget *Parent = nullptr);
    explicit TKoCheckBox(const QString &Testo, QWidget *Parent = nullptr);

    int NVal() const { return isChecked() ? 1 : 0; }
    void SetNVal(int V);
    int ValuePrec() const { return FValuePrec; }

    bool ValoreCambiato() const override { return NVal() != FValuePrec; }
    QWidget *Widget() override { return this; }

protected:
    void focusInEvent(QFocusEvent *E) override;
    void focusOutEvent(QFocusEvent *E) override;
    void FissaRiferimento() override { FValuePrec = NVal(); }
    void RipristinaRiferimento() override { SetNVal(FValuePrec); }

private:
    int FValuePrec = 0;
};
