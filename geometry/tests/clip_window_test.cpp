/*
 * Checks the clipping of segments against two separately set windows, both 0 to 4 in x and y. The
 * clip routines overwrite the end points they are given, so the tests keep the originals or make
 * fresh copies. A table covers the edge and corner cases, and a long random run compares
 * visibility with an independent test and checks that clipped ends stay on their segment. The
 * printer flag is global and is switched off around each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "geometry/clip_window.h"
#include "output/print_view.h"

namespace {

class ClipWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    Print_View_Common.printerOutput = 0;
    Set_Clip_Window(0, 0, 4, 4);
    Set_Clip_Window_2(0, 0, 4, 4);
  }
  void TearDown() override { Print_View_Common.printerOutput = 0; }
};

struct ClipCase {
  double x1, y1, x2, y2;
  int result;
  double cx1, cy1, cx2, cy2;
};

TEST_F(ClipWindow, InsideAcrossAndOutside) {
  // The fifth number is the result: 0 for nothing visible, 1 when no end was moved in y, 3 when
  // both were. The second segment has y = 4.5 where x = 0, so it misses the window.
  const ClipCase cases[] = {
      {-1, 2, 5, 2, 1, 0, 2, 4, 2},      // across in x: no y move
      {-1, 3.5, 3, 7.5, 0, 0, 0, 0, 0},  // passes outside the corner
      {2, -1, 2, 5, 3, 2, 0, 2, 4},      // both ends moved in y
      {4, 1, 4, 3, 1, 4, 1, 4, 3},       // on the edge x = 4
      {1, 1, 3, 2, 1, 1, 1, 3, 2},       // inside
      {-3, -1, -1, 5, 0, 0, 0, 0, 0},    // wholly left
      {1, 5, 3, 6, 0, 0, 0, 0, 0},       // wholly above
      {2, 2, 6, 6, 1, 2, 2, 4, 4},       // out through the corner (moved in x)
  };
  for (const auto& k : cases) {
    double x1 = k.x1, y1 = k.y1, x2 = k.x2, y2 = k.y2;
    int result = -1;
    Clip_Segment_To_Window(x1, y1, x2, y2, result);
    EXPECT_EQ(result, k.result) << k.x1 << "," << k.y1 << " " << k.x2 << "," << k.y2;
    if (k.result != 0) {
      EXPECT_DOUBLE_EQ(x1, k.cx1);
      EXPECT_DOUBLE_EQ(y1, k.cy1);
      EXPECT_DOUBLE_EQ(x2, k.cx2);
      EXPECT_DOUBLE_EQ(y2, k.cy2);
    }
    // Fresh copies are needed because the first call has moved the ends. The second routine tells
    // only visible from not.
    double a = k.x1, b = k.y1, c = k.x2, d = k.y2;
    int visible = -1;
    Clip_Segment_To_Window_2(a, b, c, d, visible);
    EXPECT_EQ(visible, k.result == 0 ? 0 : 1);
  }
}

TEST_F(ClipWindow, PrintingSkipsTheFirstWindowOnly) {
  Print_View_Common.printerOutput = 1;
  // The segment lies wholly outside, yet with the printer on the first routine reports it visible
  // and leaves it unmoved.
  double x1 = -10, y1 = -10, x2 = -5, y2 = -5;
  int result = -1;
  Clip_Segment_To_Window(x1, y1, x2, y2, result);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(x1, -10.0);
  EXPECT_EQ(y2, -5.0);
  Clip_Segment_To_Window_2(x1, y1, x2, y2, result);
  EXPECT_EQ(result, 0);
}

// Visibility by the parametric (Liang-Barsky) test, for comparison.
bool meetsWindow(double x1, double y1, double x2, double y2) {
  // The visible part runs from t0 to t1. For (-1, 2) to (5, 2) the left edge raises t0 to 1 / 6
  // and the right edge lowers t1 to 5 / 6.
  double t0 = 0, t1 = 1;
  const double p[4] = {-(x2 - x1), x2 - x1, -(y2 - y1), y2 - y1};
  const double q[4] = {x1 - 0, 4 - x1, y1 - 0, 4 - y1};
  for (int k = 0; k < 4; ++k) {
    if (p[k] == 0) {
      // The segment is parallel to this edge: beyond it nothing is visible, otherwise the edge
      // sets no limit.
      if (q[k] < 0) return false;
      continue;
    }
    const double t = q[k] / p[k];
    if (p[k] < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
  }
  return t0 <= t1;
}

TEST_F(ClipWindow, RandomSegmentsClipInsideAndOnTheirLine) {
  // The fixed seed gives the same segments at each run, so a failure can be repeated.
  std::mt19937 rng(106);
  std::uniform_real_distribution<double> coord(-6.0, 10.0);
  constexpr double kEps = 1e-9;
  for (int i = 0; i < 20000; ++i) {
    const double ox1 = coord(rng), oy1 = coord(rng), ox2 = coord(rng), oy2 = coord(rng);
    double x1 = ox1, y1 = oy1, x2 = ox2, y2 = oy2;
    int result = -1;
    Clip_Segment_To_Window(x1, y1, x2, y2, result);
    ASSERT_EQ(result != 0, meetsWindow(ox1, oy1, ox2, oy2))
        << ox1 << "," << oy1 << " " << ox2 << "," << oy2;
    if (result == 0) continue;
    const double len = std::hypot(ox2 - ox1, oy2 - oy1);
    for (const auto& [x, y] : {std::pair{x1, y1}, std::pair{x2, y2}}) {
      EXPECT_GE(x, -kEps);
      EXPECT_LE(x, 4 + kEps);
      EXPECT_GE(y, -kEps);
      EXPECT_LE(y, 4 + kEps);
      // On the original line, within the original segment.
      const double cross = (ox2 - ox1) * (y - oy1) - (oy2 - oy1) * (x - ox1);
      // The cross product divided by the length is the distance of the point from the line.
      EXPECT_LE(std::fabs(cross) / len, 1e-9);
      const double t = ((x - ox1) * (ox2 - ox1) + (y - oy1) * (oy2 - oy1)) / (len * len);
      EXPECT_GE(t, -kEps);
      EXPECT_LE(t, 1 + kEps);
    }
  }
}

}  // namespace
