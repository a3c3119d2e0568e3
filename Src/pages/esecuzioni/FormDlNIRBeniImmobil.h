// The seized immovable goods of an enforcement note: the page that lists them and
// the dialog of one good. Each good has an identifier of its own, by which its
// cadastral entries and the rights over it name it.
#pragma once

#include "ElencoEsecuzioni.h"
#include "Src/dialogs/FormGenericDialog.h"
#include "Src/model/FormDlGenericNIRDati.h"

class TKoCheckBox;
class TKoComboBox;
class TKoDate;
class TKoEdit;
class TKoEditNum;
class TKoLabel;
class TKoStringGrid;

class TFrmDlNIRDatiBeneImmobil : public TFrmGenericDialog {
    Q_OBJECT
public:
    // Modo 'I' (a new good) or 'M'; Bene: the working copy, stored on confirmation.
    TFrmDlNIRDatiBeneImmobil(QWidget *Owner, QChar Modo, TArBeniImmobilEle *Bene);

    TKoComboBox *edTipoCatasto = nullptr;
    TKoCheckBox *edImmClassato = nullptr;
    TKoComboBox *edTipoBeneImmobil = nullptr;
    TKoEdit *edDescrizione = nullptr;
    TKoEdit *edIndirizzo = nullptr;
    TKoEdit *edNumCivico = nullptr;
    TKoEdit *edEdificio = nullptr;
    TKoEdit *edScala = nullptr;
    TKoEdit *edInterno = nullptr;
    TKoEdit *edPiano = nullptr;
    TKoEdit *edComune = nullptr;
    TKoComboBox *edTipoArea = nullptr;
    TKoEditNum *edArea = nullptr;
    TKoEditNum *edNumVani = nullptr;
    TKoEditNum *edMetriCubi = nullptr;
    TKoComboBox *edTipoDenuncia = nullptr;
    TKoEdit *edNumDenuncia = nullptr;
    TKoEdit *edAnnoDenuncia = nullptr;
    TKoDate *edDataDenuncia = nullptr;
    TKoEdit *edUnitaNegoz = nullptr;

    void edImmClassatoClick();
    void edTipoCatastoChange();
    void ValidateInput(bool AllFields, QWidget *Control) override;
    void CommitChanges() override;

protected:
    void FormActivate() override;

private:
    // The class list of a classified or unclassified good, nothing selected.
    void RiempiClassi(bool Classato);
    // A plot of land has no building, staircase, flat, floor, rooms or volume.
    void AbilitaFabbricato(bool Abilita);

    TArBeniImmobilEle *FBene;
    QChar FModo;
    QList<QWidget *> FFabbricato;   // fields (and their labels) of a building only
};

class TFrmDlNIRBeniImmobil : public TFrmDlNIRElencoEsecuzioni {
    Q_OBJECT
public:
    explicit TFrmDlNIRBeniImmobil(QWidget *Owner);

    TKoStringGrid *grBeni = nullptr;

private:
    TElencoModello<TArBeniImmobilEle> FElenco;
};
