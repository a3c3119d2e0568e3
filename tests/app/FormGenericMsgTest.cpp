/*
 * Tests the message windows TFrmGenericMsg1 to 4 and the Qt interaction layer built on them.
 * Captions gain an accelerator. The default and cancel indices decide what Enter, Escape and the
 * close box answer. The label and then the window grow with the text, and RapportoRes scales the
 * whole window. MostraAttiva shows a window and waits for activation so that keys reach it as they
 * would from a user. The later tests install TInterazioneQt through ImpostaInterazione and answer
 * its real modal windows from zero-delay timers; they also check UrlDaAprire and the waiting
 * window MsgFly.
 */
#include "Src/app/FormGenericMsg.h"
#include "Src/app/InterazioneQt.h"
#include "Ctrls/KoLib.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

void MostraAttiva(QWidget *W)
{
    W->show();
    QApplication::setActiveWindow(W);
    ASSERT_TRUE(QTest::qWaitForWindowActive(W));
}

TEST(FinestreMessaggio, AcceleratoriDeiBottoni)
{
    // The arguments are the text, two captions, default 1 and cancel 2. An empty title becomes
    // "ATTENZIONE".
    TFrmGenericMsg2 W(QStringLiteral("Uscire?"), QStringLiteral("Sì"), QStringLiteral("No"), 1, 2, QString());
    // The first letter of each caption gets an "&".
    EXPECT_EQ(W.Bottone(1)->text(), QStringLiteral("&Sì"));
    EXPECT_EQ(W.Bottone(2)->text(), QStringLiteral("&No"));
    EXPECT_EQ(W.windowTitle(), QStringLiteral("ATTENZIONE"));
    MostraAttiva(&W);
    QTest::keyClick(&W, Qt::Key_N, Qt::AltModifier);
    // An accelerator presses its button the way a click does, a moment later.
    EXPECT_TRUE(QTest::qWaitFor([&W] { return W.Risposta() != 0; }));
    // The answer is the index of the pressed button, here 2.
    EXPECT_EQ(W.Risposta(), 2);
    EXPECT_FALSE(W.isVisible());

    // A caption holding its own "&" keeps it where the caller put it.
    TFrmGenericMsg3 W3(QStringLiteral("Salvare?"),
                       {QStringLiteral("Sì"), QStringLiteral("Annu&lla"), QStringLiteral("No")}, 0, 0,
                       QStringLiteral("Domanda"));
    // A caption that already holds an "&" is left as given, so Alt+L presses it.
    EXPECT_EQ(W3.Bottone(2)->text(), QStringLiteral("Annu&lla"));
    EXPECT_EQ(W3.windowTitle(), QStringLiteral("Domanda"));
    MostraAttiva(&W3);
    QTest::keyClick(&W3, Qt::Key_L, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&W3] { return W3.Risposta() != 0; }));
    EXPECT_EQ(W3.Risposta(), 2);
}

TEST(FinestreMessaggio, DefaultECancel)
{
    TFrmGenericMsg2 W(QStringLiteral("Uscire?"), QStringLiteral("Sì"), QStringLiteral("No"), 1, 2, QString());
    MostraAttiva(&W);
    EXPECT_TRUE(W.Bottone(1)->hasFocus());
    EXPECT_TRUE(W.Bottone(1)->isDefault());
    // Return on the focused default button answers 1.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(W.Risposta(), 1);

    // The close box answers the cancel button.
    TFrmGenericMsg2 C(QStringLiteral("Uscire?"), QStringLiteral("Sì"), QStringLiteral("No"), 1, 2, QString());
    MostraAttiva(&C);
    // The close box is accepted and answers the cancel index.
    EXPECT_TRUE(C.close());
    EXPECT_EQ(C.Risposta(), 2);

    // Default 0 and cancel 3: no button starts out focused or default.
    TFrmGenericMsg4 E(QStringLiteral("Quale?"),
                      {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")}, 0,
                      3, QString());
    MostraAttiva(&E);
    // No default: no button is pre-selected.
    for (int K = 1; K <= 4; ++K) {
        EXPECT_FALSE(E.Bottone(K)->hasFocus()) << K;
        EXPECT_FALSE(E.Bottone(K)->isDefault()) << K;
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Return with no default answers nothing, so the answer stays 0.
    EXPECT_EQ(E.Risposta(), 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // Escape answers the cancel index and closes the window.
    EXPECT_EQ(E.Risposta(), 3);
    EXPECT_FALSE(E.isVisible());
}

TEST(FinestreMessaggio, SenzaCancelSiEsceSoloConUnBottone)
{
    TFrmGenericMsg2 W(QStringLiteral("Scegliere"), QStringLiteral("Sì"), QStringLiteral("No"), 1, 0,
                      QString());
    MostraAttiva(&W);
    // With cancel 0, the close box is refused and Escape is ignored, so only a button ends the
    // window.
    EXPECT_FALSE(W.close());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(W.isVisible());
    EXPECT_EQ(W.Risposta(), 0);
    QTest::mouseClick(W.Bottone(2), Qt::LeftButton);
    EXPECT_EQ(W.Risposta(), 2);
    EXPECT_FALSE(W.isVisible());

    // The one-button window closes on every path, answering its button.
    TFrmGenericMsg1 U(QStringLiteral("Fatto."), QString(), QString());
    // An empty caption becomes "&Ok". The close box answers button 1.
    EXPECT_EQ(U.Bottone(1)->text(), QStringLiteral("&Ok"));
    MostraAttiva(&U);
    EXPECT_TRUE(U.close());
    EXPECT_EQ(U.Risposta(), 1);
}

TEST(FinestreMessaggio, CrescitaColTesto)
{
    TFrmGenericMsg2 Corto(QStringLiteral("Breve."), QStringLiteral("Sì"), QStringLiteral("No"), 1, 2,
                          QString());
    // The base size for short text: window 348x160, label 221x69.
    EXPECT_EQ(Corto.size(), QSize(348, 160));
    EXPECT_EQ(Corto.lbMsg->size(), QSize(221, 69));

    QString Lungo;
    for (int i = 0; i < 40; ++i)
        Lungo += QStringLiteral("Il documento non è stato salvato correttamente. ");
    TFrmGenericMsg2 W(Lungo, QStringLiteral("Sì"), QStringLiteral("No"), 1, 2, QString());
    const QSize L = W.lbMsg->size();
    EXPECT_GT(L.width(), 221);
    EXPECT_GT(L.height(), 69);
    // About four wide for three high.
    const double Forma = double(L.width()) / L.height();
    EXPECT_GT(Forma, 1.0);
    EXPECT_LT(Forma, 1.8);
    // The window grew by what the label grew; the buttons stay below the text.
    EXPECT_EQ(W.width() - 348, L.width() - 221);
    EXPECT_EQ(W.height() - 160, L.height() - 69);
    EXPECT_GE(W.Bottone(1)->mapTo(&W, QPoint(0, 0)).y(), W.lbMsg->geometry().bottom());
    EXPECT_GE(W.lbMsg->heightForWidth(L.width()), 0);
    EXPECT_LE(W.lbMsg->heightForWidth(L.width()), L.height());
    // The picture sits right of the text, not beneath it.
    EXPECT_GT(W.findChild<QLabel *>(QStringLiteral("imgMsg"))->x(), W.lbMsg->geometry().right());

    // Line breaks of a short text need height too.
    TFrmGenericMsg1 Righe(QStringLiteral("a\nb\nc\nd\ne\nf\ng"), QString(), QString());
    // Seven short lines still get the height their breaks need.
    EXPECT_GE(Righe.lbMsg->height(), Righe.lbMsg->heightForWidth(Righe.lbMsg->width()));
}

TEST(FinestreMessaggio, ScalaDellaFinestra)
{
    const TRapportoRes Prima = RapportoRes;
    // The ratio counts at construction, so it is set before the window is built and restored
    // after. 348x160 times 300/200 gives 522x240.
    RapportoRes = {300, 200};
    TFrmGenericMsg2 W(QStringLiteral("Breve."), QStringLiteral("Sì"), QStringLiteral("No"), 1, 2, QString());
    W.show();
    RapportoRes = Prima;
    EXPECT_EQ(W.size(), QSize(522, 240));
    EXPECT_EQ(W.Bottone(2)->size(), QSize(134, 38));
}

TEST(Interazione, Msg2NelleFinestreVere)
{
    TInterazioneQt Qt;
    TKoInterazione *Prima = ImpostaInterazione(&Qt);
    QString Titolo;
    // Msg2 blocks in a modal window. The timer fires inside that loop, reads the title and clicks
    // button 2, which becomes Msg2's result.
    QTimer::singleShot(0, [&Titolo] {
        auto *W = qobject_cast<TFrmGenericMsgBottoni *>(QApplication::activeModalWidget());
        ASSERT_TRUE(W);
        Titolo = W->windowTitle();
        QTest::mouseClick(W->Bottone(2), Qt::LeftButton);
    });
    EXPECT_EQ(Msg2(QStringLiteral("Uscire dalla nota?"), QStringLiteral("Sì"), QStringLiteral("No"), 1, 2),
              2);
    EXPECT_EQ(Titolo, QStringLiteral("ATTENZIONE"));

    // Closing the window makes Msg3 answer its cancel index, 3.
    QTimer::singleShot(0, [] {
        QWidget *W = QApplication::activeModalWidget();
        ASSERT_TRUE(W);
        W->close();
    });
    EXPECT_EQ(
        Msg3(QStringLiteral("?"), QStringLiteral("Uno"), QStringLiteral("Due"), QStringLiteral("Tre"), 1, 3),
        3);

    // Two true calls leave one wait cursor, and a single false removes it.
    Clessidra(true);
    Clessidra(true);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    Clessidra(false);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    ImpostaInterazione(Prima);
}

TEST(Interazione, CosaVaAlSistema)
{
    // Web addresses pass as they are and local paths become file URLs. Any other scheme is read as
    // a local file, and an empty string gives an empty URL.
    EXPECT_EQ(UrlDaAprire(QStringLiteral("https://pst.giustizia.it/")),
              QUrl(QStringLiteral("https://pst.giustizia.it/")));
    EXPECT_EQ(UrlDaAprire(QStringLiteral("/tmp/KoTmpNerva/tmp0001/DAZAVUZI_PDF417.html")),
              QUrl::fromLocalFile(QStringLiteral("/tmp/KoTmpNerva/tmp0001/DAZAVUZI_PDF417.html")));
    // Another scheme is not handed to whatever the desktop registered for it.
    EXPECT_TRUE(UrlDaAprire(QStringLiteral("smb://host/share")).isLocalFile());
    EXPECT_TRUE(UrlDaAprire(QString()).isEmpty());
}

TEST(Attesa, MsgFlyRestaSuIlMinimo)
{
    // The first call creates the window and sets both flags. Later texts reuse the same window.
    MsgFly(QStringLiteral("Preparazione della nota..."));
    EXPECT_TRUE(CreataFormFly);
    EXPECT_TRUE(ActivatedIMsgFly);
    MsgFly(QStringLiteral("Ancora..."));
    QElapsedTimer T;
    T.start();
    // Taking the window down with 300 waits before returning; the check allows 250 ms for timer
    // slack. It also clears the window flag and the cursor.
    MsgFly(QString(), 300);
    EXPECT_GE(T.elapsed(), 250);
    EXPECT_FALSE(CreataFormFly);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    MsgFly(QString());   // nothing to take down
}

}   // namespace
