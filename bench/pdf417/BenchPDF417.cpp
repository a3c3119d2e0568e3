// One 500-byte piece encoded and drawn into an 8-bit image: ours, libzint and
// zxing-cpp's writer on the same bytes. Then a whole 5,000-byte note split,
// encoded, drawn and written as BMP files.
//
// Settings: 10 data columns and error-correction level 0 where the writer lets
// us choose. zxing-cpp's MultiFormatWriter picks the columns itself (no column
// setting) and both peers choose their own compaction modes; ours always uses
// byte compaction, as the court's reader expects.
#include "Ctrls/KoBarCodePDF417.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>
#include <ZXing/ReadBarcode.h>

#ifdef NIR_CON_ZINT
#include <zint.h>
#endif

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

QByteArray Nota(int Lunghezza)
{
    // Note-like bytes: XML text with Latin-1 accents, as the pipeline hands over.
    const QByteArray riga = QString::fromUtf8("  <Parte Id=\"AT1\"><Cognome>Società Perù n° 12</Cognome>"
                                              "<CodiceFiscale>RSSMRA80A01H501U</CodiceFiscale></Parte>\n")
                                .toLatin1();
    QByteArray n;
    while (n.size() < Lunghezza)
        n += riga;
    return n.left(Lunghezza);
}

bool Legge(const uint8_t *Pixel, int W, int H, int Stride, const QByteArray &Atteso)
{
    const ZXing::ImageView v(Pixel, W, H, ZXing::ImageFormat::Lum, Stride);
    ZXing::DecodeHints h;
    h.setFormats(ZXing::BarcodeFormat::PDF417).setTryHarder(true).setIsPure(true);
    const ZXing::Result r = ZXing::ReadBarcode(v, h);
    return r.isValid()
        && QByteArray(reinterpret_cast<const char *>(r.bytes().data()), qsizetype(r.bytes().size()))
        == Atteso;
}

void BM_Pezzo_Nostro(benchmark::State &State)
{
    const QByteArray pezzo = Nota(500);
    {
        const QImage img = DisegnaBarcode(pezzo, 240, 130);
        if (!Legge(img.constBits(), img.width(), img.height(), int(img.bytesPerLine()), pezzo))
            State.SkipWithError("our symbol does not read back");
    }
    for (auto _ : State) {
        QImage img = DisegnaBarcode(pezzo, 240, 130);
        benchmark::DoNotOptimize(img.constBits());
    }
    State.SetBytesProcessed(int64_t(State.iterations()) * pezzo.size());
}
BENCHMARK(BM_Pezzo_Nostro);

#ifdef NIR_CON_ZINT
// libzint: PDF417, level 0, 10 columns, binary input, 1 pixel per module, its
// one-byte-per-pixel buffer turned into grey levels.
std::vector<uint8_t> Zint(const QByteArray &Pezzo, int &W, int &H, bool &Ok)
{
    zint_symbol *s = ZBarcode_Create();
    s->symbology = BARCODE_PDF417;
    s->option_1 = 0;
    s->option_2 = 10;
    s->input_mode = DATA_MODE;
    s->scale = 0.5f;
    s->output_options = OUT_BUFFER_INTERMEDIATE;
    std::vector<uint8_t> out;
    Ok = ZBarcode_Encode_and_Buffer(s, reinterpret_cast<const unsigned char *>(Pezzo.constData()),
                                    int(Pezzo.size()), 0)
        < ZINT_ERROR;
    if (Ok) {
        W = s->bitmap_width;
        H = s->bitmap_height;
        out.resize(size_t(W) * size_t(H));
        for (size_t i = 0; i < out.size(); ++i)
            out[i] = s->bitmap[i] == '1' ? 0 : 255;
    }
    ZBarcode_Delete(s);
    return out;
}

void BM_Pezzo_Zint(benchmark::State &State)
{
    const QByteArray pezzo = Nota(500);
    int w = 0, h = 0;
    bool ok = false;
    {
        const std::vector<uint8_t> img = Zint(pezzo, w, h, ok);
        if (!ok || !Legge(img.data(), w, h, w, pezzo))
            State.SkipWithError("libzint symbol does not read back");
        State.counters["width"] = w;
        State.counters["height"] = h;
    }
    for (auto _ : State) {
        std::vector<uint8_t> img = Zint(pezzo, w, h, ok);
        benchmark::DoNotOptimize(img.data());
    }
    State.SetBytesProcessed(int64_t(State.iterations()) * pezzo.size());
}
BENCHMARK(BM_Pezzo_Zint);
#endif

// zxing-cpp: MultiFormatWriter for PDF417, level 0, Latin-1 so that every byte is
// one character; its bit matrix turned into an 8-bit image.
ZXing::Matrix<uint8_t> ZXingScrive(const std::wstring &Testo)
{
    const ZXing::BitMatrix m = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::PDF417)
                                   .setEncoding(ZXing::CharacterSet::ISO8859_1)
                                   .setEccLevel(0)
                                   .setMargin(0)
                                   .encode(Testo, 0, 0);
    return ZXing::ToMatrix<uint8_t>(m);
}

void BM_Pezzo_ZXing(benchmark::State &State)
{
    const QByteArray pezzo = Nota(500);
    std::wstring testo;
    for (char c : pezzo)
        testo.push_back(wchar_t(uint8_t(c)));
    {
        const ZXing::Matrix<uint8_t> img = ZXingScrive(testo);
        if (!Legge(img.data(), img.width(), img.height(), img.width(), pezzo))
            State.SkipWithError("zxing-cpp symbol does not read back");
        State.counters["width"] = img.width();
        State.counters["height"] = img.height();
    }
    for (auto _ : State) {
        ZXing::Matrix<uint8_t> img = ZXingScrive(testo);
        benchmark::DoNotOptimize(img.data());
    }
    State.SetBytesProcessed(int64_t(State.iterations()) * pezzo.size());
}
BENCHMARK(BM_Pezzo_ZXing);

// A whole note of 5,000 bytes: 10 pieces, 10 images, 10 BMP files, written as
// the print pipeline does (a unique name for each printout, so no file is
// overwritten). The files are removed outside the timing.
void BM_Nota5000_File(benchmark::State &State)
{
    const QByteArray nota = Nota(5000);
    QTemporaryDir dir;
    for (auto _ : State) {
        QString nome = QStringLiteral("DAZAVUZI");
        QString errore;
        if (GetBarcodeNIR(dir.path(), nota, nome, true, true, errore) != 10) {
            State.SkipWithError("the note was not written");
            break;
        }
        State.PauseTiming();
        for (int i = 1; i <= 10; ++i)
            QFile::remove(QDir(dir.path()).filePath(nome + QString::number(i) + QStringLiteral(".bmp")));
        State.ResumeTiming();
    }
    State.SetBytesProcessed(int64_t(State.iterations()) * nota.size());
}
BENCHMARK(BM_Nota5000_File)->Unit(benchmark::kMicrosecond);

// The same note without the files: what the encoder and painter cost alone.
void BM_Nota5000_SoloImmagini(benchmark::State &State)
{
    const QByteArray nota = Nota(5000);
    for (auto _ : State)
        for (const QByteArray &p : DividiString(nota, 500)) {
            QImage img = DisegnaBarcode(p, 240, 130);
            benchmark::DoNotOptimize(img.constBits());
        }
    State.SetBytesProcessed(int64_t(State.iterations()) * nota.size());
}
BENCHMARK(BM_Nota5000_SoloImmagini)->Unit(benchmark::kMicrosecond);

}   // namespace

BENCHMARK_MAIN();
