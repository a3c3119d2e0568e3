// Showing the dates, payment and court-fee page: the first time (created, filled
// from the model, shown offscreen and laid out) and again (hidden and shown, as
// after "Indietro"); and the calculator it opens, which reads four pages from disk.
#include "Src/pages/causa/FormDlContributoUnif.h"
#include "Src/pages/causa/FormDlNIRDateEstremiVersamento.h"
#include "Src/refdata/AppLibAvvio.h"

#include <QApplication>
#include <QLocale>

#include <benchmark/benchmark.h>

namespace {

// A note at the dates page: 0 an ordinary writ, 1 a seizure at a third party's.
void Nota(int Tipo)
{
    PulisciNIR();
    ResetIdNIR();
    gNIRFirstPage = false;
    gNIRSistema = Tipo == 0 ? QStringLiteral("SICC") : QStringLiteral("SIEC");
    gNIRCodTipoAtto = QStringLiteral("C");
    gNIRCodOggetto = Tipo == 0 ? QStringLiteral("140999") : QStringLiteral("510002");
    gNIRData1Udi = QStringLiteral("20250311");
    gNIRContribUni.Tipo = cuVersato;
    gNIRContribUni.Importo = Currency::FromInt(98);
    gNIRContribUni.EstremiVersamento = QStringLiteral("F23 n. 1");
}

void Mostra(QWidget &W)
{
    W.show();
    QApplication::processEvents();   // layout and painting of what was shown
}

void BM_PaginaDatePrimaPresentazione(benchmark::State &State)
{
    Nota(int(State.range(0)));
    for (auto _ : State) {
        TFrmDlNIRDateEstremiVersamento P(nullptr);
        Mostra(P);
        benchmark::DoNotOptimize(P.isVisible());
        State.PauseTiming();
        P.hide();
        State.ResumeTiming();
    }
}
BENCHMARK(BM_PaginaDatePrimaPresentazione)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_PaginaDateDiNuovo(benchmark::State &State)
{
    Nota(int(State.range(0)));
    TFrmDlNIRDateEstremiVersamento P(nullptr);
    Mostra(P);
    for (auto _ : State) {
        State.PauseTiming();
        P.hide();
        QApplication::processEvents();
        State.ResumeTiming();
        Mostra(P);
    }
}
BENCHMARK(BM_PaginaDateDiNuovo)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_CalcoloContributo(benchmark::State &State)
{
    const QString Cartella = CartellaProgramma();
    RiempiContribUnif(Cartella + QStringLiteral("ContribUnif.txt"));
    RiempiContribUnifScaglioni(Cartella + QStringLiteral("ContribUnif_Scaglioni.txt"));
    for (auto _ : State) {
        TFrmDlContributoUnif K(Currency::FromInt(3000), QLatin1Char('D'), nullptr);
        Mostra(K);
        benchmark::DoNotOptimize(K.isVisible());
        State.PauseTiming();
        K.hide();
        State.ResumeTiming();
    }
}
BENCHMARK(BM_CalcoloContributo)->Unit(benchmark::kMillisecond);

}   // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication App(argc, argv);
    QLocale::setDefault(QLocale::c());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
