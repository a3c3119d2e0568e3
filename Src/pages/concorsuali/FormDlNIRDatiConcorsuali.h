// The proceedings page of an insolvency note ("Dati Concorsuali"): the kind of
// registration, the value of the debt, the petitioning party (which decides the
// opening of the proceeding and so the pages that follow) and the court fee.
#pragma once

#include "Src/dialogs/FormDlGenericNIR.h"
#include "Src/model/passi/PassiConcorsuali.h"

#include <functional>

class TKoBitBtn;
class TKoComboBox;
class TKoEditNum;
class TKoLabel;
class TKoRadioGroup;

// Opens the court-fee calculator on the value of the debt; true with its result
// text (the amount in the Italian form, empty for none) when it was confirmed.
using TApriCalcoloContribUniAPC = std::function<bool(QWidget *Owner, Currency Valore, QString &Risultato)>;

class TFrmDlNIRDatiConcorsuali : public TFrmDlGenericNIR {
    Q_OBJECT
public:
    explicit TFrmDlNIRDatiConcorsuali(QWidget *Owner);

    TKoLabel *lbTipoIscrizione = nullptr;
    TKoComboBox *edTipoIscrizione = nullptr;
    TKoLabel *lbValoreDebito = nullptr;
    TKoEditNum *edValoreDebito = nullptr;
    TKoRadioGroup *rgParteIstante = nullptr;
    TKoRadioGroup *rgContribUni = nullptr;
    TKoLabel *lbImportoContribUni = nullptr;
    TKoEditNum *edImportoContribUni = nullptr;
    TKoBitBtn *btContribUni = nullptr;

    // The calculator "Calcola contributo unificato" opens; tests put stand-ins here.
    static TApriCalcoloContribUniAPC ApriCalcoloContribUni;

    void CommitChanges() override;

    // The record from the model is RecordDatiConcorsualiDaModello(); the value of
    // the debt is gNIRValoreControversia.
    void ImpostaRecord(const TRecordDatiConcorsuali &R, Currency ValoreDebito);
    TRecordDatiConcorsuali Record() const;
    Currency ValoreDebito() const;
    // The page's step holding the values of its controls.
    TPassoDatiConcorsuali Passo() const;
    void CompilaRecord(TRecordNota &Nota) const override;

private:
    void CreaControlli();
    void FormCreate();
    void rgContribUniClick();
    void btContribUniClick();
};
