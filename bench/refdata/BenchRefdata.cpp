// Start-up loads every reference table before the main window shows: together
// they should take well under the blink of an eye (target: 30 ms). A look-up by
// key or by name runs at every keystroke of a picker (target: 2 us each).
#include "Src/refdata/AppLib.h"

#include <benchmark/benchmark.h>

namespace {

QString Dati(const char *Nome) { return QStringLiteral(NIR_SOURCE_DIR "/data/") + QLatin1String(Nome); }

void CaricaTutto()
{
    RiempiUffGiud(Dati("Uffici.txt"));
    RiempiContribUnif(Dati("ContribUnif.txt"));
    RiempiContribUnifScaglioni(Dati("ContribUnif_Scaglioni.txt"));
    RiempiComuni(Dati("Comuni.txt"));
    RiempiNazioni(Dati("Nazioni.txt"));
    RiempiOggMin(QStringLiteral("SICC"), Dati("oggetti.txt"));
    // The look-up indexes are built on the first search: count them too.
    benchmark::DoNotOptimize(TrovaComune(QStringLiteral("ROMA")));
    benchmark::DoNotOptimize(TrovaNazione(QStringLiteral("FRANCIA")));
    benchmark::DoNotOptimize(TrovaOggMin(QStringLiteral("01 1.10.001")));
}

void BM_CaricaTutteLeTabelle(benchmark::State &S)
{
    for (auto _ : S)
        CaricaTutto();
    S.counters["comuni"] = double(GlobComuni.size());
}
BENCHMARK(BM_CaricaTutteLeTabelle)->Unit(benchmark::kMillisecond);

void BM_CaricaTabella(benchmark::State &S)
{
    const int Quale = int(S.range(0));
    for (auto _ : S) {
        switch (Quale) {
        case 0: RiempiUffGiud(Dati("Uffici.txt")); break;
        case 1: RiempiComuni(Dati("Comuni.txt")); break;
        case 2: RiempiNazioni(Dati("Nazioni.txt")); break;
        case 3: RiempiOggMin(QStringLiteral("SICC"), Dati("oggetti.txt")); break;
        default: RiempiContribUnif(Dati("ContribUnif.txt"));
        }
    }
    static const char *Nomi[] = {"Uffici", "Comuni", "Nazioni", "oggetti SICC", "ContribUnif"};
    S.SetLabel(Nomi[Quale]);
}
BENCHMARK(BM_CaricaTabella)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

void BM_TrovaOggMin(benchmark::State &S)
{
    RiempiOggMin(QStringLiteral("SICC"), Dati("oggetti.txt"));
    const QString Chiave = S.range(0) ? QStringLiteral("01 1.11.001") : QStringLiteral("02 2.10.001");
    for (auto _ : S)
        benchmark::DoNotOptimize(TrovaOggMin(Chiave));
    S.SetLabel(S.range(0) ? "trovato" : "assente");
}
BENCHMARK(BM_TrovaOggMin)->Arg(1)->Arg(0);

void BM_TrovaComune(benchmark::State &S)
{
    RiempiComuni(Dati("Comuni.txt"));
    // Typed as the user types it: mixed case, converted on every search.
    const QString Nome = S.range(0) ? QStringLiteral("San Giuliano Terme") : QStringLiteral("Atlantide");
    for (auto _ : S)
        benchmark::DoNotOptimize(TrovaComune(Nome));
    S.SetLabel(S.range(0) ? "trovato" : "assente");
}
BENCHMARK(BM_TrovaComune)->Arg(1)->Arg(0);

void BM_CalcoloCodFisc(benchmark::State &S)
{
    for (auto _ : S)
        benchmark::DoNotOptimize(CalcoloCodFisc(QStringLiteral("Rossi"), QStringLiteral("Mario"),
                                                QStringLiteral("19851210"), QStringLiteral("A562"),
                                                QLatin1Char('M')));
}
BENCHMARK(BM_CalcoloCodFisc);

}   // namespace

BENCHMARK_MAIN();
