#include "DialogoModale.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

void AlProssimoDialogo(const std::function<void(QDialog *)> &Azione, const char *Classe)
{
    // The next try is held by its timer alone: the attempt refers to itself weakly,
    // so that it goes with the last timer instead of living on in a circle.
    auto Prova = std::make_shared<std::function<void(int)>>();
    const std::weak_ptr<std::function<void(int)>> Se = Prova;
    *Prova = [Azione, Classe, Se](int Tentativi) {
        QWidget *W = QApplication::activeModalWidget();
        auto *D = qobject_cast<QDialog *>(W);
        if (!D || !D->isVisible() || !D->inherits(Classe)) {
            if (Tentativi > 0)
                QTimer::singleShot(10, [Prova = Se.lock(), Tentativi] { (*Prova)(Tentativi - 1); });
            else
                ADD_FAILURE() << "nessuna finestra " << Classe;
            return;
        }
        D->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(D));
        EXPECT_TRUE(QTest::qWaitFor([D] { return QApplication::activeWindow() == D; }, 2000));
        Azione(D);
        QTimer::singleShot(2000, D, [D] {
            if (D->isVisible()) D->QDialog::done(-1);
        });
    };
    QTimer::singleShot(0, [Prova] { (*Prova)(200); });
}

int MostraEdEsegui(QDialog &D, const std::function<void()> &Azione)
{
    QTimer::singleShot(0, &D, [&] {
        D.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&D));
        Azione();
        if (D.isVisible()) D.QDialog::done(-1);
    });
    return D.exec();
}
