#include "RegoleDate.h"

namespace {

const QString sGDP = QStringLiteral("GDP");
const QString sSIEC = QStringLiteral("SIEC");
const QString sOggMobiliDebitore = QStringLiteral("510001");
const QString sOggMobiliTerzo = QStringLiteral("510002");
const QString sOggImmobili = QStringLiteral("610001");

// The fee an immovable expropriation starts from.
constexpr Currency ImportoImmobiliare = Currency::FromInt(200);

bool IsGDPNota() { return gNIRSistema == sGDP; }

void AzzeraContribUni(TContribUni &C, TMemoriaDate &M)
{
    C = TContribUni();
    M.EsenzioneSalvata = -1;
}

void VistaDate(TVistaDate &V)
{
    const bool GDP = IsGDPNota();
    if (gNIRCodTipoAtto == QLatin1String("C")) {
        V.DateCitazione = true;
        V.DataNotifica = !GDP;
        V.Data1UdiObbligatoria = GDP;
    } else if (gNIRCodTipoAtto == QLatin1String("R")) {
        V.DateRicorso = true;
        V.DataRicorsoObbligatoria = !GDP;
    } else {
        V.ContribUniInAlto = true;
    }
    V.ContribUni = V.Opzioni = V.Importo = V.Calcolo = V.Estremi = V.ADebito = V.InfoVal = true;
    V.TestoVoce1 = QStringLiteral("Non versato");
}

void VistaPrecetto(TVistaDate &V, TContribUni &C, const TMemoriaDate &M)
{
    const QString &Ogg = gNIRCodOggetto;
    V.DatePrecetto = true;
    const bool Pignoramento = Ogg == sOggMobiliDebitore || Ogg == sOggMobiliTerzo || Ogg == sOggImmobili;
    V.PrecettoObbligatorio = V.ImportoPrecetto = V.NumCronPignora = Pignoramento;
    V.DataEsecPignora = Ogg == sOggMobiliDebitore;
    V.DataNotificaPignora = Ogg == sOggMobiliTerzo || Ogg == sOggImmobili;
    V.DataNotificaPignoraTerzo = Ogg == sOggMobiliTerzo;
    V.DataNotificaPreavvisoSfratto = Ogg == QLatin1String("511010") || Ogg == QLatin1String("511011");

    // Movable goods at the debtor's pay no fee at registration.
    if (Ogg == sOggMobiliDebitore)
        return;
    V.ContribUni = V.Opzioni = V.Importo = V.Calcolo = true;
    V.Estremi = Ogg != sOggMobiliTerzo;
    if (Ogg == sOggImmobili) {
        V.TestoVoce1 = QStringLiteral("Non versato");
        // The fee of an immovable expropriation is due, unless the note was
        // saved exempt.
        if (C.Tipo < cuNonVersato && C.Tipo != M.EsenzioneSalvata)
            C.Tipo = cuNonVersato;
        if (C.Importo.IsZero())
            C.Importo = ImportoImmobiliare;
    } else {
        V.TestoVoce1 = QStringLiteral("Euro");
    }
}

// The options a register offers. An enforcement note knows only "Esente" and the
// amount ("Euro"): those are the two its XML and its reader carry.
void VociOfferte(TVistaDate &V)
{
    if (IsGDPNota()) {
        V.Voce[cuEsente] = V.Voce[cuNonVersato] = V.Voce[cuVersato] = true;
    } else if (gNIRSistema == sSIEC) {
        V.Voce[cuEsente] = V.Voce[cuNonVersato] = true;
    } else {
        V.Voce[cuVersato] = V.Voce[cuEsenteArt32] = V.Voce[cuEsenteArt19] = true;
    }
}

// The option offered in place of one the register does not offer.
int32_t OpzioneOfferta(int32_t Tipo)
{
    if (IsGDPNota())
        return cuEsente;
    if (gNIRSistema == sSIEC)
        return IsContribUniEsente(Tipo) || Tipo < 0 ? cuEsente : cuNonVersato;
    return cuVersato;
}

} // namespace

TMemoriaDate MemoriaDateDaModello()
{
    TMemoriaDate M;
    M.Sistema = gNIRSistema;
    M.Oggetto = gNIRCodOggetto;
    if (gNIRLettoXmlSave && IsContribUniEsente(gNIRContribUni.Tipo))
        M.EsenzioneSalvata = gNIRContribUni.Tipo;
    return M;
}

TVistaDate AttivaDateVersamento(TRecordDateVersamento &R, TMemoriaDate &M)
{
    TVistaDate V;
    TContribUni &C = R.ContribUni;
    if (gNIRSistema != sSIEC) {
        VistaDate(V);
        if (gNIRSistema != M.Sistema) {
            M.Sistema = gNIRSistema;
            AzzeraContribUni(C, M);
        }
    } else {
        M.Sistema = gNIRSistema;
        if (gNIRCodOggetto != M.Oggetto) {
            M.Oggetto = gNIRCodOggetto;
            AzzeraContribUni(C, M);
        }
        VistaPrecetto(V, C, M);
    }
    if (V.Opzioni) {
        VociOfferte(V);
        if (M.EsenzioneSalvata >= 0)
            V.Voce[M.EsenzioneSalvata] = true;
        const bool Offerta = C.Tipo >= 0 && C.Tipo < cuNumeroOpzioni && V.Voce[C.Tipo];
        if (!Offerta)
            C.Tipo = OpzioneOfferta(C.Tipo);
        ApplicaOpzioneContribUni(C);
    }
    if (IsGDPNota())
        C.EstremiVersamento.clear();
    return V;
}

void ApplicaOpzioneContribUni(TContribUni &C)
{
    if (IsContribUniEsente(C.Tipo)) {
        C.Importo = Currency();
        C.ADebito = false;
    }
}

TAbilitazioniContribUni AbilitazioniContribUni(int32_t Tipo)
{
    TAbilitazioniContribUni A;
    if (IsContribUniEsente(Tipo)) {
        A.Importo = A.ADebito = A.InfoVal = false;
    } else if (Tipo == cuVersato) {
        A.Estremi = !IsGDPNota();
    }
    return A;
}

void ApplicaCalcoloContribUni(TContribUni &C, Currency Importo)
{
    C.Importo = Importo;
    const bool Esecuzione = gNIRSistema == sSIEC;
    if (!Importo.IsZero()) {
        // Any exemption, not only the plain one: an amount chosen in the calculator
        // must not be wiped by the exempt option still selected.
        if (IsContribUniEsente(C.Tipo))
            C.Tipo = Esecuzione ? cuNonVersato : cuVersato;
    } else if (IsGDPNota()) {
        C.Tipo = cuEsente;
    } else if (Esecuzione) {
        if (C.Tipo == cuNonVersato)
            C.Tipo = cuEsente;
    } else if (C.Tipo == cuVersato) {
        C.Tipo = cuEsenteArt32;
    }
    ApplicaOpzioneContribUni(C);
}

void ConfermaDateVersamento(TRecordDateVersamento &R)
{
    if (R.ContribUni.Tipo != cuVersato)
        R.ContribUni.EstremiVersamento.clear();
}

TRecordDateVersamento RecordDateVersamentoConfermato()
{
    TRecordDateVersamento R = RecordDateVersamentoDaModello();
    TMemoriaDate M = MemoriaDateDaModello();
    AttivaDateVersamento(R, M);
    ConfermaDateVersamento(R);
    return R;
}
