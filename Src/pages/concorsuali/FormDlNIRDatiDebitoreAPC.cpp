/*
 * Builds the debtor page as one form layout of business type, name, ragione sociale, the inherited
 * names and codice fiscale rows, and the partita IVA. The kind of business decides, through the
 * Vista of a TPassoDebitoreAPC rebuilt from the controls, whether ragione sociale and the names
 * are enabled and whether the names are mandatory. Validation asks the step first, then checks the
 * codice fiscale and a filled-in partita IVA, stopping at the first failure through InputOk.
 * FormCreate seeds a step and loads it through ImpostaRecord, which ends by applying the business
 * type rule.
 */
#include "FormDlNIRDatiDebitoreAPC.h"

#include "Ctrls/KoBitBtn.h"
#include "Ctrls/KoComboBox.h"
#include "Ctrls/KoEdit.h"
#include "Ctrls/KoLabel.h"
#include "Src/model/passi/PassiConcorsuali.h"
#include "Src/pages/ControlliPagina.h"
#include "Src/refdata/CodiceFiscale.h"

#include <QFormLayout>

TFrmDlNIRDatiDebitoreAPC::TFrmDlNIRDatiDebitoreAPC(QWidget *Owner) : TFrmDlGenericNIR(Owner)
{
    setWindowTitle(QStringLiteral("Dati del Debitore"));
    CreaControlli();
    CresciPerIlContenuto();
    FormCreate();
}

// ---------------------------------------------------------------- controls

void TFrmDlNIRDatiDebitoreAPC::CreaControlli()
{
    QWidget *C = Corpo();
    auto *F = new QFormLayout(C);
    F->setContentsMargins(8, 8, 8, 0);
    // Creates the label, stores it through the reference into the member pointer and adds the row.
    const auto Riga = [&](const QString &Testo, QWidget *Campo, TKoLabel *&Etichetta) {
        Etichetta = EtichettaDi(Testo, Campo, C);
        F->addRow(Etichetta, Campo);
    };
    const auto Editore = [&](TCaseType Case) { return EditoreTesto(Case, C); };

    edTipoImpresa = new TKoComboBox(C);
    Riga(QStringLiteral("&Tipo Impresa"), edTipoImpresa, lbTipoImpresa);
    // Typed text is forced to upper case.
    edDenominazione = Editore(ctUpperCase);
    edDenominazione->setObjectName(QStringLiteral("edDenominazione"));
    Riga(QStringLiteral("&Denominazione"), edDenominazione, lbDenominazione);
    edRagioneSociale = new TKoComboBox(C);
    Riga(QStringLiteral("&Ragione sociale"), edRagioneSociale, lbRagioneSociale);
    // The inherited name rows are added by hand, as a form layout has no Posa helpers.
    CreaNomi(C, QStringLiteral("&Cognome"));
    F->addRow(lbCognome, edCognome);
    F->addRow(lbNome, edNome);
    CreaCodFisc(C, QStringLiteral("Codice &fiscale"), QStringLiteral("Ca&lcola"));
    F->addRow(lbCodFisc, RigaCodFisc);
    // The step names the fields it refuses by these names.
    edCognome->setObjectName(QStringLiteral("edCognome"));
    edNome->setObjectName(QStringLiteral("edNome"));
    edCodFisc->setObjectName(QStringLiteral("edCodFisc"));

    edPartitaIVA = Editore(ctNumeric);
    // Digits only, at most 11.
    edPartitaIVA->setMaxLength(11);
    Riga(QStringLiteral("&Partita IVA"), edPartitaIVA, lbPartitaIVA);

    // The width of sixteen wide letters plus 16 pixels: the codice fiscale is at least, the
    // partita IVA at most, this wide.
    const int LarghezzaCodice = edCodFisc->fontMetrics().horizontalAdvance(QStringLiteral("WWWWWWWWWWWWWWWW"))
        + 16;
    edCodFisc->setMinimumWidth(LarghezzaCodice);
    edPartitaIVA->setMaximumWidth(LarghezzaCodice);

    // The names are not here: whether they are mandatory depends on the business type and is set
    // by edTipoImpresaChange.
    ImpostaObbligo({lbTipoImpresa, lbDenominazione, lbRagioneSociale, lbCodFisc}, true, this);

    connect(edTipoImpresa, &TKoComboBox::Change, this, [this] { edTipoImpresaChange(); });
    connect(btCodFisc, &QPushButton::clicked, this, [this] { btCodFiscClick(); });
}

// ---------------------------------------------------------------- rules

void TFrmDlNIRDatiDebitoreAPC::FormCreate()
{
    // The index of each item is what the record keeps as IdxTipoImpresa or IdxRagioneSociale.
    edTipoImpresa->addItems(DesTipoImpresa);
    edRagioneSociale->addItems(DesRagioneSociale);
    TPassoDebitoreAPC Passo;
    Passo.Semina();
    ImpostaRecord(Passo.Record(), Passo.Valori);
    edDenominazione->setFocus();
}

void TFrmDlNIRDatiDebitoreAPC::edTipoImpresaChange()
{
    // Nothing typed is cleared: a field disabled keeps its value.
    const TPassoDebitoreAPC::TVista V = Passo().Vista();
    lbRagioneSociale->SetEnabled(V.RagioneSociale);
    edRagioneSociale->setEnabled(V.RagioneSociale);
    for (TKoLabel *L : {lbCognome, lbNome})
        L->SetEnabled(V.Persona);
    edCognome->setEnabled(V.Persona);
    edNome->setEnabled(V.Persona);
    // The name labels show mandatory or not with every change of type.
    ImpostaObbligo({lbCognome, lbNome}, V.PersonaObbligatoria, this);
}

// The debtor's birth data are not on the page: only the code comes back.
void TFrmDlNIRDatiDebitoreAPC::btCodFiscClick() { CalcolaCodFisc(this, *this, nullptr, false); }

void TFrmDlNIRDatiDebitoreAPC::ValidateInput(bool AllFields, QWidget *)
{
    if (!AllFields) return;
    // The step's refusal clears InputOk, and the checks below run only while it is still true.
    RifiutaPrimo(Passo().Valida());
    // The question about an invalid code has been asked: no further message.
    if (InputOk && !CheckCodFiscPartIva(edCodFisc->TVal())) {
        // Focus goes back to the code and the page stays invalid.
        ResetFocus(edCodFisc);
        InputOk = false;
    }
    // A blank partita IVA is not checked: "   " trims to empty and passes.
    if (InputOk && !edPartitaIVA->TVal().trimmed().isEmpty() && !CheckPartIva(edPartitaIVA->TVal())) {
        ResetFocus(edPartitaIVA);
        InputOk = false;
    }
}

// No field here changes another when edited.
void TFrmDlNIRDatiDebitoreAPC::CorrelateChanges(QWidget *) { }

void TFrmDlNIRDatiDebitoreAPC::CommitChanges() { Passo().ConfermaNelModello(); }

// ---------------------------------------------------------------- records

void TFrmDlNIRDatiDebitoreAPC::ImpostaRecord(const TRecordDebitoreAPC &R, const TDebitoreAPC &D)
{
    edTipoImpresa->SetNVal(R.IdxTipoImpresa);
    edRagioneSociale->SetNVal(R.IdxRagioneSociale);
    edDenominazione->SetTVal(D.Denominazione);
    edCognome->SetTVal(D.Cognome);
    edNome->SetTVal(D.Nome);
    edCodFisc->SetTVal(D.CodiceFiscale);
    edPartitaIVA->SetTVal(D.PartitaIVA);
    // Applies the enabled and mandatory state for the loaded type; nothing is cleared.
    edTipoImpresaChange();
}

TRecordDebitoreAPC TFrmDlNIRDatiDebitoreAPC::Record() const { return Passo().Record(); }

TPassoDebitoreAPC TFrmDlNIRDatiDebitoreAPC::Passo() const
{
    TPassoDebitoreAPC P;
    // Only Valori is filled; the two indexes travel inside it.
    P.Valori = Debitore();
    return P;
}

TDebitoreAPC TFrmDlNIRDatiDebitoreAPC::Debitore() const
{
    TDebitoreAPC D;
    D.Denominazione = edDenominazione->TVal();
    D.Cognome = edCognome->TVal();
    D.Nome = edNome->TVal();
    D.CodiceFiscale = edCodFisc->TVal();
    D.PartitaIVA = edPartitaIVA->TVal();
    D.IdxTipoImpresa = edTipoImpresa->NVal();
    D.IdxRagioneSociale = edRagioneSociale->NVal();
    return D;
}

void TFrmDlNIRDatiDebitoreAPC::CompilaRecord(TRecordNota &Nota) const { Passo().CompilaRecord(Nota); }
