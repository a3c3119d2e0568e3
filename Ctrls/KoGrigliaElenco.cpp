/*
 * A read-only table view over a model that stores no cells: the model keeps the column titles, a
 * row count and a callback, and asks the callback only for the cells the view paints. The view
 * selects one whole row, emits RowSelection on Enter or a double click, and sizes its columns from
 * the titles whenever they or the font change. Selection and current-row changes go through
 * QTableView's handlers, which carry the accessibility announcements, only while the grid has the
 * focus. On gaining the focus, the current row is announced once the event loop turns.
 */
#include "KoGrigliaElenco.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTimer>

// Holds no cell data: each displayed text comes from calling Testo with the row and the column.
class TKoModelloElenco final : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    QStringList Titoli;
    int NumRighe = 0;
    TKoGrigliaElenco::TTestoCella Testo;

    void ImpostaTitoli(const QStringList &T)
    {
        // A full reset makes every view drop its cached sections and rows, and clears the current
        // index and the selection.
        beginResetModel();
        Titoli = T;
        endResetModel();
    }
    void Reimposta(int Righe, TKoGrigliaElenco::TTestoCella T)
    {
        beginResetModel();
        NumRighe = Righe;
        Testo = std::move(T);
        endResetModel();
    }
    // A flat table: a valid parent (a cell) has no children, so the view never asks for rows below
    // a row.
    int rowCount(const QModelIndex &P) const override { return P.isValid() ? 0 : NumRighe; }
    int columnCount(const QModelIndex &P) const override { return P.isValid() ? 0 : int(Titoli.size()); }
    QVariant data(const QModelIndex &I, int Ruolo) const override
    {
        if (!I.isValid() || !Testo) return {};
        // The tooltip and accessible texts are the shown text, so a screen reader hears the same
        // words as the cell.
        if (Ruolo == Qt::DisplayRole || Ruolo == Qt::ToolTipRole || Ruolo == Qt::AccessibleTextRole)
            return Testo(I.row(), I.column());
        return {};
    }
    QVariant headerData(int S, Qt::Orientation O, int Ruolo) const override
    {
        // value() answers an empty string for a section beyond the titles instead of failing.
        if (O == Qt::Horizontal && Ruolo == Qt::DisplayRole) return Titoli.value(S);
        return {};
    }
};

TKoGrigliaElenco::TKoGrigliaElenco(QWidget *Parent) : QTableView(Parent)
{
    FModello = new TKoModelloElenco(this);
    setModel(FModello);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab moves the focus out of the grid instead of from cell to cell.
    setTabKeyNavigation(false);
    setWordWrap(false);
    // Rows of one height: the view never measures the thousands it does not show.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->hide();
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &I) {
        // A double click below the last row gives an invalid index and chooses nothing.
        if (I.isValid()) emit RowSelection();
    });
}

void TKoGrigliaElenco::SetTitoli(const QStringList &Titoli)
{
    FModello->ImpostaTitoli(Titoli);
    DisponiColonne();
}

void TKoGrigliaElenco::DisponiColonne()
{
    QHeaderView *H = horizontalHeader();
    // For example, titles "Nome" and "Prov" make column 0 stretch and column 1 as wide as "Prov"
    // plus four average characters.
    for (int c = 0; c < FModello->Titoli.size(); ++c) {
        if (c == 0) {
            H->setSectionResizeMode(0, QHeaderView::Stretch);
        } else {
            H->setSectionResizeMode(c, QHeaderView::Interactive);
            H->resizeSection(c,
                             fontMetrics().horizontalAdvance(FModello->Titoli[c])
                                 + 4 * fontMetrics().averageCharWidth());
        }
    }
}

void TKoGrigliaElenco::changeEvent(QEvent *E)
{
    QTableView::changeEvent(E);
    // A new font changes the title widths, so the columns are laid out again.
    if (E->type() == QEvent::FontChange) DisponiColonne();
}

void TKoGrigliaElenco::SetContenuto(int Righe, TTestoCella Testo)
{
    FModello->Reimposta(Righe, std::move(Testo));
}

int TKoGrigliaElenco::Righe() const { return FModello->NumRighe; }

int TKoGrigliaElenco::RigaCorrente() const
{
    const QModelIndex I = currentIndex();
    return I.isValid() ? I.row() : -1;
}

void TKoGrigliaElenco::SetRigaCorrente(int Riga)
{
    // A row out of range, -1 included, leaves no row current.
    if (Riga < 0 || Riga >= Righe()) {
        setCurrentIndex(QModelIndex());
        return;
    }
    const QModelIndex I = FModello->index(Riga, 0);
    setCurrentIndex(I);
    // setCurrentIndex alone moves only the cell; selectRow marks the whole row, and scrollTo
    // brings it on screen.
    selectRow(Riga);
    scrollTo(I);
}

void TKoGrigliaElenco::SetRigaInAlto(int Riga)
{
    // Out of range: the scroll position stays as it is.
    if (Riga < 0 || Riga >= Righe()) return;
    scrollTo(FModello->index(Riga, 0), QAbstractItemView::PositionAtTop);
}

void TKoGrigliaElenco::keyPressEvent(QKeyEvent *E)
{
    // Without a current row, Enter goes to the table's own handling.
    if ((E->key() == Qt::Key_Return || E->key() == Qt::Key_Enter) && currentIndex().isValid()) {
        E->accept();
        emit RowSelection();
        return;
    }
    QTableView::keyPressEvent(E);
}

void TKoGrigliaElenco::selectionChanged(const QItemSelection &Scelte, const QItemSelection &Tolte)
{
    // The QAbstractItemView version skips QTableView's, which sends the table's announcement,
    // while still updating the selection.
    if (hasFocus())
        QTableView::selectionChanged(Scelte, Tolte);
    else
        QAbstractItemView::selectionChanged(Scelte, Tolte);
}

void TKoGrigliaElenco::focusInEvent(QFocusEvent *E)
{
    QTableView::focusInEvent(E);
    // Entering the list, the reader hears the row a search found meanwhile
    // (after the platform's own word on the list).
    QTimer::singleShot(0, this, [this] {
        const QModelIndex I = currentIndex();
        // Passing the same index as old and new repeats the current row's announcement without
        // moving it.
        if (hasFocus() && I.isValid()) QTableView::currentChanged(I, I);
    });
}

void TKoGrigliaElenco::currentChanged(const QModelIndex &Corrente, const QModelIndex &Precedente)
{
    // The platform's table tells the reader that the new current row has the
    // focus even when the focus is in the search box: each letter typed there
    // was interrupted by the row it found.
    if (hasFocus())
        QTableView::currentChanged(Corrente, Precedente);
    else
        QAbstractItemView::currentChanged(Corrente, Precedente);
}
