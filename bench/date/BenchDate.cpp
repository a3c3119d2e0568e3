// Showing the dates, payment and court-fee page: the first time (created, filled
// from the model, shown offscreen and laid out) and again (hidden and shown, as
// after "Indietro"); the calculator it opens, which reads four pages from disk; and
// one keystroke in an amount box, formatted and its caret placed.
#include "Ctrls/KoEditNum.h"
#include "Src/pages/causa/FormDlContributoUnif.h"
#include "Src/pages/causa/FormDlNIRDateEstremiVersamento.h"
#include "Src/refdata/AppLibAvvio.h"

#include <QApplication>
#include <QKeyEvent>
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
    gNIRCodTipoAtto = TTipoAtto::Citazione;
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

// A digit typed and taken back with Backspace at the end of an amount: 0 in the
// whole part (every group moves), 1 in the decimals, 2 the digit of a group opened
// with a typed ".". The time is per keystroke (two each iteration).
void BM_TastoInImporto(benchmark::State &State)
{
    const int Caso = int(State.range(0));
    TKoEditNum Box;
    Box.show();
    QApplication::processEvents();
    const auto Tasto = [&Box](int K, const QString &T) {
        QKeyEvent E(QEvent::KeyPress, K, Qt::NoModifier, T);
        QCoreApplication::sendEvent(&Box, &E);
    };
    // The whole part alone, or one decimal of two, the caret at the end.
    Box.setText(Caso == 1 ? QStringLiteral("1.234.567,5") : QStringLiteral("1.234.567"));
    Box.setCursorPosition(int(Box.text().size()));
    if (Caso == 2) Tasto(Qt::Key_Period, QStringLiteral("."));
    const QString Prima = Box.text();
    for (auto _ : State) {
        Tasto(Qt::Key_8, QStringLiteral("8"));
        Tasto(Qt::Key_Backspace, QString());
    }
    if (Box.text() != Prima) State.SkipWithError("the keys did not give the text back");
    State.counters["per_tasto"] = benchmark::Counter(
        double(State.iterations()) * 2, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TastoInImporto)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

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
