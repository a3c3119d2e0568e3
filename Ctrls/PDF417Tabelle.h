#pragma once
// Bar-space patterns of the PDF417 symbology (ISO/IEC 15438).
#include <cstdint>

// Codeword patterns of 17 modules for the clusters 0, 3 and 6, in that order. A
// pattern is read from its most significant bit: 1 is a bar module, 0 a space.
extern const uint32_t PDF417_BITS[3][929];

// Start (17 modules) and stop (18 modules) patterns as element widths, bar first.
inline constexpr uint8_t PDF417_START[8] = {8, 1, 1, 1, 1, 1, 1, 3};
inline constexpr uint8_t PDF417_STOP[9] = {7, 1, 1, 3, 1, 1, 1, 2, 1};
