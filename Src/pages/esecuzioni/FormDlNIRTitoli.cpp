/*
 * Builds the dialog that edits one enforcement title and the page that lists gNIRArTitoli. A title
 * names its creditor from gNIRArAttori by identifier and its type by index into gNIRArTipiTitolo.
 * Picking a type overwrites the description with that type's description, so the description
 * starts as a copy the user may edit afterwards.
 */
#include "FormDlNIRTitoli.h"

#include "Ctrls/KoComboBox.h"
#include "Ctrls/KoEdit.h"
#include "Ctrls/KoStringGrid.h"
#include "Src/model/NIRTabelleCodici.h"
#include "Src/model/RecordPagine.h"
#include "Src/model/RegoleEsecuzioni.h"

#include <QFormLayout>

// ---------------------------------------------------------------- one title

TFrmDlNIRDatiTitolo::TFrmDlNIRDatiTitolo(QWidget *Owner, QChar Modo, TArTitoliEle *Titolo)
    : TFrmGenericDialog(Owner), FTitolo(Titolo)
{
    setWindowTitle(TitoloDialogo(QStringLiteral("Dati del titolo"), Modo));
    resize(460, 150);
    AlwaysCommit = true;

    edCreditore = new TKoComboBox(Corpo());
    edTipoTitolo = new TKoComboBox(Corpo());
    edDescrizione = new TKoEdit(Corpo());
    edDescrizione->SetCaseType(ctFirstUpper);
    auto *F = new QFormLayout(Corpo());
    RigaDialogo(F, QStringLiteral("C&reditore"), edCreditore, false);
    RigaDialogo(F, QStringLiteral("&Tipo Titolo"), edTipoTitolo, false);
    RigaDialogo(F, QStringLiteral("&Descrizione"), edDescrizione, false);

    RiempiLista(edCreditore, DescrizioniParti(gNIRArAttori));
    RiempiLista(edTipoTitolo, DescrizioniCodDes(gNIRArTipiTitolo));
    if (Modo == u'I') {
        if (gNIRArAttori.size() == 1) edCreditore->SetNVal(0);
        // New title: first type, with its description preset. The creditor is preselected only
        // when exactly one exists.
        edTipoTitolo->SetNVal(0);
        edDescrizione->SetTVal(DescrizioneCodDes(gNIRArTipiTitolo, 0));
    } else {
        // The stored creditor identifier becomes its position in gNIRArAttori.
        edCreditore->SetNVal(IndexOfArNIRParte(gNIRArAttori, FTitolo->IdCreditore));
        edTipoTitolo->SetNVal(FTitolo->IdxTipoTitolo);
        edDescrizione->SetTVal(FTitolo->Descrizione);
    }
    // Connected after the loading above, so the handler answers the user's changes rather than the
    // initial values.
    connect(edTipoTitolo, &TKoComboBox::Change, this, [this] { edTipoTitoloChange(); });
}

void TFrmDlNIRDatiTitolo::FormActivate()
{
    const bool Prima = FirstActivation;
    TFrmGenericDialog::FormActivate();
    if (Prima) edDescrizione->setFocus();
}

void TFrmDlNIRDatiTitolo::edTipoTitoloChange()
{
    // Any change of type replaces whatever description was typed.
    edDescrizione->SetTVal(DescrizioneCodDes(gNIRArTipiTitolo, edTipoTitolo->NVal()));
}

// Full check only: creditor and type must be selected, and the description must not be blank.
void TFrmDlNIRDatiTitolo::ValidateInput(bool AllFields, QWidget *)
{
    if (!AllFields) return;
    if (edCreditore->NVal() < 0) Rifiuta(MsgSelezionaElemento, edCreditore);
    if (edTipoTitolo->NVal() < 0) Rifiuta(MsgSelezionaValore, edTipoTitolo);
    if (edDescrizione->TVal().trimmed().isEmpty()) Rifiuta(MsgDescrizioneObbligatoria, edDescrizione);
}

void TFrmDlNIRDatiTitolo::CommitChanges()
{
    // The selected position becomes the creditor's identifier, which is what the title keeps.
    FTitolo->IdCreditore = IdParteA(gNIRArAttori, edCreditore->NVal());
    FTitolo->IdxTipoTitolo = edTipoTitolo->NVal();
    FTitolo->Descrizione = edDescrizione->TVal();
}

// ---------------------------------------------------------------- the page

TFrmDlNIRTitoli::TFrmDlNIRTitoli(QWidget *Owner)
    : TFrmDlNIRElencoEsecuzioni(Owner, swTitoli, QStringLiteral("Dati dei titoli"),
                                QStringLiteral("elenco dei &titoli")),
      FElenco(gNIRArTitoli)
{
    FElenco.ColonneLista = {{QStringLiteral("Creditore"), 150},
                            {QStringLiteral("Tipo Titolo"), 150},
                            {QStringLiteral("Descrizione"), 200}};
    // The creditor's name and the type's description are looked up each time a row is built; the
    // description column shows the stored text.
    FElenco.CelleDi = [](const TArTitoliEle &T) {
        return QStringList{DescrizioneParte(gNIRArAttori, T.IdCreditore),
                           DescrizioneCodDes(gNIRArTipiTitolo, T.IdxTipoTitolo), T.Descrizione};
    };
    FElenco.Editor = &EditaConDialogo<TFrmDlNIRDatiTitolo, TArTitoliEle>;
    grTitoli = ImpostaElenco(&FElenco);
}
