// A read-only list of many rows (thousands of municipalities) shown through a model:
// only the rows on screen are laid out, so that a new filter shows at once. Whole
// rows are selected; Enter or a double click on a row chooses it.
#pragma once

#include <QTableView>

#include <functional>

class TKoModelloElenco;

class TKoGrigliaElenco : public QTableView {
    Q_OBJECT
public:
    // The text of a cell, 0-based row and column of the data.
    using TTestoCella = std::function<QString(int Riga, int Colonna)>;

    explicit TKoGrigliaElenco(QWidget *Parent = nullptr);

    void SetTitoli(const QStringList &Titoli);
    // Replaces the rows; the current row becomes none.
    void SetContenuto(int Righe, TTestoCella Testo);
    int Righe() const;
    // 0-based; -1 when no row is current.
    int RigaCorrente() const;
    void SetRigaCorrente(int Riga);
    // Scrolls so that Riga is the top row.
    void SetRigaInAlto(int Riga);

signals:
    void RowSelection();

protected:
    // A row chosen by a search typed elsewhere is not read aloud: the user is
    // typing, and hears the list once the focus goes there.
    void selectionChanged(const QItemSelection &Scelte, const QItemSelection &Tolte) override;
    void currentChanged(const QModelIndex &Corrente, const QModelIndex &Precedente) override;
    void focusInEvent(QFocusEvent *E) override;
    void keyPressEvent(QKeyEvent *E) override;
    void changeEvent(QEvent *E) override;

private:
    // The first column (the name) takes the room the others leave; those are as
    // wide as their titles, and the user may widen them.
    void DisponiColonne();
    TKoModelloElenco *FModello = nullptr;
};
