// Block transfers: copies between contexts and pattern fills through
// ternary raster operations.
#pragma once

#include <cstdint>

#include "platform/gdi/dc.h"

namespace pl {

// A ternary raster operation is the truth table over pattern (the
// destination's brush), source and destination: bit 4p + 2s + d of the code is
// the result for those input bits, applied to every colour bit.
using Rop3 = std::uint8_t;

namespace rop3 {
inline constexpr Rop3 Blackness = 0x00;    // 0
inline constexpr Rop3 NotSrcErase = 0x11;  // ~(S | D)
inline constexpr Rop3 NotSrcCopy = 0x33;   // ~S
inline constexpr Rop3 SrcErase = 0x44;     // S & ~D
inline constexpr Rop3 DstInvert = 0x55;    // ~D
inline constexpr Rop3 PatInvert = 0x5A;    // P ^ D
inline constexpr Rop3 SrcInvert = 0x66;    // S ^ D
inline constexpr Rop3 SrcAnd = 0x88;       // S & D
inline constexpr Rop3 MergePaint = 0xBB;   // ~S | D
inline constexpr Rop3 MergeCopy = 0xC0;    // P & S
inline constexpr Rop3 SrcCopy = 0xCC;      // S
inline constexpr Rop3 SrcPaint = 0xEE;     // S | D
inline constexpr Rop3 PatCopy = 0xF0;      // P
inline constexpr Rop3 PatPaint = 0xFB;     // P | ~S | D
inline constexpr Rop3 Whiteness = 0xFF;    // 1
}  // namespace rop3

bool ropUsesSource(Rop3 rop);
bool ropUsesPattern(Rop3 rop);

// Copies w x h from (sx, sy) of src to (x, y) of dst through rop, clipped by
// dst. Source pixels outside the source surface leave their targets alone.
// Colour to monochrome: the source's background colour becomes white, all
// else black; monochrome to colour: black takes the destination's text
// colour and white its background colour. src may be 0 when the operation
// does not use a source.
bool bitBlt(Hdc dst, int x, int y, int w, int h, Hdc src, int sx, int sy, Rop3 rop);
// Scales (sx, sy, sw, sh) onto (x, y, w, h), nearest pixel, a negative
// width or height (on one side only) mirrors: (x, w) = (3, -4) covers the
// pixels 3 down to 0.
bool stretchBlt(Hdc dst, int x, int y, int w, int h, Hdc src, int sx, int sy, int sw, int sh,
                Rop3 rop);
// The destination and its brush only (no source).
bool patBlt(Hdc dst, int x, int y, int w, int h, Rop3 rop);

}  // namespace pl
