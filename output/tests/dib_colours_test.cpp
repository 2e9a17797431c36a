#include "output/dib_colours.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// A header of the size with the bit count and (info headers) colours used
// at their offsets.
std::array<unsigned char, 40> header(int size, int bits, unsigned used) {
  std::array<unsigned char, 40> h{};
  h[0] = static_cast<unsigned char>(size);
  const int at = size == 12 ? 10 : 14;
  h[at] = static_cast<unsigned char>(bits);
  if (size != 12)
    for (int i = 0; i < 4; ++i) h[32 + i] = static_cast<unsigned char>(used >> (8 * i));
  return h;
}

TEST(DibColours, CountAndTableBytesByHeader) {
  const struct {
    int size, bits;
    unsigned used;
    int count, bytes;
  } cases[] = {
      {12, 24, 0, 0, 0},           {12, 1, 0, 2, 6},    {12, 4, 0, 16, 48}, {12, 8, 0, 256, 768},
      {40, 8, 0, 256, 1024},       {40, 1, 0, 2, 8},    {40, 4, 0, 16, 64}, {40, 24, 0, 0, 0},
      {40, 32, 0, 0, 0},           {40, 8, 20, 20, 80}, {40, 24, 5, 5, 20}, {40, 8, 0x10003, 3, 12},
      {40, 8, 0x10000, 256, 1024}, {108, 4, 0, 16, 64}, {124, 8, 7, 7, 28},
  };
  for (const auto& c : cases) {
    const auto h = header(c.size, c.bits, c.used);
    EXPECT_EQ(dib_colour_count(h.data()), c.count) << c.size << " " << c.bits << " " << c.used;
    EXPECT_EQ(dib_colour_table_bytes(h.data()), c.bytes) << c.size << " " << c.bits;
  }
}

// A core header holds no colours-used word: bytes where an info header keeps
// it are not read as one.
TEST(DibColours, CoreHeaderIgnoresTheInfoColoursUsedWord) {
  auto h = header(12, 4, 0);
  h[32] = 9;
  EXPECT_EQ(dib_colour_count(h.data()), 16);
  EXPECT_EQ(dib_colour_table_bytes(h.data()), 48);
}

}  // namespace
