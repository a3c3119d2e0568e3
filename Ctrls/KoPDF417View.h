#pragma once
// A window control that shows a PDF417 symbol, painted by its TKoPDF417.
#include "KoPDF417.h"

#include <QWidget>

class TKoPDF417View : public QWidget {
    Q_OBJECT

public:
    explicit TKoPDF417View(QWidget *Parent = nullptr);

    // The symbol's settings; call update() after changing them.
    TKoPDF417 &Barcode() { return FBarcode; }

    QSize sizeHint() const override { return QSize(200, 200); }

protected:
    void paintEvent(QPaintEvent *Event) override;

private:
    TKoPDF417 FBarcode;
};
