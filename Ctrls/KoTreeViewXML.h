// The tree of coded nodes: each node added by AddNodo carries a tag, a code and a
// caption; the node shows the caption between two blanks.
#pragma once

#include <QMetaType>
#include <QString>
#include <QTreeWidget>

struct TDataNodeXML {
    int Tag = 0;
    QString Codice;
    QString Caption;
};
Q_DECLARE_METATYPE(TDataNodeXML)

class TKoTreeViewXML : public QTreeWidget {
    Q_OBJECT
public:
    explicit TKoTreeViewXML(QWidget *Parent = nullptr);
    // A child of Parent (a top-level node when Parent is null), without children.
    QTreeWidgetItem *AddNodo(QTreeWidgetItem *Parent, int Tag, const QString &Code, const QString &Caption);

protected:
    // A node chosen by a search typed elsewhere is not read aloud: the user is
    // typing, and hears the tree once the focus goes there.
    void selectionChanged(const QItemSelection &Scelte, const QItemSelection &Tolte) override;
};

// The data of a node; false when it has none (freed, or never added by AddNodo).
bool DatiNodo(const QTreeWidgetItem *Node, TDataNodeXML &Dati);
// Frees the node's data.
void CancellaInfoNodo(QTreeWidgetItem *Node);
// Frees and deletes every node below Node; with Node null, the whole tree.
void CancellaFigliTreeXML(QTreeWidget *Tree, QTreeWidgetItem *Node);
