// The page that lists the further parties of one side (plaintiffs, defendants,
// custodians or garnished third parties) and edits them in the party form. The
// list is the model's: what is added, changed or deleted here is in the note at
// once, whether or not the page is then confirmed.
#pragma once

#include "Src/dialogs/FormDlGenericNIR.h"
#include "Src/pages/ListaWizard.h"
#include "Src/model/FormDlGenericNIRDati.h"

class TKoLabel;

class TFrmDlNIRDatiAltreParti : public TFrmDlGenericNIR {
    Q_OBJECT
public:
    TFrmDlNIRDatiAltreParti(QWidget *Owner, TTipoParteNIR Tipo, TArValoriParte &Parti);

    TTipoParteNIR Tipo() const { return FTipo; }

    TKoLabel *lbObbligo = nullptr;
    TListaWizard *Lista = nullptr;
    TKoStringGrid *grAltreParti = nullptr;

    // The cells of a party as the grid shows them.
    static QStringList CelleParte(const TValoriParte &P);

    void ValidateInput(bool AllFields, QWidget *Control) override;

private:
    TTipoParteNIR FTipo;
    TArValoriParte &FLista;
    TElencoModello<TValoriParte> FElenco;
};
