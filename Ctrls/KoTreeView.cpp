/*
 * A read-only single-column tree whose top-level nodes reopen as soon as they are collapsed unless
 * AllowRootCollapse is set, and which in multiple-selection mode gives each node a check box and
 * keeps the checked nodes in FSelezionati, in the order they were checked. The itemChanged signal
 * feeds NodoCambiato, which adds or drops the node. Nodes added after SetMultipleSelection need
 * PreparaNodo to get their box, while SetMultipleSelection prepares every node already in the
 * tree. A queued pass after each removal keeps only the listed nodes still reachable in the tree.
 */
#include "KoTreeView.h"

#include "KoAccessibile.h"

TKoTreeView::TKoTreeView(QWidget *Parent) : QTreeWidget(Parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    KoAlberoAccessibile(this);
    connect(this, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem *N) {
        // Setting the node open again inside the collapse signal undoes the collapse of a node
        // that has no parent.
        if (!AllowRootCollapse && !N->parent()) N->setExpanded(true);
    });
    connect(this, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem *N, int) { NodoCambiato(N); });
    // The pruning is queued so that it runs after the removal: at this signal the rows still
    // exist, and the walk then keeps only the listed nodes the iterator still reaches.
    connect(model(), &QAbstractItemModel::rowsAboutToBeRemoved, this, [this] {
        // Nodes about to go leave the list of the checked ones.
        QMetaObject::invokeMethod(
            this,
            [this] {
                QList<QTreeWidgetItem *> Vivi;
                QTreeWidgetItemIterator It(this);
                while (*It) {
                    if (FSelezionati.contains(*It)) Vivi << *It;
                    ++It;
                }
                FSelezionati = Vivi;
            },
            Qt::QueuedConnection);
    });
}

void TKoTreeView::SetMultipleSelection(bool B)
{
    FMultipleSelection = B;
    QTreeWidgetItemIterator It(this);
    while (*It) {
        PreparaNodo(*It);
        ++It;
    }
}

void TKoTreeView::PreparaNodo(QTreeWidgetItem *N)
{
    if (!N) return;
    if (FMultipleSelection) {
        N->setFlags(N->flags() | Qt::ItemIsUserCheckable);
        // Only a node with no check state yet gets Unchecked, so a state already set survives a
        // second call.
        if (N->data(0, Qt::CheckStateRole).isNull()) N->setCheckState(0, Qt::Unchecked);
    } else {
        N->setFlags(N->flags() & ~Qt::ItemIsUserCheckable);
        // Clearing the role removes the box, and dropping the node from the list keeps a node that
        // was checked from staying listed once the mode is off.
        N->setData(0, Qt::CheckStateRole, QVariant());
        FSelezionati.removeAll(N);
    }
}

void TKoTreeView::NodoCambiato(QTreeWidgetItem *N)
{
    if (!FMultipleSelection) return;
    const bool Scelto = N->checkState(0) == Qt::Checked;
    // The contains test keeps each node in the list once, however often its check is set.
    if (Scelto && !FSelezionati.contains(N)) FSelezionati << N;
    if (!Scelto) FSelezionati.removeAll(N);
}

// The QAbstractItemView base still updates the selection but skips the tree view's own handling of
// the change.
void TKoTreeView::selectionChanged(const QItemSelection &Scelte, const QItemSelection &Tolte)
{
    if (hasFocus())
        QTreeWidget::selectionChanged(Scelte, Tolte);
    else
        QAbstractItemView::selectionChanged(Scelte, Tolte);
}
