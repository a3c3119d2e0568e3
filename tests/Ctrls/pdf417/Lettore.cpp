/*
 * These are the decoding and data helpers for the PDF417 tests. Leggi turns any QImage into an
 * 8-bit grey buffer, optionally pads and enlarges it, and hands it to zxing-cpp restricted to
 * PDF417. ImmagineNaturale paints a TPDF417 into an image sized from a first scratch paint.
 * ByteCasuali makes reproducible bytes from a seed.
 */
#include "Lettore.h"

#include "PDF417.h"

#include <QPainter>
#include <QRandomGenerator>

#include <algorithm>

#include <ZXing/ReadBarcode.h>

std::optional<TLettura> Leggi(const QImage &Img, int Scale, int Margin, bool Pure)
{
    QImage g = Img.convertToFormat(QImage::Format_Grayscale8);
    if (Margin > 0) {
        // The margin is added before scaling, so it is enlarged along with the symbol.
        QImage m(g.width() + 2 * Margin, g.height() + 2 * Margin, QImage::Format_Grayscale8);
        m.fill(255);
        for (int y = 0; y < g.height(); ++y)
            std::memcpy(m.scanLine(y + Margin) + Margin, g.constScanLine(y), size_t(g.width()));
        g = m;
    }
    if (Scale > 1)
        g = g.scaled(g.width() * Scale, g.height() * Scale, Qt::IgnoreAspectRatio,
                     Qt::FastTransformation);
    // bytesPerLine is passed as the row stride because Qt pads scan lines, so the raw width cannot
    // be used to step between rows.
    const ZXing::ImageView vista(g.constBits(), g.width(), g.height(), ZXing::ImageFormat::Lum,
                                 int(g.bytesPerLine()));
    ZXing::DecodeHints opzioni;
    opzioni.setFormats(ZXing::BarcodeFormat::PDF417);
    opzioni.setTryHarder(true);
    opzioni.setTryRotate(false);
    opzioni.setIsPure(Pure);
    const ZXing::Result r = ZXing::ReadBarcode(vista, opzioni);
    if (!r.isValid())
        return std::nullopt;
    TLettura l;
    const ZXing::ByteArray &b = r.bytes();
    l.Dati = QByteArray(reinterpret_cast<const char *>(b.data()), qsizetype(b.size()));
    l.SequenceIndex = r.sequenceIndex();
    l.SequenceSize = r.sequenceSize();
    l.SequenceId = QByteArray::fromStdString(r.sequenceId());
    return l;
}

QImage ImmagineNaturale(TPDF417 &B)
{
    QImage prova(1, 1, QImage::Format_Grayscale8);
    // This first paint into a 1x1 scratch image is done only so that CurrentX and CurrentY can be
    // read to size the real image.
    B.paintBarcode(prova);
    // The extent plus the left and top margins gives the image size, never below 1 pixel in either
    // direction.
    QImage img(std::max(1, B.CurrentX() + B.LeftMargin), std::max(1, B.CurrentY() + B.TopMargin),
               QImage::Format_Grayscale8);
    B.SetBounds(img.width(), img.height());
    B.paintBarcode(img);
    return img;
}

QByteArray ByteCasuali(int Length, quint32 Seed)
{
    // The same seed always gives the same bytes, so failures can be reproduced.
    QRandomGenerator g(Seed);
    QByteArray b(Length, '\0');
    for (int i = 0; i < Length; ++i)
        b[i] = char(g.bounded(256));
    return b;
}
