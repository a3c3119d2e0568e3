/*
 * Provides the base of the enforcement list pages and small helpers for their dialogs. The page
 * seeds its step when built and again on every activation; a subclass calls ImpostaElenco once to
 * add the grid under the label. Validation and CompilaRecord go straight to the step.
 */
#include "ElencoEsecuzioni.h"

#include "Ctrls/KoAccessibile.h"
#include "Ctrls/KoComboBox.h"
#include "Ctrls/KoLabel.h"
#include "Ctrls/KoStringGrid.h"
#include "Src/pages/parti/FormDlNIRDatiParte.h"

#include <QFormLayout>
#include <QVBoxLayout>

TFrmDlNIRElencoEsecuzioni::TFrmDlNIRElencoEsecuzioni(QWidget *Owner, TStatoWiz Stato, const QString &Titolo,
                                                     const QString &Etichetta)
    : TFrmDlGenericNIR(Owner), FPasso(Stato)
{
    FPasso.Semina();
    setWindowTitle(Titolo);
    auto *L = new QVBoxLayout(Corpo());
    L->setContentsMargins(8, 8, 8, 0);
    lbElenco = new TKoLabel(Etichetta, Corpo());
    // A mandatory list gets the maroon label.
    if (FPasso.Obbligatorio()) lbElenco->SetColoreFont(TFrmDlNIRDatiParte::ColoreObbligatorio);
    L->addWidget(lbElenco);
}

TKoStringGrid *TFrmDlNIRElencoEsecuzioni::ImpostaElenco(TElencoLista *Elenco)
{
    Lista = new TListaWizard(Elenco, Corpo());
    // The grid's object name is the step's field name, so a refusal of the list points at the
    // grid.
    Lista->grLista->setObjectName(FPasso.CampoElenco());
    Lista->grLista->setAccessibleName(KoTestoLetto(lbElenco->text()));
    lbElenco->setBuddy(Lista->grLista);
    // Relies on the QVBoxLayout set on the body in the constructor; stretch 1 gives the grid the
    // spare height.
    static_cast<QVBoxLayout *>(Corpo()->layout())->addWidget(Lista, 1);
    Lista->grLista->setFocus();
    return Lista->grLista;
}

void TFrmDlNIRElencoEsecuzioni::FormActivate()
{
    TFrmDlGenericNIR::FormActivate();
    FPasso.Semina();
    // Lista must already exist: ImpostaElenco has to be called before the page is activated.
    Lista->RefreshGriglia(0);
}

void TFrmDlNIRElencoEsecuzioni::ValidateInput(bool AllFields, QWidget *)
{
    if (AllFields) RifiutaPrimo(FPasso.Valida());
}

void TFrmDlNIRElencoEsecuzioni::CompilaRecord(TRecordNota &Nota) const { FPasso.CompilaRecord(Nota); }

TKoLabel *RigaDialogo(QFormLayout *F, const QString &Testo, QWidget *Campo, bool Obbligatorio)
{
    // The label shares the field's parent.
    auto *L = new TKoLabel(Testo, Campo->parentWidget());
    L->setBuddy(Campo);
    if (Obbligatorio) L->SetColoreFont(TFrmDlNIRDatiParte::ColoreObbligatorio);
    F->addRow(L, Campo);
    return L;
}

void RiempiLista(TKoComboBox *C, const QStringList &Voci)
{
    C->Clear();
    C->addItems(Voci);
    // -1 leaves no item selected after the refill.
    C->SetNVal(-1);
}

QString TitoloDialogo(const QString &Titolo, QChar Modo)
{
    // Any mode other than 'I' gives ": modifica".
    return Titolo + (Modo == u'I' ? QStringLiteral(": inserimento") : QStringLiteral(": modifica"));
}
