// The panel; with SmallBorder it draws a thin dark red frame inside its edge.
#pragma once

#include <QFrame>

class TKoPanel : public QFrame {
    Q_OBJECT
public:
    explicit TKoPanel(QWidget *Parent = nullptr);
    bool SmallBorder() const { return FSmallBorder; }
    void SetSmallBorder(bool B);

protected:
    void paintEvent(QPaintEvent *E) override;

private:
    bool FSmallBorder = false;
};
