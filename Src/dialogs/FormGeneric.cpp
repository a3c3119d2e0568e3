#include "FormGeneric.h"

#include "Ctrls/KoAccessibile.h"
#include "Ctrls/KoCtrlsComuni.h"
#include "Ctrls/KoInterazione.h"
#include "Ctrls/KoLib.h"

#include <QApplication>
#include <QMainWindow>
#include <QScreen>

TFrmGeneric::TFrmGeneric(QWidget *Owner) : QDialog(Owner ? Owner : ProprietarioDialogo())
{
    setWindowTitle(QStringLiteral("Form Generic"));
    resize(436, 180);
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
