/*
 * Builds the dialog that edits one immovable good and the page that lists them. The dialog's
 * constructor lays out four groups of fields and fills the combo lists. It then either sets
 * defaults for a new good (Modo 'I') or loads the working copy FBene. Afterwards, changing the
 * cadastre type or the classified box rebuilds the class list and enables, disables or clears the
 * building-only widgets gathered in FFabbricato. ValidateInput checks required fields only when
 * AllFields is set, and CommitChanges copies every field back into FBene. The page hands FElenco,
 * bound to gNIRArBeniImmobil, its columns, cell text, editor and deletion.
 */
#include "FormDlNIRBeniImmobil.h"

#include "Ctrls/KoCheckBox.h"
#include "Ctrls/KoComboBox.h"
#include "Ctrls/KoDate.h"
#include "Ctrls/KoEdit.h"
#include "Ctrls/KoEditNum.h"
#include "Ctrls/KoLabel.h"
#include "Ctrls/KoStringGrid.h"
#include "Src/model/NIRTabelleCodici.h"
#include "Src/model/RecordPagine.h"
#include "Src/model/RegoleEsecuzioni.h"

#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// Item indexes in the lists filled from DesTipoCatasto and DesTipoArea. The constructor and
// edTipoCatastoChange select and compare by them, so they must follow the order of those lists.
// AreaMq is the unit preselected and locked for a building.
constexpr int CatastoUrbano = 0;
constexpr int CatastoTerreni = 1;
constexpr int AreaMq = 4;

// A raised styled panel that groups the address, measure and complaint fields; Qt parenting makes
// Padre its owner.
QFrame *Riquadro(QWidget *Padre)
{
    auto *F = new QFrame(Padre);
    F->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    return F;
}

// A quantity box: two decimals, never below zero, not an amount of money.
TKoEditNum *Quantita(QWidget *Padre)
{
    auto *E = new TKoEditNum(Padre);
    E->SetMoney(false);
    E->SetMaxDecimals(2);
    E->SetLimitMin(QStringLiteral("0"));
    // At most 9 characters typed, decimals included.
    E->SetMaxLength(9);
    return E;
}

// Lunghezza of 0 or less leaves the edit's own maximum length unchanged; for example Testo(C,
// ctNumeric, 5) caps the civic number at 5 characters.
TKoEdit *Testo(QWidget *Padre, TCaseType Caso = ctNormal, int Lunghezza = 0)
{
    auto *E = new TKoEdit(Padre);
    E->SetCaseType(Caso);
    if (Lunghezza > 0) E->setMaxLength(Lunghezza);
    return E;
}

// Returns the position of CodTipoBeneTerreno in the unclassified table, which is the item index in
// edTipoBeneImmobil after RiempiClassi(false). Returns -1 when the code is absent.
int IndiceTerreno()
{
    for (int i = 0; i < gNIRArTipiBene_IMN.size(); ++i)
        if (gNIRArTipiBene_IMN[i].Codice == CodTipoBeneTerreno) return i;
    return -1;
}

}   // namespace

// ---------------------------------------------------------------- one good

TFrmDlNIRDatiBeneImmobil::TFrmDlNIRDatiBeneImmobil(QWidget *Owner, QChar Modo, TArBeniImmobilEle *Bene)
    : TFrmGenericDialog(Owner), FBene(Bene), FModo(Modo)
{
    setWindowTitle(TitoloDialogo(QStringLiteral("Dati del bene immobiliare"), Modo));
    resize(520, 560);
    AlwaysCommit = true;
    QWidget *C = Corpo();

    edTipoCatasto = new TKoComboBox(C);
    edImmClassato = new TKoCheckBox(QStringLiteral("Immobile c&lassato"), C);
    edTipoBeneImmobil = new TKoComboBox(C);
    edDescrizione = Testo(C, ctFirstUpper);
    auto *Indirizzo = Riquadro(C);
    edIndirizzo = Testo(Indirizzo, ctCapitalized);
    edNumCivico = Testo(Indirizzo, ctNumeric, 5);
    edEdificio = Testo(Indirizzo);
    edScala = Testo(Indirizzo);
    edInterno = Testo(Indirizzo);
    edPiano = Testo(Indirizzo);
    edComune = Testo(Indirizzo, ctCapitalized);
    auto *Misure = Riquadro(C);
    edTipoArea = new TKoComboBox(Misure);
    edArea = Quantita(Misure);
    // The unit combo shares the Superficie row with the number and gets no label of its own, so it
    // is given an accessible name here.
    edTipoArea->setAccessibleName(QStringLiteral("Unità della superficie"));
    edNumVani = Quantita(Misure);
    edMetriCubi = Quantita(Misure);
    auto *Denuncia = Riquadro(C);
    edTipoDenuncia = new TKoComboBox(Denuncia);
    edNumDenuncia = Testo(Denuncia, ctNumeric, 10);
    edAnnoDenuncia = Testo(Denuncia, ctNumeric, 4);
    edDataDenuncia = new TKoDate(Denuncia);
    edUnitaNegoz = Testo(C, ctNumericSymbol, 10);

    auto *Testa = new QFormLayout;
    RigaDialogo(Testa, QStringLiteral("Tipo Ca&tasto"), edTipoCatasto, true);
    Testa->addRow(QString(), edImmClassato);
    RigaDialogo(Testa, QStringLiteral("Classe/Tipolo&gia"), edTipoBeneImmobil, true);
    RigaDialogo(Testa, QStringLiteral("&Descrizione"), edDescrizione, true);

    auto *FI = new QFormLayout(Indirizzo);
    RigaDialogo(FI, QStringLiteral("&Indirizzo"), edIndirizzo, true);
    RigaDialogo(FI, QStringLiteral("n° ci&vico"), edNumCivico, false);
    // Each of the four building rows adds both the widget RigaDialogo returns and the field to
    // FFabbricato, so AbilitaFabbricato greys out the whole row.
    for (const auto &[Testo_, Campo] : {std::pair{"&Edificio", edEdificio}, std::pair{"&Scala", edScala},
                                        std::pair{"I&nterno", edInterno}, std::pair{"&Piano", edPiano}})
        FFabbricato << RigaDialogo(FI, QString::fromUtf8(Testo_), Campo, false) << Campo;
    RigaDialogo(FI, QStringLiteral("Co&mune"), edComune, true);

    auto *FM = new QFormLayout(Misure);
    auto *Superficie = new QHBoxLayout;
    Superficie->addWidget(edTipoArea);
    Superficie->addWidget(edArea, 1);
    auto *lbSuperficie = new TKoLabel(QStringLiteral("Super&ficie"), Misure);
    // The unit is locked for a building: the accelerator goes to the number.
    lbSuperficie->setBuddy(edArea);
    FM->addRow(lbSuperficie, Superficie);
    // Rooms and volume join FFabbricato; the surface row does not, since a plot of land still has
    // an area.
    FFabbricato << RigaDialogo(FM, QStringLiteral("N&umero vani"), edNumVani, false) << edNumVani;
    FFabbricato << RigaDialogo(FM, QStringLiteral("Metri cu&bi"), edMetriCubi, false) << edMetriCubi;

    auto *FD = new QFormLayout(Denuncia);
    RigaDialogo(FD, QStringLiteral("Tip&o Denuncia"), edTipoDenuncia, false);
    RigaDialogo(FD, QStringLiteral("Nume&ro"), edNumDenuncia, false);
    RigaDialogo(FD, QStringLiteral("Anno"), edAnnoDenuncia, false);
    RigaDialogo(FD, QStringLiteral("Data"), edDataDenuncia, false);

    auto *Coda = new QFormLayout;
    RigaDialogo(Coda, QStringLiteral("Unità nego&ziale"), edUnitaNegoz, true);

    auto *L = new QVBoxLayout(C);
    L->addLayout(Testa);
    L->addWidget(Indirizzo);
    L->addWidget(Misure);
    L->addWidget(Denuncia);
    L->addLayout(Coda);
    L->addStretch(1);

    RiempiLista(edTipoCatasto, DesTipoCatasto);
    RiempiLista(edTipoDenuncia, DesTipoDenuncia);
    RiempiLista(edTipoArea, DesTipoArea);
    // New good: urban cadastre, the first complaint type, AreaMq locked, negotiating unit "1", and
    // the unclassified class list.
    if (Modo == u'I') {
        edTipoCatasto->SetNVal(CatastoUrbano);
        edTipoDenuncia->SetNVal(0);
        edTipoArea->SetNVal(AreaMq);
        edUnitaNegoz->SetTVal(QStringLiteral("1"));
        RiempiClassi(false);
        edTipoArea->setEnabled(false);
    } else {
        // Editing: RiempiClassi(B.Classato) runs before IdxTipoClasse is selected, because that
        // index refers to the classified or the unclassified table and the refill leaves nothing
        // selected.
        const TArBeniImmobilEle &B = *FBene;
        edIndirizzo->SetTVal(B.Indirizzo);
        edNumCivico->SetTVal(B.NumeroCivico);
        edComune->SetTVal(B.Comune);
        edEdificio->SetTVal(B.Edificio);
        edScala->SetTVal(B.Scala);
        edInterno->SetTVal(B.Interno);
        edPiano->SetTVal(B.Piano);
        edDescrizione->SetTVal(B.Descrizione);
        edTipoCatasto->SetNVal(B.IdxTipoCatasto);
        edImmClassato->SetNVal(B.Classato ? 1 : 0);
        RiempiClassi(B.Classato);
        edTipoBeneImmobil->SetNVal(B.IdxTipoClasse);
        edTipoDenuncia->SetNVal(B.IdxTipoDenuncia);
        edNumDenuncia->SetTVal(B.NumeroDenuncia);
        edAnnoDenuncia->SetTVal(B.AnnoDenuncia);
        edDataDenuncia->SetDVal(DataDaMostrare(B.DataDenuncia));
        edTipoArea->SetNVal(B.IdxTipoArea);
        edArea->SetNVal(B.Area);
        edNumVani->SetNVal(B.NumeroVani);
        edMetriCubi->SetNVal(B.MetriCubi);
        edUnitaNegoz->SetTVal(B.UnitaNegoziale);
        // Land enables the unit combo and disables the building fields; a building does the
        // reverse.
        const bool Terreni = B.IdxTipoCatasto == CatastoTerreni;
        AbilitaFabbricato(!Terreni);
        edTipoArea->setEnabled(Terreni);
    }
    // Connected only after the initial values are in place, so the handlers answer the user's
    // changes rather than the loading above.
    connect(edImmClassato, &QCheckBox::clicked, this, [this] { edImmClassatoClick(); });
    connect(edTipoCatasto, &TKoComboBox::Change, this, [this] { edTipoCatastoChange(); });
}

void TFrmDlNIRDatiBeneImmobil::FormActivate()
{
    // Captured before the base call so focus moves to the description only on the first
    // activation, whatever the base does with the flag.
    const bool Prima = FirstActivation;
    TFrmGenericDialog::FormActivate();
    if (Prima) edDescrizione->setFocus();
}

// The classified flag picks the IMC or the IMN table, whose code/description entries become the
// items.
void TFrmDlNIRDatiBeneImmobil::RiempiClassi(bool Classato)
{
    RiempiLista(edTipoBeneImmobil, VociCodDes(Classato ? gNIRArTipiBene_IMC : gNIRArTipiBene_IMN));
}

void TFrmDlNIRDatiBeneImmobil::AbilitaFabbricato(bool Abilita)
{
    for (QWidget *W : FFabbricato)
        W->setEnabled(Abilita);
}

// Toggling the box swaps the class list, so any class chosen before is lost.
void TFrmDlNIRDatiBeneImmobil::edImmClassatoClick() { RiempiClassi(edImmClassato->NVal() == 1); }

void TFrmDlNIRDatiBeneImmobil::edTipoCatastoChange()
{
    const bool Terreni = edTipoCatasto->NVal() == CatastoTerreni;
    // Switching to land clears the building fields, unticks the classified box, loads the
    // unclassified list and preselects the land class.
    if (Terreni) {
        for (TKoEdit *E : {edEdificio, edScala, edInterno, edPiano})
            E->SetTVal(QString());
        edImmClassato->SetNVal(0);
        RiempiClassi(false);
        edTipoBeneImmobil->SetNVal(IndiceTerreno());
    } else {
        edTipoBeneImmobil->SetNVal(-1);
        edTipoArea->SetNVal(AreaMq);
    }
    AbilitaFabbricato(!Terreni);
    edTipoArea->setEnabled(Terreni);
    // The area is always reset because its unit may just have changed. Rooms and volume are reset
    // only for land, where they become disabled.
    edArea->SetNVal(Currency());
    if (Terreni) {
        edNumVani->SetNVal(Currency());
        edMetriCubi->SetNVal(Currency());
    }
}

// Does nothing unless AllFields is set. Each failed check calls Rifiuta with the offending
// control, so several refusals can pile up in one pass.
void TFrmDlNIRDatiBeneImmobil::ValidateInput(bool AllFields, QWidget *)
{
    if (!AllFields) return;
    const auto Vuoto = [](const TKoEdit *E) { return E->TVal().trimmed().isEmpty(); };
    if (edTipoCatasto->NVal() < 0) Rifiuta(MsgSelezionaValore, edTipoCatasto);
    if (edTipoBeneImmobil->NVal() < 0) Rifiuta(MsgSelezionaValore, edTipoBeneImmobil);
    if (Vuoto(edDescrizione)) Rifiuta(MsgDescrizioneObbligatoria, edDescrizione);
    if (Vuoto(edIndirizzo)) Rifiuta(QStringLiteral("L'indirizzo è un campo obbligatorio"), edIndirizzo);
    if (Vuoto(edComune)) Rifiuta(QStringLiteral("Il comune è un campo obbligatorio"), edComune);
    // The year is optional but untrimmed: "" and "1998" pass, while "98" is refused.
    if (!edAnnoDenuncia->TVal().isEmpty() && edAnnoDenuncia->TVal().size() != 4)
        Rifiuta(QStringLiteral("Anno non valido"), edAnnoDenuncia);
    if (Vuoto(edUnitaNegoz))
        Rifiuta(QStringLiteral("L'unità negoziale è un campo obbligatorio"), edUnitaNegoz);
}

void TFrmDlNIRDatiBeneImmobil::CommitChanges()
{
    TArBeniImmobilEle &B = *FBene;
    // Only a new good gets a fresh identifier. A modified one keeps the IdBene that cadastral
    // entries and rights already point to.
    if (FModo == u'I') B.IdBene = GetNewIdBeniImm();
    B.Indirizzo = edIndirizzo->TVal();
    B.NumeroCivico = edNumCivico->TVal();
    B.Comune = edComune->TVal();
    B.Edificio = edEdificio->TVal();
    B.Scala = edScala->TVal();
    B.Interno = edInterno->TVal();
    B.Piano = edPiano->TVal();
    B.Descrizione = edDescrizione->TVal();
    B.IdxTipoCatasto = edTipoCatasto->NVal();
    // Each code is looked up by the selected index. Qt's value(i) yields a default value for a
    // missing index, so no selection (-1) stores an empty code rather than failing.
    B.CodTipoCatasto = CodTipoCatasto.value(B.IdxTipoCatasto);
    B.DesTipoCatasto = edTipoCatasto->TVal();
    B.Classato = edImmClassato->NVal() == 1;
    B.IdxTipoClasse = edTipoBeneImmobil->NVal();
    B.TipoClasse = edTipoBeneImmobil->TVal();
    B.IdxTipoDenuncia = edTipoDenuncia->NVal();
    B.CodTipoDenuncia = CodTipoDenuncia.value(B.IdxTipoDenuncia);
    B.DesTipoDenuncia = edTipoDenuncia->TVal();
    B.NumeroDenuncia = edNumDenuncia->TVal();
    B.AnnoDenuncia = edAnnoDenuncia->TVal();
    B.DataDenuncia = edDataDenuncia->DVal();
    B.IdxTipoArea = edTipoArea->NVal();
    B.CodTipoArea = CodTipoArea.value(B.IdxTipoArea);
    B.DesTipoArea = edTipoArea->TVal();
    B.Area = edArea->NVal();
    B.NumeroVani = edNumVani->NVal();
    B.MetriCubi = edMetriCubi->NVal();
    B.UnitaNegoziale = edUnitaNegoz->TVal();
}

// ---------------------------------------------------------------- the page

TFrmDlNIRBeniImmobil::TFrmDlNIRBeniImmobil(QWidget *Owner)
    : TFrmDlNIRElencoEsecuzioni(Owner, swBeniImmobil, QStringLiteral("Dati dei beni immobiliari"),
                                QStringLiteral("elenco dei &beni")),
      FElenco(gNIRArBeniImmobil)
{
    // Column titles and widths; CelleDi below must return its strings in this same order.
    FElenco.ColonneLista = {{QStringLiteral("Descrizione"), 150}, {QStringLiteral("Indirizzo"), 150},
                            {QStringLiteral("n° civico"), 60},    {QStringLiteral("Comune"), 110},
                            {QStringLiteral("Edificio"), 60},     {QStringLiteral("Scala"), 50},
                            {QStringLiteral("Interno"), 55},      {QStringLiteral("Piano"), 50}};
    // Builds one row of the grid from a good, one string per column of ColonneLista.
    FElenco.CelleDi = [](const TArBeniImmobilEle &B) {
        return QStringList{B.Descrizione, B.Indirizzo, B.NumeroCivico, B.Comune,
                           B.Edificio,    B.Scala,     B.Interno,      B.Piano};
    };
    FElenco.Editor = &EditaConDialogo<TFrmDlNIRDatiBeneImmobil, TArBeniImmobilEle>;
    // A good is removed through EliminaBeneImmobile, given its index in the list.
    FElenco.Eliminazione = [](int Indice) { EliminaBeneImmobile(Indice); };
    // ImpostaElenco builds the grid from FElenco. FElenco is a member, so the pointer stays valid
    // as long as the page.
    grBeni = ImpostaElenco(&FElenco);
}
