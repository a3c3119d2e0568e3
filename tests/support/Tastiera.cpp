#include "Tastiera.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>

void PremiAcceleratore(QWidget *Finestra, Qt::Key K)
{
    QPointer<QWidget> W = Finestra->window();
    W->activateWindow();
    QApplication::setActiveWindow(W);
    // Active is not enough: accelerators act once the focus is back in the window.
    (void)QTest::qWaitFor(
        [&W] { return !W || (QApplication::focusWidget() && QApplication::focusWidget()->window() == W); },
        2000);
    if (!W) return;
    QTest::keyClick(Finestra, K, Qt::AltModifier);
    const auto Rilasciati = [&W] {
        if (!W) return true;
        const auto Bottoni = W->findChildren<QAbstractButton *>();
        return std::none_of(Bottoni.begin(), Bottoni.end(),
                            [](const QAbstractButton *B) { return B->isDown(); });
    };
    EXPECT_TRUE(QTest::qWaitFor(Rilasciati, 10000)) << "a button stays held down";
}

QStringList AcceleratoriVisibili(QWidget *Finestra)
{
    QStringList Lettere;
    for (QWidget *W : Finestra->findChildren<QWidget *>()) {
        if (!W->isVisibleTo(Finestra)) continue;
        QString T;
        if (auto *L = qobject_cast<QLabel *>(W))
            T = L->text();
        else if (auto *B = qobject_cast<QAbstractButton *>(W))
            T = B->text();
        const qsizetype i = T.indexOf(u'&');
        if (i >= 0 && i + 1 < T.size()) Lettere << T.mid(i + 1, 1).toUpper();
    }
    return Lettere;
}
