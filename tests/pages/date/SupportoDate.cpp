/*
 * Helpers shared by the dates page tests: they prepare a note model, load the fee tables and drive
 * dialogs from the keyboard. NotaDate must run before the page's record and memory are built from
 * the model, because those copies read its globals. Mostra and SulCalcolo schedule their actions
 * on timers, so the actions run inside the modal loop that a dialog's exec starts. Each helper
 * closes a dialog that is still open after three seconds, so a test cannot block forever. Descrivi
 * flattens a record into one string that a single comparison can check.
 */
#include "SupportoDate.h"
#include "tests/support/CodiciProva.h"

#include "Ctrls/KoRadioGroup.h"
#include "tests/support/NotaDiProva.h"
#include "Src/refdata/AppLibAvvio.h"

#include <QApplication>
#include <QLocale>
#include <QRadioButton>
#include <QTest>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

void NotaDate(const QString &Sistema, const QString &Atto, const QString &Oggetto)
{
    // The program forces "." for decimals and "," for thousands at start-up.
    QLocale::setDefault(QLocale::c());
    NuovaNota(Sistema, Oggetto);
    // A note built here counts as already past its first page.
    gNIRFirstPage = false;
    gNIRCodTipoAtto = Cod<TTipoAtto>(Atto);
}

void CaricaTabelleContribUni()
{
    RiempiContribUnif(CartellaProgramma() + QStringLiteral("ContribUnif.txt"));
    RiempiContribUnifScaglioni(CartellaProgramma() + QStringLiteral("ContribUnif_Scaglioni.txt"));
}

int Mostra(QDialog &D, const std::function<void()> &Azione)
{
    // A zero timer fires only once exec below has entered the dialog's event loop. Without it, the
    // action would run before the dialog is shown.
    QTimer::singleShot(0, &D, [&] {
        // Accelerators reach only the active window.
        D.activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([&D] { return QApplication::activeWindow() == &D; }, 5000));
        Azione();
        // This is a fallback: if the action leaves the dialog open, done(-1) ends exec, so -1
        // comes back to the caller instead of the test hanging.
        QTimer::singleShot(3000, &D, [&] {
            if (D.isVisible()) D.QDialog::done(-1);
        });
    });
    return D.exec();
}

void SulCalcolo(const std::function<void(TFrmDlContributoUnif &)> &Azione)
{
    // The lambda holds a shared_ptr to itself so each retry can reschedule the same function. The
    // first try plus 200 retries, 10 ms apart, give the calculator about two seconds to become the
    // modal widget.
    auto Prova = std::make_shared<std::function<void(int)>>();
    *Prova = [Azione, Prova](int Tentativi) {
        auto *C = qobject_cast<TFrmDlContributoUnif *>(QApplication::activeModalWidget());
        if (!C || !C->isVisible()) {
            if (Tentativi > 0)
                QTimer::singleShot(10, [Prova, Tentativi] { (*Prova)(Tentativi - 1); });
            else
                ADD_FAILURE() << "the calculator did not open";
            return;
        }
        C->activateWindow();
        // The program's active window, which accelerators follow, too.
        EXPECT_TRUE(QTest::qWaitFor([C] { return QApplication::activeWindow() == C; }, 5000));
        // The guard becomes null if Azione closes and deletes the calculator, so the delayed close
        // never touches a freed dialog.
        QPointer<TFrmDlContributoUnif> Guardia(C);
        Azione(*C);
        QTimer::singleShot(3000, [Guardia] {
            if (Guardia && Guardia->isVisible()) Guardia->QDialog::done(-1);
        });
    };
    QTimer::singleShot(0, [Prova] { (*Prova)(200); });
}

void Alt(QWidget *W, char Lettera)
{
    // This maps a letter to its key code by its offset from A. For example, 'o' becomes 'O', which
    // is A plus 14, giving Qt::Key_O. The key goes to the top-level window, where the accelerators
    // live.
    QTest::keyClick(W->window(), Qt::Key(Qt::Key_A + (QChar::fromLatin1(Lettera).toUpper().unicode() - 'A')),
                    Qt::AltModifier);
}

void Premi(QAbstractButton *B)
{
    const QString T = B->text();
    // The mnemonic is the character after the first '&'. For "&Calcola" that gives Alt+C. A text
    // with no '&', or one that ends with it, fails the assertion.
    const qsizetype I = T.indexOf(QLatin1Char('&'));
    ASSERT_TRUE(I >= 0 && I + 1 < T.size()) << T.toStdString();
    Alt(B, T.at(I + 1).toLatin1());
    QPointer<QAbstractButton> G(B);
    // This waits for the press to finish. It also ends the wait if the click closed and deleted
    // the button.
    EXPECT_TRUE(QTest::qWaitFor([G] { return !G || !G->isDown(); }, 5000));
}

void Digita(const QString &S) { QTest::keyClicks(QApplication::focusWidget(), S); }

void ScegliOpzione(TFrmDlNIRDateEstremiVersamento &P, int Voce)
{
    // Alt+O moves focus to the option group. The arrows then step up or down, comparing NVal with
    // the target each time, for at most six presses.
    Alt(&P, 'o');
    for (int i = 0; i < 6 && P.rgContribUni->NVal() != Voce; ++i) {
        const bool Giu = P.rgContribUni->NVal() < Voce;
        QTest::keyClick(QApplication::focusWidget(), Giu ? Qt::Key_Down : Qt::Key_Up);
    }
    EXPECT_EQ(P.rgContribUni->NVal(), Voce);
}

QString Descrivi(const TRecordDateVersamento &R)
{
    const TContribUni &C = R.ContribUni;
    const TDatePrecetto &P = R.DatePrecetto;
    // The field order is fixed: dates first, then the fee (amounts to four decimals, "debito" or
    // "-"), then the injunction data, all joined with '|'.
    return QStringList{R.DataNotifica,
                       R.Data1Udi,
                       R.DataRicorso,
                       QString::number(C.Tipo),
                       CurToSt(C.Importo, 4),
                       C.ADebito ? "debito" : "-",
                       C.EstremiVersamento,
                       P.DataNotificaPrecetto,
                       CurToSt(P.ImportoPrecetto, 4),
                       P.DataNotificaPreavviso,
                       P.NumeroPignoramento,
                       P.DataNotificaPignoramento,
                       P.DataEsecuzionePignoramento,
                       P.DataNotificaPignoramentoTerzo}
        .join(QLatin1Char('|'));
}
