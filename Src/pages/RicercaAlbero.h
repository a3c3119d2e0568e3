// What the pickers of a tree (offices, subjects) share. The search box: the text
// is looked for in the node texts after the selected node and then from the top,
// so that pressing Enter again goes on to the next match; while the box has the
// focus Enter searches instead of confirming, and Down moves the tree's selection.
// The choice: a leaf, never a group. And the read-only box of a page that opens a
// picker from the keyboard.
#pragma once

#include <QObject>
#include <functional>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class TKoEdit;

// Selects and shows the first node, after the selected one (or after the first
// node when none is selected) to the end and then from the top up to it, whose
// text, trimmed and upper-cased, contains Testo trimmed and upper-cased. Groups
// and leaves alike. Answers the node selected, or null (the selection unchanged)
// when Testo is blank, the tree empty or nothing matches.
QTreeWidgetItem *CercaNodo(QTreeWidget *Albero, const QString &Testo);

// Selects N, opening its parents and scrolling to it.
void SelezionaNodo(QTreeWidget *Albero, QTreeWidgetItem *N);

// The selected node when it is a leaf (an office, a subject), else null.
QTreeWidgetItem *FogliaSelezionata(const QTreeWidget *Albero);

// The keys of a drop-down list (F4, Space, Alt+Down) on the read-only Box call
// Apri, which opens the picker the box shows the choice of.
void ApriElencoDaTastiera(QWidget *Box, std::function<void()> Apri);

// Wires edCerca, btCerca and the tree of a picker. Conferma is the dialog's confirm
// button: no longer the default while the box has the focus (when Predefinito is
// true it becomes the default again on leaving; a picker whose Enter never confirms
// passes false).
class TRicercaAlbero : public QObject {
    Q_OBJECT
public:
    TRicercaAlbero(TKoEdit *edCerca, QPushButton *btCerca, QTreeWidget *Albero, QPushButton *Conferma,
                   bool Predefinito);
    void Cerca();

protected:
    bool eventFilter(QObject *O, QEvent *E) override;

private:
    TKoEdit *FCerca;
    QTreeWidget *FAlbero;
    QPushButton *FConferma;
    bool FPredefinito;
};
