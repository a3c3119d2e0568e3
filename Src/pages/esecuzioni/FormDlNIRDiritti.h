// The rights of the debtors over the immovable goods: the page that lists them and
// the dialog of one right, which names its debtor and its good by identifier.
#pragma once

#include "ElencoEsecuzioni.h"
#include "Src/dialogs/FormGenericDialog.h"
#include "Src/model/FormDlGenericNIRDati.h"

class TKoComboBox;
class TKoEdit;
class TKoStringGrid;

class TFrmDlNIRDatiDiritto : public TFrmGenericDialog {
    Q_OBJECT
public:
    // Modo 'I' (a new right) or 'M'; Diritto: the working copy, stored on confirmation.
    TFrmDlNIRDatiDiritto(QWidget *Owner, QChar Modo, TArDirittiEle *Diritto);

    TKoComboBox *edControparte = nullptr;
    TKoComboBox *edBene = nullptr;
    TKoComboBox *edTipoDiritto = nullptr;
    TKoEdit *edFrazione = nullptr;
    TKoEdit *edTotaleFrazioni = nullptr;

    void ValidateInput(bool AllFields, QWidget *Control) override;
    void CommitChanges() override;

protected:
    void FormActivate() override;

private:
    TArDirittiEle *FDiritto;
    QChar FModo;
};

class TFrmDlNIRDiritti : public TFrmDlNIRElencoEsecuzioni {
    Q_OBJECT
public:
    explicit TFrmDlNIRDiritti(QWidget *Owner);

    TKoStringGrid *grDiritti = nullptr;

private:
    TElencoModello<TArDirittiEle> FElenco;
};
