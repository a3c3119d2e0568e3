#include "KoBitBtn.h"

#include <QEvent>
#include <QKeyEvent>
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

void TKoBitBtn::keyPressEvent(QKeyEvent *E)
{
    const bool Invio = E->key() == Qt::Key_Return || E->key() == Qt::Key_Enter;
    if (Invio && (E->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && isEnabled()) {
        E->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(E);
}
