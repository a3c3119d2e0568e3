#include "FormGeneric.h"

#include "Ctrls/KoAccessibile.h"
#include "Ctrls/KoCtrlsComuni.h"
#include "Ctrls/KoInterazione.h"
#include "Ctrls/KoLib.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QScreen>

namespace {

// An Alt letter that no control of the window claims goes on to the field that has
// the focus, and a text box would type it ("MILANO", Alt+P: "MILANOP"). Such a key
// types nothing. On macOS Option is how letters like "@" are typed: left alone.
class TFiltroAltSenzaComando : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *O, QEvent *E) override
    {
        if (E->type() != QEvent::KeyPress || !O->isWidgetType()) return false;
        const auto *K = static_cast<const QKeyEvent *>(E);
        const Qt::KeyboardModifiers M = K->modifiers();
        if (!(M & Qt::AltModifier) || (M & (Qt::ControlModifier | Qt::MetaModifier))) return false;
        const QString T = K->text();
        if (T.isEmpty() || !T[0].isPrint()) return false;   // Alt+arrows open lists
        QApplication::beep();
        return true;
    }
};

void InstallaFiltroAlt()
{
#ifndef Q_OS_MACOS
    static TFiltroAltSenzaComando *Filtro = nullptr;
    if (Filtro || !qApp) return;
    Filtro = new TFiltroAltSenzaComando(qApp);
    qApp->installEventFilter(Filtro);
#endif
}

}   // namespace

TFrmGeneric::TFrmGeneric(QWidget *Owner) : QDialog(Owner ? Owner : ProprietarioDialogo())
{
    setWindowTitle(QStringLiteral("Form Generic"));
    resize(436, 180);
    InstallaFiltroAlt();
}

QWidget *TFrmGeneric::ProprietarioDialogo()
{
    QWidget *A = QApplication::activeWindow();
    if (A && A->isVisible() && A->isEnabled() && !A->isMinimized()) return A;
    for (QWidget *W : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow *>(W)) return W;
    return nullptr;
}

void TFrmGeneric::ShowMessageNoWait(const QString &Text) { ::ShowMessageNoWait(Text); }

void TFrmGeneric::showEvent(QShowEvent *E)
{
    if (!FScalata) {
        FScalata = true;
        // Built at 96 dots per inch; the whole window grows by the program's ratio.
        if (RapportoRes.Num != RapportoRes.Den) KoScalaWidget(this, RapportoRes.Num, RapportoRes.Den);
        if (!parentWidget()) {
            if (QScreen *S = screen()) move(S->availableGeometry().center() - rect().center());
        }
    }
    // Every field a label names has that name for a screen reader, wherever the
    // label sits (Qt finds it only beside the field).
    KoNominaDaEtichette(this);
    QDialog::showEvent(E);
}
