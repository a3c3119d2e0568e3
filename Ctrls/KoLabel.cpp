#include "KoLabel.h"

#include "KoCtrlsComuni.h"

TKoLabel::TKoLabel(QWidget *Parent) : TKoLabel(QString(), Parent) { }

TKoLabel::TKoLabel(const QString &Testo, QWidget *Parent) : QLabel(Testo, Parent)
{
    FColoreFont = palette().color(QPalette::WindowText);
}

void TKoLabel::SetColoreFont(const QColor &C)
{
    FColoreFont = C;
    if (FAbilitata) {
        QPalette P = palette();
        P.setColor(QPalette::WindowText, C);
        setPalette(P);
    }
}

void TKoLabel::SetEnabled(bool B)
{
    if (B == FAbilitata) return;
    FAbilitata = B;
    QPalette P = palette();
    if (!B) FColoreFont = P.color(QPalette::WindowText);
    P.setColor(QPalette::WindowText, B ? FColoreFont : KoColoreDisabilitato);
    setPalette(P);
}
