/*
 * Turns the bytes in Code into PDF417 codewords and paints them as rows of bars. Costruisci
 * compacts the current slice of Code as text, digits or bytes, pads it to a grid of rows times
 * columns, appends the Macro PDF control block for a segmented symbol and then the Reed-Solomon
 * check codewords. It leaves the result in FCodewords, FRows, FColumns and FLevel, or a message in
 * FLayoutError. Dipingi reads those fields and draws each row through a TPDF417Canvas, backed
 * either by a QPainter or by the bytes of an 8-bit image. For segmented output prepareMacroPDF
 * must run first: it builds every segment in turn and records in FMacroStart where each one
 * begins, and later builds paint each segment from those boundaries.
 */
#include "PDF417.h"

#include "PDF417Tabelle.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>

namespace {

// All codeword arithmetic, Reed-Solomon included, is done modulo this prime, so codeword values
// run 0..928.
constexpr int MODULO = 929;
// Fills every unused data slot between the data and the macro block.
constexpr int PAD = 900;
constexpr int LATCH_BYTE = 901;
constexpr int LATCH_NUMERIC = 902;
constexpr int LATCH_BYTE6 = 924;
constexpr int MACRO_INIZIO = 928;
constexpr int MACRO_CAMPO = 923;
constexpr int MACRO_FINE = 922;
// Caps rows times columns; Costruisci refuses a larger grid.
constexpr int MAX_CODEWORDS = 928;
// Costruisci clamps PDFMaxRows to this and refuses any layout with more rows.
constexpr int MAX_RIGHE = 90;
// A column count outside 1..30 falls back to one column.
constexpr int MAX_COLONNE = 30;

// Sub-modes of text compaction and the values of the printable ASCII characters.
enum TSottoModo : uint8_t { smAlpha, smLower, smMixed, smPunct, smNessuno };
// The sub-mode a character belongs to and its value 0..29 there; smNessuno marks characters that
// text compaction drops.
struct TCarTesto {
    TSottoModo Modo = smNessuno;
    uint8_t Valore = 0;
};

// Control characters in the mixed and punctuation lists are skipped but still advance the index,
// so later characters keep their place: ',' sits at index 3 of the mixed list and gets value 13. A
// character already placed keeps its first sub-mode, so ',' stays Mixed, while '!' at index 10 of
// the punctuation list gets value 10. Tab, CR and LF stay smNessuno.
constexpr std::array<TCarTesto, 128> TabellaTesto()
{
    std::array<TCarTesto, 128> t{};
    for (int c = 'A'; c <= 'Z'; ++c)
        t[c] = {smAlpha, uint8_t(c - 'A')};
    for (int c = 'a'; c <= 'z'; ++c)
        t[c] = {smLower, uint8_t(c - 'a')};
    for (int c = '0'; c <= '9'; ++c)
        t[c] = {smMixed, uint8_t(c - '0')};
    const char *mixed = "&\r\t,:#-.$/+%*=^";
    for (int i = 0; mixed[i]; ++i)
        if (mixed[i] >= 32) t[uint8_t(mixed[i])] = {smMixed, uint8_t(10 + i)};
    // Space is taken from Mixed, so in Alpha or Lower it costs a latch to Mixed.
    t[' '] = {smMixed, 26};
    const char *punct = ";<>@[\\]_`~!\r\t,:\n-.$/\"|*()?{}'";
    for (int i = 0; punct[i]; ++i)
        if (punct[i] >= 32 && t[uint8_t(punct[i])].Modo == smNessuno)
            t[uint8_t(punct[i])] = {smPunct, uint8_t(i)};
    return t;
}
constexpr std::array<TCarTesto, 128> TESTO = TabellaTesto();

}   // namespace

// Where the painter puts its pixels: a QPainter, or the bytes of an 8-bit image.
class TPDF417Canvas {
public:
    virtual ~TPDF417Canvas() = default;
    virtual void Riempi(const QRect &Area, const QColor &Colore) = 0;
    // Draws a message with its top-left corner at X, Y; used for layout errors.
    virtual void Testo(int X, int Y, const QString &Messaggio, const QColor &Colore) = 0;
    // The bars of one row: pixel X + i of the lines Y .. Y + Linee - 1 is a bar
    // where Maschera[i] is set; elsewhere the canvas is left as it is.
    virtual void Barre(int X, int Y, int Linee, const uint8_t *Maschera, int Lunghezza,
                       const QColor &Colore) = 0;
};

namespace {

class TCanvasPainter : public TPDF417Canvas {
public:
    // Holds only a reference: the painter must outlive this object.
    explicit TCanvasPainter(QPainter &P) : FP(P) { }
    void Riempi(const QRect &Area, const QColor &Colore) override { FP.fillRect(Area, Colore); }
    void Testo(int X, int Y, const QString &Messaggio, const QColor &Colore) override
    {
        // Text needs fonts, which exist only in a graphical application: a
        // command-line program gets the symbol or a blank area, never a crash.
        if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) return;
        // save and restore keep the caller's pen unchanged.
        FP.save();
        FP.setPen(Colore);
        // The very large rectangle anchors the message at X, Y without clipping it.
        FP.drawText(QRect(X, Y, 100000, 100000), Qt::AlignLeft | Qt::AlignTop, Messaggio);
        FP.restore();
    }

    void Barre(int X, int Y, int Linee, const uint8_t *Maschera, int Lunghezza, const QColor &Colore) override
    {
        // Merges each run of set mask bytes into one rectangle: mask 0 1 1 0 1 gives a 2-pixel
        // rectangle at X + 1 and a 1-pixel one at X + 4.
        int i = 0;
        while (i < Lunghezza) {
            if (!Maschera[i]) {
                ++i;
                continue;
            }
            const int inizio = i;
            while (i < Lunghezza && Maschera[i])
                ++i;
            FP.fillRect(QRect(X + inizio, Y, i - inizio, Linee), Colore);
        }
    }

private:
    QPainter &FP;
};

// 8-bit images are written byte by byte: QPainter cannot paint on an indexed
// image, and the export draws thousands of bars per note.
class TCanvas8Bit : public TPDF417Canvas {
public:
    // Writes into the caller's image through a reference; Testo may replace that image.
    explicit TCanvas8Bit(QImage &Img) : FImg(Img) { }

    void Riempi(const QRect &Area, const QColor &Colore) override
    {
        // An area partly outside the image touches only the overlap; one wholly outside does
        // nothing.
        const QRect r = Area.intersected(FImg.rect());
        if (r.isEmpty()) return;
        const uint8_t v = Indice(Colore);
        uchar *bits = FImg.bits();
        // One byte per pixel; each row starts at y times bytesPerLine, which can exceed the width.
        const qsizetype bpl = FImg.bytesPerLine();
        for (int y = r.top(); y <= r.bottom(); ++y)
            std::memset(bits + y * bpl + r.left(), v, size_t(r.width()));
    }

    void Barre(int X, int Y, int Linee, const uint8_t *Maschera, int Lunghezza, const QColor &Colore) override
    {
        // Clipped on both axes; the mask pointer skips the pixels cut on the left, so mask index i
        // still lands on pixel X + i.
        const int x0 = std::max(X, 0), x1 = std::min(X + Lunghezza, FImg.width());
        const int y0 = std::max(Y, 0), y1 = std::min(Y + Linee, FImg.height());
        if (x0 >= x1 || y0 >= y1) return;
        const uint8_t v = Indice(Colore);
        uchar *bits = FImg.bits();
        const qsizetype bpl = FImg.bytesPerLine();
        const uint8_t *m = Maschera + (x0 - X);
        const int n = x1 - x0;
        for (int y = y0; y < y1; ++y) {
            uchar *d = bits + y * bpl + x0;
            for (int i = 0; i < n; ++i)
                d[i] = m[i] ? v : d[i];
        }
    }

    void Testo(int X, int Y, const QString &Messaggio, const QColor &Colore) override
    {
        // Text is drawn on an RGB32 copy and converted back, to the image's own palette when
        // indexed and to grayscale otherwise.
        const bool indicizzata = FImg.format() == QImage::Format_Indexed8;
        const QList<QRgb> tavola = FImg.colorTable();
        QImage tmp = FImg.convertToFormat(QImage::Format_RGB32);
        {
            QPainter p(&tmp);
            TCanvasPainter(p).Testo(X, Y, Messaggio, Colore);
        }
        FImg = indicizzata
            ? tmp.convertToFormat(QImage::Format_Indexed8, tavola, Qt::ThresholdDither | Qt::AvoidDither)
            : tmp.convertToFormat(QImage::Format_Grayscale8);
        // The cached colour indices are dropped, so the next Indice searches the converted image
        // again.
        FNoti = 0;
    }

private:
    // Two colours per symbol: the palette is searched once for each.
    uint8_t Indice(const QColor &Colore)
    {
        // Up to two colours are cached, enough for bars and background; any further colour is
        // searched every time.
        const QRgb rgb = Colore.rgb();
        for (int i = 0; i < FNoti; ++i)
            if (FColori[i] == rgb) return FIndici[i];
        const uint8_t v = Cerca(rgb);
        if (FNoti < 2) {
            FColori[FNoti] = rgb;
            FIndici[FNoti++] = v;
        }
        return v;
    }

    uint8_t Cerca(QRgb rgb)
    {
        // A grayscale image stores the gray level itself, so white gives 255.
        if (FImg.format() == QImage::Format_Grayscale8) return uint8_t(qGray(rgb));
        // Otherwise the palette entry with the smallest squared RGB distance wins.
        const int n = FImg.colorCount();
        int migliore = 0;
        int distanza = INT_MAX;
        for (int i = 0; i < n; ++i) {
            const QRgb c = FImg.color(i);
            const int dr = qRed(c) - qRed(rgb), dg = qGreen(c) - qGreen(rgb), db = qBlue(c) - qBlue(rgb);
            const int d = dr * dr + dg * dg + db * db;
            if (d < distanza) {
                distanza = d;
                migliore = i;
            }
        }
        // A colour with no exact entry is appended while the palette has room: with a black and
        // white palette, red becomes index 2, and an empty palette takes it as index 0. A full
        // palette of 256 gives the nearest entry.
        if (distanza != 0 && n < 256) {
            FImg.setColor(n, rgb);
            return uint8_t(n);
        }
        return uint8_t(migliore);
    }

    QImage &FImg;
    // FColori and FIndici hold the cached colour and index pairs; FNoti counts the valid ones,
    // 0..2.
    QRgb FColori[2] = {};
    uint8_t FIndici[2] = {};
    int FNoti = 0;
};

// Base-900 digits of a decimal number held as a string, most significant first.
void DecimaleInBase900(std::vector<uint8_t> Cifre, TVector &Out)
{
    // Long division of the decimal digits by 900: each pass yields one base-900 digit as the
    // remainder, least significant first, and keeps the quotient without leading zeros. Digits 1 0
    // 0 0 give remainder 100 with quotient 1, then remainder 1 with an empty quotient, so 1, 100
    // is appended. An empty list appends nothing; a single 0 appends 0.
    TVector risultato;
    while (!Cifre.empty()) {
        std::vector<uint8_t> quoziente;
        int resto = 0;
        for (uint8_t c : Cifre) {
            resto = resto * 10 + c;
            const int q = resto / 900;
            resto %= 900;
            if (!quoziente.empty() || q != 0) quoziente.push_back(uint8_t(q));
        }
        risultato.push_back(resto);
        Cifre.swap(quoziente);
    }
    // Reversed so the most significant digit comes first, after whatever Out already holds.
    Out.insert(Out.end(), risultato.rbegin(), risultato.rend());
}

// Pads to at least five digits, so 42 gives "00042"; longer numbers are kept whole.
QByteArray CinqueCifre(int Valore) { return QByteArray::number(Valore).rightJustified(5, '0'); }

}   // namespace

// One more boundary than segments, so the end of the last segment also has a slot.
TPDF417::TPDF417(QObject *Owner) : QObject(Owner), FMacroStart(MaxMacroSegments + 1, 0) { }

TPDF417::~TPDF417() = default;

int TPDF417::MacroSegmentStart(int Segment) const
{
    // A segment out of range reports 0.
    if (Segment < 0 || Segment > MaxMacroSegments) return 0;
    return FMacroStart[size_t(Segment)];
}

const TVector &TPDF417::CoefficientiRS(int Level)
{
    // Built once, on first use. For level l the generator has k = 2^(l+1) roots 3, 3^2 .. 3^k
    // modulo 929. Level 0 gives (x - 3)(x - 9) = x^2 - 12x + 27, stored as 27, 917 once the
    // leading 1 is dropped, since -12 is 917 modulo 929.
    static const std::array<TVector, 9> tavole = [] {
        std::array<TVector, 9> t;
        for (int l = 0; l <= 8; ++l) {
            const int k = 1 << (l + 1);
            // g(x) = (x - 3)(x - 3^2)...(x - 3^k), lowest order first.
            TVector g{1};
            int radice = 1;
            for (int i = 1; i <= k; ++i) {
                radice = radice * 3 % MODULO;
                TVector nuovo(g.size() + 1, 0);
                for (size_t j = 0; j < g.size(); ++j) {
                    // Multiplying by (x - radice): each coefficient moves up one degree and radice
                    // times it is subtracted at its own degree; adding MODULO keeps every value
                    // non-negative.
                    nuovo[j + 1] = (nuovo[j + 1] + g[j]) % MODULO;
                    nuovo[j] = (nuovo[j] + MODULO - radice * g[j] % MODULO) % MODULO;
                }
                g.swap(nuovo);
            }
            g.pop_back();   // the leading 1
            t[size_t(l)] = g;
        }
        return t;
    }();
    // A level out of range uses the nearest table.
    return tavole[size_t(std::clamp(Level, 0, 8))];
}

TVector TPDF417::CalcolaRS(const TVector &Data, int Level)
{
    const TVector &a = CoefficientiRS(Level);
    const int k = int(a.size());
    TVector e(size_t(k), 0);
    // Divides the data polynomial, first codeword at the highest degree, by the generator through
    // a shift register: e holds the running remainder and each codeword feeds back t1 times the
    // generator coefficients.
    for (int32_t d : Data) {
        const int t1 = (d + e[size_t(k - 1)]) % MODULO;
        for (int j = k - 1; j >= 1; --j)
            e[size_t(j)] = (e[size_t(j - 1)] + MODULO - t1 * a[size_t(j)] % MODULO) % MODULO;
        e[0] = (MODULO - t1 * a[0] % MODULO) % MODULO;
    }
    TVector out(static_cast<size_t>(k), 0);
    // The check codewords are the negated remainder, highest degree first; empty data gives k
    // zeros.
    for (int j = 0; j < k; ++j)
        out[size_t(j)] = (MODULO - e[size_t(k - 1 - j)]) % MODULO;
    return out;
}

TVector TPDF417::CompattaTesto(const QByteArray &Testo)
{
    // Each character becomes one value 0..29, preceded by a switch code when its sub-mode differs;
    // pairs of values then form codewords as 30 times the first plus the second.
    std::vector<uint8_t> v;
    v.reserve(size_t(Testo.size()) * 2);
    TSottoModo modo = smAlpha;
    for (char ch : Testo) {
        const uint8_t c = uint8_t(ch);
        // Bytes above 127 and characters with no text value, such as tab, CR and LF, are dropped
        // without notice.
        if (c >= 128 || TESTO[c].Modo == smNessuno) continue;
        const TCarTesto t = TESTO[c];
        // Punctuation is reached with a one-character shift, so the current sub-mode stays.
        if (t.Modo == smPunct) {
            v.push_back(29);   // punctuation shift
        } else if (t.Modo != modo) {
            switch (t.Modo) {
            case smMixed:
                v.push_back(28);
                modo = smMixed;
                break;
            case smLower:
                v.push_back(27);
                modo = smLower;
                break;
            default:   // Alpha: a shift out of Lower, a latch out of Mixed
                v.push_back(modo == smLower ? 27 : 28);
                // A shift out of Lower lasts one character, so modo stays Lower.
                if (modo != smLower) modo = smAlpha;
                break;
            }
        }
        v.push_back(t.Valore);
    }
    // An odd count is padded with a punctuation shift: "Ab" gives 0 for A, 27 as latch to Lower, 1
    // for b and 29, then the codewords 30 * 0 + 27 = 27 and 30 * 1 + 29 = 59.
    if (v.size() % 2) v.push_back(29);
    TVector out;
    out.reserve(v.size() / 2);
    for (size_t i = 0; i < v.size(); i += 2)
        out.push_back(30 * v[i] + v[i + 1]);
    return out;
}

TVector TPDF417::CompattaNumeri(const QByteArray &Cifre)
{
    // Non-digits are skipped; digits go in groups of up to 44, each prefixed with a 1 so leading
    // zeros survive, then converted to base 900. "123" becomes 1123, i.e. 1 and 223. Empty input
    // gives no codewords, and no latch is added here.
    TVector out;
    std::vector<uint8_t> cifre;
    for (char c : Cifre)
        if (c >= '0' && c <= '9') cifre.push_back(uint8_t(c - '0'));
    for (size_t i = 0; i < cifre.size(); i += 44) {
        std::vector<uint8_t> gruppo{1};
        gruppo.insert(gruppo.end(), cifre.begin() + ptrdiff_t(i),
                      cifre.begin() + ptrdiff_t(std::min(cifre.size(), i + 44)));
        DecimaleInBase900(std::move(gruppo), out);
    }
    return out;
}

// Every segment then starts at byte 0 until prepareMacroPDF records new boundaries.
void TPDF417::resetMacroPDF() { std::fill(FMacroStart.begin(), FMacroStart.end(), 0); }

TVector TPDF417::BloccoMacro() const
{
    // Starts with 928 and the segment index as five digits compacted without a latch, then each
    // file ID byte as one codeword. Segment 3 gives "00003", read as 100003, i.e. 111 and 103.
    TVector b{MACRO_INIZIO};
    const TVector indice = CompattaNumeri(CinqueCifre(PDFMacroSegment));
    b.insert(b.end(), indice.begin(), indice.end());
    for (char c : PDFMacroFileId)
        b.push_back(uint8_t(c));
    // Each optional field is 923, its designator and its compacted value.
    auto campo = [&b](int Designatore, const TVector &Valore) {
        b.push_back(MACRO_CAMPO);
        b.push_back(Designatore);
        b.insert(b.end(), Valore.begin(), Valore.end());
    };
    if (!PDFMacroFileName.isEmpty()) campo(0, CompattaTesto(PDFMacroFileName));
    // A negative count leaves the field out.
    if (PDFMacroSegmentCount >= 0) campo(1, CompattaNumeri(CinqueCifre(PDFMacroSegmentCount)));
    // Timestamp, sender, addressee and file size appear only in segment 0.
    if (PDFMacroSegment == 0) {
        if (!PDFMacroTimeStamp.isEmpty()) campo(2, CompattaNumeri(PDFMacroTimeStamp));
        if (!PDFMacroSender.isEmpty()) campo(3, CompattaTesto(PDFMacroSender));
        if (!PDFMacroAddresse.isEmpty()) campo(4, CompattaTesto(PDFMacroAddresse));
        if (PDFMacroFileSize > 0) campo(5, CompattaNumeri(QByteArray::number(PDFMacroFileSize)));
    }
    // The terminator ends the last segment by count, or any segment while MacroPDFLastSegment is
    // set.
    if (PDFMacroSegment + 1 == PDFMacroSegmentCount || MacroPDFLastSegment) b.push_back(MACRO_FINE);
    return b;
}

bool TPDF417::BuildCodewords() { return Costruisci(false); }

bool TPDF417::Costruisci(bool Preparazione)
{
    // Each failure below returns before any codeword is written, leaving FCodewords empty, FRows 0
    // and the reason in FLayoutError.
    FCodewords.clear();
    FLayoutError.clear();
    FRows = 0;

    const int cols = (PDFColumns >= 1 && PDFColumns <= MAX_COLONNE) ? PDFColumns : 1;
    // Levels outside 0..8 have no generator; the nearest one keeps the symbol legal.
    const int level = std::clamp(PDFECLevel, 0, 8);
    const int ec = 1 << (level + 1);
    // This writes back to the property, so later builds see the clamped value.
    if (PDFMaxRows > MAX_RIGHE) PDFMaxRows = MAX_RIGHE;
    // Without a row limit the capacity is the full 928 codewords.
    const int capacita = PDFMaxRows > 0 ? PDFMaxRows * cols : MAX_CODEWORDS;

    const bool macro = PDFMacroSegment >= 0;
    const TVector blocco = macro ? BloccoMacro() : TVector{};
    const int m = int(blocco.size());

    const int lunghezza = int(Code.size());
    int inizio = 0;
    int fine = lunghezza;
    if (macro) {
        // A segment at or past MaxMacroSegments starts at the end of Code and carries no data.
        inizio = PDFMacroSegment < MaxMacroSegments ? FMacroStart[size_t(PDFMacroSegment)] : lunghezza;
        inizio = std::clamp(inizio, 0, lunghezza);
        // Once the segments are laid out, a segment never takes bytes of the next:
        // painted in any order, the segments join back to Code exactly.
        if (!Preparazione && PDFMacroSegment + 1 <= MaxMacroSegments) {
            const int prossimo = FMacroStart[size_t(PDFMacroSegment + 1)];
            if (prossimo > inizio && prossimo < fine) fine = prossimo;
        }
    }
    const int n = fine - inizio;
    const char *dati = Code.constData() + inizio;

    // Text and numeric data are compacted first; their size decides the rows.
    auto compatta = [&](int Quanti) {
        const QByteArray parte = QByteArray::fromRawData(dati, Quanti);
        if (PDFMode == PDF_TEXT) return CompattaTesto(parte);
        TVector v{LATCH_NUMERIC};
        const TVector num = CompattaNumeri(parte);
        v.insert(v.end(), num.begin(), num.end());
        return v;
    };
    TVector compattati;
    int needed;
    if (PDFMode == PDF_BINARY) {
        // Estimated codewords: 5 per full group of six bytes, 1 per leftover byte, plus check
        // codewords, macro block, length descriptor and latch. 13 bytes at level 2 without macro
        // need 10 + 1 + 8 + 2 = 21, so 4 columns give 6 rows.
        needed = (n / 6) * 5 + (n % 6) + ec + m + 2;
    } else {
        compattati = compatta(n);
        // Only the descriptor is added, as the numeric latch is already inside compattati.
        needed = int(compattati.size()) + ec + m + 1;
    }
    int riserva = 0;
    // Every segment is laid out with room for the terminator that only the last
    // one carries: which one is last is known only afterwards, and a last segment
    // laid out without it lost its final bytes, or could not be built at all, once
    // painted with it.
    if (Preparazione) {
        riserva = 1;
        ++needed;
    }
    // Excess data is not refused here: the estimate is capped and whatever does not fit is left
    // out below.
    if (needed > capacita) needed = capacita;

    int rows = (needed + cols - 1) / cols;
    // Every segment takes its row count from PDFRows, not from its data.
    if (macro) rows = PDFRows;
    if (rows < 3) rows = 3;
    if (rows < PDFRows) rows = PDFRows;
    // A minimum above 90 rows is refused like a computed one: the row indicators
    // cannot describe such a symbol.
    if (rows > MAX_RIGHE) {
        FLayoutError = QStringLiteral("Configuration not posible, rows= ") + QString::number(rows);
        return false;
    }
    const int totale = rows * cols;
    // posto is the room for the length descriptor and the data: everything but check codewords,
    // macro block and reserved slot.
    const int posto = totale - ec - m - riserva;
    if (posto <= 0) {
        FLayoutError = QStringLiteral(
            "Configuration not posible, no place for data, increase number of rows or columns");
        return false;
    }
    if (totale > MAX_CODEWORDS) {
        FLayoutError = QStringLiteral("Configuration not posible, length=") + QString::number(totale);
        return false;
    }

    TVector &cw = FCodewords;
    cw.reserve(size_t(totale));
    cw.push_back(0);   // length descriptor, set below
    int arrivo = inizio;
    if (PDFMode == PDF_BINARY) {
        // Without room for the latch no byte fits: the symbol holds no data.
        if (posto >= 2) {
            cw.push_back(LATCH_BYTE);
            int latch = LATCH_BYTE;
            int i = 0;
            const auto *b = reinterpret_cast<const uint8_t *>(dati);
            // Six bytes read as a 48-bit number always fit in five base-900 digits, since 900^5
            // exceeds 2^48; a group is written only when all five fit.
            while (n - i >= 6 && int(cw.size()) + 5 <= posto) {
                uint64_t v = 0;
                for (int j = 0; j < 6; ++j)
                    v = (v << 8) | b[i + j];
                int32_t cifre[5];
                for (int j = 4; j >= 0; --j) {
                    cifre[j] = int32_t(v % 900);
                    v /= 900;
                }
                cw.insert(cw.end(), cifre, cifre + 5);
                i += 6;
                latch = LATCH_BYTE6;
            }
            if (i < n && int(cw.size()) < posto) {
                // LATCH_BYTE6 is kept only when full groups hold all written data; leftover bytes
                // go one codeword each under LATCH_BYTE.
                latch = LATCH_BYTE;
                while (i < n && int(cw.size()) < posto)
                    cw.push_back(b[i++]);
            }
            cw[1] = latch;
            // arrivo is the first byte not written.
            arrivo = inizio + i;
        }
    } else {
        int quanti = n;
        // posto - 1 leaves the descriptor's slot.
        if (int(compattati.size()) > posto - 1) {
            // The longest run of characters whose compaction still fits.
            int basso = 0, alto = n;
            // The search relies on a longer run never compacting to fewer codewords.
            while (basso < alto) {
                const int medio = (basso + alto + 1) / 2;
                if (int(compatta(medio).size()) <= posto - 1)
                    basso = medio;
                else
                    alto = medio - 1;
            }
            quanti = basso;
            compattati = compatta(quanti);
            if (int(compattati.size()) > posto - 1) compattati.clear();   // not even the latch fits
        }
        cw.insert(cw.end(), compattati.begin(), compattati.end());
        arrivo = inizio + quanti;
    }
    // The next segment starts at the first byte this one left out.
    if (macro && PDFMacroSegment + 1 <= MaxMacroSegments) FMacroStart[size_t(PDFMacroSegment + 1)] = arrivo;

    // Everything between the data and the macro block becomes 900, the reserved slot included.
    cw.resize(size_t(totale - ec - m), PAD);
    cw.insert(cw.end(), blocco.begin(), blocco.end());
    // The descriptor counts itself, the data, the padding and the macro block, i.e. totale - ec.
    cw[0] = int32_t(cw.size());
    const TVector rs = CalcolaRS(cw, level);
    cw.insert(cw.end(), rs.begin(), rs.end());

    FRows = rows;
    FColumns = cols;
    FLevel = level;
    return true;
}

bool TPDF417::prepareMacroPDF()
{
    // Builds the segments in preparation mode from the start of Code; each build records where the
    // next one begins, until a segment reaches the end of Code.
    resetMacroPDF();
    const int segmentoPrima = PDFMacroSegment;
    // Each symbol carries the segment count; a stand-in value keeps the field in
    // the layout until the real count is known.
    PDFMacroSegmentCount = 99999;
    bool ok = true;
    int segmenti = 0;
    for (;;) {
        PDFMacroSegment = segmenti;
        if (!Costruisci(true)) {
            ok = false;
            break;
        }
        const int inizio = FMacroStart[size_t(segmenti)];
        const int prossimo = FMacroStart[size_t(segmenti + 1)];
        ++segmenti;
        // Empty Code stops after one segment without data.
        if (prossimo >= Code.size()) break;
        // A segment that takes no bytes, for example when the rows leave no room, or too many
        // segments, ends the preparation as a failure; boundaries recorded so far remain.
        if (prossimo <= inizio || segmenti >= MaxMacroSegments) {
            ok = false;
            break;
        }
    }
    // The count becomes the number of segments built, also on failure, and the caller's segment
    // index is restored.
    PDFMacroSegmentCount = segmenti;
    PDFMacroSegment = segmentoPrima;
    return ok;
}

// Element widths of every codeword pattern, 4 bits each, first element lowest:
// a row is drawn element by element, not module by module.
static const std::array<uint32_t, 3 * 929> &LarghezzeCodeword()
{
    // For each cluster and value, the 17 modules are read from bit 16 down to bit 0; each run of
    // equal bits is one element, stored as a 4-bit width with the first element in the lowest
    // bits. Dipingi draws even elements as bars.
    static const std::array<uint32_t, 3 * 929> t = [] {
        std::array<uint32_t, 3 * 929> l{};
        for (int c = 0; c < 3; ++c)
            for (int v = 0; v < 929; ++v) {
                const uint32_t bits = PDF417_BITS[c][v];
                uint32_t packed = 0;
                int elem = 0, i = 16;
                while (i >= 0 && elem < 8) {
                    const bool barra = (bits >> i) & 1;
                    uint32_t lung = 0;
                    while (i >= 0 && bool((bits >> i) & 1) == barra) {
                        ++lung;
                        --i;
                    }
                    packed |= lung << (4 * elem++);
                }
                l[size_t(c * 929 + v)] = packed;
            }
        return l;
    }();
    return t;
}

void TPDF417::Dipingi(TPDF417Canvas &Canvas)
{
    // Bars start inside the margins, shifted by offsetX and offsetY.
    const int sinistra = LeftMargin + offsetX;
    int y = TopMargin + offsetY;
    Canvas.Riempi(QRect(offsetX, offsetY, offsetX + Width, offsetY + Height), BackColor);
    // On a layout failure the message is painted at 20, 20 on the background instead of a symbol.
    if (!Costruisci(false)) {
        Canvas.Testo(20, 20, FLayoutError, BarColor);
        return;
    }

    static constexpr uint8_t STOP_TRONCATO[] = {1};

    const int bw = std::max(1, BarWidthPixels);
    // A bar height of 0 means 6 pixels per row; vertical shaving thins the bars but not the row
    // pitch.
    const int bh = BarHeightPixels == 0 ? 6 : BarHeightPixels;
    const int h = std::max(1, bh - VerticalPixelShaving);
    const int R = FRows, C = FColumns, L = FLevel;
    // Modules per row: 17 each for start, left indicator and data columns, then 17 + 18 for right
    // indicator and stop, or one stop module when truncated. 4 columns at 2 pixels give (17 * 6 +
    // 35) * 2 = 274 pixels.
    const int moduli = 17 * (C + 2) + (PDFTruncated ? 1 : 17 + 18);
    const int larghezza = moduli * bw;
    // A bar covers the pixels x .. x + w - 1 (w less the shaving, at least 1) and
    // y .. y + h, both inclusive; the pen then moves by the unshaved width.
    const int oltre = std::max(0, -HorizontalPixelShaving);
    // Negative horizontal shaving widens bars past their element, so the mask gets that many extra
    // pixels plus one; barra clips to it anyway.
    std::vector<uint8_t> maschera(size_t(larghezza + oltre + 1));
    const int limite = int(maschera.size());
    int xm = 0;
    auto barra = [&](int w) {
        const int fine = std::min(limite, xm + std::max(1, w - HorizontalPixelShaving));
        for (int i = xm; i < fine; ++i)
            maschera[size_t(i)] = 1;
    };
    // Widths are in modules; even entries are bars, odd entries spaces.
    auto elementi = [&](const uint8_t *W, int N) {
        for (int e = 0; e < N; ++e) {
            const int w = W[e] * bw;
            if (!(e & 1)) barra(w);
            xm += w;
        }
    };
    const std::array<uint32_t, 3 * 929> &larg = LarghezzeCodeword();
    auto codeword = [&](int Cluster, int Valore) {
        const uint32_t p = larg[size_t(Cluster * 929 + Valore)];
        for (int e = 0; e < 8; ++e) {
            const int w = int((p >> (4 * e)) & 0xF) * bw;
            if (!(e & 1)) barra(w);
            xm += w;
        }
    };

    // Row indicator values: rows over 3, three times the level plus rows mod 3, and columns minus
    // 1. Each row adds 30 per group of three rows and picks two of them by cluster. With 6 rows, 4
    // columns and level 2 they are 1, 8 and 3, so row 4, cluster 1, has left 38 and right 31.
    const int indR = (R - 1) / 3, indL = 3 * L + (R - 1) % 3, indC = C - 1;
    const int32_t *dati = FCodewords.data();
    for (int r = 0; r < R; ++r) {
        const int cluster = r % 3;
        const int base = 30 * (r / 3);
        const int sx = base + (cluster == 0 ? indR : cluster == 1 ? indL : indC);
        const int dx = base + (cluster == 0 ? indC : cluster == 1 ? indR : indL);
        std::fill(maschera.begin(), maschera.end(), 0);
        xm = 0;
        elementi(PDF417_START, 8);
        codeword(cluster, sx);
        for (int c = 0; c < C; ++c)
            codeword(cluster, dati[r * C + c]);
        if (PDFTruncated) {
            elementi(STOP_TRONCATO, 1);
        } else {
            codeword(cluster, dx);
            elementi(PDF417_STOP, 9);
        }
        // Each row is h + 1 lines tall, while the pen moves by the unshaved height.
        Canvas.Barre(sinistra, y, h + 1, maschera.data(), limite, BarColor);
        y += bh;
    }
    // These end at the right and bottom edge of the symbol; paintBarcodeAutoSize sizes its image
    // from them.
    FCurrentX = sinistra + larghezza;
    FCurrentY = y;
}

void TPDF417::paintBarcode(QPainter &Canvas)
{
    TCanvasPainter c(Canvas);
    Dipingi(c);
}

void TPDF417::paintBarcode(QImage &Canvas)
{
    if (Canvas.isNull()) return;
    // Indexed and grayscale images are written byte by byte; any other format goes through a
    // QPainter.
    if (Canvas.format() == QImage::Format_Indexed8 || Canvas.format() == QImage::Format_Grayscale8) {
        TCanvas8Bit c(Canvas);
        Dipingi(c);
        return;
    }
    QPainter p(&Canvas);
    paintBarcode(p);
}

void TPDF417::paintBarcodeAutoSize(QPainter &Canvas)
{
    // A small trial image runs the layout and yields FCurrentX and FCurrentY; bars past its edges
    // are clipped.
    QImage prova(100, 100, QImage::Format_Grayscale8);
    paintBarcode(prova);
    if (!FLayoutError.isEmpty()) {
        TCanvasPainter c(Canvas);
        c.Riempi(QRect(0, 0, Width, Height), BackColor);
        c.Testo(20, 20, FLayoutError, BarColor);
        return;
    }
    // FCurrentX and FCurrentY already include the left and top margin and offset, so adding them
    // again gives a margin on every side.
    QImage bitmap(FCurrentX + LeftMargin, FCurrentY + TopMargin, QImage::Format_RGB32);
    if (bitmap.isNull()) return;
    bitmap.fill(BackColor);
    paintBarcode(bitmap);
    Canvas.fillRect(QRect(0, 0, Width, Height), BackColor);
    Canvas.save();
    // Source composition replaces the canvas pixels with the scaled bitmap instead of blending
    // them.
    Canvas.setCompositionMode(QPainter::CompositionMode_Source);
    Canvas.drawImage(QRect(0, 0, Width, Height), bitmap);
    Canvas.restore();
}

void TPDF417::Paint(QPainter &Canvas)
{
    // A control with no area draws nothing.
    if (Width <= 0 || Height <= 0) return;
    if (AutoFit) {
        paintBarcodeAutoSize(Canvas);
        return;
    }
    // Without AutoFit the symbol keeps its pixel size on a Width by Height bitmap, and whatever
    // exceeds it is cut off.
    QImage bitmap(Width, Height, QImage::Format_RGB32);
    bitmap.fill(BackColor);
    paintBarcode(bitmap);
    Canvas.drawImage(0, 0, bitmap);
}
