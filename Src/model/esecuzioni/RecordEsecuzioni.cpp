// The enforcement and insolvency pages' records from the model.
#include "RecordEsecuzioni.h"

#include "Src/model/FormDlGenericNIRDati.h"
#include "Src/model/RegoleConcorsuali.h"

#include <iterator>

TRecordEsecuzioni RecordEsecuzioniDaModello(const TNotaNIR &Nota)
{
    TRecordEsecuzioni E;
    if (IsSIEC(Nota.Sistema)) {
        const bool Mobili = IsOggMobiliare(Nota.CodOggetto);
        const bool Immobili = IsOggImmobiliare(Nota.CodOggetto);
        if (Mobili || Immobili) E.Titoli = TRecordTitoli{};
        if (Mobili) E.BeniMobil = TRecordBeniMobil{};
        if (Immobili) {
            E.BeniImmobil = TRecordBeniImmobil{};
            E.Catasto = TRecordCatasto{};
            E.Diritti = TRecordDiritti{};
        }
    } else if (IsAPC(Nota.Sistema)) {
        E.DatiConcorsuali = RecordDatiConcorsualiDaModello(Nota);
        E.DebitoreAPC = RecordDebitoreAPCDaModello(Nota);
        if (Nota.TipoApertura == TTipoApertura::Creditore) E.CreditoreAPC = RecordCreditoreAPCDaModello(Nota);
    }
    return E;
}

TTipoApertura GetTipoAperturaAPC(const TRecordDatiConcorsuali &R)
{
    using enum TTipoApertura;
    if (R.IdxTipoIscrizione != 0) return Ufficio;
    // By rgParteIstante's items: "Debitore", "Creditore", "Pubblico Ministero", "Ufficio", "Curatore".
    static constexpr TTipoApertura PerParte[] = {Debitore, Creditore, PubblicoMinistero, Ufficio, Curatore};
    if (R.IdxParteIstante < 0 || R.IdxParteIstante >= int(std::size(PerParte))) return Nessuna;
    return PerParte[R.IdxParteIstante];
}
