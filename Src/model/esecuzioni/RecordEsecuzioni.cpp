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
        if (Nota.TipoApertura == QLatin1String("0000")) E.CreditoreAPC = RecordCreditoreAPCDaModello(Nota);
    }
    return E;
}

QString GetTipoAperturaAPC(const TRecordDatiConcorsuali &R)
{
    if (R.IdxTipoIscrizione != 0) return QStringLiteral("0003");
    static const char *const PerParte[] = {"0002", "0000", "0001", "0003", "0004"};
    if (R.IdxParteIstante < 0 || R.IdxParteIstante >= int(std::size(PerParte))) return QString();
    return QString::fromLatin1(PerParte[R.IdxParteIstante]);
}
