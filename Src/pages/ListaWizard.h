// The list of every wizard page and dialog that keeps a list (further parties,
// lawyers, address book, titles, goods, cadastre, rights, sanction records, tax
// bills, periodicity): a grid with one row per entry and the buttons "&Nuovo",
// "&Varia" and "&Elimina". What changes from list to list is given by the list
// itself (TElencoLista): its columns, the cells of an entry, its editor, and what
// goes away with an entry that is deleted.
//
// Behaviour shared by every list:
// - an empty list shows one empty row, and "&Varia" and "&Elimina" are disabled;
// - Enter or a double click on a row acts as "&Varia" (when enabled); Delete acts
//   as "&Elimina" (when enabled); both ask nothing more than the buttons do;
// - "&Nuovo" opens the editor on a new entry, appended when confirmed; "&Varia"
//   on a copy of the selected one, stored back when confirmed; the row edited is
//   then selected; a cancelled editor changes nothing;
// - "&Elimina" asks "Eliminare la riga selezionata?" ("No" is the default); after
//   a deletion the same position stays selected, or the new last one;
// - the focus comes back to the grid after every button.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class TKoBitBtn;
class TKoStringGrid;

struct TColonnaLista {
    QString Titolo;
    int Larghezza = 80;   // at 96 dots per inch
    Qt::Alignment Allineamento = Qt::AlignLeft;
};

// What one list gives to the grid.
class TElencoLista {
public:
    virtual ~TElencoLista() = default;

    virtual QList<TColonnaLista> Colonne() const = 0;
    virtual int Conta() const = 0;
    // The cells of entry Indice, one per column.
    virtual QStringList Celle(int Indice) const = 0;
    // "&Nuovo" does something now (a list may need another datum first).
    virtual bool NuovoAmmesso() const { return true; }
    // "&Elimina" is offered with Conta entries.
    virtual bool EliminaAmmesso(int Conta) const { return Conta > 0; }
    // Opens the editor on entry Indice, or on a new entry when Indice is -1.
    // Answers the index of the entry stored, or -1 when the editor was cancelled.
    virtual int Modifica(int Indice, QWidget *Owner) = 0;
    // Removes entry Indice and whatever goes with it.
    virtual void Elimina(int Indice) = 0;
};

// A list of the model (any QList<T>): the editor works on a copy ('I' for a new
// entry, 'M' for a change), which is stored only when the editor is confirmed.
template <class T> class TElencoModello : public TElencoLista {
public:
    explicit TElencoModello(QList<T> &Lista) : FLista(Lista) { }

    QList<TColonnaLista> ColonneLista;
    std::function<QStringList(const T &)> CelleDi;
    std::function<T()> Nuovo = [] { return T(); };   // the copy "&Nuovo" starts from
    std::function<bool(QChar Modo, T &Copia, QWidget *Owner)> Editor;
    std::function<void(int Indice)> Eliminazione;   // empty: just removed
    std::function<bool()> PuoInserire;              // empty: always
    int MinimoPerEliminare = 1;

    QList<TColonnaLista> Colonne() const override { return ColonneLista; }
    int Conta() const override { return int(FLista.size()); }
    QStringList Celle(int Indice) const override { return CelleDi(FLista.at(Indice)); }
    bool NuovoAmmesso() const override { return !PuoInserire || PuoInserire(); }
    bool EliminaAmmesso(int N) const override { return N >= MinimoPerEliminare; }
    int Modifica(int Indice, QWidget *Owner) override
    {
        const bool Inserimento = Indice < 0;
        T Copia = Inserimento ? Nuovo() : FLista.at(Indice);
        if (!Editor(Inserimento ? QChar(u'I') : QChar(u'M'), Copia, Owner)) return -1;
        if (Inserimento) {
            FLista.append(Copia);
            return int(FLista.size()) - 1;
        }
        FLista[Indice] = Copia;
        return Indice;
    }
    void Elimina(int Indice) override
    {
        if (Eliminazione)
            Eliminazione(Indice);
        else
            FLista.removeAt(Indice);
    }

private:
    QList<T> &FLista;
};

class TListaWizard : public QWidget {
    Q_OBJECT
public:
    // Elenco is not owned and must outlive the widget.
    TListaWizard(TElencoLista *Elenco, QWidget *Parent = nullptr);

    TKoStringGrid *grLista = nullptr;
    TKoBitBtn *btNuovo = nullptr;
    TKoBitBtn *btVaria = nullptr;
    TKoBitBtn *btElimina = nullptr;

    QString DomandaElimina = QStringLiteral("Eliminare la riga selezionata?");
    // The Delete key acts as "&Elimina".
    bool EliminaConTasto = true;

    // Refills the grid and selects entry Indice (kept within the list).
    void RefreshGriglia(int Indice);
    // Entries of the list.
    int Conta() const;
    // The selected entry, -1 when the list is empty.
    int Selezionato() const;

    // The actions of the buttons ("&Nuovo" when Nuovo, else "&Varia").
    void EditingClick(bool Nuovo);
    void btEliminaClick();

signals:
    // An entry was added, changed or removed.
    void ListaCambiata();

protected:
    bool eventFilter(QObject *O, QEvent *E) override;

private:
    TElencoLista *FElenco;
};
