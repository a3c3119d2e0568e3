// The search box of the pickers (offices, subjects): the text is looked for in the
// node texts after the selected node and then from the top, so that pressing Enter
// again goes on to the next match. While the box has the focus Enter searches
// instead of confirming, and Down moves the tree's selection.
#pragma once

#include <QObject>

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

// Wires edCerca, btCerca and the tree of a picker. Conferma is the dialog's confirm
// button: no longer the default while the box has the focus (when Predefinito is
// true it becomes the default again on leaving; a picker whose Enter never confirms
// passes false).
class TRicercaAlbero : public QObject {
    Q_OBJECT
public:
    TRicercaAlbero(TKoEdit *edCerca, QPushButton *btCerca, QTreeWidget *Albero,
                   QPushButton *Conferma, bool Predefinito);
    void Cerca();

protected:
    bool eventFilter(QObject *O, QEvent *E) override;

private:
    TKoEdit *FCerca;
    QTreeWidget *FAlbero;
    QPushButton *FConferma;
    bool FPredefinito;
};
