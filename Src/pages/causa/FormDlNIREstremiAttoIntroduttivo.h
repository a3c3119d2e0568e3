// The introductory act: which side files the note, the kind of act, its degree,
// the flags that call for the resumption and art. 615 data, the value of the case.
// What the choices look like in each register is RegoleCausa's ConfigAttoPerSistema.
#pragma once

#include "Src/dialogs/FormDlGenericNIR.h"
#include "Src/model/RegoleCausa.h"

class TKoCheckBox;
class TKoEditNum;
class TKoLabel;
class TKoRadioGroup;

class TFrmDlNIREstremiAttoIntroduttivo : public TFrmDlGenericNIR {
    Q_OBJECT
public:
    explicit TFrmDlNIREstremiAttoIntroduttivo(QWidget *Owner);

    TKoRadioGroup *rgTipoParte = nullptr;
    TKoRadioGroup *rgTipoAtto = nullptr;
    TKoRadioGroup *rgGradoAtto = nullptr;
    TKoCheckBox *edRiassunzioneSentCass = nullptr;
    TKoLabel *lbValore = nullptr;
    TKoLabel *lbValore2 = nullptr;
    TKoEditNum *edValore = nullptr;
    TKoCheckBox *edIndeterminato = nullptr;
    TKoLabel *lbValoreRiconvenzionale = nullptr;
    TKoEditNum *edValoreRiconvenzionale = nullptr;
    TKoCheckBox *edExArt615 = nullptr;

    // Every choice back to the start of the current register.
    void ResetControlliForm();
    void CommitChanges() override;

    // The record of the page: controls from a record, record from the controls.
    void ImpostaRecord(const TRecordAttoIntroduttivo &R);
    TRecordAttoIntroduttivo Record() const;
    void CompilaRecord(TRecordNota &Nota) const override;

protected:
    void FormActivate() override;

private:
    void rgTipoParteClick(int Indice);
    void edIndeterminatoClick();
    void rgGradoAttoClick(int Indice);
    void edRiassunzioneSentCassClick();
    void ImpostaScelta(const TSceltaAtto &S);
    TSceltaAtto Scelta() const;

    QString FSistema;   // the register the page was last configured for
};
