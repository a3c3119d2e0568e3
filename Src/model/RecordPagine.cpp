#include "RecordPagine.h"

#include "NIRTabelleCodici.h"
#include "RegoleCausa.h"
#include "RegoleParti.h"
#include "RegoleSpecifici.h"

TRecordAttoIntroduttivo RecordAttoIntroduttivoDaModello(const TNotaNIR &N)
{
    return RecordAttoDaScelta(N.Sistema, SceltaAttoDaModello(N));
}

TRecordOggetto RecordOggettoDaModello(const TNotaNIR &N)
{
    // The page shows the subject as the register's list describes it; a subject the
    // list does not hold keeps what the note says.
    const int I = IndiceOggettoDelModello(N);
    if (I < 0) return TRecordOggetto{N.CodOggetto, N.DesOggetto, N.CodRuolo, N.DesRuolo};
    TRecordOggetto R = RecordOggettoDaVoce(I, N.Sistema);
    R.CodOggetto = N.CodOggetto;
    R.CodRuolo = N.CodRuolo;
    return R;
}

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

TRecordParte RecordParteDaModello(TTipoParteNIR Tipo, const TNotaNIR &N)
{
    const TValoriParte &M = PartePrincipale(Tipo, N);
    TRecordParte R;
    // A page that has no party yet shows empty boxes and the first nature.
    if (!M.IdParte.isEmpty()) R.Parte = M;
    int Idx = R.Parte.IdxNatura;
    if (Idx < 0 || Idx >= CodNatGiur.size()) Idx = 0;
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

// A coded list starts on its first item; a stored code selects its own line, and
// an unknown one leaves the list without a selection (empty code) or, for the
// lists that fall back, on the first item.
static QString CodiceSelezionato(const QStringList &Codici, const QString &Stored, bool IgnotoAlPrimo)
{
    if (Stored.isEmpty()) return Codici.value(0);
    if (Codici.contains(Stored)) return Stored;
    return IgnotoAlPrimo ? Codici.value(0) : QString();
}

static TDatiSpecCausa3_8 Decreto(const TDatiSpecCausa3_8 &M, int NumeroVoci)
{
    TDatiSpecCausa3_8 R;
    int Idx = 0;
    if (!M.TipoDecreto.isEmpty()) {
        const int i = M.TipoDecreto.at(0).unicode() - 'A';
        if (i >= 0 && i < NumeroVoci) Idx = i;
    }
    R.TipoDecreto = QChar(QLatin1Char('A').unicode() + Idx);
    R.TipoEsecutivita = M.TipoEsecutivita == TEsecutivita::NonEsecutivo ? TEsecutivita::NonEsecutivo
                                                                        : TEsecutivita::Esecutivo;
    R.ValoreRichiesto = M.ValoreRichiesto;
    return R;
}

QString DataDaMostrare(const QString &Data) { return Data.size() == 8 && DtValid(Data) ? Data : DataNulla; }

TRecordDatiSpecificiCausa RecordDatiSpecificiCausaDaModello(const TNotaNIR &N)
{
    TRecordDatiSpecificiCausa R;
    R.Causa0 = N.DatiSpecCausa0;
    R.DesUfficioCausa0 = DesUfficioCausaRiferimento(N.DatiSpecCausa0.CodiceUfficio);
    R.DesOggettoCausa0 = DesOggettoCausaRiferimento(N.DatiSpecCausa0.CodiceOggetto);
    R.Causa1 = N.DatiSpecCausa1;
    R.Causa2 = N.DatiSpecCausa2;
    // The subject page stores the description alone (CommitOggetto).
    R.TipoDivorzioVisibile = TipoDivorzioVisibile(N.DesOggetto);
    R.Causa3 = Decreto(N.DatiSpecCausa3_8, DesTipoValoreRichiesto_PN3.size());
    R.Causa8 = Decreto(N.DatiSpecCausa3_8, DesTipoValoreRichiesto_PN8.size());
    R.Causa4 = N.DatiSpecCausa4;
    R.Causa5 = N.DatiSpecCausa5;
    R.Causa6 = N.DatiSpecCausa6;
    R.Causa6.TipoAttoIntroduttivo = CodiceSelezionato(CodTipoAttoIntro_PN6,
                                                      N.DatiSpecCausa6.TipoAttoIntroduttivo, false);
    R.Causa6.TipoTestamento = CodiceSelezionato(CodTipoTestamento, N.DatiSpecCausa6.TipoTestamento, true);
    R.Causa6.ParteCheAgisce = CodiceSelezionato(CodParteCheAgisce, N.DatiSpecCausa6.ParteCheAgisce, false);
    R.Causa6.QualitaRappresentanza = CodiceSelezionato(CodQualitaRappr,
                                                       N.DatiSpecCausa6.QualitaRappresentanza, true);
    R.Causa7 = N.DatiSpecCausa7;
    R.Causa7.TipoAttoIntroduttivo = CodiceSelezionato(CodTipoAttoIntro_PN7,
                                                      N.DatiSpecCausa7.TipoAttoIntroduttivo, false);
    R.Causa7.TipologiaRappresentato = CodiceSelezionato(CodTipoRappr, N.DatiSpecCausa7.TipologiaRappresentato,
                                                        false);
    R.Causa9 = N.DatiSpecCausa9;
    R.Causa10 = N.DatiSpecCausa10;
    R.Causa11 = N.DatiSpecCausa11;
    R.Causa12 = N.DatiSpecCausa12;
    R.Causa13 = N.DatiSpecCausa13;
    R.ExArt615 = N.DatiSpecExArt615;
    return R;
}

TRecordNota RecordNotaDaModello(const TNotaNIR &Nota)
{
    TRecordNota N;
    N.AttoIntroduttivo = RecordAttoIntroduttivoDaModello(Nota);
    N.Oggetto = RecordOggettoDaModello(Nota);
    N.DateVersamento = RecordDateVersamentoDaModello(Nota);
    N.Attore = RecordParteDaModello(tpAttore, Nota);
    N.Convenuto = RecordParteDaModello(tpConvenuto, Nota);
    if (IsSIEC(Nota.Sistema)) {
        N.Custode = RecordParteDaModello(tpCustode, Nota);
        N.TerzoPignorato = RecordParteDaModello(tpTerzoPignorato, Nota);
    }
    N.GradoProcedimento = RecordGradoProcedimentoDaModello(Nota);
    N.DatiRiassunzione = RecordDatiRiassunzioneDaModello(Nota);
    N.DatiSpecificiCausa = RecordDatiSpecificiCausaDaModello(Nota);
    return N;
}
