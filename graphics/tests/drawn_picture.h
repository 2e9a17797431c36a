#pragma once
// What a way of drawing leaves: the window's pixels, the pen's world and
// device points and the count of what went the direct way; and the check
// that a direct way leaves what the long way leaves.
#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace devicetest {

struct Drawn_Picture {
  std::vector<unsigned> pixels;
  std::array<double, 2> lastWorld;
  std::array<int, 2> devicePen;
  long direct;
};

// The direct way gave the long way's picture and pen, the long way took
// none of the direct way and the direct way more than fewestDirect.
inline void expectSamePictureAndPen(const Drawn_Picture& direct, const Drawn_Picture& longWay,
                                    long fewestDirect) {
  EXPECT_TRUE(direct.pixels == longWay.pixels);
  EXPECT_EQ(direct.lastWorld, longWay.lastWorld);
  EXPECT_EQ(direct.devicePen, longWay.devicePen);
  EXPECT_EQ(longWay.direct, 0);
  EXPECT_GT(direct.direct, fewestDirect) << "the drawing went straight to the device";
}

}  // namespace devicetest
