#include "RecordPagine.h"

#include "NIRTabelleCodici.h"
#include "RegoleCausa.h"
#include "RegoleParti.h"
#include "RegoleSpecifici.h"

TRecordAttoIntroduttivo RecordAttoIntroduttivoDaModello()
{
    return RecordAttoDaScelta(gNIRSistema, SceltaAttoDaModello());
}

TRecordOggetto RecordOggettoDaModello()
{
    // The page shows the subject as the register's list describes it; a subject the
    // list does not hold keeps what the note says.
    const int I = IndiceOggettoDelModello();
    if (I < 0)
        return TRecordOggetto{gNIRCodOggetto, gNIRDesOggetto, gNIRCodRuolo, gNIRDesRuolo};
    TRecordOggetto R = RecordOggettoDaVoce(I);
    R.CodOggetto = gNIRCodOggetto;
    R.CodRuolo = gNIRCodRuolo;
    return R;
}

TRecordDateVersamento RecordDateVersamentoDaModello()
{
    TRecordDateVersamento R;
    R.DataNotifica = gNIRDataNotifica;
    R.Data1Udi = gNIRData1Udi;
    R.DataRicorso = gNIRDataRicorso;
    R.ContribUni = gNIRContribUni;
    R.DatePrecetto = gNIRDatePrecetto;
    return R;
}

TRecordParte RecordParteDaModello(TTipoParteNIR Tipo)
{
    const TValoriParte &M = PartePrincipale(Tipo);
    TRecordParte R;
    // A page that has no party yet shows empty boxes and the first nature.
    if (!M.IdParte.isEmpty())
        R.Parte = M;
    int Idx = R.Parte.IdxNatura;
    if (Idx < 0 || Idx >= CodNatGiur.size())
        Idx = 0;
    R.Parte.IdxNatura = Idx;
    R.Parte.CodNatura = CodNatGiur[Idx];
    R.Parte.DesNatura = DesNatGiur[Idx];
    R.Parte.AvvDefault = false;
    R.DesNatura = DesNatGiur[Idx];
    return R;
}

static QString DescrizioneUfficio(const QString &Codice)
{
    QString Des, Des2;
    return GetDesUfficioByCode(Codice, Des, Des2);
}

TRecordGradoProcedimento RecordGradoProcedimentoDaModello()
{
    TRecordGradoProcedimento R;
    R.Appello = gNIRDatiAppello;
    R.DesUfficioEmissione = DescrizioneUfficio(gNIRDatiAppello.CodUfficioEmissione);
    R.OppDecIng = gNIRDatiOppDecIng;
    R.RiasProcCaut = gNIRDatiRiasProcCaut;
    return R;
}

TRecordDatiRiassunzione RecordDatiRiassunzioneDaModello()
{
    TRecordDatiRiassunzione R;
    R.RiaSenCas = gNIRDatiRiaSenCas;
    R.DesUfficioCausaCassata = DescrizioneUfficio(gNIRDatiRiaSenCas.CodUfficioCausaCassata);
    R.RiassunzioneGDP = gNIRDatiRiassunzioneGDP;
    R.DesUfficioProvenienza = DescrizioneUfficio(gNIRDatiRiassunzioneGDP.CodUfficioProvenienza);
    return R;
}

// A coded list starts on its first item; a stored code selects its own line, and
// an unknown one leaves the list without a selection (empty code) or, for the
// lists that fall back, on the first item.
static QString CodiceSelezionato(const QStringList &Codici, const QString &Stored,
                                 bool IgnotoAlPrimo)
{
    if (Stored.isEmpty())
        return Codici.value(0);
    if (Codici.contains(Stored))
        return Stored;
    return IgnotoAlPrimo ? Codici.value(0) : QString();
}

static TDatiSpecCausa3_8 Decreto(const TDatiSpecCausa3_8 &M, int NumeroVoci)
{
    TDatiSpecCausa3_8 R;
    int Idx = 0;
    if (!M.TipoDecreto.isEmpty()) {
        const int i = M.TipoDecreto.at(0).unicode() - 'A';
        if (i >= 0 && i < NumeroVoci)
            Idx = i;
    }
    R.TipoDecreto = QChar(QLatin1Char('A').unicode() + Idx);
    R.TipoEsecutivita = M.TipoEsecutivita == QLatin1String("D") ? QStringLiteral("D")
                                                                : QStringLiteral("A");
    R.ValoreRichiesto = M.ValoreRichiesto;
    return R;
}

TRecordDatiSpecificiCausa RecordDatiSpecificiCausaDaModello()
{
    TRecordDatiSpecificiCausa R;
    R.Causa0 = gNIRDatiSpecCausa0;
    R.DesUfficioCausa0 = DesUfficioCausaRiferimento(gNIRDatiSpecCausa0.CodiceUfficio);
    R.DesOggettoCausa0 = DesOggettoCausaRiferimento(gNIRDatiSpecCausa0.CodiceOggetto);
    R.Causa1 = gNIRDatiSpecCausa1;
    R.Causa2 = gNIRDatiSpecCausa2;
    // The subject page stores the description alone (CommitOggetto).
    R.TipoDivorzioVisibile = TipoDivorzioVisibile(gNIRDesOggetto);
    R.Causa3 = Decreto(gNIRDatiSpecCausa3_8, DesTipoValoreRichiesto_PN3.size());
    R.Causa8 = Decreto(gNIRDatiSpecCausa3_8, DesTipoValoreRichiesto_PN8.size());
    R.Causa4 = gNIRDatiSpecCausa4;
    R.Causa5 = gNIRDatiSpecCausa5;
    R.Causa6 = gNIRDatiSpecCausa6;
    R.Causa6.TipoAttoIntroduttivo =
        CodiceSelezionato(CodTipoAttoIntro_PN6, gNIRDatiSpecCausa6.TipoAttoIntroduttivo, false);
    R.Causa6.TipoTestamento =
        CodiceSelezionato(CodTipoTestamento, gNIRDatiSpecCausa6.TipoTestamento, true);
    R.Causa6.ParteCheAgisce =
        CodiceSelezionato(CodParteCheAgisce, gNIRDatiSpecCausa6.ParteCheAgisce, false);
    R.Causa6.QualitaRappresentanza =
        CodiceSelezionato(CodQualitaRappr, gNIRDatiSpecCausa6.QualitaRappresentanza, true);
    R.Causa7 = gNIRDatiSpecCausa7;
    R.Causa7.TipoAttoIntroduttivo =
        CodiceSelezionato(CodTipoAttoIntro_PN7, gNIRDatiSpecCausa7.TipoAttoIntroduttivo, false);
    R.Causa7.TipologiaRappresentato =
        CodiceSelezionato(CodTipoRappr, gNIRDatiSpecCausa7.TipologiaRappresentato, false);
    R.Causa9 = gNIRDatiSpecCausa9;
    R.Causa10 = gNIRDatiSpecCausa10;
    R.Causa11 = gNIRDatiSpecCausa11;
    R.Causa12 = gNIRDatiSpecCausa12;
    R.Causa13 = gNIRDatiSpecCausa13;
    R.ExArt615 = gNIRDatiSpecExArt615;
    return R;
}

TRecordNota RecordNotaDaModello()
{
    TRecordNota N;
    N.AttoIntroduttivo = RecordAttoIntroduttivoDaModello();
    N.Oggetto = RecordOggettoDaModello();
    N.DateVersamento = RecordDateVersamentoDaModello();
    N.Attore = RecordParteDaModello(tpAttore);
    N.Convenuto = RecordParteDaModello(tpConvenuto);
    if (IsSIEC(gNIRSistema)) {
        N.Custode = RecordParteDaModello(tpCustode);
        N.TerzoPignorato = RecordParteDaModello(tpTerzoPignorato);
    }
    N.GradoProcedimento = RecordGradoProcedimentoDaModello();
    N.DatiRiassunzione = RecordDatiRiassunzioneDaModello();
    N.DatiSpecificiCausa = RecordDatiSpecificiCausaDaModello();
    return N;
}
