// One periodicity line of a periodical entered in the register of the press: how
// it is distributed, how often it comes out, the period and notes.
#pragma once

#include "Src/dialogs/FormGenericDialog.h"
#include "Src/model/FormDlGenericNIRDati.h"

class TKoComboBox;
class TKoEdit;

class TFrmDlNIRPeriodico : public TFrmGenericDialog {
    Q_OBJECT
public:
    // Modo 'I' (a new line) or 'M'; Riga: the working copy, written on confirmation.
    TFrmDlNIRPeriodico(QWidget *Owner, QChar Modo, TPeriodico *Riga);

    TKoComboBox *edDiffusione = nullptr;
    TKoComboBox *edPeriodicita = nullptr;
    TKoEdit *edPeriodo = nullptr;
    TKoEdit *edNote = nullptr;

    void ValidateInput(bool AllFields, QWidget *Control) override;
    void CommitChanges() override;

protected:
    void FormActivate() override;

private:
    TPeriodico *FRiga;
};
