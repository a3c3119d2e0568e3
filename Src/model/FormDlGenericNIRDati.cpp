#include "FormDlGenericNIRDati.h"

#include "AppLib.h"

#include "NIRTabelleCodici.h"

QString gNIRSistema;
QString gNIRCodTipoParte;
QString gNIRDesTipoParte;
QString gNIRCodTipoAtto;
QString gNIRDesTipoAtto;
QString gNIRCodGradoAtto;
QString gNIRDesGradoAtto;
bool gNIRRiassunzioneSentCass = false;
bool gNIRExArt615 = false;
QString gNIRCodUfficio;
QString gNIRDesUfficio;
QString gNIRDesUfficioParte1;
QString gNIRDesUfficioParte2;
QString gNIRCodOggetto;
QString gNIRDesOggetto;
QString gNIRCodRuolo;
QString gNIRDesRuolo;
Currency gNIRValoreControversia;
bool gNIRIndeterminato = false;
Currency gNIRValoreRiconvenzionale;
TContribUni gNIRContribUni;
TDatePrecetto gNIRDatePrecetto;
QString gNIRDataNotifica = DataNulla;
QString gNIRData1Udi = DataNulla;
QString gNIRDataRicorso = DataNulla;
TDatiAppello gNIRDatiAppello;
TDatiOppDecIng gNIRDatiOppDecIng;
TDatiRiasProcCaut gNIRDatiRiasProcCaut;
TDatiRiaSenCas gNIRDatiRiaSenCas;
TDatiRiassunzioneGDP gNIRDatiRiassunzioneGDP;
TDatiSpecCausa0 gNIRDatiSpecCausa0;
TDatiSpecCausa1 gNIRDatiSpecCausa1;
TDatiSpecCausa2 gNIRDatiSpecCausa2;
TDatiSpecCausa3_8 gNIRDatiSpecCausa3_8;
TDatiSpecCausa4 gNIRDatiSpecCausa4;
TDatiSpecCausa5 gNIRDatiSpecCausa5;
TDatiSpecCausa6 gNIRDatiSpecCausa6;
TDatiSpecCausa7 gNIRDatiSpecCausa7;
TDatiSpecCausa9 gNIRDatiSpecCausa9;
TDatiSpecCausa10 gNIRDatiSpecCausa10;
TDatiSpecCausa11 gNIRDatiSpecCausa11;
TDatiSpecCausa12 gNIRDatiSpecCausa12;
TDatiSpecCausa13 gNIRDatiSpecCausa13;
TDatiSpecExArt615 gNIRDatiSpecExArt615;
TValoriParte gNIRAttorePrinc;
TValoriParte gNIRConvenutoPrinc;
TValoriParte gNIRCustodePrinc;
TValoriParte gNIRTerzoPignoratoPrinc;
TCreditoreAPC gNIRCreditoreAPC;
TDebitoreAPC gNIRDebitoreAPC;
QString gNIRTipoApertura;
uint8_t gNIRTipoStampa = 0;

bool gNIRNoDithering = true;
bool gNIRFirstPage = true;
bool gNIRLettoXmlSave = false;

TArDatiAvvocato gNIRArAvvocati;
TArValoriParte gNIRArAltriAttori;
TArValoriParte gNIRArAltriConvenuti;
TArValoriParte gNIRArAltriCustodi;
TArValoriParte gNIRArAltriTerziPignorati;
TArNIRParte gNIRArAttori;
TArNIRParte gNIRArControparti;
TArNIRParte gNIRArCustodi;
TArNIRParte gNIRArTerziPignorati;
TArNIRParte gNIRArEsecutati;
TArTitoli gNIRArTitoli;
TArBeniMobil gNIRArBeniMobil;
TArBeniImmobil gNIRArBeniImmobil;
TArCatasto gNIRArCatasto;
TArDiritti gNIRArDiritti;

int32_t gNIRAttoriCounter = 2;
int32_t gNIRConvenutiCounter = 2;
int32_t gNIRCustodiCounter = 2;
int32_t gNIRTerziPignoratiCounter = 2;
int32_t gNIRBeniImmobiliCounter = 1;

TFornitoreUffici gNIRFornitoreUffici = nullptr;

// ---------------------------------------------------------------- resetting

void SvuotaValoriParte(TValoriParte &Parte)
{
    Parte = TValoriParte();
}

void SvuotaDatiAvvocato(TDatiAvvocato &Avvocato)
{
    Avvocato = TDatiAvvocato();
}

void SvuotaDatiCreditoreAPC(TCreditoreAPC &Creditore)
{
    Creditore = TCreditoreAPC();
}

void SvuotaDatiDebitoreAPC(TDebitoreAPC &Debitore)
{
    Debitore = TDebitoreAPC();
}

void PulisciNIR()
{
    gNIRSistema.clear();
    gNIRCodTipoParte.clear();
    gNIRDesTipoParte.clear();
    gNIRCodTipoAtto.clear();
    gNIRDesTipoAtto.clear();
    gNIRCodGradoAtto.clear();
    gNIRDesGradoAtto.clear();
    gNIRRiassunzioneSentCass = false;
    gNIRExArt615 = false;
    gNIRCodUfficio.clear();
    gNIRDesUfficio.clear();
    gNIRDesUfficioParte1.clear();
    gNIRDesUfficioParte2.clear();
    gNIRCodOggetto.clear();
    gNIRDesOggetto.clear();
    gNIRCodRuolo.clear();
    gNIRDesRuolo.clear();
    gNIRValoreControversia = Currency();
    gNIRIndeterminato = false;
    gNIRValoreRiconvenzionale = Currency();
    gNIRContribUni = TContribUni();
    gNIRDatePrecetto = TDatePrecetto();
    gNIRDataNotifica = DataNulla;
    gNIRData1Udi = DataNulla;
    gNIRDataRicorso = DataNulla;
    gNIRDatiAppello = TDatiAppello();
    gNIRDatiOppDecIng = TDatiOppDecIng();
    gNIRDatiRiasProcCaut = TDatiRiasProcCaut();
    gNIRDatiRiaSenCas = TDatiRiaSenCas();
    gNIRDatiRiassunzioneGDP = TDatiRiassunzioneGDP();
    gNIRDatiSpecCausa0 = TDatiSpecCausa0();
    gNIRDatiSpecCausa1 = TDatiSpecCausa1();
    gNIRDatiSpecCausa2 = TDatiSpecCausa2();
    gNIRDatiSpecCausa3_8 = TDatiSpecCausa3_8();
    gNIRDatiSpecCausa4 = TDatiSpecCausa4();
    gNIRDatiSpecCausa5 = TDatiSpecCausa5();
    gNIRDatiSpecCausa6 = TDatiSpecCausa6();
    gNIRDatiSpecCausa7 = TDatiSpecCausa7();
    gNIRDatiSpecCausa9 = TDatiSpecCausa9();
    gNIRDatiSpecCausa10 = TDatiSpecCausa10();
    gNIRDatiSpecCausa11 = TDatiSpecCausa11();
    gNIRDatiSpecCausa12 = TDatiSpecCausa12();
    gNIRDatiSpecCausa13 = TDatiSpecCausa13();
    gNIRDatiSpecExArt615 = TDatiSpecExArt615();
    SvuotaValoriParte(gNIRAttorePrinc);
    SvuotaValoriParte(gNIRConvenutoPrinc);
    SvuotaValoriParte(gNIRCustodePrinc);
    SvuotaValoriParte(gNIRTerzoPignoratoPrinc);
    SvuotaDatiCreditoreAPC(gNIRCreditoreAPC);
    SvuotaDatiDebitoreAPC(gNIRDebitoreAPC);
    gNIRTipoApertura.clear();
    gNIRTipoStampa = 0;

    gNIRArAvvocati.clear();
    gNIRArAltriAttori.clear();
    gNIRArAltriConvenuti.clear();
    gNIRArAltriCustodi.clear();
    gNIRArAltriTerziPignorati.clear();
    gNIRArAttori.clear();
    gNIRArControparti.clear();
    gNIRArCustodi.clear();
    gNIRArTerziPignorati.clear();
    gNIRArEsecutati.clear();
    gNIRArTitoli.clear();
    gNIRArBeniMobil.clear();
    gNIRArBeniImmobil.clear();
    gNIRArCatasto.clear();
    gNIRArDiritti.clear();

    gNIRFirstPage = true;
}

void ResetIdNIR()
{
    gNIRAttoriCounter = 2;
    gNIRConvenutiCounter = 2;
    gNIRCustodiCounter = 2;
    gNIRTerziPignoratiCounter = 2;
    gNIRBeniImmobiliCounter = 1;
}

// ---------------------------------------------------------------- identifiers

QString GetNewIdParte(TTipoParteNIR Tipo, bool Principale)
{
    QString Prefisso;
    int32_t *Contatore = nullptr;
    switch (Tipo) {
    case tpAttore: Prefisso = QStringLiteral("AT"); Contatore = &gNIRAttoriCounter; break;
    case tpConvenuto: Prefisso = QStringLiteral("CO"); Contatore = &gNIRConvenutiCounter; break;
    case tpCustode: Prefisso = QStringLiteral("CU"); Contatore = &gNIRCustodiCounter; break;
    case tpTerzoPignorato:
        Prefisso = QStringLiteral("TP");
        Contatore = &gNIRTerziPignoratiCounter;
        break;
    }
    if (Principale)
        return Prefisso + QLatin1Char('1');
    const QString Id = Prefisso + QString::number(*Contatore);
    ++*Contatore;
    return Id;
}

QString GetNewIdBeniImm()
{
    const QString Id = QStringLiteral("BI") + QString::number(gNIRBeniImmobiliCounter);
    ++gNIRBeniImmobiliCounter;
    return Id;
}

int IndexOfArNIRParte(const TArNIRParte &Lista, const QString &Id)
{
    for (int i = 0; i < Lista.size(); ++i)
        if (Lista[i].IdParte == Id)
            return i;
    return -1;
}

int IndexOfArBeniImmobili(const QString &Id)
{
    for (int i = 0; i < gNIRArBeniImmobil.size(); ++i)
        if (gNIRArBeniImmobil[i].IdBene == Id)
            return i;
    return -1;
}

// ---------------------------------------------------------------- numbered lists

void CalcolaArNIRParteLow(TArNIRParte &Lista, const TValoriParte &Principale,
                          const TArValoriParte &Altri)
{
    Lista.clear();
    auto Aggiungi = [&Lista](const TValoriParte &P) {
        TArNIRParteEle E;
        E.IdParte = P.IdParte;
        E.Codice = 0;
        E.Descrizione = (P.Cognome + QLatin1Char(' ') + P.Nome).trimmed();
        Lista.append(E);
    };
    if (!Principale.IdParte.isEmpty())
        Aggiungi(Principale);
    for (const TValoriParte &P : Altri)
        Aggiungi(P);
}

void GetArAttori()
{
    CalcolaArNIRParteLow(gNIRArAttori, gNIRAttorePrinc, gNIRArAltriAttori);
}

void GetArControparti()
{
    CalcolaArNIRParteLow(gNIRArControparti, gNIRConvenutoPrinc, gNIRArAltriConvenuti);
}

void GetArCustodi()
{
    CalcolaArNIRParteLow(gNIRArCustodi, gNIRCustodePrinc, gNIRArAltriCustodi);
}

void GetArTerziPignorati()
{
    CalcolaArNIRParteLow(gNIRArTerziPignorati, gNIRTerzoPignoratoPrinc,
                         gNIRArAltriTerziPignorati);
}

void GetArEsecutati()
{
    if (gNIRCodOggetto == sOggMobiliTerzo) {
        GetArTerziPignorati();
        gNIRArEsecutati = gNIRArTerziPignorati;
    } else {
        GetArControparti();
        gNIRArEsecutati = gNIRArControparti;
    }
}

void GeneraCodiciArNIRParti(bool Ricostruisci)
{
    if (IsAPC(gNIRSistema)) {
        gNIRArAttori.clear();
        gNIRArControparti.clear();
        gNIRArCustodi.clear();
        gNIRArTerziPignorati.clear();
        return;
    }
    if (Ricostruisci || gNIRArAttori.isEmpty())
        GetArAttori();
    if (Ricostruisci || gNIRArControparti.isEmpty())
        GetArControparti();
    if (Ricostruisci || gNIRArCustodi.isEmpty())
        GetArCustodi();
    if (Ricostruisci || gNIRArTerziPignorati.isEmpty())
        GetArTerziPignorati();

    int32_t Codice = 1;
    for (TArNIRParte *Lista : {&gNIRArAttori, &gNIRArControparti, &gNIRArCustodi,
                               &gNIRArTerziPignorati})
        for (TArNIRParteEle &E : *Lista)
            E.Codice = Codice++;

    gNIRArEsecutati = gNIRCodOggetto == sOggMobiliTerzo ? gNIRArTerziPignorati : gNIRArControparti;
}

QString GetCodArNIRParte(const TArNIRParte &Lista, const QString &Id)
{
    const int i = IndexOfArNIRParte(Lista, Id);
    if (i < 0)
        throw EKoError(QStringLiteral("Valore ") + Id
                       + QStringLiteral(" non ritrovato in GetCodArNIRParte"));
    return QString::number(Lista[i].Codice);
}

QString GetDesArNIRParte(const TArNIRParte &Lista, const QString &Id)
{
    const int i = IndexOfArNIRParte(Lista, Id);
    if (i < 0)
        throw EKoError(QStringLiteral("Valore ") + Id
                       + QStringLiteral(" non ritrovato in GetDesArNIRParte"));
    return Lista[i].Descrizione;
}

// ---------------------------------------------------------------- checks

static bool Vuoto(const QString &S)
{
    return S.trimmed().isEmpty();
}

static bool CodiceFiscaleAccettabile(const TValoriParte &Parte)
{
    if (Parte.CodNatura == QLatin1String("OSE"))
        return true;
    if (Parte.CodNatura == QLatin1String("PFI"))
        return Parte.CodiceFiscale.isEmpty() || Parte.CodiceFiscale.trimmed().size() == 16;
    return !Vuoto(Parte.CodiceFiscale);
}

bool CheckDatiNIRAltreParti(TTipoParteNIR Tipo, const TValoriParte &Parte)
{
    if (Vuoto(Parte.Cognome))
        return false;
    if (Parte.CodNatura == QLatin1String("PFI") && Vuoto(Parte.Nome))
        return false;
    const bool ControllaCF = Tipo == tpAttore
                             || (Tipo == tpConvenuto && IsGDP(gNIRSistema));
    if (ControllaCF && !CodiceFiscaleAccettabile(Parte))
        return false;
    return true;
}

bool CheckDatiNIRArAltreParti(TTipoParteNIR Tipo, const TArValoriParte &Lista)
{
    for (const TValoriParte &P : Lista)
        if (!CheckDatiNIRAltreParti(Tipo, P))
            return false;
    return true;
}

// ---------------------------------------------------------------- conversions

QString GetTipoPartePrincipaleGDP(bool Attore)
{
    const QChar Primo = gNIRCodOggetto.isEmpty() ? QChar() : gNIRCodOggetto.at(0);
    if (Primo == QLatin1Char('0'))
        return Attore ? QStringLiteral("AR") : QStringLiteral("CR");
    if (Primo == QLatin1Char('7'))
        return Attore ? QStringLiteral("AC") : QStringLiteral("CC");
    return Attore ? QStringLiteral("AP") : QStringLiteral("CP");
}

QString GetCodOggMT(const QString &Ruolo, const QString &Codice)
{
    const QString R = Ruolo.size() == 1 ? QLatin1Char('0') + Ruolo : Ruolo;
    return R + QLatin1Char(' ') + Codice.mid(0, 1) + QLatin1Char('.') + Codice.mid(1, 2)
           + QLatin1Char('.') + Codice.mid(3, 3);
}

void ParseCodOggMT(const QString &Chiave, QString &Ruolo, QString &Materia, QString &Codice)
{
    Ruolo = Chiave.mid(0, 2);
    if (Ruolo.size() == 2 && Ruolo.startsWith(QLatin1Char('0')))
        Ruolo = Ruolo.mid(1);
    Materia = Chiave.mid(5, 2);
    Codice = Chiave.mid(3, 1) + Chiave.mid(5, 2) + Chiave.mid(8, 3);
}

QString GetDesUfficioByCodeIn(const TArUfficioCodDes &Uffici, const QString &Codice,
                              QString &Descrizione, QString &Descrizione2)
{
    Descrizione.clear();
    Descrizione2.clear();
    if (Vuoto(Codice))
        return QString();
    for (const TUfficioCodDes &U : Uffici)
        if (U.Codice == Codice) {
            Descrizione = U.Descrizione;
            return Descrizione.toUpper();
        }
    return QString();
}

QString GetDesUfficioByCode(const QString &Codice, QString &Descrizione, QString &Descrizione2)
{
    if (!gNIRFornitoreUffici) {
        TArUfficioCodDes Uffici;
        Uffici.reserve(GlobUffGiud.size());
        for (const TUffGiudEle &U : GlobUffGiud)
            Uffici.append({U.CodUfficio, U.DesUfficio});
        return GetDesUfficioByCodeIn(Uffici, Codice, Descrizione, Descrizione2);
    }
    const TArUfficioCodDes Uffici = gNIRFornitoreUffici();
    return GetDesUfficioByCodeIn(Uffici, Codice, Descrizione, Descrizione2);
}

void SpezzaNumProc(const QString &Testo, QString &Numero, QString &Anno)
{
    Numero.clear();
    Anno.clear();
    const int p = Testo.indexOf(QLatin1Char('/'));
    if (p < 0)
        return;
    Numero = Testo.left(p);
    Anno = Testo.mid(p + 1);
}

QString GetIdByRefXML(const TArNIRRefXMLId &Mappa, const QString &Ref)
{
    for (const TArNIRRefXMLIdEle &E : Mappa)
        if (E.RefXML == Ref)
            return E.IdParte;
    return QString();
}

void SetParteNIRFromXML(TTipoParteNIR Tipo, TValoriParte &Principale, TArValoriParte &Altri,
                        const QString &Ref, TArNIRRefXMLId &Mappa, TValoriParte Parte)
{
    const int i = IndiceCodice(CodNatGiur, Parte.CodNatura);
    if (i >= 0) {
        Parte.IdxNatura = i;
        Parte.DesNatura = DesNatGiur[i];
    } else {
        Parte.IdxNatura = 0;
        Parte.CodNatura = CodNatGiur[0];
        Parte.DesNatura = DesNatGiur[0];
    }
    if (Principale.IdParte.isEmpty()) {
        Parte.IdParte = GetNewIdParte(Tipo, true);
        Principale = Parte;
    } else {
        Parte.IdParte = GetNewIdParte(Tipo, false);
        Altri.append(Parte);
    }
    Mappa.append({Parte.IdParte, Ref});
}

// ---------------------------------------------------------------- pages needed

bool GradoProcedimento_IsNecessario()
{
    return gNIRCodGradoAtto != QLatin1String("1OR");
}

bool DatiRiassunzione_IsNecessario()
{
    return gNIRRiassunzioneSentCass;
}

TTipoDatiAggiuntivi GetTipoDatiAggiuntivi()
{
    const QString &C = gNIRCodOggetto;
    const bool PrimoGrado = gNIRCodGradoAtto == QLatin1String("1OR");
    const bool GDP = IsGDP(gNIRSistema);
    auto Tra = [&C](std::initializer_list<const char *> Codici) {
        for (const char *X : Codici)
            if (C == QLatin1String(X))
                return true;
        return false;
    };
    if ((C.startsWith(QLatin1String("01")) && !Tra({"010001", "010002", "012001", "012011"}))
        || C == QLatin1String("310001"))
        return daCausaRiferimento;
    if (C.startsWith(QLatin1String("03")))
        return daSfratto;
    if (C.startsWith(QLatin1String("1110")) && PrimoGrado)
        return daCauseFamiglia;
    if (Tra({"010001", "010002"}))
        return daDecretoIngiuntivo;
    if (C == QLatin1String("400000"))
        return daRegistroStampa;
    if (C == QLatin1String("411620"))
        return daAdozMaggiorenni;
    if (Tra({"420300", "420302", "420304", "420340", "420999", "420305", "420332"}))
        return daSuccessione;
    if (Tra({"413010", "413017", "413018", "413001"}))
        return daTuteleCuratele;
    if (Tra({"210001", "210002", "210003"}) && PrimoGrado)
        return daDecretoIngiuntivoLavoro;
    if (C == QLatin1String("400220"))
        return daPresuntoDefunto;
    if (C == QLatin1String("413061"))
        return daAmmSost;
    if (GDP && C == QLatin1String("472001"))
        return daSigilli;
    if (GDP && Tra({"180001", "180002", "180099"}))
        return daOSA;
    if (GDP && C == QLatin1String("145009"))
        return daRisarcimentoDanno;
    if (GDP && gNIRExArt615)
        return daExArt615;
    if ((C.startsWith(QLatin1String("211")) || C == QLatin1String("210010")) && PrimoGrado)
        return daCausaRiferimento;
    return daNessuno;
}

bool DatiSpecificiCausa_IsNecessario()
{
    return GetTipoDatiAggiuntivi() != daNessuno;
}
