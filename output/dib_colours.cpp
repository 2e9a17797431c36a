/*
 * Works out how large a bitmap's colour table is from the raw bytes of its header. The size word
 * at the start picks the header kind, and that choice sets both the offsets read and the bytes per
 * entry.
 */
#include "output/dib_colours.h"

#include <array>

namespace {

constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr int kCoreBitCount = 10, kInfoBitCount = 14, kInfoColoursUsed = 32;
constexpr int kCoreEntryBytes = 3, kInfoEntryBytes = 4;

struct Palette_Size {
  int bits;
  std::uint16_t colours;
};
constexpr std::array<Palette_Size, 3> kPaletteSizes = {{{1, 2}, {4, 16}, {8, 256}}};

std::uint32_t word16(const unsigned char* p) { return p[0] | (p[1] << 8); }
std::uint32_t word32(const unsigned char* p) {
  return word16(p) | (static_cast<std::uint32_t>(word16(p + 2)) << 16);
}

bool isCoreHeader(const unsigned char* header) { return word32(header) == kCoreHeaderSize; }

}  // namespace

std::uint16_t dib_colour_count(const unsigned char* header) {
  const bool core = isCoreHeader(header);
  if (!core) {
    // Only the low half counts: 0x10000 leaves 0, and the bit count decides.
    const std::uint32_t used = word32(header + kInfoColoursUsed) & 0xffffu;
    if (used != 0) return static_cast<std::uint16_t>(used);
  }
  const int bits = static_cast<int>(word16(header + (core ? kCoreBitCount : kInfoBitCount)));
  for (const Palette_Size& p : kPaletteSizes)
    if (p.bits == bits) return p.colours;
  return 0;
}

// 256 colours take 768 bytes after a core header, 1024 after an info header.
int dib_colour_table_bytes(const unsigned char* header) {
  return dib_colour_count(header) * (isCoreHeader(header) ? kCoreEntryBytes : kInfoEntryBytes);
}
