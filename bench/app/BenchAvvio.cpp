// Start-up of Nerva nir, from the launch of the process to the first frame of the
// main window on screen (target: under 200 ms in a Release build). Each run starts
// the real program with "--measure-startup" and an empty home folder, as a new user
// starts it for the first time. The program draws on the display this benchmark is
// given (an X server: xvfb-run bench_avvio), else offscreen.
//
// The time from main() is reported beside it ("da_main_ms"): the difference is the
// loading of the program and its libraries.
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

qint64 OraNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The value of a "name value" line of the program's report; -1 when missing.
qint64 Valore(const QByteArray &Resoconto, const QByteArray &Nome)
{
    for (const QByteArray &Riga : Resoconto.split('\n'))
        if (Riga.startsWith(Nome + ' ')) return Riga.mid(Nome.size() + 1).trimmed().toLongLong();
    return -1;
}

void BM_AvvioFinoAllaPrimaImmagine(benchmark::State &State)
{
    QProcessEnvironment Ambiente = QProcessEnvironment::systemEnvironment();
    if (!Ambiente.contains(QStringLiteral("DISPLAY"))
        && !Ambiente.contains(QStringLiteral("WAYLAND_DISPLAY")))
        Ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    double DaMain = 0;
    for (auto _ : State) {
        QTemporaryDir Casa;
        Ambiente.insert(QStringLiteral("HOME"), Casa.path());
        QProcess Programma;
        Programma.setProcessEnvironment(Ambiente);
        Programma.setProcessChannelMode(QProcess::SeparateChannels);
        const qint64 Lancio = OraNs();
        Programma.start(QStringLiteral(NIR_BIN_DIR "/Dazavuzi"), {QStringLiteral("--measure-startup")});
        if (!Programma.waitForFinished(30000) || Programma.exitCode() != 0) {
            State.SkipWithError("the program did not start and close by itself");
            break;
        }
        const QByteArray Resoconto = Programma.readAllStandardOutput();
        const qint64 Immagine = Valore(Resoconto, "monotonic_ns");
        const qint64 Main = Valore(Resoconto, "main_ns");
        if (Immagine < 0 || Main < 0) {
            State.SkipWithError("no start-up report from the program");
            break;
        }
        State.SetIterationTime(double(Immagine - Lancio) / 1e9);
        DaMain += double(Immagine - Main) / 1e6;
    }
    if (State.iterations() > 0) State.counters["da_main_ms"] = DaMain / double(State.iterations());
}
BENCHMARK(BM_AvvioFinoAllaPrimaImmagine)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}   // namespace

int main(int argc, char **argv)
{
    QCoreApplication App(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
