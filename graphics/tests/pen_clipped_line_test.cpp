// The device line of a window-clipped draw, shared by the chord, dash and
// hatch paths: the pens when both ends lie inside the window (its bounds
// count as inside), else the clipped segment between its rounded ends, and
// nothing for a segment beside the window.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "geometry/clip_window.h"
#include "graphics/pen_line_way.h"

namespace {

struct Case {
  const char* what;
  double from[2];
  int fromPen[2];
  double to[2];
  int toPen[2];
  std::vector<std::array<int, 4>> lines;
};

TEST(PenClippedLine, PensInsideClippedAcrossNothingBeside) {
  const Case cases[] = {
      // The pens are drawn as given, not the rounded reals.
      {"inside", {10.4, 10.4}, {9, 9}, {20.6, 20.6}, {22, 22}, {{9, 9, 22, 22}}},
      {"on the bounds", {0, 0}, {0, 0}, {100, 50}, {100, 50}, {{0, 0, 100, 50}}},
      {"one end out", {-10, 25.2}, {-10, 25}, {50.4, 25.2}, {50, 25}, {{0, 25, 50, 25}}},
      {"across both sides", {-10, 10}, {-10, 10}, {110, 10}, {110, 10}, {{0, 10, 100, 10}}},
      {"beside", {-10, -10}, {-10, -10}, {-5, -20}, {-5, -20}, {}},
  };
  const Clip_Windows_Common_Record kept = Clip_Windows_Common;
  Clip_Windows_Common.general = {0.0, 0.0, 100.0, 50.0};
  for (const Case& c : cases) {
    std::vector<std::array<int, 4>> lines;
    yv::penClippedLine(
        [&](int a, int b, int x, int y) {
          lines.push_back({a, b, x, y});
        },
        c.from[0], c.from[1], c.fromPen[0], c.fromPen[1], c.to[0], c.to[1], c.toPen[0], c.toPen[1]);
    EXPECT_EQ(lines, c.lines) << c.what;
  }
  Clip_Windows_Common = kept;
}

}  // namespace
