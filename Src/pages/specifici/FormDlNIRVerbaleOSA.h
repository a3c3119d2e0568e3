// One contested administrative sanction record: its number, date, reason and the
// licence points lost.
#pragma once

#include "Src/dialogs/FormGenericDialog.h"
#include "Src/model/FormDlGenericNIRDati.h"

class TKoComboBox;
class TKoDate;
class TKoEdit;
class TKoEditNum;
class TKoLabel;

class TFrmDlNIRVerbaleOSA : public TFrmGenericDialog {
    Q_OBJECT
public:
    // Modo 'I' (a new record) or 'M'; Verbale: the working copy, written on
    // confirmation. Messaggio: what the record belongs to, shown at the top.
    TFrmDlNIRVerbaleOSA(QWidget *Owner, QChar Modo, TVerbaleOSA *Verbale,
                        const QString &Messaggio = QString());

    TKoLabel *lbMsg = nullptr;
    TKoEdit *edNumVerbale = nullptr;
    TKoDate *edDataVerbale = nullptr;
    TKoComboBox *edMotivazione = nullptr;
    TKoEditNum *edPerditaPunti = nullptr;

    void ValidateInput(bool AllFields, QWidget *Control) override;
    void CommitChanges() override;

protected:
    void FormActivate() override;

private:
    TVerbaleOSA *FVerbale;
};
