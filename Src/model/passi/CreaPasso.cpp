// The step of each state. Apart from Passi.cpp because it includes every step's
// header: the walk over the steps needs none of them.
#include "Passi.h"
#include "PassiConcorsuali.h"
#include "PassiEsecuzioni.h"
#include "PassoAvvocato.h"
#include "PassoCausa.h"
#include "PassoDate.h"
#include "PassoParte.h"

// Made beside their own classes, which are also reached by the reprint's rules.
std::unique_ptr<TPasso> CreaPassoGrado();
std::unique_ptr<TPasso> CreaPassoRiassunzione();
std::unique_ptr<TPasso> CreaPassoSpecifici();

// Each call builds a fresh step owned by the caller, so nothing held by a previous step object
// carries over.
std::unique_ptr<TPasso> CreaPasso(TStatoWiz Stato)
{
    switch (Stato) {
    case swSelezioneSistema: return std::make_unique<TPassoSelezioneSistema>();
    case swEstremiAtto: return std::make_unique<TPassoEstremiAtto>();
    case swOggetto: return std::make_unique<TPassoOggetto>();
    case swDateEstremiVersamento: return std::make_unique<TPassoDateVersamento>();
    // The four single-party pages share one class, told apart by the party type passed in. The
    // four "other parties" pages do the same with TPassoAltreParti.
    case swDatiAttore: return std::make_unique<TPassoParte>(tpAttore);
    case swDatiConvenuto: return std::make_unique<TPassoParte>(tpConvenuto);
    case swDatiCustode: return std::make_unique<TPassoParte>(tpCustode);
    case swDatiTerzoPignorato: return std::make_unique<TPassoParte>(tpTerzoPignorato);
    case swDatiAltriAttori: return std::make_unique<TPassoAltreParti>(tpAttore);
    case swDatiAltriConvenuti: return std::make_unique<TPassoAltreParti>(tpConvenuto);
    case swDatiAltriCustodi: return std::make_unique<TPassoAltreParti>(tpCustode);
    case swDatiAltriTerziPignorati: return std::make_unique<TPassoAltreParti>(tpTerzoPignorato);
    case swDatiAvvocato: return std::make_unique<TPassoAvvocato>();
    case swRiepilogo: return std::make_unique<TPassoRiepilogo>();
    case swGradoProcedimento: return CreaPassoGrado();
    case swDatiRiassunzione: return CreaPassoRiassunzione();
    case swDatiSpecificiCausa: return CreaPassoSpecifici();
    case swTitoli:
    case swBeniMobil:
    case swBeniImmobil:
    case swCatasto:
    // The five list pages share one class, which keeps Stato and switches on it for seeding,
    // checks and record.
    case swDiritti: return std::make_unique<TPassoElencoEsecuzioni>(Stato);
    case swConcorsuali: return std::make_unique<TPassoDatiConcorsuali>();
    case swDebitoreAPC: return std::make_unique<TPassoDebitoreAPC>();
    case swCreditoreAPC: return std::make_unique<TPassoCreditoreAPC>();
    // A state with no step, such as the print or the exit, gives null. PercorriPassi then falls
    // back to PaginaWizNecessaria and RecordDelPasso for it.
    default: return nullptr;
    }
}
