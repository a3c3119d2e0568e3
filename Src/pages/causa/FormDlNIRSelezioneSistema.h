// First page of every note: the register, which decides the pages that follow and
// the form of the XML, and the judicial office where the note is filed.
#pragma once

#include "Src/dialogs/FormDlGenericNIR.h"
#include "Src/model/passi/PassoCausa.h"

class TKoEdit;
class TKoLabel;
class TKoRadioGroup;
class TKoSpeedButton;

class TFrmDlNIRSelezioneSistema : public TFrmDlGenericNIR {
    Q_OBJECT
public:
    explicit TFrmDlNIRSelezioneSistema(QWidget *Owner);

    TKoRadioGroup *rgTipoSistema = nullptr;
    TKoLabel *lbUfficio = nullptr;
    TKoEdit *edUfficio = nullptr;
    TKoSpeedButton *btUffici = nullptr;
    // Under the office: says that the note's office code is not in the table.
    TKoLabel *lbUfficioAssente = nullptr;
    // Above the registers: the saved note a new note was started from (hidden for
    // any other note).
    TKoLabel *lbIniziataDa = nullptr;

    void btUfficiClick();
    void ValidateInput(bool AllFields, QWidget *Control) override;
    void CommitChanges() override;

protected:
    void showEvent(QShowEvent *E) override;

private:
    void MostraUfficio();
    TPassoSelezioneSistema FPasso;
};
