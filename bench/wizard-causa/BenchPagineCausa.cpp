// A page must come up at once when the lawyer moves forward (target: the first
// showing of a page, created and filled from the note, under 30 ms; showing it
// again under 5 ms), and the office picker's search box must follow the typing
// (target: one keystroke under 5 ms).
#include "Src/pages/FormDlXMLUffGiud.h"
#include "Ctrls/KoEdit.h"
#include "Src/pages/causa/FormDLXMLOggMin.h"
#include "Src/pages/causa/FormDlNIREstremiAttoIntroduttivo.h"
#include "Src/pages/causa/FormDlNIROggetto.h"
#include "Src/pages/causa/FormDlNIRSelezioneSistema.h"
#include "Src/model/FormDlGenericNIRDati.h"
#include "Src/refdata/AppLib.h"
#include "Src/refdata/AppLibAvvio.h"

#include <QApplication>
#include <QTest>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// A reopened ordinary note: register, office, act and subject filled.
void Nota()
{
    PulisciNIR();
    ExePath = QStringLiteral(NIR_SOURCE_DIR "/data/");
    if (GlobUffGiud.isEmpty()) RiempiUffGiud(ExePath + QStringLiteral("Uffici.txt"));
    gNIRSistema = QStringLiteral("SICC");
    gNIRCodUfficio = QStringLiteral("0580910098");
    gNIRDesUfficio = QStringLiteral("TRIBUNALE ORDINARIO DI ROMA");
    gNIRCodTipoParte = TTipoParteCitazione::Attore;
    gNIRCodTipoAtto = TTipoAtto::Citazione;
    gNIRCodGradoAtto = TGradoAtto::PrimoGrado;
    gNIRValoreControversia = Currency::FromInt(12000);
    gNIRCodRuolo = QStringLiteral("1");
    gNIRCodOggetto = QStringLiteral("111012");
}

std::unique_ptr<QDialog> Crea(int Quale)
{
    switch (Quale) {
    case 0: return std::make_unique<TFrmDlNIRSelezioneSistema>(nullptr);
    case 1: return std::make_unique<TFrmDlNIREstremiAttoIntroduttivo>(nullptr);
    case 2: return std::make_unique<TFrmDlNIROggetto>(nullptr);   // reads the subject list
    case 3: return std::make_unique<TFrmDlXMLUffGiud>(gNIRCodUfficio, gNIRDesUfficio);
    default: return std::make_unique<TFrmDLXMLOggMin>(gNIRCodOggetto);
    }
}

const char *Nomi[] = {"registro e ufficio", "atto introduttivo", "oggetto", "scelta dell'ufficio",
                      "scelta dell'oggetto"};

void Mostra(QDialog &D)
{
    D.show();
    QCoreApplication::processEvents();
}

void Nascondi(QDialog &D)
{
    D.hide();
    QCoreApplication::processEvents();
}

// Created, filled from the note, shown; destroying it is not counted.
void BM_PrimaApertura(benchmark::State &S)
{
    const int Quale = int(S.range(0));
    Nota();
    if (Quale == 4) RiempiOggMin(gNIRSistema, ExePath + QStringLiteral("oggetti.txt"));
    for (auto _ : S) {
        std::unique_ptr<QDialog> D = Crea(Quale);
        Mostra(*D);
        S.PauseTiming();
        Nascondi(*D);
        D.reset();
        S.ResumeTiming();
    }
    S.SetLabel(Nomi[Quale]);
}
BENCHMARK(BM_PrimaApertura)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// A page shown again (Indietro, then Avanti back to it).
void BM_NuovaApertura(benchmark::State &S)
{
    const int Quale = int(S.range(0));
    Nota();
    std::unique_ptr<QDialog> D = Crea(Quale);
    Mostra(*D);
    Nascondi(*D);
    for (auto _ : S) {
        Mostra(*D);
        S.PauseTiming();
        Nascondi(*D);
        S.ResumeTiming();
    }
    S.SetLabel(Nomi[Quale]);
}
BENCHMARK(BM_NuovaApertura)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// One key in the office picker's search box: a letter typed, or Enter, which
// looks for the text from the selected office on (each Enter the next match).
void BM_TastoRicercaUffici(benchmark::State &S)
{
    const bool Invio = S.range(0) != 0;
    Nota();
    TFrmDlXMLUffGiud D(gNIRCodUfficio, gNIRDesUfficio);
    Mostra(D);
    D.edCerca->setFocus();
    QTest::keyClicks(D.edCerca, QStringLiteral("pace di"));
    for (auto _ : S) {
        if (Invio) {
            QTest::keyClick(D.edCerca, Qt::Key_Return);
        } else {
            QTest::keyClick(D.edCerca, Qt::Key_R);
            S.PauseTiming();
            QTest::keyClick(D.edCerca, Qt::Key_Backspace);
            S.ResumeTiming();
        }
    }
    Nascondi(D);
    S.SetLabel(Invio ? "Invio (ricerca)" : "lettera");
}
BENCHMARK(BM_TastoRicercaUffici)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}   // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication App(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
