#include "RegoleProcedimento.h"

#include "Ctrls/KoCaratteri.h"
#include "Ctrls/KoLib.h"

namespace {

// A number or year box holds its text without the blanks around it.
void Numero(QString &S) { S = S.trimmed(); }

// The judge's box shows every letter in capitals.
QString Maiuscolo(const QString &S) { return KoApplicaCharCase(S.trimmed(), ccMaiuscolo); }

// The date editor shows no date for what is not one.
void Data(QString &D) { D = DataDaMostrare(D); }

}   // namespace

TRecordGradoProcedimento GradoProcedimentoMostrato(TRecordGradoProcedimento R)
{
    TDatiAppello &A = R.Appello;
    for (QString *S : {&A.NumPrimoGrado, &A.AnnoPrimoGrado, &A.NumSentenza, &A.AnnoSentenza,
                       &A.NumProcPendente, &A.AnnoProcPendente})
        Numero(*S);
    A.Giudice = Maiuscolo(A.Giudice);
    TDatiOppDecIng &O = R.OppDecIng;
    for (QString *S : {&O.NumRicorso, &O.AnnoRicorso, &O.NumDecreto, &O.AnnoDecreto})
        Numero(*S);
    Data(O.DataDecreto);
    TDatiRiasProcCaut &C = R.RiasProcCaut;
    Numero(C.Numero);
    Numero(C.Anno);
    Data(C.DataProvvedimento);
    return R;
}

TRecordDatiRiassunzione DatiRiassunzioneMostrati(TRecordDatiRiassunzione R)
{
    TDatiRiaSenCas &S = R.RiaSenCas;
    for (QString *T : {&S.NumRicorso, &S.AnnoRicorso, &S.NumPrimoGrado, &S.AnnoPrimoGrado, &S.NumSentenza,
                       &S.AnnoSentenza})
        Numero(*T);
    TDatiRiassunzioneGDP &G = R.RiassunzioneGDP;
    Numero(G.NumRiassunzione);
    Numero(G.AnnoRiassunzione);
    return R;
}
