/*
 * Shows the bill numbers of TDatiSpecExArt615 in a one-column TListaWizard grid. FElenco describes
 * the column, how a number becomes its cell, and the dialog that edits one. FCartelle is the
 * working list: Imposta replaces it, while Dati and Impegna read it back.
 */
#include "PannelloCartelle615.h"

#include "FormDlNIRCartellaOSA.h"
#include "Ctrls/KoLabel.h"
#include "Ctrls/KoStringGrid.h"
#include "Src/pages/esecuzioni/ElencoEsecuzioni.h"

#include <QVBoxLayout>

TPannelloCartelle615::TPannelloCartelle615(QWidget *Parent) : QWidget(Parent)
{
    setObjectName(QStringLiteral("pnDatiSpecificiExArt615"));
    FElenco.ColonneLista = {{QStringLiteral("Nr Cartella"), 200}};
    // A row is the number itself, as its only cell.
    FElenco.CelleDi = [](const QString &N) { return QStringList{N}; };
    FElenco.Editor = &EditaConDialogo<TFrmDlNIRCartellaOSA, QString>;
    lbCartelle = new TKoLabel(QStringLiteral("Elenco &Cartelle"), this);
    Lista = new TListaWizard(&FElenco, this);
    grCartelleOSA = Lista->grLista;
    grCartelleOSA->setObjectName(QStringLiteral("grCartelleOSA"));
    grCartelleOSA->setAccessibleName(QStringLiteral("Elenco Cartelle"));
    lbCartelle->setBuddy(grCartelleOSA);

    auto *L = new QVBoxLayout(this);
    L->setContentsMargins(0, 0, 0, 0);
    L->addWidget(lbCartelle);
    L->addWidget(Lista, 1);
}

void TPannelloCartelle615::Imposta(const TDatiSpecExArt615 &D)
{
    FCartelle = D.Cartelle;
    // FElenco was built on FCartelle, so the new list shows only once the grid is refreshed.
    Lista->RefreshGriglia(0);
}

TDatiSpecExArt615 TPannelloCartelle615::Dati() const { return TDatiSpecExArt615{FCartelle}; }

bool TPannelloCartelle615::Convalida() { return true; }

// Copies the panel's list into the global gNIRDatiSpecExArt615.
void TPannelloCartelle615::Impegna() { gNIRDatiSpecExArt615 = Dati(); }

QWidget *TPannelloCartelle615::PrimoCampo() const { return grCartelleOSA; }
