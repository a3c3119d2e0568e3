/*
 * Builds the resumption page's two panels, copies values between their boxes and a
 * TRecordDatiRiassunzione, and leaves the rules and the confirmation to the step FPasso. The
 * constructor creates the controls, seeds the step and then fills the boxes from the step's
 * record. On each activation the step decides which panel shows and the window title.
 * ValidateInput and CommitChanges first copy the boxes back into FPasso.Record through Record(),
 * so the step judges what is on screen. Each office is a TCampoUfficio, which keeps the code and
 * description the record stores.
 */
#include "FormDlNIRDatiRiassunzione.h"

#include "CampiProcedimento.h"
#include "Ctrls/KoEdit.h"
#include "Ctrls/KoLabel.h"
#include "Ctrls/KoPanel.h"
#include "Ctrls/KoSpeedButton.h"

#include <QGridLayout>
#include <QVBoxLayout>

TFrmDlNIRDatiRiassunzione::TFrmDlNIRDatiRiassunzione(QWidget *Owner) : TFrmDlGenericNIR(Owner)
{
    setObjectName(QStringLiteral("FrmDlNIRDatiRiassunzione"));
    CreaControlli();
    // The order matters: ImpostaRecord, called by FormCreate, writes into boxes that CreaControlli
    // must already have made, and it reads FPasso.Record, which Semina has just filled.
    FPasso.Semina();
    FormCreate();
}

// ---------------------------------------------------------------- controls

void TFrmDlNIRDatiRiassunzione::CreaControlli()
{
    // Created in the order the Tab key follows.
    auto *V = new QVBoxLayout(Corpo());
    V->setContentsMargins(0, 0, 0, 0);
    QGridLayout *G = nullptr;

    // PannelloProcedimento hands the new panel's grid back through G, so G is reused for each
    // panel and row numbers start again at 0 on each grid.
    pnDatiRiassunzione = PannelloProcedimento(Corpo(), G);
    QWidget *P = pnDatiRiassunzione;
    TNumeroAnno N = RigaNumeroAnno(G, 0, QStringLiteral("N. sentenza &cass."), P);
    lbSentCass = N.Etichetta;
    edSentCassNumero = N.Numero;
    edSentCassAnno = N.Anno;
    N = RigaNumeroAnno(G, 1, QStringLiteral("N.R.G. &1° grado"), P);
    lbRG1G = N.Etichetta;
    edRG1GNumero = N.Numero;
    edRG1GAnno = N.Anno;
    N = RigaNumeroAnno(G, 2, QStringLiteral("N.R.G. &ricorso"), P);
    lbNRGRicorso = N.Etichetta;
    edNRGRicorsoNumero = N.Numero;
    edNRGRicorsoAnno = N.Anno;
    // The office row's label, box and button are copied into the page's members, so the rest of
    // the page and NominaControlli reach them by those names.
    FUfficioCausaCassata = new TCampoUfficio(G, 3, QStringLiteral("&Ufficio causa cassata"), P);
    lbUfficioCausaCassata = FUfficioCausaCassata->Etichetta;
    edUfficioCausaCassata = FUfficioCausaCassata->Box;
    btUffici = FUfficioCausaCassata->Bottone;
    V->addWidget(pnDatiRiassunzione);

    pnDatiRiassunzioneGDP = PannelloProcedimento(Corpo(), G);
    P = pnDatiRiassunzioneGDP;
    N = RigaNumeroAnno(G, 0, QStringLiteral("&N.R.G. Fascicolo da Riassumere"), P);
    lbNRGRiassGDP = N.Etichetta;
    edNRGRiassNumeroGDP = N.Numero;
    edNRGRiassAnnoGDP = N.Anno;
    FUfficioProvenienza = new TCampoUfficio(G, 1, QStringLiteral("&Ufficio di Provenienza"), P);
    lbUfficioProvenienzaGDP = FUfficioProvenienza->Etichetta;
    edUfficioProvenienzaGDP = FUfficioProvenienza->Box;
    btUfficiGDP = FUfficioProvenienza->Bottone;
    V->addWidget(pnDatiRiassunzioneGDP);
    V->addStretch(1);

    // Every field of either panel is asked for.
    for (TKoLabel *L :
         {lbSentCass, lbRG1G, lbNRGRicorso, lbUfficioCausaCassata, lbNRGRiassGDP, lbUfficioProvenienzaGDP})
        L->SetColoreFont(ColoreObbligatorioProcedimento);
    // The office boxes are named but their buttons are not, so a refused office lands on the
    // read-only box.
    NominaControlli({{edSentCassNumero, "edSentCassNumero"},
                     {edSentCassAnno, "edSentCassAnno"},
                     {edRG1GNumero, "edRG1GNumero"},
                     {edRG1GAnno, "edRG1GAnno"},
                     {edNRGRicorsoNumero, "edNRGRicorsoNumero"},
                     {edNRGRicorsoAnno, "edNRGRicorsoAnno"},
                     {edUfficioCausaCassata, "edUfficioCausaCassata"},
                     {edNRGRiassNumeroGDP, "edNRGRiassNumeroGDP"},
                     {edNRGRiassAnnoGDP, "edNRGRiassAnnoGDP"},
                     {edUfficioProvenienzaGDP, "edUfficioProvenienzaGDP"}});
}

// ---------------------------------------------------------------- rules

void TFrmDlNIRDatiRiassunzione::FormCreate() { ImpostaRecord(FPasso.Record); }

void TFrmDlNIRDatiRiassunzione::FormActivate()
{
    // The panel of the register, before the page picks the field it opens on.
    FPasso.Attiva();
    // The view is read only after Attiva, so the visible panels and the title follow what the step
    // has just worked out.
    const TVistaRiassunzione V = FPasso.Vista();
    pnDatiRiassunzione->setVisible(V.Cassazione);
    pnDatiRiassunzioneGDP->setVisible(V.GDP);
    setWindowTitle(V.Titolo);
    TFrmDlGenericNIR::FormActivate();
}

void TFrmDlNIRDatiRiassunzione::btUfficiClick() { FUfficioCausaCassata->Scegli(); }

void TFrmDlNIRDatiRiassunzione::btUfficiGDPClick() { FUfficioProvenienza->Scegli(); }

void TFrmDlNIRDatiRiassunzione::ValidateInput(bool AllFields, QWidget *)
{
    // Checks of a single field are skipped; the step judges only the whole record, when AllFields
    // is set.
    if (!AllFields) return;
    // Refreshed from the boxes first, because Valida reads FPasso.Record, not the controls.
    FPasso.Record = Record();
    RifiutaPrimo(FPasso.Valida());
}

void TFrmDlNIRDatiRiassunzione::CommitChanges()
{
    FPasso.Record = Record();
    // The driver gathers the page's record through CompilaRecord.
    TRecordNota Nota;
    FPasso.Conferma(Nota);
}

// ---------------------------------------------------------------- record

void TFrmDlNIRDatiRiassunzione::ImpostaRecord(const TRecordDatiRiassunzione &R)
{
    // Numbers and years go through ImpostaNumero, so a stored value too long for its box is still
    // shown whole; each office takes its code and description together.
    const TDatiRiaSenCas &S = R.RiaSenCas;
    ImpostaNumero(edSentCassNumero, S.NumSentenza);
    ImpostaNumero(edSentCassAnno, S.AnnoSentenza);
    ImpostaNumero(edRG1GNumero, S.NumPrimoGrado);
    ImpostaNumero(edRG1GAnno, S.AnnoPrimoGrado);
    ImpostaNumero(edNRGRicorsoNumero, S.NumRicorso);
    ImpostaNumero(edNRGRicorsoAnno, S.AnnoRicorso);
    FUfficioCausaCassata->Imposta(S.CodUfficioCausaCassata, R.DesUfficioCausaCassata);
    const TDatiRiassunzioneGDP &G = R.RiassunzioneGDP;
    ImpostaNumero(edNRGRiassNumeroGDP, G.NumRiassunzione);
    ImpostaNumero(edNRGRiassAnnoGDP, G.AnnoRiassunzione);
    FUfficioProvenienza->Imposta(G.CodUfficioProvenienza, R.DesUfficioProvenienza);
}

TRecordDatiRiassunzione TFrmDlNIRDatiRiassunzione::Record() const
{
    // Built from the controls alone, with both panels read whether they are visible or not, so
    // values typed in the hidden panel are carried too.
    TRecordDatiRiassunzione R;
    TDatiRiaSenCas &S = R.RiaSenCas;
    // Code and description come from the TCampoUfficio, not from the read-only box, which shows
    // them joined.
    S.CodUfficioCausaCassata = FUfficioCausaCassata->Codice();
    S.NumRicorso = edNRGRicorsoNumero->TVal();
    S.AnnoRicorso = edNRGRicorsoAnno->TVal();
    S.NumPrimoGrado = edRG1GNumero->TVal();
    S.AnnoPrimoGrado = edRG1GAnno->TVal();
    S.NumSentenza = edSentCassNumero->TVal();
    S.AnnoSentenza = edSentCassAnno->TVal();
    R.DesUfficioCausaCassata = FUfficioCausaCassata->Descrizione();
    TDatiRiassunzioneGDP &G = R.RiassunzioneGDP;
    G.CodUfficioProvenienza = FUfficioProvenienza->Codice();
    G.NumRiassunzione = edNRGRiassNumeroGDP->TVal();
    G.AnnoRiassunzione = edNRGRiassAnnoGDP->TVal();
    R.DesUfficioProvenienza = FUfficioProvenienza->Descrizione();
    return R;
}

// The whole record is written, with both panels, whatever the register.
void TFrmDlNIRDatiRiassunzione::CompilaRecord(TRecordNota &Nota) const { Nota.DatiRiassunzione = Record(); }
