// The small flat picker button beside a field; it takes no focus.
#pragma once

#include <QToolButton>

class TKoSpeedButton : public QToolButton {
    Q_OBJECT
public:
    explicit TKoSpeedButton(QWidget *Parent = nullptr);
};
