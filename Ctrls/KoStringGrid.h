// The string grid: row 0 is the title row (the horizontal header) and column 0 the
// fixed row-header column (the vertical header); cells are addressed as (Col, Row)
// counting those. Enter or a double click on a data row chooses the row; cut-off
// texts show in a tooltip, and the top-left corner tells how many rows there are.
#pragma once

#include <QTableWidget>

class TKoStringGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit TKoStringGrid(QWidget *Parent = nullptr);

    int RowCount() const { return rowCount() + 1; }   // the title row included
    void SetRowCount(int N);
    int ColCount() const { return columnCount() + 1; }   // the fixed column included
    void SetColCount(int N);
    QString Cells(int Col, int Row) const;
    // Sets the text shown and read; SetTestoLetto gives a cell another text to be
    // read by a screen reader (the blank row of an empty list).
    void SetCells(int Col, int Row, const QString &S);
    void SetTestoLetto(int Col, int Row, const QString &S);
    int Row() const { return currentRow() + 1; }
    void SetRow(int R);

    void SetColTitle(int Col, const QString &Title);
    void SetColAlign(int Col, Qt::Alignment A);
    // Widths are given at 96 dots per inch and scaled by the window ratio.
    void SetColWidth(int Col, int W);
    // Widens every data column that cuts its title or the text of a row in view
    // (a codice fiscale, a CAP), up to Massimo pixels at 96 dots per inch scaled
    // like the widths; a column is never made narrower.
    // Asked once, it holds: the columns are fitted again when the grid is shown and
    // when its font changes (the window's zoom).
    void AdattaColonne(int Massimo = 320);
    void DeleteRow(int Index);

    // What the tooltip shows over a cell, a title or the corner (row 0, col 0);
    // empty when the text fits.
    QString TooltipCella(int Col, int Row) const;

signals:
    void RowSelection();

protected:
    void keyPressEvent(QKeyEvent *E) override;
    void mouseDoubleClickEvent(QMouseEvent *E) override;
    bool viewportEvent(QEvent *E) override;
    bool eventFilter(QObject *O, QEvent *E) override;
    void changeEvent(QEvent *E) override;
    void showEvent(QShowEvent *E) override;

private:
    int FAdattaFino = 0;   // AdattaColonne's limit once asked for; 0: never
    QTableWidgetItem *Cella(int Col, int Row, bool Crea);
    QList<Qt::Alignment> FAllineamenti;
    QWidget *FAngolo = nullptr;
};
