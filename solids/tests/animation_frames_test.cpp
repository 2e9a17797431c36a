// The frames of a keyframed symbol from its rows: counts for each row kind,
// rows sharing their end frame, stepped and held targets, path positions,
// hidden rows, turning along the path and the path limit.
#include <gtest/gtest.h>

#include <cmath>

#include "solids/animation_frames.h"
#include "solids/animation_path.h"
#include "solids/direction_angles.h"

namespace {

namespace an = yv::animation;
using an::Frame_Values;
using an::Point3;

// A path of `points` points along x, 10 apart, from (100, 0, 0); kind 1
// spaces `count` points over the same length.
an::Path_Points straightPath(int points) {
  return [points](int, int kind, int count) {
    std::vector<Point3> drawn;
    for (int i = 0; i < points; ++i) drawn.push_back({100.0 + 10.0 * i, 0.0, 0.0});
    return kind == 0 ? drawn : an::evenlySpaced(drawn, count);
  };
}

Keyframe_Row row(int reference, int mode = 0, double az = 0.0, int units = 0, int kind = 0) {
  Keyframe_Row r;
  r.reference = reference;
  r.mode = mode;
  r.units = units;
  r.pathKind = kind;
  r.angles[2] = az;
  return r;
}

std::vector<Frame_Values> frames(std::vector<Keyframe_Row> rows, int fpu = 3, int points = 4,
                                 an::Frame_Start start = {}) {
  std::vector<Frame_Values> out;
  EXPECT_EQ(an::symbolFrames(rows.data(), static_cast<int>(rows.size()), start, fpu,
                             straightPath(points), out),
            0);
  return out;
}

TEST(AnimationFrames, CountsOfEachRowKind) {
  struct Case {
    const char* what;
    std::vector<Keyframe_Row> rows;
    std::size_t frames;
  } cases[] = {
      {"no path, 2 units", {row(-2)}, 2 * 3 + 1},
      {"hidden, 3 units", {row(-1003)}, 3 * 3 + 1},
      {"path's own points", {row(5)}, 4},
      {"path sampled, 2 units", {row(5, 0, 0, 2, 1)}, 2 * 3 + 1},
      {"path sampled, its point count", {row(5, 0, 0, 0, 1)}, 4},
      {"two rows share a frame", {row(-2), row(5)}, 7 + 4 - 1},
      {"three rows", {row(-1), row(-1), row(-1)}, 4 + 4 + 4 - 2},
  };
  for (const Case& c : cases) EXPECT_EQ(frames(c.rows).size(), c.frames) << c.what;
}

TEST(AnimationFrames, SteppedAndHeldTargets) {
  an::Frame_Start start;
  start.angles[2] = 10.0;
  start.scales[0] = 2.0;
  Keyframe_Row stepped = row(-1, 0, 40.0);
  stepped.scales[0] = 1.0;
  const auto f = frames({stepped, row(-1, 1, 90.0)}, 3, 4, start);
  ASSERT_EQ(f.size(), 7u);
  const double az[] = {10, 20, 30, 90, 90, 90, 90};
  for (std::size_t i = 0; i < f.size(); ++i) EXPECT_NEAR(f[i].angles[2], az[i], 1e-9) << i;
  EXPECT_NEAR(f[1].scales[0], 2.0 - 1.0 / 3, 1e-9);
  EXPECT_NEAR(f[3].scales[0], 1.0, 1e-9);
}

TEST(AnimationFrames, PositionsTakeThePathsPointsAndRowsWithoutPathDoNotMove) {
  const auto f = frames({row(5), row(-1)}, 2, 3);
  ASSERT_EQ(f.size(), 3u + 3 - 1);
  EXPECT_DOUBLE_EQ(f[0].position[0], 100.0);
  EXPECT_DOUBLE_EQ(f[2].position[0], 120.0);  // shared: the path's last point kept
  EXPECT_FALSE(an::movesSymbol(f[3].position[0]));
  EXPECT_FALSE(an::hidesSymbol(f[3].position[0]));
  // A sampled path spaces its points evenly from end to end.
  const auto s = frames({row(5, 0, 0, 1, 1)}, 4, 3);
  ASSERT_EQ(s.size(), 5u);
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(s[i].position[0], 100.0 + 5.0 * i, 1e-9);
}

TEST(AnimationFrames, AHiddenRowHidesItsFramesButKeepsTheSharedValidPosition) {
  const auto f = frames({row(5), row(-1001)}, 3, 4);
  ASSERT_EQ(f.size(), 4u + 4 - 1);
  EXPECT_DOUBLE_EQ(f[3].position[0], 130.0);
  for (std::size_t i = 4; i < f.size(); ++i) EXPECT_TRUE(an::hidesSymbol(f[i].position[0])) << i;
  const auto first = frames({row(-1003)});
  ASSERT_EQ(first.size(), 10u);
  for (const Frame_Values& v : first) EXPECT_TRUE(an::hidesSymbol(v.position[0]));
}

TEST(AnimationFrames, TurningAlongThePathAddsTheDirectionOfTravel) {
  // An L-shaped path: along x, then along y.
  const an::Path_Points path = [](int, int, int) {
    return std::vector<Point3>{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {10, 10, 0}};
  };
  const Keyframe_Row rows[1] = {row(5, 3, 15.0)};
  std::vector<Frame_Values> f;
  ASSERT_EQ(an::symbolFrames(rows, 1, {}, 3, path, f), 0);
  ASSERT_EQ(f.size(), 4u);
  // Each frame adds the angles of its direction of travel to its own.
  const auto turned = [](double dx, double dy, int axis) {
    double a[3];
    Angles_From_Direction(dx, dy, 0.0, a[0], a[1], a[2]);
    return a[axis] + (axis == 2 ? 15.0 : 0.0);
  };
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(f[0].angles[axis], axis == 2 ? 15.0 : 0.0, 1e-9);
    EXPECT_NEAR(f[1].angles[axis], turned(1, 0, axis), 1e-9);  // along x
    EXPECT_NEAR(f[2].angles[axis], turned(0, 1, axis), 1e-9);  // along y
    EXPECT_NEAR(f[3].angles[axis], turned(0, 1, axis), 1e-9);  // a repeated point keeps it
  }
  EXPECT_NE(f[1].angles[0] * 1000 + f[1].angles[1], f[2].angles[0] * 1000 + f[2].angles[1]);
  // Without the turning mode the held targets stand alone.
  const Keyframe_Row held[1] = {row(5, 1, 15.0)};
  ASSERT_EQ(an::symbolFrames(held, 1, {}, 3, path, f), 0);
  EXPECT_NEAR(f[2].angles[2], 15.0, 1e-9);
}

TEST(AnimationFrames, MoreThan999PathPointsEndsWithItsMessageAndFramesStopAt999) {
  std::vector<Frame_Values> f;
  const Keyframe_Row big[1] = {row(5)};
  EXPECT_EQ(an::symbolFrames(big, 1, {}, 3, straightPath(1000), f), an::kTooManyPoints);
  const Keyframe_Row sampled[1] = {row(5, 0, 0, 400, 1)};
  EXPECT_EQ(an::symbolFrames(sampled, 1, {}, 3, straightPath(4), f), an::kTooManyPoints);
  const Keyframe_Row longRows[3] = {row(-100), row(-100), row(-100)};
  ASSERT_EQ(an::symbolFrames(longRows, 3, {}, 4, straightPath(4), f), 0);
  EXPECT_EQ(f.size(), 999u);
}

}  // namespace
