// The debtor of an insolvency note ("Dati del Debitore"): a sole trader, a de facto
// partnership or a company, with its codice fiscale and partita IVA.
#pragma once

#include "Src/dialogs/FormDlGenericNIR.h"
#include "Src/model/passi/PassiConcorsuali.h"
#include "Src/pages/parti/RigheParte.h"

class TKoComboBox;
class TKoEdit;
class TKoLabel;

class TFrmDlNIRDatiDebitoreAPC : public TFrmDlGenericNIR, public TRigheNomi, public TRigaCodFisc {
    Q_OBJECT
public:
    explicit TFrmDlNIRDatiDebitoreAPC(QWidget *Owner);

    // The owner's names and the codice fiscale: the rows the page inherits.
    TKoLabel *lbTipoImpresa, *lbDenominazione, *lbRagioneSociale, *lbPartitaIVA;
    TKoComboBox *edTipoImpresa, *edRagioneSociale;
    TKoEdit *edDenominazione, *edPartitaIVA;

    void ValidateInput(bool AllFields, QWidget *Control) override;
    void CorrelateChanges(QWidget *Control) override;
    void CommitChanges() override;

    // The record from the model is RecordDebitoreAPCDaModello() with gNIRDebitoreAPC.
    void ImpostaRecord(const TRecordDebitoreAPC &R, const TDebitoreAPC &Debitore);
    TRecordDebitoreAPC Record() const;
    TDebitoreAPC Debitore() const;
    // The page's step holding the values of its controls.
    TPassoDebitoreAPC Passo() const;
    void CompilaRecord(TRecordNota &Nota) const override;

private:
    void CreaControlli();
    void FormCreate();
    void edTipoImpresaChange();
    void btCodFiscClick();
};
