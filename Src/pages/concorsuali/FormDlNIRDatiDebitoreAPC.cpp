#include "FormDlNIRDatiDebitoreAPC.h"

#include "Ctrls/KoBitBtn.h"
#include "Ctrls/KoComboBox.h"
#include "Ctrls/KoEdit.h"
#include "Ctrls/KoLabel.h"
#include "Src/model/RegoleConcorsuali.h"
#include "Src/pages/ControlliPagina.h"
#include "Src/pages/parti/FormDlNIRDatiParte.h"
#include "Src/refdata/CodiceFiscale.h"

#include <QFormLayout>
#include <QHBoxLayout>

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
    const auto Riga = [&](const QString &Testo, QWidget *Campo, TKoLabel *&Etichetta) {
        Etichetta = EtichettaDi(Testo, Campo, C);
        F->addRow(Etichetta, Campo);
    };
    const auto Editore = [&](TCaseType Case) { return EditoreTesto(Case, C); };

    edTipoImpresa = new TKoComboBox(C);
    Riga(QStringLiteral("&Tipo Impresa"), edTipoImpresa, lbTipoImpresa);
    edDenominazione = Editore(ctUpperCase);
    Riga(QStringLiteral("&Denominazione"), edDenominazione, lbDenominazione);
    edRagioneSociale = new TKoComboBox(C);
    Riga(QStringLiteral("&Ragione sociale"), edRagioneSociale, lbRagioneSociale);
    edCognome = Editore(ctUpperCase);
    Riga(QStringLiteral("&Cognome"), edCognome, lbCognome);
    edNome = Editore(ctUpperCase);
    Riga(QStringLiteral("&Nome"), edNome, lbNome);

    edCodFisc = EditoreCodFisc(C);
    btCodFisc = new TKoBitBtn(QStringLiteral("Ca&lcola"), C);
    btCodFisc->setAutoDefault(false);
    btCodFisc->setAccessibleName(QStringLiteral("Calcola codice fiscale"));
    auto *RigaCF = new QHBoxLayout;
    RigaCF->addWidget(edCodFisc, 1);
    RigaCF->addWidget(btCodFisc);
    lbCodFisc = EtichettaDi(QStringLiteral("Codice &fiscale"), edCodFisc, C);
    F->addRow(lbCodFisc, RigaCF);

    edPartitaIVA = Editore(ctNumeric);
    edPartitaIVA->setMaxLength(11);
    Riga(QStringLiteral("&Partita IVA"), edPartitaIVA, lbPartitaIVA);

    const int LarghezzaCodice = edCodFisc->fontMetrics().horizontalAdvance(QStringLiteral("WWWWWWWWWWWWWWWW"))
        + 16;
    edCodFisc->setMinimumWidth(LarghezzaCodice);
    edPartitaIVA->setMaximumWidth(LarghezzaCodice);

    for (TKoLabel *L : {lbTipoImpresa, lbDenominazione, lbRagioneSociale, lbCodFisc})
        L->SetColoreFont(TFrmDlNIRDatiParte::ColoreObbligatorio);

    connect(edTipoImpresa, &TKoComboBox::Change, this, [this] { edTipoImpresaChange(); });
    connect(btCodFisc, &QPushButton::clicked, this, [this] { btCodFiscClick(); });
}

// ---------------------------------------------------------------- rules

void TFrmDlNIRDatiDebitoreAPC::FormCreate()
{
    edTipoImpresa->addItems(DesTipoImpresa);
    edRagioneSociale->addItems(DesRagioneSociale);
    btCodFisc->setVisible(bool(TFrmDlNIRDatiParte::ApriCalcoloCodFisc));
    ImpostaRecord(RecordDebitoreAPCDaModello(), gNIRDebitoreAPC);
    edDenominazione->setFocus();
}

void TFrmDlNIRDatiDebitoreAPC::edTipoImpresaChange()
{
    // Nothing typed is cleared: a field disabled keeps its value.
    const int Tipo = edTipoImpresa->NVal();
    const bool Societaria = DebitoreAPCSocietario(Record());
    lbRagioneSociale->SetEnabled(Societaria);
    edRagioneSociale->setEnabled(Societaria);
    for (TKoLabel *L : {lbCognome, lbNome})
        L->SetEnabled(!Societaria);
    edCognome->setEnabled(!Societaria);
    edNome->setEnabled(!Societaria);
    const QColor Normale = palette().color(QPalette::WindowText);
    for (TKoLabel *L : {lbCognome, lbNome})
        L->SetColoreFont(Tipo == 0 ? TFrmDlNIRDatiParte::ColoreObbligatorio : Normale);
}

void TFrmDlNIRDatiDebitoreAPC::btCodFiscClick()
{
    const TApriCalcoloCodFisc &Apri = TFrmDlNIRDatiParte::ApriCalcoloCodFisc;
    if (!Apri) return;
    TDatiCalcoloCodFisc D;
    D.Cognome = edCognome->TVal();
    D.Nome = edNome->TVal();
    D.ChiediSeModificato = false;
    if (Apri(this, D) && !D.CodiceFiscale.isEmpty()) edCodFisc->SetTVal(D.CodiceFiscale);
    if (edCodFisc->isEnabled()) edCodFisc->setFocus(Qt::OtherFocusReason);
}

void TFrmDlNIRDatiDebitoreAPC::ValidateInput(bool AllFields, QWidget *)
{
    if (!AllFields) return;
    // A name of blanks names no one: it counts as empty.
    const auto Vuoto = [](const TKoEdit *E) { return E->TVal().trimmed().isEmpty(); };
    if (Vuoto(edDenominazione))
        Rifiuta(QStringLiteral("La denominazione è un campo obbligatorio"), edDenominazione);
    if (edTipoImpresa->NVal() == 0) {
        if (Vuoto(edCognome)) Rifiuta(QStringLiteral("Il cognome è un campo obbligatorio"), edCognome);
        if (Vuoto(edNome)) Rifiuta(QStringLiteral("Il nome è un campo obbligatorio"), edNome);
    }
    if (Vuoto(edCodFisc)) Rifiuta(QStringLiteral("Il codice fiscale è un campo obbligatorio"), edCodFisc);
    // The question about an invalid code has been asked: no further message.
    if (InputOk && !CheckCodFiscPartIva(edCodFisc->TVal())) {
        ResetFocus(edCodFisc);
        InputOk = false;
    }
    if (InputOk && !Vuoto(edPartitaIVA) && !CheckPartIva(edPartitaIVA->TVal())) {
        ResetFocus(edPartitaIVA);
        InputOk = false;
    }
}

void TFrmDlNIRDatiDebitoreAPC::CorrelateChanges(QWidget *) { }

void TFrmDlNIRDatiDebitoreAPC::CommitChanges() { gNIRDebitoreAPC = Debitore(); }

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
    edTipoImpresaChange();
}

TRecordDebitoreAPC TFrmDlNIRDatiDebitoreAPC::Record() const
{
    TRecordDebitoreAPC R;
    R.IdxTipoImpresa = edTipoImpresa->NVal();
    R.IdxRagioneSociale = edRagioneSociale->NVal();
    return R;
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

void TFrmDlNIRDatiDebitoreAPC::CompilaRecord(TRecordNota &Nota) const
{
    Nota.Esecuzioni.DebitoreAPC = Record();
}
