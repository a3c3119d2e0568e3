// The base of every dialog and the protocol that confirms its input: validate,
// cross-check, final messages, commit, close. A refused step keeps the dialog open
// and puts the focus back on the control at fault.
#pragma once

#include "FormGeneric.h"

#include <QList>

class QHBoxLayout;
class QPushButton;
class QVBoxLayout;
class TKoBitBtn;
class TKoValore;

class TFrmGenericDialog : public TFrmGeneric {
    Q_OBJECT
public:
    explicit TFrmGenericDialog(QWidget *Owner = nullptr);

    TKoBitBtn *btConferma = nullptr;
    TKoBitBtn *btAnnulla = nullptr;
    TKoBitBtn *btHelp = nullptr;

    // Where a dialog puts its own controls.
    QWidget *Corpo() const { return FCorpo; }
    // The row of the three buttons: at the bottom, right-aligned.
    QHBoxLayout *BarraBottoni() const { return FBarra; }
    void BottoniInAlto();

    bool InputOk = true;
    bool Confirmed = false;
    QWidget *ExitControl = nullptr;
    bool InCorrelate = false;
    bool FirstActivation = true;
    bool AlwaysCommit = false;
    bool ChangesPending = false;
    bool AskOnExit = false;

    // The steps a dialog overrides.
    virtual void ValidateInput(bool AllFields, QWidget *Control);
    virtual void CorrelateChanges(QWidget *Control);
    virtual void FinalMsgs();
    virtual bool EsegueTransazione(bool Commit);
    virtual void CommitChanges();
    virtual bool ChiusuraForm();

    // Exit handler of the value controls (assigned at the first activation to
    // every value control that has none).
    void ControlExit(QWidget *Sender);
    void ResetFocus(QWidget *Control);
    bool ModifiedValue(QWidget *Control) const;
    bool ModifiedValues() const;
    void BtDefaultClick(QPushButton *Button, bool CloseIt);

    // A failed rule: the message, the focus back on Control, InputOk false. Does
    // nothing once a rule has failed, so that the first failure wins.
    void Rifiuta(const QString &Messaggio, QWidget *Control);

    QList<TKoValore *> ControlliValore() const;

protected:
    void showEvent(QShowEvent *E) override;
    void done(int R) override;
    bool eventFilter(QObject *O, QEvent *E) override;
    virtual void btConfermaClick();
    virtual void btAnnullaClick();
    virtual void FormActivate();

private:
    QWidget *FCorpo = nullptr;
    QVBoxLayout *FLayout = nullptr;
    QHBoxLayout *FBarra = nullptr;
    bool FChiudendo = false;
    bool FConfermaRifiutata = false;
};
