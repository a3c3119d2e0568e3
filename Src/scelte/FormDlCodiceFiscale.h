// The codice fiscale calculator opened from a party's codice fiscale field: the
// person's names come from the page, the place and date of birth and the sex are
// asked here, and the computed code goes back to the page.
#pragma once

#include "Src/dialogs/FormGenericDialog.h"

class QPushButton;
class TKoDate;
class TKoEdit;
class TKoLabel;
class TKoRadioGroup;
class TKoSpeedButton;

class TFrmDlCodiceFiscale : public TFrmGenericDialog {
    Q_OBJECT
public:
    // AskIfModified: on confirmation, ask before accepting places or dates changed
    // after the last calculation.
    explicit TFrmDlCodiceFiscale(QWidget *Owner = nullptr, bool AskIfModified = false);

    TKoEdit *edCognome, *edNome, *edLocNascita, *edNazNascita, *edCodFiscNew;
    TKoDate *edDataNascita;
    TKoRadioGroup *edSesso;
    TKoSpeedButton *btComuni, *btNazioni;
    QPushButton *btCalcola;

    bool AskIfModified;
    bool Modified = false;

    void btCalcolaClick();
    void btComuniClick();
    void btNazioniClick();

    void ValidateInput(bool AllFields, QWidget *Control) override;
    void FinalMsgs() override;

    // The pickers this dialog opens; tests put stand-ins here. Each answers the
    // chosen name, or an empty string when the user cancelled.
    static QString (*ScegliComune)(QWidget *Owner, const QString &TestoIniziale);
    static QString (*ScegliNazione)(QWidget *Owner, const QString &TestoIniziale);
};
