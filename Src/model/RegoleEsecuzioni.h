// What the enforcement pages do to the note's titles, goods, cadastral entries and
// rights, without any window: the texts their lists show, the links by identifier
// and what goes away with a deleted good, so that no entry is ever left pointing at
// a good or a party that is no longer in the note.
#pragma once

#include "FormDlGenericNIRDati.h"
#include "NIRTabelleCodici.h"

#include <QStringList>

// The messages the enforcement dialogs and pages refuse with.
inline const QString MsgSelezionaElemento = QStringLiteral("Selezionare uno degli elementi elencati");
inline const QString MsgSelezionaValore = QStringLiteral("Selezionare uno dei valori elencati");
inline const QString MsgDescrizioneObbligatoria = QStringLiteral("La descrizione è un campo obbligatorio");
inline const QString MsgAlmenoUnBene = QStringLiteral("Si deve inserire almeno un bene");
inline const QString MsgValoreObbligatorio = QStringLiteral("Valore obbligatorio");
inline const QString MsgDirittiTuttiIBeni = QStringLiteral(
    "Si devono specificare i diritti relativi a tutti i beni inseriti");
// A share the court could not read as a part of the whole.
inline const QString MsgTotaleFrazioniZero = QStringLiteral(
    "Il totale delle frazioni deve essere maggiore di zero");
inline const QString MsgFrazioneZero = QStringLiteral("La frazione deve essere maggiore di zero");
inline const QString MsgFrazioneOltreTotale = QStringLiteral(
    "La frazione non può superare il totale delle frazioni");

// The descriptions of a numbered party list, in list order (the items of a
// dialog's party list).
QStringList DescrizioniParti(const TArNIRParte &Lista);
// The identifier of the party at position Indice, empty when there is none.
QString IdParteA(const TArNIRParte &Lista, int Indice);
// The description of the party Id, empty when the list does not hold it.
QString DescrizioneParte(const TArNIRParte &Lista, const QString &Id);

// The items of a coded list as the dialogs show them: code + " - " + description.
QStringList VociCodDes(const TArCodDes &Tabella);
// The descriptions of a coded list.
QStringList DescrizioniCodDes(const TArCodDes &Tabella);
// The description at Indice, empty outside the list.
QString DescrizioneCodDes(const TArCodDes &Tabella, int Indice);

// The goods as the cadastral and rights dialogs list them: "[" + position from 1
// + "] " + description.
QStringList VociBeniImmobili();
// The identifier of the good at position Indice, empty when there is none.
QString IdBeneImmobileA(int Indice);
// The description of good Id, empty when it is not in the note.
QString DescrizioneBeneImmobile(const QString &Id);

// Removes good Indice with its cadastral entries and the rights over it.
void EliminaBeneImmobile(int Indice);

// The first good, in list order, that no right names; -1 when every good has one.
int PrimoBeneSenzaDiritti();

// The titles, movable goods and rights written into a note name their party by
// identifier. One whose party is not among Creditori (titles), Esecutati (movable
// goods) or Debitori (rights) makes the writers stop with an error that names the
// item, never leave the item out or write it without its party: raises EKoError
// for the first such item of the lists asked for (titles, then goods, then rights).
struct TVociDaScrivere {
    bool Titoli = false;
    bool BeniMobili = false;
    bool Diritti = false;
};
void ControllaPartiDelleVoci(const TVociDaScrivere &Voci, const TArNIRParte &Creditori,
                             const TArNIRParte &Esecutati, const TArNIRParte &Debitori,
                             const TNotaNIR &Nota = gNota);

// Why a share typed as numerator over denominator (digits only, both given) is
// not a part of a whole; empty when it is.
QString ErroreFrazione(const QString &Frazione, const QString &Totale);
