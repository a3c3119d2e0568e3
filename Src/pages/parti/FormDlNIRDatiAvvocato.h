// The lawyers of the note (the first is the principal lawyer, whose address is the
// domicile elected for the case) and the address book of lawyers kept by the
// office. Both show the same list; the page edits the note's lawyers in place, the
// address book reaches its file only through "&Salva".
#pragma once

#include "Src/dialogs/FormDlGenericNIR.h"
#include "Src/pages/ListaWizard.h"
#include "Src/model/FormDlGenericNIRDati.h"
#include "Src/refdata/AppLib.h"

class TKoLabel;

class TFrmDlNIRDatiAvvocato : public TFrmDlGenericNIR {
    Q_OBJECT
public:
    explicit TFrmDlNIRDatiAvvocato(QWidget *Owner = nullptr);

    TKoLabel *lbMsg;
    TListaWizard *lsAvv;

    void ValidateInput(bool AllFields, QWidget *Control) override;

protected:
    void FormActivate() override;

private:
    TElencoModello<TDatiAvvocato> FElenco{gNIRArAvvocati};
};

class TFrmDlNIRAvvocati : public TFrmGenericDialog {
    Q_OBJECT
public:
    explicit TFrmDlNIRAvvocati(QWidget *Owner = nullptr);

    TListaWizard *lsAvv;

    void CommitChanges() override;

protected:
    void FormActivate() override;

private:
    TElencoModello<TAvvocatoEle> FElenco{GlobAvvocati};
};

// The columns both lists show.
QList<TColonnaLista> ColonneAvvocati();
