// The note being compiled: process-wide values, records and lists shared by the
// wizard pages, the XML writers and readers and the printable note. One wizard
// run owns them from PulisciNIR to the end of printing.
#pragma once

#include "Ctrls/KoLib.h"
#include "NIRTipi.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

// ---------------------------------------------------------------- types

// The side a party belongs to; tpConvenuto is also the counterparty side.
enum TTipoParteNIR { tpAttore, tpConvenuto, tpCustode, tpTerzoPignorato };

struct TValoriParte {
    QString IdParte;          // "AT1", "CO2"...; empty while the record is unused
    int32_t IdxNatura = -1;   // index in DesNatGiur
    QString CodNatura;
    QString DesNatura;
    QString Cognome;
    QString Nome;
    QString DataNascita = DataNulla;
    QString LuogoNascita;
    QString Indirizzo;
    QString Comune;
    QString Provincia;
    QString StatoProvenienza;
    QString EMail;
    QString Pec;
    Currency ImportoRichiesto;
    QString CodiceFiscale;
    QString NumIscrReg;
    bool AvvDefault = false;
    bool operator==(const TValoriParte &) const = default;
};
using TArValoriParte = QList<TValoriParte>;

// One entry of a numbered party list.
struct TArNIRParteEle {
    QString IdParte;
    int32_t Codice = 0;
    QString Descrizione;   // trim(Cognome + " " + Nome)
    bool operator==(const TArNIRParteEle &) const = default;
};
using TArNIRParte = QList<TArNIRParteEle>;

// Identifier given on reading -> reference used by the saved file.
struct TArNIRRefXMLIdEle {
    QString IdParte;
    QString RefXML;
    bool operator==(const TArNIRRefXMLIdEle &) const = default;
};
using TArNIRRefXMLId = QList<TArNIRRefXMLIdEle>;

struct TAvvRecapito {
    QString Indirizzo;
    QString Cap;
    QString Comune;
    QString Provincia;
    bool operator==(const TAvvRecapito &) const = default;
};
using TArAvvRecapito = QList<TAvvRecapito>;

struct TDatiAvvocato {
    QString Cognome;
    QString Nome;
    QString CodiceFiscale;
    QString TesseraNumero;
    QString NumAvvocato;
    QString EMail;
    QString Pec;
    TAvvRecapito Recapito;
    bool operator==(const TDatiAvvocato &) const = default;
};
using TArDatiAvvocato = QList<TDatiAvvocato>;

// Court fee.
struct TContribUni {
    int32_t Tipo = cuEsente;   // a TTipoContribUni; -1 when no option is chosen
    Currency Importo;
    bool ADebito = false;
    QString EstremiVersamento;
    bool operator==(const TContribUni &) const = default;
};

// Enforcement dates.
struct TDatePrecetto {
    QString DataNotificaPrecetto = DataNulla;
    Currency ImportoPrecetto;
    QString DataNotificaPreavviso = DataNulla;
    QString NumeroPignoramento;
    QString DataNotificaPignoramento = DataNulla;
    QString DataEsecuzionePignoramento = DataNulla;
    QString DataNotificaPignoramentoTerzo = DataNulla;
    bool operator==(const TDatePrecetto &) const = default;
};

// ---- degree
struct TDatiAppello {
    QString NumPrimoGrado;
    QString AnnoPrimoGrado;
    QString NumSentenza;
    QString AnnoSentenza;
    QString CodUfficioEmissione;
    QString Giudice;
    QString NumProcPendente;
    QString AnnoProcPendente;
    bool operator==(const TDatiAppello &) const = default;
};

struct TDatiOppDecIng {
    QString NumRicorso;
    QString AnnoRicorso;
    QString NumDecreto;
    QString AnnoDecreto;
    QString DataDecreto = DataNulla;
    bool operator==(const TDatiOppDecIng &) const = default;
};

struct TDatiRiasProcCaut {
    QString Numero;
    QString Anno;
    QString DataProvvedimento = DataNulla;
    bool operator==(const TDatiRiasProcCaut &) const = default;
};

// ---- resumption
struct TDatiRiaSenCas {
    QString CodUfficioCausaCassata;
    QString NumRicorso;
    QString AnnoRicorso;
    QString NumPrimoGrado;
    QString AnnoPrimoGrado;
    QString NumSentenza;
    QString AnnoSentenza;
    bool operator==(const TDatiRiaSenCas &) const = default;
};

struct TDatiRiassunzioneGDP {
    QString CodUfficioProvenienza;
    QString NumRiassunzione;
    QString AnnoRiassunzione;
    bool operator==(const TDatiRiassunzioneGDP &) const = default;
};

// ---- case-specific data
struct TPeriodico {
    int32_t IdxDiffusione = -1;
    QString CodDiffusione;
    QString DesDiffusione;
    int32_t IdxPeriodicita = -1;
    QString CodPeriodicita;
    QString DesPeriodicita;
    QString Periodo;
    QString Note;
    bool operator==(const TPeriodico &) const = default;
};
using TArPeriodico = QList<TPeriodico>;

struct TVerbaleOSA {
    QString NumeroVerbale;
    QString DataVerbale = DataNulla;
    int32_t IdxMotivazione = -1;
    QString Motivazione;
    QString PerditaPunti = QStringLiteral("0");
    bool operator==(const TVerbaleOSA &) const = default;
};
using TArVerbaleOSA = QList<TVerbaleOSA>;

// A tax bill or a prefect's order with the records it covers.
struct TCartellaOSA {
    QString Numero;
    TArVerbaleOSA Verbali;
    bool operator==(const TCartellaOSA &) const = default;
};
using TArCartellaOSA = QList<TCartellaOSA>;

struct TDatiSpecCausa0 {
    QString Numero;
    QString Anno;
    QString CodiceUfficio;
    QString CodiceOggetto;
    bool operator==(const TDatiSpecCausa0 &) const = default;
};

struct TDatiSpecCausa1 {
    QString DataSfratto = DataNulla;
    QString Provincia;
    bool PresenteInCapoluogo = false;
    bool operator==(const TDatiSpecCausa1 &) const = default;
};

struct TDatiSpecCausa2 {
    int32_t TipoDivorzio = 0;
    QString Parte1;
    QString Parte2;
    QString NumeroMatrimonio;
    QString RegistroMatrimonio;
    QString Serie;
    QString Citta;
    QString Provincia;
    QString DataCelebrazione = DataNulla;
    QString DataOmologazione = DataNulla;
    QString LuogoTrascrizione;
    QString AnnoRegistrazione;
    bool operator==(const TDatiSpecCausa2 &) const = default;
};

struct TDatiSpecCausa3_8 {
    QString TipoDecreto;   // value type: "A" = first item of the list
    TEsecutivita TipoEsecutivita = TEsecutivita::Nessuna;
    Currency ValoreRichiesto;
    bool operator==(const TDatiSpecCausa3_8 &) const = default;
};

struct TDatiSpecCausa4 {
    QString Titolo;
    QString Sede;
    QString LuogoPubblicazione;
    QString CognomeEditore;
    QString NomeEditore;
    QString CognomeDirResponsabile;
    QString NomeDirResponsabile;
    TArPeriodico Periodicita;
    bool operator==(const TDatiSpecCausa4 &) const = default;
};

struct TDatiSpecCausa5 {
    QString CognomeADprima;
    QString NomeADprima;
    QString LuogoNascita;
    QString DataNascita = DataNulla;
    QString CognomeADdopo;
    QString NomeADdopo;
    bool operator==(const TDatiSpecCausa5 &) const = default;
};

struct TDatiSpecCausa6 {
    QString TipoAttoIntroduttivo;
    QString CognomeDeCuis;
    QString NomeDeCuis;
    QString LuogoNascita;
    QString DataNascita = DataNulla;
    QString UltimoIndirizzo;
    QString LuogoDecesso;
    QString DataDecesso = DataNulla;
    QString CodiceFiscale;
    QString TipoTestamento;
    QString ParteCheAgisce;
    QString QualitaRappresentanza;
    bool operator==(const TDatiSpecCausa6 &) const = default;
};

struct TDatiSpecCausa7 {
    QString TipoAttoIntroduttivo;
    QString TipologiaRappresentato;
    QString CognomeRappresentato;
    QString NomeRappresentato;
    QString LuogoNascita;
    QString DataNascita = DataNulla;
    QString Indirizzo;
    QString Citta;
    bool operator==(const TDatiSpecCausa7 &) const = default;
};

struct TDatiSpecCausa9 {
    QString Cognome;
    QString Nome;
    QString DataNascita = DataNulla;
    QString LuogoNascita;
    QString UltimoDomicilio;
    bool operator==(const TDatiSpecCausa9 &) const = default;
};

struct TDatiSpecCausa10 {
    QString Cognome;
    QString Nome;
    QString LuogoNascita;
    QString DataNascita = DataNulla;
    QString Indirizzo;
    QString Citta;
    QString Domicilio;
    QString Nazionalita;
    bool operator==(const TDatiSpecCausa10 &) const = default;
};

struct TDatiSpecCausa11 {
    QString CognomeDenominazione;
    QString Nome;
    QString CodiceFiscale;
    QString IndirizzoSede;
    QString NumeroFallimento;
    bool operator==(const TDatiSpecCausa11 &) const = default;
};

struct TDatiSpecCausa12 {
    TArCartellaOSA Cartelle;
    TArCartellaOSA OrdPrefettizie;
    TArVerbaleOSA Verbali;   // records that belong to no bill or order
    bool operator==(const TDatiSpecCausa12 &) const = default;
};

struct TDatiSpecCausa13 {
    bool LesioniPersonali = false;
    bool operator==(const TDatiSpecCausa13 &) const = default;
};

struct TDatiSpecExArt615 {
    QStringList Cartelle;
    bool operator==(const TDatiSpecExArt615 &) const = default;
};

// ---- enforcement
struct TArTitoliEle {
    QString IdCreditore;
    int32_t IdxTipoTitolo = -1;
    QString Descrizione;
    bool operator==(const TArTitoliEle &) const = default;
};
using TArTitoli = QList<TArTitoliEle>;

struct TArBeniMobilEle {
    QString IdParte;
    int32_t IdxTipoBene = -1;
    QString TipoBene;
    QString Descrizione;
    QString Indirizzo;
    Currency Valore;
    bool operator==(const TArBeniMobilEle &) const = default;
};
using TArBeniMobil = QList<TArBeniMobilEle>;

struct TArBeniImmobilEle {
    QString IdBene;
    QString Indirizzo;
    QString NumeroCivico;
    QString Comune;
    QString Edificio;
    QString Scala;
    QString Interno;
    QString Piano;
    QString Descrizione;
    int32_t IdxTipoCatasto = -1;
    QString CodTipoCatasto;
    QString DesTipoCatasto;
    bool Classato = false;
    int32_t IdxTipoClasse = -1;
    QString TipoClasse;
    int32_t IdxTipoDenuncia = -1;
    QString CodTipoDenuncia;
    QString DesTipoDenuncia;
    QString NumeroDenuncia;
    QString AnnoDenuncia;
    QString DataDenuncia;
    int32_t IdxTipoArea = -1;
    QString CodTipoArea;
    QString DesTipoArea;
    Currency Area;         // held as numbers, never as the text of a box: the
    Currency NumeroVani;   // Italian "1.234,5" and the note's "1234.5" differ
    Currency MetriCubi;
    QString UnitaNegoziale;
    bool operator==(const TArBeniImmobilEle &) const = default;
};
using TArBeniImmobil = QList<TArBeniImmobilEle>;

struct TArCatastoEle {
    QString IdBene;
    QString Sezione;
    QString Foglio;
    QString Particella;
    QString SubParticella;
    QString Subalterno;
    QString Subalterno2;
    QString GraffatoCon;
    bool operator==(const TArCatastoEle &) const = default;
};
using TArCatasto = QList<TArCatastoEle>;

struct TArDirittiEle {
    QString IdParte;
    QString IdBene;
    int32_t IdxTipoDiritto = -1;
    QString Frazione;
    QString TotaleFrazioni;
    bool operator==(const TArDirittiEle &) const = default;
};
using TArDiritti = QList<TArDirittiEle>;

// ---- insolvency
struct TCreditoreAPC {
    QString Cognome;
    QString Nome;
    QString DataNascita = DataNulla;
    QString LuogoNascita;
    QString Indirizzo;
    QString Comune;
    QString Provincia;
    QString CodiceFiscale;
    // The kind of creditor its page shows: positions in GetCategorieCreditoreAPC()
    // and among that category's subcategories (-1 none).
    int32_t IdxCategoria = 0;
    int32_t IdxSottoCategoria = 0;
    bool operator==(const TCreditoreAPC &) const = default;
};

struct TDebitoreAPC {
    QString Denominazione;
    QString Cognome;
    QString Nome;
    QString CodiceFiscale;
    QString PartitaIVA;
    // The kind of business and legal form its page shows: positions in
    // DesTipoImpresa and DesRagioneSociale (-1 none).
    int32_t IdxTipoImpresa = 0;
    int32_t IdxRagioneSociale = 0;
    bool operator==(const TDebitoreAPC &) const = default;
};

// ---------------------------------------------------------------- the note

// Everything the note holds, as one value: PulisciNIR gives the model a fresh one,
// so that no field can be left out of the reset, and a test compares whole notes.
// The values that outlive a wizard run (gNIRNoDithering, gNIRFirstPage,
// gNIRLettoXmlSave) and the identifier counters are not part of it.
struct TNotaNIR {
    // Shared choices, written by the page that collects them.
    QString Sistema;   // register code (NIRTipi.h); empty: none chosen yet
    TTipoParteCitazione CodTipoParte = TTipoParteCitazione::Nessuna;   // filing side
    QString DesTipoParte;
    TTipoAtto CodTipoAtto = TTipoAtto::Nessuno;
    QString DesTipoAtto;
    TGradoAtto CodGradoAtto = TGradoAtto::Nessuno;
    QString DesGradoAtto;
    bool RiassunzioneSentCass = false;
    bool ExArt615 = false;
    QString CodUfficio;
    QString DesUfficio;
    QString DesUfficioParte1;
    QString DesUfficioParte2;
    QString CodOggetto;   // six-digit ministerial subject code
    QString DesOggetto;
    QString CodRuolo;   // rite: one or two digits, no leading zero
    QString DesRuolo;
    Currency ValoreControversia;
    bool Indeterminato = false;
    Currency ValoreRiconvenzionale;

    // Initial values of the pages that keep their own values (dates and fee,
    // degree, resumption, case-specific data): emptied here, filled on reopening.
    TContribUni ContribUni;
    // The value of the case the fee above goes with: the one the note held before
    // the act page first wrote its own (for a reopened note, the saved value).
    Currency ValoreContribUni;
    bool IndeterminatoContribUni = false;
    bool ValoreContribUniDato = false;
    TDatePrecetto DatePrecetto;
    QString DataNotifica = DataNulla;
    QString Data1Udi = DataNulla;
    QString DataRicorso = DataNulla;
    TDatiAppello DatiAppello;
    TDatiOppDecIng DatiOppDecIng;
    TDatiRiasProcCaut DatiRiasProcCaut;
    TDatiRiaSenCas DatiRiaSenCas;
    TDatiRiassunzioneGDP DatiRiassunzioneGDP;
    TDatiSpecCausa0 DatiSpecCausa0;
    TDatiSpecCausa1 DatiSpecCausa1;
    TDatiSpecCausa2 DatiSpecCausa2;
    TDatiSpecCausa3_8 DatiSpecCausa3_8;
    TDatiSpecCausa4 DatiSpecCausa4;
    TDatiSpecCausa5 DatiSpecCausa5;
    TDatiSpecCausa6 DatiSpecCausa6;
    TDatiSpecCausa7 DatiSpecCausa7;
    TDatiSpecCausa9 DatiSpecCausa9;
    TDatiSpecCausa10 DatiSpecCausa10;
    TDatiSpecCausa11 DatiSpecCausa11;
    TDatiSpecCausa12 DatiSpecCausa12;
    TDatiSpecCausa13 DatiSpecCausa13;
    TDatiSpecExArt615 DatiSpecExArt615;

    // Principal parties; the further parties are in the lists below.
    TValoriParte AttorePrinc;
    TValoriParte ConvenutoPrinc;
    TValoriParte CustodePrinc;
    TValoriParte TerzoPignoratoPrinc;

    // Insolvency notes.
    TCreditoreAPC CreditoreAPC;
    TDebitoreAPC DebitoreAPC;
    TTipoApertura TipoApertura = TTipoApertura::Nessuna;

    uint8_t TipoStampa = 0;   // kind of printout; 0 the ordinary note

    // Lists.
    TArDatiAvvocato ArAvvocati;   // element 0: the principal lawyer
    TArValoriParte ArAltriAttori;
    TArValoriParte ArAltriConvenuti;
    TArValoriParte ArAltriCustodi;
    TArValoriParte ArAltriTerziPignorati;
    // Numbered party lists derived from the parties (GeneraCodiciArNIRParti).
    TArNIRParte ArAttori;
    TArNIRParte ArControparti;
    TArNIRParte ArCustodi;
    TArNIRParte ArTerziPignorati;
    TArNIRParte ArEsecutati;
    // Enforcement notes.
    TArTitoli ArTitoli;
    TArBeniMobil ArBeniMobil;
    TArBeniImmobil ArBeniImmobil;
    TArCatasto ArCatasto;
    TArDiritti ArDiritti;

    bool operator==(const TNotaNIR &) const = default;
};

// The note of the wizard run.
extern TNotaNIR gNota;

// The model's names for the fields of the note: every page, writer and reader
// reads and writes the note through them.
inline QString &gNIRSistema = gNota.Sistema;
inline TTipoParteCitazione &gNIRCodTipoParte = gNota.CodTipoParte;
inline QString &gNIRDesTipoParte = gNota.DesTipoParte;
inline TTipoAtto &gNIRCodTipoAtto = gNota.CodTipoAtto;
inline QString &gNIRDesTipoAtto = gNota.DesTipoAtto;
inline TGradoAtto &gNIRCodGradoAtto = gNota.CodGradoAtto;
inline QString &gNIRDesGradoAtto = gNota.DesGradoAtto;
inline bool &gNIRRiassunzioneSentCass = gNota.RiassunzioneSentCass;
inline bool &gNIRExArt615 = gNota.ExArt615;
inline QString &gNIRCodUfficio = gNota.CodUfficio;
inline QString &gNIRDesUfficio = gNota.DesUfficio;
inline QString &gNIRDesUfficioParte1 = gNota.DesUfficioParte1;
inline QString &gNIRDesUfficioParte2 = gNota.DesUfficioParte2;
inline QString &gNIRCodOggetto = gNota.CodOggetto;
inline QString &gNIRDesOggetto = gNota.DesOggetto;
inline QString &gNIRCodRuolo = gNota.CodRuolo;
inline QString &gNIRDesRuolo = gNota.DesRuolo;
inline Currency &gNIRValoreControversia = gNota.ValoreControversia;
inline bool &gNIRIndeterminato = gNota.Indeterminato;
inline Currency &gNIRValoreRiconvenzionale = gNota.ValoreRiconvenzionale;
inline TContribUni &gNIRContribUni = gNota.ContribUni;
inline TDatePrecetto &gNIRDatePrecetto = gNota.DatePrecetto;
inline QString &gNIRDataNotifica = gNota.DataNotifica;
inline QString &gNIRData1Udi = gNota.Data1Udi;
inline QString &gNIRDataRicorso = gNota.DataRicorso;
inline TDatiAppello &gNIRDatiAppello = gNota.DatiAppello;
inline TDatiOppDecIng &gNIRDatiOppDecIng = gNota.DatiOppDecIng;
inline TDatiRiasProcCaut &gNIRDatiRiasProcCaut = gNota.DatiRiasProcCaut;
inline TDatiRiaSenCas &gNIRDatiRiaSenCas = gNota.DatiRiaSenCas;
inline TDatiRiassunzioneGDP &gNIRDatiRiassunzioneGDP = gNota.DatiRiassunzioneGDP;
inline TDatiSpecCausa0 &gNIRDatiSpecCausa0 = gNota.DatiSpecCausa0;
inline TDatiSpecCausa1 &gNIRDatiSpecCausa1 = gNota.DatiSpecCausa1;
inline TDatiSpecCausa2 &gNIRDatiSpecCausa2 = gNota.DatiSpecCausa2;
inline TDatiSpecCausa3_8 &gNIRDatiSpecCausa3_8 = gNota.DatiSpecCausa3_8;
inline TDatiSpecCausa4 &gNIRDatiSpecCausa4 = gNota.DatiSpecCausa4;
inline TDatiSpecCausa5 &gNIRDatiSpecCausa5 = gNota.DatiSpecCausa5;
inline TDatiSpecCausa6 &gNIRDatiSpecCausa6 = gNota.DatiSpecCausa6;
inline TDatiSpecCausa7 &gNIRDatiSpecCausa7 = gNota.DatiSpecCausa7;
inline TDatiSpecCausa9 &gNIRDatiSpecCausa9 = gNota.DatiSpecCausa9;
inline TDatiSpecCausa10 &gNIRDatiSpecCausa10 = gNota.DatiSpecCausa10;
inline TDatiSpecCausa11 &gNIRDatiSpecCausa11 = gNota.DatiSpecCausa11;
inline TDatiSpecCausa12 &gNIRDatiSpecCausa12 = gNota.DatiSpecCausa12;
inline TDatiSpecCausa13 &gNIRDatiSpecCausa13 = gNota.DatiSpecCausa13;
inline TDatiSpecExArt615 &gNIRDatiSpecExArt615 = gNota.DatiSpecExArt615;
inline TValoriParte &gNIRAttorePrinc = gNota.AttorePrinc;
inline TValoriParte &gNIRConvenutoPrinc = gNota.ConvenutoPrinc;
inline TValoriParte &gNIRCustodePrinc = gNota.CustodePrinc;
inline TValoriParte &gNIRTerzoPignoratoPrinc = gNota.TerzoPignoratoPrinc;
inline TCreditoreAPC &gNIRCreditoreAPC = gNota.CreditoreAPC;
inline TDebitoreAPC &gNIRDebitoreAPC = gNota.DebitoreAPC;
inline TTipoApertura &gNIRTipoApertura = gNota.TipoApertura;
inline uint8_t &gNIRTipoStampa = gNota.TipoStampa;
inline TArDatiAvvocato &gNIRArAvvocati = gNota.ArAvvocati;
inline TArValoriParte &gNIRArAltriAttori = gNota.ArAltriAttori;
inline TArValoriParte &gNIRArAltriConvenuti = gNota.ArAltriConvenuti;
inline TArValoriParte &gNIRArAltriCustodi = gNota.ArAltriCustodi;
inline TArValoriParte &gNIRArAltriTerziPignorati = gNota.ArAltriTerziPignorati;
inline TArNIRParte &gNIRArAttori = gNota.ArAttori;
inline TArNIRParte &gNIRArControparti = gNota.ArControparti;
inline TArNIRParte &gNIRArCustodi = gNota.ArCustodi;
inline TArNIRParte &gNIRArTerziPignorati = gNota.ArTerziPignorati;
inline TArNIRParte &gNIRArEsecutati = gNota.ArEsecutati;
inline TArTitoli &gNIRArTitoli = gNota.ArTitoli;
inline TArBeniMobil &gNIRArBeniMobil = gNota.ArBeniMobil;
inline TArBeniImmobil &gNIRArBeniImmobil = gNota.ArBeniImmobil;
inline TArCatasto &gNIRArCatasto = gNota.ArCatasto;
inline TArDiritti &gNIRArDiritti = gNota.ArDiritti;

// Survive PulisciNIR.
extern bool gNIRNoDithering;
extern bool gNIRFirstPage;
extern bool gNIRLettoXmlSave;

// Identifier counters: set by ResetIdNIR only.
extern int32_t gNIRAttoriCounter;
extern int32_t gNIRConvenutiCounter;
extern int32_t gNIRCustodiCounter;
extern int32_t gNIRTerziPignoratiCounter;
extern int32_t gNIRBeniImmobiliCounter;

// ---------------------------------------------------------------- operations

// The operations that read or change the note take it as a parameter; left out,
// it is the note of the wizard run.

// Resetting.
void PulisciNIR();
void SvuotaValoriParte(TValoriParte &Parte);
void SvuotaDatiAvvocato(TDatiAvvocato &Avvocato);
void SvuotaDatiCreditoreAPC(TCreditoreAPC &Creditore);
void SvuotaDatiDebitoreAPC(TDebitoreAPC &Debitore);
void ResetIdNIR();

// Identifiers.
QString GetNewIdParte(TTipoParteNIR Tipo, bool Principale);
QString GetNewIdBeniImm();
int IndexOfArNIRParte(const TArNIRParte &Lista, const QString &Id);
int IndexOfArBeniImmobili(const QString &Id, const TNotaNIR &Nota = gNota);

// Numbered party lists.
void CalcolaArNIRParteLow(TArNIRParte &Lista, const TValoriParte &Principale, const TArValoriParte &Altri);
void GetArAttori(TNotaNIR &Nota = gNota);
void GetArControparti(TNotaNIR &Nota = gNota);
void GetArCustodi(TNotaNIR &Nota = gNota);
void GetArTerziPignorati(TNotaNIR &Nota = gNota);
void GetArEsecutati(TNotaNIR &Nota = gNota);
// Numbers the parties for the XML. With Ricostruisci the four lists are rebuilt from
// the parties first, so that a party added after a page built its list is numbered too.
void GeneraCodiciArNIRParti(TNotaNIR &Nota, bool Ricostruisci);
void GeneraCodiciArNIRParti(bool Ricostruisci = false);
// Raise EKoError when Id is not in the list.
QString GetCodArNIRParte(const TArNIRParte &Lista, const QString &Id);
QString GetDesArNIRParte(const TArNIRParte &Lista, const QString &Id);

// Whether a further party (a list of them) is complete: its dialog would take it as
// it is. Made beside the rules of the party forms, in passi/PassoParte.cpp.
bool CheckDatiNIRAltreParti(TTipoParteNIR Tipo, const TValoriParte &Parte);
bool CheckDatiNIRArAltreParti(TTipoParteNIR Tipo, const TArValoriParte &Lista);

// Small conversions.
TRuoloParte GetTipoPartePrincipaleGDP(bool Attore, const TNotaNIR &Nota = gNota);
QString GetCodOggMT(const QString &Ruolo, const QString &Codice);
void ParseCodOggMT(const QString &Chiave, QString &Ruolo, QString &Materia, QString &Codice);
// The judicial offices as (code, description), in the order of the office table.
struct TUfficioCodDes {
    QString Codice;
    QString Descrizione;
};
using TArUfficioCodDes = QList<TUfficioCodDes>;
// The office table loaded at start-up is searched unless another list is
// installed here (tests install their own).
using TFornitoreUffici = TArUfficioCodDes (*)();
extern TFornitoreUffici gNIRFornitoreUffici;
// Searches the installed office table.
QString GetDesUfficioByCode(const QString &Codice, QString &Descrizione, QString &Descrizione2);
// The same search over a given list.
QString GetDesUfficioByCodeIn(const TArUfficioCodDes &Uffici, const QString &Codice, QString &Descrizione,
                              QString &Descrizione2);
void SpezzaNumProc(const QString &Testo, QString &Numero, QString &Anno);
QString GetIdByRefXML(const TArNIRRefXMLId &Mappa, const QString &Ref);
void SetParteNIRFromXML(TTipoParteNIR Tipo, TValoriParte &Principale, TArValoriParte &Altri,
                        const QString &Ref, TArNIRRefXMLId &Mappa, TValoriParte Parte);

// Whether a page is needed (and contributes to the XML).
bool GradoProcedimento_IsNecessario(const TNotaNIR &Nota = gNota);
bool DatiRiassunzione_IsNecessario(const TNotaNIR &Nota = gNota);
// Kind of case-specific data for the note's subject, degree and register.
TTipoDatiAggiuntivi GetTipoDatiAggiuntivi(const TNotaNIR &Nota = gNota);
bool DatiSpecificiCausa_IsNecessario(const TNotaNIR &Nota = gNota);
