#pragma once
// Bar-space patterns of the PDF417 symbology (ISO/IEC 15438). A pattern is read
// from its most significant bit: 1 is a bar module, 0 a space module.
#include <cstdint>

// Codeword patterns of 17 modules for the clusters 0, 3 and 6, in that order.
extern const uint32_t PDF417_BITS[3][929];

// Start pattern: 17 modules, widths 8 1 1 1 1 1 1 3.
inline constexpr uint32_t PDF417_START = 0x1fea8;
inline constexpr int PDF417_START_MODULI = 17;
// Stop pattern: 18 modules, widths 7 1 1 3 1 1 1 2 1.
inline constexpr uint32_t PDF417_STOP = 0x3fa29;
inline constexpr int PDF417_STOP_MODULI = 18;
