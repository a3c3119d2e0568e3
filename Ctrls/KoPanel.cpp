/*
 * Paints the normal frame and, with SmallBorder, a one-pixel dark red polyline inset two to four
 * pixels from the edges.
 */
#include "KoPanel.h"

#include <QPainter>

TKoPanel::TKoPanel(QWidget *Parent) : QFrame(Parent) { }

void TKoPanel::SetSmallBorder(bool B)
{
    FSmallBorder = B;
    update();
}

void TKoPanel::paintEvent(QPaintEvent *E)
{
    QFrame::paintEvent(E);
    if (!FSmallBorder) return;
    QPainter P(this);
    P.setPen(QPen(QColor(128, 0, 0), 1));
    const int W = width(), H = height();
    const QPoint Punti[] = {{3, 3}, {W - 4, 3}, {W - 4, H - 3}, {2, H - 3}, {2, 2}};
    P.drawPolyline(Punti, 5);
}
