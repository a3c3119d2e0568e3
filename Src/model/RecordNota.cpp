/*
 * Seeds every page's record from the note without windows, handing each page to its own DaModello
 * function from the rule headers. Standard pages and enforcement or insolvency pages are gathered
 * separately, and a page that the note's path does not visit is left absent.
 */
#include "RecordNota.h"

#include "RegoleCausa.h"
#include "RegoleConcorsuali.h"
#include "RegoleParti.h"
#include "RegoleSpecifici.h"

TRecordNota RecordNotaDaModello(const TNotaNIR &Nota)
{
    TRecordNota N;
    N.AttoIntroduttivo = RecordAttoIntroduttivoDaModello(Nota);
    N.Oggetto = RecordOggettoDaModello(Nota);
    N.DateVersamento = RecordDateVersamentoDaModello(Nota);
    N.Attore = RecordParteDaModello(tpAttore, Nota);
    N.Convenuto = RecordParteDaModello(tpConvenuto, Nota);
    // Under any other register the custodian and garnished-third-party records stay absent, so
    // nothing of those pages is written.
    if (IsSIEC(Nota.Sistema)) {
        N.Custode = RecordParteDaModello(tpCustode, Nota);
        N.TerzoPignorato = RecordParteDaModello(tpTerzoPignorato, Nota);
    }
    N.GradoProcedimento = RecordGradoProcedimentoDaModello(Nota);
    N.DatiRiassunzione = RecordDatiRiassunzioneDaModello(Nota);
    N.DatiSpecificiCausa = RecordDatiSpecificiCausaDaModello(Nota);
    return N;
}

// The SIEC records are default-built and only mark the pages as present, since their lists come
// from the note. A movable subject gets the titles and movable goods pages, an immovable one the
// titles, immovable goods, cadastre and rights pages.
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
        // The opening comes from Nota.TipoApertura; the creditor's page exists only for a
        // creditor's petition.
        if (Nota.TipoApertura == TTipoApertura::Creditore) E.CreditoreAPC = RecordCreditoreAPCDaModello(Nota);
    }
    return E;
}
