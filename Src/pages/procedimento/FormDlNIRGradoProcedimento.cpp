/*
 * Builds the degree page's three panels (appeal, opposition to an injunction, merits after a
 * precautionary proceeding), copies values between their controls and a TRecordGradoProcedimento,
 * and leaves the rules and the confirmation to the step FPasso. The constructor creates the
 * controls, seeds the step and fills the controls from its record. Each activation asks the step
 * which panel shows, which title to use and whether the decree date is required. It then moves the
 * focus to the new panel's first field if the old focus has become hidden. Validation and commit
 * first copy all the controls back into FPasso.Record.
 */
#include "FormDlNIRGradoProcedimento.h"

#include "CampiProcedimento.h"
#include "Ctrls/KoDate.h"
#include "Ctrls/KoEdit.h"
#include "Ctrls/KoLabel.h"
#include "Ctrls/KoPanel.h"
#include "Ctrls/KoSpeedButton.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// A date field on its own row, at its own width.
TKoDate *RigaData(QGridLayout *G, int Riga, const QString &Testo, QWidget *Parent, TKoLabel *&L)
{
    // The label is made with D as its buddy and is returned through L, so the caller keeps it in
    // its own member.
    auto *D = new TKoDate(Parent);
    L = EtichettaCampo(Testo, D, Parent);
    // The trailing stretch keeps the date at its natural width instead of filling the field
    // column.
    auto *H = new QHBoxLayout;
    H->addWidget(D);
    H->addStretch(1);
    G->addWidget(L, Riga, 0);
    G->addLayout(H, Riga, 1);
    return D;
}

}   // namespace

TFrmDlNIRGradoProcedimento::TFrmDlNIRGradoProcedimento(QWidget *Owner) : TFrmDlGenericNIR(Owner)
{
    setObjectName(QStringLiteral("FrmDlNIRGradoProcedimento"));
    setWindowTitle(QStringLiteral("Grado Procedimento"));
    CreaControlli();
    // Semina must come before FormCreate, which reads FPasso.Record into the controls
    // CreaControlli has just made.
    FPasso.Semina();
    FormCreate();
}

// ---------------------------------------------------------------- controls

void TFrmDlNIRGradoProcedimento::CreaControlli()
{
    // Created in the order the Tab key follows.
    auto *V = new QVBoxLayout(Corpo());
    V->setContentsMargins(0, 0, 0, 0);
    QGridLayout *G = nullptr;

    // G is handed back for each new panel, and row numbers start again at 0 on each grid.
    pnDatiAppello = PannelloProcedimento(Corpo(), G);
    QWidget *P = pnDatiAppello;
    TNumeroAnno N = RigaNumeroAnno(G, 0, QStringLiteral("&N.R.G. proc. 1° grado"), P);
    lbNRG1G = N.Etichetta;
    edNRG1GNumero = N.Numero;
    edNRG1GAnno = N.Anno;
    N = RigaNumeroAnno(G, 1, QStringLiteral("Sentenza a&ppellata"), P);
    lbSentenzaApp = N.Etichetta;
    edSentenzaAppNumero = N.Numero;
    edSentenzaAppAnno = N.Anno;
    FUfficioEmissione = new TCampoUfficio(G, 2, QStringLiteral("&Ufficio di emissione"), P);
    lbUfficioEmissione = FUfficioEmissione->Etichetta;
    edUfficioEmissione = FUfficioEmissione->Box;
    btUffici = FUfficioEmissione->Bottone;
    // The judge is the only free-text row, so it is built by hand rather than through
    // RigaNumeroAnno.
    edGiudice = new TKoEdit(P);
    edGiudice->SetCaseType(ctCapitalized);
    lbGiudice = EtichettaCampo(QStringLiteral("&Giudice"), edGiudice, P);
    G->addWidget(lbGiudice, 3, 0);
    G->addWidget(edGiudice, 3, 1);
    N = RigaNumeroAnno(G, 4, QStringLiteral("&Eventuale proc. pendente"), P);
    lbProcPendente = N.Etichetta;
    edProcPendenteNumero = N.Numero;
    edProcPendenteAnno = N.Anno;
    V->addWidget(pnDatiAppello);

    pnDatiOpposDecrIng = PannelloProcedimento(Corpo(), G);
    P = pnDatiOpposDecrIng;
    N = RigaNumeroAnno(G, 0, QStringLiteral("Numero &Ricorso"), P);
    lbRicorso = N.Etichetta;
    edRicorsoNumero = N.Numero;
    edRicorsoAnno = N.Anno;
    N = RigaNumeroAnno(G, 1, QStringLiteral("Numero &Decreto"), P);
    lbDecreto = N.Etichetta;
    edDecretoNumero = N.Numero;
    edDecretoAnno = N.Anno;
    edDataDecreto = RigaData(G, 2, QStringLiteral("Da&ta Decreto"), P, lbDataDecreto);
    V->addWidget(pnDatiOpposDecrIng);

    pnDatiGiudizioMerito = PannelloProcedimento(Corpo(), G);
    P = pnDatiGiudizioMerito;
    N = RigaNumeroAnno(G, 0, QStringLiteral("&N.R.G."), P);
    lbNRG = N.Etichetta;
    edNRGNumero = N.Numero;
    edNRGAnno = N.Anno;
    edDataProvvedimento = RigaData(G, 1, QStringLiteral("Data &Provvedimento"), P, lbDataProvvedimento);
    V->addWidget(pnDatiGiudizioMerito);
    V->addStretch(1);

    // The judge, the pending proceeding and the decree date are not in this list; the decree
    // date's colour is set again on each activation, from the view.
    for (TKoLabel *L :
         {lbNRG1G, lbSentenzaApp, lbUfficioEmissione, lbRicorso, lbDecreto, lbNRG, lbDataProvvedimento})
        L->SetColoreFont(ColoreObbligatorioProcedimento);
    NominaControlli({{edNRG1GNumero, "edNRG1GNumero"},
                     {edNRG1GAnno, "edNRG1GAnno"},
                     {edSentenzaAppNumero, "edSentenzaAppNumero"},
                     {edSentenzaAppAnno, "edSentenzaAppAnno"},
                     {edUfficioEmissione, "edUfficioEmissione"},
                     {edGiudice, "edGiudice"},
                     {edProcPendenteNumero, "edProcPendenteNumero"},
                     {edProcPendenteAnno, "edProcPendenteAnno"},
                     {edRicorsoNumero, "edRicorsoNumero"},
                     {edRicorsoAnno, "edRicorsoAnno"},
                     {edDecretoNumero, "edDecretoNumero"},
                     {edDecretoAnno, "edDecretoAnno"},
                     {edDataDecreto, "edDataDecreto"},
                     {edNRGNumero, "edNRGNumero"},
                     {edNRGAnno, "edNRGAnno"},
                     {edDataProvvedimento, "edDataProvvedimento"}});
}

// ---------------------------------------------------------------- rules

void TFrmDlNIRGradoProcedimento::FormCreate() { ImpostaRecord(FPasso.Record); }

void TFrmDlNIRGradoProcedimento::FormActivate()
{
    // The panel of the act's degree, before the page picks the field it opens on.
    FPasso.Attiva();
    const TVistaGrado V = FPasso.Vista();
    pnDatiAppello->setVisible(V.Appello);
    pnDatiOpposDecrIng->setVisible(V.OpposizioneDecreto);
    pnDatiGiudizioMerito->setVisible(V.MeritoCautelare);
    setWindowTitle(V.Titolo);
    // Primo stays null when the view sets no degree flag, and then no focus is forced.
    QWidget *Primo = nullptr;
    if (V.Appello) {
        Primo = edNRG1GNumero;
    } else if (V.OpposizioneDecreto) {
        Primo = edRicorsoNumero;
        // A required date gets the mandatory colour; otherwise the label goes back to the
        // palette's normal text colour, so a requirement that changes between showings is
        // reflected.
        lbDataDecreto->SetColoreFont(V.DataDecretoObbligatoria ? ColoreObbligatorioProcedimento
                                                               : palette().color(QPalette::WindowText));
    } else if (V.MeritoCautelare) {
        Primo = edNRGNumero;
    }
    // The base activation runs before focus is checked, so the page's own choice of opening field
    // comes first.
    TFrmDlGenericNIR::FormActivate();
    // Shown again for another degree: on the first field of the new panel.
    QWidget *Fuoco = focusWidget();
    // Focus moves only if nothing has it or the focused control sits in a panel now hidden; e.g.
    // an appeal shown first, then an opposition: edNRG1GNumero is hidden, so edRicorsoNumero takes
    // the focus.
    if (Primo && (!Fuoco || !Fuoco->isVisibleTo(this))) Primo->setFocus(Qt::TabFocusReason);
}

void TFrmDlNIRGradoProcedimento::btUfficiClick() { FUfficioEmissione->Scegli(); }

void TFrmDlNIRGradoProcedimento::ValidateInput(bool AllFields, QWidget *)
{
    // Single-field checks are skipped; only the whole record is judged.
    if (!AllFields) return;
    // The step validates its own record, so it is refreshed from the controls first.
    FPasso.Record = Record();
    RifiutaPrimo(FPasso.Valida());
}

void TFrmDlNIRGradoProcedimento::CommitChanges()
{
    FPasso.Record = Record();
    // The driver gathers the page's record through CompilaRecord.
    TRecordNota Nota;
    FPasso.Conferma(Nota);
}

// ---------------------------------------------------------------- record

void TFrmDlNIRGradoProcedimento::ImpostaRecord(const TRecordGradoProcedimento &R)
{
    const TDatiAppello &A = R.Appello;
    ImpostaNumero(edNRG1GNumero, A.NumPrimoGrado);
    ImpostaNumero(edNRG1GAnno, A.AnnoPrimoGrado);
    ImpostaNumero(edSentenzaAppNumero, A.NumSentenza);
    ImpostaNumero(edSentenzaAppAnno, A.AnnoSentenza);
    FUfficioEmissione->Imposta(A.CodUfficioEmissione, R.DesUfficioEmissione);
    // The judge is free text and goes straight into its box; only numbers and years go through
    // ImpostaNumero.
    edGiudice->SetTVal(A.Giudice);
    ImpostaNumero(edProcPendenteNumero, A.NumProcPendente);
    ImpostaNumero(edProcPendenteAnno, A.AnnoProcPendente);
    const TDatiOppDecIng &O = R.OppDecIng;
    ImpostaNumero(edRicorsoNumero, O.NumRicorso);
    ImpostaNumero(edRicorsoAnno, O.AnnoRicorso);
    ImpostaNumero(edDecretoNumero, O.NumDecreto);
    ImpostaNumero(edDecretoAnno, O.AnnoDecreto);
    // Dates go through SetDVal, the date box's own setter.
    edDataDecreto->SetDVal(O.DataDecreto);
    const TDatiRiasProcCaut &C = R.RiasProcCaut;
    ImpostaNumero(edNRGNumero, C.Numero);
    ImpostaNumero(edNRGAnno, C.Anno);
    edDataProvvedimento->SetDVal(C.DataProvvedimento);
}

TRecordGradoProcedimento TFrmDlNIRGradoProcedimento::Record() const
{
    // All three panels are read whether visible or not, so values typed under another degree are
    // kept in the record.
    TRecordGradoProcedimento R;
    TDatiAppello &A = R.Appello;
    A.NumPrimoGrado = edNRG1GNumero->TVal();
    A.AnnoPrimoGrado = edNRG1GAnno->TVal();
    A.NumSentenza = edSentenzaAppNumero->TVal();
    A.AnnoSentenza = edSentenzaAppAnno->TVal();
    // The office code and description come from the TCampoUfficio, not from the box's joined text.
    A.CodUfficioEmissione = FUfficioEmissione->Codice();
    A.Giudice = edGiudice->TVal();
    A.NumProcPendente = edProcPendenteNumero->TVal();
    A.AnnoProcPendente = edProcPendenteAnno->TVal();
    R.DesUfficioEmissione = FUfficioEmissione->Descrizione();
    TDatiOppDecIng &O = R.OppDecIng;
    O.NumRicorso = edRicorsoNumero->TVal();
    O.AnnoRicorso = edRicorsoAnno->TVal();
    O.NumDecreto = edDecretoNumero->TVal();
    O.AnnoDecreto = edDecretoAnno->TVal();
    O.DataDecreto = edDataDecreto->DVal();
    TDatiRiasProcCaut &C = R.RiasProcCaut;
    C.Numero = edNRGNumero->TVal();
    C.Anno = edNRGAnno->TVal();
    C.DataProvvedimento = edDataProvvedimento->DVal();
    return R;
}

// The full record is written, whatever the degree.
void TFrmDlNIRGradoProcedimento::CompilaRecord(TRecordNota &Nota) const { Nota.GradoProcedimento = Record(); }
