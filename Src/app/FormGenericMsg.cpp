/*
 * Fixed-size message windows. TFrmGenericMsg is a bold ATTENZIONE window with a warning icon right
 * of a wrapped plain-text label; ImpostaTesto enlarges the label and the window to fit the text
 * and moves the icon, and in the button family also the button panel, by the same amount.
 * TFrmGenericMsgBottoni lays out one to four buttons at set offsets and records the one that
 * closed it; its four subclasses only supply the measures. MostraMsg picks one of them by the
 * number of captions and runs it modally, while MsgFly shows and later removes a single shared
 * wait window under a wait cursor.
 */
#include "FormGenericMsg.h"

#include "Ctrls/KoBitBtn.h"
#include "Ctrls/KoLabel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QThread>
#include <QTime>
#include <cmath>

// MsgFly sets both flags to true when it creates the wait window and to false when it removes it.
bool CreataFormFly = false;
bool ActivatedIMsgFly = false;
// The time of day, in milliseconds, at which the wait window appeared.
int TempoFly = 0;

namespace {

// Every button is 89 by 25; a panel is as wide as its last offset plus one button.
constexpr int LargBottone = 89;
constexpr int AltBottone = 25;

// Puts & in front so that the first letter becomes the accelerator, unless the caption already
// marks one: "Ok" becomes "&Ok", while "S&alva" stays as it is.
QString ConAcceleratore(const QString &C) { return C.contains(u'&') ? C : u'&' + C; }

}   // namespace

// ---------------------------------------------------------------- base window

TFrmGenericMsg::TFrmGenericMsg(QWidget *Owner) : TFrmGeneric(Owner)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("ATTENZIONE"));
    QFont F = font();
    F.setBold(true);
    setFont(F);
    setFixedSize(346, 137);

    imgMsg = new QLabel(this);
    imgMsg->setObjectName(QStringLiteral("imgMsg"));
    imgMsg->setGeometry(288, 32, 32, 32);
    imgMsg->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));

    lbMsg = new TKoLabel(this);
    lbMsg->setObjectName(QStringLiteral("lbMsg"));
    lbMsg->setGeometry(40, 20, 221, 69);
    lbMsg->setWordWrap(true);
    lbMsg->setTextFormat(Qt::PlainText);
    lbMsg->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

QWidget *TFrmGenericMsg::Proprietario() { return TFrmGeneric::ProprietarioDialogo(); }

void TFrmGenericMsg::Cresci(int Dx, int Dy)
{
    // The icon only moves right, keeping its top, so it stays beside the widened label.
    imgMsg->move(imgMsg->x() + Dx, imgMsg->y());
    setFixedSize(width() + Dx, height() + Dy);
}

void TFrmGenericMsg::ImpostaTesto(const QString &Text)
{
    const QFontMetrics Fm(lbMsg->font());
    const int LW = lbMsg->width(), LH = lbMsg->height();
    const int TW = Fm.horizontalAdvance(Text), TH = Fm.height();
    int W = LW, H = LH;
    if (TW > LW) {
        // A block about four wide for every three high.
        W = std::max(int(std::lround(std::sqrt(double(TW) * TH / 0.75))), LW);
        H = (TW / W + 1) * TH;
        const QRect R = Fm.boundingRect(QRect(0, 0, W, H), Qt::TextWordWrap, Text);
        W = R.width();
        H = R.height();
    }
    // The label's own wrapping may need a line more than the measure said, and a
    // text with line breaks may need height even when its lines are short.
    lbMsg->setText(Text);
    // The width is at least 1 so that the label is never asked for its height at zero width.
    H = std::max(H, lbMsg->heightForWidth(std::max(W, 1)));
    // The window only grows: Dx and Dy are never negative, and the label never becomes smaller
    // than it was.
    const int Dx = W > LW ? W - LW : 0;
    const int Dy = H > LH ? H - LH : 0;
    if (Dx || Dy) Cresci(Dx, Dy);
    if (W != LW || H != LH) lbMsg->resize(std::max(W, LW), std::max(H, LH));
}

// ---------------------------------------------------------------- the family

TFrmGenericMsgBottoni::TFrmGenericMsgBottoni(const TMisure &M, const QString &Text,
                                             const QStringList &Captions, int DefaultButton, int CancelButton,
                                             const QString &WindowCaption, QWidget *Owner)
    : TFrmGenericMsg(Owner)
{
    // The subclass measures replace the base size and the label size before the text is fitted, so
    // any growth is measured from them.
    setFixedSize(M.Larghezza, M.Altezza);
    lbMsg->resize(M.LbLarghezza, M.LbAltezza);
    const int N = int(M.Offset.size());
    // Buttons are numbered from 1, and 0 means none: with two buttons, a default of 3 becomes 0.
    BtDefault = DefaultButton >= 1 && DefaultButton <= N ? DefaultButton : 0;
    BtCancel = CancelButton >= 1 && CancelButton <= N ? CancelButton : 0;

    pnMsg = new QWidget(this);
    pnMsg->setObjectName(QStringLiteral("pnMsg"));
    // For two buttons in a 348 by 160 window with offsets 0 and 104, the panel is 193 wide, at x =
    // (348 - 193) / 2 = 77 and y = 160 - 25 - 19 = 116.
    const int LargPannello = M.Offset.last() + LargBottone;
    // A single button sits where the one-button window has it, the rows of two to
    // four are centred above the bottom edge.
    if (N == 1)
        pnMsg->setGeometry(116, 116, LargPannello, AltBottone);
    else
        pnMsg->setGeometry((M.Larghezza - LargPannello) / 2, M.Altezza - AltBottone - 19, LargPannello,
                           AltBottone);
    for (int K = 1; K <= N; ++K) {
        // A caption the list lacks reads as an empty string.
        auto *B = new TKoBitBtn(ConAcceleratore(Captions.value(K - 1)), pnMsg);
        B->setObjectName(QStringLiteral("btButton%1").arg(K));
        B->setGeometry(M.Offset[K - 1], 0, LargBottone, AltBottone);
        // K is captured by value, so each button reports its own number.
        connect(B, &QPushButton::clicked, this, [this, K] { Premi(K); });
        Bottoni.append(B);
    }
    if (BtDefault > 0) {
        Bottoni[BtDefault - 1]->setDefault(true);
        Bottoni[BtDefault - 1]->setFocus();
    } else {
        // No button is pre-selected: the panel holds the focus.
        pnMsg->setFocusPolicy(Qt::StrongFocus);
        // Tab from the focused panel leads to the first button.
        setTabOrder(pnMsg, Bottoni.first());
        pnMsg->setFocus();
    }
    if (!WindowCaption.isEmpty()) setWindowTitle(WindowCaption);
    ImpostaTesto(Text);
    // Scaled by the ratio of the program when first shown, as every window.
}

QPushButton *TFrmGenericMsgBottoni::Bottone(int K) const
{
    // Gives nullptr for any number outside 1 to the count of buttons.
    return K >= 1 && K <= Bottoni.size() ? Bottoni[K - 1] : nullptr;
}

void TFrmGenericMsgBottoni::Cresci(int Dx, int Dy)
{
    TFrmGenericMsg::Cresci(Dx, Dy);
    // The panel moves right and down by the full growth, so it stays below the label and keeps its
    // distance from the bottom-right corner.
    pnMsg->move(pnMsg->x() + Dx, pnMsg->y() + Dy);
}

void TFrmGenericMsgBottoni::Premi(int K)
{
    Premuto = K;
    QDialog::accept();
}

void TFrmGenericMsgBottoni::reject()
{
    // Premi answers through accept, so this branch runs on Esc or on closing the window. With a
    // cancel button, Esc counts as pressing it: in a two-button window with cancel 2, Premuto
    // becomes 2.
    if (Premuto == 0) {
        if (BtCancel == 0) return;   // no way out but a button
        Premuto = BtCancel;
    }
    QDialog::reject();
}

void TFrmGenericMsgBottoni::setVisible(bool Visible)
{
    TFrmGeneric::setVisible(Visible);
    if (!Visible) return;
    // A dialog makes its first button the default when it has none: undone, so that
    // Enter does not answer a question the caller left open.
    if (BtDefault == 0)
        for (TKoBitBtn *B : Bottoni)
            B->setDefault(false);
}

void TFrmGenericMsgBottoni::closeEvent(QCloseEvent *E)
{
    // Closing from the title bar is refused until a button is pressed, unless there is a cancel
    // button to stand for it.
    if (Premuto == 0 && BtCancel == 0) {
        E->ignore();
        return;
    }
    QDialog::closeEvent(E);
}

TFrmGenericMsg1::TFrmGenericMsg1(const QString &Text, const QString &ButtonCaption,
                                 const QString &WindowCaption, QWidget *Owner)
    : TFrmGenericMsgBottoni({346, 160, {0}, 221, 69}, Text,
                            {ButtonCaption.isEmpty() ? QStringLiteral("Ok") : ButtonCaption}, 1, 1,
                            WindowCaption, Owner)
{
}

TFrmGenericMsg2::TFrmGenericMsg2(const QString &Text, const QString &Caption1, const QString &Caption2,
                                 int DefaultButton, int CancelButton, const QString &WindowCaption,
                                 QWidget *Owner)
    : TFrmGenericMsgBottoni({348, 160, {0, 104}, 221, 69}, Text, {Caption1, Caption2}, DefaultButton,
                            CancelButton, WindowCaption, Owner)
{
}

TFrmGenericMsg3::TFrmGenericMsg3(const QString &Text, const QStringList &Captions, int DefaultButton,
                                 int CancelButton, const QString &WindowCaption, QWidget *Owner)
    : TFrmGenericMsgBottoni({393, 165, {0, 101, 202}, 281, 81}, Text, Captions, DefaultButton, CancelButton,
                            WindowCaption, Owner)
{
}

TFrmGenericMsg4::TFrmGenericMsg4(const QString &Text, const QStringList &Captions, int DefaultButton,
                                 int CancelButton, const QString &WindowCaption, QWidget *Owner)
    : TFrmGenericMsgBottoni({468, 165, {0, 101, 202, 303}, 361, 81}, Text, Captions, DefaultButton,
                            CancelButton, WindowCaption, Owner)
{
}

int MostraMsg(const QString &Text, const QStringList &Captions, int DefaultButton, int CancelButton,
              const QString &WindowCaption)
{
    QWidget *Owner = TFrmGenericMsg::Proprietario();
    std::unique_ptr<TFrmGenericMsgBottoni> W;
    // No captions and one caption both give the one-button window; captions beyond the fourth are
    // dropped.
    switch (Captions.size()) {
    case 0:
    case 1: W = std::make_unique<TFrmGenericMsg1>(Text, Captions.value(0), WindowCaption, Owner); break;
    case 2:
        W = std::make_unique<TFrmGenericMsg2>(Text, Captions[0], Captions[1], DefaultButton, CancelButton,
                                              WindowCaption, Owner);
        break;
    case 3:
        W = std::make_unique<TFrmGenericMsg3>(Text, Captions, DefaultButton, CancelButton, WindowCaption,
                                              Owner);
        break;
    default:
        W = std::make_unique<TFrmGenericMsg4>(Text, Captions.mid(0, 4), DefaultButton, CancelButton,
                                              WindowCaption, Owner);
        break;
    }
    // It is shown modally; the unique_ptr deletes the window once the answer has been read.
    W->exec();
    return W->Risposta();
}

// ---------------------------------------------------------------- wait window

namespace {
// Only one wait window exists at a time; a further call with text just replaces its text.
TFrmGenericMsg *gFormFly = nullptr;
int OraMs() { return QTime::currentTime().msecsSinceStartOfDay(); }
}   // namespace

void MsgFly(const QString &Text, int MinimumMs)
{
    // Non-empty text shows the window or updates it; empty text closes it.
    if (!Text.isEmpty()) {
        if (!gFormFly) {
            // The wait cursor is pushed once, when the window is created, and popped once, when it
            // is destroyed.
            QApplication::setOverrideCursor(Qt::WaitCursor);
            gFormFly = new TFrmGenericMsg(TFrmGenericMsg::Proprietario());
            gFormFly->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
            gFormFly->setWindowTitle(QStringLiteral("ATTENDERE..."));
            gFormFly->ImpostaTesto(Text);
            gFormFly->show();
            // It is painted at once, without waiting for the event loop, so the text appears even
            // while the caller keeps the thread busy.
            gFormFly->repaint();
            TempoFly = OraMs();
            CreataFormFly = true;
            ActivatedIMsgFly = true;
        } else {
            // The new text is set without measuring it again, so the window keeps the size fitted
            // to the first text.
            gFormFly->lbMsg->setText(Text);
            gFormFly->repaint();
        }
        return;
    }
    // Empty text with no window does nothing, so closing it twice is harmless.
    if (!gFormFly) return;
    // Zero means 2000 ms: a window shown at 10000 ms and closed at 10500 ms makes the thread sleep
    // 1500 ms.
    const int Minimo = MinimumMs == 0 ? 2000 : MinimumMs;
    const int Trascorso = std::abs(OraMs() - TempoFly);
    // Held without serving other events: the window must stay up that long.
    if (Trascorso < Minimo) QThread::msleep(unsigned(Minimo - Trascorso));
    gFormFly->close();
    delete gFormFly;
    gFormFly = nullptr;
    CreataFormFly = false;
    ActivatedIMsgFly = false;
    QApplication::restoreOverrideCursor();
}
