// What a screen reader says of a control beyond what Qt finds by itself: the name
// of a field whose label names a compound control (the date editor) or sits in
// another container, whether the field must be filled, the format it expects, and
// the changes of a value the user did not type.
#pragma once

#include <QString>

class QLabel;
class QObject;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

// A label's text as it is read: the accelerator marks removed ("&&" is one "&").
QString KoTestoLetto(const QString &Testo);

// The control a label names: its buddy, or what the buddy hands its focus to.
QWidget *KoCampoDellaEtichetta(const QLabel *Etichetta);

// The text of the label in Campo's window that names Campo (empty: none).
QString KoEtichettaDi(const QWidget *Campo);

// Names every field of Finestra that a label names (its buddy, or what the buddy
// hands its focus to) with the label's text, unless the window named it itself.
void KoNominaDaEtichette(QWidget *Finestra);

// Parts of the description read after a field's name and value, kept apart so
// that each is set by its own owner: the format a field expects ("gg/mm/aaaa")
// and whether it is mandatory.
void KoImpostaFormato(QWidget *Campo, const QString &Formato);
void KoImpostaObbligatorio(QWidget *Campo, bool Obbligatorio);
bool KoObbligatorio(const QWidget *Campo);

// A text shown beside its caption (the rite of the chosen subject beside "Ruolo"):
// read as "Caption: text", or as the caption alone while there is no text.
void KoNominaValore(QLabel *Valore, const QString &Didascalia, const QString &Testo);

// A tree whose nodes tell their level and whether they are open ("livello 2,
// aperto"); opening or closing the node the user is on is told at once.
void KoAlberoAccessibile(QTreeWidget *Albero);
QString KoDescrizioneNodo(const QTreeWidgetItem *Nodo);

// Tells the screen reader that what Oggetto shows changed (the choice of a list
// changed by typing): its name is read again.
void KoAnnunciaValore(QObject *Oggetto);
