// The states of the note wizard and the one table of its transitions. No widgets:
// the driver walks the table with the pages on screen, the reprint walks it with
// every page confirmed as it opens.
#pragma once

#include "RecordPagine.h"

#include <QList>
#include <QString>
#include <span>

enum TStatoWiz {
    swEsci,                    // 0: the run ends
    swSelezioneSistema,        // register and office
    swEstremiAtto,             // introductory act
    swOggetto,                 // subject
    swDateEstremiVersamento,   // dates and court fee
    swDatiAttore,
    swDatiAltriAttori,
    swDatiAvvocato,
    swDatiConvenuto,
    swDatiAltriConvenuti,
    swGradoProcedimento,
    swDatiRiassunzione,
    swDatiSpecificiCausa,
    swDatiCustode,
    swDatiAltriCustodi,
    swDatiTerzoPignorato,
    swDatiAltriTerziPignorati,
    swTitoli,
    swBeniMobil,
    swBeniImmobil,
    swCatasto,
    swDiritti,
    swConcorsuali,
    swDebitoreAPC,
    swCreditoreAPC,
    swRiepilogo,   // summary and name
    swStampa       // 26: the print
};
inline constexpr int NumStatiWiz = swStampa + 1;

// What the choice of the next page may depend on.
enum class TCondizioneWiz {
    Sempre,
    SistemaAPC,   // the register is "APC"
    NonAPC,
    AltreParti,        // the party page's box for further parties is ticked
    MobiliareSIEC,     // "SIEC" with subject "510001" or "510002"
    ImmobiliareSIEC,   // "SIEC" with subject "610001"
    Oggetto510002,
    Oggetto610001,
    Apertura0000,   // insolvency opened on a creditor's petition
    Apertura0002,   // insolvency opened on the debtor's petition
};

// One row: after the page of Stato is confirmed, Prossimo when Condizione holds.
// The rows of a state are tried in order; its last row always holds.
struct TTransizioneWiz {
    TStatoWiz Stato;
    TStatoWiz Prossimo;
    TCondizioneWiz Condizione;
};
std::span<const TTransizioneWiz> TransizioniWiz();

// What the conditions read: the note's register, subject and insolvency opening,
// and the box of the page just confirmed.
struct TContestoWiz {
    QString Sistema;
    QString CodOggetto;
    TTipoApertura TipoApertura = TTipoApertura::Nessuna;
    bool AltreParti = false;
};
TContestoWiz ContestoWizDalModello(bool AltreParti = false);

bool CondizioneWizVera(TCondizioneWiz C, const TContestoWiz &X);
TStatoWiz ProssimoStatoWiz(TStatoWiz Stato, const TContestoWiz &X);

// False for the degree, resumption and case-specific states when the note does not
// need their page (GradoProcedimento_IsNecessario and its two siblings); true for
// every other state.
bool PaginaWizNecessaria(TStatoWiz Stato);

// The principal-party pages: the side and the list of further parties of the side
// (null for every other state). The plaintiff's and the defendant's pages also
// send the user to the list when a further party is incomplete.
const TArValoriParte *AltrePartiWiz(TStatoWiz Stato);
bool ControllaAltrePartiWiz(TStatoWiz Stato);
// Whether the box of a principal-party page counts as ticked after confirmation.
bool AltrePartiDaMostrare(TStatoWiz Stato, bool Spuntata);

// The pages a run shows for the note in the model when each is confirmed as it
// opens (a further-parties page when its list is not empty or incomplete), from the
// register page to the summary.
QList<TStatoWiz> PercorsoWizNIR();

// The records the pages of Percorso give when created from the model and confirmed
// unchanged: what the reprint prints.
TRecordNota RecordNotaDelPercorso(const QList<TStatoWiz> &Percorso);
// The record of state S's page created from the model now, into N.
void RecordDelPasso(TStatoWiz S, TRecordNota &N);
