// A small search button in a sunken frame that hands the focus to a linked control.
#pragma once

#include <QFrame>

class QToolButton;

class TKoSpeedButtonTab : public QFrame {
    Q_OBJECT
public:
    explicit TKoSpeedButtonTab(QWidget *Parent = nullptr);
    QWidget *Controllo = nullptr;   // receives the focus when the button is pressed
    QToolButton *Bottone() const { return FBottone; }

private:
    QToolButton *FBottone;
};
