// Reading the barcodes back with a decoder we did not write.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

// Every PDF417 symbol found in the picture, top to bottom (then left to right),
// as the exact bytes it carries.
QList<QByteArray> LeggiPDF417(const QImage &Immagine);

// One symbol image as the export writes it (no quiet zone): framed in white and
// enlarged before reading.
QList<QByteArray> LeggiPDF417DaFile(const QString &FileName);
