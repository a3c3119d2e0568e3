// The step of each state. Apart from Passo.cpp because every step's header
// includes Passo.h: the two in one module would include each other.
#include "Passo.h"
#include "PassoAvvocato.h"
#include "PassoCausa.h"
#include "PassoDate.h"
#include "PassoParte.h"

std::unique_ptr<TPasso> CreaPasso(TStatoWiz Stato)
{
    switch (Stato) {
    case swSelezioneSistema: return std::make_unique<TPassoSelezioneSistema>();
    case swEstremiAtto: return std::make_unique<TPassoEstremiAtto>();
    case swOggetto: return std::make_unique<TPassoOggetto>();
    case swDateEstremiVersamento: return std::make_unique<TPassoDateVersamento>();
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
    default: return nullptr;
    }
}
