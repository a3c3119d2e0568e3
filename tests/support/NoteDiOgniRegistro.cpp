/*
 * Builds one complete sample note for each register path from scratch with the NotaDiProva
 * helpers, and lists them in PercorsiNota as a name, a flag and a builder. Each builder overwrites
 * the global model and returns the records of the pages, so a path's model is valid only until the
 * next one is built. Standard covers the ordinary registers, Esecuzione the enforcement subjects
 * and Insolvenza the APC opening.
 */
#include "NoteDiOgniRegistro.h"

#include "tests/support/NotaDiProva.h"
#include "Src/model/RecordNota.h"

namespace {

// Subjects the reference table holds for each register, so that a saved note
// reopens as the wizard would reopen it.
TRecordNota Standard(const QString &Sistema, const QString &Oggetto)
{
    NotaDaStampare(Sistema, Oggetto);
    gNIRValoreControversia = Currency::FromInt(1200);
    gNIRData1Udi = QStringLiteral("20270412");
    gNIRContribUni.Tipo = 1;
    // The records are read before the parties exist, so the two party records are filled in from
    // ParteDiProva afterwards.
    TRecordNota P = RecordNotaDaModello();
    P.Attore = ParteDiProva(tpAttore, QStringLiteral("D'ANGELO"), QStringLiteral("MARIA"));
    P.Convenuto = ParteDiProva(tpConvenuto, QStringLiteral("CARÀ & C. SNC"), QString(), 1);
    AggiungiAvvocato(QStringLiteral("VERDI"));
    // Only index 0 exists here, as AggiungiAvvocato has appended to the list NuovaNota emptied;
    // only GDP gets the PEC.
    if (Sistema == QLatin1String("GDP")) gNIRArAvvocati[0].Pec = QStringLiteral("verdi@pec.it");
    return P;
}

TRecordNota Esecuzione(const QString &Oggetto)
{
    NotaDelCreditore(QStringLiteral("SIEC"), Oggetto);
    // The rite is the subject's first digit: "510001" gives "5".
    gNIRCodRuolo = Oggetto.left(1);
    gNIRValoreControversia = Currency::FromInt(40000);
    gNIRDatePrecetto.DataNotificaPrecetto = QStringLiteral("20260105");
    gNIRDatePrecetto.DataNotificaPignoramento = QStringLiteral("20260210");
    gNIRDatePrecetto.DataEsecuzionePignoramento = QStringLiteral("20260210");
    // Creditor and debtor are each the first of their side, so both become principals, and their
    // identifiers tie the title, goods and rights below to them.
    const QString Creditore = AggiungiParte(
        tpAttore, Persona(QStringLiteral("BANCA DEL LAGO SPA"), QString(), QStringLiteral("SOC")));
    const QString Debitore = AggiungiParte(tpConvenuto,
                                           Persona(QStringLiteral("FERRARI"), QStringLiteral("LUCIA")));
    AggiungiAvvocato(QStringLiteral("BIANCHI"));
    AggiungiTitolo(Creditore, 0, QStringLiteral("Decreto ingiuntivo n. 12/2025"));
    // Subject 610001 gets an immovable good with its land-register entry and the debtor's right of
    // 1 over 1; the others get a custodian and a movable good.
    if (Oggetto == QLatin1String("610001")) {
        const QString Bene = AggiungiBeneImmobile(QStringLiteral("Appartamento <al piano> terra"));
        AggiungiCatasto(Bene, QStringLiteral("9"));
        AggiungiDiritto(Debitore, Bene, 0, QStringLiteral("1"), QStringLiteral("1"));
    } else {
        AggiungiParte(tpCustode,
                      Persona(QStringLiteral("CUSTODI RIUNITI SRL"), QString(), QStringLiteral("SOC")));
        // goods seized at the debtor's, or at a third party's (who then holds them)
        const QString Detentore = Oggetto == QLatin1String("510002")
            ? AggiungiParte(tpTerzoPignorato,
                            Persona(QStringLiteral("DATORE SPA"), QString(), QStringLiteral("SOC")))
            : Debitore;
        AggiungiBeneMobile(Detentore, 0, QStringLiteral("Automobile"), Currency::FromInt(3000));
    }
    // Unlike Standard, the records here include the enforcement pages.
    return PagineDellaNota();
}

TRecordNota Insolvenza()
{
    NotaDelCreditore(QStringLiteral("APC"));
    gNIRTipoApertura = TTipoApertura::Creditore;
    gNIRCreditoreAPC.Cognome = QStringLiteral("ROSSI");
    gNIRCreditoreAPC.Nome = QStringLiteral("MARIO");
    gNIRCreditoreAPC.CodiceFiscale = QStringLiteral("RSSMRA70A02F205X");
    gNIRDebitoreAPC.Denominazione = QStringLiteral("ACME SRL");
    gNIRDebitoreAPC.CodiceFiscale = QStringLiteral("01234567890");
    AggiungiAvvocato(QStringLiteral("PRIMO"));
    return PagineDellaNota();
}

}   // namespace

const QList<TPercorsoNota> &PercorsiNota()
{
    // The list is built once, on the first call; each builder runs only when a test calls it, so
    // building one path replaces the model of the one built before.
    static const QList<TPercorsoNota> P = {
        {"SICC", true, [] { return NotaSICCTipica(); }},
        {"SIL", true, [] { return Standard(QStringLiteral("SIL"), QStringLiteral("210001")); }},
        {"SIVG", true, [] { return Standard(QStringLiteral("SIVG"), QStringLiteral("400100")); }},
        {"GDP", true, [] { return Standard(QStringLiteral("GDP"), QStringLiteral("010001")); }},
        {"SIEC 510001", true, [] { return Esecuzione(QStringLiteral("510001")); }},
        {"SIEC 510002", true, [] { return Esecuzione(QStringLiteral("510002")); }},
        {"SIEC 610001", true, [] { return Esecuzione(QStringLiteral("610001")); }},
        {"APC", true, [] { return Insolvenza(); }},
    };
    return P;
}
