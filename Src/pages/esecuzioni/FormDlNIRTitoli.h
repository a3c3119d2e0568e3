// The enforceable titles of an enforcement note: the page that lists them and the
// dialog of one title. Each title names its creditor by identifier.
#pragma once

#include "ElencoEsecuzioni.h"
#include "Src/dialogs/FormGenericDialog.h"
#include "Src/model/FormDlGenericNIRDati.h"

class TKoComboBox;
class TKoEdit;
class TKoStringGrid;

class TFrmDlNIRDatiTitolo : public TFrmGenericDialog {
    Q_OBJECT
public:
    // Modo 'I' (a new title) or 'M'; Titolo: the working copy, stored on confirmation.
    TFrmDlNIRDatiTitolo(QWidget *Owner, QChar Modo, TArTitoliEle *Titolo);

    TKoComboBox *edCreditore = nullptr;
    TKoComboBox *edTipoTitolo = nullptr;
    TKoEdit *edDescrizione = nullptr;

    void edTipoTitoloChange();
    void ValidateInput(bool AllFields, QWidget *Control) override;
    void CommitChanges() override;

protected:
    void FormActivate() override;

private:
    TArTitoliEle *FTitolo;
};

class TFrmDlNIRTitoli : public TFrmDlNIRElencoEsecuzioni {
    Q_OBJECT
public:
    explicit TFrmDlNIRTitoli(QWidget *Owner);

    TKoStringGrid *grTitoli = nullptr;

private:
    TElencoModello<TArTitoliEle> FElenco;
};
