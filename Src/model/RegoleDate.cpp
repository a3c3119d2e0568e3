#include "RegoleDate.h"

namespace {

// A heading row of the bands, which cannot be chosen.
bool Intestazione(const TContribUnifScaglioniEle &S) { return S.Intestazione == QLatin1String("S"); }

// The last of the value bands: those before the first heading row.
int UltimoScaglioneDiValore(const TGlobContribUnifScaglioni &S)
{
    for (int i = 0; i < S.size(); ++i)
        if (Intestazione(S[i])) return i - 1;
    return int(S.size()) - 1;
}

// The fee an immovable expropriation starts from.
constexpr Currency ImportoImmobiliare = Currency::FromInt(200);

void AzzeraContribUni(TContribUni &C, TMemoriaDate &M)
{
    C = TContribUni();
    M.EsenzioneSalvata = -1;
    M.TipoScaglioni = -1;
    M.ContribUniScelto = false;
    M.Iniziale = true;
}

void VistaDate(TVistaDate &V)
{
    const bool GDP = IsGDP(gNIRSistema);
    if (gNIRCodTipoAtto == TTipoAtto::Citazione) {
        V.DateCitazione = true;
        V.DataNotifica = !GDP;
        V.Data1UdiObbligatoria = GDP;
    } else if (gNIRCodTipoAtto == TTipoAtto::Ricorso) {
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
        // The fee of an immovable expropriation is due: a new note starts on it,
        // unless it was saved exempt; "Esente" chosen on the page stays.
        if (C.Tipo < 0 || (M.Iniziale && C.Tipo < cuNonVersato && C.Tipo != M.EsenzioneSalvata))
            C.Tipo = cuNonVersato;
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
    FissaValoreContribUni(M);
    if (gNIRLettoXmlSave) {
        // A reopened note's fee goes with the value it was saved with, even when
        // the act page has changed it since.
        if (gNota.ValoreContribUniDato) {
            M.Valore = gNota.ValoreContribUni;
            M.Indeterminato = gNota.IndeterminatoContribUni;
        }
        M.ContribUniScelto = true;
        // The saved amount is the band's of the saved value for a kind of
        // proceedings (the first such kind, as the calculator lists them): it was
        // taken from the bands, and follows them.
        const TContribUni &C = gNIRContribUni;
        if (!IsSIEC(gNIRSistema) && !IsContribUniEsente(C.Tipo) && !C.Importo.IsZero())
            for (int i = 0; i < GlobContribUnif.size(); ++i) {
                Currency Importo;
                if (ContribUniDaScaglioni(i, M.Valore, M.Indeterminato, Importo) && Importo == C.Importo) {
                    M.TipoScaglioni = i;
                    M.ImportoScaglioni = Importo;
                    break;
                }
            }
    }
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

// ---------------------------------------------------------------- fee and value

Currency ImportoScaglioneContribUni(Currency Importo, int K)
{
    switch (K) {
    case 2: return Round5(Importo.ToDouble() / 2, 2);
    case 3: return Round5(Importo.ToDouble() * 1.5L, 2);
    case 4: return Round5(Importo.ToDouble() * 2, 2);
    default: return Importo;
    }
}

int RigaScaglioneContribUni(const TGlobContribUnifScaglioni &Scaglioni, Currency Valore, QChar Tipo)
{
    if (Tipo.isNull()) return 1;
    // A case of no value, or of a value that cannot be determined (whatever the
    // disabled value box still holds), starts on the first band of indeterminate
    // value, under its heading.
    if (Valore <= Currency() || Tipo == QLatin1Char('I')) return 8;
    const int Ultimo = UltimoScaglioneDiValore(Scaglioni);
    for (int i = 0; i <= Ultimo; ++i)
        if (Scaglioni[i].Limite >= Valore) return i + 1;
    // Above every limit: the highest band, never one below it.
    return qMax(Ultimo, 0) + 1;
}

int MoltiplicatoreContribUni(const TContribUnifEle &E)
{
    const QChar K = E.TipoCalcolo.isEmpty() ? QChar() : E.TipoCalcolo.at(0);
    return K >= QLatin1Char('1') && K <= QLatin1Char('4') ? K.digitValue() : 0;
}

bool ImportoDellaRigaContribUni(const TContribUnifEle &E, const TContribUnifScaglioniEle &S,
                                Currency &Importo)
{
    if (S.Importo <= Currency()) {
        Importo = Currency();
        return false;
    }
    Importo = ImportoScaglioneContribUni(S.Importo, MoltiplicatoreContribUni(E)) + E.ImportoAggiuntivo;
    return true;
}

bool ContribUniDaScaglioni(int Tipo, Currency Valore, bool Indeterminato, Currency &Importo)
{
    if (Tipo < 0 || Tipo >= GlobContribUnif.size()) return false;
    const TContribUnifEle &E = GlobContribUnif[Tipo];
    const TGlobContribUnifScaglioni &S = GlobContribUnifScaglioni;
    if (MoltiplicatoreContribUni(E) == 0 || S.isEmpty()) return false;
    const int Riga = qMin(
        RigaScaglioneContribUni(S, Valore, Indeterminato ? QLatin1Char('I') : QLatin1Char('D')),
        int(S.size()));
    if (Intestazione(S[Riga - 1])) return false;
    ImportoDellaRigaContribUni(E, S[Riga - 1], Importo);
    return true;
}

TContribUniValore ContribUniPerValore(const TContribUni &C, const TMemoriaDate &M)
{
    TContribUniValore P;
    if (gNIRValoreControversia == M.Valore && gNIRIndeterminato == M.Indeterminato) return P;
    const bool Esente = IsContribUniEsente(C.Tipo);
    // Still the amount the bands gave: it follows them.
    const bool DaScaglioni = M.TipoScaglioni >= 0 && !Esente && C.Importo == M.ImportoScaglioni;
    P.Tipo = M.TipoScaglioni;
    // An enforcement fee goes by the subject, not by the value: only a fee the
    // user took from the bands follows the value there.
    if (IsSIEC(gNIRSistema) && !DaScaglioni) return P;
    if (!DaScaglioni || P.Tipo < 0)
        for (int i = 0; i < GlobContribUnif.size() && P.Tipo < 0; ++i)
            if (MoltiplicatoreContribUni(GlobContribUnif[i]) > 0) P.Tipo = i;
    if (!ContribUniDaScaglioni(P.Tipo, gNIRValoreControversia, gNIRIndeterminato, P.Importo)) {
        // No band of its own (an indeterminate value): an amount may be wrong now.
        if (!Esente && !C.Importo.IsZero() && P.Tipo >= 0) P.Seguito = TSeguitoValore::Ricalcolo;
        return P;
    }
    if (DaScaglioni) {
        if (P.Importo != C.Importo) P.Seguito = TSeguitoValore::Segue;
        return P;
    }
    // A choice of the user's: asked about only where the new band says otherwise.
    // A new note's fee left as it starts (no amount, the plain exemption) has
    // nothing to keep.
    const bool Scelto = M.ContribUniScelto || C.Tipo != cuEsente || !C.Importo.IsZero();
    if (Esente ? Scelto && !P.Importo.IsZero() : !C.Importo.IsZero() && P.Importo != C.Importo)
        P.Seguito = TSeguitoValore::Domanda;
    return P;
}

void FissaValoreContribUni(TMemoriaDate &M)
{
    M.Valore = gNIRValoreControversia;
    M.Indeterminato = gNIRIndeterminato;
}

void PrendiContribUniPerValore(TContribUni &C, TMemoriaDate &M, const TContribUniValore &P)
{
    ApplicaCalcoloContribUni(C, P.Importo);
    M.TipoScaglioni = P.Tipo;
    M.ImportoScaglioni = C.Importo;
    M.ContribUniScelto = true;
    FissaValoreContribUni(M);
}

QString AvvisoContribUniPerValore(const TContribUniValore &P, bool Preso)
{
    if (P.Seguito == TSeguitoValore::Ricalcolo)
        return QStringLiteral("Valore della causa cambiato: scegliere lo scaglione del contributo unificato "
                              "nel calcolo.");
    const QString Importo = P.Importo.IsZero() ? QStringLiteral("esente")
                                               : QStringLiteral("euro ") + CurToSt(P.Importo, 2);
    if (Preso)
        return QStringLiteral("Valore della causa cambiato: contributo unificato del nuovo scaglione, ")
            + Importo + QStringLiteral(".");
    return QStringLiteral(
               "Valore della causa cambiato: il nuovo scaglione prevede un contributo unificato di ")
        + Importo + QStringLiteral(".");
}

QString DomandaContribUniPerValore(const TContribUni &C, const TContribUniValore &P)
{
    const QString Attuale = IsContribUniEsente(C.Tipo)
        ? QStringLiteral("l'esenzione scelta")
        : QStringLiteral("l'importo indicato di euro ") + CurToSt(C.Importo, 2);
    if (P.Seguito == TSeguitoValore::Ricalcolo)
        return QStringLiteral(
                   "Il valore della causa è cambiato: lo scaglione del contributo unificato va scelto "
                   "nel calcolo.\nConfermare ")
            + Attuale + QStringLiteral("?");
    const QString Nuovo = P.Importo.IsZero() ? QStringLiteral("l'esenzione")
                                             : QStringLiteral("euro ") + CurToSt(P.Importo, 2);
    return QStringLiteral("Il valore della causa è cambiato: per lo scaglione del nuovo valore il contributo "
                          "unificato è ")
        + Nuovo + QStringLiteral(".\nSostituire ") + Attuale + QStringLiteral("?");
}

// ---------------------------------------------------------------- calculator

QString DesScaglioneContribUni(const TGlobContribUnifScaglioni &Scaglioni, int I, QString &PrecLimite)
{
    QString T = Scaglioni[I].DesScaglione;
    while (T.endsWith(QLatin1Char(' ')))
        T.chop(1);
    if (!T.isEmpty()) return T;
    const QString L = QStringLiteral("euro ") + CurToSt(Scaglioni[I].Limite, 2);
    if (I == 0)
        T = QStringLiteral("di valore fino a ") + L;
    else if (I <= 5)
        T = QStringLiteral("di valore superiore a ") + PrecLimite + QStringLiteral(" e fino a ") + L;
    else if (I == 6)
        T = QStringLiteral("di valore superiore a ") + PrecLimite;
    PrecLimite = L;
    return T;
}

QString TestoImportoScaglioneContribUni(const TGlobContribUnifScaglioni &Scaglioni, int I, int K,
                                        bool Abilitati)
{
    if (!Abilitati) return QStringLiteral("-");
    if (Scaglioni[I].Importo <= Currency()) return I == 0 ? QStringLiteral("esente") : QString();
    return CurToSt(ImportoScaglioneContribUni(Scaglioni[I].Importo, K), 2);
}

bool IntestazioneScaglioneContribUni(int Riga)
{
    const TGlobContribUnifScaglioni &S = GlobContribUnifScaglioni;
    return Riga >= 1 && Riga <= S.size() && Intestazione(S[Riga - 1]);
}

TRisultatoContribUni RisultatoScaglioniContribUni(int RigaTipo, int RigaScaglione, bool Abilitati)
{
    TRisultatoContribUni R;
    if (RigaTipo < 1 || RigaTipo > GlobContribUnif.size()) return R;
    R.Cambia = true;
    const TContribUnifEle &E = GlobContribUnif[RigaTipo - 1];
    const QChar K = E.TipoCalcolo.isEmpty() ? QChar() : E.TipoCalcolo.at(0);
    if (MoltiplicatoreContribUni(E) > 0) {
        const TGlobContribUnifScaglioni &S = GlobContribUnifScaglioni;
        if (!Abilitati || S.isEmpty() || RigaScaglione < 1 || RigaScaglione > S.size()) return R;
        Currency Importo;
        R.Importo = true;
        R.Esente = !ImportoDellaRigaContribUni(E, S[RigaScaglione - 1], Importo);
        if (!R.Esente) R.Risultato = CurToSt(Importo, 2);
        R.TipoScaglioni = RigaTipo - 1;
    } else if (K == QLatin1Char('E') || K == QLatin1Char('N')) {
        R.Importo = true;
        R.Esente = true;
    } else if (K == QLatin1Char('F')) {
        R.Importo = true;
        R.Risultato = CurToSt(E.ImportoFisso, 2);
    }
    return R;
}

std::optional<QString> ImportoDelLinkContribUni(const QString &Link)
{
    // The mark an amount link carries before its whole euros.
    static const QString MarcaImporto = QStringLiteral("NERVA");
    const QString Target = Link.toUpper();
    const qsizetype P = Target.indexOf(MarcaImporto);
    if (P < 0) return std::nullopt;
    return Target.mid(P + MarcaImporto.size()) + QStringLiteral(",00");
}

QString BottoneSchedaContribUni(TSchedaContribUni Scheda)
{
    switch (Scheda) {
    case TSchedaContribUni::iEsenzioni:
    case TSchedaContribUni::iPenale: return QStringLiteral("Ese&nte");
    case TSchedaContribUni::iScaglioni: return QStringLiteral("&Conferma");
    default: return QString();
    }
}

int ScaglioniDelTipoContribUni(const TContribUnifEle &E, bool &Abilitati)
{
    const QChar K = E.TipoCalcolo.isEmpty() ? QChar() : E.TipoCalcolo.at(0);
    Abilitati = K >= QLatin1Char('1') && K <= QLatin1Char('4');
    if (Abilitati) return K.digitValue();
    return K == QLatin1Char('E') || K == QLatin1Char('F') || K == QLatin1Char('N') ? 1 : 0;
}
