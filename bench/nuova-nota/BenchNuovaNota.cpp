// A new note from a saved one, and the program with its archive open.
//
// BM_NuovaNotaPrimaPagina (target: under 50 ms): from the saved note on disk to
// its copy's first page on screen, as "Nuova nota da questa" goes once the user
// has chosen the parties: the note's file and information file read, the XML read
// back by the reopening's reader, the copy made (every party kept), the wizard's
// run prepared and its first page created, shown and painted (offscreen). Not
// included: the parties dialog (the user's time) and the end of the run, which
// comes when the user leaves the wizard.
//
// BM_MemoriaArchivioAperto (target: under 80 MB): the resident memory of the
// process (/proc/self/statm) with the main window up, its reference tables
// loaded, and the archive dialog showing its list of 5,000 generated notes of
// every register, read and indexed. NIR_NOTE_ARCHIVIO sets how many notes.
//
// Run offscreen: QT_QPA_PLATFORM=offscreen bench_nuova_nota.
#include "Memoria.h"
#include "NoteGenerateSalvate.h"

#include "Src/app/FormArchivioNote.h"
#include "Src/app/FormAvvio.h"
#include "Src/dialogs/WizardNIR.h"
#include "Src/model/FileNota.h"
#include "Src/model/NuovaNotaDa.h"
#include "Src/model/RiaperturaNota.h"
#include "Src/pages/PagineWizard.h"
#include "Src/refdata/AppLib.h"
#include "Src/refdata/AppLibAvvio.h"
#include "Ctrls/KoInterazione.h"
#include "Ctrls/KoLib.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

// The user who sees the first page: it is shown and painted, the time taken, and
// the run left there.
class TPrimaPagina final : public TKoInterazione {
public:
    QElapsedTimer *Orologio = nullptr;
    qint64 Ns = -1;
    QString Pagina;
    int Messaggio(const QString &, const QStringList &, int Default, int, const QString &) override
    {
        return Default > 0 ? Default : 1;
    }
    void MessaggioSemplice(const QString &) override { }
    void Clessidra(bool) override { }
    QString ApriFile(const QString &, const QString &, const QString &) override { return {}; }
    void ApriDocumento(const QString &) override { }
    int MostraModale(QDialog *D) override
    {
        D->show();
        (void)QTest::qWaitForWindowExposed(D);
        D->grab();   // painted as the screen shows it
        Ns = Orologio->nsecsElapsed();
        Pagina = QString::fromLatin1(D->metaObject()->className());
        D->hide();
        return QDialog::Rejected;
    }
};

void BM_NuovaNotaPrimaPagina(benchmark::State &State)
{
    QTemporaryDir Dir;
    ExePath = QStringLiteral(NIR_SOURCE_DIR "/data/");
    PrivatePath = Dir.path() + u'/';
    RiempiUffGiud(ExePath + QStringLiteral("Uffici.txt"));
    // an immovable foreclosure of the generated sequence: parties, lawyers, goods
    const QString Cartella = Dir.path() + QStringLiteral("/Note/");
    QDir().mkpath(Cartella);
    int Indice = 0;
    while (!SalvaNotaGenerata(Cartella, Indice, 1u).startsWith(QLatin1String("SIEC 610001")))
        ++Indice;
    const QString Base = Cartella + QStringLiteral("%1").arg(Indice, 5, 10, QLatin1Char('0'));
    TPrimaPagina Utente;
    TKoInterazione *Prima = ImpostaInterazione(&Utente);
    for (auto _ : State) {
        QElapsedTimer Orologio;
        Utente.Orologio = &Orologio;
        Orologio.start();
        const TRiaperturaNIR Salvata = RiapriNotaNIR(Base, LeggiFileNota(Base + QStringLiteral(".xml")));
        const TNotaNIR Nuova = NuovaNotaDa(Salvata.Nota, PartiSalvate(Salvata.Nota));
        TWizardNIR W(PagineNIR());
        W.EseguiNuovaDa(Nuova, QStringLiteral("Nota salvata"), nullptr);
        State.SetIterationTime(double(Utente.Ns) / 1e9);
    }
    ImpostaInterazione(Prima);
    if (Utente.Pagina != QLatin1String("TFrmDlNIRSelezioneSistema")) State.SkipWithError("no first page");
    GlobUffGiud.clear();
    PrivatePath.clear();
}
BENCHMARK(BM_NuovaNotaPrimaPagina)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_MemoriaArchivioAperto(benchmark::State &State)
{
    const int Numero = qEnvironmentVariableIsSet("NIR_NOTE_ARCHIVIO")
        ? qEnvironmentVariableIntValue("NIR_NOTE_ARCHIVIO")
        : 5000;
    QTemporaryDir Casa;
    const QByteArray Vecchia = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(Casa.path()));
    // the program as it starts: its main window and its reference tables
    TFrmAvvio::ImpostaAvviaNota([](const QString &, const QByteArray &, QWidget *) { return true; });
    auto *Avvio = new TFrmAvvio;
    Avvio->show();
    const QString Note = CartellaNoteNIR() + u'/';
    QDir().mkpath(Note);
    for (int i = 0; i < Numero; ++i)
        SalvaNotaGenerata(Note, i, 1u);
    qint64 Byte = 0;
    int Elencate = 0;
    for (auto _ : State) {
        auto *A = new TFrmArchivioNote(
            Note, [](const QString &) {}, Avvio, [](const QString &) {});
        A->show();
        (void)QTest::qWaitFor([A] { return A->Aggiornato(); }, 600000);
        (void)QTest::qWaitForWindowExposed(A);
        QApplication::processEvents();
        Elencate = int(A->NomiElencati().size());
        Byte = MemoriaResidente();
        delete A;
    }
    State.counters["MB_residenti"] = double(Byte) / (1024.0 * 1024.0);
    State.counters["note"] = Elencate;
    if (Elencate != Numero) State.SkipWithError("not every note was listed");
    delete Avvio;
    TFrmAvvio::ImpostaAvviaNota({});
    qputenv("HOME", Vecchia);
}
BENCHMARK(BM_MemoriaArchivioAperto)->Unit(benchmark::kMillisecond)->Iterations(1);

}   // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication App(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
