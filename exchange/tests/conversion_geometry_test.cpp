// The planar helpers of the conversion geometry: directions in degrees,
// turns about X then Z, the in-plane rotation of an object system and the
// intersection of two lines.
#include "exchange/conversion_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "exchange/ocs_geometry.h"

namespace {

// Angles of turns and in-plane rotations below are in radians; the direction test alone works in
// degrees.
constexpr double kPi = std::numbers::pi;

// Arguments come as y, x, like atan2, but the left half plane continues past 180: (-1, -1) gives
// 225, not -135. A vanishing x counts as vertical and the sign of y decides, so (-2, -1e-11) is
// -90, not 270; the null vector gives 90.
TEST(ConversionGeometry, DirectionsInDegrees) {
  struct Case {
    double y, x, degrees;
  };
  const Case cases[] = {
      {1, -1, 135}, {0, 1, 0},    {1, 1, 45}, {-1, 1, -45},   {-1, -1, 225},     {0, -1, 180},
      {5, 0, 90},   {-5, 0, -90}, {0, 0, 90}, {3, 1e-11, 90}, {-2, -1e-11, -90},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(dwg_angle_deg(c.y, c.x), c.degrees, 1e-9) << c.y << ", " << c.x;
}

TEST(ConversionGeometry, TurnsAboutXThenZ) {
  struct Case {
    const char* name;
    // a is the turn about Z and b the turn about X, although X is turned first. With the order
    // swapped, "both" would leave Z in place under Rz and end at (0, -1, 0).
    double in[3], a, b, out[3];
  };
  const Case cases[] = {
      {"none", {1, 2, 3}, 0, 0, {1, 2, 3}},
      {"Z about X", {0, 0, 1}, 0, kPi / 2, {0, -1, 0}},
      {"X about Z", {1, 0, 0}, kPi / 2, 0, {0, 1, 0}},
      // Rx first: Z goes to -Y, then Rz turns -Y to +X.
      {"both", {0, 0, 1}, kPi / 2, kPi / 2, {1, 0, 0}},
  };
  for (const Case& c : cases) {
    // The helper turns the vector in place, so each const case is copied first.
    double v[3]{c.in[0], c.in[1], c.in[2]};
    dwg_rotate_dir_xz(v, c.a, c.b);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(v[i], c.out[i], 1e-12) << c.name << " " << i;
  }
}

// The angle runs from ax to x, seen against the normal n, and is expected from 0 up to below a
// full turn: "three quarters" is 1.5 pi, not -pi/2. In "upside down", (-1,0,0) x (0,1,0) =
// (0,0,-1), which is n itself, so the angle is a positive quarter.
TEST(ConversionGeometry, InPlaneRotationCounterClockwiseAboutTheNormal) {
  struct Case {
    const char* name;
    double ax[3], x[3], n[3], angle;
  };
  // Makes (s, -s, 0) a unit vector 45 degrees below X, which is 315 degrees or 1.75 pi.
  const double s = std::sqrt(0.5);
  const Case cases[] = {
      {"same axis", {1, 0, 0}, {1, 0, 0}, {0, 0, 1}, 0},
      {"quarter", {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, kPi / 2},
      {"three quarters", {1, 0, 0}, {0, -1, 0}, {0, 0, 1}, 1.5 * kPi},
      {"half", {1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, kPi},
      {"upside down", {-1, 0, 0}, {0, 1, 0}, {0, 0, -1}, kPi / 2},
      {"eighth below", {1, 0, 0}, {s, -s, 0}, {0, 0, 1}, 1.75 * kPi},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(dwg_ocs_rotation(c.ax, c.x, c.n), c.angle, 1e-9) << c.name;
}

// The point pairs define endless lines: y = 0 and x = 5 meet at (5, 0), outside both pairs.
// Vertical lines have no slope and get cases of their own; in "second vertical", y = 1 + x/2 at x
// = 2 gives 2.
TEST(ConversionGeometry, LineIntersections) {
  struct Case {
    const char* name;
    double a1[2], a2[2], b1[2], b2[2];
    int found;
    double x, y;
  };
  const Case cases[] = {
      {"crossing", {0, 0}, {2, 2}, {0, 2}, {2, 0}, 1, 1, 1},
      {"both vertical", {1, 0}, {1, 5}, {2, 0}, {2, 5}, 0, 0, 0},
      {"first vertical", {1, 0}, {1, 5}, {0, 0}, {2, 4}, 1, 1, 2},
      {"second vertical", {0, 1}, {4, 3}, {2, -9}, {2, 9}, 1, 2, 2},
      {"vertical and horizontal", {3, 0}, {3, 5}, {-1, 7}, {9, 7}, 1, 3, 7},
      {"parallel", {0, 0}, {1, 1}, {0, 1}, {1, 2}, 0, 0, 0},
      {"beyond the segments", {0, 0}, {1, 0}, {5, 1}, {5, 2}, 1, 5, 0},
  };
  for (const Case& c : cases) {
    double x = 0, y = 0;
    EXPECT_EQ(dwg_line_intersect2d(c.a1, c.a2, c.b1, c.b2, x, y), c.found) << c.name;
    // Parallel lines have no point, so the zeros in their rows are fillers and are not compared.
    if (c.found == 0) continue;
    EXPECT_NEAR(x, c.x, 1e-12) << c.name;
    EXPECT_NEAR(y, c.y, 1e-12) << c.name;
  }
}

}  // namespace
