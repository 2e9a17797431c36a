/*
 * Builds an uncompressed RGB TIFF in memory and works out reduced picture sizes; the two functions
 * share no state. The file is planned before a byte is written: header, one directory, the values
 * too wide for it, then the pixels. Writer only appends, so the writes must come in the very order
 * the computed offsets assume.
 */
#include "gui/tiff_pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace yv::tiff {
namespace {
enum Type : std::uint16_t { kShort = 3, kLong = 4, kRational = 5 };

struct Writer {
  std::vector<std::uint8_t> b;
  void u16(std::uint32_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
  }
  void u32(std::uint32_t v) {
    u16(v & 0xffffu);
    u16(v >> 16);
  }
  void entry(std::uint16_t tag, Type type, std::uint32_t count, std::uint32_t value) {
    u16(tag);
    u16(type);
    u32(count);
    // A lone short fills the first half of the value field and is padded; three shorts need six
    // bytes, so that entry holds an offset.
    if (type == kShort && count == 1) {
      u16(value);
      u16(0);
    } else {
      u32(value);
    }
  }
};
}  // namespace

std::vector<std::uint8_t> rgbFileBytes(const std::vector<std::uint32_t>& pixels, int width,
                                       int height) {
  // Too few pixels give an empty result, not a partial file; surplus ones are ignored by the loop
  // below.
  if (width <= 0 || height <= 0 ||
      pixels.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
    return {};
  constexpr std::uint16_t kEntries = 12;
  constexpr std::uint32_t kIfd = 8;
  constexpr std::uint32_t kIfdBytes = 2 + 12 * kEntries + 4;
  // The directory takes 150 bytes from 8, so the depths start at 158, the resolutions at 164 and
  // the pixels at 180.
  const std::uint32_t bitsAt = kIfd + kIfdBytes, resolutionAt = bitsAt + 6;
  const std::uint32_t dataAt = resolutionAt + 16;
  const std::uint32_t dataBytes =
      static_cast<std::uint32_t>(width) * static_cast<std::uint32_t>(height) * 3;
  Writer w;
  w.b.reserve(dataAt + dataBytes);
  w.u16(0x4949);  // "II"
  w.u16(42);
  w.u32(kIfd);
  w.u16(kEntries);
  w.entry(256, kLong, 1, static_cast<std::uint32_t>(width));   // image width
  w.entry(257, kLong, 1, static_cast<std::uint32_t>(height));  // image length
  w.entry(258, kShort, 3, bitsAt);                             // 8, 8, 8 bits
  w.entry(259, kShort, 1, 1);                                  // no compression
  w.entry(262, kShort, 1, 2);                                  // RGB
  w.entry(273, kLong, 1, dataAt);                              // the strip
  w.entry(277, kShort, 1, 3);                                  // samples per pixel
  w.entry(278, kLong, 1, static_cast<std::uint32_t>(height));  // rows per strip
  w.entry(279, kLong, 1, dataBytes);                           // strip bytes
  w.entry(282, kRational, 1, resolutionAt);                    // 72 dots per inch
  w.entry(283, kRational, 1, resolutionAt + 8);
  w.entry(296, kShort, 1, 2);  // inches
  w.u32(0);                    // no further directory
  for (int i = 0; i < 3; ++i) w.u16(8);
  for (int i = 0; i < 2; ++i) {
    w.u32(72);
    w.u32(1);
  }
  for (std::uint32_t p : pixels) {
    if (w.b.size() >= dataAt + dataBytes) break;
    w.b.push_back(static_cast<std::uint8_t>(p >> 16));
    w.b.push_back(static_cast<std::uint8_t>(p >> 8));
    w.b.push_back(static_cast<std::uint8_t>(p));
  }
  return w.b;
}

// For 1000 x 700 and factor 2: 498 x 348, width down to 496, height 496 * 348 / 498, rounded to
// 347.
void reducedSize(int w, int h, int factor, int& width, int& height) {
  if (factor < 1) factor = 1;
  const int rw = (w - 4) / factor, rh = (h - 4) / factor;
  width = rw - rw % 4;
  height = rw > 0 ? static_cast<int>(std::lround(static_cast<double>(width) * rh / rw)) : 0;
  if (width <= 0 || height <= 0) width = height = 0;
}
}  // namespace yv::tiff
