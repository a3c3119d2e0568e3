// What the municipality and nation pickers share: a table listed in a grid, a search
// box that narrows it as the user types, and the chosen entry's name on confirmation.
#pragma once

#include "Src/dialogs/FormGenericDialog.h"

class QPushButton;
class TKoEdit;
class TKoGrigliaElenco;
class TKoLabel;

class TFrmDlSceltaLuogo : public TFrmGenericDialog {
    Q_OBJECT
public:
    // The table indices currently listed, in table order.
    QList<int> Indici;
    // After confirmation: the name of the chosen entry as the table stores it.
    QString Scelto;

    TKoGrigliaElenco *grElenco = nullptr;
    TKoLabel *lbCerca = nullptr;
    TKoEdit *edCerca = nullptr;
    QPushButton *btCerca = nullptr;

    // Lists every entry whose name, in upper case, contains Filtro (already upper
    // case); without a filter every entry, the last one named Preseleziona being
    // made current.
    void RefreshGriglia(const QString &Filtro, const QString &Preseleziona);
    void btCercaClick();

    void ValidateInput(bool AllFields, QWidget *Control) override;
    void CommitChanges() override;

protected:
    TFrmDlSceltaLuogo(QWidget *Owner, const QString &Titolo, const QStringList &Colonne,
                      const QString &MsgNessunaScelta);
    // Called by the derived constructor once the table is known.
    void Apri(const QString &TestoIniziale);

    virtual int NumVoci() const = 0;
    virtual QString Nome(int Voce) const = 0;
    // Column Colonna (0-based) of entry Voce as the grid shows it.
    virtual QString Colonna(int Voce, int Colonna) const = 0;
    // Whether entry Voce is listed for Filtro (upper case, not empty): its name
    // holds Filtro.
    virtual bool Trovata(int Voce, const QString &Filtro) const;

    bool eventFilter(QObject *O, QEvent *E) override;

private:
    QString FMsgNessunaScelta;
    // Names in upper case, computed once: the search compares every entry per key.
    QStringList FNomiMaiuscoli;
};
