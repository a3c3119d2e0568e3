// The list box: a value control of the dialog protocol with a position and a text,
// Up/Down that never change a closed list, and the built-in item lists.
#pragma once

#include "KoCtrlsComuni.h"

#include <QComboBox>

enum TItemsType { itNormal, itPhone, itCodiciISONaz, itCurrency };

class TKoComboBox : public QComboBox, public TKoValore {
    Q_OBJECT
public:
    explicit TKoComboBox(QWidget *Parent = nullptr);

    int NVal() const { return currentIndex(); }
    void SetNVal(int I);
    QString TVal() const { return FTVal; }
    void SetTVal(const QString &S);
    void Clear();

    TItemsType ItemsType() const { return FItemsType; }
    // Fills the built-in items of T (a currency box becomes a drop-down list).
    void SetItemsType(TItemsType T);
    TCaseType CaseType() const { return FCaseType; }
    void SetCaseType(TCaseType C);
    bool Evidenziato() const { return FEvidenziato; }
    void SetEvidenziato(bool B);

    // Receives the focus when the drop-down list closes.
    QWidget *CommSendFocusedCtrl = nullptr;

    bool ValoreCambiato() const override;
    QWidget *Widget() override { return this; }

    void hidePopup() override;

signals:
    // The user chose another item (never for a value written by code).
    void Change();

protected:
    void focusInEvent(QFocusEvent *E) override;
    void focusOutEvent(QFocusEvent *E) override;
    void keyPressEvent(QKeyEvent *E) override;
    void FissaRiferimento() override;
    void RiferimentoIngresso() override;
    void RipristinaRiferimento() override;
    void NormalizzaUscita() override;
    bool CambiatoInUscita() const override { return FTVal != FTestoRif; }

private:
    QString TestoCorrente() const;
    void CambioPosizione(int I);

    QString FTVal;
    QString FTestoRif;
    int FPosRif = -1;
    int FUltimaPos = -1;
    TItemsType FItemsType = itNormal;
    TCaseType FCaseType = ctNormal;
    bool FEvidenziato = false;
    TKoValidatore *FValidatore = nullptr;
};
