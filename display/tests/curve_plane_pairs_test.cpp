// The pair arithmetic of the curve loops against the one-point routines:
// a plane point mapped into the drawing, a drawing point into the plane
// and an extents block widened give the same bits as transformPoint4x4
// and widenExtents3D (any NaN for a NaN), for zeros of either sign, infinities, numbers that
// are not numbers and far points, in frames unturned, turned and with
// zeros of either sign in them; and a frame that only moves moves them as
// its map maps them.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "database/extent_widening.h"
#include "display/curve_plane_pairs.h"
#include "geometry/point_transform.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

const double kValues[] = {0.0, -0.0, 1.0, -2.5, 1e-300, 3e15, -7e300, kInf, -kInf, kNaN};

std::vector<std::vector<double>> frames() {
  return {
      {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1},
      {1, 0, 0, 512.25, 0, 1, 0, -301.5, 0, 0, 1, 0, 0, 0, 0, 1},
      {1, -0.0, 0, 512.25, -0.0, 1, -0.0, -0.0, 0, -0.0, 1, 7, 0, 0, 0, 1},
      {0.6, -0.8, 0, 5, 0.48, 0.36, -0.8, -3, 0.64, 0.48, 0.6, 2, 0, 0, 0, 1},
      {1, 0, kInf, 0, 0, 1, 0, 0, 0, 0, kNaN, 0, 0, 0, 0, 1},
  };
}

std::uint64_t bits(double v) { return std::bit_cast<std::uint64_t>(v); }

// The same bits, or both not a number: which NaN an operation with a NaN
// gives (its sign, its payload) depends on the order of the operands in
// the instructions the compiler chose, and nothing reads it.
::testing::AssertionResult sameValue(double got, double want) {
  if (bits(got) == bits(want) || (std::isnan(got) && std::isnan(want)))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << got << " (bits " << bits(got) << ") for " << want << " (bits " << bits(want) << ")";
}

TEST(CurvePlanePairs, APlanePointMapsAsTransformPoint4x4Maps) {
  for (const auto& m : frames()) {
    const yv::Plane_Point_Map map(m.data());
    for (double x : kValues) {
      for (double y : kValues) {
        double ex = x, ey = y, ez = 0.0;
        yv::transformPoint4x4(m.data(), ex, ey, ez);
        const yv::Coordinate_Pair xy = map.xy(x, y);
        EXPECT_TRUE(sameValue(xy[0], ex)) << x << ", " << y;
        EXPECT_TRUE(sameValue(xy[1], ey)) << x << ", " << y;
        EXPECT_TRUE(sameValue(map.z(x, y), ez)) << x << ", " << y;
      }
    }
  }
}

// Frames that only move, with zeros of either sign where the map's
// arithmetic leaves their sign no trace, and shifts of -0, far and not
// numbers: the move gives the map's bits for every point of two numbers,
// and notes any other.
TEST(CurvePlanePairs, AFrameThatOnlyMovesMovesAPointAsTheMapMapsIt) {
  const std::vector<std::vector<double>> moves = {
      {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1},
      {1, 0, 0, 512.25, 0, 1, 0, -301.5, 0, 0, 1, -0.0, 0, 0, 0, 1},
      {1, -0.0, 0, -0.0, -0.0, 1, 0, -0.0, -0.0, -0.0, 1, 7, 0, 0, 0, 1},
      {1, 0, 0, 3e300, 0, 1, 0, -1e-300, 0, 0, 1, 2.5, 0, 0, 0, 1},
      {1, 0, 0, kInf, 0, 1, 0, kNaN, 0, 0, 1, -kInf, 0, 0, 0, 1},
  };
  for (const auto& m : moves) {
    ASSERT_TRUE(yv::Plane_Point_Shift::fits(m.data()));
    const yv::Plane_Point_Map map(m.data());
    for (double x : kValues) {
      for (double y : kValues) {
        yv::Plane_Point_Shift shift(m.data());
        const yv::Coordinate_Pair moved = shift.xy(yv::Coordinate_Pair{x, y});
        const bool numbers = std::isfinite(x) && std::isfinite(y);
        EXPECT_EQ(shift.allNumbers(), numbers) << x << ", " << y;
        if (!numbers) continue;
        const yv::Coordinate_Pair xy = map.xy(x, y);
        EXPECT_TRUE(sameValue(moved[0], xy[0])) << x << ", " << y;
        EXPECT_TRUE(sameValue(moved[1], xy[1])) << x << ", " << y;
        EXPECT_TRUE(sameValue(shift.z(), map.z(x, y))) << x << ", " << y;
      }
    }
  }
}

// A frame turned, scaled, or with a -0 that the map adds to a -0 sum (as
// x = y = -0 with a shift of -0 shows) is not one the move stands for.
TEST(CurvePlanePairs, OnlyFramesThatOnlyMoveAreTakenForMoves) {
  const struct Case {
    const char* what;
    std::vector<double> m;
  } cases[] = {
      {"turned", {0.6, -0.8, 0, 5, 0.8, 0.6, 0, -3, 0, 0, 1, 0, 0, 0, 0, 1}},
      {"scaled", {2, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}},
      {"x taking z", {1, 0, 0.5, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}},
      {"-0 z term of x", {1, 0, -0.0, -0.0, 0, 1, 0, -0.0, 0, 0, 1, -0.0, 0, 0, 0, 1}},
      {"-0 z term of y", {1, 0, 0, -0.0, 0, 1, -0.0, -0.0, 0, 0, 1, -0.0, 0, 0, 0, 1}},
      {"z scaled", {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1}},
      {"z taking x", {1, 0, 0, 0, 0, 1, 0, 0, 0.5, 0, 1, 0, 0, 0, 0, 1}},
      {"not a number", {kNaN, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}},
  };
  for (const Case& c : cases) EXPECT_FALSE(yv::Plane_Point_Shift::fits(c.m.data())) << c.what;
  const std::vector<double>& zeroTerm = cases[3].m;
  const yv::Coordinate_Pair xy = yv::Plane_Point_Map(zeroTerm.data()).xy(-0.0, -0.0);
  const yv::Coordinate_Pair moved =
      yv::Plane_Point_Shift(zeroTerm.data()).xy(yv::Coordinate_Pair{-0.0, -0.0});
  EXPECT_NE(bits(moved[0]), bits(xy[0]));
}

TEST(CurvePlanePairs, ADrawingPointGoesIntoThePlaneAsTransformPoint4x4TakesIt) {
  for (const auto& m : frames()) {
    const yv::Into_Plane_Map map(m.data());
    for (double x : kValues) {
      for (double y : kValues) {
        for (double z : {0.0, -0.0, 4.5, kInf}) {
          double ex = x, ey = y, ez = z;
          yv::transformPoint4x4(m.data(), ex, ey, ez);
          const yv::Coordinate_Pair xy = map.xy(x, y, z);
          EXPECT_TRUE(sameValue(xy[0], ex)) << x << ", " << y << ", " << z;
          EXPECT_TRUE(sameValue(xy[1], ey)) << x << ", " << y << ", " << z;
        }
      }
    }
  }
}

// Every point of a walk through the values in turn, from an empty block
// and from one holding zeros and a number that is not one.
TEST(CurvePlanePairs, ExtentsWidenAsWidenExtents3DWidensThem) {
  const double starts[][6] = {{-1e300, 1e300, -1e300, 1e300, -1e300, 1e300},
                              {0.0, -0.0, -0.0, 0.0, kNaN, 0.0}};
  for (const auto& start : starts) {
    double expected[6], block[6];
    std::copy(start, start + 6, expected);
    std::copy(start, start + 6, block);
    yv::Extents_Pairs pairs(block);
    int i = 0;
    for (double x : kValues) {
      for (double y : kValues) {
        const double z = kValues[i++ % std::size(kValues)];
        yv::widenExtents3D(expected, x, y, z);
        pairs.widen(yv::Coordinate_Pair{x, y}, z);
      }
    }
    pairs.store(block);
    for (int k = 0; k < 6; ++k) EXPECT_EQ(bits(block[k]), bits(expected[k])) << k;
  }
}

}  // namespace
