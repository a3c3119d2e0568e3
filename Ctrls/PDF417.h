#pragma once
// The PDF417 encoder and painter of the program: holds the text to encode, turns
// it into codewords with error correction and paints the symbol row by row on any
// canvas it is given (a QPainter, or an 8-bit image written directly).
#include <QByteArray>
#include <QColor>
#include <QObject>
#include <QString>

#include <cstdint>
#include <vector>

class QImage;
class QPainter;

enum TEncoding { PDF_BINARY = 0, PDF_TEXT = 1, PDF_NUMERIC = 2 };

using TVector = std::vector<int32_t>;
using TByteVector = QByteArray;

class TPDF417Canvas;

class TPDF417 : public QObject {
    Q_OBJECT

public:
    explicit TPDF417(QObject *Owner = nullptr);
    ~TPDF417() override;

    // Settings; a change takes effect at the next paint.
    bool AutoFit = true;
    int offsetX = 0;
    int offsetY = 0;
    QByteArray Code = "This is a PDF417 Barcode";
    int PDFMacroSegmentCount = -1;
    bool PDFTruncated = false;
    bool MacroPDFLastSegment = false;
    QByteArray PDFMacroFileName;
    TEncoding PDFMode = PDF_BINARY;
    int PDFMacroSegment = -1;
    QByteArray PDFMacroFileId;
    QByteArray PDFMacroTimeStamp;
    QByteArray PDFMacroSender;
    QByteArray PDFMacroAddresse;
    int PDFMacroFileSize = 0;
    int PDFMaxRows = 0;
    int PDFRows = 0;
    int PDFColumns = 10;
    int PDFECLevel = 0;
    int HorizontalPixelShaving = 0;
    int VerticalPixelShaving = 0;
    int TopMargin = 10;
    int LeftMargin = 10;
    int BarWidthPixels = 1;
    int BarHeightPixels = 7;
    QColor BackColor = QColor(Qt::white);
    QColor BarColor = QColor(Qt::black);

    // The control's size.
    int Width = 200;
    int Height = 200;
    void SetBounds(int AWidth, int AHeight)
    {
        Width = AWidth;
        Height = AHeight;
    }

    // Pen position after the last paint: right edge of the last row, bottom of
    // the symbol.
    int CurrentX() const { return FCurrentX; }
    int CurrentY() const { return FCurrentY; }

    // Builds the symbol from Code and paints it at (LeftMargin + offsetX,
    // TopMargin + offsetY). The image overload writes 8-bit images (indexed or
    // grey) directly and hands every other format to a QPainter.
    void paintBarcode(QPainter &Canvas);
    void paintBarcode(QImage &Canvas);
    // Paints the symbol stretched over the control's area.
    void paintBarcodeAutoSize(QPainter &Canvas);
    // The control painting itself on the area (0, 0, Width, Height).
    virtual void Paint(QPainter &Canvas);

    // Macro PDF417: splits Code into segments (start offsets) and sets
    // PDFMacroSegmentCount. Answers false when some data could not be laid out.
    void resetMacroPDF();
    bool prepareMacroPDF();

    // Builds the codewords without painting. Answers false when the data cannot
    // be laid out; LayoutError() then holds the message the paint would draw.
    bool BuildCodewords();
    // What the last build produced.
    const TVector &Codewords() const { return FCodewords; }
    int Rows() const { return FRows; }
    int Columns() const { return FColumns; }
    QString LayoutError() const { return FLayoutError; }
    int MacroSegmentStart(int Segment) const;

    static constexpr int MaxMacroSegments = 5000;

    // Generator coefficients of the error correction at a level 0..8, lowest
    // order first (2^(level+1) of them).
    static const TVector &CoefficientiRS(int Level);
    // Error-correction codewords of Data at a level, highest order first.
    static TVector CalcolaRS(const TVector &Data, int Level);
    // Codeword values of text compaction (no latch) and of numeric compaction of
    // a run of digits (no latch), as used in the symbol and its control block.
    static TVector CompattaTesto(const QByteArray &Testo);
    static TVector CompattaNumeri(const QByteArray &Cifre);

private:
    bool Costruisci(bool Preparazione);
    TVector BloccoMacro() const;
    void Dipingi(TPDF417Canvas &Canvas);

    TVector FCodewords;
    int FRows = 0;
    int FColumns = 0;
    int FLevel = 0;
    QString FLayoutError;
    int FCurrentX = 0;
    int FCurrentY = 0;
    std::vector<int> FMacroStart;
};
