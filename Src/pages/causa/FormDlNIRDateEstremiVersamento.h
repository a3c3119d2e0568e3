// The page of dates, payment and court fee: the dates of a writ or a petition, the
// enforcement dates of an "SIEC" note, and the court fee with its option, amount,
// "a debito" and payment reference. The page keeps its values in its controls; the
// outputs read its record.
#pragma once

#include "Src/dialogs/FormDlGenericNIR.h"
#include "Src/model/passi/PassoDate.h"

class QFormLayout;
class QVBoxLayout;
class TKoBitBtn;
class TKoCheckBox;
class TKoDate;
class TKoEdit;
class TKoEditNum;
class TKoLabel;
class TKoPanel;
class TKoRadioGroup;

class TFrmDlNIRDateEstremiVersamento : public TFrmDlGenericNIR {
    Q_OBJECT
public:
    explicit TFrmDlNIRDateEstremiVersamento(QWidget *Owner);

    TKoPanel *pnDateCitazione = nullptr;
    TKoLabel *lbDataNotifica = nullptr;
    TKoDate *edDataNotifica = nullptr;
    TKoLabel *lbData1Udi = nullptr;
    TKoDate *edData1Udi = nullptr;

    TKoPanel *pnDateRicorso = nullptr;
    TKoLabel *lbDataRicorso = nullptr;
    TKoDate *edDataRicorso = nullptr;

    TKoPanel *pnDatePrecetto = nullptr;
    TKoLabel *lbDataNotificaPrecetto = nullptr;
    TKoDate *edDataNotificaPrecetto = nullptr;
    TKoLabel *lbImportoPrecetto = nullptr;
    TKoEditNum *edImportoPrecetto = nullptr;
    TKoLabel *lbNumCronPignora = nullptr;
    TKoEdit *edNumCronPignora = nullptr;
    TKoLabel *lbDataEsecPignora = nullptr;
    TKoDate *edDataEsecPignora = nullptr;
    TKoLabel *lbDataNotificaPignora = nullptr;
    TKoDate *edDataNotificaPignora = nullptr;
    TKoLabel *lbDataNotificaPignoraTerzo = nullptr;
    TKoDate *edDataNotificaPignoraTerzo = nullptr;
    TKoLabel *lbDataNotificaPreavvisoSfratto = nullptr;
    TKoDate *edDataNotificaPreavvisoSfratto = nullptr;

    TKoPanel *pnContribUni = nullptr;
    TKoRadioGroup *rgContribUni = nullptr;
    TKoLabel *lbImportoContribUni = nullptr;
    TKoEditNum *edImportoContribUni = nullptr;
    TKoCheckBox *edADebito = nullptr;
    TKoLabel *lbEstremiVers = nullptr;
    TKoEdit *edEstremiVers = nullptr;
    TKoLabel *lbInfoVal = nullptr;
    TKoBitBtn *btContribUni = nullptr;
    // What a new value of the case did, or would do, to the fee: one line.
    TKoLabel *lbAvvisoValore = nullptr;

    // Where the fee panel stands: under the date panel shown, or at the top.
    bool ContribUniInAlto() const { return FVista.ContribUniInAlto; }

    void ValidateInput(bool AllFields, QWidget *Control) override;
    void CommitChanges() override;

    // The record from the model is RecordDateVersamentoDaModello().
    void ImpostaRecord(const TRecordDateVersamento &R);
    TRecordDateVersamento Record() const;
    void CompilaRecord(TRecordNota &Nota) const override;

protected:
    void FormActivate() override;

private:
    void CreaControlli();
    void FormCreate();
    void ImpostaVista();
    void rgContribUniClick();
    void btContribUniClick();
    void Abilita(const TAbilitazioniContribUni &A);
    void ImpostaContribUni(const TContribUni &C);
    void ChiediValore();
    void Avviso(const QString &Testo);

    TPassoDateVersamento FPasso;
    TMemoriaDate &FMemoria = FPasso.Memoria;
    TVistaDate &FVista = FPasso.Vista;
    QVBoxLayout *FColonna = nullptr;
    QFormLayout *FFormPrecetto = nullptr;
};
