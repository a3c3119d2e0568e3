// The base of every window: scaled by the ratio start-up computed, and owned by the
// window that opened it.
#pragma once

#include <QDialog>

class TFrmGeneric : public QDialog {
    Q_OBJECT
public:
    // Owner null: the window the owner rule picks (ProprietarioDialogo).
    explicit TFrmGeneric(QWidget *Owner = nullptr);

    // The window a new dialog belongs to: the active window when it is visible,
    // enabled and not minimized, otherwise the program's main window.
    static QWidget *ProprietarioDialogo();

    static void ShowMessageNoWait(const QString &Text);

protected:
    void showEvent(QShowEvent *E) override;

private:
    bool FScalata = false;
};
