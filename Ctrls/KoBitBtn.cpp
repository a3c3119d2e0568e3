#include "KoBitBtn.h"

#include <QEvent>
#include <QTimer>

TKoBitBtn::TKoBitBtn(QWidget *Parent) : TKoBitBtn(QString(), Parent) { }

TKoBitBtn::TKoBitBtn(const QString &Testo, QWidget *Parent) : QPushButton(Testo, Parent)
{
    connect(this, &QAbstractButton::pressed, this, [this] {
        if (BtQGLButtonType == btNormal && !hasFocus()) setFocus(Qt::OtherFocusReason);
    });
    // Connected first, so it runs before the window's click handler: a click made
    // by the keyboard or by code moves the focus too.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (BtQGLButtonType == btNormal && !hasFocus()) setFocus(Qt::OtherFocusReason);
        Cliccato();
    });
}

void TKoBitBtn::Cliccato()
{
    if (FProfondita > 0) {
        FCliccato = true;   // AfterClick follows when the event is done
        return;
    }
    // A click made by code (the default button of a dialog): after its handlers.
    QTimer::singleShot(0, this, [this] { emit AfterClick(); });
}

bool TKoBitBtn::event(QEvent *E)
{
    if (E->type() == QEvent::Shortcut && BtQGLButtonType == btNormal && !hasFocus())
        setFocus(Qt::ShortcutFocusReason);
    ++FProfondita;
    const bool R = QPushButton::event(E);
    --FProfondita;
    if (FProfondita == 0 && FCliccato) {
        FCliccato = false;
        emit AfterClick();
    }
    return R;
}
