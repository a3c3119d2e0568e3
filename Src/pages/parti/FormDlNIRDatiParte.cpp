/*
 * Builds the form of one party, either the principal page of a side or the dialog of a further
 * party, from the shared name, birth, address and codice fiscale rows plus its own fields. Record
 * reads every box into a party and ImpostaRecord writes one back; FPasso, the side's TPassoParte,
 * gets the party from Record before it decides the view (mandatory labels, enabled and shown
 * fields) and before it validates. Nature changes and surname edits re-run that view through
 * MostraVista. On commit a principal page confirms through the step, while a further-party dialog
 * writes the party, with its identifier, into the target.
 */
#include "FormDlNIRDatiParte.h"

#include "RubricaPartiPagina.h"

#include "Ctrls/KoBitBtn.h"
#include "Ctrls/KoCheckBox.h"
#include "Ctrls/KoComboBox.h"
#include "Ctrls/KoDate.h"
#include "Ctrls/KoEdit.h"
#include "Ctrls/KoEditNum.h"
#include "Ctrls/KoLabel.h"
#include "Src/model/NIRTabelleCodici.h"
#include "Src/model/NIRTipi.h"
#include "Src/model/RegoleParti.h"
#include "Src/model/passi/PassoParte.h"
#include "Src/pages/ControlliPagina.h"
#include "Src/refdata/CodiceFiscale.h"

#include <QGridLayout>

TApriCalcoloCodFisc &TFrmDlNIRDatiParte::ApriCalcoloCodFisc = TRigaCodFisc::Calcolatore;
// Obbligatoria tells a mandatory label by this text colour.
const QColor TFrmDlNIRDatiParte::ColoreObbligatorio = KoColoreObbligatorio;

// The step is told whether this is a principal page by the null target.
TFrmDlNIRDatiParte::TFrmDlNIRDatiParte(QWidget *Owner, TTipoParteNIR Tipo, QChar Modo, TValoriParte *Target)
    : TFrmDlGenericNIR(Owner), FTipo(Tipo), FModo(Modo), FTarget(Target),
      FPasso(std::make_unique<TPassoParte>(Tipo, Target == nullptr))
{
    setWindowTitle(QStringLiteral("DatiParte"));
    // The controls must exist before the form is sized to them and before FormCreate fills them.
    CreaControlli();
    CresciPerIlContenuto();
    FormCreate();
}

TFrmDlNIRDatiParte::~TFrmDlNIRDatiParte() = default;

// ---------------------------------------------------------------- controls

void TFrmDlNIRDatiParte::CreaControlli()
{
    QWidget *C = Corpo();
    QGridLayout *G = GrigliaDueColonne(C);
    const auto Etichetta = [&](const QString &T, QWidget *Campo) { return EtichettaDi(T, Campo, C); };
    const auto Editore = [&](TCaseType Case) { return EditoreTesto(Case, C); };

    edNatGiur = new TKoComboBox(C);
    edNatGiur->addItems(DesNatGiur);
    // Every nature fits in the drop-down without scrolling.
    edNatGiur->setMaxVisibleItems(int(DesNatGiur.size()));
    edNatGiur->SetNVal(0);
    lbNatGiur = Etichetta(QStringLiteral("Natu&ra giuridica"), edNatGiur);

    CreaNomi(C, QStringLiteral("&Cognome o denominazione"));
    CreaNascita(C, QStringLiteral("Luo&go di nascita"));
    CreaSede(C);
    edStatoProvenienza = Editore(ctUpperCase);
    lbStatoProvenienza = Etichetta(QStringLiteral("S&tato provenienza"), edStatoProvenienza);
    edEMail = Editore(ctLowerCase);
    lbEMail = Etichetta(QStringLiteral("&E-mail"), edEMail);
    edPEC = Editore(ctLowerCase);
    lbPEC = Etichetta(QStringLiteral("&Pec"), edPEC);
    CreaCodFisc(C, QStringLiteral("Codice &fiscale"), QStringLiteral("Ca&lcola"));
    edNumIscrReg = Editore(ctNormal);
    lbNumIscrReg = Etichetta(QStringLiteral("N. Iscrizi&one Registro"), edNumIscrReg);
    edImportoRichiesto = new TKoEditNum(C);
    // No negative amount is accepted.
    edImportoRichiesto->SetLimitMin(QStringLiteral("0"));
    lbImportoRichiesto = Etichetta(QStringLiteral("Valore ric&hiesto"), edImportoRichiesto);
    edAvvDefault = new TKoCheckBox(QStringLiteral("Associazione avvocato di defa&ult"), C);
    edAvvDefault->setToolTip(QStringLiteral("Associa automaticamente a questa parte i dati "
                                            "dell'avvocato legato alla parte principale"));
    // Hidden here; FormCreate shows it only in the dialog of a further plaintiff.
    edAvvDefault->hide();
    edAltreParti = new TKoCheckBox(CasellaAltreParti(FTipo), C);

    // Left to right, top to bottom: the order of the fields, which is the Tab order.
    int r = 0;
    G->addWidget(lbNatGiur, r, 0);
    G->addWidget(edNatGiur, r++, 1);
    // Each Posa helper lays its rows from r and returns the next free row.
    r = PosaNomi(G, r);
    r = PosaNascita(G, r);
    r = PosaSede(G, r);
    G->addWidget(lbStatoProvenienza, r, 0);
    G->addWidget(edStatoProvenienza, r++, 1);
    G->addWidget(lbEMail, r, 0);
    G->addWidget(edEMail, r, 1);
    G->addWidget(lbPEC, r, 2);
    G->addWidget(edPEC, r++, 3);
    G->addWidget(lbCodFisc, r, 0);
    G->addLayout(RigaCodFisc, r, 1);
    G->addWidget(lbNumIscrReg, r, 2);
    G->addWidget(edNumIscrReg, r++, 3);
    G->addWidget(lbImportoRichiesto, r, 0);
    G->addWidget(edImportoRichiesto, r++, 1, Qt::AlignLeft);
    G->addWidget(edAvvDefault, r++, 0, 1, 4);
    G->addWidget(edAltreParti, r, 0, 1, 3);
    // The book reads the whole record from the boxes and fills them back with a chosen one.
    btRubrica = CreaBottoneRubricaParti(
        {this, [this] { return Record(); }, [this](const TRecordParte &R) { ImpostaRecord(R); }}, C);
    G->addWidget(btRubrica, r++, 3, Qt::AlignRight);
    // The empty row after the last one takes the extra height, keeping the fields at the top.
    G->setRowStretch(r, 1);

    edImportoRichiesto->setFixedWidth(120);

    // The date's Editor(), not the date control itself, goes into the Tab chain.
    QWidget *Ordine[] = {edNatGiur,
                         edCognome,
                         edNome,
                         edDataNascita->Editor(),
                         edLocNascita,
                         edIndirizzo,
                         edComune,
                         edProvincia,
                         edStatoProvenienza,
                         edEMail,
                         edPEC,
                         edCodFisc,
                         btCodFisc,
                         edNumIscrReg,
                         edImportoRichiesto,
                         edAvvDefault,
                         edAltreParti,
                         btRubrica};
    // Links each widget to the next: eighteen widgets, seventeen links.
    for (size_t i = 1; i < std::size(Ordine); ++i)
        QWidget::setTabOrder(Ordine[i - 1], Ordine[i]);

    // The step names the fields it refuses by these names.
    const std::pair<QWidget *, const char *> Nomi[] = {
        {edNatGiur, "edNatGiur"},         {edCognome, "edCognome"},       {edNome, "edNome"},
        {edDataNascita, "edDataNascita"}, {edLocNascita, "edLocNascita"}, {edIndirizzo, "edIndirizzo"},
        {edComune, "edComune"},           {edProvincia, "edProvincia"},   {edCodFisc, "edCodFisc"}};
    for (const auto &[W, Nome] : Nomi)
        W->setObjectName(QString::fromLatin1(Nome));

    edNatGiur->setFocus();
    // A choice by the user passes true, which clears the codice fiscale.
    connect(edNatGiur, &TKoComboBox::Change, this, [this] { edNatGiurChange(true); });
    connect(btCodFisc, &QPushButton::clicked, this, [this] { btCodFiscClick(); });
}

bool TFrmDlNIRDatiParte::Obbligatoria(const TKoLabel *L)
{
    return L->palette().color(QPalette::WindowText) == ColoreObbligatorio;
}

// The code at the same index as the nature shown in the combo.
QString TFrmDlNIRDatiParte::CodiceNatura() const { return CodNatGiur.value(edNatGiur->NVal()); }

// ---------------------------------------------------------------- rules

void TFrmDlNIRDatiParte::FormCreate()
{
    // A principal page loads the side's principal party from the model only if it has an
    // identifier; otherwise the boxes stay as created.
    if (Principale()) {
        setWindowTitle(TitoloParte(FTipo));
        if (!PartePrincipale(FTipo).IdParte.isEmpty()) {
            ImpostaRecord(RecordParteDaModello(FTipo));
            // false: a loaded codice fiscale is kept while the nature rule runs.
            edNatGiurChange(false);
        }
        MostraVista();
        return;
    }

    // The dialog of a further party closes like a plain dialog: "Conferm&a" in place
    // of "Indietro", then "E&sci" (C is the surname's, A what "Avanti" had).
    ModificaDaLista = true;
    // Conferma is moved to just before Annulla in the button bar.
    btConferma->setText(QStringLiteral("Conferm&a"));
    QHBoxLayout *Barra = BarraBottoni();
    Barra->removeWidget(btConferma);
    Barra->insertWidget(Barra->indexOf(btAnnulla), btConferma);
    btIndietro->hide();
    edAltreParti->hide();
    setWindowTitle(TitoloAltraParte(FTipo, FModo));
    edAvvDefault->setVisible(FTipo == tpAttore);
    // Only further plaintiffs keep the default-lawyer flag; for other sides it is cleared in the
    // box and in the loaded copy.
    if (FTipo != tpAttore) edAvvDefault->SetNVal(0);
    // In mode 'I' the boxes keep their initial values; only a change loads the target.
    if (FModo != u'I') {
        TValoriParte P = *FTarget;
        if (FTipo != tpAttore) P.AvvDefault = false;
        ImpostaRecord(TRecordParte{P, P.DesNatura});
        edNatGiurChange(false);
    }
    MostraVista();
}

void TFrmDlNIRDatiParte::FormActivate()
{
    TFrmDlGenericNIR::FormActivate();
    // Outside the systems IsGDP accepts, the PEC box is recomputed from the current party by
    // RegolaPecParte on each activation; otherwise the nature rule is reapplied without clearing
    // the code.
    if (!IsGDP(gNIRSistema)) {
        TValoriParte P = Record().Parte;
        RegolaPecParte(P, gNIRSistema);
        edPEC->SetTVal(P.Pec);
    } else {
        edNatGiurChange(false);
    }
    MostraVista();
    // Only the plaintiff and defendant titles depend on the system.
    if (FTipo == tpAttore || FTipo == tpConvenuto) setWindowTitle(TitoloPaginaParte(FTipo, gNIRSistema));
}

void TFrmDlNIRDatiParte::ImpostaDatiAnagrafici(const TValoriParte &P)
{
    edNome->SetTVal(P.Nome);
    edDataNascita->SetDVal(P.DataNascita);
    edLocNascita->SetTVal(P.LuogoNascita);
    edStatoProvenienza->SetTVal(P.StatoProvenienza);
    edCodFisc->SetTVal(P.CodiceFiscale);
}

void TFrmDlNIRDatiParte::edNatGiurChange(bool DaUtente)
{
    // What the nature takes away from the party is the model's rule.
    TValoriParte P = Record().Parte;
    // Example: switching from one nature to another drops a code typed before the switch, while
    // loading a record keeps its code.
    if (DaUtente) P.CodiceFiscale.clear();
    RegolaNaturaParte(P);
    // Only the name, birth, provenance and code boxes are written back; the rule's other changes
    // to P do not reach the form.
    ImpostaDatiAnagrafici(P);
    MostraVista();
}

void TFrmDlNIRDatiParte::MostraVista()
{
    // The step must see the current boxes before Vista decides the view.
    FPasso->Parte = Record().Parte;
    const TVistaParte V = FPasso->Vista();
    ImpostaObbligo({lbNatGiur}, V.NatGiurObbligatoria, this);
    ImpostaObbligo({lbCognome}, V.CognomeObbligatorio, this);
    ImpostaObbligo({lbNome}, V.NomeObbligatorio, this);
    ImpostaObbligo({lbDataNascita}, V.DataNascitaObbligatoria, this);
    ImpostaObbligo({lbLocNascita}, V.LocNascitaObbligatorio, this);
    // One flag marks address, comune and province together.
    ImpostaObbligo({lbIndirizzo, lbComune, lbProvincia}, V.SedeObbligatoria, this);
    ImpostaObbligo({lbCodFisc}, V.CodFiscObbligatorio, this);
    // Labels and editors of the personal data are enabled or disabled together by the same flag.
    for (TKoLabel *L : {lbNome, lbDataNascita, lbLocNascita, lbStatoProvenienza})
        L->SetEnabled(V.DatiAnagrafici);
    for (QWidget *W :
         std::initializer_list<QWidget *>{edNome, edDataNascita, edLocNascita, edStatoProvenienza})
        W->setEnabled(V.DatiAnagrafici);
    lbCodFisc->SetEnabled(V.CodFisc);
    edCodFisc->setEnabled(V.CodFisc);
    lbPEC->setVisible(V.Pec);
    edPEC->setVisible(V.Pec);
    lbImportoRichiesto->setVisible(V.ImportoRichiesto);
    edImportoRichiesto->setVisible(V.ImportoRichiesto);
}

void TFrmDlNIRDatiParte::CorrelateChanges(QWidget *Control)
{
    // Whether the defendant may be left out follows his surname.
    if (Control == edCognome) MostraVista();
}

void TFrmDlNIRDatiParte::btCodFiscClick() { CalcolaCodFisc(this, *this, this, true); }

void TFrmDlNIRDatiParte::ValidateInput(bool AllFields, QWidget *)
{
    // Checks only on a full validation, never field by field.
    if (!AllFields) return;
    FPasso->Parte = Record().Parte;
    // The step's first refusal ends the check, before the codice fiscale is tested.
    if (RifiutaPrimo(FPasso->Valida())) return;
    // The question about an invalid code has been asked: no further message.
    if (!FPasso->Parte.CodiceFiscale.trimmed().isEmpty() && !CheckCodFiscPartIva(edCodFisc->TVal())) {
        ResetFocus(edCodFisc);
        InputOk = false;
    }
}

void TFrmDlNIRDatiParte::CommitChanges()
{
    if (Principale()) {
        // Conferma receives an empty note record built here.
        TRecordNota Pagine;
        FPasso->Parte = Record().Parte;
        FPasso->Conferma(Pagine);
        return;
    }
    TValoriParte P = Record().Parte;
    // A new party gets a fresh identifier of its side; a changed one keeps the target's.
    P.IdParte = FModo == u'I' ? GetNewIdParte(FTipo, false) : FTarget->IdParte;
    *FTarget = P;
}

// ---------------------------------------------------------------- records

void TFrmDlNIRDatiParte::ImpostaRecord(const TRecordParte &R)
{
    TValoriParte P = R.Parte;
    // Normalised first, so the boxes get the normalised values.
    NormalizzaValoriParte(P);
    edNatGiur->SetNVal(P.IdxNatura);
    edCognome->SetTVal(P.Cognome);
    edIndirizzo->SetTVal(P.Indirizzo);
    edComune->SetTVal(P.Comune);
    edProvincia->SetTVal(P.Provincia);
    edEMail->SetTVal(P.EMail);
    edPEC->SetTVal(P.Pec);
    edImportoRichiesto->SetNVal(P.ImportoRichiesto);
    edNumIscrReg->SetTVal(P.NumIscrReg);
    edAvvDefault->SetNVal(P.AvvDefault ? 1 : 0);
    ImpostaDatiAnagrafici(P);
}

TRecordParte TFrmDlNIRDatiParte::Record() const
{
    TValoriParte P;
    P.IdxNatura = edNatGiur->NVal();
    P.CodNatura = CodiceNatura();
    // No description when the combo has no selection (negative index).
    P.DesNatura = P.IdxNatura >= 0 ? edNatGiur->currentText() : QString();
    P.Cognome = edCognome->TVal();
    P.Nome = edNome->TVal();
    P.DataNascita = edDataNascita->DVal();
    P.LuogoNascita = edLocNascita->TVal();
    P.Indirizzo = edIndirizzo->TVal();
    P.Comune = edComune->TVal();
    P.Provincia = edProvincia->TVal();
    P.StatoProvenienza = edStatoProvenienza->TVal();
    P.EMail = edEMail->TVal();
    P.Pec = edPEC->TVal();
    P.ImportoRichiesto = edImportoRichiesto->NVal();
    P.CodiceFiscale = edCodFisc->TVal();
    P.NumIscrReg = edNumIscrReg->TVal();
    // A principal party never carries the default-lawyer flag.
    P.AvvDefault = !Principale() && edAvvDefault->NVal() == 1;
    // A principal party's identifier comes from the model's rule for its side; a further one keeps
    // the target's.
    if (Principale())
        P = IdentificaPartePrincipale(FTipo, P);
    else
        P.IdParte = FTarget->IdParte;
    return TRecordParte{P, P.DesNatura};
}

void TFrmDlNIRDatiParte::CompilaRecord(TRecordNota &Nota) const
{
    // Only a principal page contributes to the note record; dialogs leave it untouched.
    if (!Principale()) return;
    switch (FTipo) {
    case tpAttore: Nota.Attore = Record(); break;
    case tpConvenuto: Nota.Convenuto = Record(); break;
    case tpCustode: Nota.Custode = Record(); break;
    case tpTerzoPignorato: Nota.TerzoPignorato = Record(); break;
    }
}
