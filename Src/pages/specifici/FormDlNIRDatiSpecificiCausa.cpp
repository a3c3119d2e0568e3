#include "FormDlNIRDatiSpecificiCausa.h"

#include "TabellaPannelli.h"
#include "Ctrls/KoLabel.h"
#include "Src/refdata/CodiceFiscale.h"

#include <QStackedWidget>
#include <QVBoxLayout>

TFrmDlNIRDatiSpecificiCausa::TFrmDlNIRDatiSpecificiCausa(QWidget *Owner) : TFrmDlGenericNIR(Owner)
{
    setWindowTitle(QStringLiteral("Dati specifici"));
    CreaControlli();
    CresciPerIlContenuto();

    // ---- FormCreate
    FPasso.Semina();
    ImpostaRecord(FPasso.Record);
}

void TFrmDlNIRDatiSpecificiCausa::CreaControlli()
{
    auto *V = new QVBoxLayout(Corpo());
    V->setContentsMargins(0, 0, 0, 0);
    lbTitolo = new TKoLabel(Corpo());
    lbTitolo->setAlignment(Qt::AlignCenter);
    QFont F = lbTitolo->font();
    F.setBold(true);
    lbTitolo->setFont(F);
    V->addWidget(lbTitolo);
    pnPannelli = new QStackedWidget(Corpo());
    V->addWidget(pnPannelli, 1);

    FPannelli = CreaPannelliSpecifici(pnPannelli);
    for (TPannelloSpecifico *P : FPannelli)
        pnPannelli->addWidget(P->Widget());
}

TPannelloSpecifico *TFrmDlNIRDatiSpecificiCausa::Pannello(TTipoDatiAggiuntivi T) const
{
    return T >= 0 && T < FPannelli.size() ? FPannelli[T] : nullptr;
}

void TFrmDlNIRDatiSpecificiCausa::FormActivate()
{
    TFrmDlGenericNIR::FormActivate();
    // The subject or the degree may have changed on an earlier page since the last
    // showing: the panel is chosen anew, and what was typed in another one stays.
    FPasso.Attiva();
    const TVistaSpecifici V = FPasso.Vista();
    lbTitolo->clear();
    if (V.Tipo == daNessuno) return;
    pnPannelli->setCurrentWidget(Pannello(V.Tipo)->Widget());
    lbTitolo->setText(V.Titolo);
    for (TPannelloSpecifico *P : FPannelli)
        P->MostraVista(V);
    if (QWidget *W = PrimoCampo()) W->setFocus();
}

QWidget *TFrmDlNIRDatiSpecificiCausa::PrimoCampo() const
{
    const TPannelloSpecifico *P = Pannello(Tipo());
    return P ? P->PrimoCampo() : nullptr;
}

void TFrmDlNIRDatiSpecificiCausa::ValidateInput(bool AllFields, QWidget *)
{
    if (!AllFields) return;
    FPasso.Record = Valori();
    TPannelloSpecifico *P = Pannello(Tipo());
    const TRifiuti Rifiuti = FPasso.Valida();
    if (!Rifiuti.isEmpty()) {
        if (P) P->MostraRifiuto(*this, Rifiuti.first());
        return;
    }
    // The question about a code that does not check is asked once every rule has
    // passed; "No" keeps the page open on the code, with no message.
    if (const auto C = FPasso.CodiceDaConfermare()) {
        if (!(C->OPartitaIva ? CheckCodFiscPartIva(C->Codice) : CheckCodFisc(C->Codice))) {
            ResetFocus(P ? P->Controllo(C->Campo) : nullptr);
            InputOk = false;
        }
    }
}

void TFrmDlNIRDatiSpecificiCausa::CommitChanges()
{
    FPasso.Record = Valori();
    // The driver gathers the page's record through CompilaRecord.
    TRecordNota Nota;
    FPasso.Conferma(Nota);
}

void TFrmDlNIRDatiSpecificiCausa::ImpostaRecord(const TRecordDatiSpecificiCausa &R)
{
    FPasso.Record = R;
    for (TPannelloSpecifico *P : FPannelli)
        P->ImpostaDa(R);
}

TRecordDatiSpecificiCausa TFrmDlNIRDatiSpecificiCausa::Record() const
{
    return TPassoSpecifici::RecordConfermato(Valori());
}

TRecordDatiSpecificiCausa TFrmDlNIRDatiSpecificiCausa::Valori() const
{
    // What no panel shows (the divorce list's visibility) is the step's.
    TRecordDatiSpecificiCausa R = FPasso.Record;
    for (const TPannelloSpecifico *P : FPannelli)
        P->LeggiIn(R);
    return R;
}

void TFrmDlNIRDatiSpecificiCausa::CompilaRecord(TRecordNota &Nota) const
{
    Nota.DatiSpecificiCausa = Record();
}
