#include "KoRadioGroup.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QRadioButton>

TKoRadioGroup::TKoRadioGroup(QWidget *Parent) : TKoRadioGroup(QString(), Parent) { }

TKoRadioGroup::TKoRadioGroup(const QString &Titolo, QWidget *Parent) : QGroupBox(Titolo, Parent)
{
    FGruppo = new QButtonGroup(this);
    FGriglia = new QGridLayout(this);
    connect(FGruppo, &QButtonGroup::idClicked, this, [this](int I) {
        FModified = true;
        emit Click(I);
    });
}

void TKoRadioGroup::SetItems(const QStringList &Voci)
{
    qDeleteAll(FBottoni);
    FBottoni.clear();
    for (int i = 0; i < Voci.size(); ++i) {
        auto *B = new QRadioButton(Voci[i], this);
        B->installEventFilter(this);
        FGruppo->addButton(B, i);
        FBottoni << B;
    }
    Disponi();
}

QStringList TKoRadioGroup::Items() const
{
    QStringList R;
    for (auto *B : FBottoni)
        R << B->text();
    return R;
}

void TKoRadioGroup::SetColumns(int N)
{
    FColonne = qMax(1, N);
    Disponi();
}

void TKoRadioGroup::Disponi()
{
    const int Righe = (int(FBottoni.size()) + FColonne - 1) / FColonne;
    for (int i = 0; i < FBottoni.size(); ++i)
        FGriglia->addWidget(FBottoni[i], Righe ? i % Righe : 0, Righe ? i / Righe : 0);
}

int TKoRadioGroup::NVal() const { return FGruppo->checkedId(); }

void TKoRadioGroup::SetNVal(int V)
{
    if (V != NVal()) {
        if (V >= 0 && V < FBottoni.size()) {
            FBottoni[V]->setChecked(true);
        } else {
            FGruppo->setExclusive(false);
            for (auto *B : FBottoni)
                B->setChecked(false);
            FGruppo->setExclusive(true);
        }
        FModified = true;
    }
    FValuePrec = NVal();
}

void TKoRadioGroup::RiprendiFuoco()
{
    if (QAbstractButton *B = FGruppo->checkedButton())
        B->setFocus(Qt::OtherFocusReason);
    else if (!FBottoni.isEmpty())
        FBottoni[0]->setFocus(Qt::OtherFocusReason);
}

bool TKoRadioGroup::eventFilter(QObject *O, QEvent *E)
{
    if (E->type() == QEvent::KeyPress) {
        // The platform moves between the items without choosing while none is
        // chosen yet; then every arrow goes along the items in their order and
        // chooses the one it reaches (at an end of the group, the item that has
        // the focus). Once one is chosen, Right and Left are the platform's own
        // moves across the columns; Down and Up go on along the order, from the
        // foot of a column to the head of the next and back, where the platform
        // would stop in silence and leave a listener to guess that Right goes on.
        const bool Scelto = FGruppo->checkedButton() != nullptr;
        const int K = static_cast<QKeyEvent *>(E)->key();
        const int Passo = K == Qt::Key_Down || (!Scelto && K == Qt::Key_Right) ? 1
            : K == Qt::Key_Up || (!Scelto && K == Qt::Key_Left)                ? -1
                                                                               : 0;
        const int I = int(FBottoni.indexOf(qobject_cast<QRadioButton *>(O)));
        if (Passo != 0 && I >= 0) {
            int J = I + Passo;
            while (J >= 0 && J < FBottoni.size()
                   && !(FBottoni[J]->isEnabled() && FBottoni[J]->isVisibleTo(this)))
                J += Passo;
            if (J < 0 || J >= FBottoni.size()) J = I;
            if (!FBottoni[J]->isChecked()) FBottoni[J]->click();
            FBottoni[J]->setFocus(Qt::TabFocusReason);
            return true;
        }
    } else if (E->type() == QEvent::FocusIn) {
        Ingresso();
    } else if (E->type() == QEvent::FocusOut) {
        auto *F = static_cast<QFocusEvent *>(E);
        QWidget *Nuovo = QApplication::focusWidget();
        // Moving between the group's own buttons is not leaving the group.
        if (!KoFocusDiFinestra(F) && !(Nuovo && isAncestorOf(Nuovo))) Uscita();
    }
    return QGroupBox::eventFilter(O, E);
}
