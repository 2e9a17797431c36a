// Circles, arcs and ellipses into circle records: the angle of a vector,
// the extents of arcs through 0 and 360 degrees, the circle
// transformation of tilted and raised circles, and the records a whole
// import of the fixture drawings leaves (data/write_circles_fixture.py).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "database/circle_record.h"
#include "database/entities.h"
#include "database/records.h"
#include "display/transform_stack.h"
#include "exchange/dxf_circle_geometry.h"
#include "exchange/tests/curve_import_fixture.h"
#include "exchange/vector_angle.h"
#include "geometry/transforms.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kNear = 1e-9;

using Box = std::array<double, 6>;  // x max, x min, y max, y min, z max, z min

// Each axis gives its maximum before its minimum, so a failure at word 3 means y min.
void expectNear(const Box& got, const Box& want, const std::string& what) {
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(got[i], want[i], 1e-6) << what << " extents word " << i;
}

// The expected angles are not those of atan2: (-1, -1) lies at 225 degrees, not -135, while (1,
// -1) stays at -45. In the last case both parts are only 1e-9 long; the x part counts as zero
// there, so the vector is taken as pointing straight down, -90 degrees instead of -45.
TEST(VectorAngle, EachQuadrantAndAxisHasItsAngle) {
  const struct {
    double x, y, angle;
  } cases[] = {{1, 1, kPi / 4},
               {-1, 1, 3 * kPi / 4},
               {-1, -1, 5 * kPi / 4},
               {1, -1, -kPi / 4},
               {2, 0, 0},
               {0, 2, kPi / 2},
               {-1, 0, kPi},
               {0, -2, -kPi / 2},
               {1e-9, -1e-9, -kPi / 2}};
  for (const auto& c : cases) {
    EXPECT_NEAR(Vector_Angle(c.x, c.y), c.angle, 1e-12) << c.x << ", " << c.y;
    double degrees = 0;
    Dxf_Vector_Degrees(c.x, c.y, degrees);
    EXPECT_NEAR(degrees, c.angle * 180 / kPi, 1e-9) << c.x << ", " << c.y;
  }
}

// The extents of arcs about (0, 0) of radius 10 in the drawing plane.
class ArcExtents : public ::testing::Test {
 protected:
  // The pair's on flag is shared state reached by reference. It is kept and cleared here so that a
  // circle matrix left on by other code cannot move the extents; TearDown puts it back even when a
  // test stops at a failed ASSERT.
  void SetUp() override {
    kept_ = yv::transformPairOn(yv::transform::kCirclePair);
    yv::transformPairOn(yv::transform::kCirclePair) = 0;
  }
  void TearDown() override { yv::transformPairOn(yv::transform::kCirclePair) = kept_; }
  // Dxf_Arc_Extents returns nothing: it leaves the box in the current circle record, so the box is
  // copied out before the next call overwrites it. For 350 to 10 degrees and radius 10 the start
  // passed is about (9.848, -1.736) and the end (9.848, 1.736).
  static Box extentsOf(double fromDegrees, double toDegrees) {
    const double r = 10, a = fromDegrees * kPi / 180, b = toDegrees * kPi / 180;
    Dxf_Arc_Extents(0, 0, r * std::cos(a), r * std::sin(a), r * std::cos(b), r * std::sin(b), r);
    const yv::Extents_Block e = Current.circle.rec.extents(yv::circle::kExtents);
    return {e.v[0], e.v[1], e.v[2], e.v[3], e.v[4], e.v[5]};
  }
  int kept_ = 0;
};

// The unit vector's x (axis 0) or y at the angle, exactly 0 on an axis.
double unit(double degrees, int axis) {
  // The cosine of 90 degrees comes out near 6e-17, not 0, which would put the vector slightly off
  // its axis. Values under 1e-12 become exactly 0, so the axis cases really lie on the axis.
  const double v = axis == 0 ? std::cos(degrees * kPi / 180) : std::sin(degrees * kPi / 180);
  return std::fabs(v) < 1e-12 ? 0.0 : v;
}

TEST_F(ArcExtents, TheArcWidensThemByTheAxisExtremesItPasses) {
  const double c10 = 10 * std::cos(kPi / 18), s10 = 10 * std::sin(kPi / 18);
  const struct {
    double from, to;
    // One bit for each axis extreme passed: 1 at 90 degrees, 2 at 180, 4 at 270 and 8 at 0. From
    // 10 to 350 the arc passes three of them, 1 + 2 + 4 = 7. An extreme at the start counts and
    // one at the end does not: 90 to 180 gives 1 only, and the box still reaches x = -10 because
    // the end point itself lies there.
    int extremes;
    Box box;
  } cases[] = {
      // Through 0 degrees: the right extreme only.
      {350, 10, 8, {10, c10, s10, -s10, 0, 0}},
      // Start and end the same: all the way round.
      {0, 360, 15, {10, -10, 10, -10, 0, 0}},
      {10, 350, 7, {c10, -10, 10, -10, 0, 0}},
      {90, 180, 1, {0, -10, 10, 0, 0, 0}},
      {100, 80, 14, {10, -10, 10 * std::sin(kPi * 80 / 180), -10, 0, 0}},
      {200,
       300,
       4,
       {10 * std::cos(kPi * 300 / 180), 10 * std::cos(kPi * 200 / 180),
        10 * std::sin(kPi * 200 / 180), -10, 0, 0}},
  };
  for (const auto& c : cases) {
    // The bits are asked for with vectors snapped to the axes, while extentsOf passes plain
    // cosines and sines, so the box must also come out right when an end is off its axis by
    // rounding.
    EXPECT_EQ(yv::dxfArcExtremes(unit(c.from, 0), unit(c.from, 1), unit(c.to, 0), unit(c.to, 1)),
              c.extremes)
        << c.from << " to " << c.to;
    expectNear(extentsOf(c.from, c.to), c.box,
               std::to_string(c.from) + " to " + std::to_string(c.to));
  }
}

TEST_F(ArcExtents, AWholeCircleTakesItsSquare) {
  // Centre (5, -5) and radius 2 give x from 3 to 7 and y from -7 to -3. The z words are 0 because
  // the fixture holds the circle pair off.
  Dxf_Circle_Extents(5, -5, 2);
  const yv::Extents_Block e = Current.circle.rec.extents(yv::circle::kExtents);
  expectNear({e.v[0], e.v[1], e.v[2], e.v[3], e.v[4], e.v[5]}, {7, 3, -3, -7, 0, 0}, "circle");
}

// The circle transformation of the current circle record's angles.
class CircleTransform : public ArcExtents {};

// A flat circle at z = 0 needs no matrix wherever its centre lies, as (1, 2, 0) shows. Height
// alone (z = 5), or a turn about z alone (30 degrees), is enough to need one.
TEST_F(CircleTransform, TiltedAndRaisedCirclesGetAMatrixAndItsInverse) {
  const struct {
    std::array<double, 3> angles, centre;
    bool on;
  } cases[] = {{{0, 0, 0}, {1, 2, 0}, false},
               {{0, 0, 0}, {0, 0, 5}, true},
               {{90, 36.87, 0}, {1, 2, 3}, true},
               {{0, 0, 30}, {0, 0, 0}, true}};
  for (const auto& c : cases) {
    Current.circle.rec.zero(0, yv::circle::kWords);
    // Each angle is a double filling two words of the record, hence the step of 2.
    for (int i = 0; i < 3; ++i) Current.circle.rec.setDbl(yv::circle::kAngles + 2 * i, c.angles[i]);
    // The flag starts as the opposite of what is expected, so a call that leaves it untouched
    // fails in every case.
    yv::transformPairOn(yv::transform::kCirclePair) = c.on ? 0 : 1;
    Dxf_Circle_Transform(c.centre[0], c.centre[1], c.centre[2]);
    ASSERT_EQ(yv::transformPairOn(yv::transform::kCirclePair), c.on ? 1 : 0) << c.angles[0];
    if (!c.on) continue;
    // Into the plane and back: the identity; the plane's origin is the
    // centre.
    double x = 3, y = -4, z = 7;
    // Matrix 1 takes world points into the circle's plane and matrix 2 brings them back. Going
    // through both checks that they are inverses, but not which is which; the origin sent through
    // matrix 2 alone settles that.
    Transform_Point_4x4(yv::transformMatrix(1), x, y, z);
    Transform_Point_4x4(yv::transformMatrix(2), x, y, z);
    EXPECT_NEAR(x, 3, kNear);
    EXPECT_NEAR(y, -4, kNear);
    EXPECT_NEAR(z, 7, kNear);
    double ox = 0, oy = 0, oz = 0;
    Transform_Point_4x4(yv::transformMatrix(2), ox, oy, oz);
    EXPECT_NEAR(ox, c.centre[0], kNear);
    EXPECT_NEAR(oy, c.centre[1], kNear);
    EXPECT_NEAR(oz, c.centre[2], kNear);
  }
}

class CircleImport : public yv::test::CurveImportTest {};

// What one imported circle must hold, in world coordinates; the angles are in degrees.
struct Circle_Row {
  std::array<double, 3> centre, start;
  std::array<double, 3> angles;
  Box box;
};

void expectCircle(int n, const Circle_Row& want, const std::string& what) {
  Load_Circle(n);
  // The record is copied because Current.circle is shared and holds whichever circle was loaded
  // last.
  const Circle_Record r = Current.circle.rec;
  const auto at = [](int p) {
    double x = 0, y = 0, z = 0;
    Get_Point_Xyz(p, x, y, z);
    return std::array<double, 3>{x, y, z};
  };
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(at(r.w[yv::circle::kCentre])[i], want.centre[i], 1e-6) << what;
    EXPECT_NEAR(at(r.w[yv::circle::kStart])[i], want.start[i], 1e-6) << what;
    // The tolerance is wider here because the rows give the tilt rounded to four decimals.
    EXPECT_NEAR(r.dbl(yv::circle::kAngles + 2 * i), want.angles[i], 1e-3) << what;
  }
  // A whole circle keeps one point number in three words: its end and its axis point are the start
  // point itself, not further points at the same place. A ratio word of kRatioScale means both
  // axes are equally long.
  EXPECT_EQ(r.w[yv::circle::kEnd], r.w[yv::circle::kStart]) << what;
  EXPECT_EQ(r.w[yv::circle::kRatio], yv::circle::kRatioScale) << what;
  EXPECT_EQ(r.w[yv::circle::kAxisPoint], r.w[yv::circle::kStart]) << what;
  EXPECT_EQ(r.w[yv::circle::kResolution], 64) << what;
  const yv::Extents_Block e = r.extents(yv::circle::kExtents);
  expectNear({e.v[0], e.v[1], e.v[2], e.v[3], e.v[4], e.v[5]}, want.box, what);
}

// The boxes are those of the turned circle in the world. For radius 8 tilted by 36.87 degrees, x
// reaches 8 * 0.8 = 6.4 and z reaches 8 * 0.6 = 4.8, while y, along the axis of the tilt, keeps
// the full 8.
TEST_F(CircleImport, EachCircleIsARecordInItsPlaneWithItsExtents) {
  // The angles are those the circle's plane is turned by (about z, x, y).
  const Circle_Row rows[] = {
      {{50, 30, 0}, {60, 30, 0}, {0, 0, 0}, {60, 40, 40, 20, 0, 0}},
      {{0, 0, 5}, {2, 0, 5}, {0, 0, 0}, {2, -2, 2, -2, 5, 5}},
      {{0, 0, 0}, {0, 8, 0}, {90, 36.8699, 0}, {6.4, -6.4, 8, -8, 4.8, -4.8}},
      {{0, 0, 0}, {4, 0, 0}, {0, 36.8699, 0}, {4, -4, 3.2, -3.2, 2.4, -2.4}},
  };
  for (const char* file : {"circles_ac1015.dxf", "circles_ac1009.dxf"}) {
    ASSERT_EQ(import(file), 0) << file << "\n" << said();
    const std::vector<int> made = circles();
    // The count must match for the second file too, so circles of the first import may not linger.
    // The ASSERT also keeps the loop below inside the rows.
    ASSERT_EQ(made.size(), std::size(rows)) << file;
    for (std::size_t i = 0; i < made.size(); ++i)
      expectCircle(made[i], rows[i], std::string(file) + " circle " + std::to_string(i + 1));
    // The flag outlives the import, so one left on by a raised or tilted circle would act on
    // whatever uses the pair next.
    EXPECT_EQ(yv::transformPairOn(yv::transform::kCirclePair), 0) << file;
  }
}

}  // namespace

namespace {

class ArcImport : public yv::test::CurveImportTest {};

// An arc seen from below has its x mirrored in the file's own plane: there it lies about x = -400,
// and its start at 90 degrees and end at 180 become (400, 4) and (404, 0) in the world.
TEST_F(ArcImport, ArcsThroughZeroAndWholeOnesAreKeptAndTooShortOnesDropped) {
  const double c10 = 10 * std::cos(kPi / 18), s10 = 10 * std::sin(kPi / 18);
  const struct {
    std::array<double, 3> centre, start, end;
    Box box;
  } rows[] = {
      // 350 to 10 degrees: the right extreme only.
      {{0, 0, 0}, {c10, -s10, 0}, {c10, s10, 0}, {10, c10, s10, -s10, 0, 0}},
      // 0 to 360: start and end one point, the whole circle's box.
      {{100, 0, 0}, {105, 0, 0}, {105, 0, 0}, {105, 95, 5, -5, 0, 0}},
      // Seen from below: 90 to 180 runs from (400, 4) to (404, 0) in the
      // world.
      {{400, 0, 0}, {400, 4, 0}, {404, 0, 0}, {404, 400, 4, 0, 0, 0}},
  };
  for (const char* file : {"arcs_ac1015.dxf", "arcs_ac1009.dxf"}) {
    ASSERT_EQ(import(file), 0) << file << "\n" << said();
    const std::vector<int> made = circles();
    ASSERT_EQ(made.size(), std::size(rows)) << file << ": the two short arcs are dropped";
    for (std::size_t i = 0; i < made.size(); ++i) {
      const std::string what = std::string(file) + " arc " + std::to_string(i + 1);
      Load_Circle(made[i]);
      const Circle_Record r = Current.circle.rec;
      for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(point(r.w[yv::circle::kCentre])[k], rows[i].centre[k], 1e-6) << what;
        EXPECT_NEAR(point(r.w[yv::circle::kStart])[k], rows[i].start[k], 1e-6) << what;
        EXPECT_NEAR(point(r.w[yv::circle::kEnd])[k], rows[i].end[k], 1e-6) << what;
      }
      // Arcs are round, so they carry the same full ratio as whole circles.
      EXPECT_EQ(r.w[yv::circle::kRatio], yv::circle::kRatioScale) << what;
      expectNear(circleExtents(made[i]), rows[i].box, what);
    }
  }
}

class EllipseImport : public yv::test::CurveImportTest {};

// The ratio word is the minor axis over the major in ten-thousandths: 10 over 20 gives 5000, and
// one third gives 3333 with the rest cut off. The second ellipse runs only from (50, 120) to (40,
// 100), yet the box expected is that of the whole ellipse, 40 to 60 by 80 to 120.
TEST_F(EllipseImport, TheRatioWordIsTruncatedAndTheAxisPointIsTheMajorAxisEnd) {
  const struct {
    int ratioWord;
    std::array<double, 3> centre, start, end, axis;
    Box box;
  } rows[] = {
      {3333,
       {0, 100, 0},
       {10, 100, 0},
       {10, 100, 0},
       {10, 100, 0},
       {10, -10, 103.333, 96.667, 0, 0}},
      {5000, {50, 100, 0}, {50, 120, 0}, {40, 100, 0}, {50, 120, 0}, {60, 40, 120, 80, 0, 0}},
  };
  ASSERT_EQ(import("ellipses_ac1015.dxf"), 0) << said();
  const std::vector<int> made = circles();
  ASSERT_EQ(made.size(), std::size(rows));
  for (std::size_t i = 0; i < made.size(); ++i) {
    const std::string what = "ellipse " + std::to_string(i + 1);
    Load_Circle(made[i]);
    const Circle_Record r = Current.circle.rec;
    EXPECT_EQ(r.w[yv::circle::kRatio], rows[i].ratioWord) << what;
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(point(r.w[yv::circle::kCentre])[k], rows[i].centre[k], 1e-6) << what;
      EXPECT_NEAR(point(r.w[yv::circle::kStart])[k], rows[i].start[k], 1e-6) << what;
      EXPECT_NEAR(point(r.w[yv::circle::kEnd])[k], rows[i].end[k], 1e-6) << what;
      EXPECT_NEAR(point(r.w[yv::circle::kAxisPoint])[k], rows[i].axis[k], 1e-6) << what;
    }
    const Box got = circleExtents(made[i]);
    // The rows give the box to three decimals (103.333), so expectNear with its 1e-6 would be too
    // strict here.
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(got[k], rows[i].box[k], 1e-3) << what << " " << k;
  }
}

}  // namespace
