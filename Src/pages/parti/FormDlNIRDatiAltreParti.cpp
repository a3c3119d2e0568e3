/*
 * Builds the page of one side's further parties around a TListaWizard whose model, FElenco, works
 * on the side's party array itself. The model takes its columns from ColonneParti and its cells
 * from CelleParte, starts new rows from an emptied party, edits a copy in the party dialog and
 * deletes through EliminaAltraParte. Insertion is allowed only while the side has a principal
 * party, and the whole list is checked by the side's step on full validation.
 */
#include "FormDlNIRDatiAltreParti.h"

#include "FormDlNIRDatiParte.h"
#include "Ctrls/KoLabel.h"
#include "Ctrls/KoStringGrid.h"
#include "Src/model/RegoleParti.h"
#include "Src/model/passi/PassoParte.h"

#include <QVBoxLayout>

namespace {

// Picked as Titoli[Tipo], so the four titles must follow the order of the TTipoParteNIR values.
const char *const Titoli[] = {"Dati altri Attori", "Dati altri Convenuti", "Dati altri Custodi",
                              "Dati altri Terzi Pignorati"};

// Fourteen columns, one for each cell CelleParte returns and in the same order.
QList<TColonnaLista> ColonneParti()
{
    return {
        {QStringLiteral("Natura Giuridica"), 115},
        {QStringLiteral("Cognome o Denominazione"), 175},
        {QStringLiteral("Nome"), 110},
        {QStringLiteral("Data di nascita"), 95},
        {QStringLiteral("Luogo di nascita"), 115},
        {QStringLiteral("Indirizzo"), 160},
        {QStringLiteral("Comune"), 110},
        {QStringLiteral("Provincia"), 65},
        {QStringLiteral("Stato provenienza"), 120},
        {QStringLiteral("E-mail"), 140},
        {QStringLiteral("Codice fiscale"), 135},
        {QStringLiteral("N. Iscrizione Registro"), 145},
        {QStringLiteral("Valore richiesto"), 105, Qt::AlignRight},
        {QStringLiteral("Avv. default"), 80},
    };
}

}   // namespace

QStringList TFrmDlNIRDatiAltreParti::CelleParte(const TValoriParte &P)
{
    // The amount shows two decimals; the default-lawyer flag shows as " Sì" or " No".
    return {P.DesNatura,
            P.Cognome,
            P.Nome,
            DtToSt(P.DataNascita),
            P.LuogoNascita,
            P.Indirizzo,
            P.Comune,
            P.Provincia,
            P.StatoProvenienza,
            P.EMail,
            P.CodiceFiscale,
            P.NumIscrReg,
            CurToSt(P.ImportoRichiesto, 2),
            P.AvvDefault ? QStringLiteral(" Sì") : QStringLiteral(" No")};
}

TFrmDlNIRDatiAltreParti::TFrmDlNIRDatiAltreParti(QWidget *Owner, TTipoParteNIR Tipo, TArValoriParte &Parti)
    : TFrmDlGenericNIR(Owner), FTipo(Tipo), FLista(Parti), FElenco(Parti)
{
    setWindowTitle(QString::fromUtf8(Titoli[Tipo]));

    FElenco.ColonneLista = ColonneParti();
    FElenco.CelleDi = &CelleParte;
    FElenco.Nuovo = [] {
        TValoriParte P;
        SvuotaValoriParte(P);
        return P;
    };
    // Further parties only beside a principal one: read back, the first party of a
    // side always becomes its principal.
    FElenco.PuoInserire = [this] { return !PartePrincipale(FTipo).IdParte.isEmpty(); };
    // The dialog is built on the copy as its target, so its CommitChanges writes the party, with
    // an identifier, into Copia; the result is true only on confirmation.
    FElenco.Editor = [this](QChar Modo, TValoriParte &Copia, QWidget *Owner) {
        TFrmDlNIRDatiParte Dialogo(Owner, FTipo, Modo, &Copia);
        return Dialogo.exec() == QDialog::Accepted;
    };
    FElenco.Eliminazione = [this](int Indice) { EliminaAltraParte(FTipo, Indice); };

    auto *L = new QVBoxLayout(Corpo());
    L->setContentsMargins(8, 8, 8, 0);
    lbObbligo = new TKoLabel(QStringLiteral("n&ominativi aggiuntivi al principale"), Corpo());
    Lista = new TListaWizard(&FElenco, Corpo());
    grAltreParti = Lista->grLista;
    grAltreParti->setAccessibleName(windowTitle());
    grAltreParti->setObjectName(QStringLiteral("grAltreParti"));
    // The label's mnemonic, Alt+O, moves the focus to the grid.
    lbObbligo->setBuddy(grAltreParti);
    L->addWidget(lbObbligo);
    L->addWidget(Lista, 1);
    grAltreParti->setFocus();
}

void TFrmDlNIRDatiAltreParti::ValidateInput(bool AllFields, QWidget *)
{
    if (AllFields) RifiutaPrimo(TPassoAltreParti(FTipo).Valida());
}
