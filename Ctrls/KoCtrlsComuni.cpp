#include "KoCtrlsComuni.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLayout>
#include <QStackedWidget>
#include <QTabWidget>
#include <QWidget>

bool StopInvio = false;

TKoValore *KoValoreDi(QWidget *W) { return dynamic_cast<TKoValore *>(W); }

bool TKoValore::Ingresso()
{
    if (FDentro) return false;
    FDentro = true;
    if (!FReset) {
        if (OnEnter) OnEnter(Widget());
        RiferimentoIngresso();
        MostraFuoco(true);
    }
    return true;
}

void TKoValore::Uscita()
{
    if (!FDentro) return;
    FDentro = false;
    FInUscita = true;
    EseguiUscita();
    FInUscita = false;
}

void TKoValore::UscitaValore()
{
    if (!FReset) {
        NormalizzaUscita();
        if (OnExit) OnExit(Widget());
        if (!FReset) DopoUscita();
    }
    if (!FReset) {
        MostraFuoco(false);
        if (CambiatoInUscita()) FModified = true;
    }
    FReset = false;
}

void TKoValore::ResetFocusVI()
{
    FReset = true;
    RipristinaRiferimento();
    RiprendiFuoco();
    if (!FInUscita) FReset = false;
}

void TKoValore::ResetFocusCC()
{
    FReset = true;
    FissaRiferimento();
    RiprendiFuoco();
    if (!FInUscita) FReset = false;
}

void TKoValore::RiprendiFuoco() { Widget()->setFocus(Qt::OtherFocusReason); }

bool KoFocusDiFinestra(const QFocusEvent *E)
{
    if (E->reason() == Qt::ActiveWindowFocusReason || E->reason() == Qt::PopupFocusReason) return true;
    // The list of a drop-down box takes the focus inside its own pop-up window.
    const QWidget *Nuovo = QApplication::focusWidget();
    return Nuovo && (Nuovo->window()->windowType() == Qt::Popup);
}

QValidator::State TKoValidatore::validate(QString &Input, int &Pos) const
{
    QString R;
    R.reserve(Input.size());
    int NuovaPos = Pos;
    for (int i = 0; i < Input.size(); ++i) {
        QChar C = Input[i];
        bool Ok = KoCarattereLatin1(C) && (!Ammesso || Ammesso(C));
        if (!Ok) {
            if (i < Pos) --NuovaPos;
            continue;
        }
        if (ConvertiMaiuscole) C = KoMaiuscola(C);
        if (ConvertiMinuscole) C = KoMinuscola(C);
        R += KoApplicaCharCase(C, Case);
    }
    Input = R;
    Pos = qBound(0, NuovaPos, int(R.size()));
    return Acceptable;
}

QChar KoSeparatoreDecimale() { return QChar(u','); }

QChar KoSeparatoreMigliaia() { return QChar(u'.'); }

namespace {

// The nearest window or tab page holding W.
QWidget *Contenitore(QWidget *W)
{
    for (QWidget *P = W->parentWidget(); P; P = P->parentWidget()) {
        if (P->isWindow()) return P;
        QWidget *Pp = P->parentWidget();
        if (Pp && qobject_cast<QStackedWidget *>(Pp) && Pp->parentWidget()
            && qobject_cast<QTabWidget *>(Pp->parentWidget()))
            return P;
    }
    return W->window();
}

bool EditorDiNavigazione(QWidget *W)
{
    const TKoValore *V = KoValoreDi(W);
    if (!V || !V->FermataFrecce()) return false;
    return W->isEnabled() && W->isVisible() && (W->focusPolicy() & Qt::TabFocus);
}

}   // namespace

QWidget *MyFindNextControl(QWidget *Control, bool GoForward)
{
    if (!Control) return nullptr;
    QWidget *Cont = Contenitore(Control);
    // The tab order of the container's controls at every depth.
    QList<QWidget *> Lista;
    QWidget *W = Cont->nextInFocusChain();
    while (W && W != Cont) {
        if (Cont->isAncestorOf(W) && !Lista.contains(W)) Lista << W;
        W = W->nextInFocusChain();
    }
    qsizetype Start = Lista.indexOf(Control);
    if (Start < 0) Start = GoForward ? Lista.size() - 1 : 0;
    if (GoForward) {
        for (qsizetype i = Start + 1; i < Lista.size(); ++i)
            if (EditorDiNavigazione(Lista[i])) return Lista[i];
    } else {
        for (qsizetype i = Start - 1; i >= 0; --i)
            if (EditorDiNavigazione(Lista[i])) return Lista[i];
    }
    return nullptr;
}

namespace {

int Scala(int V, int Num, int Den)
{
    const long long X = static_cast<long long>(V) * Num;
    return static_cast<int>(X >= 0 ? (X + Den / 2) / Den : -((-X + Den / 2) / Den));
}

QSize ScalaSize(QSize S, int Num, int Den)
{
    return QSize(S.width() >= QWIDGETSIZE_MAX ? QWIDGETSIZE_MAX : Scala(S.width(), Num, Den),
                 S.height() >= QWIDGETSIZE_MAX ? QWIDGETSIZE_MAX : Scala(S.height(), Num, Den));
}

qreal Dimensione(const QFont &F) { return F.pointSizeF() > 0 ? F.pointSizeF() : F.pixelSize(); }

QFont Scalato(QFont F, int Num, int Den)
{
    if (F.pointSizeF() > 0)
        F.setPointSizeF(F.pointSizeF() * Num / Den);
    else if (F.pixelSize() > 0)
        F.setPixelSize(Scala(F.pixelSize(), Num, Den));
    return F;
}

// Fonts of their own, found before anything is scaled: a child whose size
// follows its parent's grows with it and must not be scaled a second time.
void FontPropri(QWidget *W, QList<QPair<QWidget *, QFont>> &Lista)
{
    for (QObject *O : W->children()) {
        auto *F = qobject_cast<QWidget *>(O);
        if (!F || F->isWindow()) continue;
        if (Dimensione(F->font()) != Dimensione(W->font())) Lista.append({F, F->font()});
        FontPropri(F, Lista);
    }
}

void ScalaFigli(QWidget *W, int Num, int Den)
{
    for (QObject *O : W->children()) {
        auto *F = qobject_cast<QWidget *>(O);
        if (!F || F->isWindow()) continue;
        // The geometry before the new limits, as for the window: a larger minimum
        // would grow the control first, and it would then grow twice.
        const QRect G = F->geometry();
        const QSize Min = F->minimumSize(), Max = F->maximumSize();
        if (Min.width() > 0 || Min.height() > 0) F->setMinimumSize(ScalaSize(Min, Num, Den));
        if (Max.width() < QWIDGETSIZE_MAX || Max.height() < QWIDGETSIZE_MAX)
            F->setMaximumSize(ScalaSize(Max, Num, Den));
        // Controls placed by position rather than by a layout move and grow too.
        if (!W->layout()) {
            F->setGeometry(Scala(G.x(), Num, Den), Scala(G.y(), Num, Den), Scala(G.width(), Num, Den),
                           Scala(G.height(), Num, Den));
        }
        ScalaFigli(F, Num, Den);
    }
}

}   // namespace

void KoScalaWidget(QWidget *W, int Num, int Den)
{
    if (!W || Num <= 0 || Den <= 0 || Num == Den) return;
    // Taken before anything grows: a larger font or minimum size already enlarges
    // the window, which must not then be scaled a second time.
    const QSize Dimensioni = W->size();
    QList<QPair<QWidget *, QFont>> Propri;
    FontPropri(W, Propri);
    W->setFont(Scalato(W->font(), Num, Den));
    for (const auto &P : Propri)
        P.first->setFont(Scalato(P.second, Num, Den));
    ScalaFigli(W, Num, Den);
    const QSize Min = W->minimumSize(), Max = W->maximumSize();
    if (Min.width() > 0 || Min.height() > 0) W->setMinimumSize(ScalaSize(Min, Num, Den));
    if (Max.width() < QWIDGETSIZE_MAX || Max.height() < QWIDGETSIZE_MAX)
        W->setMaximumSize(ScalaSize(Max, Num, Den));
    W->resize(ScalaSize(Dimensioni, Num, Den));
}

void KoColoraEditor(QWidget *W, bool Evidenziato, const QColor &ColoreFont, const QColor &ColoreSfondo,
                    bool FocusAttivo)
{
    QPalette P = W->palette();
    const QColor Testo = Evidenziato ? QColor(Qt::red) : ColoreFont;
    const QColor Sfondo = FocusAttivo ? KoColoreFocus : ColoreSfondo;
    for (auto G : {QPalette::Active, QPalette::Inactive}) {
        P.setColor(G, QPalette::Text, Testo);
        P.setColor(G, QPalette::Base, Sfondo);
    }
    // A disabled box must not look like one that can be typed in: the platform's
    // disabled background, and grey text.
    P.setColor(QPalette::Disabled, QPalette::Text, Evidenziato ? QColor(Qt::red) : KoColoreDisabilitato);
    P.setColor(QPalette::Disabled, QPalette::Base,
               QApplication::palette(W).color(QPalette::Disabled, QPalette::Base));
    W->setPalette(P);
}
