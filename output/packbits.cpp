// PackBits, each row on its own: runs of equal bytes as (-j, byte) for
// j + 1 bytes, other bytes as literals (k, then k + 1 bytes); at most 128
// bytes in a packet.
#include "output/image_writers.h"

namespace {

constexpr std::size_t kLongestCount = 127;

void packRow(std::string& out, const std::uint8_t* row, std::size_t length) {
  std::size_t a = 0;
  while (a < length) {
    // The bytes after a that equal it, up to the row's last byte.
    std::size_t j = 0;
    while (a + j + 1 < length && j < kLongestCount && row[a + j + 1] == row[a]) ++j;
    if (j >= 1) {
      imgPackBitsPacket(out, -static_cast<int>(j), row + a, 1);
      a += j + 1;
    } else if (a + 1 == length) {
      imgPackBitsPacket(out, 0, row + a, 1);
      a += 1;
    } else {
      // The bytes from a on that differ from the next one; the literal
      // takes one more, the first byte of a run that follows.
      std::size_t k = 0;
      while (a + k + 1 < length && k < kLongestCount && row[a + k] != row[a + k + 1]) ++k;
      imgPackBitsPacket(out, static_cast<int>(k), row + a, k + 1);
      a += k + 1;
    }
  }
}

}  // namespace

void imgPackBitsPacket(std::string& out, int header, const std::uint8_t* bytes, std::size_t n) {
  out.push_back(static_cast<char>(static_cast<std::uint8_t>(header)));
  out.append(reinterpret_cast<const char*>(bytes), n);
}

void imgPackBitsRows(std::string& out, const std::uint8_t* first, std::ptrdiff_t stride,
                     std::size_t length, int count) {
  for (int r = 0; r < count; ++r) packRow(out, first + r * stride, length);
}
