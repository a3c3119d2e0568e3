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
    R.IdxContribUni = IsContribUniEsente(Nota.ContribUni.Tipo) ? 0 : 1;
    R.ImportoContribUni = Nota.ContribUni.Importo;
    RegolaContribUniAPC(R);
    return R;
}

void RegolaContribUniAPC(TRecordDatiConcorsuali &R)
{
    if (R.IdxContribUni == 0) R.ImportoContribUni = Currency();
}

void ApplicaCalcoloContribUniAPC(TRecordDatiConcorsuali &R, Currency Importo)
{
    R.ImportoContribUni = Importo;
    R.IdxContribUni = Importo.IsZero() ? 0 : 1;
    RegolaContribUniAPC(R);
}

void ConfermaDatiConcorsuali(const TRecordDatiConcorsuali &R, Currency ValoreDebito)
{
    gNIRTipoApertura = GetTipoAperturaAPC(R);
    gNIRValoreControversia = ValoreDebito;
    gNIRContribUni.Tipo = R.IdxContribUni == 0 ? cuEsente : cuVersato;
    gNIRContribUni.Importo = R.IdxContribUni == 0 ? Currency() : R.ImportoContribUni;
}

TRecordDebitoreAPC RecordDebitoreAPCDaModello(const TNotaNIR &Nota)
{
    return {Nota.DebitoreAPC.IdxTipoImpresa, Nota.DebitoreAPC.IdxRagioneSociale};
}

TRecordCreditoreAPC RecordCreditoreAPCDaModello(const TNotaNIR &Nota)
{
    return {Nota.CreditoreAPC.IdxCategoria, Nota.CreditoreAPC.IdxSottoCategoria};
}
