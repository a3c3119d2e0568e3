#include "PagineWizard.h"

#include "causa/FormDlNIRDateEstremiVersamento.h"
#include "causa/FormDlNIREstremiAttoIntroduttivo.h"
#include "causa/FormDlNIROggetto.h"
#include "causa/FormDlNIRRiepilogo.h"
#include "causa/FormDlNIRSelezioneSistema.h"
#include "concorsuali/FormDlNIRDatiConcorsuali.h"
#include "concorsuali/FormDlNIRDatiCreditoreAPC.h"
#include "concorsuali/FormDlNIRDatiDebitoreAPC.h"
#include "esecuzioni/FormDlNIRBeniImmobil.h"
#include "esecuzioni/FormDlNIRBeniMobil.h"
#include "esecuzioni/FormDlNIRCatasto.h"
#include "esecuzioni/FormDlNIRDiritti.h"
#include "esecuzioni/FormDlNIRTitoli.h"
#include "parti/FormDlNIRDatiAltriAttori.h"
#include "parti/FormDlNIRDatiAltriConvenuti.h"
#include "parti/FormDlNIRDatiAltriCustodi.h"
#include "parti/FormDlNIRDatiAltriTerziPignorati.h"
#include "parti/FormDlNIRDatiAttore.h"
#include "parti/FormDlNIRDatiAvvocato.h"
#include "parti/FormDlNIRDatiConvenuto.h"
#include "parti/FormDlNIRDatiCustode.h"
#include "parti/FormDlNIRDatiTerzoPignorato.h"
#include "procedimento/FormDlNIRDatiRiassunzione.h"
#include "procedimento/FormDlNIRGradoProcedimento.h"
#include "specifici/FormDlNIRDatiSpecificiCausa.h"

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
    P[swSelezioneSistema] = Semplice<TFrmDlNIRSelezioneSistema>();
    P[swEstremiAtto] = Semplice<TFrmDlNIREstremiAttoIntroduttivo>();
    P[swOggetto] = Semplice<TFrmDlNIROggetto>();
    P[swDateEstremiVersamento] = Semplice<TFrmDlNIRDateEstremiVersamento>();
    P[swDatiAttore] = PaginaParte<TFrmDlNIRDatiAttore>();
    P[swDatiAltriAttori] = Semplice<TFrmDlNIRDatiAltriAttori>();
    P[swDatiAvvocato] = Semplice<TFrmDlNIRDatiAvvocato>();
    P[swDatiConvenuto] = PaginaParte<TFrmDlNIRDatiConvenuto>();
    P[swDatiAltriConvenuti] = Semplice<TFrmDlNIRDatiAltriConvenuti>();
    P[swGradoProcedimento] = Semplice<TFrmDlNIRGradoProcedimento>();
    P[swDatiRiassunzione] = Semplice<TFrmDlNIRDatiRiassunzione>();
    P[swDatiSpecificiCausa] = Semplice<TFrmDlNIRDatiSpecificiCausa>();
    P[swDatiCustode] = PaginaParte<TFrmDlNIRDatiCustode>();
    P[swDatiAltriCustodi] = Semplice<TFrmDlNIRDatiAltriCustodi>();
    P[swDatiTerzoPignorato] = PaginaParte<TFrmDlNIRDatiTerzoPignorato>();
    P[swDatiAltriTerziPignorati] = Semplice<TFrmDlNIRDatiAltriTerziPignorati>();
    P[swTitoli] = Semplice<TFrmDlNIRTitoli>();
    P[swBeniMobil] = Semplice<TFrmDlNIRBeniMobil>();
    P[swBeniImmobil] = Semplice<TFrmDlNIRBeniImmobil>();
    P[swCatasto] = Semplice<TFrmDlNIRCatasto>();
    P[swDiritti] = Semplice<TFrmDlNIRDiritti>();
    P[swConcorsuali] = Semplice<TFrmDlNIRDatiConcorsuali>();
    P[swDebitoreAPC] = Semplice<TFrmDlNIRDatiDebitoreAPC>();
    P[swCreditoreAPC] = Semplice<TFrmDlNIRDatiCreditoreAPC>();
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
