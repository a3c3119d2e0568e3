// The petitioning creditor of an insolvency note ("Dati del Creditore"): the kind of
// creditor by category and subcategory, which says whether it is a person, and its
// personal data.
#pragma once

#include "Src/dialogs/FormDlGenericNIR.h"
#include "Src/model/passi/PassiConcorsuali.h"

class TKoBitBtn;
class TKoComboBox;
class TKoDate;
class TKoEdit;
class TKoLabel;

class TFrmDlNIRDatiCreditoreAPC : public TFrmDlGenericNIR {
    Q_OBJECT
public:
    explicit TFrmDlNIRDatiCreditoreAPC(QWidget *Owner);

    TKoLabel *lbCategoria, *lbSottoCategoria, *lbCognome, *lbNome, *lbDataNascita, *lbLocNascita,
        *lbIndirizzo, *lbComune, *lbProvincia, *lbCodFisc;
    TKoComboBox *edCategoria, *edSottoCategoria;
    TKoEdit *edCognome, *edNome, *edLocNascita, *edIndirizzo, *edComune, *edProvincia, *edCodFisc;
    TKoDate *edDataNascita;
    TKoBitBtn *btCodFisc;

    void ValidateInput(bool AllFields, QWidget *Control) override;
    void CommitChanges() override;

    // The record from the model is RecordCreditoreAPCDaModello() with gNIRCreditoreAPC.
    void ImpostaRecord(const TRecordCreditoreAPC &R, const TCreditoreAPC &Creditore);
    TRecordCreditoreAPC Record() const;
    TCreditoreAPC Creditore() const;
    // The page's step holding the values of its controls.
    TPassoCreditoreAPC Passo() const;
    void CompilaRecord(TRecordNota &Nota) const override;

private:
    void CreaControlli();
    void FormCreate();
    // The category and subcategory rules; DaUtente when the user chose another item.
    void edCategoriaChange(bool DaUtente);
    void edSottoCategoriaChange(bool DaUtente);
    void RiempiSottoCategorie();
    void btCodFiscClick();
};
