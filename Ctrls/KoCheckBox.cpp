#include "KoCheckBox.h"

#include <QFocusEvent>

TKoCheckBox::TKoCheckBox(QWidget *Parent) : TKoCheckBox(QString(), Parent) { }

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

void TKoCheckBox::focusInEvent(QFocusEvent *E)
{
    QCheckBox::focusInEvent(E);
    Ingresso();
}

void TKoCheckBox::focusOutEvent(QFocusEvent *E)
{
    QCheckBox::focusOutEvent(E);
    if (!KoFocusDiFinestra(E)) Uscita();
}
