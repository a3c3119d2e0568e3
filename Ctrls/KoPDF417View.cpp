#include "KoPDF417View.h"

#include <QPainter>

TKoPDF417View::TKoPDF417View(QWidget *Parent) : QWidget(Parent)
{
    // The control paints every pixel of its area.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TKoPDF417View::paintEvent(QPaintEvent *)
{
    FBarcode.SetBounds(width(), height());
    QPainter p(this);
    FBarcode.Paint(p);
}
