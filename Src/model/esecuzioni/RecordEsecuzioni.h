// Values of the enforcement and insolvency pages that the XML and the printout read.
#pragma once

#include "Ctrls/KoLib.h"
#include "Src/model/FormDlGenericNIRDati.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

// The titles, movable goods, immovable goods, cadastre and rights pages edit the
// note's own lists (gNIRArTitoli, gNIRArBeniMobil, gNIRArBeniImmobil, gNIRArCatasto,
// gNIRArDiritti). Beyond those lists the outputs only need to know whether the page
// was part of this run: a page never reached contributes nothing, even when a list
// still holds entries (a note reopened and then moved to another subject).
struct TRecordTitoli { };
struct TRecordBeniMobil { };
struct TRecordBeniImmobil { };
struct TRecordCatasto { };
struct TRecordDiritti { };

// Proceedings page of an insolvency note ("Dati Concorsuali"). The value of the
// debt is committed to gNIRValoreControversia and the opening to gNIRTipoApertura.
// The court fee is held as the note holds it: Tipo cuEsente ("Esente") or
// cuVersato ("Euro"), -1 with neither chosen, and the amount of edImportoContribUni.
struct TRecordDatiConcorsuali {
    int32_t IdxTipoIscrizione = 0;   // position in DesTipoIscrizione; -1 nothing chosen
    int32_t IdxParteIstante = 1;     // rgParteIstante: 0 "Debitore" ... 4 "Curatore"; -1 none
    TContribUni ContribUni;
};

// Debtor page of an insolvency note; the texts are committed to gNIRDebitoreAPC.
struct TRecordDebitoreAPC {
    int32_t IdxTipoImpresa = 0;      // position in DesTipoImpresa; -1 none
    int32_t IdxRagioneSociale = 0;   // position in DesRagioneSociale; -1 none
};

// Creditor page of an insolvency note; the texts are committed to gNIRCreditoreAPC.
struct TRecordCreditoreAPC {
    int32_t IdxCategoria = 0;        // position in GetCategorieCreditoreAPC(); -1 none
    int32_t IdxSottoCategoria = 0;   // position among that category's subcategories; -1 none
};

// The pages of this family that exist in the run: an absent page is an absent record.
struct TRecordEsecuzioni {
    std::optional<TRecordTitoli> Titoli;
    std::optional<TRecordBeniMobil> BeniMobil;
    std::optional<TRecordBeniImmobil> BeniImmobil;
    std::optional<TRecordCatasto> Catasto;
    std::optional<TRecordDiritti> Diritti;
    std::optional<TRecordDatiConcorsuali> DatiConcorsuali;
    std::optional<TRecordDebitoreAPC> DebitoreAPC;
    std::optional<TRecordCreditoreAPC> CreditoreAPC;
};

// The opening of an insolvency proceeding that the proceedings page commits to
// gNIRTipoApertura: the office's when the registration type is not the first one
// (or none is chosen), otherwise by the petitioning party; none with no party.
TTipoApertura GetTipoAperturaAPC(const TRecordDatiConcorsuali &R);

// ---- code tables of the insolvency pages (description shown, code stored)

extern const QStringList DesTipoIscrizione;   // "Prefallimentare"
// The party that petitions, as the proceedings page lists it (rgParteIstante).
extern const QStringList DesParteIstanteAPC;   // "Debitore", "Creditore", ... "Curatore"
extern const QStringList CodTipoIscrizione;    // "PREF"
extern const QStringList DesTipoImpresa;       // "Ditta individuale", "Societa' di fatto", "Societaria"
extern const QStringList CodTipoImpresa;       // "DI", "SDF", ""
extern const QStringList DesRagioneSociale;    // 46 legal forms of a company
extern const QStringList CodRagioneSociale;

struct TSottoCategoriaCreditoreAPC {
    QString Codice;
    QString Descrizione;
    bool PersonaFisica = false;   // first name and birth data apply
};

struct TCategoriaCreditoreAPC {
    QString Codice;
    QString Descrizione;
    QList<TSottoCategoriaCreditoreAPC> SottoCategorie;
};

// The nine creditor categories, in the order the creditor page lists them.
const QList<TCategoriaCreditoreAPC> &GetCategorieCreditoreAPC();

// The creditor's kind as the XML sends it: the chosen subcategory's code, or the
// category's code when the category has no subcategory chosen; empty when no
// category is chosen.
QString GetCodTipoCreditoreAPC(const TRecordCreditoreAPC &R);
// Whether the chosen subcategory is a natural person (first name enabled).
bool CreditoreAPCPersonaFisica(const TRecordCreditoreAPC &R);
// Trimmed descriptions of the chosen category and subcategory; empty when none.
QString GetDesCategoriaCreditoreAPC(const TRecordCreditoreAPC &R);
QString GetDesSottoCategoriaCreditoreAPC(const TRecordCreditoreAPC &R);
// The company-form list of the debtor page is enabled only for "Societaria".
bool DebitoreAPCSocietario(const TRecordDebitoreAPC &R);
