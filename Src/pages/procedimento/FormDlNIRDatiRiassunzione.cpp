#include "FormDlNIRDatiRiassunzione.h"

#include "CampiProcedimento.h"
#include "Ctrls/KoEdit.h"
#include "Ctrls/KoLabel.h"
#include "Ctrls/KoPanel.h"
#include "Ctrls/KoSpeedButton.h"
#include "Src/model/NIRTipi.h"
#include "Src/model/RegoleProcedimento.h"

#include <QGridLayout>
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

}   // namespace

TFrmDlNIRDatiRiassunzione::TFrmDlNIRDatiRiassunzione(QWidget *Owner) : TFrmDlGenericNIR(Owner)
{
    setObjectName(QStringLiteral("FrmDlNIRDatiRiassunzione"));
    CreaControlli();
    FormCreate();
}

// ---------------------------------------------------------------- controls

void TFrmDlNIRDatiRiassunzione::CreaControlli()
{
    // Created in the order the Tab key follows.
    auto *V = new QVBoxLayout(Corpo());
    V->setContentsMargins(0, 0, 0, 0);
    QGridLayout *G = nullptr;

    pnDatiRiassunzione = Pannello(Corpo(), G);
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
    FUfficioCausaCassata = new TCampoUfficio(G, 3, QStringLiteral("&Ufficio causa cassata"), P);
    lbUfficioCausaCassata = FUfficioCausaCassata->Etichetta;
    edUfficioCausaCassata = FUfficioCausaCassata->Box;
    btUffici = FUfficioCausaCassata->Bottone;
    V->addWidget(pnDatiRiassunzione);

    pnDatiRiassunzioneGDP = Pannello(Corpo(), G);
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
}

// ---------------------------------------------------------------- rules

void TFrmDlNIRDatiRiassunzione::FormCreate()
{
    // What the boxes can show of the note, as the reprint prints it.
    ImpostaRecord(DatiRiassunzioneMostrati(RecordDatiRiassunzioneDaModello()));
}

void TFrmDlNIRDatiRiassunzione::FormActivate()
{
    // The panel of the register, before the page picks the field it opens on.
    const bool GDP = IsGDP(gNIRSistema);
    pnDatiRiassunzione->setVisible(!GDP);
    pnDatiRiassunzioneGDP->setVisible(GDP);
    setWindowTitle(GDP ? QStringLiteral("Dati riassunzione Cassazione GDP")
                       : QStringLiteral("Dati riassunzione a seguito sentenza Cassazione"));
    TFrmDlGenericNIR::FormActivate();
}

void TFrmDlNIRDatiRiassunzione::btUfficiClick() { FUfficioCausaCassata->Scegli(); }

void TFrmDlNIRDatiRiassunzione::btUfficiGDPClick() { FUfficioProvenienza->Scegli(); }

void TFrmDlNIRDatiRiassunzione::ValidateInput(bool AllFields, QWidget *)
{
    if (!AllFields) return;
    const auto Vuoto = [](const TKoEdit *E) { return E->TVal().isEmpty(); };
    const auto AnnoErrato = [](const TKoEdit *E) { return !E->TVal().isEmpty() && !AnnoValido(E->TVal()); };
    if (pnDatiRiassunzioneGDP->isVisibleTo(this)) {
        if (FUfficioProvenienza->Codice().trimmed().isEmpty())
            Rifiuta(QStringLiteral("L'ufficio di provenienza è un campo obbligatorio"),
                    edUfficioProvenienzaGDP);
        if (Vuoto(edNRGRiassNumeroGDP))
            Rifiuta(QStringLiteral("Il numero del fascicolo da riassumere è un campo obbligatorio"),
                    edNRGRiassNumeroGDP);
        if (Vuoto(edNRGRiassAnnoGDP))
            Rifiuta(QStringLiteral("L'anno del fascicolo da riassumere è un campo obbligatorio"),
                    edNRGRiassAnnoGDP);
        if (AnnoErrato(edNRGRiassAnnoGDP)) Rifiuta(QStringLiteral("Anno non valido"), edNRGRiassAnnoGDP);
        return;
    }
    if (!pnDatiRiassunzione->isVisibleTo(this)) return;
    if (FUfficioCausaCassata->Codice().trimmed().isEmpty())
        Rifiuta(QStringLiteral("L'ufficio causa cassata è un campo obbligatorio"), edUfficioCausaCassata);
    // Every year typed is checked before any missing field is named.
    for (TKoEdit *Anno : {edNRGRicorsoAnno, edRG1GAnno, edSentCassAnno})
        if (AnnoErrato(Anno)) Rifiuta(QStringLiteral("Anno non valido"), Anno);
    if (Vuoto(edNRGRicorsoNumero))
        Rifiuta(QStringLiteral("Il numero del fascicolo del ricorso è un campo obbligatorio"),
                edNRGRicorsoNumero);
    if (Vuoto(edNRGRicorsoAnno))
        Rifiuta(QStringLiteral("L'anno del fascicolo del ricorso è un campo obbligatorio"), edNRGRicorsoAnno);
    if (Vuoto(edRG1GNumero))
        Rifiuta(QStringLiteral("Il numero del fascicolo del 1° grado è un campo obbligatorio"), edRG1GNumero);
    if (Vuoto(edRG1GAnno))
        Rifiuta(QStringLiteral("L'anno del fascicolo del 1° grado è un campo obbligatorio"), edRG1GAnno);
    if (Vuoto(edSentCassNumero))
        Rifiuta(QStringLiteral("Il numero della sentenza è un campo obbligatorio"), edSentCassNumero);
    if (Vuoto(edSentCassAnno))
        Rifiuta(QStringLiteral("L'anno della sentenza è un campo obbligatorio"), edSentCassAnno);
}

void TFrmDlNIRDatiRiassunzione::CommitChanges()
{
    // The model follows the page, so that what a later step reads of the note is
    // what the page shows.
    const TRecordDatiRiassunzione R = Record();
    gNIRDatiRiaSenCas = R.RiaSenCas;
    gNIRDatiRiassunzioneGDP = R.RiassunzioneGDP;
}

// ---------------------------------------------------------------- record

void TFrmDlNIRDatiRiassunzione::ImpostaRecord(const TRecordDatiRiassunzione &R)
{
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
    TRecordDatiRiassunzione R;
    TDatiRiaSenCas &S = R.RiaSenCas;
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

void TFrmDlNIRDatiRiassunzione::CompilaRecord(TRecordNota &Nota) const { Nota.DatiRiassunzione = Record(); }
