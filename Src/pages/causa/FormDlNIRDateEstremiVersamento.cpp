/*
 * Builds a page of case dates, enforcement dates and court-fee fields in code, and keeps their
 * values only in the controls. Each user action follows the same path: Record() copies the
 * controls into FPasso.Record, a method of the step FPasso decides, and ImpostaContribUni and
 * Abilita write the resulting fee and enablement back. On activation the step's view (FVista)
 * chooses which panels, rows and options show, and ImpostaVista applies it. The calculator button
 * opens TFrmDlContributoUnif and hands its amount to the step. A full validation first asks about
 * the value of the case, then has the step check the record.
 */
#include "FormDlNIRDateEstremiVersamento.h"

#include "FormDlContributoUnif.h"
#include "Ctrls/KoBitBtn.h"
#include "Ctrls/KoCheckBox.h"
#include "Ctrls/KoDate.h"
#include "Ctrls/KoEdit.h"
#include "Ctrls/KoEditNum.h"
#include "Ctrls/KoInterazione.h"
#include "Ctrls/KoLabel.h"
#include "Ctrls/KoPanel.h"
#include "Ctrls/KoRadioGroup.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The colour of the label of a mandatory field.
const QColor ColoreObbligatorio(128, 0, 0);

// The position of each entry is the option number kept in TContribUni::Tipo: ImpostaVista shows or
// hides each button by V.Voce at that index and may rename the one at cuNonVersato.
const QStringList VociContribUni = {
    QStringLiteral("Esente"),
    QStringLiteral("Non versato"),
    QStringLiteral("Versato"),
    QStringLiteral("Esente Art. 32 CPP disp. Att."),
    QStringLiteral("Esente Art. 19 L.74 del 6/03/87"),
};

// A label that gives its field the focus (accelerator) and its name (screen reader).
// A compound field (the date editor) is named on the part that takes the focus.
TKoLabel *Etichetta(const QString &Testo, QWidget *Campo, QWidget *Parent)
{
    auto *L = new TKoLabel(Testo, Parent);
    // Pointing the buddy at the focus proxy makes the accelerator land in the part that takes the
    // keys.
    QWidget *Fuoco = Campo->focusProxy() ? Campo->focusProxy() : Campo;
    L->setBuddy(Fuoco);
    QString Nome = Testo;
    // The '&' marks the accelerator, so "Data della &notifica" is read out as "Data della
    // notifica".
    Nome.remove(QLatin1Char('&'));
    Campo->setAccessibleName(Nome);
    // With no proxy Fuoco is Campo itself, and the same name is set twice.
    Fuoco->setAccessibleName(Nome);
    return L;
}

TKoPanel *Pannello(QWidget *Parent)
{
    auto *P = new TKoPanel(Parent);
    P->setFrameShape(QFrame::NoFrame);
    return P;
}

// The form of a date panel: fields at their own width, not stretched to the page.
QFormLayout *Modulo(QWidget *Pannello)
{
    auto *F = new QFormLayout(Pannello);
    F->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    return F;
}

// A field of a date panel, as a row of its form.
template <class T> T *Riga(QFormLayout *F, QWidget *Parent, const QString &Testo, TKoLabel *&Label)
{
    // Field and label share the same parent, and the label is returned through the reference, so
    // the caller's member (for example lbDataNotifica) is filled too.
    auto *Campo = new T(Parent);
    Label = Etichetta(Testo, Campo, Parent);
    F->addRow(Label, Campo);
    return Campo;
}

void Colora(TKoLabel *L, bool Obbligatorio, const QColor &Normale)
{
    // A new palette restyles the label: only when the colour changes.
    const QColor C = Obbligatorio ? ColoreObbligatorio : Normale;
    if (L->palette().color(QPalette::WindowText) != C) L->SetColoreFont(C);
}

}   // namespace

// The controls must exist before FormCreate fills them from the model.
TFrmDlNIRDateEstremiVersamento::TFrmDlNIRDateEstremiVersamento(QWidget *Owner) : TFrmDlGenericNIR(Owner)
{
    setWindowTitle(QStringLiteral("Date ed estremi versamento"));
    setObjectName(QStringLiteral("FrmDlNIRDateEstremiVersamento"));
    CreaControlli();
    FormCreate();
}

// ---------------------------------------------------------------- controls

void TFrmDlNIRDateEstremiVersamento::CreaControlli()
{
    // Created in the order the Tab key follows.
    QWidget *C = Corpo();
    FColonna = new QVBoxLayout(C);
    FColonna->setContentsMargins(0, 0, 0, 0);

    pnDateCitazione = Pannello(C);
    auto *FCit = Modulo(pnDateCitazione);
    edDataNotifica = Riga<TKoDate>(FCit, pnDateCitazione, QStringLiteral("Data della &notifica"),
                                   lbDataNotifica);
    edData1Udi = Riga<TKoDate>(FCit, pnDateCitazione, QStringLiteral("Data prima udienza di &comparizione"),
                               lbData1Udi);
    FColonna->addWidget(pnDateCitazione);

    pnDateRicorso = Pannello(C);
    auto *FRic = Modulo(pnDateRicorso);
    edDataRicorso = Riga<TKoDate>(FRic, pnDateRicorso, QStringLiteral("Data del &ricorso"), lbDataRicorso);
    FColonna->addWidget(pnDateRicorso);

    pnDatePrecetto = Pannello(C);
    FFormPrecetto = Modulo(pnDatePrecetto);
    QFormLayout *FP = FFormPrecetto;
    QWidget *P = pnDatePrecetto;
    edDataNotificaPrecetto = Riga<TKoDate>(FP, P, QStringLiteral("Data di notifica del &precetto"),
                                           lbDataNotificaPrecetto);
    edImportoPrecetto = Riga<TKoEditNum>(FP, P, QStringLiteral("I&mporto del precetto"), lbImportoPrecetto);
    // The amount of the writ may not go below zero and takes at most 14 characters.
    edImportoPrecetto->SetLimitMin(QStringLiteral("0"));
    edImportoPrecetto->SetMaxLength(14);
    edNumCronPignora = Riga<TKoEdit>(FP, P, QStringLiteral("&Numero cronologico del pignoramento"),
                                     lbNumCronPignora);
    edNumCronPignora->SetCaseType(ctNumeric);
    edNumCronPignora->setMaxLength(16);
    edDataEsecPignora = Riga<TKoDate>(FP, P, QStringLiteral("Data di &esecuzione del pignoramento"),
                                      lbDataEsecPignora);
    edDataNotificaPignora = Riga<TKoDate>(FP, P, QStringLiteral("Data di notifica del pi&gnoramento"),
                                          lbDataNotificaPignora);
    edDataNotificaPignoraTerzo = Riga<TKoDate>(
        FP, P, QStringLiteral("Data di notifica del pignoramento al &Terzo"), lbDataNotificaPignoraTerzo);
    edDataNotificaPreavvisoSfratto = Riga<TKoDate>(
        FP, P, QStringLiteral("Data di notifica del preavviso di s&fratto"), lbDataNotificaPreavvisoSfratto);
    FColonna->addWidget(pnDatePrecetto);

    pnContribUni = Pannello(C);
    auto *G = new QGridLayout(pnContribUni);
    rgContribUni = new TKoRadioGroup(QStringLiteral(" c&ontributo unificato "), pnContribUni);
    rgContribUni->SetItems(VociContribUni);
    // The group starts on the exempt option until a record is loaded.
    rgContribUni->SetNVal(cuEsente);
    rgContribUni->setAccessibleName(QStringLiteral("contributo unificato"));
    edImportoContribUni = new TKoEditNum(pnContribUni);
    edImportoContribUni->SetLimitMin(QStringLiteral("0"));
    lbImportoContribUni = Etichetta(QStringLiteral("Importo contri&buto unificato"), edImportoContribUni,
                                    pnContribUni);
    edADebito = new TKoCheckBox(QStringLiteral("a &debito"), pnContribUni);
    edEstremiVers = new TKoEdit(pnContribUni);
    edEstremiVers->SetCaseType(ctFirstUpper);
    lbEstremiVers = Etichetta(QStringLiteral("Estremi &versamento"), edEstremiVers, pnContribUni);
    lbInfoVal = new TKoLabel(
        QStringLiteral("Il valore è determinato ai sensi dell'art.9 lg. 23.12.1999 n.488"), pnContribUni);
    lbInfoVal->setWordWrap(true);
    btContribUni = new TKoBitBtn(QStringLiteral("Calcola contributo &unificato"), pnContribUni);
    // Keeps the button from becoming the dialog's default when it gets the focus, so Enter in a
    // field does not open the calculator.
    btContribUni->setAutoDefault(false);
    lbAvvisoValore = new TKoLabel(QString(), pnContribUni);
    lbAvvisoValore->setWordWrap(true);
    QFont Grassetto = lbAvvisoValore->font();
    Grassetto.setBold(true);
    lbAvvisoValore->setFont(Grassetto);
    // Hidden until Avviso gives it text.
    lbAvvisoValore->hide();

    // The options on the left; amount and reference on the right, each under its
    // label; the note on the value and the calculator below both.
    auto *Destra = new QVBoxLayout;
    auto *RigaImporto = new QHBoxLayout;
    RigaImporto->addWidget(edImportoContribUni);
    RigaImporto->addWidget(edADebito);
    RigaImporto->addStretch(1);
    Destra->addWidget(lbImportoContribUni);
    Destra->addLayout(RigaImporto);
    Destra->addWidget(lbEstremiVers);
    Destra->addWidget(edEstremiVers);
    Destra->addStretch(1);
    // Row 0 holds the notice across both columns, row 1 the options and the amount column, row 2
    // the note on the value, and row 3 the button, kept at the left.
    G->addWidget(lbAvvisoValore, 0, 0, 1, 2);
    G->addWidget(rgContribUni, 1, 0, Qt::AlignTop);
    G->addLayout(Destra, 1, 1);
    G->addWidget(lbInfoVal, 2, 0, 1, 2);
    G->addWidget(btContribUni, 3, 0, 1, 2, Qt::AlignLeft);
    // Only column 1 stretches, so the spare width goes to the amount and reference side.
    G->setColumnStretch(1, 1);
    FColonna->addWidget(pnContribUni);
    // The final stretch keeps the panels at the top when some of them are hidden.
    FColonna->addStretch(1);

    // The step names the fields it refuses by these names.
    const std::pair<QWidget *, const char *> Nomi[] = {{edData1Udi, "edData1Udi"},
                                                       {edDataNotificaPrecetto, "edDataNotificaPrecetto"},
                                                       {edImportoPrecetto, "edImportoPrecetto"},
                                                       {edDataRicorso, "edDataRicorso"},
                                                       {edImportoContribUni, "edImportoContribUni"},
                                                       {edEstremiVers, "edEstremiVers"}};
    // These object names are set after layout so that the names the step uses match these fields.
    for (const auto &[W, Nome] : Nomi)
        W->setObjectName(QString::fromLatin1(Nome));
    connect(rgContribUni, &TKoRadioGroup::Click, this, [this] { rgContribUniClick(); });
    connect(btContribUni, &QPushButton::clicked, this, [this] { btContribUniClick(); });
}

// ---------------------------------------------------------------- rules

void TFrmDlNIRDateEstremiVersamento::FormCreate()
{
    // FMemoria refers to FPasso.Memoria, so the dates remembered from the model go straight into
    // the step.
    FMemoria = MemoriaDateDaModello();
    ImpostaRecord(RecordDateVersamentoDaModello());
}

void TFrmDlNIRDateEstremiVersamento::FormActivate()
{
    // Read before the base activation runs, so the focus step below sees the state as it was on
    // entry.
    const bool Prima = FirstActivation;
    TFrmDlGenericNIR::FormActivate();
    // The step works on a fresh copy of the controls, never on an older record.
    FPasso.Record = Record();
    FPasso.Attiva();
    // A text from the step means a new value of the case changed, or would change, the fee, and it
    // is shown as the notice.
    if (const std::optional<QString> Testo = FPasso.SeguiValore()) Avviso(*Testo);
    const TContribUni &C = FPasso.Record.ContribUni;
    // The fee as the step left it after Attiva goes into the controls before the view is applied.
    ImpostaContribUni(C);
    ImpostaVista();
    // Enablement is only applied when the option group is shown.
    if (FVista.Opzioni) Abilita(AbilitazioniContribUni(C.Tipo));
    // The page opens on its first field, not on the buttons that come first in
    // the window's focus chain.
    if (Prima)
        for (QWidget *W = Corpo()->nextInFocusChain(); W != Corpo(); W = W->nextInFocusChain()) {
            if (!Corpo()->isAncestorOf(W) || !(W->focusPolicy() & Qt::TabFocus) || !W->isVisibleTo(this)
                || !W->isEnabled())
                continue;
            // In the option group, the chosen option.
            const int Voce = rgContribUni->NVal();
            // When no option is chosen (NVal -1) the first focusable widget of the group keeps the
            // focus.
            if (rgContribUni->isAncestorOf(W) && Voce >= 0) W = rgContribUni->Bottone(Voce);
            W->setFocus(Qt::TabFocusReason);
            break;
        }
}

void TFrmDlNIRDateEstremiVersamento::ImpostaVista()
{
    const TVistaDate &V = FVista;
    // The label's normal colour is the page's own text colour, so a field that stops being
    // mandatory gets it back.
    const QColor Normale = palette().color(QPalette::WindowText);

    pnDateCitazione->setVisible(V.DateCitazione);
    // The cast relies on Modulo having given the panel a QFormLayout; hiding the row hides its
    // label along with the field.
    static_cast<QFormLayout *>(pnDateCitazione->layout())->setRowVisible(edDataNotifica, V.DataNotifica);
    Colora(lbData1Udi, V.Data1UdiObbligatoria, Normale);

    pnDateRicorso->setVisible(V.DateRicorso);
    Colora(lbDataRicorso, V.DataRicorsoObbligatoria, Normale);

    pnDatePrecetto->setVisible(V.DatePrecetto);
    Colora(lbDataNotificaPrecetto, V.PrecettoObbligatorio, Normale);
    Colora(lbImportoPrecetto, V.PrecettoObbligatorio, Normale);
    FFormPrecetto->setRowVisible(edImportoPrecetto, V.ImportoPrecetto);
    FFormPrecetto->setRowVisible(edNumCronPignora, V.NumCronPignora);
    FFormPrecetto->setRowVisible(edDataEsecPignora, V.DataEsecPignora);
    FFormPrecetto->setRowVisible(edDataNotificaPignora, V.DataNotificaPignora);
    FFormPrecetto->setRowVisible(edDataNotificaPignoraTerzo, V.DataNotificaPignoraTerzo);
    FFormPrecetto->setRowVisible(edDataNotificaPreavvisoSfratto, V.DataNotificaPreavvisoSfratto);

    pnContribUni->setVisible(V.ContribUni);
    rgContribUni->setVisible(V.Opzioni);
    for (int i = 0; i < cuNumeroOpzioni; ++i)
        rgContribUni->Bottone(i)->setVisible(V.Voce[i]);
    // An empty TestoVoce1 leaves the current caption of that option as it is.
    if (!V.TestoVoce1.isEmpty()) rgContribUni->Bottone(cuNonVersato)->setText(V.TestoVoce1);
    lbImportoContribUni->setVisible(V.Importo);
    edImportoContribUni->setVisible(V.Importo);
    btContribUni->setVisible(V.Calcolo);
    lbEstremiVers->setVisible(V.Estremi);
    edEstremiVers->setVisible(V.Estremi);
    edADebito->setVisible(V.ADebito);
    lbInfoVal->setVisible(V.InfoVal);
}

void TFrmDlNIRDateEstremiVersamento::Abilita(const TAbilitazioniContribUni &A)
{
    // Stored in the step so that later steps start from the enablement now shown.
    FPasso.Abilitazioni = A;
    const int Tipo = rgContribUni->NVal();
    // The tooltip repeats the chosen option, and is empty when none is chosen.
    rgContribUni->setToolTip(Tipo >= 0 ? rgContribUni->Bottone(Tipo)->text() : QString());
    edImportoContribUni->setEnabled(A.Importo);
    lbImportoContribUni->SetEnabled(A.Importo);
    edADebito->setEnabled(A.ADebito);
    edEstremiVers->setEnabled(A.Estremi);
    lbEstremiVers->SetEnabled(A.Estremi);
    lbInfoVal->SetEnabled(A.InfoVal);
}

void TFrmDlNIRDateEstremiVersamento::Avviso(const QString &Testo)
{
    lbAvvisoValore->setText(Testo);
    // Hidden when empty, so row 0 of the fee grid leaves no blank gap.
    lbAvvisoValore->setVisible(!Testo.isEmpty());
    // Said again where the user is, for whoever does not see the line.
    edImportoContribUni->setAccessibleDescription(Testo);
}

void TFrmDlNIRDateEstremiVersamento::ChiediValore()
{
    FPasso.Record = Record();
    const std::optional<QString> Domanda = FPasso.DomandaValore();
    // With nothing to ask, InputOk and the fee are left as they are.
    if (!Domanda) return;
    // "No" is the default: a fee the user chose changes only with a yes.
    const bool Si = Msg2(*Domanda, QStringLiteral("Sì"), QStringLiteral("No"), 2, 2) == 1;
    QString Testo;
    // When the step refuses the answer, validation fails, the fee controls stay unchanged and the
    // focus goes to the calculator button.
    if (!FPasso.RispostaValore(Si, Testo)) {
        InputOk = false;
        btContribUni->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Only a yes rewrites the fee controls; the notice returned by the step is shown either way.
    if (Si) {
        ImpostaContribUni(FPasso.Record.ContribUni);
        Abilita(FPasso.Abilitazioni);
    }
    Avviso(Testo);
}

void TFrmDlNIRDateEstremiVersamento::rgContribUniClick()
{
    // Same path as every other action: controls to record, step decides, record and enablement
    // back into the controls.
    FPasso.Record = Record();
    FPasso.ScegliOpzione();
    ImpostaContribUni(FPasso.Record.ContribUni);
    Abilita(FPasso.Abilitazioni);
}

void TFrmDlNIRDateEstremiVersamento::btContribUniClick()
{
    {
        // The inner block destroys the dialog before the focus moves below; 'I' is passed for a
        // case of indeterminate value and 'D' otherwise.
        TFrmDlContributoUnif Calcolo(gNIRValoreControversia,
                                     gNIRIndeterminato ? QLatin1Char('I') : QLatin1Char('D'), this);
        if (Calcolo.exec() == QDialog::Accepted) {
            FPasso.Record = Record();
            // Risultato is the amount in the Italian form, empty when exempt, and TipoScaglioni is
            // -1 when the amount did not come from a value band.
            FPasso.PrendiCalcolo(StToCur(Calcolo.Risultato), Calcolo.TipoScaglioni);
            ImpostaContribUni(FPasso.Record.ContribUni);
            Abilita(FPasso.Abilitazioni);
            // The notice about the value is cleared, since the fee now comes from the calculation.
            Avviso(QString());
        }
    }
    // Reached after a cancel as well; the amount takes the focus only when it can be edited.
    if (edImportoContribUni->isEnabled() && edImportoContribUni->isVisible())
        edImportoContribUni->setFocus(Qt::OtherFocusReason);
}

void TFrmDlNIRDateEstremiVersamento::ValidateInput(bool AllFields, QWidget *)
{
    // Per-field checks do nothing here: the value question and the record check run only on a full
    // validation.
    if (!AllFields) return;
    ChiediValore();
    // Read again because ChiediValore can rewrite the fee controls.
    FPasso.Record = Record();
    RifiutaPrimo(FPasso.Valida());
}

void TFrmDlNIRDateEstremiVersamento::CommitChanges()
{
    FPasso.Record = Record();
    TRecordNota Pagine;
    FPasso.Conferma(Pagine);
    // After Conferma the payment reference of the step's record goes back into its field, and the
    // notice is cleared.
    edEstremiVers->SetTVal(FPasso.Record.ContribUni.EstremiVersamento);
    Avviso(QString());
}

// ---------------------------------------------------------------- record

void TFrmDlNIRDateEstremiVersamento::ImpostaContribUni(const TContribUni &C)
{
    rgContribUni->SetNVal(C.Tipo);
    edImportoContribUni->SetNVal(C.Importo);
    // The check box takes 1 for a fee "a debito" and 0 otherwise.
    edADebito->SetNVal(C.ADebito ? 1 : 0);
    edEstremiVers->SetTVal(C.EstremiVersamento);
}

void TFrmDlNIRDateEstremiVersamento::ImpostaRecord(const TRecordDateVersamento &R)
{
    edDataNotifica->SetDVal(R.DataNotifica);
    edData1Udi->SetDVal(R.Data1Udi);
    edDataRicorso->SetDVal(R.DataRicorso);
    const TDatePrecetto &P = R.DatePrecetto;
    edDataNotificaPrecetto->SetDVal(P.DataNotificaPrecetto);
    edImportoPrecetto->SetNVal(P.ImportoPrecetto);
    edNumCronPignora->SetTVal(P.NumeroPignoramento);
    edDataEsecPignora->SetDVal(P.DataEsecuzionePignoramento);
    edDataNotificaPignora->SetDVal(P.DataNotificaPignoramento);
    edDataNotificaPignoraTerzo->SetDVal(P.DataNotificaPignoramentoTerzo);
    edDataNotificaPreavvisoSfratto->SetDVal(P.DataNotificaPreavviso);
    ImpostaContribUni(R.ContribUni);
}

// Built from the controls on every call: no copy of the record is kept on the page apart from the
// one FPasso holds between actions.
TRecordDateVersamento TFrmDlNIRDateEstremiVersamento::Record() const
{
    TRecordDateVersamento R;
    R.DataNotifica = edDataNotifica->DVal();
    R.Data1Udi = edData1Udi->DVal();
    R.DataRicorso = edDataRicorso->DVal();
    TDatePrecetto &P = R.DatePrecetto;
    P.DataNotificaPrecetto = edDataNotificaPrecetto->DVal();
    P.ImportoPrecetto = edImportoPrecetto->NVal();
    P.NumeroPignoramento = edNumCronPignora->TVal();
    P.DataEsecuzionePignoramento = edDataEsecPignora->DVal();
    P.DataNotificaPignoramento = edDataNotificaPignora->DVal();
    P.DataNotificaPignoramentoTerzo = edDataNotificaPignoraTerzo->DVal();
    P.DataNotificaPreavviso = edDataNotificaPreavvisoSfratto->DVal();
    TContribUni &C = R.ContribUni;
    C.Tipo = rgContribUni->NVal();
    C.Importo = edImportoContribUni->NVal();
    // Checked means NVal is exactly 1.
    C.ADebito = edADebito->NVal() == 1;
    C.EstremiVersamento = edEstremiVers->TVal();
    return R;
}

void TFrmDlNIRDateEstremiVersamento::CompilaRecord(TRecordNota &Nota) const
{
    // The note takes a record read fresh from the controls.
    Nota.DateVersamento = Record();
}
