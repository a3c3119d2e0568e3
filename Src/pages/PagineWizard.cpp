/*
 * Maps each wizard state to a creator of its page (a TPagineWiz) and runs TWizardNIR with that
 * map. Each creator is a lambda taking the owner widget and answering a TPaginaWiz. Most answers
 * carry the page alone; principal-party pages also carry their edAltreParti box, and the summary
 * page carries a box and a callback. No page exists until its creator is called, and each call to
 * PagineNIR builds a fresh map.
 */
#include "PagineWizard.h"

#include "Src/pages/causa/FormDlNIRDateEstremiVersamento.h"
#include "Src/pages/causa/FormDlNIREstremiAttoIntroduttivo.h"
#include "Src/pages/causa/FormDlNIROggetto.h"
#include "Src/pages/causa/FormDlNIRRiepilogo.h"
#include "Src/pages/causa/FormDlNIRSelezioneSistema.h"
#include "Src/pages/concorsuali/FormDlNIRDatiConcorsuali.h"
#include "Src/pages/concorsuali/FormDlNIRDatiCreditoreAPC.h"
#include "Src/pages/concorsuali/FormDlNIRDatiDebitoreAPC.h"
#include "Src/pages/esecuzioni/FormDlNIRBeniImmobil.h"
#include "Src/pages/esecuzioni/FormDlNIRBeniMobil.h"
#include "Src/pages/esecuzioni/FormDlNIRCatasto.h"
#include "Src/pages/esecuzioni/FormDlNIRDiritti.h"
#include "Src/pages/esecuzioni/FormDlNIRTitoli.h"
#include "Src/pages/parti/FormDlNIRDatiAltriAttori.h"
#include "Src/pages/parti/FormDlNIRDatiAltriConvenuti.h"
#include "Src/pages/parti/FormDlNIRDatiAltriCustodi.h"
#include "Src/pages/parti/FormDlNIRDatiAltriTerziPignorati.h"
#include "Src/pages/parti/FormDlNIRDatiAttore.h"
#include "Src/pages/parti/FormDlNIRDatiAvvocato.h"
#include "Src/pages/parti/FormDlNIRDatiConvenuto.h"
#include "Src/pages/parti/FormDlNIRDatiCustode.h"
#include "Src/pages/parti/FormDlNIRDatiTerzoPignorato.h"
#include "Src/pages/procedimento/FormDlNIRDatiRiassunzione.h"
#include "Src/pages/procedimento/FormDlNIRGradoProcedimento.h"
#include "Src/pages/specifici/FormDlNIRDatiSpecificiCausa.h"

namespace {

// A page that needs nothing from the driver.
template <class TPagina> TCreaPaginaWiz Semplice()
{
    // A lambda with no captures: each call builds a new page parented to Owner and leaves the
    // other TPaginaWiz fields at their defaults.
    return [](QWidget *Owner) { return TPaginaWiz{new TPagina(Owner)}; };
}

// A principal-party page: the driver ticks and reads its box for further parties.
template <class TPagina> TCreaPaginaWiz PaginaParte()
{
    return [](QWidget *Owner) {
        auto *P = new TPagina(Owner);
        // The second field is the page's edAltreParti, the box the driver ticks and reads for
        // further parties.
        return TPaginaWiz{P, P->edAltreParti};
    };
}

}   // namespace

TPagineWiz PagineNIR()
{
    TPagineWiz P;
    // The map is indexed by the wizard state. A state that never gets an assignment here has no
    // creator.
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
    // The summary page fills more fields than the others: the second field is null because it has
    // no further-parties box, the third is its edDesSave, and the fourth is a callback.
    P[swRiepilogo] = [](QWidget *Owner) {
        auto *R = new TFrmDlNIRRiepilogo(Owner);
        // The callback captures the page pointer R, so it passes a note record to ImpostaPagine of
        // this particular page instance.
        return TPaginaWiz{R, nullptr, R->edDesSave, [R](const TRecordNota &N) { R->ImpostaPagine(N); }};
    };
    return P;
}

bool AvviaNIRBarcode(const QString &NoteBase, const QByteArray &NoteXml, QWidget *Owner)
{
    // The wizard is local to this call and gets its own fresh map; Esegui's answer is passed back
    // unchanged.
    TWizardNIR Wizard(PagineNIR());
    return Wizard.Esegui(NoteBase, NoteXml, Owner);
}
