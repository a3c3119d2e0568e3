/*
 * Builds the dialog that edits one cadastral entry and the page that lists gNIRArCatasto. Each
 * entry links to an immovable good by IdBene. The goods combo is filled from VociBeniImmobili, so
 * its index converts to and from the identifier through IndexOfArBeniImmobili and IdBeneImmobileA.
 * The remaining fields are free text, loaded straight from the working copy.
 */
#include "FormDlNIRCatasto.h"

#include "Ctrls/KoComboBox.h"
#include "Ctrls/KoEdit.h"
#include "Ctrls/KoStringGrid.h"
#include "Src/model/RecordPagine.h"
#include "Src/model/RegoleEsecuzioni.h"

#include <QFormLayout>

// ---------------------------------------------------------------- one entry

TFrmDlNIRDatiCatasto::TFrmDlNIRDatiCatasto(QWidget *Owner, QChar Modo, TArCatastoEle *Dato)
    : TFrmGenericDialog(Owner), FDato(Dato), FModo(Modo)
{
    setWindowTitle(TitoloDialogo(QStringLiteral("Dati catastali"), Modo));
    resize(420, 290);
    AlwaysCommit = true;

    edBene = new TKoComboBox(Corpo());
    auto *F = new QFormLayout(Corpo());
    RigaDialogo(F, QStringLiteral("&Bene"), edBene, true);
    // Creates an edit, stores it through the member pointer passed by reference, loads its
    // starting text and adds its row. The same code serves both modes, since the values always
    // come from the working copy.
    const auto Campo = [&](const char *Etichetta, TKoEdit *&E, const QString &Valore) {
        E = new TKoEdit(Corpo());
        E->SetTVal(Valore);
        RigaDialogo(F, QString::fromUtf8(Etichetta), E, false);
    };
    const TArCatastoEle &D = *FDato;
    Campo("&Sezione", edSezione, D.Sezione);
    Campo("&Foglio", edFoglio, D.Foglio);
    Campo("&Particella", edParticella, D.Particella);
    Campo("S&ubParticella", edSubParticella, D.SubParticella);
    Campo("Subal&terno", edSubalterno, D.Subalterno);   // B is the good's
    Campo("Subalterno &2", edSubalterno2, D.Subalterno2);
    Campo("&Graffato con", edGraffatoCon, D.GraffatoCon);

    RiempiLista(edBene, VociBeniImmobili());
    if (Modo == u'I') {
        // A new entry gets the good preselected only when exactly one good exists.
        if (gNIRArBeniImmobil.size() == 1) edBene->SetNVal(0);
    } else {
        // An empty IdBene gives -1, no selection, which ValidateInput then refuses.
        edBene->SetNVal(D.IdBene.isEmpty() ? -1 : IndexOfArBeniImmobili(D.IdBene));
    }
}

void TFrmDlNIRDatiCatasto::FormActivate()
{
    const bool Prima = FirstActivation;
    TFrmGenericDialog::FormActivate();
    // Only when editing does focus jump to Sezione; a new entry leaves focus where the base puts
    // it, so the good can be chosen first.
    if (Prima && FModo != u'I') edSezione->setFocus();
}

// The good is the only required field; every cadastral field may stay empty.
void TFrmDlNIRDatiCatasto::ValidateInput(bool AllFields, QWidget *)
{
    if (AllFields && edBene->NVal() < 0) Rifiuta(MsgSelezionaElemento, edBene);
}

void TFrmDlNIRDatiCatasto::CommitChanges()
{
    // The selected position becomes the good's identifier.
    FDato->IdBene = IdBeneImmobileA(edBene->NVal());
    FDato->Sezione = edSezione->TVal();
    FDato->Foglio = edFoglio->TVal();
    FDato->Particella = edParticella->TVal();
    FDato->SubParticella = edSubParticella->TVal();
    FDato->Subalterno = edSubalterno->TVal();
    FDato->Subalterno2 = edSubalterno2->TVal();
    FDato->GraffatoCon = edGraffatoCon->TVal();
}

// ---------------------------------------------------------------- the page

TFrmDlNIRCatasto::TFrmDlNIRCatasto(QWidget *Owner)
    : TFrmDlNIRElencoEsecuzioni(Owner, swCatasto, QStringLiteral("Dati catastali"),
                                QStringLiteral("dati &catastali per ogni bene")),
      FElenco(gNIRArCatasto)
{
    FElenco.ColonneLista = {{QStringLiteral("Bene"), 150},         {QStringLiteral("Sezione"), 60},
                            {QStringLiteral("Foglio"), 55},        {QStringLiteral("Particella"), 70},
                            {QStringLiteral("SubParticella"), 90}, {QStringLiteral("Subalterno"), 75},
                            {QStringLiteral("Subalterno 2"), 85},  {QStringLiteral("Graffato Con"), 90}};
    FElenco.CelleDi = [](const TArCatastoEle &C) {
        // The Bene column shows the good's description, resolved from the stored identifier.
        return QStringList{DescrizioneBeneImmobile(C.IdBene),
                           C.Sezione,
                           C.Foglio,
                           C.Particella,
                           C.SubParticella,
                           C.Subalterno,
                           C.Subalterno2,
                           C.GraffatoCon};
    };
    FElenco.Editor = &EditaConDialogo<TFrmDlNIRDatiCatasto, TArCatastoEle>;
    grCatasto = ImpostaElenco(&FElenco);
}
