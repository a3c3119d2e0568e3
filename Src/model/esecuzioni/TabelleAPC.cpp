// Code tables of the insolvency pages.
#include "RecordEsecuzioni.h"

// The single registration type; its one code is the entry of CodTipoIscrizione at the same
// position.
const QStringList DesTipoIscrizione = {QStringLiteral("Prefallimentare")};
// Five petitioning parties, chosen by their position in the list.
const QStringList DesParteIstanteAPC = {QStringLiteral("Debitore"), QStringLiteral("Creditore"),
                                        QStringLiteral("Pubblico Ministero"), QStringLiteral("Ufficio"),
                                        QStringLiteral("Curatore")};
const QStringList CodTipoIscrizione = {QStringLiteral("PREF")};

// Three business types. The position in this list is the IdxTipoImpresa that DebitoreAPCSocietario
// tests, so position 2 is "Societaria".
const QStringList DesTipoImpresa = {QStringLiteral("Ditta individuale"), QStringLiteral("Societa' di fatto"),
                                    QStringLiteral("Societaria")};
// Kept the same length and order as DesTipoImpresa. The third entry, for the company type, holds a
// null QString instead of a code.
const QStringList CodTipoImpresa = {QStringLiteral("DI"), QStringLiteral("SDF"), QString()};

// Holds 46 two-letter codes, as many as DesRagioneSociale has entries, so one IdxRagioneSociale
// can address both lists. A new legal form must be added to both at the same position.
const QStringList CodRagioneSociale = {"AA", "AE", "AI", "AL", "AM", "AN", "AP", "AR", "AS", "AT", "CC", "CI",
                                       "CL", "CM", "CN", "CO", "CR", "CZ", "EC", "ED", "EI", "EP", "ES", "FI",
                                       "GE", "IC", "ID", "LL", "MA", "OC", "OO", "OS", "PA", "PC", "PS", "SC",
                                       "SE", "SL", "SM", "SN", "SO", "SP", "SR", "SS", "SU", "SV"};

// Legal-form descriptions, at the same positions as CodRagioneSociale.
const QStringList DesRagioneSociale = {"Societa' in accomandita per azioni",
                                       "Societa' consortile in accomandita semplice",
                                       "Associazione impresa",
                                       "Azienda speciale di ente locale",
                                       "Azienda municipale",
                                       "Societa' consortile in nome collettivo",
                                       "Azienda provinciale",
                                       "Azienda regionale",
                                       "Societa' in accomandata semplice",
                                       "Azienda autonoma statale",
                                       "Consorzio con attivita' esterna",
                                       "Societa' cooperativa a responsabilita' illimitata",
                                       "Societa' cooperativa a responsabilita' limitata",
                                       "Consorzio municipale",
                                       "Societa' consortile",
                                       "Consorzio",
                                       "Consorzio intercomunale",
                                       "Consorzio ai sensi della L. 142/90",
                                       "Ente pubblico commerciale",
                                       "Ente diritto pubblico",
                                       "Ente Impresa",
                                       "Ente pubblico economico",
                                       "Ente di cui alla L.R. 21-12-93,N.88",
                                       "Fondazione impresa",
                                       "Gruppo europeo di interesse economico",
                                       "Istituto di credito",
                                       "Istituto di credito di diritto pubblico",
                                       "Azienda speciale ai sensi della L. 142/90",
                                       "Mutua assicurazione",
                                       "Societa' cooperativa consortile",
                                       "Cooperativa sociale",
                                       "Societa' consortile cooperativa a responsabilita' limitata",
                                       "Associazione in partecipazione",
                                       "Piccola societa' cooperativa",
                                       "Piccola societa' cooperativa a responsabilita' limitata",
                                       "Societa' cooperativa a responsabilita' limitata per azioni",
                                       "Societa' semplice",
                                       "Societa' consortile a responsabilita' limitata",
                                       "Societa' di mutuo soccorso",
                                       "Societa' in nome collettivo",
                                       "Societa' consortile per azioni",
                                       "Societa' per azioni",
                                       "Societa' a responsabilita' limitata",
                                       "Societa' costituita in base a leggi di altro stato",
                                       "Societa' a responsabilita' limitata con unico socio",
                                       "Societa' tra avvocati"};

// Creditor categories, each with a code, a description and its own subcategories. Selection goes
// by position, not by code, so the last two entries ("99", then "98") sit at indexes 7 and 8.
const QList<TCategoriaCreditoreAPC> &GetCategorieCreditoreAPC()
{
    // A function-local static is built once, on the first call, and lives to the end of the
    // program, so the pointers CategoriaScelta and SottoCategoriaScelta return stay valid.
    // Subcategory codes lead with their category's code; for example, category "2" holds "21" to
    // "28".
    static const QList<TCategoriaCreditoreAPC> Categorie = {
        {"1",
         "Fornitore di beni",
         {{"11", "Artigiano", true},
          {"12", "Cooperativa", false},
          {"13", "Coltivatore diretto", false},
          {"14", "Fornitore comune", false},
          {"15", "Altri", false}}},
        {"2",
         "Fornitore di servizi",
         {{"21", "Artigiano", true},
          {"22", "Cooperativa", false},
          {"23", "Societa' fornitrice utenze varie", false},
          {"24", "Fornitore comune", false},
          {"25", "Agente", true},
          {"26", "Procacciatore di affari", true},
          {"27", "Mediatore", true},
          {"28", "Altri", false}}},
        {"3",
         "Lavoratore dipendente",
         {{"31", "Operaio", true}, {"32", "Impiegato", true}, {"33", "Dirigente", true}}},
        {"4", "Lavoro autonomo", {{"41", "Libero professionista", true}}},
        {"5",
         "Capitale di credito",
         {{"51", "Istituto di credito", false},
          {"52", "Leasing", false},
          {"53", "Societa' finanziaria", false},
          {"54", "Factoring", false},
          {"55", "Stato (contributi in c/capitale/esercizio)", false},
          {"56", "Altri", false}}},
        {"6",
         "Ente previdenziale",
         {{"61", "Inps", false}, {"62", "Inail", false}, {"63", "Enasarco", false}, {"64", "Altri", false}}},
        {"7",
         "Stato ed ente locale",
         {{"71", "Ufficio IVA", false},
          {"72", "Camera di commercio", false},
          {"73", "Concessionario riscossione tributi", false},
          {"74", "Ente Locale", false},
          {"75", "Altri", false}}},
        {"99", "Non specificato", {}},
        {"98", "Altro", {}},
    };
    return Categorie;
}

namespace {

// Resolves a creditor record's category index. Any index outside 0..size-1, including a negative
// one for nothing chosen, gives null instead of an out-of-range access.
const TCategoriaCreditoreAPC *CategoriaScelta(const TRecordCreditoreAPC &R)
{
    const auto &Cat = GetCategorieCreditoreAPC();
    // The bounds test comes before the indexing, so an unset record is safe to pass.
    if (R.IdxCategoria < 0 || R.IdxCategoria >= Cat.size()) return nullptr;
    return &Cat[R.IdxCategoria];
}

// Resolves only when both indexes do. Categories "99" and "98" have empty subcategory lists, so
// any subcategory index under them gives null.
const TSottoCategoriaCreditoreAPC *SottoCategoriaScelta(const TRecordCreditoreAPC &R)
{
    const TCategoriaCreditoreAPC *C = CategoriaScelta(R);
    // The category check comes first: without it, C->SottoCategorie would be read through a null
    // pointer.
    if (!C || R.IdxSottoCategoria < 0 || R.IdxSottoCategoria >= C->SottoCategorie.size()) return nullptr;
    return &C->SottoCategorie[R.IdxSottoCategoria];
}

}   // namespace

// The most specific code wins. IdxCategoria 1 with IdxSottoCategoria 4 gives "25". IdxCategoria 7
// with any subcategory gives "99". IdxCategoria 1 with subcategory -1 falls back to "2". An
// invalid category gives an empty string.
QString GetCodTipoCreditoreAPC(const TRecordCreditoreAPC &R)
{
    if (const auto *S = SottoCategoriaScelta(R)) return S->Codice;
    if (const auto *C = CategoriaScelta(R)) return C->Codice;
    return QString();
}

// False whenever no subcategory resolves, so a category picked without a subcategory, or "99" and
// "98", never counts as a person. Otherwise the subcategory's own flag decides.
bool CreditoreAPCPersonaFisica(const TRecordCreditoreAPC &R)
{
    const auto *S = SottoCategoriaScelta(R);
    return S && S->PersonaFisica;
}

// Empty when the category index does not resolve; otherwise the table's description with
// surrounding blanks removed.
QString GetDesCategoriaCreditoreAPC(const TRecordCreditoreAPC &R)
{
    const auto *C = CategoriaScelta(R);
    return C ? C->Descrizione.trimmed() : QString();
}

// The same rule one level down: an unresolved subcategory, including every one under "99" and
// "98", gives an empty string.
QString GetDesSottoCategoriaCreditoreAPC(const TRecordCreditoreAPC &R)
{
    const auto *S = SottoCategoriaScelta(R);
    return S ? S->Descrizione.trimmed() : QString();
}

// Position 2 of DesTipoImpresa is "Societaria". Positions 0 and 1 (sole trader, de facto
// partnership), and any unset or out-of-range value, count as not a company.
bool DebitoreAPCSocietario(const TRecordDebitoreAPC &R) { return R.IdxTipoImpresa == 2; }
