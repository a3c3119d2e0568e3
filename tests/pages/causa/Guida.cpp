/*
 * Helpers that drive modal pages from the keyboard, plus the fixture that resets the note's
 * globals around each test. Mostra schedules an action on the dialog's own event loop and answers
 * its exec() result; Premi triggers a button through its Alt accelerator and waits for clicked;
 * Testo and Selezionato read the trees.
 */
#include "Guida.h"

#include "Src/model/FormDlGenericNIRDati.h"
#include "Src/refdata/AppLibAvvio.h"

#include <QAbstractButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

int Mostra(QDialog &D, const std::function<void()> &Azione)
{
    // A zero-delay timer fires only after exec() below has entered the dialog's event loop, so
    // Azione always runs against a shown dialog.
    QTimer::singleShot(0, &D, [&D, Azione] {
        D.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&D));
        Azione();
        QTimer::singleShot(2000, &D, [&D] {
            if (D.isVisible()) D.QDialog::done(-1);
        });
    });
    return D.exec();
}

void Premi(QAbstractButton *B)
{
    const QString T = B->text();
    const qsizetype P = T.indexOf(QLatin1Char('&'));
    ASSERT_TRUE(P >= 0 && P + 1 < T.size()) << T.toStdString();
    const QChar Lettera = T.at(P + 1).toUpper();
    // When a window it opened closes, the system gives the focus back to it.
    if (QApplication::activeWindow() != B->window()) {
        B->window()->activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([B] { return QApplication::activeWindow() == B->window(); }, 2000));
    }
    QSignalSpy Click(B, &QAbstractButton::clicked);
    // Qt's letter keys are consecutive, so for "&Conferma" Lettera 'C' gives Key_A + 2, which is
    // Key_C.
    QTest::keyClick(B->window(), Qt::Key(Qt::Key_A + (Lettera.unicode() - u'A')), Qt::AltModifier);
    EXPECT_TRUE(Click.count() > 0 || Click.wait(2000)) << T.toStdString();
}

QString Testo(const QTreeWidgetItem *N) { return N ? N->text(0).trimmed() : QString(); }

QTreeWidgetItem *Selezionato(const QTreeWidget *T)
{
    QTreeWidgetItem *N = T->currentItem();
    return N && N->isSelected() ? N : nullptr;
}

void TPaginaCausa::SetUp()
{
    PulisciNIR();
    ResetIdNIR();
    gNIRLettoXmlSave = false;
    ExePath = QStringLiteral(NIR_SOURCE_DIR "/data/");
    PrivatePath.clear();
}

void TPaginaCausa::TearDown()
{
    PulisciNIR();
    gNIRLettoXmlSave = false;
    gNIRFirstPage = true;
    PrivatePath.clear();
}
