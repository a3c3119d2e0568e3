// A party page must be on screen at once when the lawyer presses "Avanti" on the
// page before (target: 30 ms from its creation to its first painting). The
// further-parties page is measured too, with a list as long as a large note has.
#include "Src/model/FormDlGenericNIRDati.h"
#include "Src/model/NIRTabelleCodici.h"
#include "Src/pages/parti/FormDlNIRDatiAltriAttori.h"
#include "Src/pages/parti/FormDlNIRDatiAttore.h"
#include "Src/pages/parti/FormDlNIRDatiConvenuto.h"
#include "Src/pages/parti/FormDlNIRDatiCustode.h"
#include "Src/pages/parti/FormDlNIRDatiTerzoPignorato.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

TValoriParte Parte(const QString &Id, const QString &Cognome)
{
    TValoriParte P;
    SvuotaValoriParte(P);
    P.IdParte = Id;
    P.IdxNatura = 0;
    P.CodNatura = CodNatGiur[0];
    P.DesNatura = DesNatGiur[0];
    P.Cognome = Cognome;
    P.Nome = QStringLiteral("MARIA");
    P.DataNascita = QStringLiteral("19800101");
    P.LuogoNascita = QStringLiteral("ROMA");
    P.Indirizzo = QStringLiteral("VIA APPIA NUOVA 1234");
    P.Comune = QStringLiteral("ROMA");
    P.Provincia = QStringLiteral("RM");
    P.CodiceFiscale = QStringLiteral("RSSMRA80A41H501X");
    return P;
}

// A reopened note: every side has its principal party, the plaintiffs 40 more.
void PreparaNota(const char *Sistema)
{
    PulisciNIR();
    ResetIdNIR();
    gNIRSistema = QString::fromLatin1(Sistema);
    gNIRFirstPage = false;
    gNIRAttorePrinc = Parte(QStringLiteral("AT1"), QStringLiteral("ROSSI"));
    gNIRConvenutoPrinc = Parte(QStringLiteral("CO1"), QStringLiteral("BIANCHI"));
    gNIRCustodePrinc = Parte(QStringLiteral("CU1"), QStringLiteral("VERDI"));
    gNIRTerzoPignoratoPrinc = Parte(QStringLiteral("TP1"), QStringLiteral("NERI"));
    for (int i = 0; i < 40; ++i)
        gNIRArAltriAttori.append(Parte(GetNewIdParte(tpAttore, false), QStringLiteral("ALTRO %1").arg(i)));
}

std::unique_ptr<QDialog> Crea(int Quale)
{
    switch (Quale) {
    case 1: return std::make_unique<TFrmDlNIRDatiConvenuto>(nullptr);
    case 2: return std::make_unique<TFrmDlNIRDatiCustode>(nullptr);
    case 3: return std::make_unique<TFrmDlNIRDatiTerzoPignorato>(nullptr);
    case 4: return std::make_unique<TFrmDlNIRDatiAltriAttori>(nullptr);
    default: return std::make_unique<TFrmDlNIRDatiAttore>(nullptr);
    }
}

// The first window of the process pays for loading fonts and styles: the case a
// lawyer meets once. Run alone or first, it is the cold figure; later it is warm.
void BM_PrimaPaginaDelProcesso(benchmark::State &S)
{
    PreparaNota("SICC");
    for (auto _ : S) {
        TFrmDlNIRDatiAttore P(nullptr);
        P.show();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_PrimaPaginaDelProcesso)->Iterations(1)->Unit(benchmark::kMillisecond);

// Created, shown and painted once; the page is then closed and destroyed outside
// the timing.
void BM_PaginaPrimaVolta(benchmark::State &S)
{
    const int Quale = int(S.range(0));
    PreparaNota(S.range(1) ? "GDP" : "SICC");
    for (auto _ : S) {
        std::unique_ptr<QDialog> P = Crea(Quale);
        P->show();
        QApplication::processEvents();
        S.PauseTiming();
        P->hide();
        P.reset();
        QApplication::processEvents();
        S.ResumeTiming();
    }
    static const char *Nomi[] = {"attore", "convenuto", "custode", "terzo pignorato", "altri attori (40)"};
    S.SetLabel(std::string(Nomi[Quale]) + (S.range(1) ? " GDP" : " SICC"));
}
BENCHMARK(BM_PaginaPrimaVolta)->ArgsProduct({{0, 1, 2, 3, 4}, {0, 1}})->Unit(benchmark::kMillisecond);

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
