/*
 * Wraps a flat icon button in a fixed 19x21 sunken frame. The button takes no focus, so a click
 * moves the focus to Controllo when one is set.
 */
#include "KoSpeedButtonTab.h"

#include <QHBoxLayout>
#include <QStyle>
#include <QToolButton>

TKoSpeedButtonTab::TKoSpeedButtonTab(QWidget *Parent) : QFrame(Parent)
{
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    FBottone = new QToolButton(this);
    FBottone->setAutoRaise(true);
    FBottone->setFocusPolicy(Qt::NoFocus);
    FBottone->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    auto *L = new QHBoxLayout(this);
    L->setContentsMargins(1, 1, 1, 1);
    L->addWidget(FBottone);
    setFixedSize(19, 21);
    connect(FBottone, &QToolButton::clicked, this, [this] {
        if (Controllo) Controllo->setFocus(Qt::OtherFocusReason);
    });
}
