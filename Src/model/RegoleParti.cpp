/*
 * Brings a party's page values to the form the note keeps: trimmed, upper-cased (mail in lower
 * case), province and codice fiscale cut to their lengths, an invalid birth date nulled and the
 * amount rounded. It then clears what the nature or register does not allow. ValoriPartePagina
 * runs these steps on a copy. Main and other parties are reached by party kind in the note.
 * Confirming a main party gives it a fresh identifier or, for a defendant or custodian without a
 * surname, clears it. Deleting another party also deletes the titles, goods and rights that name
 * it.
 */
#include "RegoleParti.h"

#include "NIRTabelleCodici.h"
#include "NIRTipi.h"
#include "Ctrls/KoCaratteri.h"

namespace {

QString Maiuscolo(const QString &S) { return KoMaiuscoleAscii(S.trimmed()); }

// The mail boxes are lower-case boxes: every letter the encoding can lower.
QString Minuscolo(const QString &S) { return KoApplicaCharCase(KoMinuscoleAscii(S.trimmed()), ccMinuscolo); }

// The province and codice fiscale boxes show every letter in upper case and hold
// no more than their length.
QString MaiuscoloTagliato(const QString &S, int Lunghezza)
{
    return KoApplicaCharCase(S.trimmed(), ccMaiuscolo).left(Lunghezza);
}

// Only an eight-character text that DtValid accepts counts as a date; anything else becomes
// DataNulla below.
bool DataVera(const QString &D) { return D.size() == 8 && DtValid(D); }

}   // namespace

void NormalizzaValoriParte(TValoriParte &P)
{
    P.Cognome = Maiuscolo(P.Cognome);
    P.Nome = Maiuscolo(P.Nome);
    P.LuogoNascita = Maiuscolo(P.LuogoNascita);
    P.Indirizzo = Maiuscolo(P.Indirizzo);
    P.Comune = Maiuscolo(P.Comune);
    P.StatoProvenienza = Maiuscolo(P.StatoProvenienza);
    P.Provincia = MaiuscoloTagliato(P.Provincia, LunghezzaProvincia);
    P.CodiceFiscale = MaiuscoloTagliato(P.CodiceFiscale, LunghezzaCodFisc);
    P.EMail = Minuscolo(P.EMail);
    P.Pec = Minuscolo(P.Pec);
    P.NumIscrReg = P.NumIscrReg.trimmed();
    if (!DataVera(P.DataNascita)) P.DataNascita = DataNulla;
    // The requested amount is rounded to DecimaliImportoRichiesto decimals by Round5.
    P.ImportoRichiesto = Round5(P.ImportoRichiesto.ToDouble(), DecimaliImportoRichiesto);
}

void RegolaNaturaParte(TValoriParte &P)
{
    // Any nature but a natural person loses its name and birth data; a foreign state also loses
    // its codice fiscale.
    if (P.CodNatura != NaturaPersonaFisica) {
        P.Nome.clear();
        P.DataNascita = DataNulla;
        P.LuogoNascita.clear();
        P.StatoProvenienza.clear();
    }
    if (P.CodNatura == NaturaStatoEstero) P.CodiceFiscale.clear();
}

void RegolaPecParte(TValoriParte &P, const QString &Sistema)
{
    // A PEC address is kept only in the GDP register.
    if (!IsGDP(Sistema)) P.Pec.clear();
}

TValoriParte ValoriPartePagina(const TValoriParte &P, const QString &Sistema)
{
    TValoriParte R = P;
    NormalizzaValoriParte(R);
    RegolaNaturaParte(R);
    RegolaPecParte(R, Sistema);
    return R;
}

TValoriParte &PartePrincipale(TTipoParteNIR Tipo, TNotaNIR &N)
{
    // tpAttore, and any kind not listed, falls through to the plaintiff.
    switch (Tipo) {
    case tpConvenuto: return N.ConvenutoPrinc;
    case tpCustode: return N.CustodePrinc;
    case tpTerzoPignorato: return N.TerzoPignoratoPrinc;
    case tpAttore: break;
    }
    return N.AttorePrinc;
}

const TValoriParte &PartePrincipale(TTipoParteNIR Tipo, const TNotaNIR &N)
{
    // Reuses the non-const overload; nothing is written through the result.
    return PartePrincipale(Tipo, const_cast<TNotaNIR &>(N));
}

TArValoriParte &AltrePartiDelLato(TTipoParteNIR Tipo, TNotaNIR &N)
{
    switch (Tipo) {
    case tpConvenuto: return N.ArAltriConvenuti;
    case tpCustode: return N.ArAltriCustodi;
    case tpTerzoPignorato: return N.ArAltriTerziPignorati;
    case tpAttore: break;
    }
    return N.ArAltriAttori;
}

TValoriParte IdentificaPartePrincipale(TTipoParteNIR Tipo, TValoriParte P)
{
    const bool PuoMancare = Tipo == tpConvenuto || Tipo == tpCustode;
    // A defendant or custodian with no surname gets an empty identifier, meaning no party. Every
    // other party gets a new identifier from GetNewIdParte.
    P.IdParte = PuoMancare && P.Cognome.isEmpty() ? QString() : GetNewIdParte(Tipo, true);
    P.AvvDefault = false;
    return P;
}

void ConfermaPartePrincipale(TTipoParteNIR Tipo, const TValoriParte &P)
{
    const TValoriParte R = IdentificaPartePrincipale(Tipo, P);
    TValoriParte &M = PartePrincipale(Tipo);
    // With no identifier only the model's identifier is cleared, leaving its other fields;
    // otherwise the whole party is replaced.
    if (R.IdParte.isEmpty())
        M.IdParte.clear();
    else
        M = R;
}

bool AltrePartiSenzaPrincipale(TTipoParteNIR Tipo)
{
    return PartePrincipale(Tipo).IdParte.isEmpty() && !AltrePartiDelLato(Tipo).isEmpty();
}

void EliminaAltraParte(TTipoParteNIR Tipo, int Indice)
{
    TArValoriParte &Lista = AltrePartiDelLato(Tipo);
    // An index outside the list deletes nothing, and no linked item is touched.
    if (Indice < 0 || Indice >= Lista.size()) return;
    const QString Id = Lista.at(Indice).IdParte;
    // Linked items are removed by the identifier copied above, before the party leaves the list.
    if (Tipo == tpAttore) gNIRArTitoli.removeIf([&](const TArTitoliEle &T) { return T.IdCreditore == Id; });
    if (Tipo == tpConvenuto || Tipo == tpTerzoPignorato)
        gNIRArBeniMobil.removeIf([&](const TArBeniMobilEle &B) { return B.IdParte == Id; });
    if (Tipo == tpConvenuto) gNIRArDiritti.removeIf([&](const TArDirittiEle &D) { return D.IdParte == Id; });
    Lista.removeAt(Indice);
}

void ConfermaPartiInvariate(TRecordNota &Nota)
{
    const auto Conferma = [](TTipoParteNIR Tipo, std::optional<TRecordParte> &R) {
        // A record that is absent is left alone. A present one is normalized in place, so it
        // carries the values the model receives.
        if (!R) return;
        R->Parte = ValoriPartePagina(R->Parte, gNIRSistema);
        R->DesNatura = R->Parte.DesNatura;
        ConfermaPartePrincipale(Tipo, R->Parte);
    };
    Conferma(tpAttore, Nota.Attore);
    Conferma(tpConvenuto, Nota.Convenuto);
    Conferma(tpCustode, Nota.Custode);
    Conferma(tpTerzoPignorato, Nota.TerzoPignorato);
}

TRecordParte RecordParteDaModello(TTipoParteNIR Tipo, const TNotaNIR &N)
{
    const TValoriParte &M = PartePrincipale(Tipo, N);
    TRecordParte R;
    // A page that has no party yet shows empty boxes and the first nature.
    if (!M.IdParte.isEmpty()) R.Parte = M;
    int Idx = R.Parte.IdxNatura;
    // A nature index outside CodNatGiur falls to 0, so an empty page shows the first nature's code
    // and description.
    if (Idx < 0 || Idx >= CodNatGiur.size()) Idx = 0;
    R.Parte.IdxNatura = Idx;
    R.Parte.CodNatura = CodNatGiur[Idx];
    R.Parte.DesNatura = DesNatGiur[Idx];
    R.Parte.AvvDefault = false;
    R.DesNatura = DesNatGiur[Idx];
    return R;
}
