/*
 * Checks how model boxes become extents in the view and whether a point falls on them, in plain
 * views and in 3D views set up through look(). Boxes and extents list the maximum before the
 * minimum for each axis. The margin comes from the shared Drawing_Scale_Common.displaySize, so
 * tests that depend on it set it first. Point_In_View_Box answers 0 for a hit, 1 for a miss and -1
 * for an empty box, while Point_In_Extents_Margin answers 1 for a hit.
 */
#include <gtest/gtest.h>

#include "geometry/drawing_scale.h"
#include "geometry/tests/view_fixture.h"
#include "geometry/view_extents.h"
#include "geometry/view_records.h"

namespace {

using yv::test::Look;
using ViewExtents = yv::test::ViewTest;

// Empty means that each maximum lies below its minimum.
const double kEmpty[6] = {-1e14, 1e14, -1e14, 1e14, -1e14, 1e14};

TEST_F(ViewExtents, EmptyBoxes) {
  double e[4] = {1, 2, 3, 4};
  View_Box_Extents(kEmpty, e);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(e[i], kEmpty[i]);
  EXPECT_EQ(Point_In_View_Box(kEmpty, 0, 0), -1);
  look(1, Look{{100, 100, 100}, {0, 0, 0}, {0, 0, 1}}, yv::kViewParallel);
  View_Box_Extents(kEmpty, e);
  EXPECT_EQ(e[0], -1e14);
  EXPECT_EQ(Point_In_View_Box(kEmpty, 0, 0), -1);
}

TEST_F(ViewExtents, PlainViewBoxesWithMargins) {
  Drawing_Scale_Common.displaySize = 1.0;
  const double box[6] = {10, 0, 5, 0, 0, 0};
  double e[4];
  View_Box_Extents_Margin(box, e);
  const double expected[4] = {11, -1, 6, -1};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(e[i], expected[i]);
  struct Case {
    double x, y;
    int result;
  };
  // A point exactly on the widened edge still hits: x = 11 is 10 plus the margin of 1.
  const Case cases[] = {{11, 6, 0}, {-1, -1, 0}, {5, 2, 0}, {11.01, 6, 1}, {5, -1.5, 1}};
  for (const Case& c : cases)
    EXPECT_EQ(Point_In_View_Box(box, c.x, c.y), c.result) << c.x << "," << c.y;
  EXPECT_EQ(Point_In_Extents_Margin(11, 6, box), 1);
  EXPECT_EQ(Point_In_Extents_Margin(11.5, 6, box), 0);
  Drawing_Scale_Common.displaySize = 2.0;
  // The margin is read at the time of the call: with 2 the edge moves to 12 and 11.5 now hits.
  EXPECT_EQ(Point_In_Extents_Margin(11.5, 6, box), 1);
}

TEST_F(ViewExtents, ThreeDViewBoxesFromTheEightCorners) {
  // From the side along -y: view x is model x, view y is model z.
  look(1, Look{{0, -1000, 0}, {0, 0, 0}, {0, 0, 1}}, yv::kViewParallel);
  const double box[6] = {4, 1, 3, 2, 9, 7};
  double e[4];
  View_Box_Extents(box, e);
  EXPECT_NEAR(e[0], 4, 1e-9);
  EXPECT_NEAR(e[1], 1, 1e-9);
  EXPECT_NEAR(e[2], 9, 1e-9);
  EXPECT_NEAR(e[3], 7, 1e-9);
  double b[6];
  View_Box_Extents_3D(box, b);
  EXPECT_NEAR(b[4], -1000 - 2, 1e-9);  // depth of the nearest face, y = 2
  EXPECT_NEAR(b[5], -1000 - 3, 1e-9);
  Drawing_Scale_Common.displaySize = 0.5;
  View_Box_Extents_Margin(box, e);
  EXPECT_NEAR(e[0], 4.5, 1e-9);
  EXPECT_NEAR(e[3], 6.5, 1e-9);
  EXPECT_EQ(Point_In_View_Box(box, 2, 8), 0);
  EXPECT_EQ(Point_In_View_Box(box, 4.6, 8), 1);
}

TEST_F(ViewExtents, ThePickFallsOnTheProjectedFacesNotTheirBox) {
  // Seen from a corner the box's projection is a hexagon: the corners of its
  // view extents lie outside it.
  look(1, Look{{1000, 1000, 1000}, {0, 0, 0}, {0, 0, 1}}, yv::kViewParallel);
  Drawing_Scale_Common.displaySize = 0.001;
  const double box[6] = {1, -1, 1, -1, 1, -1};
  double e[4];
  View_Box_Extents_Margin(box, e);
  EXPECT_EQ(Point_In_View_Box(box, 0, 0), 0);
  // Just inside one corner of the extents, yet off the hexagon, so a test against the extents
  // alone would wrongly hit.
  EXPECT_EQ(Point_In_View_Box(box, e[0] - 0.01, e[2] - 0.01), 1);
}

TEST_F(ViewExtents, PerspectiveLeavesOutCornersBehindTheEye) {
  look(1, Look{{0, 0, 100}, {0, 0, 0}, {0, 1, 0}}, yv::kViewPerspective);
  // The eye is at z = 100 looking down, so all eight corners, at z 200 and 300, are behind it and
  // the extents stay inverted.
  const double behind[6] = {1, -1, 1, -1, 300, 200};
  double e[4];
  View_Box_Extents(behind, e);
  EXPECT_EQ(e[0], -1e19);
  EXPECT_EQ(e[1], 1e20);
  EXPECT_EQ(e[2], -1e19);
  EXPECT_EQ(e[3], 1e20);
}

TEST_F(ViewExtents, PointInPolygonHalfOpenSpans) {
  const double square[8] = {0, 0, 1, 0, 1, 1, 0, 1};
  struct Case {
    double x, y;
    int inside;
    int crossings;
  };
  // An edge covers its lower end but not its upper one, so y = 0 is inside and y = 1 is not, and a
  // corner shared by two edges is not counted twice. Crossings are counted to the right of the
  // point: from x = -1 both sides are met, and the even count 2 means outside.
  const Case cases[] = {
      {0.5, 0, 1, 1}, {0.5, 1, 0, 0}, {0.5, 0.5, 1, 1}, {-1, 0.5, 0, 2}, {2, 0.5, 0, 0}};
  for (const Case& c : cases) {
    int crossings = -1;
    EXPECT_EQ(Point_In_Polygon_2D(square, 4, c.x, c.y, crossings), c.inside) << c.x << "," << c.y;
    EXPECT_EQ(crossings, c.crossings) << c.x << "," << c.y;
  }
}

}  // namespace
