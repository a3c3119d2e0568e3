/*
 * Helpers shared by tree pickers. CercaNodo walks the tree in pre-order from the node after the
 * current one, wraps to the top, and hands any match to SelezionaNodo, which opens the parents and
 * scrolls. FogliaSelezionata accepts only a selected node without children. TTastiElenco is an
 * event filter parented to its box, so it goes away with the box. TRicercaAlbero is parented to
 * the search edit box and filters its focus and key events, switching the confirm button's default
 * status on and off.
 */
#include "RicercaAlbero.h"

#include "Ctrls/KoEdit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

bool Contiene(const QTreeWidgetItem *N, const QString &Testo)
{
    // Only column 0 is compared, and Testo must already be trimmed and upper-cased by the caller.
    return N->text(0).trimmed().toUpper().contains(Testo);
}

}   // namespace

QTreeWidgetItem *CercaNodo(QTreeWidget *Albero, const QString &Testo)
{
    const QString T = Testo.trimmed().toUpper();
    if (T.isEmpty() || Albero->topLevelItemCount() == 0) return nullptr;
    QTreeWidgetItem *Inizio = Albero->currentItem();
    // A current item that is not selected counts as none, so the search starts after the first
    // top-level node.
    if (!Inizio || !Inizio->isSelected()) Inizio = Albero->topLevelItem(0);

    QTreeWidgetItem *Trovato = nullptr;
    QTreeWidgetItemIterator It(Inizio);
    // The first increment skips the start node itself. The iterator visits collapsed children too,
    // so hidden nodes can match.
    for (++It; *It && !Trovato; ++It)
        if (Contiene(*It, T)) Trovato = *It;
    if (!Trovato) {
        // From the top, the start node included.
        for (QTreeWidgetItemIterator Da(Albero); *Da; ++Da) {
            if (Contiene(*Da, T)) {
                Trovato = *Da;
                break;
            }
            // Stopping once Inizio has been tested means each node is tested at most once across
            // both passes.
            if (*Da == Inizio) break;
        }
    }
    if (Trovato) SelezionaNodo(Albero, Trovato);
    return Trovato;
}

void SelezionaNodo(QTreeWidget *Albero, QTreeWidgetItem *N)
{
    if (!N) return;
    for (QTreeWidgetItem *P = N->parent(); P; P = P->parent())
        P->setExpanded(true);
    Albero->setCurrentItem(N);
    N->setSelected(true);
    // The parents just opened lay out later, and a horizontal scroll bar they may
    // bring shortens the view: scrolled again once the tree has settled, so that
    // the node is not left under the bar.
    Albero->doItemsLayout();
    Albero->scrollToItem(N);
    // With the tree as context object, the timer does nothing if the tree is gone. It scrolls to
    // whatever node is current when it fires.
    QTimer::singleShot(0, Albero, [Albero] {
        if (QTreeWidgetItem *C = Albero->currentItem()) Albero->scrollToItem(C);
    });
}

QTreeWidgetItem *FogliaSelezionata(const QTreeWidget *Albero)
{
    QTreeWidgetItem *N = Albero->currentItem();
    return N && N->isSelected() && N->childCount() == 0 ? N : nullptr;
}

namespace {

class TTastiElenco : public QObject {
public:
    // Parented to Box, so the filter is deleted along with the box.
    TTastiElenco(QWidget *Box, std::function<void()> Apri) : QObject(Box), FApri(std::move(Apri))
    {
        Box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *E) override
    {
        if (E->type() != QEvent::KeyPress) return false;
        auto *K = static_cast<QKeyEvent *>(E);
        // F4 and Space open the list whatever the modifiers; Down opens it only when Alt is among
        // the modifiers.
        if (K->key() == Qt::Key_F4 || K->key() == Qt::Key_Space
            || (K->key() == Qt::Key_Down && (K->modifiers() & Qt::AltModifier))) {
            FApri();
            // Consuming the key keeps Space from reaching the box itself.
            return true;
        }
        return false;
    }

private:
    std::function<void()> FApri;
};

}   // namespace

void ApriElencoDaTastiera(QWidget *Box, std::function<void()> Apri)
{
    // The box says how its list opens from the keyboard.
    if (Box->toolTip().isEmpty()) Box->setToolTip(QStringLiteral("Barra spaziatrice o F4: apre l'elenco"));
    // The filter is not kept here; Box owns it.
    new TTastiElenco(Box, std::move(Apri));
}

TRicercaAlbero::TRicercaAlbero(TKoEdit *edCerca, QPushButton *btCerca, QTreeWidget *Albero,
                               QPushButton *Conferma, bool Predefinito)
    : QObject(edCerca), FCerca(edCerca), FAlbero(Albero), FConferma(Conferma), FPredefinito(Predefinito)
{
    edCerca->installEventFilter(this);
    connect(btCerca, &QPushButton::clicked, this, &TRicercaAlbero::Cerca);
}

void TRicercaAlbero::Cerca() { CercaNodo(FAlbero, FCerca->text()); }

bool TRicercaAlbero::eventFilter(QObject *O, QEvent *E)
{
    if (O != FCerca) return false;
    switch (E->type()) {
    // Focus events are never consumed (the function returns false), so the edit box still gets and
    // loses focus normally.
    case QEvent::FocusIn: FConferma->setDefault(false); break;
    case QEvent::FocusOut:
        if (FPredefinito) FConferma->setDefault(true);
        break;
    case QEvent::KeyPress: {
        auto *K = static_cast<QKeyEvent *>(E);
        if (K->key() == Qt::Key_Return || K->key() == Qt::Key_Enter) {
            Cerca();
            return true;
        }
        if (K->key() == Qt::Key_Down && K->modifiers() == Qt::NoModifier) {
            // The tree moves its selection; the focus stays in the box.
            QKeyEvent Giu(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
            // The synthetic Down is delivered synchronously to the tree, which moves its own
            // current item; the new current item is then forced to be selected as well.
            QApplication::sendEvent(FAlbero, &Giu);
            if (QTreeWidgetItem *N = FAlbero->currentItem()) N->setSelected(true);
            return true;
        }
        break;
    }
    default: break;
    }
    return false;
}
