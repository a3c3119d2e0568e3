/*
 * Edits one periodicity line, with two code lists for diffusion and periodicity and free text for
 * the period and the notes. The constructor fills the controls from the line unless the line is
 * new. Validation requires a choice in both lists. CommitChanges writes the index, the code and
 * the shown text of each list back into the line, together with the two texts.
 */
#include "FormDlNIRPeriodico.h"

#include "Ctrls/KoComboBox.h"
#include "Ctrls/KoEdit.h"
#include "Src/model/NIRTabelleCodici.h"
#include "Src/model/RegoleEsecuzioni.h"
#include "Src/pages/esecuzioni/ElencoEsecuzioni.h"

#include <QFormLayout>

TFrmDlNIRPeriodico::TFrmDlNIRPeriodico(QWidget *Owner, QChar Modo, TPeriodico *Riga)
    : TFrmGenericDialog(Owner), FRiga(Riga)
{
    setWindowTitle(TitoloDialogo(QStringLiteral("Dettagli Periodicità"), Modo));
    resize(420, 150);
    // A line is stored only through this dialog: confirming always commits.
    AlwaysCommit = true;

    edDiffusione = new TKoComboBox(Corpo());
    edPeriodicita = new TKoComboBox(Corpo());
    edPeriodo = new TKoEdit(Corpo());
    edPeriodo->SetCaseType(ctFirstUpper);
    edNote = new TKoEdit(Corpo());
    edNote->SetCaseType(ctFirstUpper);
    auto *F = new QFormLayout(Corpo());
    RigaDialogo(F, QStringLiteral("&Diffusione"), edDiffusione, true);
    RigaDialogo(F, QStringLiteral("&Periodicità"), edPeriodicita, true);
    RigaDialogo(F, QStringLiteral("P&eriodo"), edPeriodo, false);
    RigaDialogo(F, QStringLiteral("&Note"), edNote, false);

    RiempiLista(edDiffusione, DesDiffusione);
    edDiffusione->setMaxVisibleItems(13);
    RiempiLista(edPeriodicita, DesPeriodicita);
    edPeriodicita->setMaxVisibleItems(11);
    // Any mode other than 'I' loads the line's stored values into the controls; a new line keeps
    // the controls as RiempiLista left them.
    if (Modo != u'I') {
        edDiffusione->SetNVal(FRiga->IdxDiffusione);
        edPeriodicita->SetNVal(FRiga->IdxPeriodicita);
        edPeriodo->SetTVal(FRiga->Periodo);
        edNote->SetTVal(FRiga->Note);
    }
}

void TFrmDlNIRPeriodico::FormActivate()
{
    // FirstActivation is read before the base FormActivate runs, so the period field takes the
    // focus only on the first showing.
    const bool Prima = FirstActivation;
    TFrmGenericDialog::FormActivate();
    if (Prima) edPeriodo->setFocus();
}

void TFrmDlNIRPeriodico::ValidateInput(bool AllFields, QWidget *)
{
    if (!AllFields) return;
    // A negative NVal means nothing is selected in the list.
    if (edDiffusione->NVal() < 0) Rifiuta(MsgSelezionaValore, edDiffusione);
    if (edPeriodicita->NVal() < 0) Rifiuta(MsgSelezionaValore, edPeriodicita);
}

void TFrmDlNIRPeriodico::CommitChanges()
{
    FRiga->IdxDiffusione = edDiffusione->NVal();
    // The code is looked up by the same index as the description list, so the code and description
    // tables must stay in step; value() gives a default-constructed value for an index outside the
    // table.
    FRiga->CodDiffusione = CodDiffusione.value(FRiga->IdxDiffusione);
    FRiga->DesDiffusione = edDiffusione->currentText();
    FRiga->IdxPeriodicita = edPeriodicita->NVal();
    FRiga->CodPeriodicita = CodPeriodicita.value(FRiga->IdxPeriodicita);
    FRiga->DesPeriodicita = edPeriodicita->currentText();
    FRiga->Periodo = edPeriodo->TVal();
    FRiga->Note = edNote->TVal();
}
