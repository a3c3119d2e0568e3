/*
 * Times the note print whole and in pieces. The full-print benchmarks install a stub that answers
 * each question with its default, write the checkbox images into a scratch folder and call
 * StampaNIR in the loop. The piece benchmarks call the final-XML and HTML builders on the same
 * sample note. main picks the offscreen platform before creating the GUI application.
 */
#include "tests/support/NotaDiProva.h"
#include "tests/support/StampaDiProva.h"

#include "Src/model/NIRXml.h"
#include "Src/output/HtmlNota.h"
#include "Src/output/StampaNota.h"
#include "Ctrls/KoInterazione.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Answers nothing and shows nothing: the benchmark measures the print alone.
class TMuto final : public TKoInterazione {
public:
    // Returns the default choice D, so any question the print asks takes its default path without
    // a user.
    int Messaggio(const QString &, const QStringList &, int D, int, const QString &) override { return D; }
    void MessaggioSemplice(const QString &) override { }
    void Clessidra(bool) override { }
    QString ApriFile(const QString &, const QString &, const QString &) override { return {}; }
    void ApriDocumento(const QString &) override { }
};

// The whole print of a note saved under its name, into a print folder of its own.
void BM_StampaNotaTipica(benchmark::State &State)
{
    TMuto Muto;
    ImpostaInterazione(&Muto);
    QTemporaryDir Lavoro;
    const TRecordNota P = NotaSICCTipica();
    ScriviImmaginiCheckBox(Lavoro.filePath(QStringLiteral("programma")));
    TOpzioniStampa O;
    O.CartellaImmagini = Lavoro.filePath(QStringLiteral("programma"));
    O.CartellaStampa = Lavoro.filePath(QStringLiteral("stampa"));
    O.ApriBrowser = false;
    const QString NoteBase = Lavoro.filePath(QStringLiteral("Causa"));
    int Immagini = 0;
    for (auto _ : State) {
        const TEsitoStampa E = StampaNIR(P, NoteBase, O);
        // Only the last iteration's image count reaches the counter.
        Immagini = E.NumImmagini;
        // Using the XML keeps the compiler from dropping the print as dead code.
        benchmark::DoNotOptimize(E.TestoXML.data());
    }
    State.counters["images"] = Immagini;
    // Cleared before Muto goes out of scope, so no pointer to the destroyed stub stays installed.
    ImpostaInterazione(nullptr);
}
BENCHMARK(BM_StampaNotaTipica)->Unit(benchmark::kMillisecond);

// The same with a new numbered folder of the temporary folder each time, as the
// program does.
void BM_StampaNotaTipicaCartellaNuova(benchmark::State &State)
{
    TMuto Muto;
    ImpostaInterazione(&Muto);
    QTemporaryDir Lavoro;
    // Saved so the variable can be put back once the loop ends; in between, the process sees the
    // scratch folder as its runtime folder.
    const QByteArray VecchioTmp = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", Lavoro.path().toLocal8Bit());
    const TRecordNota P = NotaSICCTipica();
    ScriviImmaginiCheckBox(Lavoro.filePath(QStringLiteral("programma")));
    TOpzioniStampa O;
    O.CartellaImmagini = Lavoro.filePath(QStringLiteral("programma"));
    O.ApriBrowser = false;
    for (auto _ : State) {
        const TEsitoStampa E = StampaNIR(P, QString(), O);
        benchmark::DoNotOptimize(E.Cartella.data());
    }
    qputenv("XDG_RUNTIME_DIR", VecchioTmp);
    ImpostaInterazione(nullptr);
}
// A fixed 200 iterations, since each iteration creates a new folder.
BENCHMARK(BM_StampaNotaTipicaCartellaNuova)->Unit(benchmark::kMillisecond)->Iterations(200);

// Its parts: the final XML, and the two pages.
void BM_TestoFinaleNota(benchmark::State &State)
{
    const TRecordNota P = NotaSICCTipica();
    for (auto _ : State)
        benchmark::DoNotOptimize(GetTestoFinaleNota(P).data());
}
BENCHMARK(BM_TestoFinaleNota)->Unit(benchmark::kMicrosecond);

void BM_PagineHTML(benchmark::State &State)
{
    const TRecordNota P = NotaSICCTipica();
    for (auto _ : State) {
        benchmark::DoNotOptimize(
            PaginaHTMLToBytes(GetPDF417HTML(3, QStringLiteral("DAZAVUZI123"), gNota, P)).data());
        benchmark::DoNotOptimize(PaginaHTMLToBytes(GetStandardHTML(gNota, P)).data());
    }
}
BENCHMARK(BM_PagineHTML)->Unit(benchmark::kMicrosecond);

}   // namespace

int main(int argc, char **argv)
{
    // Must come before QGuiApplication, which chooses its platform when constructed; offscreen
    // needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication App(argc, argv);
    // Runs after the application has already taken its own options out of argc and argv.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
