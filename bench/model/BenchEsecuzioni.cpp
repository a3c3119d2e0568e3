// A large seizure of immovables: 20 parties, 50 goods with their cadastral entries
// and the debtors' rights over them. Building and serialising its final text, and
// reading that text back into the model; walking its steps.
//
// Every case builds the note afresh and writes it once, untimed, checking that it
// is the whole note: a case then measures the same work from the same state alone
// as after the others. (What ran before matters: the C library's allocator keeps
// the heap it was given only once a large block has been freed; until then, each
// document built and freed costs its pages again.)
#include "Src/model/FormDlGenericNIRDati.h"
#include "Src/model/NIRXml.h"
#include "Src/model/RecordNota.h"
#include "Src/model/RecordPagine.h"
#include "Src/model/esecuzioni/NIRLetturaEsecuzioni.h"
#include "Src/model/passi/Passi.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>
#include <string>

namespace {

TValoriParte Parte(int i)
{
    TValoriParte P;
    SvuotaValoriParte(P);
    P.Cognome = QStringLiteral("COGNOME %1 D'ANGELÒ").arg(i);
    P.Nome = QStringLiteral("NOME %1").arg(i);
    P.IdxNatura = 0;
    P.CodNatura = QStringLiteral("PFI");
    P.DataNascita = QStringLiteral("19700315");
    P.LuogoNascita = QStringLiteral("ROMA");
    P.Indirizzo = QStringLiteral("VIA APPIA NUOVA %1").arg(i);
    P.Comune = QStringLiteral("ROMA");
    P.Provincia = QStringLiteral("RM");
    P.CodiceFiscale = QStringLiteral("RSSMRA70C15H501Z");
    return P;
}

void Aggiungi(TTipoParteNIR Lato, TValoriParte &Princ, TArValoriParte &Altri, int i)
{
    TValoriParte P = Parte(i);
    if (Princ.IdParte.isEmpty()) {
        P.IdParte = GetNewIdParte(Lato, true);
        Princ = P;
    } else {
        P.IdParte = GetNewIdParte(Lato, false);
        Altri.append(P);
    }
}

void NotaGrande()
{
    PulisciNIR();
    ResetIdNIR();
    gNIRSistema = QStringLiteral("SIEC");
    gNIRCodOggetto = QStringLiteral("610001");
    gNIRCodUfficio = QStringLiteral("0580910099");
    gNIRCodTipoParte = TTipoParteCitazione::Attore;
    gNIRValoreControversia = Currency::FromInt(250000);
    gNIRDatePrecetto.DataNotificaPrecetto = QStringLiteral("20240105");
    gNIRDatePrecetto.ImportoPrecetto = Currency::FromInt(250000);
    gNIRDatePrecetto.NumeroPignoramento = QStringLiteral("1234");
    gNIRDatePrecetto.DataNotificaPignoramento = QStringLiteral("20240210");
    gNIRContribUni.Tipo = 1;
    gNIRContribUni.Importo = Currency::FromInt(278);

    int n = 0;
    for (int i = 0; i < 6; ++i)
        Aggiungi(tpAttore, gNIRAttorePrinc, gNIRArAltriAttori, ++n);
    for (int i = 0; i < 10; ++i)
        Aggiungi(tpConvenuto, gNIRConvenutoPrinc, gNIRArAltriConvenuti, ++n);
    for (int i = 0; i < 2; ++i)
        Aggiungi(tpCustode, gNIRCustodePrinc, gNIRArAltriCustodi, ++n);
    for (int i = 0; i < 2; ++i)
        Aggiungi(tpTerzoPignorato, gNIRTerzoPignoratoPrinc, gNIRArAltriTerziPignorati, ++n);

    for (int i = 0; i < 3; ++i) {
        TDatiAvvocato A;
        A.Cognome = QStringLiteral("AVVOCATO %1").arg(i);
        A.Nome = QStringLiteral("LUCA");
        A.CodiceFiscale = QStringLiteral("BNCLCU70A01H501X");
        A.TesseraNumero = QStringLiteral("12345");
        A.Recapito = {QStringLiteral("VIA ROMA 1"), QStringLiteral("00100"), QStringLiteral("ROMA"),
                      QStringLiteral("RM")};
        gNIRArAvvocati.append(A);
    }
    for (int i = 0; i < 5; ++i)
        gNIRArTitoli.append({i == 0 ? gNIRAttorePrinc.IdParte : gNIRArAltriAttori[i - 1].IdParte, i,
                             QStringLiteral("Decreto ingiuntivo n. %1/2023").arg(i)});

    const QString Debitori[] = {gNIRConvenutoPrinc.IdParte, gNIRArAltriConvenuti[0].IdParte,
                                gNIRArAltriConvenuti[4].IdParte};
    for (int i = 0; i < 50; ++i) {
        TArBeniImmobilEle B;
        B.IdBene = GetNewIdBeniImm();
        B.Indirizzo = QStringLiteral("Via Garibaldi");
        B.NumeroCivico = QString::number(i + 1);
        B.Comune = QStringLiteral("Milano");
        B.Scala = QStringLiteral("B");
        B.Interno = QString::number(i);
        B.Piano = QStringLiteral("3");
        B.Descrizione = QStringLiteral("Appartamento con cantina e box, città");
        B.IdxTipoCatasto = 0;
        B.Classato = i % 2 == 0;
        B.IdxTipoClasse = 2;
        B.IdxTipoDenuncia = 1;
        B.NumeroDenuncia = QStringLiteral("5678");
        B.AnnoDenuncia = QStringLiteral("2001");
        B.DataDenuncia = QStringLiteral("20010312");
        B.IdxTipoArea = 4;
        B.Area = Currency::FromRaw(955000);
        B.NumeroVani = Currency::FromRaw(45000);
        B.MetriCubi = Currency::FromInt(300);
        B.UnitaNegoziale = QStringLiteral("1");
        gNIRArBeniImmobil.append(B);
        for (int k = 0; k < 2; ++k)
            gNIRArCatasto.append({B.IdBene, QStringLiteral("A"), QString::number(10 + i),
                                  QStringLiteral("123"), QString(), QString::number(k + 1), QString(),
                                  QString()});
        gNIRArDiritti.append({Debitori[i % 3], B.IdBene, 0, QStringLiteral("1"), QStringLiteral("2")});
        gNIRArDiritti.append({Debitori[(i + 1) % 3], B.IdBene, 11, QStringLiteral("1"), QStringLiteral("2")});
    }
}

TRecordNota Nota()
{
    TRecordNota N = RecordNotaDaModello();
    N.Esecuzioni = RecordEsecuzioniDaModello();
    return N;
}

// The size of the final text of this note.
constexpr qsizetype ByteNota = 150404;

bool ModelloCompleto()
{
    return gNIRArAltriAttori.size() == 5 && gNIRArAltriConvenuti.size() == 9 && gNIRArAvvocati.size() == 3
        && gNIRArTitoli.size() == 5 && gNIRArBeniImmobil.size() == 50 && gNIRArCatasto.size() == 100
        && gNIRArDiritti.size() == 100;
}

// A fresh note, written once and checked; false (and the case stops) when the
// model or the text is not the whole note.
bool Prepara(benchmark::State &State, TRecordNota &N, QByteArray &Testo)
{
    NotaGrande();
    N = Nota();
    Testo = GetTestoFinaleNota(N);
    if (!ModelloCompleto() || Testo.size() != ByteNota) {
        State.SkipWithError("the note is not the whole note");
        return false;
    }
    State.counters["byte"] = double(Testo.size());
    return true;
}

void BM_ScritturaNotaSIEC(benchmark::State &State)
{
    TRecordNota N;
    QByteArray Testo;
    if (!Prepara(State, N, Testo)) return;
    for (auto _ : State) {
        const QByteArray T = GetTestoFinaleNota(N);
        benchmark::DoNotOptimize(T.constData());
    }
}
BENCHMARK(BM_ScritturaNotaSIEC)->Unit(benchmark::kMicrosecond);

void BM_LetturaNotaSIEC(benchmark::State &State)
{
    TRecordNota N;
    QByteArray Testo;
    if (!Prepara(State, N, Testo)) return;
    for (auto _ : State) {
        PulisciNIR();
        ResetIdNIR();
        const bool Letta = ParseXMLNIR_SIEC(Testo);
        benchmark::DoNotOptimize(Letta);
    }
    if (!ModelloCompleto()) State.SkipWithError("the note was not read back whole");
}
BENCHMARK(BM_LetturaNotaSIEC)->Unit(benchmark::kMicrosecond);

// Every step of the note's run seeded, validated and confirmed without a window:
// what the check of a saved note and the reprint do before printing.
void BM_PassiNotaSIEC(benchmark::State &State)
{
    TRecordNota N;
    QByteArray Testo;
    if (!Prepara(State, N, Testo)) return;
    QList<TRifiutoNota> Rifiuti;
    PercorriPassi(&Rifiuti);
    State.counters["rifiuti"] = double(Rifiuti.size());
    for (auto _ : State) {
        Rifiuti.clear();
        const TRecordNota R = PercorriPassi(&Rifiuti);
        benchmark::DoNotOptimize(R.Esecuzioni.Diritti.has_value());
    }
    if (!ModelloCompleto()) State.SkipWithError("the steps changed the note");
}
BENCHMARK(BM_PassiNotaSIEC)->Unit(benchmark::kMicrosecond);

}   // namespace

// The same two paths step by step, to tell where the time goes.
namespace {

void BM_Passo_CostruzioneDocumento(benchmark::State &State)
{
    TRecordNota N;
    QByteArray Testo;
    if (!Prepara(State, N, Testo)) return;
    for (auto _ : State) {
        auto D = GetDocumentXML(N);
        benchmark::DoNotOptimize(D.get());
    }
}
BENCHMARK(BM_Passo_CostruzioneDocumento)->Unit(benchmark::kMicrosecond);

void BM_Passo_Serializzazione(benchmark::State &State)
{
    TRecordNota N;
    QByteArray Testo;
    if (!Prepara(State, N, Testo)) return;
    const auto D = GetDocumentXML(N);
    for (auto _ : State) {
        QByteArray T = WriteXmlToString(D.get());
        benchmark::DoNotOptimize(T.constData());
    }
}
BENCHMARK(BM_Passo_Serializzazione)->Unit(benchmark::kMicrosecond);

// The peer: pugixml's own writer on the same document, indented by two blanks and
// encoded in ISO-8859-1 as ours (its form differs in details: a text element is
// not kept on one line with its element when it is mixed, the declaration).
void BM_Passo_SerializzazionePugixml(benchmark::State &State)
{
    TRecordNota N;
    QByteArray Testo;
    if (!Prepara(State, N, Testo)) return;
    const auto D = GetDocumentXML(N);
    struct TScrittore : pugi::xml_writer {
        std::string Testo;
        void write(const void *Dati, size_t Byte) override
        {
            Testo.append(static_cast<const char *>(Dati), Byte);
        }
    };
    qsizetype Byte = 0;
    for (auto _ : State) {
        TScrittore W;
        D->Dom().save(W, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_latin1);
        Byte = qsizetype(W.Testo.size());
        benchmark::DoNotOptimize(W.Testo.data());
    }
    State.counters["byte"] = double(Byte);
}
BENCHMARK(BM_Passo_SerializzazionePugixml)->Unit(benchmark::kMicrosecond);

void BM_Passo_TestoFinale(benchmark::State &State)
{
    TRecordNota N;
    QByteArray Testo;
    if (!Prepara(State, N, Testo)) return;
    const QByteArray T = WriteXmlToString(GetDocumentXML(N).get());
    for (auto _ : State) {
        QByteArray F = TestoFinaleXML(T);
        benchmark::DoNotOptimize(F.constData());
    }
}
BENCHMARK(BM_Passo_TestoFinale)->Unit(benchmark::kMicrosecond);

void BM_Passo_AnalisiXml(benchmark::State &State)
{
    TRecordNota N;
    QByteArray Testo;
    if (!Prepara(State, N, Testo)) return;
    for (auto _ : State) {
        auto D = ReadXmlFromString(Testo);
        benchmark::DoNotOptimize(D.get());
    }
}
BENCHMARK(BM_Passo_AnalisiXml)->Unit(benchmark::kMicrosecond);

}   // namespace

BENCHMARK_MAIN();
