// The seized movable goods of an enforcement note: the page that lists them and
// the dialog of one good. Each good names its owner (a debtor, or a garnished third
// party) by identifier.
#pragma once

#include "ElencoEsecuzioni.h"
#include "Src/dialogs/FormGenericDialog.h"
#include "Src/model/FormDlGenericNIRDati.h"

class TKoComboBox;
class TKoEdit;
class TKoEditNum;
class TKoStringGrid;

class TFrmDlNIRDatiBeneMobil : public TFrmGenericDialog {
    Q_OBJECT
public:
    // Modo 'I' (a new good) or 'M'; Bene: the working copy, stored on confirmation.
    TFrmDlNIRDatiBeneMobil(QWidget *Owner, QChar Modo, TArBeniMobilEle *Bene);

    TKoComboBox *edEsecutato = nullptr;
    TKoComboBox *edTipoBeneMobil = nullptr;
    TKoEdit *edDescrizione = nullptr;
    TKoEdit *edIndirizzoPignora = nullptr;
    TKoEditNum *edValorePignora = nullptr;

    void ValidateInput(bool AllFields, QWidget *Control) override;
    void CommitChanges() override;

protected:
    void FormActivate() override;

private:
    TArBeniMobilEle *FBene;
};

class TFrmDlNIRBeniMobil : public TFrmDlNIRElencoEsecuzioni {
    Q_OBJECT
public:
    explicit TFrmDlNIRBeniMobil(QWidget *Owner);

    TKoStringGrid *grBeni = nullptr;

private:
    TElencoModello<TArBeniMobilEle> FElenco;
};
