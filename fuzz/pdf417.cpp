// The PDF417 encoder with any bytes and any settings: every symbol it draws reads
// back with zxing-cpp to the data it was given (the part that fitted, when the
// settings leave too little room), and a Macro PDF417 series joins back to the
// whole text.
#include "Comune.h"

#include "Ctrls/KoPDF417.h"
#include "tests/support/LettoreBarcode.h"

#include <QImage>

#include <algorithm>

namespace {

// What each mode can carry: text compaction leaves out what it has no value for,
// numeric compaction everything but digits.
QByteArray Codificabile(const QByteArray &Dati, TEncoding Modo)
{
    if (Modo == PDF_BINARY) return Dati;
    QByteArray R;
    for (char C : Dati) {
        const auto U = uint8_t(C);
        if (Modo == PDF_NUMERIC ? (U >= '0' && U <= '9') : (U >= 32 && U < 127)) R.append(C);
    }
    return R;
}

QByteArray Dettaglio(const TPDF417 &B, const QByteArray &Atteso, const QByteArray &Letto)
{
    return "modo " + QByteArray::number(B.PDFMode) + " colonne " + QByteArray::number(B.PDFColumns)
        + " livello " + QByteArray::number(B.PDFECLevel) + " righe " + QByteArray::number(B.Rows())
        + "\natteso " + Atteso.toHex() + "\nletto  " + Letto.toHex();
}

// One symbol: read back, the data it carries is the start of what was asked; the
// rest is missing only when the data region is full (no padding codeword).
QByteArray LeggiSimbolo(TPDF417 &B, const QByteArray &Atteso)
{
    const auto L = LeggiSimbolo(ImmagineNaturale(B), 2, 10);
    NIR_VERIFICA(L.has_value(), Dettaglio(B, Atteso, {}));
    NIR_VERIFICA(Atteso.startsWith(L->Dati), Dettaglio(B, Atteso, L->Dati));
    return L->Dati;
}

}   // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size)
{
    if (Size < 6) return 0;
    PreparaFuzz();
    TKoPDF417 B;
    B.PDFMode = TEncoding(Data[0] % 3);
    B.PDFColumns = 1 + Data[1] % 30;
    B.PDFECLevel = Data[2] % 9;
    B.PDFMaxRows = Data[3] % 91;
    B.PDFRows = Data[4] % 91;
    B.PDFTruncated = Data[5] & 1;
    B.BarWidthPixels = 1 + (Data[5] >> 1) % 2;
    B.BarHeightPixels = 3 + (Data[5] >> 2) % 4;
    const bool Macro = B.PDFMode == PDF_BINARY && (Data[5] & 0x40);
    B.Code = Byte(Data + 6, Size - 6);
    const QByteArray Atteso = Codificabile(B.Code, B.PDFMode);

    if (!Macro) {
        if (!B.BuildCodewords()) {
            NIR_VERIFICA(!B.LayoutError().isEmpty(), Dettaglio(B, Atteso, {}));
            return 0;
        }
        const TVector &Cw = B.Codewords();
        // No room for data, or nothing the mode can carry: the symbol is drawn
        // holding no data (its length descriptor, maybe a latch, pads), as the
        // encoder is meant to, and zxing-cpp reports no result for a symbol without
        // content.
        const auto SenzaDati = [](int32_t V) { return V == 900 || V == 901 || V == 902 || V == 924; };
        if (std::all_of(Cw.begin() + 1, Cw.begin() + Cw[0], SenzaDati)) return 0;
        const QByteArray Letto = LeggiSimbolo(B, Atteso);
        const bool Pieno = std::find(Cw.begin() + 1, Cw.begin() + Cw[0], 900) == Cw.begin() + Cw[0];
        NIR_VERIFICA(Letto == Atteso || Pieno, Dettaglio(B, Atteso, Letto));
        return 0;
    }

    B.PDFRows = std::max(B.PDFRows, 3);
    B.PDFMacroSegment = 0;
    B.PDFMacroFileId = "AB";
    if (!B.prepareMacroPDF()) return 0;
    QByteArray Unito;
    for (int S = 0; S < B.PDFMacroSegmentCount; ++S) {
        B.PDFMacroSegment = S;
        NIR_VERIFICA(B.BuildCodewords(), Dettaglio(B, Atteso, Unito));
        const qsizetype Inizio = B.MacroSegmentStart(S);
        Unito += LeggiSimbolo(B, Atteso.mid(Inizio));
    }
    NIR_VERIFICA(Unito == Atteso, Dettaglio(B, Atteso, Unito));
    return 0;
}
