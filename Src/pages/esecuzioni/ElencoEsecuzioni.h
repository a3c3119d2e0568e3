// What the enforcement pages and their dialogs share: a page that is a label over
// one list of the note, and the rows of label and field of a dialog.
#pragma once

#include "Src/dialogs/FormDlGenericNIR.h"
#include "Src/model/passi/PassiEsecuzioni.h"
#include "Src/pages/ListaWizard.h"

class QFormLayout;
class TKoComboBox;
class TKoLabel;
class TKoStringGrid;

// A page showing one list of the note. The list is the model's own: what is
// added, changed or deleted is in the note at once.
class TFrmDlNIRElencoEsecuzioni : public TFrmDlGenericNIR {
    Q_OBJECT
public:
    // Stato: the list's step, which says whether the list is mandatory (a maroon
    // label) and what the list as a whole lacks.
    TFrmDlNIRElencoEsecuzioni(QWidget *Owner, TStatoWiz Stato, const QString &Titolo,
                              const QString &Etichetta);

    TKoLabel *lbElenco = nullptr;
    TListaWizard *Lista = nullptr;

    void ValidateInput(bool AllFields, QWidget *Control) override;
    void CompilaRecord(TRecordNota &Nota) const override;

protected:
    // Puts the list under the label: called by the page once its list knows its
    // columns, cells and editor. Answers the grid.
    TKoStringGrid *ImpostaElenco(TElencoLista *Elenco);
    // Seeds the step again (the numbered parties the cells read may have changed
    // on the pages before), then refills the grid on its first row.
    void FormActivate() override;

private:
    TPassoElencoEsecuzioni FPasso;
};

// The editor of a list entry: the dialog TDialogo (Owner, Modo, entry) on the
// working copy, confirmed or not.
template <class TDialogo, class T> bool EditaConDialogo(QChar Modo, T &Copia, QWidget *Owner)
{
    TDialogo D(Owner, Modo, &Copia);
    return D.exec() == QDialog::Accepted;
}

// A row of a dialog: the label (buddy of the field, maroon when the field is
// mandatory) beside its field.
TKoLabel *RigaDialogo(QFormLayout *F, const QString &Testo, QWidget *Campo, bool Obbligatorio);

// Fills a drop-down list with Voci and selects nothing.
void RiempiLista(TKoComboBox *C, const QStringList &Voci);

// The caption of an entry's dialog: ": inserimento" for a new entry ('I'), else
// ": modifica".
QString TitoloDialogo(const QString &Titolo, QChar Modo);
