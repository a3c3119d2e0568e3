/*
 * Copies the note's committed values into the date, degree and resumption records. Each office
 * code stored in the note is turned into its description by a reference lookup.
 */
#include "RecordPagine.h"

#include "Src/refdata/AppLib.h"

TRecordDateVersamento RecordDateVersamentoDaModello(const TNotaNIR &N)
{
    TRecordDateVersamento R;
    R.DataNotifica = N.DataNotifica;
    R.Data1Udi = N.Data1Udi;
    R.DataRicorso = N.DataRicorso;
    R.ContribUni = N.ContribUni;
    R.DatePrecetto = N.DatePrecetto;
    return R;
}

// GetDesUfficioByCode fills two description parts that are thrown away; only its return value is
// kept.
static QString DescrizioneUfficio(const QString &Codice)
{
    QString Des, Des2;
    return GetDesUfficioByCode(Codice, Des, Des2);
}

TRecordGradoProcedimento RecordGradoProcedimentoDaModello(const TNotaNIR &N)
{
    TRecordGradoProcedimento R;
    R.Appello = N.DatiAppello;
    R.DesUfficioEmissione = DescrizioneUfficio(N.DatiAppello.CodUfficioEmissione);
    R.OppDecIng = N.DatiOppDecIng;
    R.RiasProcCaut = N.DatiRiasProcCaut;
    return R;
}

TRecordDatiRiassunzione RecordDatiRiassunzioneDaModello(const TNotaNIR &N)
{
    TRecordDatiRiassunzione R;
    R.RiaSenCas = N.DatiRiaSenCas;
    R.DesUfficioCausaCassata = DescrizioneUfficio(N.DatiRiaSenCas.CodUfficioCausaCassata);
    R.RiassunzioneGDP = N.DatiRiassunzioneGDP;
    R.DesUfficioProvenienza = DescrizioneUfficio(N.DatiRiassunzioneGDP.CodUfficioProvenienza);
    return R;
}

// Only an 8-character text that DtValid accepts is shown. Any other length gives DataNulla without
// DtValid being asked.
QString DataDaMostrare(const QString &Data) { return Data.size() == 8 && DtValid(Data) ? Data : DataNulla; }
