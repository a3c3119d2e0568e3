/*
 * A QLabel that remembers its text colour and greys itself through the palette instead of being
 * disabled. Whenever the colour is set or the label is shown, the field it names is marked
 * mandatory or not, depending on whether the remembered colour is KoColoreObbligatorio.
 */
#include "KoLabel.h"

#include "KoAccessibile.h"
#include "KoCtrlsComuni.h"

#include <QEvent>

TKoLabel::TKoLabel(QWidget *Parent) : TKoLabel(QString(), Parent) { }

TKoLabel::TKoLabel(const QString &Testo, QWidget *Parent) : QLabel(Testo, Parent)
{
    FColoreFont = palette().color(QPalette::WindowText);
}

void TKoLabel::SetColoreFont(const QColor &C)
{
    FColoreFont = C;
    // While disabled, the colour is only remembered; SetEnabled(true) applies it.
    if (FAbilitata) {
        QPalette P = palette();
        P.setColor(QPalette::WindowText, C);
        setPalette(P);
    }
    AggiornaObbligo();
}

bool TKoLabel::event(QEvent *E)
{
    // The buddy is often given after the colour.
    if (E->type() == QEvent::Show) AggiornaObbligo();
    return QLabel::event(E);
}

void TKoLabel::AggiornaObbligo()
{
    // The remembered colour is compared, not the palette, so a disabled mandatory label keeps its
    // field marked.
    KoImpostaObbligatorio(KoCampoDellaEtichetta(this), FColoreFont == KoColoreObbligatorio);
}

void TKoLabel::SetEnabled(bool B)
{
    if (B == FAbilitata) return;
    FAbilitata = B;
    QPalette P = palette();
    // The colour in force is saved, so enabling again restores even a colour set outside
    // SetColoreFont.
    if (!B) FColoreFont = P.color(QPalette::WindowText);
    P.setColor(QPalette::WindowText, B ? FColoreFont : KoColoreDisabilitato);
    setPalette(P);
}
