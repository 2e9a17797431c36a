// Device-independent bitmaps: bottom-up rows padded to 4 bytes, with a
// 40-byte information header; 8-bit (palette) and 24-bit written, 1, 4, 8,
// 24 and 32-bit uncompressed read.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/gdi/objects.h"

namespace pl {

struct DibInfo {
  int width = 0;
  int height = 0;  // rows; stored bottom-up
  int bitCount = 24;
  std::vector<Colour> palette;  // for bit counts up to 8
};

// Bytes of one row: bitCount bits per pixel, rounded up to 4 bytes.
std::size_t dibStride(int width, int bitCount);

// The pixels as DIB rows, bottom row first. For 8 bits the palette holds
// the surface's colours in ascending order when there are at most 256 of
// them (exact); otherwise a 3-3-2 palette and the nearest entry per channel.
bool surfaceToDibBits(const Surface& s, int bitCount, DibInfo& info,
                      std::vector<std::uint8_t>& bits);
// Rows as above (a negative info.height means top-down rows).
bool dibBitsToSurface(const DibInfo& info, std::span<const std::uint8_t> bits, Surface& out);

// Packed form: header, palette (4 bytes per entry: blue, green, red, 0), rows.
std::vector<std::uint8_t> packDib(const Surface& s, int bitCount);
bool unpackDib(std::span<const std::uint8_t> packed, Surface& out, std::string* error = nullptr);
// A bitmap file: the 14-byte "BM" file header before the packed form.
std::vector<std::uint8_t> bmpFileBytes(const Surface& s, int bitCount);
bool readBmpFileBytes(std::span<const std::uint8_t> file, Surface& out,
                      std::string* error = nullptr);

// The same for bitmap handles.
std::vector<std::uint8_t> bitmapToPackedDib(Hbitmap bitmap, int bitCount);
Hbitmap bitmapFromPackedDib(std::span<const std::uint8_t> packed);

}  // namespace pl
