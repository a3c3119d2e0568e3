#include "KoEditNum.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QKeyEvent>

bool KeyCanc = false;
bool VirgolaPresentePrima = false;
bool VirgolaPresenteDopo = false;

namespace {

bool Cifra(QChar C) { return C >= u'0' && C <= u'9'; }

// The shortest decimal form of an amount: no grouping, no trailing zeros.
QString FormaBreve(Currency V, QChar Dec)
{
    int64_t R = V.Raw();
    const bool Neg = R < 0;
    const uint64_t A = Neg ? uint64_t(-(R + 1)) + 1 : uint64_t(R);
    QString S = QString::number(A / 10000);
    QString D = QStringLiteral("%1").arg(A % 10000, 4, 10, QChar(u'0'));
    while (D.endsWith(u'0'))
        D.chop(1);
    if (!D.isEmpty()) S += Dec + D;
    return Neg ? QStringLiteral("-") + S : S;
}

}   // namespace

bool TKoEditNum::LeggiNumero(const QString &S, Currency &V)
{
    const QChar Dec = KoSeparatoreDecimale();
    QString T = S.trimmed();
    bool Neg = false;
    if (T.startsWith(u'-')) {
        Neg = true;
        T.remove(0, 1);
    }
    const qsizetype P = T.indexOf(Dec);
    const QString I = P < 0 ? T : T.left(P);
    const QString D = P < 0 ? QString() : T.mid(P + 1);
    if (I.isEmpty() && D.isEmpty()) return false;
    for (QChar C : I)
        if (!Cifra(C)) return false;
    for (QChar C : D)
        if (!Cifra(C)) return false;
    if (I.size() > 14) return false;
    int64_t Raw = I.isEmpty() ? 0 : I.toLongLong() * 10000;
    QString D4 = (D + QStringLiteral("0000")).left(4);
    Raw += D4.toLongLong();
    // Beyond four decimals: rounded half away from zero.
    if (D.size() > 4 && D[4] >= u'5') Raw += 1;
    V = Currency::FromRaw(Neg ? -Raw : Raw);
    return true;
}

TKoEditNum::TKoEditNum(QWidget *Parent) : QLineEdit(Parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    FColoreFont = palette().color(QPalette::Active, QPalette::Text);
    FColoreSfondo = palette().color(QPalette::Active, QPalette::Base);
    setText(QStringLiteral("0"));
    ImpostaDecimali(DecimaliMoney());
    // A paste from the context menu brings no letters in either.
    auto *V = new TKoValidatore(this);
    V->Ammesso = [](QChar C) {
        return Cifra(C) || C == u'-' || C == KoSeparatoreDecimale() || C == KoSeparatoreMigliaia();
    };
    setValidator(V);
}

QSize TKoEditNum::sizeHint() const { return QSize(110, QLineEdit::sizeHint().height()); }

int TKoEditNum::DecimaliMoney() const { return DtToVl(Oggi) == QStringLiteral("E") ? 2 : 0; }

QString TKoEditNum::SenzaMigliaia(const QString &S) const
{
    QString R = S;
    R.remove(KoSeparatoreMigliaia());
    return R;
}

Currency TKoEditNum::NVal() const
{
    const QString T = SenzaMigliaia(text());
    if (T.isEmpty() || T == QStringLiteral("-")) return Currency();
    Currency V;
    return LeggiNumero(T, V) ? V : Currency();
}

void TKoEditNum::SetNVal(Currency V)
{
    if (V != NVal()) {
        const Currency R = Round5(V.ToDouble(), FMaxDecimals);
        setText(FormaBreve(R, KoSeparatoreDecimale()));
        PassoForzato();
        FModified = true;
    }
    FValuePrec = NVal();
}

void TKoEditNum::SetLimitMin(const QString &S)
{
    FLimitMin = S;
    FLimMinDato = !S.trimmed().isEmpty() && LeggiNumero(S.trimmed(), FLimMin);
}

void TKoEditNum::SetLimitMax(const QString &S)
{
    FLimitMax = S;
    FLimMaxDato = !S.trimmed().isEmpty() && LeggiNumero(S.trimmed(), FLimMax);
}

void TKoEditNum::SetMaxDecimals(int N)
{
    if (FMoney && N != DecimaliMoney()) throw EKoError(QStringLiteral("Errore sui decimali"));
    ImpostaDecimali(N);
}

void TKoEditNum::SetMoney(bool B)
{
    if (B == FMoney) return;
    FMoney = B;
    ImpostaDecimali(B ? DecimaliMoney() : 0);
    // Grouping follows the mode.
    KeyCanc = true;
    VirgolaPresentePrima = text().contains(KoSeparatoreDecimale());
    Passo(u'\b');
}

void TKoEditNum::ImpostaDecimali(int N)
{
    if (N == FMaxDecimals) return;
    FMaxDecimals = N;
    const QChar Dec = KoSeparatoreDecimale();
    QString T = text();
    const qsizetype P = T.indexOf(Dec);
    if (N > 0) {
        if (P < 0)
            T += Dec + QString(N, u'0');
        else if (T.size() - P - 1 < N)
            T += QString(N - (T.size() - P - 1), u'0');
    } else if (P >= 0) {
        const QString D = T.mid(P + 1);
        if (D.count(u'0') == D.size()) T.truncate(P);
    }
    setText(T);
}

void TKoEditNum::MostraFuoco(bool Attivo)
{
    FColoreFocusAttivo = Attivo;
    AggiornaColori();
}

void TKoEditNum::SetEvidenziato(bool B)
{
    if (B == FEvidenziato) return;
    FEvidenziato = B;
    AggiornaColori();
}

void TKoEditNum::AggiornaColori()
{
    KoColoraEditor(this, FEvidenziato, FColoreFont, FColoreSfondo, FColoreFocusAttivo);
}

void TKoEditNum::changeEvent(QEvent *E)
{
    QLineEdit::changeEvent(E);
    if (E->type() == QEvent::EnabledChange) AggiornaColori();
}

QString TKoEditNum::Raggruppa(const QString &Int) const
{
    if (!FMoney) return Int;
    const QChar Mig = KoSeparatoreMigliaia();
    QString R;
    int Conta = 0;
    for (qsizetype i = Int.size() - 1; i >= 0; --i) {
        const QChar C = Int[i];
        R.prepend(C);
        if (!Cifra(C)) continue;
        ++Conta;
        if (Conta % 3 == 0 && i > 0 && Int[i - 1] != u'-') R.prepend(Mig);
    }
    return R;
}

void TKoEditNum::Passo(QChar K)
{
    const bool Canc = KeyCanc;
    const bool Forzato = FForzato;
    KeyCanc = false;
    FForzato = false;
    const QChar Dec = KoSeparatoreDecimale();
    const QChar Mig = KoSeparatoreMigliaia();
    const QString T = text();
    const int C = hasSelectedText() ? selectionStart() : cursorPosition();

    const bool Accettato = Cifra(K) || K == u'\b' || (K == Dec && !T.contains(Dec) && FMaxDecimals >= 1)
        || (K == u'-' && !T.contains(u'-') && (C == 0 || (C == 1 && T == QStringLiteral("0"))));
    if (!Accettato) return;

    QString S = T == QStringLiteral("0") ? QString() : T;
    int FromEnd = int(S.size()) - C;
    int P = C;
    if (P == 0 && S.startsWith(u'-')) K = u'\b';   // nothing goes in front of the sign

    int N = 0;
    if (Cifra(K) || K == u'-') {
        N = 1;
        for (QChar X : S)
            if (Cifra(X) || X == u'-') ++N;
    }
    const qsizetype PosDec = S.indexOf(Dec);
    const bool NeiDecimali = PosDec >= 0 && C >= PosDec + 1;
    if (NeiDecimali ? N > FMaxLength : N > FMaxLength - FMaxDecimals) return;

    int Prima = 0;
    for (int i = 0; i < qMin(P, int(S.size())); ++i)
        if (S[i] == Mig) ++Prima;
    P -= Prima;
    S.remove(Mig);
    P = qBound(0, P, int(S.size()));

    if (Canc) {
        // a pure reformatting
    } else if (K == u'\b') {
        if (P > 0) S.remove(P - 1, 1);
    } else {
        S.insert(P, K);
    }

    VirgolaPresenteDopo = S.contains(Dec);
    const qsizetype PD = S.indexOf(Dec);
    QString Int = PD < 0 ? S : S.left(PD);
    const QString DecPart = PD < 0 ? QString() : S.mid(PD + 1);

    QString Nuovo;
    if (!DecPart.isEmpty() || K == Dec) {
        if (Int.isEmpty())
            Int = QStringLiteral("0");
        else if (Int == QStringLiteral("-"))
            Int = QStringLiteral("-0");
        Nuovo = Raggruppa(Int) + Dec + DecPart.left(FMaxDecimals);
        if (DecPart.size() > FMaxDecimals && FMaxDecimals >= FromEnd) --FromEnd;
    } else {
        if (Int.isEmpty()) Int = QStringLiteral("0");
        if (Int.size() > 2 && Int.startsWith(QStringLiteral("-0"))) Int.remove(1, 1);
        Nuovo = Raggruppa(Int);
    }

    int Caret;
    if (VirgolaPresenteDopo && !VirgolaPresentePrima && !Canc)
        Caret = int(Nuovo.indexOf(Dec)) + 1;
    else
        Caret = int(Nuovo.size()) - FromEnd;

    if (Forzato && FMaxDecimals > 0) {
        const qsizetype Q = Nuovo.indexOf(Dec);
        if (Q < 0)
            Nuovo += Dec + QString(FMaxDecimals, u'0');
        else if (Nuovo.size() - Q - 1 < FMaxDecimals)
            Nuovo += QString(FMaxDecimals - (Nuovo.size() - Q - 1), u'0');
    }
    setText(Nuovo);
    setCursorPosition(qBound(0, Caret, int(Nuovo.size())));
}

void TKoEditNum::PassoForzato()
{
    KeyCanc = true;
    FForzato = true;
    VirgolaPresentePrima = text().contains(KoSeparatoreDecimale());
    setCursorPosition(int(text().size()));
    Passo(u'\b');
}

void TKoEditNum::InserisciTesto(const QString &S)
{
    if (hasSelectedText()) del();
    for (QChar C : S) {
        VirgolaPresentePrima = text().contains(KoSeparatoreDecimale());
        Passo(C);
    }
}

void TKoEditNum::keyPressEvent(QKeyEvent *E)
{
    const int K = E->key();
    const auto Mod = E->modifiers();
    if ((K == Qt::Key_Up || K == Qt::Key_Down) && !(Mod & (Qt::ControlModifier | Qt::AltModifier))) {
        E->accept();
        if (QWidget *W = MyFindNextControl(this, K == Qt::Key_Down)) W->setFocus(Qt::TabFocusReason);
        return;
    }
    if (K == Qt::Key_Return || K == Qt::Key_Enter || K == Qt::Key_Escape || K == Qt::Key_Tab
        || K == Qt::Key_Backtab) {
        QLineEdit::keyPressEvent(E);
        return;
    }
    if (E->matches(QKeySequence::Paste)) {
        E->accept();
        const QString Prima = text();
        InserisciTesto(QApplication::clipboard()->text());
        if (text() != Prima) FModified = true;
        return;
    }
    if (E->matches(QKeySequence::Cut) || E->matches(QKeySequence::Delete)
        || E->matches(QKeySequence::DeleteEndOfWord) || E->matches(QKeySequence::DeleteEndOfLine)) {
        VirgolaPresentePrima = text().contains(KoSeparatoreDecimale());
        const QString Prima = text();
        QLineEdit::keyPressEvent(E);
        KeyCanc = true;
        Passo(u'\b');
        if (text() != Prima) FModified = true;
        return;
    }
    if (E->matches(QKeySequence::Undo) || E->matches(QKeySequence::Redo)) {
        E->accept();   // the undo history would bring back unformatted texts
        return;
    }
    const QString Tx = E->text();
    const bool Comando = Mod & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const bool Backspace = K == Qt::Key_Backspace;
    if (Comando || (!Backspace && (Tx.size() != 1 || Tx[0].unicode() < 0x20))) {
        QLineEdit::keyPressEvent(E);   // caret movement, selection, copy
        return;
    }
    E->accept();
    const QChar Ch = Backspace ? QChar(u'\b') : Tx[0];
    bool SelezioneCancellata = false;
    if (hasSelectedText() && !(Mod & Qt::ShiftModifier) && (Cifra(Ch) || Ch == u'-' || Backspace)) {
        del();
        SelezioneCancellata = true;
    }
    VirgolaPresentePrima = text().contains(KoSeparatoreDecimale());
    // Backspace over a selection: removing the selection was the whole edit.
    if (Backspace && SelezioneCancellata) KeyCanc = true;
    const QString Prima = text();
    Passo(Ch);
    // Any edit by the user counts as a change, even one undone before leaving.
    if (text() != Prima || SelezioneCancellata) FModified = true;
}

void TKoEditNum::focusInEvent(QFocusEvent *E)
{
    QLineEdit::focusInEvent(E);
    if (Ingresso()) selectAll();
}

void TKoEditNum::focusOutEvent(QFocusEvent *E)
{
    QLineEdit::focusOutEvent(E);
    if (!KoFocusDiFinestra(E)) Uscita();
}

void TKoEditNum::EseguiUscita()
{
    if (FLimMinDato || FLimMaxDato) {
        StopInvio = false;
        Currency V;
        if (LeggiNumero(SenzaMigliaia(text()), V) && V != FValuePrec) {
            if ((FLimMaxDato && V > FLimMax) || (FLimMinDato && V < FLimMin)) {
                StopInvio = true;
                QApplication::beep();
                const Currency Prec = FValuePrec;
                SetNVal(V);
                FValuePrec = Prec;   // the value to bring back
                ResetFocusVI();
            } else {
                const Currency Prec = FValuePrec;
                SetNVal(V);
                FValuePrec = Prec;
            }
        }
    }
    UscitaValore();
}

void TKoEditNum::NormalizzaUscita()
{
    const QString Prima = SenzaMigliaia(text());
    if (FMaxDecimals > 0) PassoForzato();
    Currency V;
    if (Prima.isEmpty() || Prima == QStringLiteral("-") || !LeggiNumero(Prima, V)) {
        if (!Prima.isEmpty() && Prima != QStringLiteral("-") && FLimMinDato && FLimMin > Currency()) {
            const Currency Prec = FValuePrec;
            SetNVal(FLimMin);
            FValuePrec = Prec;
        } else {
            // Zero shown as every other value of the box, decimals included.
            setText(QStringLiteral("0"));
            if (FMaxDecimals > 0) PassoForzato();
        }
    }
}
