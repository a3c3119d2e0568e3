/*
 * Runs the case-specific step of the note wizard. Semina loads the record from the model, and
 * Attiva picks the kind from the subject, the degree and the register. Vista derives what the page
 * shows, and Valida checks only the kind held in Contesto.Tipo. CodiceDaConfermare then raises a
 * question about a tax code, and Conferma trims the codes and writes the record into the note,
 * copying three kinds into their globals as well. The press and records rules are free functions,
 * so they can be called without a step.
 */
#include "PassoSpecifici.h"

#include "Src/model/RegoleSpecifici.h"
#include "Src/refdata/CodiceFiscale.h"

#include <iterator>

namespace {

// Pairs a kind with the caption shown above its panel. A kind missing from the table gets an empty
// title in Vista, and daNessuno is one such kind.
struct TTitoloTipo {
    TTipoDatiAggiuntivi Tipo;
    const char *Titolo;
};
// Several kinds share one caption. Each kind appears only once, so the lookup in Vista finds at
// most one row and the order of rows does not matter.
const TTitoloTipo Titoli[] = {
    {daCausaRiferimento, "DATI SPECIFICI DELLA CAUSA DI RIFERIMENTO (AC)"},
    {daSfratto, "DATI SPECIFICI DELLA CAUSA (CS)"},
    {daCauseFamiglia, "DATI SPECIFICI DELLA CAUSA (SD/SE/DG/DC)"},
    {daDecretoIngiuntivo, "DATI SPECIFICI DELLA CAUSA (DI)"},
    {daRegistroStampa, "DATI SPECIFICI DELLA CAUSA (R2)"},
    {daAdozMaggiorenni, "DATI SPECIFICI DELLA CAUSA (R2)"},
    {daSuccessione, "DATI SPECIFICI DELLA CAUSA (R2)"},
    {daTuteleCuratele, "DATI SPECIFICI DELLA CAUSA (R2)"},
    {daDecretoIngiuntivoLavoro, "DATI SPECIFICI DELLA CAUSA (DI)"},
    {daPresuntoDefunto, "DATI SPECIFICI DELLA CAUSA - DATI DEL PRESUNTO DEFUNTO"},
    {daAmmSost, "DATI SPECIFICI DELLA CAUSA (R2)"},
    {daSigilli, "DATI SPECIFICI APPOSIZIONE SIGILLI"},
    {daOSA, "VERBALI"},
    {daRisarcimentoDanno, "DATI SPECIFICI RISARCIMENTO DANNO"},
    {daExArt615, "DATI SPECIFICI EX ART. 615 c.p.c."},
};

// The exact length the succession code must have once trimmed. Only the succession rule uses it,
// so the seals code has no length rule here.
constexpr int LunghezzaCodFisc = 16;

// A box of blanks says nothing: it is as empty as it looks.
bool Vuoto(const QString &S) { return S.trimmed().isEmpty(); }

// The rows of a check: "Obbligatorio(value, field, message)" refuses an empty value.
struct TControlli {
    // Refusals go straight into the caller's collection, so a TControlli must not outlive the
    // TRaccoltaRifiuti it was built on.
    TRaccoltaRifiuti &R;
    void Rifiuta(const char *Campo, const char *Messaggio)
    {
        // Field names are plain widget names, while messages carry accented letters such as "è",
        // hence the two different conversions.
        R.Rifiuta(QString::fromLatin1(Campo), QString::fromUtf8(Messaggio));
    }
    void Obbligatorio(const QString &Valore, const char *Campo, const char *Messaggio)
    {
        if (Vuoto(Valore)) Rifiuta(Campo, Messaggio);
    }
    void Anno(const QString &Valore, const char *Campo, const char *Messaggio)
    {
        // Only the length is checked. An empty value passes, while "12345" or "99" is refused. Any
        // four characters pass, four blanks included, because unlike Obbligatorio nothing is
        // trimmed here.
        if (!Valore.isEmpty() && Valore.size() != 4) Rifiuta(Campo, Messaggio);
    }
};

}   // namespace

QString NomeGruppoVerbali(QChar Tipo)
{
    // Any character other than 'C' gets the order caption.
    return Tipo == u'C' ? QStringLiteral("Cartella Nr. ") : QStringLiteral("Ordinanza Prefettizia Nr. ");
}

// Every empty or blank box adds its own refusal, so several can come back together, in the order
// of the calls below.
TRifiuti RifiutiPeriodici(const TDatiSpecCausa4 &D)
{
    TRaccoltaRifiuti R;
    TControlli C{R};
    C.Obbligatorio(D.Titolo, "edPeriodTitolo", "Il titolo del periodico è un campo obbligatorio");
    C.Obbligatorio(D.Sede, "edPeriodSede", "La sede del periodico è un campo obbligatorio");
    C.Obbligatorio(D.LuogoPubblicazione, "edPeriodLocPub",
                   "Il luogo di pubblicazione è un campo obbligatorio");
    C.Obbligatorio(D.CognomeEditore, "edPeriodCognomeEditor", "L'editore è un campo obbligatorio");
    C.Obbligatorio(D.CognomeDirResponsabile, "edPeriodCognomeDirResp",
                   "Il cognome del direttore responsabile è un campo obbligatorio");
    C.Obbligatorio(D.NomeDirResponsabile, "edPeriodNomeDirResp",
                   "Il nome del direttore responsabile è un campo obbligatorio");
    // The periodicity is tested for emptiness alone, and its refusal is reported on the title box.
    if (D.Periodicita.isEmpty()) C.Rifiuta("edPeriodTitolo", "Specificare i dettagli della periodicità");
    return R.Rifiuti;
}

TRifiuti RifiutiVerbali(const TDatiSpecCausa12 &D)
{
    TRaccoltaRifiuti R;
    // Bills are walked first, then prefectural orders, with one refusal per group that covers no
    // record. For example, bill "12" gives "Cartella Nr. 12: si deve inserire almeno un verbale".
    // Two empty lists give no refusal at all.
    for (QChar Tipo : {u'C', u'O'})
        for (const TCartellaOSA &G : Tipo == u'C' ? D.Cartelle : D.OrdPrefettizie)
            if (G.Verbali.isEmpty())
                R.Rifiuta(QStringLiteral("treeVerbaliOSA"),
                          NomeGruppoVerbali(Tipo) + G.Numero
                              + QStringLiteral(": si deve inserire almeno un verbale"));
    return R.Rifiuti;
}

std::optional<std::pair<QChar, int>> GruppoSenzaVerbali(const TDatiSpecCausa12 &D)
{
    // Uses the same order as RifiutiVerbali but stops at the first empty group. The index counts
    // within its own list, so with every bill filled and the second order empty the result is
    // ('O', 1).
    for (QChar Tipo : {u'C', u'O'}) {
        const TArCartellaOSA &G = Tipo == u'C' ? D.Cartelle : D.OrdPrefettizie;
        for (int i = 0; i < G.size(); ++i)
            if (G[i].Verbali.isEmpty()) return std::make_pair(Tipo, i);
    }
    return std::nullopt;
}

void TPassoSpecifici::Semina()
{
    // The whole record is replaced from the model before Attiva sets the context, so Vista and
    // Valida see the note's current kind.
    Record = DatiSpecificiCausaMostrati(RecordDatiSpecificiCausaDaModello());
    Attiva();
}

void TPassoSpecifici::Attiva()
{
    // The subject or the degree may have changed on an earlier page since the last
    // showing: the kind is chosen anew, and what was typed for another one stays.
    Contesto.Tipo = GetTipoDatiAggiuntivi();
    // Whether the office is a GDP one; Vista passes it on as Dettaglio.
    Contesto.GDP = IsGDP(gNIRSistema);
    Record.TipoDivorzioVisibile = TipoDivorzioVisibile(gNIRDesOggetto);
}

TVistaSpecifici TPassoSpecifici::Vista() const
{
    TVistaSpecifici V;
    V.Tipo = Contesto.Tipo;
    for (const TTitoloTipo &T : Titoli)
        if (T.Tipo == V.Tipo) V.Titolo = QString::fromUtf8(T.Titolo);
    V.TipoDivorzio = Record.TipoDivorzioVisibile;
    V.Dettaglio = Contesto.GDP;
    return V;
}

TRifiuti TPassoSpecifici::Valida() const
{
    TRaccoltaRifiuti R;
    TControlli C{R};
    const TRecordDatiSpecificiCausa &D = Record;
    // Only the rules of the current kind run. Values typed for other kinds may hold anything and
    // are never refused.
    switch (Contesto.Tipo) {
    case daCausaRiferimento: C.Anno(D.Causa0.Anno, "edNRGAnno", "Anno di registrazione non valido"); break;
    case daSfratto:
        C.Obbligatorio(D.Causa1.DataSfratto, "edDataSfratto",
                       "La data di intimazione sfratto è un campo obbligatorio");
        break;
    case daCauseFamiglia:
        C.Anno(D.Causa2.AnnoRegistrazione, "edMatrimAnnoReg", "Anno di registrazione matrimonio non valido");
        break;
    // The press rules return their own refusals directly, and the local collection R goes unused.
    case daRegistroStampa: return RifiutiPeriodici(D.Causa4);
    case daAdozMaggiorenni:
        C.Obbligatorio(D.Causa5.CognomeADprima, "edAdozioneCognomePrima",
                       "Il cognome prima dell'adozione è un campo obbligatorio");
        C.Obbligatorio(D.Causa5.NomeADprima, "edAdozioneNomePrima",
                       "Il nome prima dell'adozione è un campo obbligatorio");
        C.Obbligatorio(D.Causa5.LuogoNascita, "edAdozioneLocNascita",
                       "Il luogo di nascita è un campo obbligatorio");
        C.Obbligatorio(D.Causa5.DataNascita, "edAdozioneDataNascita",
                       "La data di nascita è un campo obbligatorio");
        break;
    case daSuccessione:
        C.Obbligatorio(D.Causa6.CognomeDeCuis, "edCognomeDefunto",
                       "Il cognome del defunto è un campo obbligatorio");
        C.Obbligatorio(D.Causa6.NomeDeCuis, "edNomeDefunto", "Il nome del defunto è un campo obbligatorio");
        // Blanks alone are not an empty code: they are refused, never saved.
        if (!D.Causa6.CodiceFiscale.isEmpty() && D.Causa6.CodiceFiscale.trimmed().size() != LunghezzaCodFisc)
            C.Rifiuta("edCodFiscDefunto", "Codice fiscale non valido");
        break;
    case daTuteleCuratele:
        C.Obbligatorio(D.Causa7.CognomeRappresentato, "edCognomeRappr_PN7",
                       "Il cognome del rappresentato è un campo obbligatorio");
        C.Obbligatorio(D.Causa7.NomeRappresentato, "edNomeRappr_PN7",
                       "Il nome del rappresentato è un campo obbligatorio");
        break;
    case daDecretoIngiuntivoLavoro:
        // A zero amount counts as not filled in.
        if (D.Causa8.ValoreRichiesto.IsZero())
            C.Rifiuta("edValoreRichiesto_PN8", "Il valore richiesto è un campo obbligatorio");
        break;
    case daPresuntoDefunto:
        C.Obbligatorio(D.Causa9.Cognome, "edCognomePresDefunto",
                       "Il cognome del defunto è un campo obbligatorio");
        C.Obbligatorio(D.Causa9.Nome, "edNomePresDefunto", "Il nome del defunto è un campo obbligatorio");
        break;
    case daAmmSost:
        C.Obbligatorio(D.Causa10.Cognome, "edCognomeRappr_PN10",
                       "Il cognome del rappresentato è un campo obbligatorio");
        C.Obbligatorio(D.Causa10.Nome, "edNomeRappr_PN10",
                       "Il nome del rappresentato è un campo obbligatorio");
        break;
    case daSigilli:
        C.Obbligatorio(D.Causa11.CognomeDenominazione, "edCognome_PN11",
                       "Il cognome o denominazione è un campo obbligatorio");
        break;
    // Returns one refusal for each bill or order with no records.
    case daOSA: return RifiutiVerbali(D.Causa12);
    case daExArt615:   // the list may be empty: nothing to refuse
    case daDecretoIngiuntivo:
    case daRisarcimentoDanno:
    case daNessuno: break;
    }
    return R.Rifiuti;
}

std::optional<TCodiceDaConfermare> TPassoSpecifici::CodiceDaConfermare() const
{
    // Only succession and seals are questioned. Valida has already required 16 characters for the
    // succession code, so here only a code of that length that fails IsCodiceFiscale reaches the
    // question.
    if (Contesto.Tipo == daSuccessione) {
        const QString Codice = Record.Causa6.CodiceFiscale.trimmed();
        if (!Codice.isEmpty() && !IsCodiceFiscale(Codice))
            return TCodiceDaConfermare{QStringLiteral("edCodFiscDefunto"), Codice, false};
    } else if (Contesto.Tipo == daSigilli) {
        const QString Codice = Record.Causa11.CodiceFiscale.trimmed();
        // The first character decides: an ASCII digit sends the code to IsPartitaIva, anything
        // else to IsCodiceFiscale. The < 128 test keeps non-ASCII digits, which isDigit accepts,
        // on the tax-code path.
        const bool PartitaIva = !Codice.isEmpty() && Codice[0].isDigit() && Codice[0].unicode() < 128;
        if (!Codice.isEmpty() && !(PartitaIva ? IsPartitaIva(Codice) : IsCodiceFiscale(Codice)))
            return TCodiceDaConfermare{QStringLiteral("edCodFisc_PN11"), Codice, true};
    }
    return std::nullopt;
}

TRecordDatiSpecificiCausa TPassoSpecifici::RecordConfermato(TRecordDatiSpecificiCausa R)
{
    // Both codes are trimmed whatever the kind, so a code typed for a kind not shown is stored
    // trimmed too.
    R.Causa6.CodiceFiscale = R.Causa6.CodiceFiscale.trimmed();
    R.Causa11.CodiceFiscale = R.Causa11.CodiceFiscale.trimmed();
    return R;
}

void TPassoSpecifici::Conferma(TRecordNota &Nota)
{
    // The record is trimmed before any copy is made, so the globals and the note both get the
    // trimmed codes.
    Record = RecordConfermato(Record);
    // The lists of the press, the sanctions and the opposed bills are the note's
    // own; the other kinds are carried by the record alone.
    switch (Contesto.Tipo) {
    case daRegistroStampa: gNIRDatiSpecCausa4 = Record.Causa4; break;
    case daOSA: gNIRDatiSpecCausa12 = Record.Causa12; break;
    case daExArt615: gNIRDatiSpecExArt615 = Record.ExArt615; break;
    default: break;
    }
    // The whole record goes into the note, including the values of kinds not shown.
    Nota.DatiSpecificiCausa = Record;
}

// The new step keeps Contesto at daNessuno until Semina runs.
std::unique_ptr<TPasso> CreaPassoSpecifici() { return std::make_unique<TPassoSpecifici>(); }
