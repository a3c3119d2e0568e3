/*
 * Fills the program's global note state, the gNIR variables, with varied values, one note per
 * index and seed. PercorsiGenerati builds a list of paths once: each system and data type from
 * FamiglieNote, then each enforcement or insolvency path from PercorsiNota. GeneraNota picks a
 * path by index and seeds a Generatore from seed and index. It then either builds a fresh note
 * through Nota and Specifici, or prepares the creditor path and varies it through
 * VariaNotaCreditore. Only after the globals are written does it read the pages through
 * PagineDellaNota.
 */
#include "GeneratoreNote.h"

#include "CodiciProva.h"
#include "NotaDiProva.h"
#include "NoteDiOgniRegistro.h"

#include "Src/model/NIRTabelleCodici.h"
#include "Src/model/NIRTipi.h"

QString Generatore::Parola()
{
    static const QStringList Parole = {
        "ROSSI",         "BIANCHI",    "D'ANGELO", "NICCOL\u00d2", "SOCIET\u00c0 & C.", "VIA <PO>",
        "CORSO  ITALIA", "DE' MEDICI", "O'NEIL",   "PI\u00d9",     "\u00c8ZIO",         "A]B"};
    return Uno(Parole);
}
QString Generatore::Data()
{
    // When Moneta() answers false the date is DataNulla; otherwise it is an eight-digit year,
    // month, day string whose day stops at 28, so any month gives a real date.
    return Moneta() ? QString::asprintf("%04d%02d%02d", Tra(1950, 2025), Tra(1, 12), Tra(1, 28)) : DataNulla;
}
Currency Generatore::Importo()
{
    // The raw value is always a multiple of 100; when Moneta() answers false the amount is a
    // default Currency.
    return Moneta() ? Currency::FromRaw(qint64(Tra(1, 9999999)) * 100) : Currency();
}

TValoriParte Generatore::Parte()
{
    TValoriParte P;
    P.CodNatura = Uno(CodNatGiur);
    P.Cognome = Testo();
    // Only the nature "PFI" gets a first name; every other nature leaves Nome empty.
    P.Nome = P.CodNatura == "PFI" ? Testo() : QString();
    P.DataNascita = Data();
    P.LuogoNascita = ForseTesto();
    P.Indirizzo = ForseTesto();
    P.Comune = ForseTesto();
    P.Provincia = Moneta() ? QStringLiteral("RM") : QString();
    P.StatoProvenienza = ForseTesto();
    P.EMail = Moneta() ? QStringLiteral("PARTE@ESEMPIO.IT") : QString();
    P.Pec = Moneta() ? QStringLiteral("PARTE@PEC.IT") : QString();
    P.ImportoRichiesto = Importo();
    P.CodiceFiscale = Moneta() ? QStringLiteral("RSSMRA80A01H501U") : QString();
    return P;
}

TDatiAvvocato Generatore::Avvocato(bool Principale)
{
    TDatiAvvocato A;
    A.Cognome = Testo();
    A.Nome = Testo();
    A.CodiceFiscale = Moneta() ? QStringLiteral("BNCLCU70A01H501X") : QString();
    // Registration and card numbers are drawn only for the principal lawyer; Nota passes true just
    // for the first one it appends.
    if (Principale) {
        A.NumAvvocato = Moneta() ? QStringLiteral("RM") + Numero() : QString();
        A.TesseraNumero = Moneta() ? Numero() : QString();
    }
    // The e-mail fields depend on gNIRSistema at the time of the call, so Avvocato has to run
    // after the system has been set.
    if (IsGDP(gNIRSistema)) {
        A.EMail = Moneta() ? QStringLiteral("avv@studio.it") : QString();
        A.Pec = Moneta() ? QStringLiteral("avv@pec.it") : QString();
    }
    A.Recapito = {ForseTesto(), Moneta() ? QStringLiteral("00100") : QString(), ForseTesto(),
                  Moneta() ? QStringLiteral("RM") : QString()};
    return A;
}

TVerbaleOSA Generatore::Verbale()
{
    TVerbaleOSA V;
    V.NumeroVerbale = Numero();
    V.DataVerbale = Data();
    V.IdxMotivazione = Tra(0, 10);
    // The description is read with the same index that is stored, so IdxMotivazione and
    // Motivazione always agree.
    V.Motivazione = DesMotVerbaleOSA[V.IdxMotivazione];
    V.PerditaPunti = QString::number(Tra(0, 10));
    return V;
}

void Generatore::Nota(const QString &Sistema, TTipoDatiAggiuntivi Tipo)
{
    // Every field below writes over the state left by NuovaNota(Sistema), which therefore has to
    // come first.
    NuovaNota(Sistema);
    gNIRCodUfficio = "0580910098";
    gNIRCodTipoParte = Moneta() ? TTipoParteCitazione::Attore : TTipoParteCitazione::Convenuto;
    static const QStringList Atti = {"C", "I", "R", "A", "X"};
    gNIRCodTipoAtto = Cod<TTipoAtto>(Uno(Atti));
    // "1OR" fills two of the five entries.
    static const QStringList Gradi = {"1OR", "1OR", "2OR", "1OP", "1PC"};
    gNIRCodGradoAtto = Cod<TGradoAtto>(Uno(Gradi));
    gNIRRiassunzioneSentCass = Tra(0, 3) == 0;
    gNIRValoreControversia = Importo();
    gNIRIndeterminato = Tra(0, 3) == 0;
    gNIRValoreRiconvenzionale = Importo();
    gNIRContribUni.Tipo = Tra(0, 4);
    gNIRContribUni.Importo = Importo();
    gNIRContribUni.ADebito = Moneta();
    // Payment details are filled only for contribution Tipo 2; any other Tipo leaves them empty.
    gNIRContribUni.EstremiVersamento = gNIRContribUni.Tipo == 2 ? Testo() : QString();
    gNIRData1Udi = Data();
    gNIRDataNotifica = Data();
    gNIRDataRicorso = Data();
    gNIRDatiAppello = {Numero(),
                       Anno(),
                       Numero(),
                       Anno(),
                       "UFF1",
                       ForseTesto(),
                       Moneta() ? Numero() : QString(),
                       Moneta() ? Anno() : QString()};
    gNIRDatiOppDecIng = {Numero(), Anno(), Numero(), Anno(), Data()};
    gNIRDatiRiasProcCaut = {Numero(), Anno(), Data()};
    gNIRDatiRiaSenCas = {"UFF2", Numero(), Anno(), Numero(), Anno(), Numero(), Anno()};
    gNIRDatiRiassunzioneGDP = {"UFF3", Numero(), Anno()};

    // Parties: the filing side always has its principal party.
    gNIRAttorePrinc = Parte();
    gNIRAttorePrinc.IdParte = GetNewIdParte(tpAttore, true);
    for (int i = Tra(0, 3); i > 0; --i) {
        TValoriParte P = Parte();
        P.IdParte = GetNewIdParte(tpAttore, false);
        P.AvvDefault = Moneta();
        gNIRArAltriAttori.append(P);
    }
    // A principal defendant is always created when the filing party is the Convenuto; otherwise
    // only when Tra(0, 4) gives more than 0.
    if (gNIRCodTipoParte == TTipoParteCitazione::Convenuto || Tra(0, 4) > 0) {
        gNIRConvenutoPrinc = Parte();
        gNIRConvenutoPrinc.IdParte = GetNewIdParte(tpConvenuto, true);
    }
    // An empty IdParte marks a missing principal, and then no further defendants are added.
    for (int i = gNIRConvenutoPrinc.IdParte.isEmpty() ? 0 : Tra(0, 3); i > 0; --i) {
        TValoriParte P = Parte();
        P.IdParte = GetNewIdParte(tpConvenuto, false);
        gNIRArAltriConvenuti.append(P);
    }
    for (int i = Tra(0, 3); i > 0; --i)
        gNIRArAvvocati.append(Avvocato(gNIRArAvvocati.isEmpty()));

    // Specifici runs last, so its object code and, for several types, its PrimoGrado overwrite the
    // values drawn above.
    Specifici(Tipo);
}

void Generatore::Specifici(TTipoDatiAggiuntivi Tipo)
{
    // "140999" stays the object only for daNessuno; every other case sets its own.
    gNIRCodOggetto = "140999";
    gNIRCodRuolo = Moneta() ? "1" : "";
    switch (Tipo) {
    case daCausaRiferimento:
        gNIRCodOggetto = Moneta() ? "011001" : "211001";
        gNIRCodGradoAtto = TGradoAtto::PrimoGrado;
        gNIRDatiSpecCausa0 = {Numero(), Moneta() ? Anno() : QString(), "UFF4", "140999"};
        break;
    case daSfratto:
        gNIRCodOggetto = "030001";
        gNIRDatiSpecCausa1 = {Data(), Moneta() ? "MI" : "", Moneta()};
        break;
    case daCauseFamiglia: {
        gNIRCodGradoAtto = TGradoAtto::PrimoGrado;
        gNIRCodOggetto = Moneta() ? "111020" : "111010";
        // The description follows the code just drawn.
        gNIRDesOggetto = gNIRCodOggetto == "111020" ? "Divorzio" : "Separazione";
        TDatiSpecCausa2 &C = gNIRDatiSpecCausa2;
        C = {Tra(0, 1), Testo(),      Testo(),      Numero(),
             Testo(),   ForseTesto(), Testo(),      Moneta() ? "RM" : "",
             Data(),    Data(),       ForseTesto(), Moneta() ? Anno() : ""};
        break;
    }
    case daDecretoIngiuntivo:
    case daDecretoIngiuntivoLavoro:
        gNIRCodOggetto = Tipo == daDecretoIngiuntivo ? "010002" : "210002";
        if (Tipo == daDecretoIngiuntivoLavoro) gNIRCodGradoAtto = TGradoAtto::PrimoGrado;
        // 'A' + 3, the letter 'D', can come only from daDecretoIngiuntivo, whose upper bound is 3;
        // the labour kind's bound is 2.
        gNIRDatiSpecCausa3_8 = {QString(QChar('A' + Tra(0, Tipo == daDecretoIngiuntivo ? 3 : 2))),
                                Moneta() ? TEsecutivita::NonEsecutivo : TEsecutivita::Esecutivo, Importo()};
        break;
    case daRegistroStampa: {
        gNIRCodOggetto = "400000";
        TDatiSpecCausa4 &C = gNIRDatiSpecCausa4;
        C = {Testo(), Testo(), Testo(), Testo(), ForseTesto(), Testo(), Testo(), {}};
        for (int i = Tra(0, 3); i > 0; --i) {
            TPeriodico L;
            // Each index is also used to read its code from the table, so index and code stay
            // paired.
            L.IdxDiffusione = Tra(0, 12);
            L.CodDiffusione = CodDiffusione[L.IdxDiffusione];
            L.IdxPeriodicita = Tra(0, 10);
            L.CodPeriodicita = CodPeriodicita[L.IdxPeriodicita];
            L.Periodo = ForseTesto();
            L.Note = ForseTesto();
            C.Periodicita.append(L);
        }
        break;
    }
    case daAdozMaggiorenni:
        gNIRCodOggetto = "411620";
        gNIRDatiSpecCausa5 = {Testo(), Testo(), Testo(), Data(), Testo(), Testo()};
        break;
    case daSuccessione:
        gNIRCodOggetto = "420302";
        gNIRDatiSpecCausa6 = {Moneta() ? Uno(CodTipoAttoIntro_PN6) : QString(),
                              Testo(),
                              Testo(),
                              ForseTesto(),
                              Data(),
                              ForseTesto(),
                              ForseTesto(),
                              Data(),
                              Moneta() ? "RSSMRA80A01H501U" : "",
                              Uno(CodTipoTestamento),
                              Uno(CodParteCheAgisce),
                              Uno(CodQualitaRappr)};
        break;
    case daTuteleCuratele:
        gNIRCodOggetto = "413017";
        gNIRDatiSpecCausa7 = {Uno(CodTipoAttoIntro_PN7),
                              Uno(CodTipoRappr),
                              Testo(),
                              Testo(),
                              ForseTesto(),
                              Data(),
                              ForseTesto(),
                              ForseTesto()};
        break;
    case daPresuntoDefunto:
        gNIRCodOggetto = "400220";
        gNIRDatiSpecCausa9 = {Testo(), Testo(), Data(), ForseTesto(), ForseTesto()};
        break;
    case daAmmSost:
        gNIRCodOggetto = "413061";
        gNIRDatiSpecCausa10 = {Testo(),      Testo(),      ForseTesto(), Data(),
                               ForseTesto(), ForseTesto(), ForseTesto(), ForseTesto()};
        break;
    case daSigilli:
        gNIRCodOggetto = "472001";
        gNIRDatiSpecCausa11 = {Testo(), ForseTesto(), Moneta() ? "01234567890" : "", ForseTesto(),
                               ForseTesto()};
        break;
    case daOSA: {
        gNIRCodOggetto = Moneta() ? "180001" : "180099";
        TDatiSpecCausa12 &C = gNIRDatiSpecCausa12;
        for (int i = Tra(0, 2); i > 0; --i)
            C.Verbali.append(Verbale());
        for (int i = Tra(0, 2); i > 0; --i)
            C.Cartelle.append({"1234567890123456" + QString::number(i), {Verbale()}});
        for (int i = Tra(0, 2); i > 0; --i)
            C.OrdPrefettizie.append({"ORD " + Numero(), {Verbale(), Verbale()}});
        break;
    }
    case daRisarcimentoDanno:
        gNIRCodOggetto = "145009";
        gNIRDatiSpecCausa13.LesioniPersonali = Moneta();
        break;
    case daExArt615:
        gNIRCodOggetto = "150001";
        // The flag is set together with the object code.
        gNIRExArt615 = true;
        for (int i = Tra(0, 3); i > 0; --i)
            gNIRDatiSpecExArt615.Cartelle.append(Numero());
        break;
    case daNessuno: break;
    }
}

void Generatore::VariaNotaCreditore()
{
    // Only principals that exist, with a non-empty IdParte, are changed; name and birth details
    // are redrawn only for the nature "PFI".
    for (TValoriParte *P :
         {&gNIRAttorePrinc, &gNIRConvenutoPrinc, &gNIRCustodePrinc, &gNIRTerzoPignoratoPrinc}) {
        if (P->IdParte.isEmpty()) continue;
        P->Cognome = Testo();
        if (P->CodNatura == QLatin1String("PFI")) {
            P->Nome = Testo();
            P->DataNascita = Data();
            P->LuogoNascita = ForseTesto();
        }
        P->Indirizzo = ForseTesto();
        P->Comune = ForseTesto();
        P->Provincia = Moneta() ? QStringLiteral("MI") : QString();
        P->CodiceFiscale = Moneta() ? QStringLiteral("RSSMRA80A01H501U") : QString();
    }
    if (!gNIRArAvvocati.isEmpty()) {
        // The principal lawyer is drawn again, but an empty new fiscal code is replaced by the old
        // one, so a code already present is never lost.
        const QString Codice = gNIRArAvvocati[0].CodiceFiscale;
        gNIRArAvvocati[0] = Avvocato(true);
        if (gNIRArAvvocati[0].CodiceFiscale.isEmpty()) gNIRArAvvocati[0].CodiceFiscale = Codice;
    }
    // GeneraNota calls this only for paths whose system is SIEC or APC, so the else branch is the
    // APC case: creditor and debtor are rewritten instead of the precetto dates.
    if (IsSIEC(gNIRSistema)) {
        gNIRValoreControversia = Importo();
        TDatePrecetto &D = gNIRDatePrecetto;
        D.DataNotificaPrecetto = Data();
        D.ImportoPrecetto = Importo();
        D.DataNotificaPignoramento = Data();
        D.DataEsecuzionePignoramento = Data();
        D.NumeroPignoramento = Moneta() ? Numero() : QString();
    } else {
        TCreditoreAPC &C = gNIRCreditoreAPC;
        C.Cognome = Testo();
        C.Nome = Testo();
        C.DataNascita = Data();
        C.LuogoNascita = ForseTesto();
        C.Indirizzo = ForseTesto();
        C.Comune = ForseTesto();
        C.Provincia = Moneta() ? QStringLiteral("RM") : QString();
        gNIRDebitoreAPC.Denominazione = Testo();
    }
}

const QList<TFamigliaNote> &FamiglieNote()
{
    // Each system opens with daNessuno, so every family includes a note without additional data.
    static const QList<TFamigliaNote> F = {
        {"SICC",
         {daNessuno, daCausaRiferimento, daSfratto, daCauseFamiglia, daDecretoIngiuntivo,
          daDecretoIngiuntivoLavoro}},
        {"SIL", {daNessuno, daCausaRiferimento, daSfratto, daDecretoIngiuntivo}},
        {"SIVG",
         {daNessuno, daRegistroStampa, daAdozMaggiorenni, daSuccessione, daTuteleCuratele, daPresuntoDefunto,
          daAmmSost}},
        {"GDP",
         {daNessuno, daCausaRiferimento, daDecretoIngiuntivo, daSigilli, daOSA, daRisarcimentoDanno,
          daExArt615}},
    };
    return F;
}

namespace {

struct TPercorsoGenerato {
    QString Sistema;
    TTipoDatiAggiuntivi Tipo = daNessuno;       // standard registers
    // A null Creditore marks a path built by Nota; a non-null one points into the list
    // PercorsiNota() returns.
    const TPercorsoNota *Creditore = nullptr;   // enforcement and insolvency
};

const QList<TPercorsoGenerato> &PercorsiGenerati()
{
    // Built once, on first use: all standard paths first in the table's order, then the creditor
    // paths in PercorsiNota's order, so an index always names the same path.
    static const QList<TPercorsoGenerato> P = [] {
        QList<TPercorsoGenerato> L;
        for (const TFamigliaNote &F : FamiglieNote())
            for (TTipoDatiAggiuntivi Tipo : F.Tipi)
                L.append({QString::fromLatin1(F.Sistema), Tipo, nullptr});
        for (const TPercorsoNota &N : PercorsiNota()) {
            // The system is Nome up to its first space, e.g. "X Y" gives "X".
            const QString Sistema = QString::fromLatin1(N.Nome).section(QLatin1Char(' '), 0, 0);
            if (IsSIEC(Sistema) || IsAPC(Sistema)) L.append({Sistema, daNessuno, &N});
        }
        return L;
    }();
    return P;
}

}   // namespace

int NumeroPercorsiGenerati() { return int(PercorsiGenerati().size()); }

TNotaGenerata GeneraNota(int Indice, unsigned Seme)
{
    // The index wraps round the list: with 40 paths, index 41 uses path 1, so any non-negative
    // index is valid.
    const TPercorsoGenerato &P = PercorsiGenerati()[Indice % NumeroPercorsiGenerati()];
    // Seed and index are mixed: Seme 1 with Indice 2 gives 1000003 + 2 = 1000005, so two indices
    // under one seed get different seeds.
    Generatore G(Seme * 1000003u + unsigned(Indice));
    TNotaGenerata N;
    if (P.Creditore) {
        // Prepara runs first, and VariaNotaCreditore then changes the state it left.
        P.Creditore->Prepara();
        G.VariaNotaCreditore();
        N.Nome = QStringLiteral("%1 seme %2").arg(QString::fromLatin1(P.Creditore->Nome)).arg(Indice);
    } else {
        G.Nota(P.Sistema, P.Tipo);
        N.Nome = QStringLiteral("%1 tipo %2 seme %3").arg(P.Sistema).arg(int(P.Tipo)).arg(Indice);
    }
    // The pages are read from the globals just written, so this has to be the last step.
    N.Pagine = PagineDellaNota();
    return N;
}
