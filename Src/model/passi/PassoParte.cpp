/*
 * Implements the party rules and the party steps. CodiceFiscaleDovuto, VistaParte and ValidaParte
 * each derive from the side, the principal flag, the register and the values which fields are
 * asked for. Both the label and the check call CodiceFiscaleDovuto, so they agree. The list of
 * further parties reuses ValidaParte with Principale false. TPassoParte loads and stores only a
 * principal party, TPassoAltreParti checks the model's list, and the caption helpers index
 * TestiLato by side.
 */
#include "PassoParte.h"

#include "Src/model/NIRTabelleCodici.h"
#include "Src/model/NIRTipi.h"

namespace {

// Blank-only text counts as empty, so a surname of spaces leaves the party out.
bool Vuoto(const QString &S) { return S.trimmed().isEmpty(); }

bool PersonaFisica(const TValoriParte &P) { return P.CodNatura == NaturaPersonaFisica; }

// Captions of the side: the principal page, the further-party dialog, the box that
// asks for the list of further parties.
struct TTestiLato {
    const char *Pagina;
    const char *Altri;
    const char *Casella;
};
// Rows are indexed by the TTipoParteNIR value itself, so their order must follow that enum's
// values: plaintiff, defendant, custodian, garnished third party.
const TTestiLato TestiLato[] = {
    {"Dati Attore", "Dati altri Attori", "Vis&ualizza la pagina per l'inserimento di altri Attori"},
    {"Dati Convenuto", "Dati altri Convenuti", "Vis&ualizza la pagina per l'inserimento di altri Convenuti"},
    {"Dati Custode", "Dati altri Custodi", "Vis&ualizza la pagina per l'inserimento di altri Custodi"},
    {"Dati Terzo Pignorato", "Dati altri Terzi Pignorati",
     "Vis&ualizza la pagina per l'inserimento di altri Terzi Pignorati"},
};

}   // namespace

bool CodiceFiscaleDovuto(TTipoParteNIR Tipo, bool Principale, const QString &Sistema, const TValoriParte &P)
{
    // Outside GDP only a plaintiff that is not a natural person gives it: a company plaintiff
    // does, while a natural person plaintiff and every other side do not.
    if (!IsGDP(Sistema)) return Tipo == tpAttore && !PersonaFisica(P);
    // Before the justice of the peace a defendant gives it too, unless he is a
    // natural person the principal page leaves out (no surname).
    if (Tipo == tpAttore) return true;
    // GDP traces: a principal natural-person defendant with no surname gives none, and with a
    // surname gives one. A further defendant always gives one. A custodian or a garnished third
    // party never does.
    return Tipo == tpConvenuto && (!PersonaFisica(P) || !Vuoto(P.Cognome) || !Principale);
}

TVistaParte VistaParte(TTipoParteNIR Tipo, bool Principale, const QString &Sistema, const TValoriParte &P)
{
    const bool Persona = PersonaFisica(P);
    const bool Attore = Tipo == tpAttore;
    const bool Convenuto = Tipo == tpConvenuto;
    const bool GDP = IsGDP(Sistema);
    TVistaParte V;
    // A custodian is asked for nothing, but a further one for his surname; the
    // principal defendant of a voluntary jurisdiction may be left out.
    const bool Anagrafica = Tipo != tpCustode && !(Principale && Convenuto && IsSIVG(Sistema));
    // The chained assignment gives the nature, surname and name labels one shared value, which the
    // custodian and GDP cases below then override.
    V.NatGiurObbligatoria = V.CognomeObbligatorio = V.NomeObbligatorio = Anagrafica;
    if (Tipo == tpCustode && !Principale) V.CognomeObbligatorio = true;
    // The birth labels follow the side alone; the check also requires a natural person, and
    // DatiAnagrafici disables these fields for any other nature.
    V.DataNascitaObbligatoria = V.LocNascitaObbligatorio = Attore && Principale;
    V.SedeObbligatoria = Principale && Convenuto && !IsSIVG(Sistema) && !Persona;
    // This replaces what was set above. For a principal natural-person defendant the three labels
    // are off while the surname is blank and come on as soon as it is typed.
    if (GDP && Convenuto) {
        // A natural person may be left out until a surname is typed.
        if (!Persona)
            V.NatGiurObbligatoria = V.CognomeObbligatorio = true;
        else
            V.NatGiurObbligatoria = V.CognomeObbligatorio = V.NomeObbligatorio = !Vuoto(P.Cognome)
                || !Principale;
    }
    V.CodFiscObbligatorio = CodiceFiscaleDovuto(Tipo, Principale, Sistema, P);
    V.DatiAnagrafici = Persona;
    // Only a foreign state or organisation has the box disabled.
    V.CodFisc = P.CodNatura != NaturaStatoEstero;
    V.Pec = GDP;
    V.ImportoRichiesto = GDP && Convenuto;
    return V;
}

TRifiuti ValidaParte(TTipoParteNIR Tipo, bool Principale, const QString &Sistema, const TValoriParte &P)
{
    const bool Persona = PersonaFisica(P);
    const bool Estero = P.CodNatura == NaturaStatoEstero;
    const bool Attore = Tipo == tpAttore;
    const bool Convenuto = Tipo == tpConvenuto;
    const bool Custode = Tipo == tpCustode;
    const bool Ulteriore = !Principale;
    const bool GDP = IsGDP(Sistema);
    const QString Provincia = P.Provincia.trimmed();

    // The parties that may be left out of the note altogether.
    const bool Facoltativo = (Principale && Custode) || (Principale && Convenuto && IsSIVG(Sistema))
        || (Principale && Convenuto && GDP && Persona);
    // This puts the name back on a GDP defendant that Facoltativo excuses, once a surname is typed
    // or for any further defendant.
    const bool ConvenutoGDPDovuto = GDP && Convenuto && (!Vuoto(P.Cognome) || Ulteriore);
    // This matches VistaParte's SedeObbligatoria, so the maroon labels and the refusals agree.
    const bool SedeDovuta = Principale && Convenuto && !Persona && !IsSIVG(Sistema);

    TRaccoltaRifiuti R;
    // A negative index means no nature is selected.
    if (P.IdxNatura < 0)
        R.Rifiuta(QStringLiteral("edNatGiur"), QStringLiteral("Selezionare uno degli elementi elencati"));
    if (!Facoltativo && Vuoto(P.Cognome))
        R.Rifiuta(QStringLiteral("edCognome"),
                  QStringLiteral("Il cognome o denominazione è un campo obbligatorio"));
    // Traces: a principal custodian is asked no name, and a further custodian only its surname. A
    // principal natural-person GDP defendant is excused until a surname is typed, after which
    // ConvenutoGDPDovuto asks for the name.
    if (((!Facoltativo && !(Ulteriore && Custode)) || ConvenutoGDPDovuto) && Persona && Vuoto(P.Nome))
        R.Rifiuta(QStringLiteral("edNome"), QStringLiteral("Il nome è un campo obbligatorio"));
    if (Principale && Attore && Persona && P.DataNascita == DataNulla)
        R.Rifiuta(QStringLiteral("edDataNascita"),
                  QStringLiteral("La data di nascita è un campo obbligatorio"));
    if (Principale && Attore && Persona && P.LuogoNascita.isEmpty())
        R.Rifiuta(QStringLiteral("edLocNascita"),
                  QStringLiteral("Il luogo di nascita è un campo obbligatorio"));
    if (SedeDovuta && P.Indirizzo.isEmpty())
        R.Rifiuta(QStringLiteral("edIndirizzo"), QStringLiteral("L'indirizzo è un campo obbligatorio"));
    if (SedeDovuta && P.Comune.isEmpty())
        R.Rifiuta(QStringLiteral("edComune"), QStringLiteral("Il comune è un campo obbligatorio"));
    // When the province is due, any length other than LunghezzaProvincia is refused as missing. A
    // wrong length that was typed also gets "Provincia non corretta" below, so both messages land
    // on edProvincia.
    if (SedeDovuta && Provincia.size() != LunghezzaProvincia)
        R.Rifiuta(QStringLiteral("edProvincia"), QStringLiteral("La provincia è un campo obbligatorio"));
    if (!Provincia.isEmpty() && Provincia.size() != LunghezzaProvincia)
        R.Rifiuta(QStringLiteral("edProvincia"), QStringLiteral("Provincia non corretta"));
    // A foreign state or organisation has no codice fiscale to give (its box is
    // disabled), in GDP as anywhere.
    if (CodiceFiscaleDovuto(Tipo, Principale, Sistema, P) && !Estero && P.CodiceFiscale.isEmpty()) {
        QString M = QStringLiteral("Il codice fiscale è un campo obbligatorio");
        // The hint appears only for the principal GDP defendant, the one party here that
        // Facoltativo lets be emptied out of the note.
        if (GDP && Principale && Convenuto)
            M += QStringLiteral(".") + QStringLiteral("\r\n")
                + QStringLiteral("Se non si è in possesso di questo dato è comunque ")
                + QStringLiteral("possibile togliere completamente questa anagrafica ")
                + QStringLiteral("svuotandone i campi.");
        R.Rifiuta(QStringLiteral("edCodFisc"), M);
    }
    // Presence is tested untrimmed and length trimmed, so a code of spaces passes the first test
    // and fails this one. Only natural persons are length-checked.
    if (Persona && !P.CodiceFiscale.isEmpty() && P.CodiceFiscale.trimmed().size() != LunghezzaCodFisc)
        R.Rifiuta(QStringLiteral("edCodFisc"), QStringLiteral("Codice fiscale di lunghezza non valida"));
    // A side whose principal is left out keeps no further parties: read back, the
    // first of them would become the principal.
    if (Principale && Vuoto(P.Cognome) && !AltrePartiDelLato(Tipo).isEmpty())
        R.Rifiuta(QStringLiteral("edCognome"), MsgAltrePartiSenzaPrincipale);
    return R.Rifiuti;
}

// A further party is complete when its dialog would take it as it is.
bool CheckDatiNIRAltreParti(TTipoParteNIR Tipo, const TValoriParte &Parte)
{
    // A party in the list is always judged as a further one, in the note's current register.
    return ValidaParte(Tipo, false, gNIRSistema, Parte).isEmpty();
}

bool CheckDatiNIRArAltreParti(TTipoParteNIR Tipo, const TArValoriParte &Lista)
{
    // The loop stops at the first incomplete party. An empty list counts as complete.
    for (const TValoriParte &P : Lista)
        if (!CheckDatiNIRAltreParti(Tipo, P)) return false;
    return true;
}

// tpAttore breaks out of the switch, so every path returns the plaintiff state after it.
TStatoWiz StatoParte(TTipoParteNIR Tipo)
{
    switch (Tipo) {
    case tpConvenuto: return swDatiConvenuto;
    case tpCustode: return swDatiCustode;
    case tpTerzoPignorato: return swDatiTerzoPignorato;
    case tpAttore: break;
    }
    return swDatiAttore;
}

TStatoWiz StatoAltreParti(TTipoParteNIR Tipo)
{
    switch (Tipo) {
    case tpConvenuto: return swDatiAltriConvenuti;
    case tpCustode: return swDatiAltriCustodi;
    case tpTerzoPignorato: return swDatiAltriTerziPignorati;
    case tpAttore: break;
    }
    return swDatiAltriAttori;
}

void TPassoParte::Semina()
{
    // A further party's Parte is not touched; only a principal one is read from the model.
    if (FPrincipale) Parte = ValoriPartePagina(RecordParteDaModello(FTipo).Parte, gNIRSistema);
}

TRifiuti TPassoParte::Valida() const { return ValidaParte(FTipo, FPrincipale, gNIRSistema, Parte); }

void TPassoParte::Conferma(TRecordNota &Nota)
{
    // A further party writes nothing, to the model or to Nota.
    if (!FPrincipale) return;
    ConfermaPartePrincipale(FTipo, Parte);
    // The note gets the party returned by IdentificaPartePrincipale, not Parte itself, with its
    // DesNatura as the second member of the record.
    const TValoriParte P = IdentificaPartePrincipale(FTipo, Parte);
    const TRecordParte R{P, P.DesNatura};
    switch (FTipo) {
    case tpAttore: Nota.Attore = R; break;
    case tpConvenuto: Nota.Convenuto = R; break;
    case tpCustode: Nota.Custode = R; break;
    case tpTerzoPignorato: Nota.TerzoPignorato = R; break;
    }
}

TRifiuti TPassoAltreParti::Valida() const
{
    TRaccoltaRifiuti R;
    // Only a plaintiff's and a defendant's further parties are checked here; the
    // others were checked by their dialog.
    if ((FTipo == tpAttore || FTipo == tpConvenuto)
        && !CheckDatiNIRArAltreParti(FTipo, AltrePartiDelLato(FTipo)))
        R.Rifiuta(QStringLiteral("grAltreParti"),
                  QStringLiteral("Per una o piu' parti non sono stati specificati correttamente tutti "
                                 "i dati obbligatori"));
    // Unlike the check above, this one holds for every side.
    if (AltrePartiSenzaPrincipale(FTipo))
        R.Rifiuta(QStringLiteral("grAltreParti"), MsgAltrePartiSenzaPrincipale);
    return R.Rifiuti;
}

// This is the plain caption from the table, independent of the register.
QString TitoloParte(TTipoParteNIR Tipo) { return QString::fromUtf8(TestiLato[Tipo].Pagina); }

QString TitoloPaginaParte(TTipoParteNIR Tipo, const QString &Sistema)
{
    const bool SIEC = IsSIEC(Sistema);
    // SIEC is tested before GDP, so a register that answers both gets the SIEC caption.
    if (Tipo == tpAttore)
        return SIEC          ? QStringLiteral("Dati Ricorrente - Esecutante - Creditore Procedente")
            : IsGDP(Sistema) ? QStringLiteral("Dati Attore - Istante - Ricorrente")
                             : QStringLiteral("Dati Attore - Appellante - Ricorrente");
    if (Tipo == tpConvenuto)
        return SIEC          ? QStringLiteral("Dati Resistente - Esecutato - Debitore")
            : IsGDP(Sistema) ? QStringLiteral("Dati Convenuto - Resistente")
                             : QStringLiteral("Dati Convenuto - Appellato - Resistente");
    return TitoloParte(Tipo);
}

QString TitoloAltraParte(TTipoParteNIR Tipo, QChar Modo)
{
    // Any Modo other than 'I' gives the change caption.
    return QString::fromUtf8(TestiLato[Tipo].Altri)
        + (Modo == u'I' ? QStringLiteral(": inserimento") : QStringLiteral(": modifica"));
}

QString CasellaAltreParti(TTipoParteNIR Tipo) { return QString::fromUtf8(TestiLato[Tipo].Casella); }
