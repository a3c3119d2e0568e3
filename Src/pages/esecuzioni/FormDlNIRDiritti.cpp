/*
 * Builds the dialog that edits one right and the page that lists gNIRArDiritti. A right names a
 * counterpart from gNIRArControparti and, optionally, an immovable good. Because the goods combo
 * starts with Nessuno, every combo index is the good's index plus one: item 0 is no good, item 3
 * is good 2. ValidateInput first checks that each field is present and only then checks the
 * fraction with ErroreFrazione.
 */
#include "FormDlNIRDiritti.h"

#include "Ctrls/KoComboBox.h"
#include "Ctrls/KoEdit.h"
#include "Ctrls/KoStringGrid.h"
#include "Src/model/RecordPagine.h"
#include "Src/model/RegoleEsecuzioni.h"

#include <QFormLayout>

namespace {
// The first item of the goods list: the right names no good.
const QString Nessuno = QStringLiteral("nessuno");
}   // namespace

// ---------------------------------------------------------------- one right

TFrmDlNIRDatiDiritto::TFrmDlNIRDatiDiritto(QWidget *Owner, QChar Modo, TArDirittiEle *Diritto)
    : TFrmGenericDialog(Owner), FDiritto(Diritto), FModo(Modo)
{
    setWindowTitle(TitoloDialogo(QStringLiteral("Dati del diritto"), Modo));
    resize(440, 200);
    AlwaysCommit = true;

    edControparte = new TKoComboBox(Corpo());
    edBene = new TKoComboBox(Corpo());
    edTipoDiritto = new TKoComboBox(Corpo());
    edFrazione = new TKoEdit(Corpo());
    edFrazione->SetCaseType(ctNumeric);
    // Numerator and denominator are numeric text of up to 10 characters.
    edFrazione->setMaxLength(10);
    edTotaleFrazioni = new TKoEdit(Corpo());
    edTotaleFrazioni->SetCaseType(ctNumeric);
    edTotaleFrazioni->setMaxLength(10);
    auto *F = new QFormLayout(Corpo());
    RigaDialogo(F, QStringLiteral("C&ontroparte"), edControparte, true);
    RigaDialogo(F, QStringLiteral("&Bene"), edBene, true);
    RigaDialogo(F, QStringLiteral("&Diritto"), edTipoDiritto, true);
    RigaDialogo(F, QStringLiteral("&Frazione"), edFrazione, true);
    RigaDialogo(F, QStringLiteral("su un &totale di"), edTotaleFrazioni, true);

    RiempiLista(edControparte, DescrizioniParti(gNIRArControparti));
    // Putting Nessuno in front shifts every good down by one item.
    RiempiLista(edBene, QStringList{Nessuno} + VociBeniImmobili());
    RiempiLista(edTipoDiritto, DescrizioniCodDes(gNIRArTipiDiritto));
    const TArDirittiEle &D = *FDiritto;
    if (Modo == u'I') {
        if (gNIRArControparti.size() == 1) edControparte->SetNVal(0);
        // A new right starts with no good.
        edBene->SetNVal(0);
    } else {
        edControparte->SetNVal(IndexOfArNIRParte(gNIRArControparti, D.IdParte));
        // Edit mode maps an empty IdBene to item 0 and any other to its list index plus one; the
        // first good becomes item 1.
        edBene->SetNVal(D.IdBene.isEmpty() ? 0 : IndexOfArBeniImmobili(D.IdBene) + 1);
        edTipoDiritto->SetNVal(D.IdxTipoDiritto);
        edFrazione->SetTVal(D.Frazione);
        edTotaleFrazioni->SetTVal(D.TotaleFrazioni);
    }
}

void TFrmDlNIRDatiDiritto::FormActivate()
{
    const bool Prima = FirstActivation;
    TFrmGenericDialog::FormActivate();
    // Only when editing does focus jump to the fraction.
    if (Prima && FModo != u'I') edFrazione->setFocus();
}

void TFrmDlNIRDatiDiritto::ValidateInput(bool AllFields, QWidget *)
{
    if (!AllFields) return;
    if (edControparte->NVal() < 0) Rifiuta(MsgSelezionaElemento, edControparte);
    if (edBene->NVal() < 0) Rifiuta(MsgSelezionaElemento, edBene);
    if (edTipoDiritto->NVal() < 0) Rifiuta(MsgSelezionaValore, edTipoDiritto);
    if (edFrazione->TVal().trimmed().isEmpty()) Rifiuta(MsgValoreObbligatorio, edFrazione);
    if (edTotaleFrazioni->TVal().trimmed().isEmpty()) Rifiuta(MsgValoreObbligatorio, edTotaleFrazioni);
    // A share of nothing, over nothing or above the whole is no share the court
    // could read.
    if (InputOk) {
        const QString Errore = ErroreFrazione(edFrazione->TVal(), edTotaleFrazioni->TVal());
        // The message picks the field that receives focus: MsgTotaleFrazioniZero points at the
        // total, any other error at the numerator.
        if (!Errore.isEmpty())
            Rifiuta(Errore, Errore == MsgTotaleFrazioniZero ? edTotaleFrazioni : edFrazione);
    }
}

void TFrmDlNIRDatiDiritto::CommitChanges()
{
    FDiritto->IdParte = IdParteA(gNIRArControparti, edControparte->NVal());
    // Undoes the shift of one; item 0 (Nessuno) passes -1.
    FDiritto->IdBene = IdBeneImmobileA(edBene->NVal() - 1);
    FDiritto->IdxTipoDiritto = edTipoDiritto->NVal();
    // Unlike the check above, the stored numbers are trimmed.
    FDiritto->Frazione = edFrazione->TVal().trimmed();
    FDiritto->TotaleFrazioni = edTotaleFrazioni->TVal().trimmed();
}

// ---------------------------------------------------------------- the page

TFrmDlNIRDiritti::TFrmDlNIRDiritti(QWidget *Owner)
    : TFrmDlNIRElencoEsecuzioni(Owner, swDiritti, QStringLiteral("Dati dei diritti"),
                                QStringLiteral("specificare i &diritti per ogni bene")),
      FElenco(gNIRArDiritti)
{
    // The two fraction columns are right-aligned to line up the numbers.
    FElenco.ColonneLista = {{QStringLiteral("Controparte"), 140},
                            {QStringLiteral("Bene"), 150},
                            {QStringLiteral("Diritto"), 150},
                            {QStringLiteral("Frazione"), 65, Qt::AlignRight},
                            {QStringLiteral("Totale frazione"), 95, Qt::AlignRight}};
    // The good's description is resolved from its identifier and the right's type from its index
    // in gNIRArTipiDiritto.
    FElenco.CelleDi = [](const TArDirittiEle &D) {
        return QStringList{DescrizioneParte(gNIRArControparti, D.IdParte), DescrizioneBeneImmobile(D.IdBene),
                           DescrizioneCodDes(gNIRArTipiDiritto, D.IdxTipoDiritto), D.Frazione,
                           D.TotaleFrazioni};
    };
    FElenco.Editor = &EditaConDialogo<TFrmDlNIRDatiDiritto, TArDirittiEle>;
    grDiritti = ImpostaElenco(&FElenco);
}
