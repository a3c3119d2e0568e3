// The tree view: top-level nodes stay open unless AllowRootCollapse; with
// MultipleSelection the nodes carry a check box and the checked ones are listed.
#pragma once

#include <QList>
#include <QTreeWidget>

class TKoTreeView : public QTreeWidget {
    Q_OBJECT
public:
    explicit TKoTreeView(QWidget *Parent = nullptr);

    bool AllowRootCollapse = false;
    bool MultipleSelection() const { return FMultipleSelection; }
    void SetMultipleSelection(bool B);
    // Gives N a check box (unchecked) when the tree allows several choices.
    void PreparaNodo(QTreeWidgetItem *N);
    const QList<QTreeWidgetItem *> &NodiSelezionati() const { return FSelezionati; }

protected:
    // A node chosen by a search typed elsewhere is not read aloud: the user is
    // typing, and hears the tree once the focus goes there.
    void selectionChanged(const QItemSelection &Scelte, const QItemSelection &Tolte) override;

private:
    void NodoCambiato(QTreeWidgetItem *N);
    bool FMultipleSelection = false;
    QList<QTreeWidgetItem *> FSelezionati;
};
