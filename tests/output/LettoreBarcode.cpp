/*
 * Reads PDF417 symbols back with ZXing and returns each payload as raw bytes. LeggiPDF417DaFile
 * enlarges a symbol image threefold onto a white canvas with a 30-pixel margin, then hands it to
 * LeggiPDF417, which decodes in greyscale and orders symbols by row, then column.
 */
#include "LettoreBarcode.h"

#include <QPainter>

#include <ZXing/ReadBarcode.h>

#include <algorithm>

QList<QByteArray> LeggiPDF417(const QImage &Immagine)
{
    const QImage Grigia = Immagine.convertToFormat(QImage::Format_Grayscale8);
    ZXing::DecodeHints Hints;
    Hints.setFormats(ZXing::BarcodeFormat::PDF417);
    Hints.setTryHarder(true);
    // bytesPerLine is the stride because QImage pads each scanline to four bytes, and Grigia must
    // outlive Vista, which points into it.
    const ZXing::ImageView Vista(Grigia.constBits(), Grigia.width(), Grigia.height(), ZXing::ImageFormat::Lum,
                                 static_cast<int>(Grigia.bytesPerLine()));
    auto Risultati = ZXing::ReadBarcodes(Vista, Hints);
    std::sort(Risultati.begin(), Risultati.end(), [](const ZXing::Result &A, const ZXing::Result &B) {
        const auto PA = A.position().topLeft(), PB = B.position().topLeft();
        const int YA = std::min(PA.y, A.position().topRight().y);
        const int YB = std::min(PB.y, B.position().topRight().y);
        // Tops within 10 pixels count as one row and go by x: tops 100 and 108 compare by x, tops
        // 100 and 120 by y.
        if (std::abs(YA - YB) > 10)
            return YA < YB;
        return PA.x < PB.x;
    });
    QList<QByteArray> Pezzi;
    for (const ZXing::Result &R : Risultati)
        if (R.isValid())
            Pezzi.append(QByteArray(reinterpret_cast<const char *>(R.bytes().data()),
                                    static_cast<qsizetype>(R.bytes().size())));
    return Pezzi;
}

QList<QByteArray> LeggiPDF417DaFile(const QString &FileName)
{
    const QImage Simbolo(FileName);
    // A missing or unreadable file gives an empty list, like an image without symbols.
    if (Simbolo.isNull())
        return {};
    const int Scala = 3, Bordo = 30;
    QImage Tela(Simbolo.width() * Scala + 2 * Bordo, Simbolo.height() * Scala + 2 * Bordo,
                QImage::Format_Grayscale8);
    Tela.fill(Qt::white);
    QPainter P(&Tela);
    P.drawImage(QRect(Bordo, Bordo, Simbolo.width() * Scala, Simbolo.height() * Scala),
                Simbolo.convertToFormat(QImage::Format_Grayscale8));
    P.end();
    return LeggiPDF417(Tela);
}
