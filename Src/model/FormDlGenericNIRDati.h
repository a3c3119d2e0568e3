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
    QString IdParte;            // "AT1", "CO2"...; empty while the record is unused
    int32_t IdxNatura = -1;     // index in DesNatGiur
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
};
using TArValoriParte = QList<TValoriParte>;

// One entry of a numbered party list.
struct TArNIRParteEle {
    QString IdParte;
    int32_t Codice = 0;
    QString Descrizione;        // trim(Cognome + " " + Nome)
};
using TArNIRParte = QList<TArNIRParteEle>;

// Identifier given on reading -> reference used by the saved file.
struct TArNIRRefXMLIdEle {
    QString IdParte;
    QString RefXML;
};
using TArNIRRefXMLId = QList<TArNIRRefXMLIdEle>;

struct TAvvRecapito {
    QString Indirizzo;
    QString Cap;
    QString Comune;
    QString Provincia;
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
};
using TArDatiAvvocato = QList<TDatiAvvocato>;

// Court fee.
struct TContribUni {
    int32_t Tipo = cuEsente;     // a TTipoContribUni; -1 when no option is chosen
    Currency Importo;
    bool ADebito = false;
    QString EstremiVersamento;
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
};

struct TDatiOppDecIng {
    QString NumRicorso;
    QString AnnoRicorso;
    QString NumDecreto;
    QString AnnoDecreto;
    QString DataDecreto = DataNulla;
};

struct TDatiRiasProcCaut {
    QString Numero;
    QString Anno;
    QString DataProvvedimento = DataNulla;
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
};

struct TDatiRiassunzioneGDP {
    QString CodUfficioProvenienza;
    QString NumRiassunzione;
    QString AnnoRiassunzione;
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
};
using TArPeriodico = QList<TPeriodico>;

struct TVerbaleOSA {
    QString NumeroVerbale;
    QString DataVerbale = DataNulla;
    int32_t IdxMotivazione = -1;
    QString Motivazione;
    QString PerditaPunti = QStringLiteral("0");
};
using TArVerbaleOSA = QList<TVerbaleOSA>;

// A tax bill or a prefect's order with the records it covers.
struct TCartellaOSA {
    QString Numero;
    TArVerbaleOSA Verbali;
};
using TArCartellaOSA = QList<TCartellaOSA>;

struct TDatiSpecCausa0 {
    QString Numero;
    QString Anno;
    QString CodiceUfficio;
    QString CodiceOggetto;
};

struct TDatiSpecCausa1 {
    QString DataSfratto = DataNulla;
    QString Provincia;
    bool PresenteInCapoluogo = false;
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
};

struct TDatiSpecCausa3_8 {
    QString TipoDecreto;        // value type: "A" = first item of the list
    QString TipoEsecutivita;    // "D" = not executive
    Currency ValoreRichiesto;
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
};

struct TDatiSpecCausa5 {
    QString CognomeADprima;
    QString NomeADprima;
    QString LuogoNascita;
    QString DataNascita = DataNulla;
    QString CognomeADdopo;
    QString NomeADdopo;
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
};

struct TDatiSpecCausa9 {
    QString Cognome;
    QString Nome;
    QString DataNascita = DataNulla;
    QString LuogoNascita;
    QString UltimoDomicilio;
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
};

struct TDatiSpecCausa11 {
    QString CognomeDenominazione;
    QString Nome;
    QString CodiceFiscale;
    QString IndirizzoSede;
    QString NumeroFallimento;
};

struct TDatiSpecCausa12 {
    TArCartellaOSA Cartelle;
    TArCartellaOSA OrdPrefettizie;
    TArVerbaleOSA Verbali;       // records that belong to no bill or order
};

struct TDatiSpecCausa13 {
    bool LesioniPersonali = false;
};

struct TDatiSpecExArt615 {
    QStringList Cartelle;
};

// ---- enforcement
struct TArTitoliEle {
    QString IdCreditore;
    int32_t IdxTipoTitolo = -1;
    QString Descrizione;
};
using TArTitoli = QList<TArTitoliEle>;

struct TArBeniMobilEle {
    QString IdParte;
    int32_t IdxTipoBene = -1;
    QString TipoBene;
    QString Descrizione;
    QString Indirizzo;
    Currency Valore;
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
};
using TArCatasto = QList<TArCatastoEle>;

struct TArDirittiEle {
    QString IdParte;
    QString IdBene;
    int32_t IdxTipoDiritto = -1;
    QString Frazione;
    QString TotaleFrazioni;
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
};

// ---------------------------------------------------------------- the note

extern QString gNIRSistema;
extern QString gNIRCodTipoParte;
extern QString gNIRDesTipoParte;
extern QString gNIRCodTipoAtto;
extern QString gNIRDesTipoAtto;
extern QString gNIRCodGradoAtto;
extern QString gNIRDesGradoAtto;
extern bool gNIRRiassunzioneSentCass;
extern bool gNIRExArt615;
extern QString gNIRCodUfficio;
extern QString gNIRDesUfficio;
extern QString gNIRDesUfficioParte1;
extern QString gNIRDesUfficioParte2;
extern QString gNIRCodOggetto;
extern QString gNIRDesOggetto;
extern QString gNIRCodRuolo;
extern QString gNIRDesRuolo;
extern Currency gNIRValoreControversia;
extern bool gNIRIndeterminato;
extern Currency gNIRValoreRiconvenzionale;
extern TContribUni gNIRContribUni;
extern TDatePrecetto gNIRDatePrecetto;
extern QString gNIRDataNotifica;
extern QString gNIRData1Udi;
extern QString gNIRDataRicorso;
extern TDatiAppello gNIRDatiAppello;
extern TDatiOppDecIng gNIRDatiOppDecIng;
extern TDatiRiasProcCaut gNIRDatiRiasProcCaut;
extern TDatiRiaSenCas gNIRDatiRiaSenCas;
extern TDatiRiassunzioneGDP gNIRDatiRiassunzioneGDP;
extern TDatiSpecCausa0 gNIRDatiSpecCausa0;
extern TDatiSpecCausa1 gNIRDatiSpecCausa1;
extern TDatiSpecCausa2 gNIRDatiSpecCausa2;
extern TDatiSpecCausa3_8 gNIRDatiSpecCausa3_8;
extern TDatiSpecCausa4 gNIRDatiSpecCausa4;
extern TDatiSpecCausa5 gNIRDatiSpecCausa5;
extern TDatiSpecCausa6 gNIRDatiSpecCausa6;
extern TDatiSpecCausa7 gNIRDatiSpecCausa7;
extern TDatiSpecCausa9 gNIRDatiSpecCausa9;
extern TDatiSpecCausa10 gNIRDatiSpecCausa10;
extern TDatiSpecCausa11 gNIRDatiSpecCausa11;
extern TDatiSpecCausa12 gNIRDatiSpecCausa12;
extern TDatiSpecCausa13 gNIRDatiSpecCausa13;
extern TDatiSpecExArt615 gNIRDatiSpecExArt615;
extern TValoriParte gNIRAttorePrinc;
extern TValoriParte gNIRConvenutoPrinc;
extern TValoriParte gNIRCustodePrinc;
extern TValoriParte gNIRTerzoPignoratoPrinc;
extern TCreditoreAPC gNIRCreditoreAPC;
extern TDebitoreAPC gNIRDebitoreAPC;
extern QString gNIRTipoApertura;
extern uint8_t gNIRTipoStampa;

// Survive PulisciNIR.
extern bool gNIRNoDithering;
extern bool gNIRFirstPage;
extern bool gNIRLettoXmlSave;

// Lists.
extern TArDatiAvvocato gNIRArAvvocati;      // element 0: the principal lawyer
extern TArValoriParte gNIRArAltriAttori;
extern TArValoriParte gNIRArAltriConvenuti;
extern TArValoriParte gNIRArAltriCustodi;
extern TArValoriParte gNIRArAltriTerziPignorati;
extern TArNIRParte gNIRArAttori;
extern TArNIRParte gNIRArControparti;
extern TArNIRParte gNIRArCustodi;
extern TArNIRParte gNIRArTerziPignorati;
extern TArNIRParte gNIRArEsecutati;
extern TArTitoli gNIRArTitoli;
extern TArBeniMobil gNIRArBeniMobil;
extern TArBeniImmobil gNIRArBeniImmobil;
extern TArCatasto gNIRArCatasto;
extern TArDiritti gNIRArDiritti;

// Identifier counters: set by ResetIdNIR only.
extern int32_t gNIRAttoriCounter;
extern int32_t gNIRConvenutiCounter;
extern int32_t gNIRCustodiCounter;
extern int32_t gNIRTerziPignoratiCounter;
extern int32_t gNIRBeniImmobiliCounter;

// ---------------------------------------------------------------- operations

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
int IndexOfArBeniImmobili(const QString &Id);

// Numbered party lists.
void CalcolaArNIRParteLow(TArNIRParte &Lista, const TValoriParte &Principale,
                          const TArValoriParte &Altri);
void GetArAttori();
void GetArControparti();
void GetArCustodi();
void GetArTerziPignorati();
void GetArEsecutati();
// Numbers the parties for the XML. With Ricostruisci the four lists are rebuilt from
// the parties first, so that a party added after a page built its list is numbered too.
void GeneraCodiciArNIRParti(bool Ricostruisci = false);
// Raise EKoError when Id is not in the list.
QString GetCodArNIRParte(const TArNIRParte &Lista, const QString &Id);
QString GetDesArNIRParte(const TArNIRParte &Lista, const QString &Id);

// Checks.
bool CheckDatiNIRAltreParti(TTipoParteNIR Tipo, const TValoriParte &Parte);
bool CheckDatiNIRArAltreParti(TTipoParteNIR Tipo, const TArValoriParte &Lista);

// Small conversions.
QString GetTipoPartePrincipaleGDP(bool Attore);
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
QString GetDesUfficioByCodeIn(const TArUfficioCodDes &Uffici, const QString &Codice,
                              QString &Descrizione, QString &Descrizione2);
void SpezzaNumProc(const QString &Testo, QString &Numero, QString &Anno);
QString GetIdByRefXML(const TArNIRRefXMLId &Mappa, const QString &Ref);
void SetParteNIRFromXML(TTipoParteNIR Tipo, TValoriParte &Principale, TArValoriParte &Altri,
                        const QString &Ref, TArNIRRefXMLId &Mappa, TValoriParte Parte);

// Whether a page is needed (and contributes to the XML).
bool GradoProcedimento_IsNecessario();
bool DatiRiassunzione_IsNecessario();
// Kind of case-specific data for the current subject, degree and register.
TTipoDatiAggiuntivi GetTipoDatiAggiuntivi();
bool DatiSpecificiCausa_IsNecessario();
