// The wizard's pages as the user meets them: the first showing of a page (created,
// filled from the model, laid out and painted offscreen) and its showing again
// after "Indietro" (the run keeps the page). Each case starts from the same note.
#include "Src/model/FormDlGenericNIRDati.h"
#include "Src/pages/causa/FormDlNIRRiepilogo.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

void NotaDiProva()
{
    PulisciNIR();
    gNIRSistema = QStringLiteral("SICC");
    gNIRDesUfficio = QStringLiteral("TRIBUNALE ORDINARIO DI ROMA");
    gNIRDesOggetto = QStringLiteral("140999 - Altri contratti atipici");
    gNIRAttorePrinc.Cognome = QStringLiteral("ROSSI");
    gNIRConvenutoPrinc.Cognome = QStringLiteral("BIANCHI");
}

// Shown and painted, then hidden again as when the page closes.
void MostraENascondi(QWidget &P)
{
    P.show();
    QApplication::processEvents();
    P.repaint();
    P.hide();
    QApplication::processEvents();
}

template <class TPagina> void BM_PrimaMostra(benchmark::State &State)
{
    NotaDiProva();
    for (auto _ : State) {
        TPagina P;
        MostraENascondi(P);
    }
}

template <class TPagina> void BM_NuovaMostra(benchmark::State &State)
{
    NotaDiProva();
    TPagina P;
    MostraENascondi(P);
    for (auto _ : State)
        MostraENascondi(P);
}

BENCHMARK_TEMPLATE(BM_PrimaMostra, TFrmDlNIRRiepilogo)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_NuovaMostra, TFrmDlNIRRiepilogo)->Unit(benchmark::kMillisecond);

}   // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication App(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
