// The button of every window: a normal button takes the focus before its click
// is handled, so that the control being left runs its checks first.
#pragma once

#include <QPushButton>

enum TButtonType { btNormal, btNuovo, btVaria, btElimina, btConferma, btAnnulla };
enum TGridType { gtNone, gtMaster, gtDetail };

class TKoBitBtn : public QPushButton {
    Q_OBJECT
public:
    explicit TKoBitBtn(QWidget *Parent = nullptr);
    explicit TKoBitBtn(const QString &Testo, QWidget *Parent = nullptr);

    TButtonType BtQGLButtonType = btNormal;

signals:
    // After the click has been handled.
    void AfterClick();

protected:
    bool event(QEvent *E) override;
    // Enter on the focused button presses it, as Space does: a user who reached
    // a button by Tab expects that button, not the window's default one.
    void keyPressEvent(QKeyEvent *E) override;

private:
    void Cliccato();
    int FProfondita = 0;
    bool FCliccato = false;
};
