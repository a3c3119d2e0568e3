/*
 * Builds the periodical panel: seven capitalized text fields in a grid, above a TListaWizard of
 * periodicity lines, each line edited in TFrmDlNIRPeriodico. Imposta copies TDatiSpecCausa4 into
 * the fields and into FRighe, the list FElenco shows, and Dati gathers both back. Convalida and
 * MostraRifiuto both route a refusal through RifiutaCampo, which shows the message and moves the
 * focus. Impegna copies Dati into gNIRDatiSpecCausa4.
 */
#include "PannelloPeriodici.h"

#include "FormDlNIRPeriodico.h"
#include "Ctrls/KoEdit.h"
#include "Ctrls/KoInterazione.h"
#include "Ctrls/KoLabel.h"
#include "Ctrls/KoStringGrid.h"
#include "Src/dialogs/FormGenericDialog.h"
#include "Src/pages/esecuzioni/ElencoEsecuzioni.h"
#include "Src/pages/parti/FormDlNIRDatiParte.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QVBoxLayout>

// Shows the message, then moves the focus only when Campo exists and is enabled; a null or
// disabled control just gets the message. The false answer lets a validator return the call
// directly.
bool RifiutaCampo(const QString &Messaggio, QWidget *Campo)
{
    ShowMessageNoWait(Messaggio);
    if (Campo && Campo->isEnabled()) Campo->setFocus(Qt::OtherFocusReason);
    return false;
}

TPannelloPeriodici::TPannelloPeriodici(QWidget *Parent) : QWidget(Parent)
{
    setObjectName(QStringLiteral("pnDatiSpecificiCausa4"));
    auto *G = new QGridLayout;
    G->setContentsMargins(0, 0, 0, 0);
    // Left to right, top to bottom: the order of the fields is the Tab order.
    struct TCampoPannello {
        // A reference to the member pointer, so the loop below assigns edPeriodTitolo and the
        // others in place.
        TKoEdit *&Campo;
        const char *Nome;
        const char *Testo;
        bool Obbligatorio;
        int Rg, Col, Span;
    };
    // Rg is a logical row that takes two grid rows, label above field; row 1, for example, becomes
    // grid rows 2 and 3. Col 0 and 2 are the two columns, and Span 3 lets the title cover both
    // plus gap column 1.
    const TCampoPannello Righe[] = {
        {edPeriodTitolo, "edPeriodTitolo", "&Titolo", true, 0, 0, 3},
        {edPeriodSede, "edPeriodSede", "Se&de del periodico", true, 1, 0, 1},
        {edPeriodLocPub, "edPeriodLocPub", "&Luogo pubblicazione", true, 1, 2, 1},
        {edPeriodCognomeEditor, "edPeriodCognomeEditor", "&Cognome/denominazione Editore", true, 2, 0, 1},
        {edPeriodNomeEditor, "edPeriodNomeEditor", "N&ome Editore", false, 2, 2, 1},
        {edPeriodCognomeDirResp, "edPeriodCognomeDirResp", "Co&gnome Direttore Responsabile", true, 3, 0, 1},
        {edPeriodNomeDirResp, "edPeriodNomeDirResp", "Nome Di&rettore Responsabile", true, 3, 2, 1},
    };
    for (const TCampoPannello &R : Righe) {
        R.Campo = new TKoEdit(this);
        R.Campo->setObjectName(QString::fromLatin1(R.Nome));
        R.Campo->SetCaseType(ctCapitalized);
        auto *L = new TKoLabel(QString::fromUtf8(R.Testo), this);
        L->setBuddy(R.Campo);
        // Each caption marked as mandatory takes ColoreObbligatorio; in this table that is every
        // field except the publisher's name.
        if (R.Obbligatorio) L->SetColoreFont(TFrmDlNIRDatiParte::ColoreObbligatorio);
        G->addWidget(L, 2 * R.Rg, R.Col, 1, R.Span);
        G->addWidget(R.Campo, 2 * R.Rg + 1, R.Col, 1, R.Span);
    }
    // Column 1 is an 8-pixel gap, and columns 0 and 2 share the spare width equally.
    G->setColumnMinimumWidth(1, 8);
    G->setColumnStretch(0, 1);
    G->setColumnStretch(2, 1);

    FElenco.ColonneLista = {{QStringLiteral("Diffusione"), 120},
                            {QStringLiteral("Periodicità"), 100},
                            {QStringLiteral("Periodo"), 110},
                            {QStringLiteral("Note"), 130}};
    FElenco.CelleDi = [](const TPeriodico &P) {
        return QStringList{P.DesDiffusione, P.DesPeriodicita, P.Periodo, P.Note};
    };
    FElenco.Editor = &EditaConDialogo<TFrmDlNIRPeriodico, TPeriodico>;
    lbPeriod = new TKoLabel(QStringLiteral("Dettagli &periodicità"), this);
    // The periodicity caption is always coloured as mandatory.
    lbPeriod->SetColoreFont(TFrmDlNIRDatiParte::ColoreObbligatorio);
    Lista = new TListaWizard(&FElenco, this);
    grPeriod = Lista->grLista;
    grPeriod->setObjectName(QStringLiteral("grPeriod"));
    grPeriod->setAccessibleName(QStringLiteral("Dettagli periodicità"));
    lbPeriod->setBuddy(grPeriod);
    // The fields above must never squeeze the lines out of sight: three always show.
    grPeriod->setMinimumHeight(grPeriod->horizontalHeader()->sizeHint().height()
                               + 3 * grPeriod->verticalHeader()->defaultSectionSize()
                               + 2 * grPeriod->frameWidth());

    auto *L = new QVBoxLayout(this);
    L->setContentsMargins(0, 0, 0, 0);
    L->addLayout(G);
    L->addSpacing(6);
    L->addWidget(lbPeriod);
    L->addWidget(Lista, 1);
}

void TPannelloPeriodici::Imposta(const TDatiSpecCausa4 &D)
{
    edPeriodTitolo->SetTVal(D.Titolo);
    edPeriodSede->SetTVal(D.Sede);
    edPeriodLocPub->SetTVal(D.LuogoPubblicazione);
    edPeriodCognomeEditor->SetTVal(D.CognomeEditore);
    edPeriodNomeEditor->SetTVal(D.NomeEditore);
    edPeriodCognomeDirResp->SetTVal(D.CognomeDirResponsabile);
    edPeriodNomeDirResp->SetTVal(D.NomeDirResponsabile);
    FRighe = D.Periodicita;
    // FElenco reads FRighe, so the grid shows the new lines only after this refresh.
    Lista->RefreshGriglia(0);
}

TDatiSpecCausa4 TPannelloPeriodici::Dati() const
{
    TDatiSpecCausa4 D;
    D.Titolo = edPeriodTitolo->TVal();
    D.Sede = edPeriodSede->TVal();
    D.LuogoPubblicazione = edPeriodLocPub->TVal();
    D.CognomeEditore = edPeriodCognomeEditor->TVal();
    D.NomeEditore = edPeriodNomeEditor->TVal();
    D.CognomeDirResponsabile = edPeriodCognomeDirResp->TVal();
    D.NomeDirResponsabile = edPeriodNomeDirResp->TVal();
    // The lines come from FRighe, which the list's buttons edit, not from the grid cells.
    D.Periodicita = FRighe;
    return D;
}

bool TPannelloPeriodici::Convalida()
{
    // Only the first refusal of RifiutiPeriodici is shown; an empty list lets the data pass.
    const TRifiuti R = RifiutiPeriodici(Dati());
    return R.isEmpty() || RifiutaCampo(R.first().Messaggio, Controllo(R.first().Campo));
}

void TPannelloPeriodici::MostraRifiuto(TFrmGenericDialog &Pagina, const TRifiuto &R)
{
    RifiutaCampo(R.Messaggio, Controllo(R.Campo));
    // Unlike the base version, which calls Pagina.Rifiuta, this shows the message itself and then
    // clears InputOk so the page holds its input as refused.
    Pagina.InputOk = false;
}

void TPannelloPeriodici::Impegna() { gNIRDatiSpecCausa4 = Dati(); }

QWidget *TPannelloPeriodici::PrimoCampo() const { return edPeriodTitolo; }
