// The pieces the pages with personal data are built of: a grid of two labelled
// field columns, a label that names and reaches its field, and the editors of a
// name, a province and a codice fiscale.
#pragma once

#include "Ctrls/KoCtrlsComuni.h"

#include <QString>

class QGridLayout;
class QWidget;
class TKoEdit;
class TKoLabel;

// The grid of a page's body: two field columns wide enough for a name, a place or
// an address, each with its labels on the left.
QGridLayout *GrigliaDueColonne(QWidget *Corpo);

// A label whose accelerator takes the focus to Campo, and which names it for a
// screen reader.
TKoLabel *EtichettaDi(const QString &Testo, QWidget *Campo, QWidget *Genitore);

// A text editor with its case type.
TKoEdit *EditoreTesto(TCaseType Case, QWidget *Genitore);
// A province abbreviation: two characters, typed in upper case, as wide as two.
TKoEdit *EditoreProvincia(QWidget *Genitore);
// A codice fiscale (or partita IVA): sixteen characters at most, typed in upper case.
TKoEdit *EditoreCodFisc(QWidget *Genitore);
