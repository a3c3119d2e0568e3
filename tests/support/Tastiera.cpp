/*
 * Drives and inspects Alt accelerators for widget tests. PremiAcceleratore activates the window,
 * waits for the focus, presses Alt plus the key and waits until no button is held down.
 * ProblemiAcceleratori runs Controlla on the window as shown, then once for each other page of
 * every visible stack with several pages, collecting letters that are missing or shared.
 */
#include "Tastiera.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

void PremiAcceleratore(QWidget *Finestra, Qt::Key K)
{
    // QPointer becomes null if the window is destroyed during the waits, so every later use checks
    // it first.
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
    // Unlike the focus wait, whose timeout is ignored, a button still down after ten seconds fails
    // the test; the function returns either way.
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
        // Unlike LetteraDi, this takes the first '&' even when it is doubled: "A&&B" gives "&".
        const qsizetype i = T.indexOf(u'&');
        if (i >= 0 && i + 1 < T.size()) Lettere << T.mid(i + 1, 1).toUpper();
    }
    return Lettere;
}

namespace {

// The letter after the first single '&' of a caption, upper case; empty for none.
QString LetteraDi(const QString &T)
{
    // Stopping at i + 1 < size means a trailing '&' has no letter; "Save && &Quit" skips the pair
    // at 5 and 6 and answers "Q".
    for (qsizetype i = 0; i + 1 < T.size(); ++i) {
        if (T[i] != u'&') continue;
        if (T[i + 1] == u'&') {
            ++i;   // "&&" is an ampersand shown, not a key
            continue;
        }
        return T.mid(i + 1, 1).toUpper();
    }
    return {};
}

// All ampersands are dropped and whitespace is collapsed, so a caption made only of '&' and blanks
// counts as empty.
QString Senza(const QString &T) { return QString(T).remove(u'&').simplified(); }

// The letters of what the user sees of Finestra now, and what lacks one.
void Controlla(QWidget *Finestra, const QString &Dove, QStringList &Problemi)
{
    std::map<QString, QStringList> Per;
    const auto Usa = [&](const QString &Lettera, const QString &Chi) { Per[Lettera] << Chi; };
    const auto Manca = [&](const QString &Chi) {
        Problemi << Dove + QStringLiteral(": no letter for ") + Chi;
    };
    for (QWidget *W : Finestra->findChildren<QWidget *>()) {
        // Controls that belong to another top-level window parented inside Finestra are left out,
        // as are controls hidden relative to Finestra.
        if (W->window() != Finestra || !W->isVisibleTo(Finestra)) continue;
        if (auto *L = qobject_cast<QLabel *>(W)) {
            QWidget *B = L->buddy();
            // A label counts only when its buddy exists, is visible and enabled, and its caption
            // is not blank once the ampersands are dropped.
            if (!B || !B->isVisibleTo(Finestra) || !B->isEnabled() || Senza(L->text()).isEmpty()) continue;
            const QString K = LetteraDi(L->text());
            K.isEmpty() ? Manca(QStringLiteral("label \"%1\"").arg(Senza(L->text())))
                        : Usa(K, QStringLiteral("\"%1\"").arg(L->text()));
        } else if (auto *G = qobject_cast<QGroupBox *>(W)) {
            const QString K = LetteraDi(G->title());
            if (!K.isEmpty() && G->isEnabled()) Usa(K, QStringLiteral("\"%1\"").arg(G->title()));
        } else if (auto *B = qobject_cast<QAbstractButton *>(W)) {
            if (!B->isEnabled() || Senza(B->text()).isEmpty()) continue;
            const QString K = LetteraDi(B->text());
            if (!K.isEmpty()) {
                Usa(K, QStringLiteral("\"%1\"").arg(B->text()));
                continue;
            }
            // A choice of a group that has a letter is reached by the group's.
            auto *Gruppo = qobject_cast<QGroupBox *>(B->parentWidget());
            if (qobject_cast<QRadioButton *>(B) && Gruppo && !LetteraDi(Gruppo->title()).isEmpty()) continue;
            if (qobject_cast<QTabBar *>(B->parentWidget())) continue;   // the tab's scroll arrows
            Manca(QStringLiteral("button \"%1\"").arg(Senza(B->text())));
        } else if (auto *T = qobject_cast<QTabBar *>(W)) {
            // Tabs, like group titles, only add to the check for shared letters; one without a
            // letter is never reported as missing.
            for (int i = 0; i < T->count(); ++i)
                if (T->isTabEnabled(i) && T->isTabVisible(i)) {
                    const QString K = LetteraDi(T->tabText(i));
                    if (!K.isEmpty()) Usa(K, QStringLiteral("tab \"%1\"").arg(T->tabText(i)));
                }
        } else if (auto *M = qobject_cast<QMenuBar *>(W)) {
            for (QAction *A : M->actions())
                if (A->isVisible() && A->isEnabled() && !A->text().isEmpty()) {
                    const QString K = LetteraDi(A->text());
                    K.isEmpty() ? Manca(QStringLiteral("menu \"%1\"").arg(A->text()))
                                : Usa(K, QStringLiteral("menu \"%1\"").arg(A->text()));
                }
        }
    }
    // Buttons "&Open" and "&Options" both give "O", so one line reads Dove: Alt+O for "&Open"
    // "&Options".
    for (const auto &[K, Chi] : Per)
        if (Chi.size() > 1)
            Problemi << Dove + QStringLiteral(": Alt+") + K + QStringLiteral(" for ") + Chi.join(u' ');
}

}   // namespace

QStringList ProblemiAcceleratori(QWidget *Finestra)
{
    QStringList Problemi;
    const QString Nome = Finestra->windowTitle();
    Controlla(Finestra, Nome, Problemi);
    // Each page of each stack and tab control, the others as they are.
    for (QStackedWidget *S : Finestra->findChildren<QStackedWidget *>()) {
        // Stacks in other windows, hidden stacks and stacks with one page are skipped; the current
        // page was already covered by the first pass.
        if (S->window() != Finestra || !S->isVisibleTo(Finestra) || S->count() < 2) continue;
        const int Prima = S->currentIndex();
        for (int i = 0; i < S->count(); ++i) {
            if (i == Prima) continue;
            S->setCurrentIndex(i);
            // Window "Nota", stack "Pagine" and page 2 give the place "Nota [Pagine 2]".
            Controlla(Finestra, QStringLiteral("%1 [%2 %3]").arg(Nome, S->objectName()).arg(i), Problemi);
        }
        S->setCurrentIndex(Prima);
    }
    // Two controls with the same caption and no letter, or two stacks with the same objectName,
    // give equal lines; each such line is kept once.
    Problemi.removeDuplicates();
    return Problemi;
}
