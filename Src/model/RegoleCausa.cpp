/*
 * Turns the note's register, introductory-act and subject data into the item choices the case
 * pages show, and turns those choices back into the records the pages commit into the gNIR
 * globals. The act goes from the note through AttoDelModello to a record, then through
 * SceltaAttoDaRecord to item indexes that start from ConfigAttoPerSistema's defaults, then through
 * RecordAttoDaScelta to codes and item texts, and finally to CommitAttoIntroduttivo. The
 * "Invariato" functions run the same chain on the current note with no page, so a reprint commits
 * what an unchanged page would. The parallel lists and code arrays must stay in the order of the
 * page items.
 */
#include "RegoleCausa.h"

#include <iterator>

// Item i of the register page stands for CodTipoSistema[i], so the two lists must keep the same
// order and length.
const QStringList DesTipoSistema = {
    QStringLiteral("Nota di iscrizione a Ruolo Generale degli Affari Civili (causa ordinaria)"),
    QStringLiteral("Nota di iscrizione a Ruolo Generale del Diritto del Lavoro"),
    QStringLiteral("Nota di iscrizione a Ruolo Generale della Volontaria Giurisdizione"),
    QStringLiteral("Nota di iscrizione a Ruolo Generale delle Esecuzioni Mobiliari e Immobiliari"),
    QStringLiteral("Nota di iscrizione a Ruolo Generale delle Procedure Concorsuali"),
    QStringLiteral("Nota di iscrizione a Ruolo Giudici Di Pace")};
// The last item is GDP, the same register that SistemaDaIndice falls back to.
const QStringList CodTipoSistema = {sSistemaSICC, sSistemaSIL, sSistemaSIVG,
                                    sSistemaSIEC, sSistemaAPC, sSistemaGDP};

// An empty or unknown register gives -1; the cast narrows Qt's qsizetype.
int IndiceSistema(const QString &Sistema) { return int(CodTipoSistema.indexOf(Sistema)); }

QString SistemaDaIndice(int Indice)
{
    // For example, Indice 2 gives sSistemaSIVG, while -1 or 6 gives sSistemaGDP.
    return Indice >= 0 && Indice < CodTipoSistema.size() ? CodTipoSistema[Indice] : QString(sSistemaGDP);
}

bool IsUfficioGiudiceDiPace(const QString &Descrizione)
{
    // The test ignores case and word order: "Ufficio del Giudice di Pace" matches, and a name with
    // only "PACE" does not.
    const QString M = Descrizione.toUpper();
    return M.contains(QLatin1String("GIUDICE")) && M.contains(QLatin1String("PACE"));
}

void ImpostaUfficioNIR(const TUfficioScelto &U)
{
    // The code and the upper-case name fill the note's office; the stored name and the second
    // description become its two description parts.
    gNIRCodUfficio = U.Codice;
    gNIRDesUfficio = U.DesMaiuscolo;
    gNIRDesUfficioParte1 = U.Descrizione;
    gNIRDesUfficioParte2 = U.Descrizione2;
}

bool UfficioFuoriTabellaNIR(const QString &Codice, const QString &Descrizione)
{
    // Whitespace counts as empty. When both the code and the description are empty, no office is
    // chosen, which is not an office outside the table.
    return Descrizione.trimmed().isEmpty() && !Codice.trimmed().isEmpty();
}

QString TestoUfficioNIR(const QString &Codice, const QString &Descrizione)
{
    // The code is shown trimmed; otherwise the description is shown as given, which is empty when
    // no office is chosen.
    return UfficioFuoriTabellaNIR(Codice, Descrizione) ? Codice.trimmed() : Descrizione;
}

void CommitSelezioneSistema(int Indice)
{
    gNIRSistema = SistemaDaIndice(Indice);
    // Cleared only here, so the wizard counts as past its first page only once the register is
    // confirmed.
    gNIRFirstPage = false;
}

// ---------------------------------------------------------------- introductory act

const QStringList DesTipoAtto = {QStringLiteral("Citazione"), QStringLiteral("Istanza"),
                                 QStringLiteral("Ricorso"), QStringLiteral("Altro")};
// Item i of the degree box stands for CodiciGradoAtto[i].
const QStringList DesGradoAtto = {
    QStringLiteral("Primo Grado"), QStringLiteral("Appello"),
    QStringLiteral("Primo Grado - Opposizione a decreto ingiuntivo"),
    QStringLiteral("Primo Grado - Giudizio di merito a seguito di Proc. Cautelare")};

namespace {
// The acts and degrees in the order of the page's items; the fourth act item is
// "Altro", whose code depends on the register.
constexpr TTipoAtto CodiciTipoAtto[] = {TTipoAtto::Citazione, TTipoAtto::Istanza, TTipoAtto::Ricorso};
// Unlike the acts, every degree item has a fixed code.
constexpr TGradoAtto CodiciGradoAtto[] = {TGradoAtto::PrimoGrado, TGradoAtto::Appello,
                                          TGradoAtto::OpposizioneDecreto, TGradoAtto::MeritoCautelare};

// The return of -1 lets callers keep a start value when a code has no item; N comes from the
// array, so the search cannot pass its end.
template <typename E, size_t N> int PosizioneCodice(const E (&Codici)[N], E Codice)
{
    for (size_t i = 0; i < N; ++i)
        if (Codici[i] == Codice) return int(i);
    return -1;
}
}   // namespace

TConfigAtto ConfigAttoPerSistema(const QString &Sistema)
{
    // These defaults are what SICC and APC keep: Istanza disabled, every degree enabled, and the
    // choice starting on item 0 (Citazione).
    TConfigAtto C;
    C.VociTipoParte = {QStringLiteral("Attore - Appellante - Ricorrente"),
                       QStringLiteral("Convenuto - Appellato - Resistente")};
    // The four flags follow DesTipoAtto: Citazione, Istanza, Ricorso, Altro.
    C.TipoAttoAbilitato = {true, false, true, true};
    C.GradoAbilitato = {true, true, true, true};
    // Labour: Citazione is disabled and the page starts on Ricorso (item 2).
    if (IsSIL(Sistema)) {
        C.TipoAttoAbilitato[0] = false;
        C.TipoAtto = 2;
    } else if (IsSIVG(Sistema)) {
        C.TipoAttoAbilitato[0] = false;
        C.TipoAtto = 2;
        // Voluntary jurisdiction also disables the two special first-degree items (opposition to
        // an injunction, merits after a precautionary proceeding).
        C.GradoAbilitato[2] = C.GradoAbilitato[3] = false;
    } else if (IsSIEC(Sistema)) {
        C.VociTipoParte = {QStringLiteral("Ricorrente - Esecutante - Creditore Procedente"),
                           QStringLiteral("Resistente - Esecutato - Debitore")};
        // In enforcement, the side, act, degree, resumption and indeterminate boxes cannot be
        // changed; RecordAttoDaScelta commits fixed values for them.
        C.TipoParteAbilitato = false;
        C.TipoAttoVisibile = C.GradoVisibile = false;
        C.RiassunzioneVisibile = C.IndeterminatoVisibile = false;
    } else if (IsGDP(Sistema)) {
        C.VociTipoParte = {QStringLiteral("Attore - Istante - Ricorrente"),
                           QStringLiteral("Convenuto - Controparte - Resistente")};
        // GDP re-enables Istanza and disables Appello and the merits-after-precautionary degree.
        C.TipoAttoAbilitato[1] = true;
        C.GradoAbilitato[1] = C.GradoAbilitato[3] = false;
        C.RiconvenzionaleVisibile = C.ExArt615Visibile = true;
    }
    return C;
}

TSceltaAtto SceltaAttoDaRecord(const QString &Sistema, const TRecordAttoIntroduttivo &R)
{
    TSceltaAtto S;
    // The register's start item is the fallback for an act code with no item, for example item 2
    // (Ricorso) in SIL.
    S.TipoAtto = ConfigAttoPerSistema(Sistema).TipoAtto;
    // Any side other than Convenuto stays on item 0.
    if (R.CodTipoParte == TTipoParteCitazione::Convenuto) S.TipoParte = 1;
    // Citazione, Istanza and Ricorso map to items 0 to 2, and both "Altro" codes map to item 3.
    if (int I = PosizioneCodice(CodiciTipoAtto, R.CodTipoAtto); I >= 0)
        S.TipoAtto = I;
    else if (R.CodTipoAtto == TTipoAtto::AltroGDP || R.CodTipoAtto == TTipoAtto::Altro)
        S.TipoAtto = 3;
    // A degree code with no item leaves item 0, Primo Grado.
    if (int I = PosizioneCodice(CodiciGradoAtto, R.CodGradoAtto); I >= 0) S.GradoAtto = I;
    S.Riassunzione = R.RiassunzioneSentCass;
    // A flag read from a non-GDP note is dropped, because that page never shows the box.
    S.ExArt615 = IsGDP(Sistema) && R.ExArt615;
    S.Valore = R.Valore;
    // An enforcement note never has an indeterminate value.
    S.Indeterminato = !IsSIEC(Sistema) && R.Indeterminato;
    S.ValoreRiconvenzionale = R.ValoreRiconvenzionale;
    return S;
}

TRecordAttoIntroduttivo AttoDelModello(const TNotaNIR &Nota)
{
    TRecordAttoIntroduttivo M;
    // The codes and texts are copied without check; the note's ValoreControversia becomes Valore.
    M.CodTipoParte = Nota.CodTipoParte;
    M.DesTipoParte = Nota.DesTipoParte;
    M.CodTipoAtto = Nota.CodTipoAtto;
    M.DesTipoAtto = Nota.DesTipoAtto;
    M.CodGradoAtto = Nota.CodGradoAtto;
    M.DesGradoAtto = Nota.DesGradoAtto;
    M.RiassunzioneSentCass = Nota.RiassunzioneSentCass;
    M.ExArt615 = Nota.ExArt615;
    M.Valore = Nota.ValoreControversia;
    M.Indeterminato = Nota.Indeterminato;
    M.ValoreRiconvenzionale = Nota.ValoreRiconvenzionale;
    return M;
}

TSceltaAtto SceltaAttoDaModello(const TNotaNIR &Nota)
{
    return SceltaAttoDaRecord(Nota.Sistema, AttoDelModello(Nota));
}

TRecordAttoIntroduttivo RecordAttoDaScelta(const QString &Sistema, const TSceltaAtto &S)
{
    const TConfigAtto C = ConfigAttoPerSistema(Sistema);
    TRecordAttoIntroduttivo R;
    R.Valore = S.Valore;
    // Only Valore is taken from the choices; every other field keeps the record's default.
    if (IsSIEC(Sistema)) {
        // The page shows the filing side only, and commits fixed choices.
        R.CodTipoParte = TTipoParteCitazione::Attore;
        R.DesTipoParte = C.VociTipoParte[0];
        R.CodTipoAtto = CodiciTipoAtto[0];
        R.DesTipoAtto = DesTipoAtto[0];
        R.CodGradoAtto = CodiciGradoAtto[0];
        R.DesGradoAtto = DesGradoAtto[0];
        return R;
    }
    R.CodTipoParte = S.TipoParte == 1 ? TTipoParteCitazione::Convenuto : TTipoParteCitazione::Attore;
    // value() gives an empty text for an index outside the list, such as -1.
    R.DesTipoParte = C.VociTipoParte.value(S.TipoParte);
    // Item 3 or any other index gets the register's "Altro" code. For example, item 3 in GDP
    // commits AltroGDP with the text "Altro".
    if (S.TipoAtto >= 0 && S.TipoAtto < int(std::size(CodiciTipoAtto)))
        R.CodTipoAtto = CodiciTipoAtto[S.TipoAtto];
    else
        R.CodTipoAtto = IsGDP(Sistema) ? TTipoAtto::AltroGDP : TTipoAtto::Altro;
    R.DesTipoAtto = DesTipoAtto.value(S.TipoAtto);
    R.CodGradoAtto = S.GradoAtto >= 0 && S.GradoAtto < int(std::size(CodiciGradoAtto))
        ? CodiciGradoAtto[S.GradoAtto]
        : TGradoAtto::Appello;
    R.DesGradoAtto = DesGradoAtto.value(S.GradoAtto);
    R.RiassunzioneSentCass = S.Riassunzione;
    // A flag left set in the choices is not committed outside GDP.
    R.ExArt615 = IsGDP(Sistema) && S.ExArt615;
    R.Indeterminato = S.Indeterminato;
    R.ValoreRiconvenzionale = S.ValoreRiconvenzionale;
    return R;
}

void CommitAttoIntroduttivo(const TRecordAttoIntroduttivo &R)
{
    // The note's value before this commit is kept once as the value its court fee goes with, so
    // this block must run before the value is overwritten below. Later commits leave the kept
    // value alone.
    if (!gNota.ValoreContribUniDato) {
        gNota.ValoreContribUni = gNIRValoreControversia;
        gNota.IndeterminatoContribUni = gNIRIndeterminato;
        gNota.ValoreContribUniDato = true;
    }
    gNIRCodTipoParte = R.CodTipoParte;
    gNIRDesTipoParte = R.DesTipoParte;
    gNIRCodTipoAtto = R.CodTipoAtto;
    gNIRDesTipoAtto = R.DesTipoAtto;
    gNIRCodGradoAtto = R.CodGradoAtto;
    gNIRDesGradoAtto = R.DesGradoAtto;
    gNIRRiassunzioneSentCass = R.RiassunzioneSentCass;
    gNIRExArt615 = R.ExArt615;
    gNIRValoreControversia = R.Valore;
    gNIRIndeterminato = R.Indeterminato;
    gNIRValoreRiconvenzionale = R.ValoreRiconvenzionale;
}

void ConfermaAttoIntroduttivoInvariato()
{
    // Uses gNota and gNIRSistema, the note as it stands now.
    CommitAttoIntroduttivo(RecordAttoDaScelta(gNIRSistema, SceltaAttoDaModello()));
}

// ---------------------------------------------------------------- subject

QString DesOggettoDelSistema(const TOggMinEle &O, const QString &Sistema)
{
    return IsGDP(Sistema) ? O.DesOggettoGDP : O.DesOggetto;
}

int IndiceOggettoDelModello(const TNotaNIR &Nota)
{
    // A note with no subject code returns -1 without a lookup.
    if (Nota.CodOggetto.isEmpty()) return -1;
    // The role and subject codes are combined into GlobOggMin's key before the search.
    return TrovaOggMin(GetCodOggMT(Nota.CodRuolo, Nota.CodOggetto));
}

TRecordOggetto RecordOggettoDaVoce(int Indice, const QString &Sistema)
{
    // Indice must be a valid entry of GlobOggMin; at() does not check it for the caller.
    const TOggMinEle &O = GlobOggMin.at(Indice);
    TRecordOggetto R;
    QString Materia;
    // The entry's combined code is split again; the matter part is not used.
    ParseCodOggMT(O.CodOggMT, R.CodRuolo, Materia, R.CodOggetto);
    R.DesOggetto = DesOggettoDelSistema(O, Sistema);
    R.DesRuolo = O.DesRuolo;
    return R;
}

void ScegliOggetto(int Indice, const QString &CodiceAllAttivazione)
{
    // The description follows the current register gNIRSistema.
    const TRecordOggetto R = RecordOggettoDaVoce(Indice);
    gNIRDesOggetto = R.DesOggetto;
    gNIRDesRuolo = R.DesRuolo;
    gNIRCodRuolo = R.CodRuolo;
    gNIRCodOggetto = R.CodOggetto;
    // The movable goods belong to the movable enforcement subjects.
    if (R.CodOggetto != CodiceAllAttivazione && IsOggMobiliare(CodiceAllAttivazione)) gNIRArBeniMobil.clear();
}

void CommitOggetto(const TRecordOggetto &R)
{
    // The description alone, not the box's "code - description": the printed note
    // writes the code beside it, and the family-case rule reads its first word.
    gNIRDesOggetto = R.DesOggetto;
    gNIRDesRuolo = R.DesRuolo;
}

bool ConfermaOggettoInvariato()
{
    // A refused subject writes nothing into the note.
    if (IndiceOggettoDelModello() < 0) return false;
    CommitOggetto(RecordOggettoDaModello());
    return true;
}

TRecordAttoIntroduttivo RecordAttoIntroduttivoDaModello(const TNotaNIR &N)
{
    return RecordAttoDaScelta(N.Sistema, SceltaAttoDaModello(N));
}

TRecordOggetto RecordOggettoDaModello(const TNotaNIR &N)
{
    // The page shows the subject as the register's list describes it; a subject the
    // list does not hold keeps what the note says.
    const int I = IndiceOggettoDelModello(N);
    // With no list entry, the note's codes and descriptions are returned unchanged.
    if (I < 0) return TRecordOggetto{N.CodOggetto, N.DesOggetto, N.CodRuolo, N.DesRuolo};
    TRecordOggetto R = RecordOggettoDaVoce(I, N.Sistema);
    // Only the descriptions come from the list; the codes stay as the note holds them.
    R.CodOggetto = N.CodOggetto;
    R.CodRuolo = N.CodRuolo;
    return R;
}
