/*
 * Presents a QTableWidget through 1-based Col/Row coordinates, where row 0 is the column titles
 * (horizontal header) and column 0 is the row titles (vertical header). Cella maps these
 * coordinates to header or data items and creates them on demand. Rows are selected whole; Enter,
 * or a double click on a data cell or row title, emits RowSelection. Widths scale by RapportoRes,
 * and tooltips appear only for text wider than its column.
 */
#include "KoStringGrid.h"

#include "KoLib.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QToolTip>

TKoStringGrid::TKoStringGrid(QWidget *Parent) : QTableWidget(Parent)
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    // Tab goes on to the next control, as from any other: the arrows move in the grid.
    setTabKeyNavigation(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->viewport()->installEventFilter(this);
    verticalHeader()->viewport()->installEventFilter(this);
    // The corner button is the grid's top-left cell.
    FAngolo = findChild<QAbstractButton *>();
    if (FAngolo) FAngolo->installEventFilter(this);
    connect(verticalHeader(), &QHeaderView::sectionDoubleClicked, this, [this](int R) {
        selectRow(R);
        emit RowSelection();
    });
    // A single click on a row title selects that row; a double click also emits RowSelection.
    connect(verticalHeader(), &QHeaderView::sectionClicked, this, [this](int R) { selectRow(R); });
}

// N counts the title row: N=5 gives 4 data rows, and N of 1 or less gives none.
void TKoStringGrid::SetRowCount(int N) { setRowCount(qMax(0, N - 1)); }

void TKoStringGrid::SetColCount(int N)
{
    // As with rows, N includes the title column. Header items are created so titles can be set,
    // and FAllineamenti is padded with left alignment but never shrinks.
    const int Dati = qMax(0, N - 1);
    setColumnCount(Dati);
    for (int c = 0; c < Dati; ++c)
        if (!horizontalHeaderItem(c)) setHorizontalHeaderItem(c, new QTableWidgetItem);
    while (FAllineamenti.size() < Dati)
        FAllineamenti << (Qt::AlignLeft | Qt::AlignVCenter);
}

QTableWidgetItem *TKoStringGrid::Cella(int Col, int Row, bool Crea)
{
    // Row 0 addresses the horizontal header: (3,0) is the title of data column 2. (0,0) matches
    // neither header branch and returns nullptr at the range check.
    if (Row == 0 && Col >= 1) {
        if (!horizontalHeaderItem(Col - 1) && Crea) setHorizontalHeaderItem(Col - 1, new QTableWidgetItem);
        return horizontalHeaderItem(Col - 1);
    }
    if (Col == 0 && Row >= 1) {
        if (!verticalHeaderItem(Row - 1) && Crea) setVerticalHeaderItem(Row - 1, new QTableWidgetItem);
        return verticalHeaderItem(Row - 1);
    }
    // Data cells are range-checked, so writes outside the grid are ignored; header items are not
    // checked against the counts.
    if (Col < 1 || Row < 1 || Col > columnCount() || Row > rowCount()) return nullptr;
    QTableWidgetItem *I = item(Row - 1, Col - 1);
    if (!I && Crea) {
        I = new QTableWidgetItem;
        // New cells take their column's stored alignment, so SetColAlign also applies to cells
        // created later.
        I->setTextAlignment(FAllineamenti.value(Col - 1, Qt::AlignLeft | Qt::AlignVCenter));
        setItem(Row - 1, Col - 1, I);
    }
    return I;
}

QString TKoStringGrid::Cells(int Col, int Row) const
{
    // Cella is non-const; with Crea false it creates nothing.
    auto *Self = const_cast<TKoStringGrid *>(this);
    QTableWidgetItem *I = Self->Cella(Col, Row, false);
    return I ? I->text() : QString();
}

void TKoStringGrid::SetCells(int Col, int Row, const QString &S)
{
    if (QTableWidgetItem *I = Cella(Col, Row, true)) {
        I->setText(S);
        // New text clears any spoken text set by SetTestoLetto, so SetTestoLetto must come after
        // SetCells.
        I->setData(Qt::AccessibleTextRole, QVariant());
    }
}

void TKoStringGrid::SetTestoLetto(int Col, int Row, const QString &S)
{
    if (QTableWidgetItem *I = Cella(Col, Row, true)) I->setData(Qt::AccessibleTextRole, S);
}

void TKoStringGrid::SetRow(int R)
{
    if (R >= 1 && R <= rowCount()) selectRow(R - 1);
}

void TKoStringGrid::SetColTitle(int Col, const QString &Title)
{
    if (Col >= 1 && Col <= columnCount()) SetCells(Col, 0, Title);
}

void TKoStringGrid::SetColAlign(int Col, Qt::Alignment A)
{
    if (Col < 1 || Col > columnCount()) return;
    if (!(A & Qt::AlignVertical_Mask)) A |= Qt::AlignVCenter;
    while (FAllineamenti.size() < columnCount())
        FAllineamenti << (Qt::AlignLeft | Qt::AlignVCenter);
    FAllineamenti[Col - 1] = A;
    for (int r = 0; r < rowCount(); ++r)
        if (QTableWidgetItem *I = item(r, Col - 1)) I->setTextAlignment(A);
    if (QTableWidgetItem *H = horizontalHeaderItem(Col - 1)) H->setTextAlignment(A);
}

void TKoStringGrid::SetColWidth(int Col, int W)
{
    const int Num = RapportoRes.Num, Den = RapportoRes.Den;
    const long long X = static_cast<long long>(W) * Num;
    // Design width scaled by Num/Den with rounding: W=64, Num=3, Den=2 gives (192+1)/2=96. Col 0
    // sets the row-title width.
    const int S = Num == Den || Den <= 0 ? W : int((X + Den / 2) / Den);
    if (Col == 0)
        verticalHeader()->setFixedWidth(S);
    else if (Col <= columnCount())
        setColumnWidth(Col - 1, S);
}

void TKoStringGrid::changeEvent(QEvent *E)
{
    QTableWidget::changeEvent(E);
    if (E->type() == QEvent::FontChange && FAdattaFino > 0) AdattaColonne(FAdattaFino);
}

void TKoStringGrid::showEvent(QShowEvent *E)
{
    QTableWidget::showEvent(E);
    if (FAdattaFino > 0) AdattaColonne(FAdattaFino);
}

void TKoStringGrid::AdattaColonne(int Massimo)
{
    // Massimo is remembered so that a show or a font change runs this again. Columns only widen,
    // to the larger of the content hint and the title hint, capped by the scaled Massimo.
    FAdattaFino = Massimo;
    const int Num = RapportoRes.Num, Den = RapportoRes.Den;
    const int Tetto = Num == Den || Den <= 0 ? Massimo
                                             : int((static_cast<long long>(Massimo) * Num + Den / 2) / Den);
    for (int c = 0; c < columnCount(); ++c) {
        if (isColumnHidden(c)) continue;
        const int Serve = qMin(Tetto, qMax(sizeHintForColumn(c), horizontalHeader()->sectionSizeHint(c)));
        if (columnWidth(c) < Serve) setColumnWidth(c, Serve);
    }
}

void TKoStringGrid::DeleteRow(int Index)
{
    if (Index >= 1 && Index <= rowCount()) removeRow(Index - 1);
}

QString TKoStringGrid::TooltipCella(int Col, int Row) const
{
    if (Row == 0 && Col == 0) return QString::number(rowCount()) + QStringLiteral(" righe");
    if (Row == 0) {
        const QString T = Cells(Col, 0);
        QFont F = horizontalHeader()->font();
        F.setBold(true);
        const int Largo = QFontMetrics(F).horizontalAdvance(T);
        // Titles are measured in bold and need a 4-pixel margin; data cells below need 8.
        return columnWidth(Col - 1) < Largo + 4 ? T : QString();
    }
    if (Col == 0) return QString();
    const QString T = Cells(Col, Row).trimmed();
    const int Largo = QFontMetrics(font()).horizontalAdvance(T);
    return columnWidth(Col - 1) < Largo + 8 ? T : QString();
}

void TKoStringGrid::keyPressEvent(QKeyEvent *E)
{
    // Enter and Return select the current row and are not passed on.
    if (E->key() == Qt::Key_Return || E->key() == Qt::Key_Enter) {
        emit RowSelection();
        E->accept();
        return;
    }
    QTableWidget::keyPressEvent(E);
}

void TKoStringGrid::mouseDoubleClickEvent(QMouseEvent *E)
{
    QTableWidget::mouseDoubleClickEvent(E);
    // The viewport holds the data rows only: titles live in the header.
    if (indexAt(E->position().toPoint()).isValid()) emit RowSelection();
}

bool TKoStringGrid::viewportEvent(QEvent *E)
{
    if (E->type() == QEvent::ToolTip) {
        auto *H = static_cast<QHelpEvent *>(E);
        const QModelIndex I = indexAt(H->pos());
        // Viewport indexes become 1-based data coordinates, so row 0 and column 0 never reach
        // TooltipCella from here.
        const QString T = I.isValid() ? TooltipCella(I.column() + 1, I.row() + 1) : QString();
        if (T.isEmpty()) QToolTip::hideText();
        // The tooltip goes away when the pointer leaves the cell.
        else
            QToolTip::showText(H->globalPos(), T, viewport(), visualRect(I));
        return true;
    }
    return QTableWidget::viewportEvent(E);
}

bool TKoStringGrid::eventFilter(QObject *O, QEvent *E)
{
    if (E->type() == QEvent::ToolTip) {
        auto *H = static_cast<QHelpEvent *>(E);
        QString T;
        if (O == FAngolo)
            T = TooltipCella(0, 0);
        else if (O == horizontalHeader()->viewport()) {
            const int C = horizontalHeader()->logicalIndexAt(H->pos());
            if (C >= 0) T = TooltipCella(C + 1, 0);
        } else if (O == verticalHeader()->viewport()) {
            // Row titles get no tooltip, but the event is still consumed.
            T.clear();
        } else {
            return QTableWidget::eventFilter(O, E);
        }
        if (T.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(H->globalPos(), T, static_cast<QWidget *>(O));
        return true;
    }
    return QTableWidget::eventFilter(O, E);
}
