// The rules of the pages of the case (register and office, introductory act,
// subject): what each page shows when it is created from the note and what it
// writes into the note when it is confirmed. The pages call them, and so does the
// reprint of a saved note, which must print exactly what the wizard prints for a
// note reopened and confirmed page after page unchanged.
#pragma once

#include "RecordPagine.h"
#include "Src/refdata/AppLib.h"

#include <QList>
#include <QString>
#include <QStringList>

// ---------------------------------------------------------------- register and office

// The items of the register page and the register each one stands for.
extern const QStringList DesTipoSistema;
extern const QStringList CodTipoSistema;
// The item of a register, -1 when there is none.
int IndiceSistema(const QString &Sistema);
// The register of an item; no item (or an unknown one) counts as "GDP".
QString SistemaDaIndice(int Indice);
// An office whose name says it is a justice of the peace ("GIUDICE" and "PACE").
bool IsUfficioGiudiceDiPace(const QString &Descrizione);

// What the office picker answers: the code, the name in upper case, the name as
// stored, and a second description that the picker always leaves empty.
struct TUfficioScelto {
    QString Codice;
    QString DesMaiuscolo;
    QString Descrizione;
    QString Descrizione2;
};
// The register page stores the chosen office in the note at once.
void ImpostaUfficioNIR(const TUfficioScelto &U);
// A note may carry an office code the office table does not hold (a reopened note
// of an office since removed from the table or from the user's offices). The
// register page then shows the code in the office box, never an empty box, with
// AvvisoUfficioFuoriTabella under it. The note keeps the code as it is.
inline const QString AvvisoUfficioFuoriTabella = QStringLiteral("ufficio non presente nella tabella");
bool UfficioFuoriTabellaNIR(const QString &Codice, const QString &Descrizione);
// What the office box shows: the office's name, or the code of such an office.
QString TestoUfficioNIR(const QString &Codice, const QString &Descrizione);
// Confirming the register page: the register of the item, and the wizard is past
// its first page.
void CommitSelezioneSistema(int Indice);

// ---------------------------------------------------------------- introductory act

extern const QStringList DesTipoAtto;   // "Citazione", "Istanza", "Ricorso", "Altro"
extern const QStringList DesGradoAtto;

// How the act page looks in a register (every choice back to its start).
struct TConfigAtto {
    QStringList VociTipoParte;
    bool TipoParteAbilitato = true;
    bool TipoAttoVisibile = true;
    QList<bool> TipoAttoAbilitato;   // one per item of DesTipoAtto
    int TipoAtto = 0;                // the item chosen at the start
    bool GradoVisibile = true;
    QList<bool> GradoAbilitato;   // one per item of DesGradoAtto
    bool RiassunzioneVisibile = true;
    bool ExArt615Visibile = false;
    bool IndeterminatoVisibile = true;
    bool RiconvenzionaleVisibile = false;
};
TConfigAtto ConfigAttoPerSistema(const QString &Sistema);

// The choices of the act page: item indexes (-1 none), boxes and amounts.
struct TSceltaAtto {
    int TipoParte = 0;
    int TipoAtto = 0;
    int GradoAtto = 0;
    bool Riassunzione = false;
    bool ExArt615 = false;
    bool Indeterminato = false;
    Currency Valore;
    Currency ValoreRiconvenzionale;
    bool operator==(const TSceltaAtto &) const = default;
};
// The choices that show record R in a register: the start of the register, then
// the codes and values of R.
TSceltaAtto SceltaAttoDaRecord(const QString &Sistema, const TRecordAttoIntroduttivo &R);
// The act as the note holds it, codes and texts as they are.
TRecordAttoIntroduttivo AttoDelModello(const TNotaNIR &Nota = gNota);
// What the page shows when it is created: the choices of the note's values.
TSceltaAtto SceltaAttoDaModello(const TNotaNIR &Nota = gNota);
// What the page commits for those choices in that register (codes and item texts;
// fixed values in an enforcement note).
TRecordAttoIntroduttivo RecordAttoDaScelta(const QString &Sistema, const TSceltaAtto &S);
// The act page as it starts: the record of the choices of the note's values.
TRecordAttoIntroduttivo RecordAttoIntroduttivoDaModello(const TNotaNIR &Nota = gNota);
void CommitAttoIntroduttivo(const TRecordAttoIntroduttivo &R);
// The act page confirmed as it opened.
void ConfermaAttoIntroduttivoInvariato();

// ---------------------------------------------------------------- subject

// The description of a subject as the register shows it (its own in a GDP note).
QString DesOggettoDelSistema(const TOggMinEle &O, const QString &Sistema);
// The subject list entry of the note's subject, -1 when the note has none or the
// list of its register does not hold it.
int IndiceOggettoDelModello(const TNotaNIR &Nota = gNota);
// The subject of entry Indice of GlobOggMin as the subject page shows it in a
// register.
TRecordOggetto RecordOggettoDaVoce(int Indice, const QString &Sistema = gNIRSistema);
// The subject page as it starts.
TRecordOggetto RecordOggettoDaModello(const TNotaNIR &Nota = gNota);
// A subject chosen in the picker goes into the note at once. Leaving a movable
// enforcement subject (the one at the page's activation) empties the movable goods.
void ScegliOggetto(int Indice, const QString &CodiceAllAttivazione);
// Confirming the subject page: the descriptions shown.
void CommitOggetto(const TRecordOggetto &R);
// The subject page confirmed as it opened; false when the page would refuse the
// note's subject (none, or not in the register's list).
bool ConfermaOggettoInvariato();
