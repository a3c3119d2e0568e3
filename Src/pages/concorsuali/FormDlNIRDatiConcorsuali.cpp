/*
 * Builds the insolvency proceedings page and keeps its controls in step with a
 * TPassoDatiConcorsuali that is rebuilt from them on demand. The constructor lays out the
 * controls, then FormCreate seeds a step and loads it through ImpostaRecord, which ends in
 * rgContribUniClick so the fee amount and its enabled state follow the chosen fee option. Record,
 * ValoreDebito and Passo read the controls afresh on every call, so CommitChanges and
 * CompilaRecord always work on what is on screen. The fee calculator is reached only through the
 * static ApriCalcoloContribUni.
 */
#include "FormDlNIRDatiConcorsuali.h"

#include "Ctrls/KoBitBtn.h"
#include "Ctrls/KoComboBox.h"
#include "Ctrls/KoEditNum.h"
#include "Ctrls/KoLabel.h"
#include "Ctrls/KoRadioGroup.h"
#include "Src/model/RegoleConcorsuali.h"
#include "Src/pages/ControlliPagina.h"
#include "Src/pages/causa/FormDlContributoUnif.h"
#include "Src/pages/parti/FormDlNIRDatiParte.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The calculator of the debts' table ("D").
bool ApriCalcolatore(QWidget *Owner, Currency Valore, QString &Risultato)
{
    // The dialog is modal: exec blocks until it closes, and on cancel the caller's Risultato is
    // left as it was while false tells btContribUniClick to change nothing.
    TFrmDlContributoUnif Calcolo(Valore, QLatin1Char('D'), Owner);
    if (Calcolo.exec() != QDialog::Accepted) return false;
    Risultato = Calcolo.Risultato;
    return true;
}

// The order is fixed: index 0 is the exempt option and index 1 the paid amount, which is what
// VoceContribUni and TipoContribUni map to and from.
const QStringList VociContribUni = {QStringLiteral("Esente"), QStringLiteral("Euro")};

// The fee option between the note's form and the two items of rgContribUni.
int VoceContribUni(int32_t Tipo)
{
    // A negative type selects no button; any type that is not exempt shows as "Euro", and
    // TipoContribUni maps that item back only to cuVersato.
    if (Tipo < 0) return -1;
    return IsContribUniEsente(Tipo) ? 0 : 1;
}
int32_t TipoContribUni(int Voce)
{
    // No item selected (-1) gives -1, the same "no fee chosen" that VoceContribUni maps to no
    // button.
    if (Voce < 0) return -1;
    return Voce == 0 ? cuEsente : cuVersato;
}

}   // namespace

// The real calculator by default; btContribUniClick checks that the function is not empty before
// calling it.
TApriCalcoloContribUniAPC TFrmDlNIRDatiConcorsuali::ApriCalcoloContribUni = ApriCalcolatore;

TFrmDlNIRDatiConcorsuali::TFrmDlNIRDatiConcorsuali(QWidget *Owner) : TFrmDlGenericNIR(Owner)
{
    setWindowTitle(QStringLiteral("Dati Concorsuali"));
    // The controls must exist before CresciPerIlContenuto sizes the page and before FormCreate
    // fills and seeds them.
    CreaControlli();
    CresciPerIlContenuto();
    FormCreate();
}

// ---------------------------------------------------------------- controls

void TFrmDlNIRDatiConcorsuali::CreaControlli()
{
    QWidget *C = Corpo();
    auto *Colonna = new QVBoxLayout(C);
    Colonna->setContentsMargins(8, 8, 8, 0);
    auto *F = new QFormLayout;
    Colonna->addLayout(F);

    edTipoIscrizione = new TKoComboBox(C);
    lbTipoIscrizione = EtichettaDi(QStringLiteral("&Tipo iscrizione"), edTipoIscrizione, C);
    lbTipoIscrizione->SetColoreFont(TFrmDlNIRDatiParte::ColoreObbligatorio);
    F->addRow(lbTipoIscrizione, edTipoIscrizione);

    edValoreDebito = new TKoEditNum(C);
    edValoreDebito->SetMoney(true);
    // Both money fields refuse values below 0 and take at most 14 characters.
    edValoreDebito->SetLimitMin(QStringLiteral("0"));
    edValoreDebito->SetMaxLength(14);
    edValoreDebito->setFixedWidth(140);
    lbValoreDebito = EtichettaDi(QStringLiteral("&Valore del debito"), edValoreDebito, C);
    F->addRow(lbValoreDebito, edValoreDebito);

    rgParteIstante = new TKoRadioGroup(QStringLiteral(" &Parte istante "), C);
    rgParteIstante->setAccessibleName(QStringLiteral("Parte istante"));
    rgParteIstante->SetItems(DesParteIstanteAPC);
    Colonna->addWidget(rgParteIstante);

    rgContribUni = new TKoRadioGroup(QStringLiteral(" &Contributo unificato "), C);
    rgContribUni->setAccessibleName(QStringLiteral("Contributo unificato"));
    rgContribUni->SetItems(VociContribUni);
    edImportoContribUni = new TKoEditNum(C);
    edImportoContribUni->SetMoney(true);
    edImportoContribUni->SetLimitMin(QStringLiteral("0"));
    edImportoContribUni->SetMaxLength(14);
    edImportoContribUni->setFixedWidth(140);
    lbImportoContribUni = EtichettaDi(QStringLiteral("I&mporto del contributo unificato"),
                                      edImportoContribUni, C);
    lbImportoContribUni->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    btContribUni = new TKoBitBtn(QStringLiteral("Calcola contributo &unificato"), C);
    btContribUni->setAutoDefault(false);

    // The options on the left, the amount beside them, the calculator below.
    auto *G = new QGridLayout;
    // The options span both grid rows, so the amount and the calculator button stack beside them.
    G->addWidget(rgContribUni, 0, 0, 2, 1, Qt::AlignTop);
    G->addWidget(lbImportoContribUni, 0, 1);
    G->addWidget(edImportoContribUni, 0, 2);
    G->addWidget(btContribUni, 1, 1, 1, 2, Qt::AlignRight | Qt::AlignTop);
    // Column 1 takes the spare width, so the right-aligned label sits against the fixed-width
    // amount field.
    G->setColumnStretch(1, 1);
    Colonna->addLayout(G);
    Colonna->addStretch(1);

    // The Tab order is the order of creation: top to bottom, left to right.
    connect(rgContribUni, &TKoRadioGroup::Click, this, [this] { rgContribUniClick(); });
    connect(btContribUni, &QPushButton::clicked, this, [this] { btContribUniClick(); });
}

// ---------------------------------------------------------------- rules

void TFrmDlNIRDatiConcorsuali::FormCreate()
{
    // The combo box index of each item is what the record keeps as IdxTipoIscrizione.
    edTipoIscrizione->addItems(DesTipoIscrizione);
    // Only the creditor and the debtor petition through this note.
    for (int i = 2; i < DesParteIstanteAPC.size(); ++i)
        rgParteIstante->Bottone(i)->setEnabled(false);
    TPassoDatiConcorsuali Passo;
    // The seeded step's record and debt value fill the controls; ImpostaRecord also applies the
    // fee rule to them.
    Passo.Semina();
    ImpostaRecord(Passo.Record, Passo.ValoreDebito);
    edValoreDebito->setFocus();
}

void TFrmDlNIRDatiConcorsuali::rgContribUniClick()
{
    // With no option selected the amount and its enabled state are left untouched.
    const int Scelta = rgContribUni->NVal();
    if (Scelta < 0) return;
    TRecordDatiConcorsuali R = Record();
    // The rule adjusts a record built from the controls; only its amount is written back, so the
    // option chosen stays.
    RegolaContribUniAPC(R);
    edImportoContribUni->SetNVal(R.ContribUni.Importo);
    // The step is rebuilt after the new amount was written, so its Vista sees the current option
    // and amount.
    const bool Importo = Passo().Vista().Importo;
    lbImportoContribUni->SetEnabled(Importo);
    edImportoContribUni->setEnabled(Importo);
}

void TFrmDlNIRDatiConcorsuali::btContribUniClick()
{
    QString Risultato;
    // An empty function is never called; on confirmation the result text is converted with StToCur
    // and applied, then the option and amount it produces are written back.
    if (ApriCalcoloContribUni && ApriCalcoloContribUni(this, edValoreDebito->NVal(), Risultato)) {
        TRecordDatiConcorsuali R = Record();
        ApplicaCalcoloContribUniAPC(R, StToCur(Risultato));
        rgContribUni->SetNVal(VoceContribUni(R.ContribUni.Tipo));
        edImportoContribUni->SetNVal(R.ContribUni.Importo);
        // Reapplies the fee rule and the enabled state for the option the calculator left
        // selected.
        rgContribUniClick();
    }
    // Runs whether or not the calculator was confirmed.
    if (edImportoContribUni->isEnabled()) edImportoContribUni->setFocus(Qt::OtherFocusReason);
}

void TFrmDlNIRDatiConcorsuali::CommitChanges()
{
    // The step confirmed is built from the controls at this moment.
    Passo().ConfermaNelModello();
    // The pages that follow depend on the petitioning party: it stays as confirmed
    // for the rest of the note.
    rgParteIstante->setEnabled(false);
}

// ---------------------------------------------------------------- records

void TFrmDlNIRDatiConcorsuali::ImpostaRecord(const TRecordDatiConcorsuali &R, Currency Valore)
{
    // The controls are set first and rgContribUniClick last, so the amount's enabled state matches
    // the loaded option.
    edTipoIscrizione->SetNVal(R.IdxTipoIscrizione);
    edValoreDebito->SetNVal(Valore);
    rgParteIstante->SetNVal(R.IdxParteIstante);
    rgContribUni->SetNVal(VoceContribUni(R.ContribUni.Tipo));
    edImportoContribUni->SetNVal(R.ContribUni.Importo);
    rgContribUniClick();
}

TRecordDatiConcorsuali TFrmDlNIRDatiConcorsuali::Record() const
{
    TRecordDatiConcorsuali R;
    R.IdxTipoIscrizione = edTipoIscrizione->NVal();
    R.IdxParteIstante = rgParteIstante->NVal();
    // The fee type stored comes only from the two items: exempt gives cuEsente, "Euro" gives
    // cuVersato, none gives -1.
    R.ContribUni.Tipo = TipoContribUni(rgContribUni->NVal());
    R.ContribUni.Importo = edImportoContribUni->NVal();
    return R;
}

Currency TFrmDlNIRDatiConcorsuali::ValoreDebito() const { return edValoreDebito->NVal(); }

TPassoDatiConcorsuali TFrmDlNIRDatiConcorsuali::Passo() const
{
    // A new step on each call, holding only the values now in the controls.
    TPassoDatiConcorsuali P;
    P.Record = Record();
    P.ValoreDebito = ValoreDebito();
    return P;
}

void TFrmDlNIRDatiConcorsuali::CompilaRecord(TRecordNota &Nota) const { Passo().CompilaRecord(Nota); }
