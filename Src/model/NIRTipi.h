// The fixed kinds and codes of the note that the pages, the writers, the readers
// and the printout decide on: the registers, the subjects of the enforcement
// register, the filing side, the introductory act and its degree, the opening of
// an insolvency proceeding, the court-fee options and the kinds of case-specific
// data. Each code is written once here; the predicates compare exactly, as the
// codes are stored. The closed sets are enums: their text exists only where a note
// is written or read (NIRCodici.h).
#pragma once

#include <QString>
#include <cstdint>

// ---------------------------------------------------------------- registers

inline constexpr QLatin1String sSistemaSICC("SICC");   // ordinary civil litigation
inline constexpr QLatin1String sSistemaSIL("SIL");     // labour, social security
inline constexpr QLatin1String sSistemaSIVG("SIVG");   // non-contentious matters
inline constexpr QLatin1String sSistemaSIEC("SIEC");   // civil enforcement
inline constexpr QLatin1String sSistemaAPC("APC");     // insolvency proceedings
inline constexpr QLatin1String sSistemaGDP("GDP");     // justice of the peace

inline bool IsSICC(const QString &Sistema) { return Sistema == sSistemaSICC; }
inline bool IsSIL(const QString &Sistema) { return Sistema == sSistemaSIL; }
inline bool IsSIVG(const QString &Sistema) { return Sistema == sSistemaSIVG; }
inline bool IsSIEC(const QString &Sistema) { return Sistema == sSistemaSIEC; }
inline bool IsAPC(const QString &Sistema) { return Sistema == sSistemaAPC; }
inline bool IsGDP(const QString &Sistema) { return Sistema == sSistemaGDP; }

// The registers whose note is written in the document form (nested "document"
// elements) rather than as the standard registers' element tree.
inline bool IsSistemaDocumenti(const QString &Sistema) { return IsSIEC(Sistema) || IsAPC(Sistema); }

// ---------------------------------------------------------------- introductory act

// The side of the party that files the note (CitazioneInGiudizio). A note whose act
// page was never confirmed has none.
enum class TTipoParteCitazione {
    Nessuna,     // ""
    Attore,      // "AT": plaintiff, appellant, applicant
    Convenuto,   // "CO": defendant, respondent
};

// The kind of introductory act (TipoAttoIntroduttivo).
enum class TTipoAtto {
    Nessuno,     // ""
    Citazione,   // "C"
    Istanza,     // "I"
    Ricorso,     // "R"
    Altro,       // "A": any other act
    AltroGDP,    // "X": any other act before the justice of the peace
};

// The degree of the proceedings the act opens (GradoAtto).
enum class TGradoAtto {
    Nessuno,              // "": counts as a degree that needs its page
    PrimoGrado,           // "1OR"
    Appello,              // "2OR"
    OpposizioneDecreto,   // "1OP": opposition to an injunction decree
    MeritoCautelare,      // "1PC": the merits after a precautionary proceeding
};

// ---------------------------------------------------------------- parties

// The role of a party in the note XML (the attribute Tipo of Parte). The principal
// party of a justice-of-the-peace note takes its role from the subject's first
// digit (GetTipoPartePrincipaleGDP).
enum class TRuoloParte {
    AttorePrincipale,      // "AP"
    AltroAttore,           // "AS"
    ConvenutoPrincipale,   // "CP"
    AltroConvenuto,        // "CS"
    AttoreOggetto0,        // "AR": principal plaintiff, subject beginning with 0
    ConvenutoOggetto0,     // "CR"
    AttoreOggetto7,        // "AC": principal plaintiff, subject beginning with 7
    ConvenutoOggetto7,     // "CC"
};

inline bool IsRuoloAttore(TRuoloParte R)
{
    return R == TRuoloParte::AttorePrincipale || R == TRuoloParte::AltroAttore
        || R == TRuoloParte::AttoreOggetto0 || R == TRuoloParte::AttoreOggetto7;
}
inline bool IsRuoloPrincipale(TRuoloParte R)
{
    return R != TRuoloParte::AltroAttore && R != TRuoloParte::AltroConvenuto;
}

// The legal natures the rules single out. The nature is an open list (the code
// table, and whatever a saved note holds), so these are texts, not an enum.
inline const QString NaturaPersonaFisica = QStringLiteral("PFI");
inline const QString NaturaStatoEstero = QStringLiteral("OSE");   // foreign state or organisation

// ---------------------------------------------------------------- insolvency

// How an insolvency proceeding opens (tipoapertura): by whose petition, or ex officio.
enum class TTipoApertura {
    Nessuna,             // "": no petitioning party chosen
    Creditore,           // "0000"
    PubblicoMinistero,   // "0001"
    Debitore,            // "0002"
    Ufficio,             // "0003": also any registration type but the first
    Curatore,            // "0004"
};

// ---------------------------------------------------------------- subjects

// The three expropriations of the enforcement register: their notes carry titles,
// goods and rights.
inline constexpr QLatin1String sOggMobiliDebitore("510001");   // movables at the debtor's
inline constexpr QLatin1String sOggMobiliTerzo("510002");      // movables with third parties
inline constexpr QLatin1String sOggImmobili("610001");         // immovables

inline bool IsOggMobiliare(const QString &CodOggetto)
{
    return CodOggetto == sOggMobiliDebitore || CodOggetto == sOggMobiliTerzo;
}
inline bool IsOggImmobiliare(const QString &CodOggetto) { return CodOggetto == sOggImmobili; }
inline bool IsOggEspropriazione(const QString &CodOggetto)
{
    return IsOggMobiliare(CodOggetto) || IsOggImmobiliare(CodOggetto);
}

// Releases after a notice of eviction: the note carries the notice's date.
inline bool IsOggPreavvisoSfratto(const QString &CodOggetto)
{
    return CodOggetto == QLatin1String("511010") || CodOggetto == QLatin1String("511011");
}

// Joint applications: both parties act together, with the same lawyers.
inline bool IsRicorsoCongiunto(const QString &CodOggetto)
{
    return CodOggetto == QLatin1String("111001") || CodOggetto == QLatin1String("111011")
        || CodOggetto == QLatin1String("111021");
}

// ---------------------------------------------------------------- court fee

// The options of the court fee (TContribUni::Tipo), in the order of the page's list.
enum TTipoContribUni : int32_t {
    cuEsente = 0,
    cuNonVersato = 1,
    cuVersato = 2,
    cuEsenteArt32 = 3,   // art. 32 of the implementing provisions of the c.p.p.
    cuEsenteArt19 = 4,   // art. 19 of law 74 of 6 March 1987
};

// Every exemption, whatever its ground.
inline bool IsContribUniEsente(int32_t Tipo)
{
    return Tipo == cuEsente || Tipo == cuEsenteArt32 || Tipo == cuEsenteArt19;
}

// ---------------------------------------------------------------- case-specific data

// Whether the injunction decree is executive (TipoEsecutivita of DatiAggiuntiviDI).
enum class TEsecutivita {
    Nessuna,        // "": a saved note without it; its page shows it executive
    Esecutivo,      // "A"
    NonEsecutivo,   // "D"
};

// The kind of case-specific data a note carries (GetTipoDatiAggiuntivi): one panel
// of the case-specific page and one element of the XML each; kinds 3 and 8 share
// their record.
enum TTipoDatiAggiuntivi : int {
    daNessuno = -1,
    daCausaRiferimento = 0,          // DatiAggiuntiviAC
    daSfratto = 1,                   // DatiAggiuntiviCS
    daCauseFamiglia = 2,             // DatiAggiuntiviCauseFamiglia
    daDecretoIngiuntivo = 3,         // DatiAggiuntiviDI, with the counterparties' detail
    daRegistroStampa = 4,            // DatiAggiuntiviIscrRegistroStampa
    daAdozMaggiorenni = 5,           // DatiAggiuntiviAdozMaggiorenni
    daSuccessione = 6,               // DatiAggiuntiviSuccessione
    daTuteleCuratele = 7,            // DatiAggiuntiviTuteleCuratele
    daDecretoIngiuntivoLavoro = 8,   // DatiAggiuntiviDI of the labour register
    daPresuntoDefunto = 9,           // DatiAggiuntiviPresuntoDefunto
    daAmmSost = 10,                  // DatiAggiuntiviAmmSost
    daSigilli = 11,                  // DatiAggiuntiviSigilli
    daOSA = 12,                      // DatiAggiuntiviOSA
    daRisarcimentoDanno = 13,        // DatiAggiuntiviRD
    daExArt615 = 14,                 // exart615
};
