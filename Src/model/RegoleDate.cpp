#include "RegoleDate.h"

namespace {

// The fee an immovable expropriation starts from.
constexpr Currency ImportoImmobiliare = Currency::FromInt(200);

void AzzeraContribUni(TContribUni &C, TMemoriaDate &M)
{
    C = TContribUni();
    M.EsenzioneSalvata = -1;
    M.Iniziale = true;
}

void VistaDate(TVistaDate &V)
{
    const bool GDP = IsGDP(gNIRSistema);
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
    V.PrecettoObbligatorio = V.ImportoPrecetto = V.NumCronPignora = IsOggEspropriazione(Ogg);
    V.DataEsecPignora = Ogg == sOggMobiliDebitore;
    V.DataNotificaPignora = Ogg == sOggMobiliTerzo || Ogg == sOggImmobili;
    V.DataNotificaPignoraTerzo = Ogg == sOggMobiliTerzo;
    V.DataNotificaPreavvisoSfratto = IsOggPreavvisoSfratto(Ogg);

    // Movable goods at the debtor's pay no fee at registration.
    if (Ogg == sOggMobiliDebitore) return;
    V.ContribUni = V.Opzioni = V.Importo = V.Calcolo = true;
    // Without "Versato" the payment reference could never be typed: not shown.
    V.Estremi = false;
    if (IsOggImmobiliare(Ogg)) {
        V.TestoVoce1 = QStringLiteral("Non versato");
        // The fee of an immovable expropriation is due, unless the note was
        // saved exempt.
        if (C.Tipo < cuNonVersato && C.Tipo != M.EsenzioneSalvata) C.Tipo = cuNonVersato;
        if (C.Importo.IsZero()) C.Importo = ImportoImmobiliare;
    } else {
        V.TestoVoce1 = QStringLiteral("Euro");
        // A new note starts on the amount; an exemption read back stays.
        if (M.Iniziale && IsContribUniEsente(C.Tipo) && C.Tipo != M.EsenzioneSalvata) C.Tipo = cuNonVersato;
    }
}

// The options a register offers. An enforcement note knows only "Esente" and the
// amount ("Euro"): those are the two its XML and its reader carry.
void VociOfferte(TVistaDate &V)
{
    if (IsGDP(gNIRSistema)) {
        V.Voce[cuEsente] = V.Voce[cuNonVersato] = V.Voce[cuVersato] = true;
    } else if (IsSIEC(gNIRSistema)) {
        V.Voce[cuEsente] = V.Voce[cuNonVersato] = true;
    } else {
        V.Voce[cuVersato] = V.Voce[cuEsenteArt32] = V.Voce[cuEsenteArt19] = true;
    }
}

// The option offered in place of one the register does not offer.
int32_t OpzioneOfferta(int32_t Tipo)
{
    if (IsGDP(gNIRSistema)) return cuEsente;
    if (IsSIEC(gNIRSistema)) return IsContribUniEsente(Tipo) || Tipo < 0 ? cuEsente : cuNonVersato;
    return cuVersato;
}

}   // namespace

bool ContribUniSoloImporto(const QString &Sistema, const QString &CodOggetto)
{
    return IsSIEC(Sistema) && CodOggetto != sOggMobiliDebitore && !IsOggImmobiliare(CodOggetto);
}

TMemoriaDate MemoriaDateDaModello()
{
    TMemoriaDate M;
    M.Sistema = gNIRSistema;
    M.Oggetto = gNIRCodOggetto;
    if (gNIRLettoXmlSave && IsContribUniEsente(gNIRContribUni.Tipo)) M.EsenzioneSalvata = gNIRContribUni.Tipo;
    return M;
}

TVistaDate AttivaDateVersamento(TRecordDateVersamento &R, TMemoriaDate &M)
{
    TVistaDate V;
    TContribUni &C = R.ContribUni;
    if (!IsSIEC(gNIRSistema)) {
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
        M.Iniziale = false;
    }
    if (V.Opzioni) {
        VociOfferte(V);
        if (M.EsenzioneSalvata >= 0) V.Voce[M.EsenzioneSalvata] = true;
        const bool Offerta = C.Tipo >= 0 && C.Tipo < cuNumeroOpzioni && V.Voce[C.Tipo];
        if (!Offerta) C.Tipo = OpzioneOfferta(C.Tipo);
        ApplicaOpzioneContribUni(C);
    }
    if (IsGDP(gNIRSistema)) C.EstremiVersamento.clear();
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
        A.Estremi = !IsGDP(gNIRSistema);
    }
    return A;
}

void ApplicaCalcoloContribUni(TContribUni &C, Currency Importo)
{
    C.Importo = Importo;
    const bool Esecuzione = IsSIEC(gNIRSistema);
    if (!Importo.IsZero()) {
        // Any exemption, not only the plain one: an amount chosen in the calculator
        // must not be wiped by the exempt option still selected.
        if (IsContribUniEsente(C.Tipo)) C.Tipo = Esecuzione ? cuNonVersato : cuVersato;
    } else if (IsGDP(gNIRSistema)) {
        C.Tipo = cuEsente;
    } else if (Esecuzione) {
        if (C.Tipo == cuNonVersato) C.Tipo = cuEsente;
    } else if (C.Tipo == cuVersato) {
        C.Tipo = cuEsenteArt32;
    }
    ApplicaOpzioneContribUni(C);
}

void ConfermaDateVersamento(TRecordDateVersamento &R)
{
    if (R.ContribUni.Tipo != cuVersato) R.ContribUni.EstremiVersamento.clear();
}

TRecordDateVersamento RecordDateVersamentoConfermato()
{
    TRecordDateVersamento R = RecordDateVersamentoDaModello();
    TMemoriaDate M = MemoriaDateDaModello();
    AttivaDateVersamento(R, M);
    ConfermaDateVersamento(R);
    return R;
}
