#include "KoEditNum.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QFocusEvent>
#include <QFontMetrics>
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

// The digits of the whole part of T that stand before position C; -1 when C lies
// in the decimal part.
int CifreIntere(const QString &T, qsizetype C)
{
    int N = 0;
    for (qsizetype i = 0; i < qMin(C, T.size()); ++i) {
        if (T[i] == KoSeparatoreDecimale()) return -1;
        if (Cifra(T[i])) ++N;
    }
    return N;
}

int CifreIntere(const QString &T)
{
    const qsizetype P = T.indexOf(KoSeparatoreDecimale());
    return CifreIntere(T, P < 0 ? T.size() : P);
}

bool LeggiCifre(const QString &S, QChar Dec, Currency &V)
{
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

void Segnala() { QApplication::beep(); }

}   // namespace

bool TKoEditNum::LeggiNumero(const QString &S, Currency &V) { return LeggiCifre(S, u'.', V); }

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

QSize TKoEditNum::sizeHint() const
{
    // Wide enough for the longest amount the box takes, grouped and with its
    // decimals, in its own font: it grows with the zoom as the text does.
    const QSize Base = QLineEdit::sizeHint();
    const QFontMetrics M = fontMetrics();
    const int Intere = qMax(FMaxLength - FMaxDecimals, 1);
    const int Caratteri = FMaxLength + (FMoney ? (Intere - 1) / 3 : 0) + (FMaxDecimals > 0 ? 1 : 0);
    // The platform's hint is 17 "x" wide plus the frame and margins.
    const int Cornice = Base.width() - 17 * M.horizontalAdvance(QLatin1Char('x'));
    return QSize(qMax(110, Cornice + M.horizontalAdvance(QString(Caratteri, QLatin1Char('9')))),
                 Base.height());
}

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
    return LeggiCifre(T, KoSeparatoreDecimale(), V) ? V : Currency();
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

bool TKoEditNum::Passo(QChar K)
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
    if (!Accettato) return false;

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
    if (NeiDecimali ? N > FMaxLength : N > FMaxLength - FMaxDecimals) return false;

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
    // A digit typed after a full decimal part, at its end, has no place.
    const bool Caduta = Cifra(K) && !Canc && DecPart.size() > FMaxDecimals && FromEnd == 0;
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
    return !Caduta;
}

void TKoEditNum::PassoForzato()
{
    KeyCanc = true;
    FForzato = true;
    VirgolaPresentePrima = text().contains(KoSeparatoreDecimale());
    setCursorPosition(int(text().size()));
    Passo(u'\b');
}

bool TKoEditNum::GruppoIncompleto() const
{
    return FPunto >= 0 && text() == FTestoPunto && CifreIntere(text()) - FPunto != 3;
}

bool TKoEditNum::Punto()
{
    // The box groups the digits itself: a typed "." can only confirm a thousands
    // separator, never stand for the decimal one. Where it cannot be a thousands
    // separator it is refused, so that "12.5" never becomes 125 unnoticed.
    const QString T = text();
    if (!FMoney) return false;
    const int C = cursorPosition();
    const int Prima = CifreIntere(T, C);
    if (Prima <= 0) return false;   // in the decimals, or no digit before it
    bool SoloZeri = true;
    for (qsizetype i = 0; i < C; ++i)
        if (Cifra(T[i]) && T[i] != u'0') SoloZeri = false;
    if (SoloZeri) return false;
    const int Dopo = CifreIntere(T) - Prima;
    if (Dopo == 0) {
        // After the last digit of the whole part: a group of three is to be typed.
        if (FPunto >= 0 && Prima - FPunto != 3) return false;
        FPunto = Prima;
        return true;
    }
    if (Dopo % 3 != 0) return false;
    // On the boundary of a group already shown: the caret steps over its mark.
    if (C < T.size() && T[C] == KoSeparatoreMigliaia()) setCursorPosition(C + 1);
    return true;
}

bool TKoEditNum::Digitato(QChar K, bool Suono)
{
    const QChar Dec = KoSeparatoreDecimale();
    if (FPunto >= 0 && text() != FTestoPunto) FPunto = -1;   // changed by code since
    bool Preso = true;
    if (K == KoSeparatoreMigliaia()) {
        Preso = Punto();
    } else {
        const QString T = text();
        const int Prima = CifreIntere(T, cursorPosition());
        const int Tutte = CifreIntere(T);
        if (FPunto >= 0 && Prima >= 0) {
            if (K == Dec && Tutte - FPunto != 3) {
                Preso = false;   // "12.5," is neither 12,5 nor 12.500
            } else if (Cifra(K) && Prima >= FPunto && Tutte - FPunto >= 3) {
                Preso = false;   // a group has three digits
            } else if (K == u'\b' && Prima == FPunto) {
                FPunto = -1;   // Backspace takes the "." back, not a digit
                return true;
            }
        }
        if (Preso) {
            VirgolaPresentePrima = T.contains(Dec);
            Preso = Passo(K);
            if (FPunto >= 0) {
                if (text().contains(Dec) && !T.contains(Dec))
                    FPunto = -1;   // the whole part ended complete
                else if (Prima >= 0 && Prima < FPunto)
                    FPunto += CifreIntere(text()) - Tutte;   // an edit on its left
                if (FPunto == 0) FPunto = -1;
            }
        }
    }
    if (FPunto >= 0) FTestoPunto = text();
    if (!Preso && Suono) Segnala();
    return Preso;
}

void TKoEditNum::InserisciTesto(const QString &S)
{
    // A paste is typed as a whole or not at all: one refused character would
    // leave an amount other than the one copied.
    const QString Prima = text();
    const int Caret = cursorPosition();
    const int Punto = FPunto;
    const QString TestoPunto = FTestoPunto;
    if (hasSelectedText()) {
        del();
        FPunto = -1;
    }
    bool Ok = true;
    for (QChar C : S) {
        // Blanks, currency signs and letters around an amount are not part of it.
        if (!Cifra(C) && C != u'-' && C != KoSeparatoreDecimale() && C != KoSeparatoreMigliaia()) continue;
        if (!Digitato(C, false)) {
            Ok = false;
            break;
        }
    }
    if (Ok && !GruppoIncompleto()) return;
    setText(Prima);
    setCursorPosition(Caret);
    FPunto = Punto;
    FTestoPunto = TestoPunto;
    Segnala();
}

void TKoEditNum::Riformatta()
{
    FPunto = -1;
    VirgolaPresentePrima = text().contains(KoSeparatoreDecimale());
    KeyCanc = true;
    Passo(u'\b');
}

QMenu *TKoEditNum::CreaMenuContestuale()
{
    // The box's own menu: the platform's would paste and cut around the typing
    // rules, and bring back unformatted texts with its undo.
    auto *M = new QMenu(this);
    const auto Voce = [M, this](const QString &Testo, QKeySequence::StandardKey Tasto, const char *Nome,
                                bool Attiva, auto Azione) {
        const QString Scorciatoia = QKeySequence(Tasto).toString(QKeySequence::NativeText);
        QAction *A = M->addAction(Scorciatoia.isEmpty() ? Testo : Testo + u'\t' + Scorciatoia);
        A->setObjectName(QLatin1String(Nome));
        A->setEnabled(Attiva);
        connect(A, &QAction::triggered, this, Azione);
    };
    const bool Selezione = hasSelectedText();
    const bool Scrivibile = !isReadOnly() && isEnabled();
    Voce(QStringLiteral("&Taglia"), QKeySequence::Cut, "edit-cut", Selezione && Scrivibile, [this] {
        cut();
        Riformatta();
        FModified = true;
    });
    Voce(QStringLiteral("&Copia"), QKeySequence::Copy, "edit-copy", Selezione, [this] { copy(); });
    Voce(QStringLiteral("&Incolla"), QKeySequence::Paste, "edit-paste",
         Scrivibile && !QApplication::clipboard()->text().isEmpty(), [this] {
             const QString Prima = text();
             InserisciTesto(QApplication::clipboard()->text());
             if (text() != Prima) FModified = true;
         });
    Voce(QStringLiteral("&Elimina"), QKeySequence::Delete, "edit-delete", Selezione && Scrivibile, [this] {
        del();
        Riformatta();
        FModified = true;
    });
    M->addSeparator();
    Voce(QStringLiteral("Seleziona &tutto"), QKeySequence::SelectAll, "select-all", !text().isEmpty(),
         [this] { selectAll(); });
    return M;
}

void TKoEditNum::contextMenuEvent(QContextMenuEvent *E)
{
    QMenu *M = CreaMenuContestuale();
    M->setAttribute(Qt::WA_DeleteOnClose);
    M->popup(E->globalPos());
    E->accept();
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
        const QString Prima = text();
        QLineEdit::keyPressEvent(E);
        Riformatta();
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
    // The keypad's decimal key writes the decimal comma, whatever the layout says.
    const bool VirgolaTastierino = (Mod & Qt::KeypadModifier) && (K == Qt::Key_Period || K == Qt::Key_Comma)
        && !Comando;
    if (!VirgolaTastierino && (Comando || (!Backspace && (Tx.size() != 1 || Tx[0].unicode() < 0x20)))) {
        QLineEdit::keyPressEvent(E);   // caret movement, selection, copy
        return;
    }
    E->accept();
    const QChar Ch = Backspace ? QChar(u'\b') : VirgolaTastierino ? KoSeparatoreDecimale() : Tx[0];
    bool SelezioneCancellata = false;
    // The decimal comma replaces a selection as a digit does: ",5" typed over the
    // selected "0,00" gives 0,5. In a box without decimals it is refused and
    // leaves the selection as it is.
    if (hasSelectedText() && !(Mod & Qt::ShiftModifier)
        && (Cifra(Ch) || Ch == u'-' || Backspace || (Ch == KoSeparatoreDecimale() && FMaxDecimals >= 1))) {
        del();
        SelezioneCancellata = true;
        FPunto = -1;
    }
    // Backspace over a selection: removing the selection was the whole edit.
    if (Backspace && SelezioneCancellata) KeyCanc = true;
    const QString Prima = text();
    Digitato(Ch, true);
    // Any edit by the user counts as a change, even one undone before leaving.
    if (text() != Prima || SelezioneCancellata) FModified = true;
}

void TKoEditNum::focusInEvent(QFocusEvent *E)
{
    QLineEdit::focusInEvent(E);
    if (Ingresso()) {
        FPunto = -1;
        selectAll();
    }
}

void TKoEditNum::focusOutEvent(QFocusEvent *E)
{
    QLineEdit::focusOutEvent(E);
    if (!KoFocusDiFinestra(E)) Uscita();
}

void TKoEditNum::EseguiUscita()
{
    // "12.5" left as it stands: neither 12,5 nor 12.500 can be told from it, so
    // it is refused as an amount out of its limits is.
    if (GruppoIncompleto()) {
        FPunto = -1;
        StopInvio = true;
        Segnala();
        ResetFocusVI();
        UscitaValore();
        return;
    }
    if (FLimMinDato || FLimMaxDato) {
        StopInvio = false;
        Currency V;
        if (LeggiCifre(SenzaMigliaia(text()), KoSeparatoreDecimale(), V) && V != FValuePrec) {
            if ((FLimMaxDato && V > FLimMax) || (FLimMinDato && V < FLimMin)) {
                StopInvio = true;
                Segnala();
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
    if (Prima.isEmpty() || Prima == QStringLiteral("-") || !LeggiCifre(Prima, KoSeparatoreDecimale(), V)) {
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
