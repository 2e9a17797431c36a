// The dimensions of circles, planes, lines and angles: each kind drawn out to
// its position, refused when its entity is missing or its points coincide,
// and the bearing's text point made in store mode alone, once.
#include <gtest/gtest.h>

#include <vector>

#include "database/dimension_record.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "symbols/dimension_generation.h"
#include "symbols/dimension_settings.h"
#include "symbols/tests/dimension_fixture.h"

namespace {

namespace dim = yv::dimension;
namespace code = yv::dimension_code;
using namespace yv::dimension_draw;

// Adds the placing of dimensions that measure an entity, such as a circle or a plane, instead of a
// row of points.
class DimensionKinds : public DimensionFixture {
 protected:
  // A dimension of kind over an entity (word 3) with word 2 given.
  int placeOn(int kind, int entity, int word2, int position, const std::vector<int>& points = {}) {
    // The entity number is passed in the direction's place, because word 3 holds the angle code of
    // a linear dimension and the measured entity of these kinds.
    const int n = place(kind, points, position, entity);
    Load_Dimension(n);
    // Filling the record writes the number of points into this word, so the code can go in only
    // afterwards, and the record has to be put a second time.
    Current.dimension.rec.w[dim::kFurtherCount] = word2;
    if (kind == yv::dimension_kind::kRadius)
      Current.dimension.rec.w[dim::kReference2] = code::kAlongRadius;
    Put_Dimension(n);
    return n;
  }
};

TEST_F(DimensionKinds, CircleDimensionsReachTheirPositionOrAreRefusedWithoutTheirCircle) {
  using yv::test::makePoint;
  // Centre at the origin and a second point on the circle, which makes the radius 20.
  const int circle = yv::test::makeCircle(makePoint(0, 0), makePoint(20, 0));
  const struct {
    const char* what;
    int code;
    double x, y;
  } cases[] = {
      {"radius inside", code::kRadiusLines, 10, 5},
      {"radius outside with its shoulder", code::kRadiusLines + code::kMarkInFront, 40, 30},
      {"diameter", code::kRadiusLines + code::kDiameter, 35, -25},
      {"value only", code::kRadiusValueOnly, 45, 10},
      {"arc length of the full circle", code::kArcLength, 30, 30}};
  for (const auto& c : cases) {
    const int n = placeOn(yv::dimension_kind::kRadius, circle, c.code, makePoint(c.x, c.y));
    int status = -1;
    Generate_Dimension(n, 0, status);
    EXPECT_EQ(status, kDrawn) << c.what;
    // Index 0 is the largest x and index 3 the smallest y, so the drawing must reach at least as
    // far right and as far down as the position. For the diameter at (35, -25) that means x of 35
    // or more and y of -25 or less.
    EXPECT_GE(extent(n, 0), c.x - 1e-6) << c.what;
    EXPECT_LE(extent(n, 3), c.y + 1e-6) << c.what;
  }
  // One circle exists, so a number five higher names none, and the dimension is refused when it is
  // generated, not when it is placed.
  const int missing =
      placeOn(yv::dimension_kind::kRadius, circle + 5, code::kRadiusLines, makePoint(40, 30));
  int status = -1;
  Generate_Dimension(missing, 0, status);
  EXPECT_EQ(status, kDegenerate) << "no such circle";
}

TEST_F(DimensionKinds, AngularAndAreaAreRefusedWhenDegenerate) {
  using yv::test::makePoint;
  // The vertex is the middle one of the three points: the arms run from v to a and from v to b, at
  // a right angle.
  const int v = makePoint(0, 0), a = makePoint(30, 0), b = makePoint(0, 30);
  const int angular = place(yv::dimension_kind::kAngular, {a, v, b}, makePoint(20, 20), 0);
  int status = -1;
  Generate_Dimension(angular, 0, status);
  EXPECT_EQ(status, kDrawn) << "a right angle";
  // With v given twice the first arm has no length and no direction, so there is no angle to
  // measure.
  const int flat = place(yv::dimension_kind::kAngular, {v, v, b}, makePoint(20, 20), 0);
  Generate_Dimension(flat, 0, status);
  EXPECT_EQ(status, kDegenerate) << "an arm of no length";
  // The outline repeats its first point at the end to close the square.
  const int plane = yv::test::makePlane({v, a, makePoint(30, 30), b, v});
  for (int kind : {yv::dimension_kind::kArea, yv::dimension_kind::kPerimeter}) {
    const int n = placeOn(kind, plane, 0, makePoint(10, 10));
    Generate_Dimension(n, 0, status);
    EXPECT_EQ(status, kDrawn) << kind;
    const int none = placeOn(kind, plane + 3, 0, makePoint(10, 10));
    Generate_Dimension(none, 0, status);
    EXPECT_EQ(status, kDegenerate) << "no such plane, kind " << kind;
  }
}

TEST_F(DimensionKinds, BearingTextPointIsMadeInStoreModeOnceAndNeverByDrawing) {
  using yv::test::makePoint;
  const int line = yv::test::makeLine(makePoint(0, 0), makePoint(30, 40));
  // The bearing code goes through the settings into the record's second point word, so it has to
  // be set before placing. The position is 0 because no text point exists yet.
  Dimension_Settings.secondPoint = code::kBearingBase + 1;
  const int n = place(yv::dimension_kind::kBearing, {}, 0, line);
  const int points = Drawing_Counts.highest(yv::kPointClass);
  int status = -1;
  Generate_Dimension(n, 0, status);
  EXPECT_EQ(status, kDrawn);
  Generate_Dimension(-n, 0, status);
  EXPECT_EQ(Drawing_Counts.highest(yv::kPointClass), points) << "drawing makes no point";
  // Store mode makes the one text point, writes its number where the 0 was and changes the code
  // from the base form to the stored form, keeping the 1 added to it.
  Generate_Dimension(n, 1, status);
  Load_Dimension(n);
  EXPECT_EQ(Drawing_Counts.highest(yv::kPointClass), points + 1);
  EXPECT_EQ(Current.dimension.rec.w[dim::kSecondPoint], code::kBearingStored + 1);
  const int stored = Current.dimension.rec.w[dim::kFirstPoint];
  EXPECT_GE(stored, 1);
  // The stored form of the code tells this run that the point is there already, so its number and
  // the highest point number both stay.
  Generate_Dimension(n, 1, status);
  Load_Dimension(n);
  EXPECT_EQ(Current.dimension.rec.w[dim::kFirstPoint], stored) << "reused";
  EXPECT_EQ(Drawing_Counts.highest(yv::kPointClass), points + 1);
  const int gone = place(yv::dimension_kind::kBearing, {}, 0, line + 4);
  Generate_Dimension(gone, 0, status);
  EXPECT_EQ(status, kDegenerate) << "no such line";
}

}  // namespace
