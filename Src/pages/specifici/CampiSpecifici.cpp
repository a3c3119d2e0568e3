/*
 * Provides the grid helper that places the case-specific panels' fields and the factory functions
 * that create their named, sized controls. TDisposizione fills slots left to right and then top to
 * bottom: slot FN goes on row FN / Colonne, with its label in column 2*(FN % Colonne) and its
 * field in the next column. Each factory names its control through Nominato and gives short boxes
 * a fixed width. ScegliCodice and CodiceScelto convert between a stored code and a list position.
 */
#include "CampiSpecifici.h"

#include "Ctrls/KoComboBox.h"
#include "Ctrls/KoEditNum.h"
#include "Ctrls/KoLabel.h"
#include "Ctrls/KoRadioGroup.h"
#include "Ctrls/KoSpeedButton.h"
#include "Src/model/NIRTabelleCodici.h"

#include <QGridLayout>
#include <QHBoxLayout>

namespace {
const QColor ColoreObbligatorio(128, 0, 0);

// A box of a few characters (a province, a year) is as wide as what it holds.
void Stretto(TKoEdit *E, int Lunghezza)
{
    E->setMaxLength(Lunghezza);
    // Only boxes of up to eight characters get a fixed width, wide enough for Lunghezza plus three
    // 'W's; e.g. a province (2) is five 'W's wide, and longer boxes grow with their column.
    if (Lunghezza <= 8) E->setFixedWidth(E->fontMetrics().horizontalAdvance(QString(Lunghezza + 3, u'W')));
}
}   // namespace

TDisposizione::TDisposizione(QWidget *Pannello, int Colonne) : P(Pannello), FColonne(Colonne)
{
    G = new QGridLayout(P);
    G->setContentsMargins(8, 4, 8, 4);
    G->setHorizontalSpacing(8);
    G->setVerticalSpacing(5);
    // Only the field columns (odd indexes) stretch and have a minimum of 150; the label columns
    // keep their natural width.
    for (int c = 0; c < Colonne; ++c) {
        G->setColumnStretch(2 * c + 1, 1);
        G->setColumnMinimumWidth(2 * c + 1, 150);
    }
}

// An empty stretching row is added below the last one so the fields stay at the top; fields added
// after destruction would land under it.
TDisposizione::~TDisposizione() { G->setRowStretch(G->rowCount(), 1); }

TKoLabel *TDisposizione::Campo(const QString &Testo, QWidget *W, QWidget *Buddy, bool Obbligatorio)
{
    auto *L = new TKoLabel(Testo, P);
    L->setBuddy(Buddy ? Buddy : W);
    if (Obbligatorio) L->SetColoreFont(ColoreObbligatorio);
    // Example with two columns: the fourth field (FN 3) goes on row 1, with its label in column 2
    // and its box in column 3.
    G->addWidget(L, FN / FColonne, 2 * (FN % FColonne));
    // A narrow box keeps to the left and leaves its column free to grow.
    G->addWidget(W, FN / FColonne, 2 * (FN % FColonne) + 1,
                 W->maximumWidth() < QWIDGETSIZE_MAX ? Qt::AlignLeft : Qt::Alignment());
    ++FN;
    return L;
}

void TDisposizione::Intero(QWidget *W)
{
    // Spans both columns of its slot, the label's and the field's.
    G->addWidget(W, FN / FColonne, 2 * (FN % FColonne), 1, 2);
    ++FN;
}

// Rounds FN up to a multiple of FColonne; e.g. FN 3 with two columns becomes 4, while a FN already
// at the start of a row is unchanged.
void TDisposizione::ACapo() { FN = (FN + FColonne - 1) / FColonne * FColonne; }

void TDisposizione::Largo(QWidget *W)
{
    ACapo();
    // Spans all 2*FColonne grid columns and uses up one whole row of slots.
    G->addWidget(W, FN / FColonne, 0, 1, 2 * FColonne);
    FN += FColonne;
}

TKoEdit *Testo(QWidget *P, const char *Nome, TCaseType Case)
{
    auto *E = Nominato(new TKoEdit(P), Nome);
    E->SetCaseType(Case);
    return E;
}

TKoEdit *Maiuscolo(QWidget *P, const char *Nome, int Lunghezza)
{
    auto *E = Nominato(new TKoEdit(P), Nome);
    E->SetCharCase(ccMaiuscolo);
    Stretto(E, Lunghezza);
    return E;
}

TKoEdit *Numero(QWidget *P, const char *Nome, int Lunghezza)
{
    auto *E = Nominato(new TKoEdit(P), Nome);
    E->SetCaseType(ctNumeric);
    Stretto(E, Lunghezza);
    return E;
}

TKoComboBox *Elenco(QWidget *P, const char *Nome, const QStringList &Voci)
{
    auto *C = Nominato(new TKoComboBox(P), Nome);
    C->addItems(Voci);
    // Every item is visible without scrolling, and the first one starts selected.
    C->setMaxVisibleItems(int(Voci.size()));
    C->SetNVal(0);
    return C;
}

TKoEditNum *Importo(QWidget *P, const char *Nome)
{
    auto *E = Nominato(new TKoEditNum(P), Nome);
    E->SetMoney(true);
    E->SetLimitMin(QStringLiteral("0"));
    E->SetMaxLength(15);
    // Fixed at the width of nineteen zeros, which is more than the 15 characters the box takes.
    E->setFixedWidth(E->fontMetrics().horizontalAdvance(QString(19, u'0')));
    return E;
}

TKoRadioGroup *Esecutivita(QWidget *P, const char *Nome)
{
    // The XML's TipoDecreto carries the value type (the list beside the amount), and
    // the printed note calls it so; this group is the decree's enforceability.
    auto *R = Nominato(new TKoRadioGroup(QStringLiteral(" Esecu&tività "), P), Nome);
    R->SetItems(DesTipoDecreto);
    R->SetColumns(2);
    R->SetNVal(0);
    return R;
}

TKoSpeedButton *Bottone(QWidget *P, const QString &Nome, QStyle::StandardPixmap Icona)
{
    auto *B = new TKoSpeedButton(P);
    B->setIcon(P->style()->standardIcon(Icona));
    B->setToolTip(Nome);
    B->setAccessibleName(Nome);
    B->setFocusPolicy(Qt::StrongFocus);
    return B;
}

QWidget *ConBottone(QWidget *P, TKoEdit *Box, TKoSpeedButton *Bottone)
{
    auto *W = new QWidget(P);
    auto *H = new QHBoxLayout(W);
    H->setContentsMargins(0, 0, 0, 0);
    // Both widgets are moved into W so the pair fills a single grid cell, with the box taking the
    // spare width.
    Box->setParent(W);
    Bottone->setParent(W);
    H->addWidget(Box, 1);
    H->addWidget(Bottone);
    return W;
}

void ScegliCodice(TKoComboBox *C, const QStringList &Codici, const QString &Codice)
{
    C->SetNVal(IndiceCodice(Codici, Codice));
}

QString CodiceScelto(const TKoComboBox *C, const QStringList &Codici) { return ElementoA(Codici, C->NVal()); }
