/*
 * Builds the panels of the case-specific page from a table that pairs each kind with a factory for
 * its panel class. CreaPannelliSpecifici creates each panel as a child of Parent and stores it at
 * the index given by its kind. Any panel still without an object name gets one derived from that
 * kind.
 */
#include "TabellaPannelli.h"

#include "PannelliCausa.h"
#include "PannelliPersone.h"
#include "PannelloCartelle615.h"
#include "PannelloPeriodici.h"
#include "PannelloVerbali.h"

#include <QWidget>

namespace {

// One instantiation per panel class, so the table can hold plain function pointers in place of
// lambdas or virtual factories.
template <class T> TPannelloSpecifico *Crea(QWidget *Parent) { return new T(Parent); }

// The panel of each kind.
const struct {
    TTipoDatiAggiuntivi Tipo;
    TPannelloSpecifico *(*Crea)(QWidget *);
} Pannelli[] = {
    {daCausaRiferimento, &Crea<TPannelloCausaRiferimento>},
    {daSfratto, &Crea<TPannelloSfratto>},
    {daCauseFamiglia, &Crea<TPannelloCauseFamiglia>},
    {daDecretoIngiuntivo, &Crea<TPannelloDecretoIngiuntivo>},
    {daRegistroStampa, &Crea<TPannelloPeriodici>},
    {daAdozMaggiorenni, &Crea<TPannelloAdozione>},
    {daSuccessione, &Crea<TPannelloSuccessione>},
    {daTuteleCuratele, &Crea<TPannelloTutele>},
    {daDecretoIngiuntivoLavoro, &Crea<TPannelloDecretoLavoro>},
    {daPresuntoDefunto, &Crea<TPannelloPresuntoDefunto>},
    {daAmmSost, &Crea<TPannelloAmmSost>},
    {daSigilli, &Crea<TPannelloSigilli>},
    {daOSA, &Crea<TPannelloVerbali>},
    {daRisarcimentoDanno, &Crea<TPannelloRisarcimento>},
    {daExArt615, &Crea<TPannelloCartelle615>},
};

}   // namespace

QList<TPannelloSpecifico *> CreaPannelliSpecifici(QWidget *Parent)
{
    // Slots are indexed by P.Tipo, so the table's kinds must be the values from 0 to its entry
    // count minus one, each appearing once.
    QList<TPannelloSpecifico *> L(int(std::size(Pannelli)), nullptr);
    for (const auto &P : Pannelli) {
        L[P.Tipo] = P.Crea(Parent);
        // A name the panel's constructor already set is kept; otherwise kind 3, for example,
        // becomes "pnDatiSpecificiCausa3".
        if (L[P.Tipo]->Widget()->objectName().isEmpty())
            L[P.Tipo]->Widget()->setObjectName(QStringLiteral("pnDatiSpecificiCausa%1").arg(int(P.Tipo)));
    }
    return L;
}
