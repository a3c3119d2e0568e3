// The radio group of the dialog protocol: NVal is the selected item, -1 for none;
// a value written by code never fires the click handler (signal Click).
#pragma once

#include "KoCtrlsComuni.h"

#include <QGroupBox>
#include <QList>

class QButtonGroup;
class QGridLayout;
class QRadioButton;

class TKoRadioGroup : public QGroupBox, public TKoValore {
    Q_OBJECT
public:
    explicit TKoRadioGroup(QWidget *Parent = nullptr);
    explicit TKoRadioGroup(const QString &Titolo, QWidget *Parent = nullptr);

    void SetItems(const QStringList &Voci);
    QStringList Items() const;
    void SetColumns(int N);
    QRadioButton *Bottone(int I) const { return FBottoni.value(I); }

    int NVal() const;
    void SetNVal(int V);
    int ValuePrec() const { return FValuePrec; }

    bool ValoreCambiato() const override { return NVal() != FValuePrec; }
    QWidget *Widget() override { return this; }

signals:
    void Click(int Indice);

protected:
    bool eventFilter(QObject *O, QEvent *E) override;
    void FissaRiferimento() override { FValuePrec = NVal(); }
    void RipristinaRiferimento() override { SetNVal(FValuePrec); }
    // The focus goes to the checked button, or the first when none is.
    void RiprendiFuoco() override;

private:
    void Disponi();

    QButtonGroup *FGruppo;
    QGridLayout *FGriglia;
    QList<QRadioButton *> FBottoni;
    int FColonne = 1;
    int FValuePrec = -1;
};
