#pragma once
// Reading symbols back with zxing-cpp.
#include <QByteArray>
#include <QImage>
#include <QString>

#include <ostream>

#include <optional>

struct TLettura
{
    QByteArray Dati;
    int SequenceIndex = -1;
    int SequenceSize = -1;
    QByteArray SequenceId;
};

// Decodes the only PDF417 symbol of an image. Scale > 1 enlarges the image by
// that integer factor first; Margin adds a white quiet zone of that many pixels
// (before scaling).
std::optional<TLettura> Leggi(const QImage &Img, int Scale = 1, int Margin = 0, bool Pure = false);

class TPDF417;
// The symbol at its natural size with the control's own margins as quiet zone.
QImage ImmagineNaturale(TPDF417 &B);

// Random bytes, every value from 0 to 255 equally likely, from a fixed seed.
QByteArray ByteCasuali(int Length, quint32 Seed);

// Readable failure messages.
inline void PrintTo(const QString &S, std::ostream *Os)
{
    *Os << '"' << S.toStdString() << '"';
}
