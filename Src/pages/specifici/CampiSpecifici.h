// What the panels of the case-specific page share: the grid of label-field pairs
// they are laid out in, and the boxes, lists and buttons they are built from.
#pragma once

#include "Ctrls/KoEdit.h"

#include <QStringList>
#include <QStyle>
#include <QWidget>

class QGridLayout;
class TKoComboBox;
class TKoEditNum;
class TKoLabel;
class TKoRadioGroup;
class TKoSpeedButton;

inline constexpr int LunghezzaProvincia = 2;
inline constexpr int LunghezzaCodFisc = 16;

// Lays out the labelled fields of a panel, in the order they are added (which is
// also their Tab order), in one or two columns of label-field pairs.
class TDisposizione {
public:
    TDisposizione(QWidget *Pannello, int Colonne);
    ~TDisposizione();

    TKoLabel *Campo(const QString &Testo, QWidget *W, QWidget *Buddy = nullptr, bool Obbligatorio = false);
    // A field with no label of its own (a check box, a group), across a pair.
    void Intero(QWidget *W);
    // Jumps to the start of the next row.
    void ACapo();
    // Everything below takes the rest of the panel's width.
    void Largo(QWidget *W);

    QWidget *P;
    QGridLayout *G;

private:
    int FColonne;
    int FN = 0;
};

// Every box is named as the member that holds it, so that a refused field finds
// its control by that name.
TKoEdit *Testo(QWidget *P, const char *Nome, TCaseType Case = ctCapitalized);
TKoEdit *Maiuscolo(QWidget *P, const char *Nome, int Lunghezza);
TKoEdit *Numero(QWidget *P, const char *Nome, int Lunghezza);
TKoComboBox *Elenco(QWidget *P, const char *Nome, const QStringList &Voci);
TKoEditNum *Importo(QWidget *P, const char *Nome);
TKoRadioGroup *Esecutivita(QWidget *P, const char *Nome);
TKoSpeedButton *Bottone(QWidget *P, const QString &Testo, QStyle::StandardPixmap Icona);
// A read-only box and the button that opens its picker, in one cell.
QWidget *ConBottone(QWidget *P, TKoEdit *Box, TKoSpeedButton *Bottone);
// Names a control created elsewhere.
template <class T> T *Nominato(T *W, const char *Nome)
{
    W->setObjectName(QString::fromLatin1(Nome));
    return W;
}

// The position of a stored code in its table; an unknown code leaves the list
// without a selection (empty code).
void ScegliCodice(TKoComboBox *C, const QStringList &Codici, const QString &Codice);
QString CodiceScelto(const TKoComboBox *C, const QStringList &Codici);
