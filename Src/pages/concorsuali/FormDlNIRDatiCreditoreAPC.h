// The petitioning creditor of an insolvency note ("Dati del Creditore"): the kind of
// creditor by category and subcategory, which says whether it is a person, and its
// personal data.
#pragma once

#include "Src/dialogs/FormDlGenericNIR.h"
#include "Src/model/passi/PassiConcorsuali.h"
#include "Src/pages/parti/RigheParte.h"

class TKoComboBox;
class TKoLabel;

class TFrmDlNIRDatiCreditoreAPC : public TFrmDlGenericNIR,
                                  public TRigheNomi,
                                  public TRigheNascita,
                                  public TRigheSede,
                                  public TRigaCodFisc {
    Q_OBJECT
public:
    explicit TFrmDlNIRDatiCreditoreAPC(QWidget *Owner);

    // Names, birth, address and codice fiscale: the rows the page inherits.
    TKoLabel *lbCategoria, *lbSottoCategoria;
    TKoComboBox *edCategoria, *edSottoCategoria;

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
