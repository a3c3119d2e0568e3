/*
 * Reads the byte payloads of PDF417 symbols back from pictures with zxing-cpp. Each picture is
 * first turned into 8-bit grey, optionally framed in white and enlarged by PreparaPerLettura, then
 * handed to the decoder as a luminance view of the same buffer, so that picture must stay alive
 * during decoding. LeggiSimbolo reads one symbol with its structured-append fields, LeggiPDF417
 * reads every symbol and puts them in reading order, and ImmagineNaturale draws a TPDF417 at the
 * size its own painting reaches.
 */
#include "LettoreBarcode.h"

#include "Ctrls/PDF417.h"

#include <ZXing/ReadBarcode.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

ZXing::DecodeHints Opzioni()
{
    ZXing::DecodeHints Hints;
    Hints.setFormats(ZXing::BarcodeFormat::PDF417);
    Hints.setTryHarder(true);
    return Hints;
}

// A view of a picture already in grey levels.
ZXing::ImageView Vista(const QImage &Grigia)
{
    // The stride is bytesPerLine, not the width, because QImage pads each row to 4 bytes: a width
    // of 5 gives 8.
    return ZXing::ImageView(Grigia.constBits(), Grigia.width(), Grigia.height(), ZXing::ImageFormat::Lum,
                            int(Grigia.bytesPerLine()));
}

QByteArray Bytes(const ZXing::Result &R)
{
    const ZXing::ByteArray &B = R.bytes();
    // The raw bytes are taken rather than the text, so non-text bytes come back unchanged.
    return QByteArray(reinterpret_cast<const char *>(B.data()), qsizetype(B.size()));
}

}   // namespace

QImage PreparaPerLettura(const QImage &Img, int Scala, int Margine)
{
    QImage G = Img.convertToFormat(QImage::Format_Grayscale8);
    if (Margine > 0) {
        // With Margine 10 a 100×40 picture becomes 120×60, row y copied into row y+10 starting at
        // column 10.
        QImage M(G.width() + 2 * Margine, G.height() + 2 * Margine, QImage::Format_Grayscale8);
        M.fill(255);
        for (int y = 0; y < G.height(); ++y)
            std::memcpy(M.scanLine(y + Margine) + Margine, G.constScanLine(y), size_t(G.width()));
        G = M;
    }
    if (Scala > 1)
        G = G.scaled(G.width() * Scala, G.height() * Scala, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return G;
}

std::optional<TLettura> LeggiSimbolo(const QImage &Img, int Scala, int Margine, bool Puro)
{
    const QImage G = PreparaPerLettura(Img, Scala, Margine);
    ZXing::DecodeHints Hints = Opzioni();
    Hints.setTryRotate(false);
    Hints.setIsPure(Puro);
    const ZXing::Result R = ZXing::ReadBarcode(Vista(G), Hints);
    if (!R.isValid()) return std::nullopt;
    TLettura L;
    L.Dati = Bytes(R);
    L.SequenceIndex = R.sequenceIndex();
    L.SequenceSize = R.sequenceSize();
    L.SequenceId = QByteArray::fromStdString(R.sequenceId());
    return L;
}

QList<QByteArray> LeggiPDF417(const QImage &Immagine)
{
    const QImage G = PreparaPerLettura(Immagine);
    auto Risultati = ZXing::ReadBarcodes(Vista(G), Opzioni());
    // Corners within 10 pixels in height count as one row and are ordered by x: tops 100 and 105
    // go by x, 100 and 120 put the first one first.
    std::sort(Risultati.begin(), Risultati.end(), [](const ZXing::Result &A, const ZXing::Result &B) {
        const auto PA = A.position().topLeft(), PB = B.position().topLeft();
        const int YA = std::min(PA.y, A.position().topRight().y);
        const int YB = std::min(PB.y, B.position().topRight().y);
        if (std::abs(YA - YB) > 10) return YA < YB;
        return PA.x < PB.x;
    });
    QList<QByteArray> Pezzi;
    for (const ZXing::Result &R : Risultati)
        if (R.isValid()) Pezzi.append(Bytes(R));
    return Pezzi;
}

QList<QByteArray> LeggiPDF417DaFile(const QString &FileName)
{
    const QImage Simbolo(FileName);
    if (Simbolo.isNull()) return {};
    // The file's picture is framed by 10 and enlarged 3 times here; LeggiPDF417 then prepares it
    // again with defaults, which only converts it to grey.
    return LeggiPDF417(PreparaPerLettura(Simbolo, 3, 10));
}

QImage ImmagineNaturale(TPDF417 &B)
{
    // The first paint on a 1×1 picture is only there to read back CurrentX and CurrentY; the real
    // picture adds the margins, never smaller than 1×1.
    QImage prova(1, 1, QImage::Format_Grayscale8);
    B.paintBarcode(prova);
    QImage img(std::max(1, B.CurrentX() + B.LeftMargin), std::max(1, B.CurrentY() + B.TopMargin),
               QImage::Format_Grayscale8);
    B.SetBounds(img.width(), img.height());
    B.paintBarcode(img);
    return img;
}
