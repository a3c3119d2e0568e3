/*
 * Builds the list of parties offered from a saved note, and the new note that keeps those the user
 * ticks. Both walk the standard sides through the same Lati table, so a TParteSalvata's group and
 * position from PartiSalvate name the same slot when NuovaNotaDa looks for it with Tenuta.
 * Position 0 is a side's principal party and i+1 is the i-th entry of its further list. Insolvency
 * notes skip the table: only their creditor and debtor, each at position 0, are offered and
 * copied. The file also holds gNIRIniziataDa and the text the first page shows for it.
 */
#include "NuovaNotaDa.h"

#include <array>

QString gNIRIniziataDa;

QString TestoIniziataDa(const QString &Nome) { return QStringLiteral("Nota iniziata da \"%1\"").arg(Nome); }

namespace {

// One standard side: the group it is offered under, the party type its fresh ids come from, and
// member pointers to its principal party and its further parties, so one loop serves all four
// sides.
struct TLato {
    TParteSalvata::TGruppo Gruppo;
    TTipoParteNIR Tipo;
    TValoriParte TNotaNIR::*Principale;
    TArValoriParte TNotaNIR::*Altri;
};

// The order here is the order of PartiSalvate's list.
constexpr std::array<TLato, 4> Lati = {{
    {TParteSalvata::Attore, tpAttore, &TNotaNIR::AttorePrinc, &TNotaNIR::ArAltriAttori},
    {TParteSalvata::Convenuto, tpConvenuto, &TNotaNIR::ConvenutoPrinc, &TNotaNIR::ArAltriConvenuti},
    {TParteSalvata::Custode, tpCustode, &TNotaNIR::CustodePrinc, &TNotaNIR::ArAltriCustodi},
    {TParteSalvata::TerzoPignorato, tpTerzoPignorato, &TNotaNIR::TerzoPignoratoPrinc,
     &TNotaNIR::ArAltriTerziPignorati},
}};

// Plaintiffs and defendants take enforcement wording under SIEC. Custodians and garnished third
// parties have one wording in every register, and the two insolvency groups ignore Principale. The
// empty result is reached only for a value outside the enum.
QString Ruolo(TParteSalvata::TGruppo G, bool Principale, const QString &Sistema)
{
    const bool SIEC = IsSIEC(Sistema);
    switch (G) {
    case TParteSalvata::Attore:
        if (SIEC)
            return Principale ? QStringLiteral("Creditore procedente") : QStringLiteral("Altro creditore");
        return Principale ? QStringLiteral("Parte attrice") : QStringLiteral("Altra parte attrice");
    case TParteSalvata::Convenuto:
        if (SIEC) return Principale ? QStringLiteral("Debitore esecutato") : QStringLiteral("Altro debitore");
        return Principale ? QStringLiteral("Parte convenuta") : QStringLiteral("Altra parte convenuta");
    case TParteSalvata::Custode:
        return Principale ? QStringLiteral("Custode") : QStringLiteral("Altro custode");
    case TParteSalvata::TerzoPignorato:
        return Principale ? QStringLiteral("Terzo pignorato") : QStringLiteral("Altro terzo pignorato");
    case TParteSalvata::CreditoreAPC: return QStringLiteral("Creditore");
    case TParteSalvata::DebitoreAPC: return QStringLiteral("Debitore");
    }
    return {};
}

// Example: name " Rossi  Mario " with no code gives "Rossi Mario", a blank name with code "ABC"
// gives "ABC", and both together give "Rossi Mario - ABC". Callers pass surname + ' ' + name, and
// simplified() turns that joined blank into empty.
QString Descrizione(const QString &Nome, const QString &CodiceFiscale)
{
    const QString N = Nome.simplified();
    const QString C = CodiceFiscale.trimmed();
    if (C.isEmpty()) return N;
    return N.isEmpty() ? C : N + QStringLiteral(" - ") + C;
}

// A slot counts as a party when it has an id or a non-blank surname.
bool ParteUsata(const TValoriParte &P) { return !P.IdParte.isEmpty() || !P.Cognome.trimmed().isEmpty(); }

// Matches on group and position only; role and description are not compared.
bool Tenuta(const TPartiSalvate &Tenute, TParteSalvata::TGruppo G, int Posizione)
{
    for (const TParteSalvata &P : Tenute)
        if (P.Gruppo == G && P.Posizione == Posizione) return true;
    return false;
}

// A party as a new case meets it: who it is stays, what it claimed in the old
// case does not.
TValoriParte ParteDellaNuovaNota(TValoriParte P, const QString &Id)
{
    // The fresh id replaces the old one, so each side's numbering restarts in the new note.
    P.IdParte = Id;
    P.ImportoRichiesto = Currency();
    P.NumIscrReg.clear();
    return P;
}

}   // namespace

TPartiSalvate PartiSalvate(const TNotaNIR &Nota)
{
    TPartiSalvate R;
    // Each insolvency party is listed when any of its name or code fields is non-blank; the
    // standard sides are not looked at.
    if (IsAPC(Nota.Sistema)) {
        const TCreditoreAPC &C = Nota.CreditoreAPC;
        if (!(C.Cognome + C.Nome + C.CodiceFiscale).trimmed().isEmpty())
            R.append({TParteSalvata::CreditoreAPC, 0, Ruolo(TParteSalvata::CreditoreAPC, true, Nota.Sistema),
                      Descrizione(C.Cognome + u' ' + C.Nome, C.CodiceFiscale)});
        const TDebitoreAPC &D = Nota.DebitoreAPC;
        if (!(D.Denominazione + D.Cognome + D.Nome + D.CodiceFiscale).trimmed().isEmpty())
            R.append({TParteSalvata::DebitoreAPC, 0, Ruolo(TParteSalvata::DebitoreAPC, true, Nota.Sistema),
                      Descrizione(D.Denominazione.trimmed().isEmpty() ? D.Cognome + u' ' + D.Nome
                                                                      : D.Denominazione,
                                  D.CodiceFiscale.trimmed().isEmpty() ? D.PartitaIVA : D.CodiceFiscale)});
        return R;
    }
    for (const TLato &L : Lati) {
        const TValoriParte &P = Nota.*L.Principale;
        // A principal is listed only when used, but every further party is listed at position i+1,
        // even a blank one.
        if (ParteUsata(P))
            R.append({L.Gruppo, 0, Ruolo(L.Gruppo, true, Nota.Sistema),
                      Descrizione(P.Cognome + u' ' + P.Nome, P.CodiceFiscale)});
        const TArValoriParte &A = Nota.*L.Altri;
        for (int i = 0; i < A.size(); ++i)
            R.append({L.Gruppo, i + 1, Ruolo(L.Gruppo, false, Nota.Sistema),
                      Descrizione(A[i].Cognome + u' ' + A[i].Nome, A[i].CodiceFiscale)});
    }
    return R;
}

// Starts from a default note, so any field not copied below is empty.
TNotaNIR NuovaNotaDa(const TNotaNIR &S, const TPartiSalvate &Tenute)
{
    // What is kept is named here; everything else is as a note never compiled has it.
    TNotaNIR N;
    N.Sistema = S.Sistema;
    N.CodUfficio = S.CodUfficio;
    N.DesUfficio = S.DesUfficio;
    N.DesUfficioParte1 = S.DesUfficioParte1;
    N.DesUfficioParte2 = S.DesUfficioParte2;
    // the act: who files, which act, which degree; its value is the old case's
    N.CodTipoParte = S.CodTipoParte;
    N.DesTipoParte = S.DesTipoParte;
    N.CodTipoAtto = S.CodTipoAtto;
    N.DesTipoAtto = S.DesTipoAtto;
    N.CodGradoAtto = S.CodGradoAtto;
    N.DesGradoAtto = S.DesGradoAtto;
    N.RiassunzioneSentCass = S.RiassunzioneSentCass;
    N.ExArt615 = S.ExArt615;
    N.TipoApertura = S.TipoApertura;
    N.CodOggetto = S.CodOggetto;
    N.DesOggetto = S.DesOggetto;
    N.CodRuolo = S.CodRuolo;
    N.DesRuolo = S.DesRuolo;
    N.ArAvvocati = S.ArAvvocati;

    // A kept insolvency party is copied whole, with nothing reset.
    if (IsAPC(S.Sistema)) {
        if (Tenuta(Tenute, TParteSalvata::CreditoreAPC, 0)) N.CreditoreAPC = S.CreditoreAPC;
        if (Tenuta(Tenute, TParteSalvata::DebitoreAPC, 0)) N.DebitoreAPC = S.DebitoreAPC;
        return N;
    }
    for (const TLato &L : Lati) {
        TArValoriParte Parti;
        // A blank saved principal is never kept, even when Tenute names position 0 of its side.
        const bool PrincipaleTenuto = ParteUsata(S.*L.Principale) && Tenuta(Tenute, L.Gruppo, 0);
        if (PrincipaleTenuto) Parti.append(S.*L.Principale);
        const TArValoriParte &Altri = S.*L.Altri;
        for (int i = 0; i < Altri.size(); ++i)
            if (Tenuta(Tenute, L.Gruppo, i + 1)) Parti.append(Altri[i]);
        // A side with nothing kept stays as in the default note.
        if (Parti.isEmpty()) continue;
        // The prefix is GetNewIdParte's result without its last character. Example: only further
        // positions 2 and 3 kept, so Altri[1] becomes the principal with Prefisso+"1" and Altri[2]
        // becomes Prefisso+"2".
        const QString Prefisso = GetNewIdParte(L.Tipo, true).chopped(1);
        TValoriParte Principale = ParteDellaNuovaNota(Parti.takeFirst(), Prefisso + u'1');
        // a further party in the principal's place: a principal's lawyers are the note's own
        if (!PrincipaleTenuto) Principale.AvvDefault = false;
        N.*L.Principale = Principale;
        // Further parties are numbered from 2 in the order they were kept.
        for (int i = 0; i < Parti.size(); ++i)
            (N.*L.Altri).append(ParteDellaNuovaNota(Parti[i], Prefisso + QString::number(i + 2)));
    }
    return N;
}
