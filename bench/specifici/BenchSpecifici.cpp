// The case-specific page must be on screen at once when the lawyer presses
// "Avanti" on the page before (target: 30 ms from its creation to its first
// painting). It builds every panel whatever the kind, so the kind shown matters
// little; a reopened note with every record filled is the heaviest case.
#include "Src/model/FormDlGenericNIRDati.h"
#include "Src/pages/specifici/FormDlNIRDatiSpecificiCausa.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

void PreparaNota(const char *Sistema, const char *Oggetto)
{
    PulisciNIR();
    ResetIdNIR();
    gNIRSistema = QString::fromLatin1(Sistema);
    gNIRFirstPage = false;
    gNIRCodOggetto = QString::fromLatin1(Oggetto);
    gNIRCodGradoAtto = TGradoAtto::PrimoGrado;
    gNIRDesOggetto = QStringLiteral("Divorzio contenzioso");
    gNIRDatiSpecCausa2.Parte1 = QStringLiteral("ROSSI MARIO");
    gNIRDatiSpecCausa6 = {
        "AT", "ROSSI", "UGO", "ROMA", "19300101", "VIA PO 1", "MILANO", "20240101", "RSSMRA80A01H501U",
        "B",  "C",     "TUT"};
    gNIRDatiSpecCausa3_8 = {"C", TEsecutivita::NonEsecutivo, Currency::FromInt(2500)};
    gNIRConvenutoPrinc.IdParte = QStringLiteral("CO1");
    gNIRConvenutoPrinc.Cognome = QStringLiteral("NERI");
}

// Created, shown and painted once; closed and destroyed outside the timing.
void BM_DatiSpecificiPrimaVolta(benchmark::State &S)
{
    static const char *const Casi[][3] = {
        {"SICC", "111012", "famiglia"}, {"SIVG", "420300", "successione"}, {"GDP", "010001", "decreto GDP"}};
    const auto &C = Casi[S.range(0)];
    PreparaNota(C[0], C[1]);
    for (auto _ : S) {
        auto *P = new TFrmDlNIRDatiSpecificiCausa(nullptr);
        P->show();
        QApplication::processEvents();
        S.PauseTiming();
        P->hide();
        delete P;
        QApplication::processEvents();
        S.ResumeTiming();
    }
    S.SetLabel(C[2]);
}
BENCHMARK(BM_DatiSpecificiPrimaVolta)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}   // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication App(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
