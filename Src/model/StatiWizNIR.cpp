/*
 * Walks the wizard's one transition table: the rows of a state are tried in order, and the first
 * whose condition holds gives the next page. Conditions read the note's register, subject and
 * insolvency opening from the model, plus the further-parties box of the page just confirmed.
 * PercorsoWizNIR replays a whole run without widgets, from the register page to the summary,
 * skipping the pages the note does not need. RecordNotaDelPercorso then builds, one state at a
 * time, the records those pages would give from the model.
 */
#include "StatiWizNIR.h"

#include "NIRTipi.h"
#include "RegoleCausa.h"
#include "RegoleConcorsuali.h"
#include "RegoleParti.h"
#include "RegoleSpecifici.h"

#include <array>

namespace {

using C = TCondizioneWiz;

// Read top to bottom: the first row of a state whose condition holds gives the
// next state.
constexpr std::array<TTransizioneWiz, 41> Transizioni{{
    {swSelezioneSistema, swConcorsuali, C::SistemaAPC},
    {swSelezioneSistema, swEstremiAtto, C::Sempre},
    {swEstremiAtto, swOggetto, C::Sempre},
    {swOggetto, swDateEstremiVersamento, C::Sempre},
    {swDateEstremiVersamento, swDatiAttore, C::Sempre},
    {swDatiAttore, swDatiAltriAttori, C::AltreParti},
    {swDatiAttore, swDatiAvvocato, C::Sempre},
    {swDatiAltriAttori, swDatiAvvocato, C::Sempre},
    {swDatiAvvocato, swDatiConvenuto, C::NonAPC},
    {swDatiAvvocato, swRiepilogo, C::Apertura0002},
    {swDatiAvvocato, swDebitoreAPC, C::Sempre},
    {swDatiConvenuto, swDatiAltriConvenuti, C::AltreParti},
    {swDatiConvenuto, swGradoProcedimento, C::Sempre},
    {swDatiAltriConvenuti, swGradoProcedimento, C::Sempre},
    {swGradoProcedimento, swDatiRiassunzione, C::Sempre},
    {swDatiRiassunzione, swDatiSpecificiCausa, C::Sempre},
    {swDatiSpecificiCausa, swDatiCustode, C::MobiliareSIEC},
    {swDatiSpecificiCausa, swTitoli, C::ImmobiliareSIEC},
    {swDatiSpecificiCausa, swRiepilogo, C::Sempre},
    {swDatiCustode, swDatiAltriCustodi, C::AltreParti},
    {swDatiCustode, swDatiTerzoPignorato, C::Oggetto510002},
    {swDatiCustode, swTitoli, C::Sempre},
    {swDatiAltriCustodi, swDatiTerzoPignorato, C::Oggetto510002},
    {swDatiAltriCustodi, swTitoli, C::Sempre},
    {swDatiTerzoPignorato, swDatiAltriTerziPignorati, C::AltreParti},
    {swDatiTerzoPignorato, swTitoli, C::Sempre},
    {swDatiAltriTerziPignorati, swTitoli, C::Sempre},
    {swTitoli, swBeniImmobil, C::Oggetto610001},
    {swTitoli, swBeniMobil, C::Sempre},
    {swBeniMobil, swRiepilogo, C::Sempre},
    {swBeniImmobil, swCatasto, C::Sempre},
    {swCatasto, swDiritti, C::Sempre},
    {swDiritti, swRiepilogo, C::Sempre},
    {swConcorsuali, swCreditoreAPC, C::Apertura0000},
    {swConcorsuali, swDebitoreAPC, C::Apertura0002},
    {swConcorsuali, swDatiAvvocato, C::Sempre},
    {swDebitoreAPC, swDatiAvvocato, C::Apertura0002},
    {swDebitoreAPC, swRiepilogo, C::Sempre},
    {swCreditoreAPC, swDatiAvvocato, C::Sempre},
    {swRiepilogo, swStampa, C::Sempre},
    {swStampa, swEsci, C::Sempre},
}};

}   // namespace

// The span views the constexpr array in this file, so it stays valid for the whole program.
std::span<const TTransizioneWiz> TransizioniWiz() { return Transizioni; }

TContestoWiz ContestoWizDalModello(bool AltreParti)
{
    // Built from the model globals at each call, so the choice after a page sees what that page
    // just set.
    return {gNIRSistema, gNIRCodOggetto, gNIRTipoApertura, AltreParti};
}

bool CondizioneWizVera(TCondizioneWiz Cond, const TContestoWiz &X)
{
    switch (Cond) {
    case C::Sempre: return true;
    case C::SistemaAPC: return IsAPC(X.Sistema);
    case C::NonAPC: return !IsAPC(X.Sistema);
    case C::AltreParti: return X.AltreParti;
    case C::MobiliareSIEC: return IsSIEC(X.Sistema) && IsOggMobiliare(X.CodOggetto);
    case C::ImmobiliareSIEC: return IsSIEC(X.Sistema) && IsOggImmobiliare(X.CodOggetto);
    case C::Oggetto510002: return X.CodOggetto == sOggMobiliTerzo;
    case C::Oggetto610001: return IsOggImmobiliare(X.CodOggetto);
    case C::Apertura0000: return X.TipoApertura == TTipoApertura::Creditore;
    case C::Apertura0002: return X.TipoApertura == TTipoApertura::Debitore;
    }
    // Reached only for a value outside the enumeration, so a row holding such a condition never
    // matches.
    return false;
}

TStatoWiz ProssimoStatoWiz(TStatoWiz Stato, const TContestoWiz &X)
{
    // Example: swDatiAvvocato with register "APC" and a debtor's petition fails NonAPC and matches
    // Apertura0002, giving swRiepilogo. With a creditor's petition it falls to the Sempre row and
    // gives swDebitoreAPC.
    for (const TTransizioneWiz &T : Transizioni)
        if (T.Stato == Stato && CondizioneWizVera(T.Condizione, X)) return T.Prossimo;
    // Only a state with no row, such as swEsci, gets here, and it ends the run.
    return swEsci;
}

bool PaginaWizNecessaria(TStatoWiz Stato)
{
    switch (Stato) {
    case swGradoProcedimento: return GradoProcedimento_IsNecessario();
    case swDatiRiassunzione: return DatiRiassunzione_IsNecessario();
    case swDatiSpecificiCausa: return DatiSpecificiCausa_IsNecessario();
    default: return true;
    }
}

const TArValoriParte *AltrePartiWiz(TStatoWiz Stato)
{
    switch (Stato) {
    case swDatiAttore: return &gNIRArAltriAttori;
    case swDatiConvenuto: return &gNIRArAltriConvenuti;
    case swDatiCustode: return &gNIRArAltriCustodi;
    case swDatiTerzoPignorato: return &gNIRArAltriTerziPignorati;
    default: return nullptr;
    }
}

// Only the plaintiff's and the defendant's pages check their further parties; the custodian and
// the garnishee pages do not.
bool ControllaAltrePartiWiz(TStatoWiz Stato) { return Stato == swDatiAttore || Stato == swDatiConvenuto; }

bool AltrePartiDaMostrare(TStatoWiz Stato, bool Spuntata)
{
    // A ticked box always shows the list, whether or not the list is complete.
    if (Spuntata) return true;
    // An incomplete further party sends the user to its list.
    if (Stato == swDatiAttore) return !CheckDatiNIRArAltreParti(tpAttore, gNIRArAltriAttori);
    if (Stato == swDatiConvenuto) return !CheckDatiNIRArAltreParti(tpConvenuto, gNIRArAltriConvenuti);
    return false;
}

QList<TStatoWiz> PercorsoWizNIR()
{
    QList<TStatoWiz> Percorso;
    TStatoWiz S = swSelezioneSistema;
    // The size bound stops a cyclic table after at most NumStatiWiz (27) steps. Stopping at
    // swStampa leaves the print out of the path.
    while (S != swStampa && S != swEsci && Percorso.size() < NumStatiWiz) {
        // A page the note does not need is not added and passes an unticked box. Its rows are
        // still followed, so the walk goes on: an unneeded degree page still leads to
        // swDatiRiassunzione.
        bool AltreParti = false;
        if (PaginaWizNecessaria(S)) {
            Percorso << S;
            const TArValoriParte *Lista = AltrePartiWiz(S);
            // A non-empty list counts as a ticked box. Example: a defendant with two further
            // defendants gives AltreParti true, so the next page is swDatiAltriConvenuti.
            AltreParti = AltrePartiDaMostrare(S, Lista && !Lista->isEmpty());
        }
        S = ProssimoStatoWiz(S, ContestoWizDalModello(AltreParti));
    }
    return Percorso;
}

void RecordDelPasso(TStatoWiz S, TRecordNota &N)
{
    // E is a reference, so the enforcement records below are written straight into N.
    TRecordEsecuzioni &E = N.Esecuzioni;
    switch (S) {
    case swEstremiAtto: N.AttoIntroduttivo = RecordAttoIntroduttivoDaModello(); break;
    case swOggetto: N.Oggetto = RecordOggettoDaModello(); break;
    case swDateEstremiVersamento: N.DateVersamento = RecordDateVersamentoDaModello(); break;
    case swDatiAttore: N.Attore = RecordParteDaModello(tpAttore); break;
    case swDatiConvenuto: N.Convenuto = RecordParteDaModello(tpConvenuto); break;
    case swDatiCustode: N.Custode = RecordParteDaModello(tpCustode); break;
    case swDatiTerzoPignorato: N.TerzoPignorato = RecordParteDaModello(tpTerzoPignorato); break;
    case swGradoProcedimento: N.GradoProcedimento = RecordGradoProcedimentoDaModello(); break;
    case swDatiRiassunzione: N.DatiRiassunzione = RecordDatiRiassunzioneDaModello(); break;
    case swDatiSpecificiCausa: N.DatiSpecificiCausa = RecordDatiSpecificiCausaDaModello(); break;
    // The enforcement list pages take their rows from the model; emplace only sets a
    // default-constructed record to mark that the page was on the path.
    case swTitoli: E.Titoli.emplace(); break;
    case swBeniMobil: E.BeniMobil.emplace(); break;
    case swBeniImmobil: E.BeniImmobil.emplace(); break;
    case swCatasto: E.Catasto.emplace(); break;
    case swDiritti: E.Diritti.emplace(); break;
    case swConcorsuali: E.DatiConcorsuali = RecordDatiConcorsualiDaModello(); break;
    case swDebitoreAPC: E.DebitoreAPC = RecordDebitoreAPCDaModello(); break;
    case swCreditoreAPC: E.CreditoreAPC = RecordCreditoreAPCDaModello(); break;
    default: break;   // lists and lawyers live in the model
    }
}

TRecordNota RecordNotaDelPercorso(const QList<TStatoWiz> &Percorso)
{
    TRecordNota N;
    // Each state fills only its own member, so members of states left off the path keep their
    // default value.
    for (TStatoWiz S : Percorso)
        RecordDelPasso(S, N);
    return N;
}
