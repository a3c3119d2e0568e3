#include "KoCheckBox.h"

#include <QFocusEvent>

TKoCheckBox::TKoCheckBox(QWidget *Parent) : TKoCheckBox(QString(), Parent) {}

TKoCheckBox::TKoCheckBox(const QString &Testo, QWidget *Parent) : QCheckBox(Testo, Parent)
{
    // A click of the user is a change, even when a second click undoes it.
    connect(this, &QAbstractButton::clicked, this, [this] { FModified = true; });
}

void TKoCheckBox::SetNVal(int V)
{
    if (V != NVal()) {
        // setChecked never emits clicked: the page's click handler stays silent.
        setChecked(V == 1);
        FModified = true;
    }
    FValuePrec = NVal();
}

void TKoCheckBox::ResetFocusVI()
{
    FReset = true;
    SetNVal(FValuePrec);
    setFocus(Qt::OtherFocusReason);
    if (!FInUscita) FReset = false;
}

void TKoCheckBox::ResetFocusCC()
{
    FReset = true;
    FValuePrec = NVal();
    setFocus(Qt::OtherFocusReason);
    if (!FInUscita) FReset = false;
}

void TKoCheckBox::focusInEvent(QFocusEvent *E)
{
    QCheckBox::focusInEvent(E);
    if (FDentro) return;
    FDentro = true;
    if (!FReset) {
        if (OnEnter) OnEnter(this);
        FValuePrec = NVal();
    }
}

void TKoCheckBox::focusOutEvent(QFocusEvent *E)
{
    QCheckBox::focusOutEvent(E);
    if (KoFocusDiFinestra(E) || !FDentro) return;
    FDentro = false;
    FInUscita = true;
    if (!FReset) {
        if (OnExit) OnExit(this);
        if (!FReset && NVal() != FValuePrec) FModified = true;
    }
    FInUscita = false;
    FReset = false;
}
