// Reading PDF417 symbols back with zxing-cpp, a decoder we did not write: every
// symbol the program draws must give back its exact bytes.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

#include <optional>

struct TLettura {
    QByteArray Dati;
    int SequenceIndex = -1;
    int SequenceSize = -1;
    QByteArray SequenceId;
};

// The picture in grey levels, with a white quiet zone of Margine pixels around it,
// then enlarged Scala times (each pixel a square of Scala x Scala).
QImage PreparaPerLettura(const QImage &Img, int Scala = 1, int Margine = 0);

// The only PDF417 symbol of a picture, prepared as above; Puro: the picture is the
// bare symbol. Nothing when no symbol reads.
std::optional<TLettura> LeggiSimbolo(const QImage &Img, int Scala = 1, int Margine = 0, bool Puro = false);

// Every PDF417 symbol found in the picture, top to bottom (then left to right),
// as the exact bytes it carries.
QList<QByteArray> LeggiPDF417(const QImage &Immagine);

class TPDF417;
// The symbol at its natural size with the control's own margins as quiet zone.
QImage ImmagineNaturale(TPDF417 &B);

// One symbol image as the export writes it (no quiet zone): framed in white and
// enlarged before reading.
QList<QByteArray> LeggiPDF417DaFile(const QString &FileName);
