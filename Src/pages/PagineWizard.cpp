#include "PagineWizard.h"

#include "causa/FormDlNIRRiepilogo.h"
#include "parti/FormDlNIRDatiAvvocato.h"

namespace {

// A page that needs nothing from the driver.
template <class TPagina>
TCreaPaginaWiz Semplice()
{
    return [](QWidget *Owner) { return TPaginaWiz{new TPagina(Owner)}; };
}

// A principal-party page: the driver ticks and reads its box for further parties.
template <class TPagina>
TCreaPaginaWiz PaginaParte()
{
    return [](QWidget *Owner) {
        auto *P = new TPagina(Owner);
        return TPaginaWiz{P, P->edAltreParti};
    };
}

} // namespace

TPagineWiz PagineNIR()
{
    TPagineWiz P;
    P[swDatiAvvocato] = Semplice<TFrmDlNIRDatiAvvocato>();
    P[swRiepilogo] = [](QWidget *Owner) {
        auto *R = new TFrmDlNIRRiepilogo(Owner);
        return TPaginaWiz{R, nullptr, R->edDesSave};
    };
    return P;
}

bool AvviaNIRBarcode(const QString &NoteBase, const QByteArray &NoteXml, QWidget *Owner)
{
    TWizardNIR Wizard(PagineNIR());
    return Wizard.Esegui(NoteBase, NoteXml, Owner);
}
