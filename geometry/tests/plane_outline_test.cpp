/*
 * Checks how plane outlines are read, reversed and searched for shared edges, on small drawings
 * built through the fixture. Reading an outline returns its figures by reference and leaves the
 * cleaned corners in the shared Plane_Outline, which holds only the latest plane read. Plane
 * records are edited through the shared Current: load the plane, change the record, put it back.
 * Reversal is judged by the raw chain words, where a negative point number marks a curve and is
 * followed by an extra word.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "database/style_words.h"

#include "database/layers.h"
#include "database/pens.h"
#include "database/visibility.h"
#include "geometry/plane_outline.h"
#include "geometry/point_at_distance.h"
#include "geometry/tests/drawing_fixture.h"

namespace {

using PlaneOutline = yv::test::DrawingTest;

// Results of one outline call; curve and status start at 9, so a value left unwritten is noticed.
struct Outline {
  double first[3], centre[3], plane[4];
  int curve = 9, status = 9;
};

Outline outlineOf(int n) {
  Outline o;
  Get_Plane_Outline(n, o.first[0], o.first[1], o.first[2], o.centre[0], o.centre[1], o.centre[2],
                    o.plane[0], o.plane[1], o.plane[2], o.plane[3], o.curve, o.status);
  return o;
}

// Six words leave four corners: the midpoint m and the closing repeat of a are dropped. The plane
// is z - 2 = 0, and the centre (1, 1) is the middle of the square.
TEST_F(PlaneOutline, CollinearAndRepeatedPointsAreDropped) {
  const int a = point(0, 0, 2), m = point(1, 0, 2), b = point(2, 0, 2), c = point(2, 2, 2),
            d = point(0, 2, 2);
  outline(1, {a, m, b, c, d, a});
  const Outline o = outlineOf(1);
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.curve, 0);
  ASSERT_EQ(Plane_Outline.count, 4);
  EXPECT_EQ(Plane_Outline.points[1][0], 2.0);  // the midpoint went
  EXPECT_NEAR(o.plane[2], 1.0, 1e-12);
  EXPECT_NEAR(o.plane[3], -2.0, 1e-12);
  EXPECT_EQ(o.centre[0], 1.0);
  EXPECT_EQ(o.centre[1], 1.0);
  EXPECT_EQ(o.first[2], 2.0);
  // The record is loaded after the call to see the extents stored in it, ordered as highest then
  // lowest for x, y and z.
  Load_Plane(1);
  const auto box = Current.plane.rec.extents(yv::plane::kExtents);
  const double expected[6] = {2, 0, 2, 0, 2, 2};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(box.v[i], expected[i]) << i;
}

// Dropping the repeated a leaves two points. In the second outline c is only 1e-7 off the line
// through a and b, so it counts as collinear.
TEST_F(PlaneOutline, FewerThanThreePointsOrNoPlane) {
  const int a = point(0, 0, 0), b = point(3, 0, 0), c = point(6, 0.0000001, 0);
  outline(1, {a, b, a});
  EXPECT_EQ(outlineOf(1).status, 1);
  EXPECT_EQ(Plane_Outline.count, 2);
  outline(2, {a, b, c});
  EXPECT_EQ(outlineOf(2).status, 1);
}

TEST_F(PlaneOutline, ReversedOpenOutlineIsClosed) {
  const int a = point(0, 0, 0), b = point(1, 0, 0), c = point(1, 1, 0);
  outline(1, {a, b, c});
  Reverse_Plane_Outline(1);
  EXPECT_EQ(chainWords(1 + Chains.planeOffset), (std::vector<int>{a, c, b, a}));
}

// The mark sits on the point where the curve ends. The piece from a to b runs from b to a after
// reversal, so the mark and its extra word move to the closing a.
TEST_F(PlaneOutline, ACurveMarkMovesWithItsPiece) {
  const int a = point(0, 0, 0), b = point(1, 0, 0), c = point(1, 1, 0);
  const int extra = 5;
  outline(1, {a, -b, extra, c, a});
  Reverse_Plane_Outline(1);
  EXPECT_EQ(chainWords(1 + Chains.planeOffset), (std::vector<int>{a, c, b, -a, extra}));
}

// Of the upper half 0x0b0d only the lowest three bits survive, 13 % 8 = 5; the lower half, 7, is
// kept.
TEST_F(PlaneOutline, ReversingClearsTheUpperStyleBits) {
  const int a = point(0, 0, 0), b = point(1, 0, 0), c = point(1, 1, 0);
  outline(1, {a, b, c, a});
  Load_Plane(1);
  Current.plane.rec.w[yv::plane::kStyle] = (0x0b0d << 16) | 7;
  Put_Plane(1);
  Reverse_Plane_Outline(1);
  Load_Plane(1);
  EXPECT_EQ(Current.plane.rec.w[yv::plane::kStyle], (0x0d % 8 << 16) | 7);
}

TEST_F(PlaneOutline, PlanesSharingAnEdge) {
  const int p = point(0, 0, 0), q = point(1, 0, 0);
  // Appending moves node on to the end of the chain, and the word there is then set to 0 to end
  // the list while its link is kept.
  auto refer = [](int pointNumber, std::initializer_list<int> planes) {
    int node = pointNumber;
    for (int plane : planes) Append_Chain_Word(70000000 + plane, node);
    int old = 0, next = 0;
    Get_Chain_Node(node, old, next);
    Put_Chain_Node(node, 0, next);
  };
  // Planes of pen 1 on a layer that is shown.
  yv::resetLayerTable();
  yv::resetPenTables();
  Current.layerFilterMode = 0;
  std::string name = yv::fixedField("PLANES", 32);
  Find_Or_Add_Layer(name, 1);
  const int layer = Layer_Table.inHand;
  Set_Layer_State_Word(layer, 1);
  int style = 0, styleCode = 0;
  Make_Style_Word(style, 1, styleCode);
  for (int plane = 3; plane <= 6; ++plane) {
    Load_Plane(plane);
    Current.plane.rec.w[yv::plane::kStyle] = style;
    Current.plane.rec.w[yv::plane::kLayer] = layer;
    Put_Plane(plane);
    // Stops the test if the layer and pen setup leaves a plane hidden, so the counts below rest on
    // visible planes.
    ASSERT_EQ(Is_Entity_Hidden(6, plane), 0) << plane;
  }
  refer(p, {3, 4, 5});
  refer(q, {5, 6, 4});
  // Plane 3 is the one to leave out. Points p and q share 4 and 5, listed in the order of q's
  // chain, so 5 comes first. With 0 as the second point, the first point's own planes are listed
  // instead.
  int count = 0, planes[50] = {};
  Common_Planes(p, q, 3, count, planes);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(planes[0], 5);
  EXPECT_EQ(planes[1], 4);
  Common_Planes(p, 0, 4, count, planes);
  EXPECT_EQ(count, 2);
  // The edge's planes and a single point's planes as lists.
  Planes_Sharing_Edge(p, q, 3, count, planes);
  EXPECT_EQ(count, 2);
  Planes_Sharing_Edge(p, 0, 4, count, planes);
  ASSERT_EQ(count, 2);
  EXPECT_EQ(planes[0], 3);
  EXPECT_EQ(planes[1], 5);
  // Excluding plane 0 excludes nothing, so all three planes of q are counted.
  Planes_Sharing_Edge(q, 0, 0, count, planes);
  EXPECT_EQ(count, 3);
}

// The distance is signed and not limited to the segment: from z = 3 towards z = 13, 4 gives 7, -2
// gives 1 and 15 gives 18.
TEST_F(PlaneOutline, PointAtDistanceTowardsTheSecondPoint) {
  const int a = point(1, 2, 3), b = point(1, 2, 13), c = point(1, 2, 3);
  struct Case {
    int first, second;
    double distance, want[3];
  } const cases[] = {
      {a, b, 4.0, {1, 2, 7}},
      {a, b, -2.0, {1, 2, 1}},   // behind the first point
      {a, b, 15.0, {1, 2, 18}},  // beyond the second
      {a, c, 5.0, {1, 2, 3}},    // no direction: the first point
  };
  for (const Case& k : cases) {
    double x = 0, y = 0, z = 0;
    Point_At_Distance(k.first, k.second, k.distance, x, y, z);
    EXPECT_NEAR(x, k.want[0], 1e-12);
    EXPECT_NEAR(y, k.want[1], 1e-12);
    EXPECT_NEAR(z, k.want[2], 1e-12) << k.distance;
  }
}

}  // namespace
