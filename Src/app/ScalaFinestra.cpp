/*
 * Resizes a widget tree built at 96 dots per inch by the ratio Num/Den. It scales the limits of
 * every non-window descendant, moves only the ones no layout places, and scales fonts that are set
 * explicitly. Then the window itself follows.
 */
#include "ScalaFinestra.h"

#include <QFont>
#include <QLayout>
#include <QWidget>

int Scala(int N, TRapportoRes R)
{
    if (R.Den == 0 || R.Num == R.Den) return N;
    // Rounds to the nearest value using a 64-bit product. For example, 75 at 5/4 gives (375 + 2) /
    // 4 = 94.
    return int((int64_t(N) * R.Num + R.Den / 2) / R.Den);
}

namespace {

QSize ScalaSize(QSize S, TRapportoRes R)
{
    // The "unlimited" maximum is kept as it is rather than scaled past the limit.
    auto Uno = [&](int V) { return V >= QWIDGETSIZE_MAX ? V : Scala(V, R); };
    return {Uno(S.width()), Uno(S.height())};
}

void ScalaFont(QWidget *W, TRapportoRes R, bool Sempre)
{
    // Children with an inherited font follow the window's scaled font, so only an explicitly set
    // one is scaled here.
    if (!Sempre && !W->testAttribute(Qt::WA_SetFont)) return;
    QFont F = W->font();
    if (F.pointSizeF() > 0) F.setPointSizeF(F.pointSizeF() * R.Num / R.Den);
    else if (F.pixelSize() > 0) F.setPixelSize(Scala(F.pixelSize(), R));
    W->setFont(F);
}

} // namespace

void ScalaFinestra(QWidget *W, TRapportoRes R)
{
    if (!W || R.Den <= 0 || R.Num <= 0 || R.Num == R.Den) return;
    const QList<QWidget *> Figli = W->findChildren<QWidget *>();
    // Children first, as their geometry is relative to the parent's.
    for (QWidget *C : Figli) {
        if (C->isWindow()) continue;
        const QSize Min = C->minimumSize(), Max = C->maximumSize();
        C->setMinimumSize(ScalaSize(Min, R));
        C->setMaximumSize(ScalaSize(Max, R));
        // A widget placed by its parent's layout gets its geometry from the layout.
        if (!C->parentWidget() || !C->parentWidget()->layout()
            || C->parentWidget()->layout()->indexOf(C) < 0) {
            const QRect G = C->geometry();
            C->setGeometry(Scala(G.x(), R), Scala(G.y(), R), Scala(G.width(), R), Scala(G.height(), R));
        }
        ScalaFont(C, R, false);
    }
    ScalaFont(W, R, true);
    const QSize Min = W->minimumSize(), Max = W->maximumSize();
    W->setMinimumSize(ScalaSize(Min, R));
    W->setMaximumSize(ScalaSize(Max, R));
    // The limits are set first, so the new size isn't clamped by the old ones.
    W->resize(ScalaSize(W->size(), R));
}
