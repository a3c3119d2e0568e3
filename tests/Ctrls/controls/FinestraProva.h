// A small window that really holds the focus, so that entering and leaving the
// controls happens as it does for the user.
#pragma once

#include <QApplication>
#include <QLocale>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

class TFinestraProva : public QWidget {
public:
    TFinestraProva()
    {
        // The program forces the C number format at start-up; the number boxes
        // show Italian amounts whatever it is.
        QLocale::setDefault(QLocale::c());
        Layout = new QVBoxLayout(this);
        resize(400, 300);
    }
    template <class T> T *Aggiungi(T *W)
    {
        Layout->addWidget(W);
        return W;
    }
    // Shows the window and waits until it is the active one.
    bool Attiva()
    {
        show();
        activateWindow();
        QApplication::setActiveWindow(this);
        return QTest::qWaitForWindowActive(this);
    }
    QVBoxLayout *Layout;
};

// Types S as the keyboard does, letters outside ASCII included.
inline void Scrivi(QWidget *W, const QString &S)
{
    for (QChar C : S) {
        if (C.unicode() < 0x80)
            QTest::keyClick(W, char(C.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, W, Qt::Key_unknown, QString(C), Qt::NoModifier);
    }
}

// Moves the focus to W with the Tab key's reason (what the user does).
inline void Entra(QWidget *W)
{
    W->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
}
