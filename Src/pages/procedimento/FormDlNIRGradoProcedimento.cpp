#include "FormDlNIRGradoProcedimento.h"

#include "CampiProcedimento.h"
#include "Ctrls/KoDate.h"
#include "Ctrls/KoEdit.h"
#include "Ctrls/KoLabel.h"
#include "Ctrls/KoPanel.h"
#include "Ctrls/KoSpeedButton.h"
#include "Src/model/NIRTipi.h"
#include "Src/model/RegoleProcedimento.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

TKoPanel *Pannello(QWidget *Parent, QGridLayout *&G)
{
    auto *P = new TKoPanel(Parent);
    P->setFrameShape(QFrame::NoFrame);
    G = new QGridLayout(P);
    G->setColumnStretch(1, 1);
    return P;
}

// A date field on its own row, at its own width.
TKoDate *RigaData(QGridLayout *G, int Riga, const QString &Testo, QWidget *Parent, TKoLabel *&L)
{
    auto *D = new TKoDate(Parent);
    L = EtichettaCampo(Testo, D, Parent);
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
    FormCreate();
}

// ---------------------------------------------------------------- controls

void TFrmDlNIRGradoProcedimento::CreaControlli()
{
    // Created in the order the Tab key follows.
    auto *V = new QVBoxLayout(Corpo());
    V->setContentsMargins(0, 0, 0, 0);
    QGridLayout *G = nullptr;

    pnDatiAppello = Pannello(Corpo(), G);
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

    pnDatiOpposDecrIng = Pannello(Corpo(), G);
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

    pnDatiGiudizioMerito = Pannello(Corpo(), G);
    P = pnDatiGiudizioMerito;
    N = RigaNumeroAnno(G, 0, QStringLiteral("&N.R.G."), P);
    lbNRG = N.Etichetta;
    edNRGNumero = N.Numero;
    edNRGAnno = N.Anno;
    edDataProvvedimento = RigaData(G, 1, QStringLiteral("Data &Provvedimento"), P, lbDataProvvedimento);
    V->addWidget(pnDatiGiudizioMerito);
    V->addStretch(1);

    for (TKoLabel *L :
         {lbNRG1G, lbSentenzaApp, lbUfficioEmissione, lbRicorso, lbDecreto, lbNRG, lbDataProvvedimento})
        L->SetColoreFont(ColoreObbligatorioProcedimento);
}

// ---------------------------------------------------------------- rules

void TFrmDlNIRGradoProcedimento::FormCreate()
{
    // What the boxes can show of the note, as the reprint prints it.
    ImpostaRecord(GradoProcedimentoMostrato(RecordGradoProcedimentoDaModello()));
}

void TFrmDlNIRGradoProcedimento::FormActivate()
{
    // The panel of the act's degree, before the page picks the field it opens on.
    const TGradoAtto Grado = gNIRCodGradoAtto;
    pnDatiAppello->setVisible(Grado == TGradoAtto::Appello);
    pnDatiOpposDecrIng->setVisible(Grado == TGradoAtto::OpposizioneDecreto);
    pnDatiGiudizioMerito->setVisible(Grado == TGradoAtto::MeritoCautelare);
    QWidget *Primo = nullptr;
    if (Grado == TGradoAtto::Appello) {
        setWindowTitle(QStringLiteral("Dati appello"));
        Primo = edNRG1GNumero;
    } else if (Grado == TGradoAtto::OpposizioneDecreto) {
        setWindowTitle(QStringLiteral("Dati opposizione decreto ingiuntivo"));
        Primo = edRicorsoNumero;
        // The decree's date is asked for only by the justice of the peace.
        lbDataDecreto->SetColoreFont(IsGDP(gNIRSistema) ? ColoreObbligatorioProcedimento
                                                        : palette().color(QPalette::WindowText));
    } else if (Grado == TGradoAtto::MeritoCautelare) {
        setWindowTitle(QStringLiteral("Dati giudizio di merito"));
        Primo = edNRGNumero;
    } else {
        setWindowTitle(QStringLiteral("Grado Procedimento"));
    }
    TFrmDlGenericNIR::FormActivate();
    // Shown again for another degree: on the first field of the new panel.
    QWidget *Fuoco = focusWidget();
    if (Primo && (!Fuoco || !Fuoco->isVisibleTo(this))) Primo->setFocus(Qt::TabFocusReason);
}

void TFrmDlNIRGradoProcedimento::btUfficiClick() { FUfficioEmissione->Scegli(); }

void TFrmDlNIRGradoProcedimento::ValidateInput(bool AllFields, QWidget *)
{
    if (!AllFields) return;
    const auto Vuoto = [](const TKoEdit *E) { return E->TVal().isEmpty(); };
    const auto Anno = [](const TKoEdit *E) { return AnnoValido(E->TVal()); };
    if (pnDatiAppello->isVisibleTo(this)) {
        if (Vuoto(edNRG1GNumero))
            Rifiuta(QStringLiteral("Il numero proc. primo grado è un campo obbligatorio"), edNRG1GNumero);
        if (!Anno(edNRG1GAnno))
            Rifiuta(QStringLiteral("Anno proc. primo grado non specificato o non valido"), edNRG1GAnno);
        if (Vuoto(edSentenzaAppNumero))
            Rifiuta(QStringLiteral("Il numero sentenza appellata è un campo obbligatorio"),
                    edSentenzaAppNumero);
        if (!Anno(edSentenzaAppAnno))
            Rifiuta(QStringLiteral("Anno sentenza appellata non specificato o non valido"),
                    edSentenzaAppAnno);
        if (FUfficioEmissione->Codice().trimmed().isEmpty())
            Rifiuta(QStringLiteral("L'ufficio di emissione è un campo obbligatorio"), edUfficioEmissione);
        if (!Vuoto(edProcPendenteAnno) && !Anno(edProcPendenteAnno))
            Rifiuta(QStringLiteral("Anno eventuale proc. pendente non valido"), edProcPendenteAnno);
    } else if (pnDatiOpposDecrIng->isVisibleTo(this)) {
        if (Vuoto(edRicorsoNumero))
            Rifiuta(QStringLiteral("Il numero ricorso è un campo obbligatorio"), edRicorsoNumero);
        if (!Anno(edRicorsoAnno))
            Rifiuta(QStringLiteral("Anno ricorso non specificato o non valido"), edRicorsoAnno);
        if (Vuoto(edDecretoNumero))
            Rifiuta(QStringLiteral("Il numero decreto è un campo obbligatorio"), edDecretoNumero);
        if (!Anno(edDecretoAnno))
            Rifiuta(QStringLiteral("Anno decreto non specificato o non valido"), edDecretoAnno);
        if (IsGDP(gNIRSistema) && edDataDecreto->DVal().trimmed().isEmpty())
            Rifiuta(QStringLiteral("La data decreto è un campo obbligatorio"), edDataDecreto);
    } else if (pnDatiGiudizioMerito->isVisibleTo(this)) {
        if (Vuoto(edNRGNumero))
            Rifiuta(QStringLiteral("Il numero N.R.G. è un campo obbligatorio"), edNRGNumero);
        if (!Anno(edNRGAnno)) Rifiuta(QStringLiteral("Anno N.R.G. non specificato o non valido"), edNRGAnno);
        if (edDataProvvedimento->DVal().trimmed().isEmpty())
            Rifiuta(QStringLiteral("La data del provvedimento è un campo obbligatorio"), edDataProvvedimento);
    }
}

void TFrmDlNIRGradoProcedimento::CommitChanges()
{
    // The model follows the page, so that what a later step reads of the note is
    // what the page shows.
    const TRecordGradoProcedimento R = Record();
    gNIRDatiAppello = R.Appello;
    gNIRDatiOppDecIng = R.OppDecIng;
    gNIRDatiRiasProcCaut = R.RiasProcCaut;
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
    edGiudice->SetTVal(A.Giudice);
    ImpostaNumero(edProcPendenteNumero, A.NumProcPendente);
    ImpostaNumero(edProcPendenteAnno, A.AnnoProcPendente);
    const TDatiOppDecIng &O = R.OppDecIng;
    ImpostaNumero(edRicorsoNumero, O.NumRicorso);
    ImpostaNumero(edRicorsoAnno, O.AnnoRicorso);
    ImpostaNumero(edDecretoNumero, O.NumDecreto);
    ImpostaNumero(edDecretoAnno, O.AnnoDecreto);
    edDataDecreto->SetDVal(O.DataDecreto);
    const TDatiRiasProcCaut &C = R.RiasProcCaut;
    ImpostaNumero(edNRGNumero, C.Numero);
    ImpostaNumero(edNRGAnno, C.Anno);
    edDataProvvedimento->SetDVal(C.DataProvvedimento);
}

TRecordGradoProcedimento TFrmDlNIRGradoProcedimento::Record() const
{
    TRecordGradoProcedimento R;
    TDatiAppello &A = R.Appello;
    A.NumPrimoGrado = edNRG1GNumero->TVal();
    A.AnnoPrimoGrado = edNRG1GAnno->TVal();
    A.NumSentenza = edSentenzaAppNumero->TVal();
    A.AnnoSentenza = edSentenzaAppAnno->TVal();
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

void TFrmDlNIRGradoProcedimento::CompilaRecord(TRecordNota &Nota) const { Nota.GradoProcedimento = Record(); }
