#pragma once
// Export of a text as PDF417 symbols saved as 8-bit BMP files, one per piece.
#include "KoPDF417.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

#include <memory>

using TArrayByteString = QList<QByteArray>;

// Consecutive runs of PieceLength bytes, the last one shorter; a text no longer
// than PieceLength is one piece. Pieces are cut by bytes, not by characters.
TArrayByteString DividiString(const QByteArray &Text, int PieceLength);

// A symbol with the settings of the export: binary mode, 10 columns, level 0,
// 1-pixel modules, 3-pixel rows with one pixel shaved, no margins.
std::unique_ptr<TKoPDF417> CreateBarcode(const QByteArray &Text);

// The symbol of one piece drawn into an 8-bit image of Width x Height (white
// background, black bars).
QImage DisegnaBarcode(const QByteArray &Piece, int Width, int Height);

// Writes an 8-bit (indexed) image as a BMP file of 8 bits per pixel. The file
// appears whole or not at all. Answers false with the reason in ErrorMessage.
bool SalvaBmp8(const QImage &Image, const QString &FileName, QString &ErrorMessage);

// Writes Folder/Name<i>.bmp for each piece and answers how many, 0 on failure
// (ErrorMessage tells why; files already written stay). With AddUniqueNumber a
// number is appended to Name, which returns changed.
int GetBarcodePDF417(const QString &Folder, const QByteArray &Source, QString &Name, bool AddUniqueNumber,
                     bool BmpFormat, int PieceLength, int Width, int Height, QString &ErrorMessage);

// The note's images: pieces of 500 bytes, 240 x 130 pixels.
int GetBarcodeNIR(const QString &Folder, const QByteArray &Source, QString &Name, bool AddUniqueNumber,
                  bool BmpFormat, QString &ErrorMessage);
