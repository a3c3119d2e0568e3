#include "FormGenericDialog.h"

#include "Ctrls/KoBitBtn.h"
#include "Ctrls/KoCtrlsComuni.h"
#include "Ctrls/KoInterazione.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

TFrmGenericDialog::TFrmGenericDialog(QWidget *Owner) : TFrmGeneric(Owner)
{
    setWindowTitle(QStringLiteral("Form Generic Dialog"));
    setWindowFlags((windowFlags() | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
                   & ~(Qt::WindowContextHelpButtonHint | Qt::WindowMinMaxButtonsHint));

    FLayout = new QVBoxLayout(this);
    FCorpo = new QWidget(this);
    FLayout->addWidget(FCorpo, 1);
    FBarra = new QHBoxLayout;
    FBarra->addStretch(1);
    FLayout->addLayout(FBarra);

    btConferma = new TKoBitBtn(QStringLiteral("&Conferma"), this);
    btConferma->BtQGLButtonType = ::btConferma;
    btConferma->setDefault(true);
    btAnnulla = new TKoBitBtn(QStringLiteral("&Annulla"), this);
    btAnnulla->BtQGLButtonType = ::btAnnulla;
    btHelp = new TKoBitBtn(QStringLiteral("&Help"), this);
    btHelp->hide();
    FBarra->addWidget(btConferma);
    FBarra->addWidget(btAnnulla);
    FBarra->addWidget(btHelp);

    // A press whose focus change was refused by the control being left: that
    // control has already said why, the click must not confirm anything.
    btConferma->installEventFilter(this);
    connect(btConferma, &QPushButton::clicked, this, [this] {
        if (FConfermaRifiutata) {
            FConfermaRifiutata = false;
            return;
        }
        btConfermaClick();
    });
    connect(btAnnulla, &QPushButton::clicked, this, [this] { btAnnullaClick(); });
}

bool TFrmGenericDialog::eventFilter(QObject *O, QEvent *E)
{
    if (O == btConferma) {
        // By the time the button sees the press, the focus has moved (or not).
        if (E->type() == QEvent::MouseButtonPress) {
            FConfermaRifiutata = !btConferma->hasFocus();
            if (FConfermaRifiutata) StopInvio = false;
        } else if (E->type() == QEvent::MouseButtonRelease) {
            QTimer::singleShot(0, this, [this] { FConfermaRifiutata = false; });
        }
    }
    return TFrmGeneric::eventFilter(O, E);
}

void TFrmGenericDialog::BottoniInAlto()
{
    FLayout->removeItem(FBarra);
    FLayout->insertLayout(0, FBarra);
}

void TFrmGenericDialog::ValidateInput(bool, QWidget *) { }
void TFrmGenericDialog::CorrelateChanges(QWidget *) { }
void TFrmGenericDialog::FinalMsgs() { }
void TFrmGenericDialog::CommitChanges() { }

bool TFrmGenericDialog::ChiusuraForm()
{
    if (Confirmed) setResult(QDialog::Accepted);
    return true;
}

bool TFrmGenericDialog::EsegueTransazione(bool Commit)
{
    InputOk = true;
    ValidateInput(true, nullptr);
    if (!InputOk) return false;
    FinalMsgs();
    if (!InputOk) return false;
    if (Commit) CommitChanges();
    return InputOk;
}

QList<TKoValore *> TFrmGenericDialog::ControlliValore() const
{
    QList<TKoValore *> R;
    for (QWidget *W : findChildren<QWidget *>()) {
        if (W->window() != this) continue;   // the controls of a dialog it opened
        auto *V = KoValoreDi(W);
        if (V && V->PartecipaProtocollo()) R << V;
    }
    return R;
}

void TFrmGenericDialog::FormActivate()
{
    if (!FirstActivation) return;
    FirstActivation = false;
    for (TKoValore *V : ControlliValore()) {
        V->SetModified(false);
        if (!V->OnExit) V->OnExit = [this](QWidget *S) { ControlExit(S); };
    }
    // The buttons close the tab order, after the dialog's own controls: after the
    // last one Tab stops at (the platform ignores an order given to a label).
    QWidget *Ultimo = this;
    for (QWidget *W = nextInFocusChain(); W && W != this; W = W->nextInFocusChain())
        if (FCorpo->isAncestorOf(W) && (W->focusPolicy() & Qt::TabFocus)) Ultimo = W;
    if (Ultimo != this) {
        // The platform moves nothing after the widget that closes the window's
        // chain: a stand-in closes it while the buttons are placed.
        QWidget Segnaposto(FCorpo);
        Segnaposto.setFocusPolicy(Qt::TabFocus);
        QWidget::setTabOrder(Ultimo, btConferma);
        QWidget::setTabOrder(btConferma, btAnnulla);
        QWidget::setTabOrder(btAnnulla, btHelp);
    }
    // A dialog opens on its first field, not on a button, unless it chose otherwise.
    QWidget *Fuoco = focusWidget();
    if (Fuoco && FCorpo->isAncestorOf(Fuoco)) return;
    for (QWidget *W = FCorpo->nextInFocusChain(); W && W != FCorpo; W = W->nextInFocusChain()) {
        if (FCorpo->isAncestorOf(W) && (W->focusPolicy() & Qt::TabFocus) && W->isEnabled()
            && W->isVisibleTo(this)) {
            W->setFocus(Qt::TabFocusReason);
            break;
        }
    }
}

void TFrmGenericDialog::showEvent(QShowEvent *E)
{
    Confirmed = false;
    FChiudendo = false;
    FormActivate();
    TFrmGeneric::showEvent(E);
}

void TFrmGenericDialog::done(int R)
{
    Q_UNUSED(R);
    FChiudendo = true;
    if (!ChiusuraForm()) {
        FChiudendo = false;   // the close is cancelled without a word
        return;
    }
    QDialog::done(Confirmed ? QDialog::Accepted : QDialog::Rejected);
}

void TFrmGenericDialog::btConfermaClick() { BtDefaultClick(btConferma, true); }
void TFrmGenericDialog::btAnnullaClick() { reject(); }

bool TFrmGenericDialog::ModifiedValue(QWidget *Control) const
{
    auto *V = KoValoreDi(Control);
    return V && V->ValoreCambiato();
}

bool TFrmGenericDialog::ModifiedValues() const
{
    for (TKoValore *V : ControlliValore())
        if (V->Modified()) return true;
    return false;
}

void TFrmGenericDialog::ControlExit(QWidget *Sender)
{
    if (FChiudendo || !isVisible()) return;
    // Leaving for the cancel button: the user is leaving the dialog.
    if (QApplication::focusWidget() == btAnnulla) return;
    if (!ModifiedValue(Sender)) return;
    ExitControl = Sender;
    InputOk = true;
    ValidateInput(false, Sender);
    InCorrelate = true;
    if (InputOk) CorrelateChanges(Sender);
    InCorrelate = false;
    ExitControl = nullptr;
}

void TFrmGenericDialog::ResetFocus(QWidget *Control)
{
    if (!Control) return;
    if (Control == ExitControl) {
        if (auto *V = KoValoreDi(Control)) {
            if (InCorrelate)
                V->ResetFocusCC();
            else
                V->ResetFocusVI();
            return;
        }
    }
    if (!Control->isEnabled()) return;
    // Every tab page holding the control comes to the front first.
    for (QWidget *P = Control->parentWidget(); P && P != this; P = P->parentWidget()) {
        auto *Pila = qobject_cast<QStackedWidget *>(P->parentWidget());
        auto *Tab = Pila ? qobject_cast<QTabWidget *>(Pila->parentWidget()) : nullptr;
        if (Tab) Tab->setCurrentWidget(P);
    }
    Control->setFocus(Qt::OtherFocusReason);
}

void TFrmGenericDialog::Rifiuta(const QString &Messaggio, QWidget *Control)
{
    if (!InputOk) return;
    ShowMessageNoWait(Messaggio);
    ResetFocus(Control);
    InputOk = false;
}

void TFrmGenericDialog::BtDefaultClick(QPushButton *Button, bool CloseIt)
{
    InputOk = true;
    // The control being left runs its own check first.
    if (Button && !Button->hasFocus()) Button->setFocus(Qt::OtherFocusReason);
    if (InputOk) {
        if (StopInvio) {
            InputOk = false;
        } else if (AlwaysCommit || ChangesPending || ModifiedValues()) {
            if (EsegueTransazione(CloseIt) && CloseIt) {
                Confirmed = true;
                close();
            }
        } else if (CloseIt) {
            close();   // nothing changed: nothing to confirm
        }
    }
    StopInvio = false;
}
