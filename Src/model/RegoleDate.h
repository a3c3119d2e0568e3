// The rules of the dates, payment and court-fee page that change what the note
// carries: which fee options a register and a subject offer, the reset of the fee
// when the register (or, in an enforcement note, the subject) changes, what an
// exempt option does to the amount, the calculator's result, and what the page
// keeps when it is confirmed. The page calls them with the values of its controls;
// the reprint calls them on the reopened note, so that both print the same note.
#pragma once

#include "RecordPagine.h"
#include "Src/refdata/AppLib.h"

#include <QString>

#include <optional>

// How many options the page's list holds (TTipoContribUni).
inline constexpr int cuNumeroOpzioni = 5;

// What the page remembers between two showings: the register and the subject it
// was last shown with, and the exemption a reopened note was saved with.
struct TMemoriaDate {
    QString Sistema;
    QString Oggetto;
    // An exempt option read back from a saved note (-1 none): it is kept and
    // offered even where the register offers it no more, so that a reopened note
    // never turns from exempt into paid.
    int32_t EsenzioneSalvata = -1;

    // The value of the case the fee goes with: a change of the value (or of
    // "Indeterminato") on the act page calls for the fee of the new band.
    Currency Valore;
    bool Indeterminato = false;
    // The kind of proceedings (an entry of GlobContribUnif) whose band gave the
    // fee, and the amount it gave; -1 when the fee was not taken from the bands.
    int TipoScaglioni = -1;
    Currency ImportoScaglioni;
    // The fee was chosen, not left as a new note starts: a saved one, or one
    // the user changed.
    bool ContribUniScelto = false;
    // The fee has not been shown yet for the subject: an enforcement note starts
    // on the amount, and "Esente" is a choice the lawyer makes, never a default.
    bool Iniziale = true;
};

// What the page shows for the current register, act and subject.
struct TVistaDate {
    bool DateCitazione = false;          // pnDateCitazione
    bool DataNotifica = false;           //   the service date and its label
    bool Data1UdiObbligatoria = false;   //   hearing label maroon
    bool DateRicorso = false;            // pnDateRicorso
    bool DataRicorsoObbligatoria = false;
    bool DatePrecetto = false;           // pnDatePrecetto
    bool PrecettoObbligatorio = false;   //   notice and amount of the writ maroon
    bool ImportoPrecetto = false;
    bool NumCronPignora = false;
    bool DataEsecPignora = false;
    bool DataNotificaPignora = false;
    bool DataNotificaPignoraTerzo = false;
    bool DataNotificaPreavvisoSfratto = false;
    bool ContribUni = false;   // pnContribUni
    bool Opzioni = false;      //   rgContribUni
    bool Importo = false;      //   amount and its label
    bool Calcolo = false;      //   calculator button
    bool Estremi = false;      //   payment reference and its label
    bool ADebito = false;
    bool InfoVal = false;
    bool ContribUniInAlto = false;     // no date panel: the fee panel goes to the top
    QString TestoVoce1;                // "Non versato" or "Euro"
    bool Voce[cuNumeroOpzioni] = {};   // the options offered
};

// Which fee controls the chosen option leaves enabled.
struct TAbilitazioniContribUni {
    bool Importo = true;   // the amount and its label
    bool ADebito = true;
    bool Estremi = false;   // the payment reference and its label
    bool InfoVal = true;
};

// Option 1 of the fee is the bare amount, shown "Euro", rather than "Non versato":
// an enforcement note other than an immovable expropriation, whose XML says only
// whether the fee is exempt and how much it is.
bool ContribUniSoloImporto(const QString &Sistema, const QString &CodOggetto);

// The memory of a page created now.
TMemoriaDate MemoriaDateDaModello();

// The showing of the page: resets the fee when the register (enforcement: the
// subject) differs from the remembered one, brings the option among those offered,
// applies the chosen option and, in "GDP", empties the payment reference. Reads the
// register, act and subject of the model.
TVistaDate AttivaDateVersamento(TRecordDateVersamento &R, TMemoriaDate &M);

// The choice of an option: an exempt one has no amount and nothing "a debito".
void ApplicaOpzioneContribUni(TContribUni &C);
TAbilitazioniContribUni AbilitazioniContribUni(int32_t Tipo);

// The amount the calculator returned: a positive one moves an exempt choice to the
// paying option, a zero one moves the paying option to the register's exemption.
void ApplicaCalcoloContribUni(TContribUni &C, Currency Importo);

// What the page keeps when it is confirmed: a payment reference only for "Versato".
void ConfermaDateVersamento(TRecordDateVersamento &R);

// The record the page hands to the outputs when it is shown for the note in the
// model and confirmed unchanged.
TRecordDateVersamento RecordDateVersamentoConfermato();

// ---------------------------------------------------------------- fee and value

// The amount of a band for multiplier kind K: half, one and a half times, twice.
Currency ImportoScaglioneContribUni(Currency Importo, int K);
// The band row (from 1) preselected for the value of the case; Tipo is the kind
// letter ("I" indeterminate, "D" determined), null for none.
int RigaScaglioneContribUni(const TGlobContribUnifScaglioni &Scaglioni, Currency Valore, QChar Tipo);
// The multiplier of a kind of proceedings whose fee goes by the value bands (1 to
// 4), or 0.
int MoltiplicatoreContribUni(const TContribUnifEle &E);
// The fee of kind E in band S: the band's amount for the kind's multiplier plus the
// kind's additional amount; false when the band is exempt.
bool ImportoDellaRigaContribUni(const TContribUnifEle &E, const TContribUnifScaglioniEle &S,
                                Currency &Importo);
// The tabs of the fee calculator, in their order.
enum class TSchedaContribUni { iGenerale, iEsenzioni, iRicorsi, iScaglioni, iPenale };
// The caption of the confirm button on a tab; empty where the tab chooses by its
// links alone and the button is not offered.
QString BottoneSchedaContribUni(TSchedaContribUni Scheda);
// The bands kind E shows: its multiplier (1 to 4) with the bands enabled, 1 with
// them disabled for a fixed amount or an exemption, 0 for nothing to show.
int ScaglioniDelTipoContribUni(const TContribUnifEle &E, bool &Abilitati);

// The caption of band I (from 0) of Scaglioni; PrecLimite is the running caption
// of the previous limit, advanced whenever the caption has to be built.
QString DesScaglioneContribUni(const TGlobContribUnifScaglioni &Scaglioni, int I, QString &PrecLimite);
// What the calculator's band grid shows as the amount of band I (from 0) for
// multiplier K: "-" when the kind of proceedings does not go by the bands.
QString TestoImportoScaglioneContribUni(const TGlobContribUnifScaglioni &Scaglioni, int I, int K,
                                        bool Abilitati);
// Row Riga (from 1) of the bands is a heading, which cannot be chosen; false
// outside the bands.
bool IntestazioneScaglioneContribUni(int Riga);

// What the calculator's bands tab gives back for kind RigaTipo and band
// RigaScaglione (rows from 1, bands shown enabled or not). Cambia false: nothing
// changes; Importo false: only the kind of the bands changes.
struct TRisultatoContribUni {
    bool Cambia = false;
    bool Importo = false;
    QString Risultato;   // Italian text, empty when exempt
    bool Esente = false;
    int TipoScaglioni = -1;
};
TRisultatoContribUni RisultatoScaglioniContribUni(int RigaTipo, int RigaScaglione, bool Abilitati);
// The amount an amount link of the calculator's pages stands for ("...NERVA<euros>"),
// none when the link is not one.
std::optional<QString> ImportoDelLinkContribUni(const QString &Link);

// The fee the bands give to a value of the case for kind Tipo (an entry of
// GlobContribUnif), in the band the calculator preselects for it: zero when the
// band is exempt. False when the kind does not go by the bands or there is no band.
bool ContribUniDaScaglioni(int Tipo, Currency Valore, bool Indeterminato, Currency &Importo);

// What a change of the value of the case does to the fee.
enum class TSeguitoValore {
    Nessuno,   // nothing: the value is the same, or the fee has nothing to follow
    Segue,     // the fee came from the bands: it takes the new band's by itself
    Domanda,   // a fee typed by hand or an exemption: only with the user's yes
    // No single band: the value cannot be determined, and its band is the
    // user's to choose in the calculator. The fee stays only with the user's yes.
    Ricalcolo,
};

struct TContribUniValore {
    TSeguitoValore Seguito = TSeguitoValore::Nessuno;
    int Tipo = -1;      // the kind of proceedings whose band gives the new fee
    Currency Importo;   // the new band's fee; zero when the band is exempt
};

// The fee of the new band when the value of the case (or "Indeterminato") in the
// model differs from the one M remembers for the fee. A fee of zero that is not an
// exemption has nothing to follow.
TContribUniValore ContribUniPerValore(const TContribUni &C, const TMemoriaDate &M);
// The current value of the case becomes the one the fee goes with.
void FissaValoreContribUni(TMemoriaDate &M);
// Takes the new band's fee P into C, as the calculator's result is taken.
void PrendiContribUniPerValore(TContribUni &C, TMemoriaDate &M, const TContribUniValore &P);
// The one line that says what happened to the fee, and the question for a fee the
// user chose (C as it stands).
QString AvvisoContribUniPerValore(const TContribUniValore &P, bool Preso);
QString DomandaContribUniPerValore(const TContribUni &C, const TContribUniValore &P);
