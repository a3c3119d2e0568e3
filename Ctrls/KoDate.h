// The date editor: a masked gg/mm/aaaa editor, the day of the week beside it and
// a stepper that moves the date by one day. The value is a "yyyymmdd" string.
#pragma once

#include "KoEdit.h"

#include <QWidget>

class QToolButton;
class TKoDate;

// The text part of a date editor.
class TKoDateEdit : public TKoEdit {
    Q_OBJECT
public:
    explicit TKoDateEdit(TKoDate *Data);
    bool PartecipaProtocollo() const override { return false; }

protected:
    void EseguiUscita() override;
    void focusInEvent(QFocusEvent *E) override;
    void keyPressEvent(QKeyEvent *E) override;

private:
    TKoDate *FData;
};

class TKoDate : public QWidget, public TKoValore {
    Q_OBJECT
    friend class TKoDateEdit;

public:
    explicit TKoDate(QWidget *Parent = nullptr);

    QString DVal() const;
    void SetDVal(const QString &D);
    QString ValuePrec() const { return FValuePrec; }

    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool B);
    bool Evidenziato() const { return FEvidenziato; }
    void SetEvidenziato(bool B);

    QWidget *CommSendFocusedCtrl = nullptr;
    std::function<void(QWidget *)> OnCommandSend;

    bool ValoreCambiato() const override { return DVal() != FValoreIngresso; }
    QWidget *Widget() override { return this; }

    TKoDateEdit *Editor() const { return FEditor; }
    QLineEdit *BoxGiorno() const { return FGiorno; }
    QToolButton *BtSu() const { return FSu; }
    QToolButton *BtGiu() const { return FGiu; }
    // Moves the date by one day, as the stepper's arrows do.
    void Passo(int Giorni);

protected:
    void FissaRiferimento() override;
    void RipristinaRiferimento() override;
    bool event(QEvent *E) override;

private:
    void AggiornaGiorno();
    // The screen reader's names of the text part and the stepper, from the
    // control's own name or its label's.
    void NominaParti();

    TKoDateEdit *FEditor;
    QLineEdit *FGiorno;
    QToolButton *FSu;
    QToolButton *FGiu;
    mutable QString FDVal;
    QString FValuePrec;
    QString FValoreIngresso;
    bool FReadOnly = false;
    bool FEvidenziato = false;
};
