// The opening of an insolvency proceeding from its page's record.
#include "RecordEsecuzioni.h"

#include "Src/model/FormDlGenericNIRDati.h"

#include <iterator>

TTipoApertura GetTipoAperturaAPC(const TRecordDatiConcorsuali &R)
{
    using enum TTipoApertura;
    if (R.IdxTipoIscrizione != 0) return Ufficio;
    // By rgParteIstante's items: "Debitore", "Creditore", "Pubblico Ministero", "Ufficio", "Curatore".
    static constexpr TTipoApertura PerParte[] = {Debitore, Creditore, PubblicoMinistero, Ufficio, Curatore};
    if (R.IdxParteIstante < 0 || R.IdxParteIstante >= int(std::size(PerParte))) return Nessuna;
    return PerParte[R.IdxParteIstante];
}
