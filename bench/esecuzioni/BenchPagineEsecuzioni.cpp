// A seizure of immovables as a lawyer may file it: 50 goods, 100 cadastral entries
// and 100 rights of three debtors. Each enforcement page shown the first time
// (created, its list filled from the note, laid out and painted offscreen), and
// the print of the note (final XML, barcode images, both pages, the note saved).
#include "tests/support/NotaDiProva.h"
#include "tests/support/StampaDiProva.h"

#include "Ctrls/KoInterazione.h"
#include "Src/model/FormDlGenericNIRDati.h"
#include "Src/model/RecordNota.h"
#include "Src/model/RecordPagine.h"
#include "Src/output/HtmlNota.h"
#include "Src/output/StampaNota.h"
#include "Src/pages/esecuzioni/FormDlNIRBeniImmobil.h"
#include "Src/pages/esecuzioni/FormDlNIRCatasto.h"
#include "Src/pages/esecuzioni/FormDlNIRDiritti.h"
#include "Src/pages/esecuzioni/FormDlNIRTitoli.h"
#include "Ctrls/KoStringGrid.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

TValoriParte Parte(const QString &Id, const QString &Cognome)
{
    TValoriParte P;
    SvuotaValoriParte(P);
    P.IdParte = Id;
    P.Cognome = Cognome;
    P.Nome = QStringLiteral("MARIO");
    P.IdxNatura = 0;
    P.CodNatura = QStringLiteral("PFI");
    P.DesNatura = QStringLiteral("Persona Fisica");
    P.Indirizzo = QStringLiteral("VIA APPIA NUOVA 1");
    P.Comune = QStringLiteral("ROMA");
    P.Provincia = QStringLiteral("RM");
    return P;
}

void NotaGrande()
{
    // The lists below are only appended to, so this clearing and the id reset must come first;
    // each benchmark case calls NotaGrande once before its loop.
    PulisciNIR();
    ResetIdNIR();
    // Puts the note under the SIEC system with the court office below, a claim of 250000, and the
    // precept and seizure dates.
    gNIRSistema = QStringLiteral("SIEC");
    gNIRCodOggetto = QStringLiteral("610001");
    gNIRCodUfficio = QStringLiteral("0580910098");
    gNIRDesUfficio = QStringLiteral("TRIBUNALE ORDINARIO DI ROMA");
    gNIRCodTipoParte = TTipoParteCitazione::Attore;
    gNIRValoreControversia = Currency::FromInt(250000);
    gNIRDatePrecetto.DataNotificaPrecetto = QStringLiteral("20240105");
    gNIRDatePrecetto.ImportoPrecetto = Currency::FromInt(250000);
    gNIRDatePrecetto.NumeroPignoramento = QStringLiteral("1234");
    gNIRDatePrecetto.DataNotificaPignoramento = QStringLiteral("20240210");
    // The main creditor and main debtor are asked for ids with true and the two further debtors
    // with false, so the principal and the others draw ids separately.
    gNIRAttorePrinc = Parte(GetNewIdParte(tpAttore, true), QStringLiteral("ROSSI"));
    gNIRConvenutoPrinc = Parte(GetNewIdParte(tpConvenuto, true), QStringLiteral("VERDI"));
    gNIRArAltriConvenuti = {Parte(GetNewIdParte(tpConvenuto, false), QStringLiteral("BRUNI")),
                            Parte(GetNewIdParte(tpConvenuto, false), QStringLiteral("NERI"))};
    TDatiAvvocato A;
    A.Cognome = QStringLiteral("FERRI");
    A.Nome = QStringLiteral("LUCA");
    A.CodiceFiscale = QStringLiteral("FRRLCU70A01A944X");
    A.Recapito = {QStringLiteral("VIA ROMA 1"), QStringLiteral("00100"), QStringLiteral("ROMA"),
                  QStringLiteral("RM")};
    gNIRArAvvocati = {A};
    // A single title, held by the main creditor.
    gNIRArTitoli = {{gNIRAttorePrinc.IdParte, 11, QStringLiteral("Mutuo ipotecario n. 1")}};

    // The three debtors that the rights below take turns over.
    const QString Debitori[] = {gNIRConvenutoPrinc.IdParte, gNIRArAltriConvenuti[0].IdParte,
                                gNIRArAltriConvenuti[1].IdParte};
    // 50 goods, each with two cadastral entries and two rights, so the lists end at 50, 100 and
    // 100.
    for (int i = 0; i < 50; ++i) {
        TArBeniImmobilEle B;
        B.IdBene = GetNewIdBeniImm();
        B.Indirizzo = QStringLiteral("Via Garibaldi");
        B.NumeroCivico = QString::number(i + 1);
        B.Comune = QStringLiteral("Milano");
        B.Piano = QStringLiteral("3");
        B.Descrizione = QStringLiteral("Appartamento %1 con cantina").arg(i + 1);
        B.IdxTipoCatasto = 0;
        B.CodTipoCatasto = QStringLiteral("U");
        B.DesTipoCatasto = QStringLiteral("Urbano");
        B.Classato = true;
        B.IdxTipoClasse = 2;
        B.IdxTipoDenuncia = 0;
        B.IdxTipoArea = 4;
        B.CodTipoArea = QStringLiteral("M");
        B.DesTipoArea = QStringLiteral("Mq");
        // FromRaw takes a scaled value: 12345000 raw is 1234,5, a scale of 10000, so the 45000
        // rooms below read as 4,5.
        B.Area = Currency::FromRaw(12345000);   // 1234,5
        B.NumeroVani = Currency::FromRaw(45000);
        B.UnitaNegoziale = QStringLiteral("1");
        gNIRArBeniImmobil.append(B);
        // Both entries share sheet 10+i and parcel 123 and differ only by the next field, 1 and 2.
        for (int k = 0; k < 2; ++k)
            gNIRArCatasto.append({B.IdBene, QStringLiteral("A"), QString::number(10 + i),
                                  QStringLiteral("123"), QString(), QString::number(k + 1), QString(),
                                  QString()});
        // The two rights of a good go to two debtors in turn: for i = 4, 4 % 3 = 1 and 5 % 3 = 2,
        // giving BRUNI and NERI.
        gNIRArDiritti.append({Debitori[i % 3], B.IdBene, 0, QStringLiteral("1"), QStringLiteral("2")});
        gNIRArDiritti.append({Debitori[(i + 1) % 3], B.IdBene, 11, QStringLiteral("1"), QStringLiteral("2")});
    }
}

// The records of the note's pages as the run hands them to the print.
TRecordNota RecordDellaNota()
{
    // Each emplace gives an enforcement record that holds a default-built value, so all four are
    // present.
    TRecordNota N = RecordNotaDaModello();
    N.Esecuzioni.Titoli.emplace();
    N.Esecuzioni.BeniImmobil.emplace();
    N.Esecuzioni.Catasto.emplace();
    N.Esecuzioni.Diritti.emplace();
    return N;
}

// The first showing of a page of the run: created, shown, painted, closed.
template <class TPagina> void BM_PrimaMostra(benchmark::State &State)
{
    // The model is built once; every iteration then builds a fresh page from it, so each one
    // measures a first showing.
    NotaGrande();
    int Righe = 0;
    for (auto _ : State) {
        // With no parent the page is a top-level window, and it is destroyed at the end of each
        // iteration.
        TPagina P(nullptr);
        P.show();
        // Lets the events queued by show run before the page is repainted.
        QApplication::processEvents();
        P.repaint();
        P.hide();
        QApplication::processEvents();
        // Taken from the last iteration only; every iteration reads the same model, so the count
        // does not change.
        Righe = P.Lista->grLista->RowCount() - 1;
    }
    State.counters["rows"] = Righe;
}
BENCHMARK_TEMPLATE(BM_PrimaMostra, TFrmDlNIRTitoli)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_PrimaMostra, TFrmDlNIRBeniImmobil)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_PrimaMostra, TFrmDlNIRCatasto)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_PrimaMostra, TFrmDlNIRDiritti)->Unit(benchmark::kMillisecond);

// Answers nothing and shows nothing: the print alone is measured.
class TMuto final : public TKoInterazione {
public:
    // Every question gets its default answer D, so the print never waits on a user.
    int Messaggio(const QString &, const QStringList &, int D, int, const QString &) override { return D; }
    void MessaggioSemplice(const QString &) override { }
    void Clessidra(bool) override { }
    QString ApriFile(const QString &, const QString &, const QString &) override { return {}; }
    void ApriDocumento(const QString &) override { }
};

// The print step of the run, browser excluded: the note saved under its name, its
// images and both pages written into a print folder of its own.
void BM_Stampa(benchmark::State &State)
{
    TMuto Muto;
    // Installed before the model and the print are built, and removed at the end, before Muto
    // leaves scope.
    ImpostaInterazione(&Muto);
    NotaGrande();
    QTemporaryDir Lavoro;
    // The checkbox images are written once, untimed, into the folder that the options then point
    // to.
    ScriviImmaginiCheckBox(Lavoro.filePath(QStringLiteral("programma")));
    TOpzioniStampa O;
    O.CartellaImmagini = Lavoro.filePath(QStringLiteral("programma"));
    O.CartellaStampa = Lavoro.filePath(QStringLiteral("stampa"));
    // The browser is kept closed, so only the writing is timed.
    O.ApriBrowser = false;
    // Built once outside the loop: every iteration prints the same records to the same base name.
    const TRecordNota N = RecordDellaNota();
    const QString NoteBase = Lavoro.filePath(QStringLiteral("Immobiliare"));
    TEsitoStampa E;
    for (auto _ : State) {
        E = StampaNIR(N, NoteBase, O);
        benchmark::DoNotOptimize(E.TestoXML.data());
    }
    // Only the last print's result is checked and reported.
    if (!E.Completata) State.SkipWithError("print not completed");
    State.counters["images"] = E.NumImmagini;
    State.counters["xml_bytes"] = double(E.TestoXML.size());
    ImpostaInterazione(nullptr);
}
BENCHMARK(BM_Stampa)->Unit(benchmark::kMillisecond);

}   // namespace

int main(int argc, char **argv)
{
    // A platform that the user has set is kept; it must be in place before QApplication is built,
    // which reads it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication App(argc, argv);
    benchmark::Initialize(&argc, argv);
    // An argument that the benchmark library does not know ends the run with 1 before any case
    // runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
