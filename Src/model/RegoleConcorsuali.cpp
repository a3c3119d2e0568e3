#include "RegoleConcorsuali.h"

#include "FormDlGenericNIRDati.h"
#include "NIRTipi.h"

TRecordDatiConcorsuali RecordDatiConcorsualiDaModello()
{
    TRecordDatiConcorsuali R;
    // The party whose petition gives the opening already chosen.
    for (int i = 0; i < 5; ++i) {
        TRecordDatiConcorsuali Prova;
        Prova.IdxParteIstante = i;
        if (!gNIRTipoApertura.isEmpty() && GetTipoAperturaAPC(Prova) == gNIRTipoApertura) {
            R.IdxParteIstante = i;
            break;
        }
    }
    R.IdxContribUni = IsContribUniEsente(gNIRContribUni.Tipo) ? 0 : 1;
    R.ImportoContribUni = gNIRContribUni.Importo;
    RegolaContribUniAPC(R);
    return R;
}

void RegolaContribUniAPC(TRecordDatiConcorsuali &R)
{
    if (R.IdxContribUni == 0)
        R.ImportoContribUni = Currency();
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

TRecordDebitoreAPC RecordDebitoreAPCDaModello()
{
    return {gNIRDebitoreAPC.IdxTipoImpresa, gNIRDebitoreAPC.IdxRagioneSociale};
}

TRecordCreditoreAPC RecordCreditoreAPCDaModello()
{
    return {gNIRCreditoreAPC.IdxCategoria, gNIRCreditoreAPC.IdxSottoCategoria};
}
