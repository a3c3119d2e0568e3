// The note's barcode images as the print pipeline writes them: pieces, files,
// 8-bit BMP format, and errors.
#include "Ctrls/KoBarCodePDF417.h"
#include "DatiProva.h"
#include "tests/support/LettoreBarcode.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTime>

#include <gtest/gtest.h>

namespace {

// Reads four bytes from Pos as a little-endian unsigned value. The loop starts at the highest byte
// and shifts each earlier byte in below it, so the bytes F0 00 00 00 give 240. Pos + 3 must lie
// inside B.
uint32_t Le32(const QByteArray &B, int Pos)
{
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | uint8_t(B[Pos + i]);
    return v;
}

// A note as the pipeline hands it over: XML in ISO-8859-1, accents included.
QByteArray NotaXml(int Parti)
{
    // The court name and each part carry accented letters that Latin-1 stores as single bytes, so
    // the note mixes one-byte accents with one lost euro sign.
    QString x = QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
                               "<NotaIscrizioneRuolo>\n  <Sistema>SICC</Sistema>\n"
                               "  <Ufficio>Tribunale ordinario di Forlì</Ufficio>\n");
    // Each part adds the same numbered block, so the size grows with Parti. The byte-for-byte test
    // relies on 28 parts reaching 5000 bytes.
    for (int i = 1; i <= Parti; ++i)
        x += QStringLiteral("  <Parte Id=\"AT%1\">\n    <Cognome>Società Agricola Perù &amp; "
                            "Figli n° %1</Cognome>\n    <CodiceFiscale>RSSMRA80A01H501U</CodiceFiscale>\n"
                            "    <Indirizzo>Via dell'Università, %1 - Città di Castello "
                            "(PG)</Indirizzo>\n  </Parte>\n")
                 .arg(i);
    x += QStringLiteral("  <ValoreCausa>1.234,56 €</ValoreCausa>\n</NotaIscrizioneRuolo>\n");
    return x.toLatin1();   // the euro sign has no Latin-1 byte and becomes '?'
}

// Keeps the raw bytes of a file next to the image Qt decodes from them, so one read serves both
// the BMP header checks and the pixel checks.
struct TFileLetto {
    QByteArray Bytes;
    QImage Img;
};

TFileLetto LeggiFile(const QString &Percorso)
{
    QFile f(Percorso);
    // If the file cannot be opened, the result has empty Bytes and a null image, and the caller's
    // size assertion reports it.
    if (!f.open(QIODevice::ReadOnly)) return {};
    TFileLetto r;
    r.Bytes = f.readAll();
    // The format is named explicitly, so the decode is taken as BMP regardless of the file name.
    r.Img.loadFromData(r.Bytes, "BMP");
    return r;
}

}   // namespace

// DividiString cuts the input into pieces of Pezzo bytes, with a shorter last piece. For example,
// 1501 bytes at 500 give 500, 500, 500, 1. Empty input yields one empty piece, not an empty list.
TEST(PDF417Esportazione, DividiString)
{
    struct Caso {
        int Lunghezza, Pezzo;
        QList<int> Lunghezze;
    };
    const Caso casi[] = {
        {1, 500, {1}},
        {500, 500, {500}},
        {501, 500, {500, 1}},
        {1500, 500, {500, 500, 500}},
        {1501, 500, {500, 500, 500, 1}},
        {7, 2, {2, 2, 2, 1}},
        {0, 500, {0}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.Lunghezza);
        const QByteArray testo = ByteCasuali(c.Lunghezza, 4);
        const TArrayByteString pezzi = DividiString(testo, c.Pezzo);
        QList<int> l;
        for (const QByteArray &p : pezzi)
            l.append(int(p.size()));
        EXPECT_EQ(l, c.Lunghezze);
        // Joining the pieces must restore the input, so no byte is lost or repeated at a cut.
        EXPECT_EQ(pezzi.join(), testo);
    }
}

TEST(PDF417Esportazione, FileBmpDaOttoBitPerPezzo)
{
    struct Caso {
        int Lunghezza;
        int Immagini;
        int RigheUltimo;   // rows of the last symbol
    };
    // Each 500-byte piece makes one image. A full piece fills 43 rows, while a single byte still
    // takes 3 rows, so 501 bytes give a full first image and a 3-row second one.
    const Caso casi[] = {{1, 1, 3}, {500, 1, 43}, {501, 2, 3}, {1000, 2, 43}, {1001, 3, 3}};
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.Lunghezza);
        QTemporaryDir dir;
        // Using the length as the seed gives each case different data.
        const QByteArray sorgente = ByteCasuali(c.Lunghezza, quint32(c.Lunghezza));
        QString nome = QStringLiteral("DAZAVUZI");
        // errore starts non-empty so the test can show that a successful call clears it.
        QString errore = QStringLiteral("vecchio");
        // With the fourth argument false, the name comes back unchanged and the files are the name
        // plus an index from 1 plus ".bmp".
        ASSERT_EQ(GetBarcodeNIR(dir.path(), sorgente, nome, false, true, errore), c.Immagini);
        EXPECT_EQ(errore, QString());
        EXPECT_EQ(nome, QStringLiteral("DAZAVUZI"));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), c.Immagini);
        // The images are ordinary files of the user, readable like any other.
        QFile confronto(dir.filePath(QStringLiteral("confronto")));
        ASSERT_TRUE(confronto.open(QIODevice::WriteOnly));
        confronto.close();
        EXPECT_EQ(QFileInfo(dir.filePath(QStringLiteral("DAZAVUZI1.bmp"))).permissions(),
                  confronto.permissions());
        confronto.remove();

        QByteArray riletto;
        for (int i = 1; i <= c.Immagini; ++i) {
            SCOPED_TRACE(i);
            // The expected size 14 + 40 + 1024 + 240 * 130 = 32278 holds because 240-byte rows are
            // already a multiple of four and need no padding.
            const TFileLetto f = LeggiFile(dir.filePath(QStringLiteral("DAZAVUZI%1.bmp").arg(i)));
            // A BMP of 240 x 130 at 8 bits per pixel with a 256-colour palette.
            ASSERT_EQ(f.Bytes.size(), 14 + 40 + 1024 + 240 * 130);
            EXPECT_EQ(f.Bytes.left(2), QByteArray("BM"));
            // The header offsets are file size at 2, width at 18, height at 22, bit count at 28
            // (low byte read) and compression at 30. The stored file size must equal the bytes
            // actually read.
            EXPECT_EQ(Le32(f.Bytes, 2), uint32_t(f.Bytes.size()));
            EXPECT_EQ(Le32(f.Bytes, 18), 240u);
            EXPECT_EQ(Le32(f.Bytes, 22), 130u);
            EXPECT_EQ(uint8_t(f.Bytes[28]), 8) << "bits per pixel";
            EXPECT_EQ(Le32(f.Bytes, 30), 0u) << "no compression";
            ASSERT_FALSE(f.Img.isNull());
            EXPECT_EQ(f.Img.format(), QImage::Format_Indexed8);
            EXPECT_EQ(f.Img.size(), QSize(240, 130));

            // 239 pixels wide from x 0; rows of 3 pixels from y 0.
            const int righe = i == c.Immagini ? c.RigheUltimo : 43;
            // Converting to grey lets one threshold of 128 on value() separate dark from light,
            // whatever the palette holds.
            const QImage g = f.Img.convertToFormat(QImage::Format_Grayscale8);
            // Counts the dark pixels across the full 240-pixel width of one scan line.
            auto scuriRiga = [&g](int Y) {
                int n = 0;
                for (int x = 0; x < 240; ++x)
                    n += g.pixelColor(x, Y).value() < 128;
                return n;
            };
            // The last row of modules ends at y = 3 * righe - 1, which must hold bars, and the
            // line below must be blank. For example, 3 rows end at y 8 and y 9 is empty; 43 rows
            // end at y 128 and y 129 is still inside the 130-pixel image.
            EXPECT_GT(scuriRiga(3 * righe - 1), 0);
            if (3 * righe < 130) {
                EXPECT_EQ(scuriRiga(3 * righe), 0);
            }
            // Every symbol line is dark at x 0 and at x 238 while column 239 stays white, which
            // pins the symbol width at 239 pixels.
            for (int y = 0; y < 3 * righe; ++y) {
                ASSERT_LT(g.pixelColor(0, y).value(), 128) << "start bar, y " << y;
                ASSERT_LT(g.pixelColor(238, y).value(), 128) << "stop bar, y " << y;
                ASSERT_EQ(g.pixelColor(239, y).value(), 255) << "right of the symbol, y " << y;
            }

            // zxing-cpp reads every image as written, as a pure symbol; enlarged by
            // 2 or 3 it reads it as a scanned picture too.
            const QByteArray pezzo = sorgente.mid((i - 1) * 500, 500);
            // Piece i is the source from byte (i - 1) * 500, so image 3 of 1001 bytes holds byte
            // 1000 alone. Each listed scale and mode must give back exactly that piece.
            for (auto [scala, puro] : {std::pair{1, true}, {2, false}, {3, false}, {2, true}}) {
                const auto l = LeggiSimbolo(f.Img, scala, 0, puro);
                ASSERT_TRUE(l) << "scale " << scala << " pure " << puro;
                EXPECT_EQ(l->Dati, pezzo) << "scale " << scala << " pure " << puro;
            }
            // Full-height symbols also read at their own size as a picture.
            if (righe == 43) {
                const auto l = LeggiSimbolo(f.Img);
                ASSERT_TRUE(l);
                EXPECT_EQ(l->Dati, pezzo);
            }
            // The pieces are collected in file order, and their concatenation must equal the
            // source, so the file numbering follows the order of the cuts.
            riletto += pezzo;
        }
        EXPECT_EQ(riletto, sorgente);
    }
}

TEST(PDF417Esportazione, UnaNotaSiRileggeByteperByte)
{
    struct Caso {
        const char *Nome;
        QByteArray Testo;
    };
    // Re-encoding the 12-part Latin-1 note as UTF-8 turns each accented letter into two bytes.
    QByteArray utf8 = QString::fromLatin1(NotaXml(12)).toUtf8();
    // A two-byte character cut between the first and the second symbol.
    const int taglio = 499;
    // Inserting "è" at 499 makes its lead byte the last byte of the first 500-byte piece and its
    // second byte the first byte of the next piece.
    utf8 = utf8.left(taglio) + QStringLiteral("è").toUtf8() + utf8.mid(taglio);
    ASSERT_EQ(uint8_t(utf8[499]), 0xC3);
    const Caso casi[] = {{"ISO-8859-1", NotaXml(28)}, {"UTF-8", utf8}};
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.Nome);
        QTemporaryDir dir;
        QString nome = QStringLiteral("DAZAVUZI");
        QString errore;
        // The folder is passed with a trailing slash. The expected count is the size rounded up to
        // 500s, so 5001 bytes give 11 images.
        const int n = GetBarcodeNIR(dir.path() + QLatin1Char('/'), c.Testo, nome, false, true, errore);
        ASSERT_EQ(n, (c.Testo.size() + 499) / 500) << errore.toStdString();
        QByteArray riletto;
        for (int i = 1; i <= n; ++i) {
            const auto l = LeggiSimbolo(LeggiFile(dir.filePath(QStringLiteral("DAZAVUZI%1.bmp").arg(i))).Img,
                                        1, 0, true);
            ASSERT_TRUE(l) << "image " << i;
            // Each image is decoded on its own and the results are joined, so the character split
            // across two symbols must come back intact.
            riletto += l->Dati;
        }
        EXPECT_EQ(riletto, c.Testo);
    }
    EXPECT_GE(NotaXml(28).size(), 5000);
}

TEST(PDF417Esportazione, NumeroUnivocoNelNome)
{
    QTemporaryDir dir;
    // Lower bound for the unique number: the day count from 1 January of year 1 to today, plus
    // one. The upper bound adds 1 + 86400000 + 2147483647 to it.
    const qint64 giorni = QDate(1, 1, 1).daysTo(QDate::currentDate()) + 1;
    QString nome = QStringLiteral("DAZAVUZI");
    QString errore;
    ASSERT_EQ(GetBarcodeNIR(dir.path(), ByteCasuali(700, 1), nome, true, true, errore), 2);
    ASSERT_TRUE(nome.startsWith(QStringLiteral("DAZAVUZI")));
    bool ok = false;
    // The returned name is the 8-character prefix followed only by digits, with no piece index.
    // The files then append 1 and 2 to it.
    const qint64 numero = nome.mid(8).toLongLong(&ok);
    ASSERT_TRUE(ok) << nome.toStdString();
    EXPECT_GE(numero, giorni);
    EXPECT_LT(numero, giorni + 1 + 86400000LL + 2147483647LL);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
              QStringList({nome + QStringLiteral("1.bmp"), nome + QStringLiteral("2.bmp")}));
    // A second export of the same note writes under another name.
    QString altro = QStringLiteral("DAZAVUZI");
    // A second export of the same data into the same folder must pick a different name, so it
    // cannot overwrite the first files.
    ASSERT_EQ(GetBarcodeNIR(dir.path(), ByteCasuali(700, 1), altro, true, true, errore), 2);
    EXPECT_NE(altro, nome);
}

TEST(PDF417Esportazione, Errori)
{
    QTemporaryDir dir;
    QString nome = QStringLiteral("N");
    QString errore;
    // An empty source fails at once with its own message and returns 0.
    EXPECT_EQ(GetBarcodeNIR(dir.path(), QByteArray(), nome, true, true, errore), 0);
    EXPECT_EQ(errore, QStringLiteral("stringa sorgente vuota: impossibile generare codice a barre"));
    // With the fifth argument false, the call rejects the image format even for valid data.
    EXPECT_EQ(GetBarcodeNIR(dir.path(), "<a/>", nome, true, false, errore), 0);
    EXPECT_EQ(errore, QStringLiteral("formato immagine non gestito"));
    // Even with the unique flag on, a failed call leaves the name untouched and writes nothing.
    EXPECT_EQ(nome, QStringLiteral("N"));
    EXPECT_TRUE(QDir(dir.path()).isEmpty());

    // A folder that does not exist, or a file in place of the folder.
    QFile file(dir.filePath(QStringLiteral("file")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // A missing nested folder and a regular file standing in for the folder both fail.
    for (const QString &cartella : {dir.filePath(QStringLiteral("manca/ancora")), file.fileName()}) {
        SCOPED_TRACE(cartella.toStdString());
        // errore is cleared first, so the prefix check concerns this call only. More than the
        // 8-character "ERRORE: " prefix must follow.
        errore.clear();
        EXPECT_EQ(GetBarcodeNIR(cartella, "<a/>", nome, false, true, errore), 0);
        EXPECT_TRUE(errore.startsWith(QStringLiteral("ERRORE: "))) << errore.toStdString();
        EXPECT_GT(errore.size(), 8);
    }

    // The second piece cannot be saved: the first file stays, the answer is 0 and
    // no partial file is left.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("X2.bmp")));
    // 800 bytes need two pieces, and the directory named X2.bmp blocks writing the second image.
    const QByteArray sorgente = ByteCasuali(800, 8);
    nome = QStringLiteral("X");
    EXPECT_EQ(GetBarcodeNIR(dir.path(), sorgente, nome, false, true, errore), 0);
    EXPECT_TRUE(errore.startsWith(QStringLiteral("ERRORE: "))) << errore.toStdString();
    // QDir::Files leaves out the X2.bmp directory, so only X1.bmp and the earlier "file" may be
    // listed.
    QStringList rimasti = QDir(dir.path()).entryList(QDir::Files);
    rimasti.sort();
    EXPECT_EQ(rimasti, QStringList({"X1.bmp", "file"}));
    // The surviving first image still decodes to the first 500 bytes.
    const auto l = LeggiSimbolo(LeggiFile(dir.filePath(QStringLiteral("X1.bmp"))).Img);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->Dati, sorgente.left(500));
}
