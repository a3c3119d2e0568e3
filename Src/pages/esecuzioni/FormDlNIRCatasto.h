// The cadastral data of the immovable goods: the page that lists them and the
// dialog of one entry, which names its good by identifier.
#pragma once

#include "ElencoEsecuzioni.h"
#include "Src/dialogs/FormGenericDialog.h"
#include "Src/model/FormDlGenericNIRDati.h"

class TKoComboBox;
class TKoEdit;
class TKoStringGrid;

class TFrmDlNIRDatiCatasto : public TFrmGenericDialog {
    Q_OBJECT
public:
    // Modo 'I' (a new entry) or 'M'; Dato: the working copy, stored on confirmation.
    TFrmDlNIRDatiCatasto(QWidget *Owner, QChar Modo, TArCatastoEle *Dato);

    TKoComboBox *edBene = nullptr;
    TKoEdit *edSezione = nullptr;
    TKoEdit *edFoglio = nullptr;
    TKoEdit *edParticella = nullptr;
    TKoEdit *edSubParticella = nullptr;
    TKoEdit *edSubalterno = nullptr;
    TKoEdit *edSubalterno2 = nullptr;
    TKoEdit *edGraffatoCon = nullptr;

    void ValidateInput(bool AllFields, QWidget *Control) override;
    void CommitChanges() override;

protected:
    void FormActivate() override;

private:
    TArCatastoEle *FDato;
    QChar FModo;
};

class TFrmDlNIRCatasto : public TFrmDlNIRElencoEsecuzioni {
    Q_OBJECT
public:
    explicit TFrmDlNIRCatasto(QWidget *Owner);

    TKoStringGrid *grCatasto = nullptr;

private:
    TElencoModello<TArCatastoEle> FElenco;
};
