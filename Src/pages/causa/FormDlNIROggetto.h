// The subject of the case: the ministerial code (rite, matter, subject) chosen in
// the picker from the subject list of the note's register.
#pragma once

#include "Src/dialogs/FormDlGenericNIR.h"
#include "Src/model/RecordPagine.h"

class TKoEdit;
class TKoLabel;
class TKoSpeedButton;

class TFrmDlNIROggetto : public TFrmDlGenericNIR {
    Q_OBJECT
public:
    explicit TFrmDlNIROggetto(QWidget *Owner);

    TKoLabel *lbOggetto = nullptr;
    TKoEdit *edOggMN = nullptr;
    TKoSpeedButton *btOggMin = nullptr;
    TKoLabel *lbRuolo = nullptr;
    TKoLabel *lbRuoloDes = nullptr;
    TKoLabel *lbMateria = nullptr;
    TKoLabel *lbMateriaDes = nullptr;

    void btOggMinClick();
    void ValidateInput(bool AllFields, QWidget *Control) override;
    void CommitChanges() override;

    void ImpostaRecord(const TRecordOggetto &R);
    TRecordOggetto Record() const;
    void CompilaRecord(TRecordNota &Nota) const override;

protected:
    void FormActivate() override;

private:
    void CaricaOggetti();
    QString FSistema;             // the register whose subject list is loaded
    QString FCodiceAttivazione;   // the subject when the page was last shown
    QString FCodRuolo;            // the rite of the subject shown
};
