/*
 * Sets up a flat tool button that never takes keyboard focus.
 */
#include "KoSpeedButton.h"

TKoSpeedButton::TKoSpeedButton(QWidget *Parent) : QToolButton(Parent)
{
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
}
