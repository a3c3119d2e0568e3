/*
 * A read-only single-column tree whose nodes carry a TDataNodeXML (tag, code, caption) under a
 * private item-data role, plus free functions that read that data, clear it, or delete a node's
 * children. AddNodo stores the data together with the padded caption. DatiNodo reads the data back
 * only while the role holds a value, so it reports false after CancellaInfoNodo.
 */
#include "KoTreeViewXML.h"

#include "KoAccessibile.h"

#include <QHeaderView>

namespace {
// AddNodo, DatiNodo and CancellaInfoNodo must all use this same role.
constexpr int RuoloDati = Qt::UserRole + 1;
}

TKoTreeViewXML::TKoTreeViewXML(QWidget *Parent) : QTreeWidget(Parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    KoAlberoAccessibile(this);
    setRootIsDecorated(true);
    setUniformRowHeights(true);
    // The chosen node stays visible when the focus moves on.
    QPalette P = palette();
    // Copying the active highlight colours into the inactive group keeps the focused look.
    P.setColor(QPalette::Inactive, QPalette::Highlight, P.color(QPalette::Active, QPalette::Highlight));
    P.setColor(QPalette::Inactive, QPalette::HighlightedText,
               P.color(QPalette::Active, QPalette::HighlightedText));
    setPalette(P);
}

QTreeWidgetItem *TKoTreeViewXML::AddNodo(QTreeWidgetItem *Parent, int Tag, const QString &Code,
                                         const QString &Caption)
{
    auto *N = Parent ? new QTreeWidgetItem(Parent) : new QTreeWidgetItem(this);
    // Only the shown text is padded: the stored Caption has no blanks, so DatiNodo returns it
    // without them.
    N->setText(0, QStringLiteral(" ") + Caption + QStringLiteral(" "));
    N->setData(0, RuoloDati, QVariant::fromValue(TDataNodeXML{Tag, Code, Caption}));
    return N;
}

bool DatiNodo(const QTreeWidgetItem *Node, TDataNodeXML &Dati)
{
    if (!Node) return false;
    const QVariant V = Node->data(0, RuoloDati);
    // A cleared role holds an invalid QVariant, so a freed node reports false here.
    if (!V.canConvert<TDataNodeXML>() || !V.isValid()) return false;
    Dati = V.value<TDataNodeXML>();
    return true;
}

void CancellaInfoNodo(QTreeWidgetItem *Node)
{
    if (Node) Node->setData(0, RuoloDati, QVariant());
}

void CancellaFigliTreeXML(QTreeWidget *Tree, QTreeWidgetItem *Node)
{
    // A null node with a tree empties the whole tree, and with no tree as well the call does
    // nothing.
    if (!Node) {
        if (Tree) Tree->clear();
        return;
    }
    // takeChildren detaches the children first, and deleting a QTreeWidgetItem deletes its own
    // children too, so the whole subtree goes.
    const QList<QTreeWidgetItem *> Figli = Node->takeChildren();
    qDeleteAll(Figli);
}

// The QAbstractItemView base still updates the selection but skips the tree view's own handling of
// the change.
void TKoTreeViewXML::selectionChanged(const QItemSelection &Scelte, const QItemSelection &Tolte)
{
    if (hasFocus())
        QTreeWidget::selectionChanged(Scelte, Tolte);
    else
        QAbstractItemView::selectionChanged(Scelte, Tolte);
}
