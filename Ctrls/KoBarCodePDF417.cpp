/*
 * Cuts a byte string into pieces, draws each piece as a PDF417 symbol in an 8-bit gray image and
 * saves it as an uncompressed 8-bit BMP named Name plus a 1-based piece number. GetBarcodePDF417
 * drives the path: it checks its inputs, may append a number to Name, splits with DividiString,
 * draws with DisegnaBarcode (whose symbol comes from CreateBarcode) and saves with SalvaBmp8,
 * stopping at the first failure. SalvaBmp8 builds the whole file in memory and writes it under a
 * ".part" name before renaming it onto the target. Failures come back as 0 or false with a
 * message.
 */
#include "KoBarCodePDF417.h"

#include "KoCartelleUtente.h"

#include <QDate>
#include <QDateTime>
#include <QRandomGenerator>
#include <QFile>
#include <QTime>

#include <cerrno>
#include <cstring>
#include <exception>
#include <filesystem>
#include <stdexcept>

namespace {

// Index i is gray level i, so 0 is black and 255 white; built once on first use and shared.
const QList<QRgb> &TavolozzaGrigi()
{
    static const QList<QRgb> t = [] {
        QList<QRgb> v;
        v.reserve(256);
        for (int i = 0; i < 256; ++i)
            v.append(qRgb(i, i, i));
        return v;
    }();
    return t;
}

// Little-endian as the BMP headers need it: 0x1234 goes out as 0x34, then 0x12.
void Scrivi16(char *&p, uint16_t v)
{
    *p++ = char(v & 0xff);
    *p++ = char(v >> 8);
}

void Scrivi32(char *&p, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        *p++ = char((v >> (8 * i)) & 0xff);
}

// Number that keeps the file names of two printouts apart: a random part plus
// the day count (days since 1 January of year 1, plus one) and the milliseconds
// since midnight.
qint64 NumeroUnivoco()
{
    const QDateTime adesso = QDateTime::currentDateTime();
    const qint64 casuale = QRandomGenerator::global()->bounded(2147483647);
    const qint64 giorni = QDate(1, 1, 1).daysTo(adesso.date()) + 1;
    const qint64 ms = adesso.time().msecsSinceStartOfDay();
    return casuale + giorni + ms;
}

}   // namespace

TArrayByteString DividiString(const QByteArray &Text, int PieceLength)
{
    TArrayByteString pezzi;
    // A PieceLength below 1, or a text that fits, gives the whole text as a single piece; an empty
    // text gives one empty piece.
    if (PieceLength < 1 || Text.size() <= PieceLength) {
        pezzi.append(Text);
        return pezzi;
    }
    // Ceiling division: 1200 bytes at 500 gives pieces of 500, 500 and 200.
    pezzi.reserve((Text.size() + PieceLength - 1) / PieceLength);
    for (qsizetype i = 0; i < Text.size(); i += PieceLength)
        pezzi.append(Text.mid(i, PieceLength));
    return pezzi;
}

std::unique_ptr<TKoPDF417> CreateBarcode(const QByteArray &Text)
{
    auto b = std::make_unique<TKoPDF417>();
    b->Code = Text;
    b->PDFMode = PDF_BINARY;
    b->PDFColumns = 10;
    b->PDFRows = 0;
    b->PDFECLevel = 0;
    b->BarWidthPixels = 1;
    b->BarHeightPixels = 3;
    b->VerticalPixelShaving = 1;
    b->TopMargin = 0;
    b->LeftMargin = 0;
    b->offsetX = 0;
    return b;
}

QImage DisegnaBarcode(const QByteArray &Piece, int Width, int Height)
{
    if (Width <= 0 || Height <= 0) return {};
    QImage img(Width, Height, QImage::Format_Indexed8);
    if (img.isNull()) return img;
    img.setColorTable(TavolozzaGrigi());
    // With the gray palette index 255 is white, the background the bars are painted on.
    img.fill(255);
    const auto barcode = CreateBarcode(Piece);
    barcode->SetBounds(Width, Height);
    barcode->paintBarcode(img);
    return img;
}

bool SalvaBmp8(const QImage &Image, const QString &FileName, QString &ErrorMessage)
{
    // Any other format is mapped onto the gray palette, so every pixel byte written below is a
    // palette index.
    const QImage img = Image.format() == QImage::Format_Indexed8
        ? Image
        : Image.convertToFormat(QImage::Format_Indexed8, TavolozzaGrigi());
    if (img.isNull()) {
        ErrorMessage = QStringLiteral("immagine vuota");
        return false;
    }
    const int w = img.width(), h = img.height();
    // Rows are padded to a multiple of 4 bytes: width 240 stays 240, width 241 becomes 244.
    const uint32_t riga = uint32_t((w + 3) & ~3);
    // 14-byte file header, 40-byte info header and 256 palette entries of 4 bytes: 1078. For 240 x
    // 130 the file is 1078 + 240 * 130 = 32278 bytes.
    const uint32_t inizioPixel = 14 + 40 + 256 * 4;
    const uint32_t dimensione = inizioPixel + riga * uint32_t(h);

    // Zero-filled, so the padding at the end of each row needs no writing.
    QByteArray buf(qsizetype(dimensione), '\0');
    char *p = buf.data();
    *p++ = 'B';
    *p++ = 'M';
    Scrivi32(p, dimensione);
    Scrivi32(p, 0);
    Scrivi32(p, inizioPixel);
    Scrivi32(p, 40);
    Scrivi32(p, uint32_t(w));
    Scrivi32(p, uint32_t(h));   // positive: rows stored bottom-up
    Scrivi16(p, 1);
    Scrivi16(p, 8);
    Scrivi32(p, 0);   // no compression
    Scrivi32(p, riga * uint32_t(h));
    Scrivi32(p, 2835);   // 72 dpi
    Scrivi32(p, 2835);
    Scrivi32(p, 256);
    Scrivi32(p, 0);
    const int colori = img.colorCount();
    for (int i = 0; i < 256; ++i) {
        // Entries are stored blue, green, red and a zero byte; slots past the image's own colour
        // count are black.
        const QRgb c = i < colori ? img.color(i) : qRgb(0, 0, 0);
        *p++ = char(qBlue(c));
        *p++ = char(qGreen(c));
        *p++ = char(qRed(c));
        *p++ = 0;
    }
    // The last image row is written first, matching the positive height; each row copies w bytes
    // and then skips the padded stride.
    for (int y = h - 1; y >= 0; --y) {
        std::memcpy(p, img.constScanLine(y), size_t(w));
        p += riga;
    }

    // Written beside the target and renamed over it: a failed write never leaves
    // a truncated image under the final name. No flush to disk: the images live in
    // a temporary folder of one printout.
    auto errore = [&](const QString &Motivo) {
        ErrorMessage = QStringLiteral("impossibile scrivere il file \"%1\": %2").arg(FileName, Motivo);
        return false;
    };
    // A plain file, so that it gets the permissions any new file of the user gets.
    QFile f(FileName + QStringLiteral(".part"));
    // Cleared so that a non-zero errno after a failed open comes from this open; otherwise Qt's
    // message is used.
    errno = 0;
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        const int e = errno;
        return errore(e ? MotivoErrno(e) : f.errorString());
    }
    // A short write or failed flush removes the partial file, so nothing is left under either
    // name.
    if (f.write(buf) != buf.size() || !f.flush()) {
        const QString motivo = f.errorString();
        f.close();
        f.remove();
        return errore(motivo);
    }
    f.close();
    std::error_code ec;
    // The target is reached only by this rename; if it fails the ".part" file is removed and the
    // target name is left as it was.
    std::filesystem::rename(std::filesystem::path(f.fileName().toStdU16String()),
                            std::filesystem::path(FileName.toStdU16String()), ec);
    if (ec) {
        f.remove();
        return errore(QString::fromLocal8Bit(ec.message().c_str()));
    }
    return true;
}

int GetBarcodePDF417(const QString &Folder, const QByteArray &Source, QString &Name, bool AddUniqueNumber,
                     bool BmpFormat, int PieceLength, int Width, int Height, QString &ErrorMessage)
{
    ErrorMessage.clear();
    if (Source.isEmpty()) {
        ErrorMessage = QStringLiteral("stringa sorgente vuota: impossibile generare codice a barre");
        return 0;
    }
    if (!BmpFormat) {
        ErrorMessage = QStringLiteral("formato immagine non gestito");
        return 0;
    }
    // Name is the caller's variable, so it returns with the number appended.
    if (AddUniqueNumber) Name += QString::number(NumeroUnivoco());

    QString cartella = Folder;
    // A separator is added only when missing; an empty Folder leaves the names relative to the
    // current directory.
    if (!cartella.isEmpty() && !cartella.endsWith(QLatin1Char('/')) && !cartella.endsWith(QLatin1Char('\\')))
        cartella += QLatin1Char('/');

    try {
        // Rejected here, although DividiString alone would accept it and answer a single piece.
        if (PieceLength < 1) throw std::invalid_argument("lunghezza dei pezzi non valida");
        const TArrayByteString pezzi = DividiString(Source, PieceLength);
        for (qsizetype i = 0; i < pezzi.size(); ++i) {
            const QImage img = DisegnaBarcode(pezzi[i], Width, Height);
            if (img.isNull()) throw std::invalid_argument("dimensioni dell'immagine non valide");
            QString errore;
            // Folder "/tmp/x", Name "nota" and the first piece give "/tmp/x/nota1.bmp".
            if (!SalvaBmp8(img, cartella + Name + QString::number(i + 1) + QStringLiteral(".bmp"), errore)) {
                ErrorMessage = QStringLiteral("ERRORE: ") + errore;
                return 0;
            }
        }
        // Files already written stay when a later piece fails and 0 is answered.
        return int(pezzi.size());
    } catch (const std::exception &e) {
        ErrorMessage = QStringLiteral("ERRORE: ") + QString::fromLocal8Bit(e.what());
        return 0;
    }
}

int GetBarcodeNIR(const QString &Folder, const QByteArray &Source, QString &Name, bool AddUniqueNumber,
                  bool BmpFormat, QString &ErrorMessage)
{
    // Pieces of 500 bytes drawn at 240 x 130 pixels.
    return GetBarcodePDF417(Folder, Source, Name, AddUniqueNumber, BmpFormat, 500, 240, 130, ErrorMessage);
}
