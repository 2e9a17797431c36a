#pragma once
// Small bitmap files for tests: 24 bits per pixel, bottom-up rows padded to
// 4 bytes, the 14-byte file header and the 40-byte information header.
#include <cstdint>
#include <fstream>
#include <string>

namespace bmptest {

inline void put(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A picture of one colour (0xRRGGBB).
inline std::string bitmapFile(int width, int height, std::uint32_t colour) {
  const std::uint32_t stride = (static_cast<std::uint32_t>(width) * 3 + 3) & ~3u;
  const std::uint32_t bits = stride * static_cast<std::uint32_t>(height);
  std::string out = "BM";
  put(out, 54 + bits, 4);
  put(out, 0, 4);
  put(out, 54, 4);
  put(out, 40, 4);
  put(out, static_cast<std::uint32_t>(width), 4);
  put(out, static_cast<std::uint32_t>(height), 4);
  put(out, 1, 2);
  put(out, 24, 2);
  put(out, 0, 4);
  put(out, bits, 4);
  put(out, 2835, 4);
  put(out, 2835, 4);
  put(out, 0, 4);
  put(out, 0, 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) put(out, colour, 3);  // blue, green, red
    out.append(stride - static_cast<std::uint32_t>(width) * 3, '\0');
  }
  return out;
}

inline void writeBitmapFile(const std::string& path, int width, int height, std::uint32_t colour) {
  std::ofstream(path, std::ios::binary) << bitmapFile(width, height, colour);
}

}  // namespace bmptest
