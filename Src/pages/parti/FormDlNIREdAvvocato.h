// The editor of one lawyer: for the note (the lawyer may be picked from the address
// book, and the note's rules apply) or for the address book itself (only surname
// and name are required). It works on a copy that the caller stores on confirmation.
#pragma once

#include "Src/dialogs/FormGenericDialog.h"
#include "Src/model/FormDlGenericNIRDati.h"

class TKoBitBtn;
class TKoCheckBox;
class TKoComboBox;
class TKoEdit;
class TKoLabel;
class QGroupBox;

class TFrmDlNIREdAvvocato : public TFrmGenericDialog {
    Q_OBJECT
public:
    // Modo 'I' (a new lawyer) or 'M'; Avvocato: the working copy; Principale: the
    // first lawyer of the note; Rubrica: the editor serves the address book. Studio,
    // in the address book only: whether the lawyer is one of the office's own (read,
    // and written on confirmation); null, the editor does not ask.
    TFrmDlNIREdAvvocato(QChar Modo, TDatiAvvocato &Avvocato, bool Principale, bool Rubrica,
                        QWidget *Owner = nullptr, bool *Studio = nullptr);

    TKoLabel *lbAvv;
    TKoComboBox *edAvv;
    TKoEdit *edCognome, *edNome, *edCodFisc, *edNumTessera, *edCodiceAvvocato, *edEMail, *edPEC;
    TKoEdit *edIndirizzo, *edCAP, *edComune, *edProvincia;
    QGroupBox *pnDomicilioAvvocato;
    TKoBitBtn *btCodFisc;   // opens the codice fiscale calculator
    // "Avvocato dello studio": offered to every new note. Hidden outside the book.
    TKoCheckBox *edStudio;

    void edAvvChange();
    void btCodFiscClick();
    void ValidateInput(bool AllFields, QWidget *Control) override;
    void CommitChanges() override;

protected:
    void FormActivate() override;

private:
    TDatiAvvocato &FAvvocato;
    bool FPrincipale;
    bool FRubrica;
    bool *FStudio;
    QHash<QWidget *, TKoLabel *> FEtichette;
};
