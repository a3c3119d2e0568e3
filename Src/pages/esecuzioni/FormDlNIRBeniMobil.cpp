/*
 * Builds the dialog that edits one movable good and the page that lists gNIRArBeniMobil. The
 * dialog picks the debtor from gNIRArEsecutati and the type from the IMM table. It stores the
 * debtor by identifier through IdParteA and loads it back with IndexOfArNIRParte. The page turns
 * that identifier back into a name for its first column.
 */
#include "FormDlNIRBeniMobil.h"

#include "Ctrls/KoComboBox.h"
#include "Ctrls/KoEdit.h"
#include "Ctrls/KoEditNum.h"
#include "Ctrls/KoStringGrid.h"
#include "Src/model/NIRTabelleCodici.h"
#include "Src/model/RecordPagine.h"
#include "Src/model/RegoleEsecuzioni.h"

#include <QFormLayout>

// ---------------------------------------------------------------- one good

TFrmDlNIRDatiBeneMobil::TFrmDlNIRDatiBeneMobil(QWidget *Owner, QChar Modo, TArBeniMobilEle *Bene)
    : TFrmGenericDialog(Owner), FBene(Bene)
{
    setWindowTitle(TitoloDialogo(QStringLiteral("Dati del bene mobiliare"), Modo));
    resize(500, 210);
    AlwaysCommit = true;

    edEsecutato = new TKoComboBox(Corpo());
    edTipoBeneMobil = new TKoComboBox(Corpo());
    edDescrizione = new TKoEdit(Corpo());
    edDescrizione->SetCaseType(ctFirstUpper);
    edIndirizzoPignora = new TKoEdit(Corpo());
    edIndirizzoPignora->SetCaseType(ctCapitalized);
    edValorePignora = new TKoEditNum(Corpo());
    // A money amount of up to 15 characters that may not go below zero.
    edValorePignora->SetMoney(true);
    edValorePignora->SetLimitMin(QStringLiteral("0"));
    edValorePignora->SetMaxLength(15);
    auto *F = new QFormLayout(Corpo());
    RigaDialogo(F, QStringLiteral("&Esecutato"), edEsecutato, false);
    RigaDialogo(F, QStringLiteral("&Tipo Bene"), edTipoBeneMobil, false);
    RigaDialogo(F, QStringLiteral("&Descrizione"), edDescrizione, false);
    RigaDialogo(F, QStringLiteral("&Indirizzo pignoramento"), edIndirizzoPignora, false);
    RigaDialogo(F, QStringLiteral("&Valore del compendio pignorato"), edValorePignora, false);

    // Both lists are filled before any SetNVal, so the indexes set below refer to existing items.
    RiempiLista(edEsecutato, DescrizioniParti(gNIRArEsecutati));
    RiempiLista(edTipoBeneMobil, VociCodDes(gNIRArTipiBene_IMM));
    if (Modo == u'I') {
        // A debtor is preselected only when exactly one exists.
        if (gNIRArEsecutati.size() == 1) edEsecutato->SetNVal(0);
    } else {
        // The stored debtor identifier is turned back into its position in gNIRArEsecutati.
        edEsecutato->SetNVal(IndexOfArNIRParte(gNIRArEsecutati, FBene->IdParte));
        edTipoBeneMobil->SetNVal(FBene->IdxTipoBene);
        edDescrizione->SetTVal(FBene->Descrizione);
        edIndirizzoPignora->SetTVal(FBene->Indirizzo);
        edValorePignora->SetNVal(FBene->Valore);
    }
}

void TFrmDlNIRDatiBeneMobil::FormActivate()
{
    const bool Prima = FirstActivation;
    TFrmGenericDialog::FormActivate();
    if (Prima) edDescrizione->setFocus();
}

// Full check only: debtor and type must be selected, and the description must not be blank.
void TFrmDlNIRDatiBeneMobil::ValidateInput(bool AllFields, QWidget *)
{
    if (!AllFields) return;
    if (edEsecutato->NVal() < 0) Rifiuta(MsgSelezionaElemento, edEsecutato);
    if (edTipoBeneMobil->NVal() < 0) Rifiuta(MsgSelezionaValore, edTipoBeneMobil);
    if (edDescrizione->TVal().trimmed().isEmpty()) Rifiuta(MsgDescrizioneObbligatoria, edDescrizione);
}

void TFrmDlNIRDatiBeneMobil::CommitChanges()
{
    // The selected position becomes the debtor's identifier, which is what the good keeps.
    FBene->IdParte = IdParteA(gNIRArEsecutati, edEsecutato->NVal());
    FBene->IdxTipoBene = edTipoBeneMobil->NVal();
    FBene->TipoBene = edTipoBeneMobil->TVal();
    FBene->Descrizione = edDescrizione->TVal();
    FBene->Indirizzo = edIndirizzoPignora->TVal();
    FBene->Valore = edValorePignora->NVal();
}

// ---------------------------------------------------------------- the page

TFrmDlNIRBeniMobil::TFrmDlNIRBeniMobil(QWidget *Owner)
    : TFrmDlNIRElencoEsecuzioni(Owner, swBeniMobil, QStringLiteral("Dati dei beni mobiliari"),
                                QStringLiteral("elenco dei &beni")),
      FElenco(gNIRArBeniMobil)
{
    FElenco.ColonneLista = {{QStringLiteral("Esecutato"), 150},
                            {QStringLiteral("Tipo bene"), 170},
                            {QStringLiteral("Descrizione"), 200}};
    // The debtor's name is looked up from its identifier each time a row is built.
    FElenco.CelleDi = [](const TArBeniMobilEle &B) {
        return QStringList{DescrizioneParte(gNIRArEsecutati, B.IdParte), B.TipoBene, B.Descrizione};
    };
    FElenco.Editor = &EditaConDialogo<TFrmDlNIRDatiBeneMobil, TArBeniMobilEle>;
    grBeni = ImpostaElenco(&FElenco);
}
