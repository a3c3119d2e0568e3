/*
 * Builds the starting records of the insolvency pages from the note and commits the proceedings
 * page back into the gNIR globals. On these pages the court fee is either exempt with a zero
 * amount or paid with an amount, and RegolaContribUniAPC keeps that rule after each change. The
 * petitioning party is found by trying the party items in turn through GetTipoAperturaAPC.
 */
#include "RegoleConcorsuali.h"

#include "FormDlGenericNIRDati.h"
#include "NIRTipi.h"

TRecordDatiConcorsuali RecordDatiConcorsualiDaModello(const TNotaNIR &Nota)
{
    TRecordDatiConcorsuali R;
    // The party whose petition gives the opening already chosen.
    for (int i = 0; i < 5; ++i) {
        TRecordDatiConcorsuali Prova;
        Prova.IdxParteIstante = i;
        if (Nota.TipoApertura != TTipoApertura::Nessuna && GetTipoAperturaAPC(Prova) == Nota.TipoApertura) {
            R.IdxParteIstante = i;
            break;
        }
    }
    // Every exemption kind becomes cuEsente, and any other kind becomes cuVersato.
    R.ContribUni.Tipo = IsContribUniEsente(Nota.ContribUni.Tipo) ? cuEsente : cuVersato;
    R.ContribUni.Importo = Nota.ContribUni.Importo;
    RegolaContribUniAPC(R);
    return R;
}

void RegolaContribUniAPC(TRecordDatiConcorsuali &R)
{
    if (IsContribUniEsente(R.ContribUni.Tipo)) R.ContribUni.Importo = Currency();
}

void ApplicaCalcoloContribUniAPC(TRecordDatiConcorsuali &R, Currency Importo)
{
    R.ContribUni.Importo = Importo;
    // For example, 0 gives Esente with a zero amount, and 98 gives Versato with 98.
    R.ContribUni.Tipo = Importo.IsZero() ? cuEsente : cuVersato;
    RegolaContribUniAPC(R);
}

void ConfermaDatiConcorsuali(const TRecordDatiConcorsuali &R, Currency ValoreDebito)
{
    gNIRTipoApertura = GetTipoAperturaAPC(R);
    gNIRValoreControversia = ValoreDebito;
    const bool Esente = IsContribUniEsente(R.ContribUni.Tipo);
    gNIRContribUni.Tipo = Esente ? cuEsente : cuVersato;
    // An exempt fee is saved as zero, whatever amount the record still holds.
    gNIRContribUni.Importo = Esente ? Currency() : R.ContribUni.Importo;
}

TRecordDebitoreAPC RecordDebitoreAPCDaModello(const TNotaNIR &Nota)
{
    return {Nota.DebitoreAPC.IdxTipoImpresa, Nota.DebitoreAPC.IdxRagioneSociale};
}

TRecordCreditoreAPC RecordCreditoreAPCDaModello(const TNotaNIR &Nota)
{
    return {Nota.CreditoreAPC.IdxCategoria, Nota.CreditoreAPC.IdxSottoCategoria};
}
