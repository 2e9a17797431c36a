// The output point of a model point worked on as a pair is the one that
// mapUnrotated, nearestInt and Output_Points give, or is left to the long
// way; and a mapped run leaves the device's polyline that draw_dev gives
// point by point, far points included.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "device_fixture.h"
#include "graphics/device_draw_run.h"
#include "graphics/device_internal.h"
#include "graphics/device_output_point.h"
#include "graphics/device_point_pairs.h"
#include "graphics/device_primitives.h"

namespace {

namespace dp = yv::device_point;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

// The reference for the quick point: map in doubles, round each coordinate to int, then place it
// in the viewport.
pl::Point longWay(const dp::Unrotated_Mapping& m, const Viewport_Entry& v, double x, double y) {
  double dx = 0.0, dy = 0.0;
  dp::mapUnrotated(m, x, y, dx, dy);
  return yv::device::outputPointIn(v, dp::nearestInt(dx), dp::nearestInt(dy));
}

// The quick point, where there is one, is the long way's; the usual points
// have one.
void expectQuickIsLongWay(const dp::Unrotated_Mapping& m, const Viewport_Entry& v, double x,
                          double y, bool quick) {
  // usable() is asked first, so quick() is not called for a viewport the pairs cannot take.
  const dp::Output_Point_Pairs pairs(m, v);
  const double xy[2] = {x, y};
  // The start value is a mark: when quick() refuses, it must still be there, since the caller then
  // goes the long way with the same point.
  pl::Point p{-7, -7};
  const bool placed = pairs.usable() && pairs.quick(xy, p);
  EXPECT_EQ(placed, quick) << x << ", " << y;
  if (!placed) {
    EXPECT_EQ(p.x, -7);  // untouched
    return;
  }
  const pl::Point q = longWay(m, v, x, y);
  EXPECT_EQ(p.x, q.x) << x << ", " << y;
  EXPECT_EQ(p.y, q.y) << x << ", " << y;
}

// Each case states whether a quick point is due as well as comparing it, so a quick path that
// refused ordinary points would fail here too.
TEST(DevicePointPairs, TheQuickPointIsTheLongWaysOrNone) {
  // No shift and a scale of 1, so the case values reach the rounding as written.
  const dp::Unrotated_Mapping plain{0.0, 0.0, 1.0, 1.0};
  const Viewport_Entry screen{0, 0, 1280, 1024};
  const double quickLimit = 1 << 27;
  // The halves catch rounding by adding 0.5 and truncating: 0.49999999999999994 + 0.5 is 1.0 in
  // double, but the nearest int is 0. The limit applies to the rounded value: with 2^27 =
  // 134217728, 134217727 is quick, while 134217727.5 rounds up to the limit and is not.
  const struct Case {
    const char* what;
    double x, y;
    bool quick;
  } cases[] = {
      {"inside", 640.25, 511.75, true},
      {"halves away from zero", 2.5, -2.5, true},
      {"just below the halves", 2.4999999999999996, -2.4999999999999996, true},
      {"the largest double below a half", 0.49999999999999994, -0.49999999999999994, true},
      {"halves at zero", 0.5, -0.5, true},
      {"signed zeros", 0.0, -0.0, true},
      {"tiny negatives", -1e-300, -4.9e-324, true},
      {"near the quick limit", quickLimit - 1.0, -(quickLimit - 1.0), true},
      {"at the quick limit", quickLimit, 3.0, false},
      {"rounded up to the limit", quickLimit - 0.5, 3.0, false},
      {"below the negative limit", 3.0, -quickLimit - 1.0, false},
      {"beyond int", 3e9, -3e9, false},
      {"infinite", kInf, -kInf, false},
      {"not a number", kNan, 4.0, false},
      {"not a number in y", 4.0, kNan, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    expectQuickIsLongWay(plain, screen, c.x, c.y, c.quick);
  }
}

TEST(DevicePointPairs, ScaledShiftedAndFarViewports) {
  const dp::Unrotated_Mapping mappings[] = {{0.0, 0.0, 1.0, 1.0},
                                            {-13.25, 7.5, 2.7, 2.7},
                                            {0.0, 0.0, 0.37, 0.37},
                                            {1e6, -3e5, 1e-3, 4e2}};
  // A viewport is unusable when its far edge is too large, not just its origin: the last one
  // starts 5 below 2^27, but its height of 10 carries it past.
  const struct {
    Viewport_Entry v;
    bool usable;
  } viewports[] = {{{0, 0, 1280, 1024}, true},
                   {{37, 412, 300, 199}, true},
                   {{-5, -9, 1, 1}, true},
                   {{1 << 27, 0, 10, 10}, false},
                   {{0, (1 << 27) - 5, 10, 10}, false}};
  // The fixed seed repeats the same points on each run, so a failure can be reproduced.
  std::mt19937 rng(27);
  std::uniform_real_distribution<double> exponent(-3.0, 10.0), unit(-1.0, 1.0);
  for (const dp::Unrotated_Mapping& m : mappings)
    for (const auto& vp : viewports) {
      EXPECT_EQ(dp::Output_Point_Pairs(m, vp.v).usable(), vp.usable);
      if (!vp.usable) continue;
      for (int i = 0; i < 4000; ++i) {
        // Scaling by a random power of ten spreads the sizes over the decades up to 1e10, so that
        // points fall on both sides of the quick limit.
        const double x = unit(rng) * std::pow(10.0, exponent(rng));
        const double y = unit(rng) * std::pow(10.0, exponent(rng));
        double dx = 0.0, dy = 0.0;
        dp::mapUnrotated(m, x, y, dx, dy);
        // One below the limit, so that rounding cannot reach it. Points between this bound and the
        // limit may go either way: if quick() takes them they must match the long way, and if it
        // refuses them that is accepted.
        const bool quick = std::fabs(dx) < (1 << 27) - 1 && std::fabs(dy) < (1 << 27) - 1;
        const dp::Output_Point_Pairs pairs(m, vp.v);
        const double xy[2] = {x, y};
        pl::Point p{};
        if (pairs.quick(xy, p)) {
          const pl::Point q = longWay(m, vp.v, x, y);
          ASSERT_EQ(p.x, q.x) << x << ", " << y;
          ASSERT_EQ(p.y, q.y) << x << ", " << y;
        } else {
          ASSERT_FALSE(quick) << x << ", " << y;
        }
      }
    }
}

// A run mixing usual points with far ones (beyond the quick limit and int)
// and ones that are not numbers, long enough to fill the device's buffer
// several times, drawn one way on a cleared window.
class MappedRun : public devicetest::DeviceTest {
 protected:
  // The buffer is what was still waiting before the final flush, the pixels are read after it, and
  // last is the device point the run ended on.
  struct Drawn {
    std::vector<unsigned> pixels;
    std::vector<int> bufferX, bufferY;
    int last[2];
  };
  Drawn draw(bool together) {
    start(kSize, kSize, 1280);
    set_pen_rgb(1, 999999);
    set_device_pen_colour(1);
    // Set after start(), which resets Device_State. A full buffer keeps its last point, so with 64
    // places it fills about every 63 draws.
    Device_State.lineLimit = 64;
    const dp::Unrotated_Mapping m{-13.25, 7.5, 0.8, 0.8};
    std::vector<double> xyz;
    // The generator is made afresh with the same seed in each call, so both ways draw the same 700
    // points.
    std::mt19937 rng(41);
    std::uniform_real_distribution<double> near(-20.0, 260.0), far(-1e9, 1e9);
    for (int i = 0; i < 700; ++i)
      xyz.insert(xyz.end(), {i % 7 == 3 ? far(rng) : near(rng), near(rng), 0.0});
    // Point 10 has a far x (10 % 7 is 3), so points 10 to 13 put four unusual ones in a row. The
    // 3e9 scaled by 0.8 is 2.4e9, still beyond INT_MAX.
    xyz[3 * 11] = kNan;
    xyz[3 * 12 + 1] = kInf;
    xyz[3 * 13] = 3e9;
    const int count = static_cast<int>(xyz.size() / 3);
    Drawn d{};
    move_dev(10, 10);
    if (together) {
      draw_dev_run_mapped(count, xyz.data(), m, d.last[0], d.last[1]);
    } else {
      for (int i = 0; i < count; ++i) {
        double dx = 0.0, dy = 0.0;
        dp::mapUnrotated(m, xyz[3 * i], xyz[3 * i + 1], dx, dy);
        d.last[0] = dp::nearestInt(dx);
        d.last[1] = dp::nearestInt(dy);
        draw_dev(d.last[0], d.last[1]);
      }
    }
    // The waiting points must be copied before the flush below. Just the first lineCount entries
    // belong to the chain.
    const auto n = static_cast<std::ptrdiff_t>(Device_State.lineCount);
    d.bufferX.assign(Device_State.lineX.begin(), Device_State.lineX.begin() + n);
    d.bufferY.assign(Device_State.lineY.begin(), Device_State.lineY.begin() + n);
    flush_polyline();
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) d.pixels.push_back(at(x, y));
    return d;
  }
  static constexpr int kSize = 200;
};

TEST_F(MappedRun, LeavesThePictureBufferAndPenOfTheDrawsOneByOne) {
  // draw() brings the device up anew, so the second picture owes nothing to the first.
  const Drawn one = draw(false);
  const Drawn run = draw(true);
  int lit = 0;
  // The corner pixel stands for the background. Without this count two empty pictures would pass
  // as equal, and the buffer check below guards the comparison of waiting points in the same way.
  for (unsigned p : one.pixels) lit += p != one.pixels.front() ? 1 : 0;
  EXPECT_GT(lit, 2000) << "the run drew";
  EXPECT_GT(one.bufferX.size(), 1u);
  EXPECT_TRUE(run.pixels == one.pixels);
  EXPECT_EQ(run.bufferX, one.bufferX);
  EXPECT_EQ(run.bufferY, one.bufferY);
  EXPECT_EQ(run.last[0], one.last[0]);
  EXPECT_EQ(run.last[1], one.last[1]);
}

}  // namespace
