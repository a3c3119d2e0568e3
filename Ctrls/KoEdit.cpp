/*
 * A single-line text box that applies a per-field typing rule, keeps a value with a reference
 * value for the window's exit steps, and colours itself by focus and highlight state. Each
 * printable key goes through FiltraCarattere, which may refuse it or change its case; the
 * validator set up by AggiornaValidatore holds the same digit rules. A time box uses an input
 * mask, and its value is "hhmm", not the text shown. TVal caches into the mutable FTVal, and
 * RipristinaRiferimento relies on that cache being fresh.
 */
#include "KoEdit.h"

#include "KoLib.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {
// In a Qt mask, "0" is an optional digit and "; " makes the blank a space, so an empty time shows
// as OraVuota.
const QString MascheraOra = QStringLiteral("00:00; ");
const QString OraVuota = QStringLiteral("  :  ");
}   // namespace

TKoEdit::TKoEdit(QWidget *Parent) : QLineEdit(Parent)
{
    setFixedHeight(21);
    FColoreFont = palette().color(QPalette::Active, QPalette::Text);
    FColoreSfondo = palette().color(QPalette::Active, QPalette::Base);
    FValidatore = new TKoValidatore(this);
    setValidator(FValidatore);
    // Any edit by the user counts as a change, even one undone before leaving.
    connect(this, &QLineEdit::textEdited, this, [this] { FModified = true; });
}

void TKoEdit::AggiornaValidatore()
{
    FValidatore->Case = FCharCase;
    FValidatore->ConvertiMaiuscole = FCaseType == ctUpperCase;
    FValidatore->ConvertiMinuscole = FCaseType == ctLowerCase;
    switch (FCaseType) {
    // Only the two numeric rules limit the characters; every other rule clears Ammesso.
    case ctNumeric: FValidatore->Ammesso = [](QChar C) { return C >= u'0' && C <= u'9'; }; break;
    case ctNumericSymbol:
        FValidatore->Ammesso = [](QChar C) { return (C >= u'0' && C <= u'9') || C == u',' || C == u'.'; };
        break;
    default: FValidatore->Ammesso = nullptr;
    }
}

void TKoEdit::SetCaseType(TCaseType C)
{
    FCaseType = C;
    if (C == ctTime) {
        setInputMask(MascheraOra);
        // The reference is set equal to the value, so a fresh time box reports no change.
        FTVal = QStringLiteral("0000");
        FValuePrec = FTVal;
        setText(QStringLiteral("00:00"));
    } else {
        setInputMask(QString());
        // Only these two rules change FCharCase; the others leave it as it was.
        if (C == ctCapitalized)
            FCharCase = ccMaiuscolo;
        else if (C == ctLowerCase)
            FCharCase = ccMinuscolo;
    }
    AggiornaValidatore();
}

void TKoEdit::SetCharCase(TKoCharCase C)
{
    FCharCase = C;
    AggiornaValidatore();
    setText(KoApplicaCharCase(text(), C));
}

QString TKoEdit::TVal() const
{
    if (FCaseType == ctTime) {
        const QString T = displayText();
        // A full mask shows five characters, for example "09:30", which StToTm turns into the
        // value; any other length gives "0000".
        FTVal = T.size() == 5 ? StToTm(T) : QStringLiteral("0000");
    } else {
        // A masked text keeps its blank positions, so displayText is used instead of text.
        FTVal = Mascherato() ? displayText() : text();
    }
    return FTVal;
}

void TKoEdit::SetTVal(const QString &S)
{
    if (S != FTVal) {
        QString V = Mascherato() ? S : S.trimmed();
        if (FCaseType == ctUpperCase)
            V = KoMaiuscoleAscii(V);
        else if (FCaseType == ctLowerCase)
            V = KoMinuscoleAscii(V);
        // The rule's case conversion runs first; the char case then applies on top of it.
        V = KoApplicaCharCase(V, FCharCase);
        FTVal = V;
        // A value set by code (a saved note reopened) is shown whole: a box that
        // cut it would hand on another value without a word, where the length
        // check of the window names it.
        if (!Mascherato() && FCaseType != ctTime && V.size() > maxLength()) setMaxLength(int(V.size()));
        if (FCaseType == ctTime)
            setText(TmToSt(V));
        else
            setText(V);
        // A mask shows its blanks: what the box holds is what it shows.
        if (Mascherato() && FCaseType != ctTime) FTVal = displayText();
        // FModified is raised only when the value really differs.
        FModified = true;
    }
    FValuePrec = FTVal;
}

bool TKoEdit::ValoreCambiato() const { return TVal() != FValuePrec; }

void TKoEdit::RipristinaRiferimento()
{
    // Without this refresh, a stale FTVal equal to FValuePrec would make SetTVal skip the setText,
    // and the edited text would stay.
    TVal();   // what is shown now, so that the previous value really comes back
    SetTVal(FValuePrec);
}

void TKoEdit::FissaRiferimento() { FValuePrec = TVal(); }

void TKoEdit::RiferimentoIngresso()
{
    const QString V = TVal();
    // An unmasked reference is trimmed, as NormalizzaUscita trims the text.
    FValuePrec = Mascherato() ? V : V.trimmed();
}

void TKoEdit::MostraFuoco(bool Attivo)
{
    FColoreFocusAttivo = Attivo;
    AggiornaColori();
}

void TKoEdit::SetEvidenziato(bool B)
{
    if (B == FEvidenziato) return;
    FEvidenziato = B;
    AggiornaColori();
}

void TKoEdit::SetColoreSfondo(const QColor &C)
{
    FColoreSfondo = C;
    AggiornaColori();
}

void TKoEdit::AggiornaColori()
{
    KoColoraEditor(this, FEvidenziato, FColoreFont, FColoreSfondo, FColoreFocusAttivo);
}

void TKoEdit::changeEvent(QEvent *E)
{
    QLineEdit::changeEvent(E);
    if (E->type() == QEvent::EnabledChange) AggiornaColori();
}

void TKoEdit::focusInEvent(QFocusEvent *E)
{
    QLineEdit::focusInEvent(E);
    if (!Ingresso()) return;
    // Without AutoSelect the caret goes to the start; with it, a mouse click keeps the caret where
    // it was clicked.
    if (!FAutoSelect) {
        deselect();
        setCursorPosition(0);
    } else if (E->reason() != Qt::MouseFocusReason) {
        selectAll();
    }
}

void TKoEdit::focusOutEvent(QFocusEvent *E)
{
    QLineEdit::focusOutEvent(E);
    if (!KoFocusDiFinestra(E)) Uscita();
}

void TKoEdit::EseguiUscita()
{
    if (FCaseType == ctTime) {
        StopInvio = false;
        const QString Testo = displayText();
        // An empty time is always refused, even when the reference is "0000".
        const bool Vuoto = Testo == OraVuota;
        const QString T = Testo.size() == 5 ? StToTm(Testo) : QStringLiteral("0000");
        if (T != FValuePrec || Vuoto) {
            // A valid new time is normalised through SetTVal. The entry reference is then
            // restored, so ValoreCambiato still compares against it.
            if (!Vuoto && TmValid(T)) {
                const QString Prec = FValuePrec;
                SetTVal(T);
                FValuePrec = Prec;
            } else {
                // A refused time blocks sending, beeps, keeps T as the value and hands the focus
                // back through ResetFocusVI.
                StopInvio = true;
                QApplication::beep();
                FTVal = T;
                ResetFocusVI();
            }
        }
    }
    UscitaValore();
}

void TKoEdit::NormalizzaUscita()
{
    if (FCaseType == ctTime) return;
    // Spaces around an unmasked text are removed before the value is taken.
    if (!Mascherato() && text() != text().trimmed()) setText(text().trimmed());
    const QString Prec = FValuePrec;
    SetTVal(Mascherato() ? displayText() : text());
    FValuePrec = Prec;
}

void TKoEdit::DopoUscita()
{
    // Blank values never trigger OnCommandSend.
    if (OnCommandSend && !TVal().trimmed().isEmpty()) OnCommandSend(this);
}

QChar TKoEdit::FiltraCarattere(QChar C, bool CapsConShift)
{
    if (!KoCarattereLatin1(C)) return QChar();
    const QString T = text();
    // FLunghezzaRegistrata is the text length before the last accepted key. Capitalising only
    // applies while typing at or past that length. Typing "de luca" gives "De Luca", but a letter
    // inserted into the middle of the text stays as typed.
    if (T.isEmpty()) FLunghezzaRegistrata = 0;
    const bool Minuscola = C >= u'a' && C <= u'z';
    const int Pos = cursorPosition();
    switch (FCaseType) {
    case ctNumeric:
        if (!C.isDigit() || C.unicode() > 0x7F) return QChar();
        break;
    case ctNumericSymbol:
        if (!((C >= u'0' && C <= u'9') || C == u',' || C == u'.')) return QChar();
        break;
    case ctFirstUpper:
        if (!CapsConShift && Minuscola && Pos == 0 && T.isEmpty()) C = KoMaiuscola(C);
        break;
    case ctCapitalized:
    case ctCapitalizedSlash:
        if (!CapsConShift && Minuscola && Pos >= FLunghezzaRegistrata) {
            if (Pos == 0) {
                C = KoMaiuscola(C);
            } else {
                // qMin keeps the index inside the text if the caret is past its end.
                const QChar Prima = T.at(qMin(Pos, int(T.size())) - 1);
                if (Prima == u' ' || Prima == u'\'' || (FCaseType == ctCapitalizedSlash && Prima == u'/'))
                    C = KoMaiuscola(C);
            }
        }
        break;
    case ctUpperCase: C = KoMaiuscola(C); break;
    case ctLowerCase: C = KoMinuscola(C); break;
    default: break;
    }
    FLunghezzaRegistrata = T.size();
    return KoApplicaCharCase(C, FCharCase);
}

void TKoEdit::keyPressEvent(QKeyEvent *E)
{
    const int K = E->key();
    if ((K == Qt::Key_Return || K == Qt::Key_Enter) && OnCommandSend) {
        E->accept();
        // Enter with OnCommandSend assigned needs a target; a missing one is raised as an error.
        if (!CommSendFocusedCtrl)
            throw EKoError(QStringLiteral("Proprietà CommSendFocusedCtrl non impostata"));
        CommSendFocusedCtrl->setFocus(Qt::TabFocusReason);
        return;
    }
    if ((K == Qt::Key_Up || K == Qt::Key_Down)
        && !(E->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        E->accept();
        // Up and Down move between controls; combinations with Ctrl or Alt keep their normal
        // editing meaning.
        if (QWidget *W = MyFindNextControl(this, K == Qt::Key_Down)) W->setFocus(Qt::TabFocusReason);
        return;
    }
    const QString Tx = E->text();
    const bool Comando = E->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // Commands, control characters and multi-character texts bypass the typing rule.
    if (Comando || Tx.size() != 1 || Tx[0].unicode() < 0x20 || Tx[0].unicode() == 0x7F) {
        QLineEdit::keyPressEvent(E);
        return;
    }
    // Shift giving a lower-case letter means Caps Lock is on as well: the user
    // wants that letter as it is.
    const bool CapsConShift = (E->modifiers() & Qt::ShiftModifier) && Tx[0] >= u'a' && Tx[0] <= u'z';
    const QChar C = FiltraCarattere(Tx[0], CapsConShift);
    if (C.isNull()) {
        E->accept();
        return;
    }
    // An unchanged character keeps the original event. A changed one is sent as a copy that
    // carries the new text with the same key, modifiers and repeat data.
    if (C == Tx[0]) {
        QLineEdit::keyPressEvent(E);
        return;
    }
    QKeyEvent E2(E->type(), E->key(), E->modifiers(), QString(C), E->isAutoRepeat(), ushort(E->count()));
    QLineEdit::keyPressEvent(&E2);
    E->setAccepted(E2.isAccepted());
}

void TKoEdit::SetCaratteriVisibili(int N)
{
    FCaratteriVisibili = qMax(0, N);
    updateGeometry();
}

QSize TKoEdit::LarghezzaCaratteri(QSize Base) const
{
    if (FCaratteriVisibili <= 0) return Base;
    // 'W' is the widest capital: a code of letters and digits fits in as many.
    const QFontMetrics Fm(font());
    const QMargins M = textMargins();
    // The platform's own text margin inside the frame is 2 pixels a side.
    QSize Testo(Fm.horizontalAdvance(QString(FCaratteriVisibili, u'W')) + 4 + M.left() + M.right(),
                Fm.height());
    QStyleOptionFrame Opt;
    initStyleOption(&Opt);
    const QSize Serve = style()->sizeFromContents(QStyle::CT_LineEdit, &Opt, Testo, this);
    // The style adds the frame; the width can only grow and the height stays the platform's.
    return QSize(qMax(Base.width(), Serve.width()), Base.height());
}

QSize TKoEdit::sizeHint() const { return LarghezzaCaratteri(QLineEdit::sizeHint()); }
QSize TKoEdit::minimumSizeHint() const { return LarghezzaCaratteri(QLineEdit::minimumSizeHint()); }
