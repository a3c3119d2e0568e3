// The archive of a folder of 5,000 saved notes of every register: its first
// reading (every note read), its opening with a current index (the index read,
// every file's size and time compared, no note read), and one keystroke of the
// search over the whole list.
//
// The folder is written once, untimed, with the notes the comparison of two
// builds uses; NIR_NOTE_ARCHIVIO sets how many (default 5000).
#include "NoteGenerateSalvate.h"

#include "Src/model/ArchivioNote.h"
#include "Src/model/DescrizioniOggetti.h"
#include "Ctrls/KoLib.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

struct TCartella {
    QTemporaryDir Dir;
    QString Note, Indice;
    int Numero = 0;
    TCartella()
    {
        Numero = qEnvironmentVariableIsSet("NIR_NOTE_ARCHIVIO")
            ? qEnvironmentVariableIntValue("NIR_NOTE_ARCHIVIO")
            : 5000;
        Note = Dir.path() + QStringLiteral("/Note/");
        Indice = Dir.path() + QStringLiteral("/ArchivioNote.txt");
        QDir().mkpath(Note);
        for (int i = 0; i < Numero; ++i)
            SalvaNotaGenerata(Note, i, 1u);
    }
};

const TCartella &Cartella()
{
    static const TCartella C;
    return C;
}

void BM_ArchivioPrimaLettura(benchmark::State &State)
{
    const TCartella &C = Cartella();
    int Letti = 0;
    for (auto _ : State) {
        const TArchivio A = AggiornaArchivio(C.Note, {}, &Letti);
        benchmark::DoNotOptimize(A.size());
    }
    State.counters["note"] = Letti;
    if (Letti != C.Numero) State.SkipWithError("not every note was read");
}
BENCHMARK(BM_ArchivioPrimaLettura)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ArchivioConIndice(benchmark::State &State)
{
    const TCartella &C = Cartella();
    SalvaIndiceArchivio(AggiornaArchivio(C.Note, {}), C.Indice, C.Note);
    int Letti = -1;
    for (auto _ : State) {
        const TArchivio A = AggiornaArchivio(C.Note, LeggiIndiceArchivio(C.Indice, C.Note), &Letti);
        benchmark::DoNotOptimize(A.size());
    }
    if (Letti != 0) State.SkipWithError("the index did not spare the notes");
}
BENCHMARK(BM_ArchivioConIndice)->Unit(benchmark::kMillisecond);

// The subjects' descriptions of every register, read from the delivered table once
// when the archive opens.
void BM_ArchivioTabellaOggetti(benchmark::State &State)
{
    const QString File = QStringLiteral(NIR_SOURCE_DIR "/data/oggetti.txt");
    for (auto _ : State) {
        const TDescrizioniOggetti D = TDescrizioniOggetti::DaFile(File);
        benchmark::DoNotOptimize(&D);
    }
}
BENCHMARK(BM_ArchivioTabellaOggetti)->Unit(benchmark::kMillisecond);

void BM_ArchivioTastoRicerca(benchmark::State &State)
{
    const TArchivio A = AggiornaArchivio(Cartella().Note, {});
    // the words a user types: a surname, then a codice fiscale's start
    const QString Testi[] = {QStringLiteral("ross"), QStringLiteral("rssmra8")};
    int Trovate = 0;
    for (auto _ : State) {
        Trovate = 0;
        for (const TVoceArchivio &V : A)
            Trovate += VoceTrovata(V, Testi[State.iterations() % 2]) ? 1 : 0;
        benchmark::DoNotOptimize(Trovate);
    }
    State.counters["note"] = double(A.size());
}
BENCHMARK(BM_ArchivioTastoRicerca)->Unit(benchmark::kMillisecond);

}   // namespace

int main(int argc, char **argv)
{
    QCoreApplication App(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
