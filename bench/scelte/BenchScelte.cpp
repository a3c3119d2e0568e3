// The picker must feel instant: opened (grid filled, shown) under 30 ms, and every
// keystroke in its search answered under 5 ms, the one-letter filter that keeps
// most of the table included. Run offscreen: QT_QPA_PLATFORM=offscreen.
#include "Src/refdata/AppLib.h"
#include "Src/scelte/FormDlComuni.h"
#include "Ctrls/KoEdit.h"
#include "Ctrls/KoGrigliaElenco.h"

#include <QApplication>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

void BM_AperturaComuni(benchmark::State &S)
{
    for (auto _ : S) {
        TFrmDlComuni P(nullptr, QStringLiteral("ROMA"));
        P.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(P.grElenco->RigaCorrente());
    }
}
BENCHMARK(BM_AperturaComuni)->Unit(benchmark::kMillisecond);

// One key typed in the search box, then the grid painted: the filters alternate so
// that every iteration changes the list ("A" keeps about 10,000 names).
void BM_TastoRicercaComuni(benchmark::State &S)
{
    TFrmDlComuni P(nullptr, QString());
    P.show();
    QApplication::processEvents();
    const QString Filtri[] = {QStringLiteral("A"), QStringLiteral("AB"), QStringLiteral("R"),
                              QStringLiteral("RO")};
    int i = 0;
    for (auto _ : S) {
        P.edCerca->setText(Filtri[i++ % 4].chopped(1));
        QTest::keyClick(P.edCerca, Filtri[(i - 1) % 4].back().toLatin1());
        P.grElenco->viewport()->repaint();
    }
    S.counters["righe"] = P.grElenco->Righe();
}
BENCHMARK(BM_TastoRicercaComuni)->Unit(benchmark::kMillisecond);

}   // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication App(argc, argv);
    RiempiComuni(QStringLiteral(NIR_SOURCE_DIR "/data/Comuni.txt"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
