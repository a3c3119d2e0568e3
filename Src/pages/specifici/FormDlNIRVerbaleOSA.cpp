/*
 * Edits one contested sanction record: its number, its date, a reason from a fixed list and the
 * licence points lost. An optional message label sits above the form. The constructor loads the
 * record unless it is new. Validation requires a number that is not blank. CommitChanges writes
 * the controls back, storing the reason both as an index and as its description, and the points as
 * text.
 */
#include "FormDlNIRVerbaleOSA.h"

#include "Ctrls/KoComboBox.h"
#include "Ctrls/KoDate.h"
#include "Ctrls/KoEdit.h"
#include "Ctrls/KoEditNum.h"
#include "Ctrls/KoLabel.h"
#include "Ctrls/KoLib.h"
#include "Src/model/NIRTabelleCodici.h"
#include "Src/model/RecordPagine.h"
#include "Src/pages/esecuzioni/ElencoEsecuzioni.h"

#include <QFormLayout>
#include <QVBoxLayout>

TFrmDlNIRVerbaleOSA::TFrmDlNIRVerbaleOSA(QWidget *Owner, QChar Modo, TVerbaleOSA *Verbale,
                                         const QString &Messaggio)
    : TFrmGenericDialog(Owner), FVerbale(Verbale)
{
    setWindowTitle(TitoloDialogo(QStringLiteral("Dati Verbale"), Modo));
    resize(440, 180);
    // A record is stored only through this dialog: confirming always commits.
    AlwaysCommit = true;

    auto *L = new QVBoxLayout(Corpo());
    lbMsg = new TKoLabel(Messaggio, Corpo());
    // With no message the label is hidden, so the form starts at the top of the dialog.
    lbMsg->setVisible(!Messaggio.isEmpty());
    L->addWidget(lbMsg);
    edNumVerbale = new TKoEdit(Corpo());
    edNumVerbale->SetCaseType(ctCapitalized);
    edDataVerbale = new TKoDate(Corpo());
    edMotivazione = new TKoComboBox(Corpo());
    edMotivazione->setMaxVisibleItems(11);
    edPerditaPunti = new TKoEditNum(Corpo());
    // Points are whole numbers from 0 to 99, at most two digits, shown without currency
    // formatting.
    edPerditaPunti->SetMoney(false);
    edPerditaPunti->SetMaxDecimals(0);
    edPerditaPunti->SetLimitMin(QStringLiteral("0"));
    edPerditaPunti->SetLimitMax(QStringLiteral("99"));
    edPerditaPunti->SetMaxLength(2);
    auto *F = new QFormLayout;
    RigaDialogo(F, QStringLiteral("&Numero Verbale"), edNumVerbale, true);
    // The label sits beside the whole date editor; its buddy is the text part.
    auto *lbData = new TKoLabel(QStringLiteral("&Data Verbale"), Corpo());
    lbData->setBuddy(edDataVerbale->Editor());
    F->addRow(lbData, edDataVerbale);
    edDataVerbale->Editor()->setAccessibleName(QStringLiteral("Data Verbale"));
    RigaDialogo(F, QStringLiteral("&Motivazione"), edMotivazione, false);
    RigaDialogo(F, QStringLiteral("&Perdita Punti"), edPerditaPunti, false);
    L->addLayout(F);

    RiempiLista(edMotivazione, DesMotVerbaleOSA);
    if (Modo == u'I') {
        // A new record starts on the first reason in the list.
        edMotivazione->SetNVal(0);
    } else {
        edNumVerbale->SetTVal(FVerbale->NumeroVerbale);
        edDataVerbale->SetDVal(DataDaMostrare(FVerbale->DataVerbale));
        edMotivazione->SetNVal(FVerbale->IdxMotivazione);
        // The points are held as text; StToInt turns them into an int, and Currency::FromInt wraps
        // it because the numeric editor works in Currency.
        edPerditaPunti->SetNVal(Currency::FromInt(StToInt(FVerbale->PerditaPunti)));
    }
}

void TFrmDlNIRVerbaleOSA::FormActivate()
{
    const bool Prima = FirstActivation;
    TFrmGenericDialog::FormActivate();
    // FirstActivation is read before the base call, so the number field takes the focus only on
    // the first showing.
    if (Prima) edNumVerbale->setFocus();
}

void TFrmDlNIRVerbaleOSA::ValidateInput(bool AllFields, QWidget *)
{
    // The text is trimmed first, so a number made only of spaces is refused too.
    if (AllFields && edNumVerbale->TVal().trimmed().isEmpty())
        Rifiuta(QStringLiteral("Il numero del verbale è un campo obbligatorio"), edNumVerbale);
}

void TFrmDlNIRVerbaleOSA::CommitChanges()
{
    FVerbale->NumeroVerbale = edNumVerbale->TVal();
    FVerbale->DataVerbale = edDataVerbale->DVal();
    FVerbale->IdxMotivazione = edMotivazione->NVal();
    // The description is taken from the same table that filled the list, by the chosen index.
    FVerbale->Motivazione = DesMotVerbaleOSA.value(FVerbale->IdxMotivazione);
    // Dividing by the raw value of 1 gives whole units: if 1 is held as raw R, then 7 points is 7R
    // / R = 7. Any negative result is stored as 0.
    const int64_t Punti = edPerditaPunti->NVal().Raw() / Currency::FromInt(1).Raw();
    FVerbale->PerditaPunti = QString::number(Punti > 0 ? Punti : 0);
}
