#include "RegoleConcorsuali.h"

#include "FormDlGenericNIRDati.h"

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
}

TRecordDebitoreAPC RecordDebitoreAPCDaModello() { return TRecordDebitoreAPC{}; }

TRecordCreditoreAPC RecordCreditoreAPCDaModello() { return TRecordCreditoreAPC{}; }
