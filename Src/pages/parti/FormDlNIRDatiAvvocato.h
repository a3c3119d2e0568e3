// The lawyers of the note (the first is the principal lawyer, whose address is the
// domicile elected for the case) and the address book of lawyers kept by the
// office. Both show the same list; the page edits the note's lawyers in place, the
// address book reaches its file only through "&Salva".
#pragma once

#include "Src/dialogs/FormDlGenericNIR.h"
#include "Src/pages/ListaWizard.h"
#include "Src/model/FormDlGenericNIRDati.h"
#include "Src/refdata/AppLib.h"

#include "Src/model/RegoleAvvocati.h"

class TKoBitBtn;
class TKoLabel;

class TFrmDlNIRDatiAvvocato : public TFrmDlGenericNIR {
    Q_OBJECT
public:
    explicit TFrmDlNIRDatiAvvocato(QWidget *Owner = nullptr);

    TKoLabel *lbMsg;
    // A new note without lawyers: who it is offered (AvvocatiDaProporre), and the
    // button that takes them. Hidden when there is nobody to offer or the note has
    // a lawyer.
    TKoLabel *lbProposti;
    TKoBitBtn *btProposti;
    TListaWizard *lsAvv;

    void ValidateInput(bool AllFields, QWidget *Control) override;
    // "Usa &questi avvocati": the lawyers offered become the note's.
    void btPropostiClick();

protected:
    void FormActivate() override;

private:
    void MostraProposti();

    TElencoModello<TDatiAvvocato> FElenco{gNIRArAvvocati};
    QList<TAvvocatoProposto> FProposti;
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
