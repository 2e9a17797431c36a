// One face through Tessellate_Plane: cleaning, outline split, culling,
// triangulation, its output modes, the enquiry sums and outlines of any
// length.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "database/model_entities.h"
#include "display/display_state.h"
#include "solids/facet_pass.h"
#include "solids/model_output.h"
#include "solids/tests/facet_fixture.h"

namespace {

using namespace yv::test;
using yv::facets::kInnerEdge;

// A prism of height h over the base polygon (anticlockwise from above).
std::vector<std::vector<Corner>> prism(const std::vector<std::array<double, 2>>& base, double h) {
  std::vector<std::vector<Corner>> faces;
  std::vector<Corner> bottom, top;
  // The base is walked backwards for the bottom, so that its normal points down and out of the
  // solid; the top keeps the given order and faces up.
  for (auto it = base.rbegin(); it != base.rend(); ++it) bottom.push_back({(*it)[0], (*it)[1], 0});
  for (const auto& b : base) top.push_back({b[0], b[1], h});
  faces.push_back(bottom);
  faces.push_back(top);
  // One side for each base edge, so four base points give 2 + 4 = 6 faces. Going along the edge at
  // height 0 and back at height h keeps the side anticlockwise seen from outside.
  for (std::size_t i = 0; i < base.size(); ++i) {
    const auto& a = base[i];
    // The modulo joins the last base point to the first and closes the ring of sides.
    const auto& b = base[(i + 1) % base.size()];
    faces.push_back({{a[0], a[1], 0}, {b[0], b[1], 0}, {b[0], b[1], h}, {a[0], a[1], h}});
  }
  return faces;
}

// Tests of single steps fill the vertex list with load() and call the cleaning or the splitting
// directly; the others send a face through the whole path with face() and read the stores. The
// switches that steer this path are global records, set before the face is given.
class Tessellate : public FacetTest {
 protected:
  // The enquiry's sums of the faces given, outward and anticlockwise.
  static Volume_Sums_Record enquire(const std::vector<std::vector<Corner>>& faces) {
    // The faces add to these sums one after another, so they must start at zero for each solid.
    Volume_Sums = Volume_Sums_Record{};
    Facet_Collection.mode = yv::facets::kVolumeEnquiry;
    for (const auto& f : faces) face(f);
    // Back to collecting, so that a later face() in the same test stores facets again.
    Facet_Collection.mode = yv::facets::kCollectFacets;
    return Volume_Sums;
  }
};

TEST_F(Tessellate, CollinearVerticesBetweenTwoCornersOfASquareAreDropped) {
  // Three vertices on the bottom side between (0, 0) and (10, 0).
  load({{0, 0, 0}, {2, 0, 0}, {5, 0, 0}, {8, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
  // The count goes in as the number of loaded vertices and comes back as the number kept; the kept
  // ones move up to rows 1 to count.
  int count = 7;
  Clean_Facet_Polygon(count);
  ASSERT_EQ(count, 4);
  const double xs[] = {0, 10, 10, 0}, ys[] = {0, 0, 10, 10};
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(Facet_Vertex_List.vertex[i].x, xs[i - 1]) << i;
    EXPECT_EQ(Facet_Vertex_List.vertex[i].y, ys[i - 1]) << i;
  }
}

// The last case has two distinct corners only: the doubled (10, 0) and the repeated closing corner
// go, and 2 vertices are left, too few for a facet.
TEST_F(Tessellate, ACornerGivenTwiceIsKeptOnce) {
  const struct {
    const char* name;
    std::vector<Corner> corners;
    int kept;
  } cases[] = {
      {"quadrilateral collapsed into a triangle",
       {{0, 0, 0}, {10, 0, 0}, {10, 0, 0}, {0, 10, 0}},
       3},
      {"closing corner repeated", {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {0, 0, 0}}, 3},
      {"no area", {{0, 0, 0}, {10, 0, 0}, {10, 0, 0}, {0, 0, 0}}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    load(c.corners);
    int count = static_cast<int>(c.corners.size());
    Clean_Facet_Polygon(count);
    EXPECT_EQ(count, c.kept);
  }
}

// Vertex 3 carries the -3. Without it, vertex 2 at (5, 0) would be dropped, as it lies on the line
// from (0, 0) to (10, 0).
TEST_F(Tessellate, CleaningKeepsVerticesNextToSeparators) {
  // The middle vertex is collinear, but its neighbour ends an outline.
  load({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}, {10, 10, 0}}, {2, 2, -3, 2});
  int count = 4;
  Clean_Facet_Polygon(count);
  EXPECT_EQ(count, 4);
}

// A vertex coded -3 ends an outline and is not listed in the order. In the last case vertices 4
// and 8 are separators, and vertex 9 after the second one goes back to the first outline: 1, 2, 3,
// 9, then 5, 6, 7. Such a return sets the irregular flag.
TEST_F(Tessellate, OutlinesAreSplitAtSeparators) {
  const struct {
    const char* name;
    std::vector<double> codes;
    std::vector<int> sizes, order;
    bool irregular;
  } cases[] = {
      {"one outline", {2, 2, 2, 2}, {4}, {1, 2, 3, 4}, false},
      {"two outlines", {2, 2, 2, -3, 2, 2, 2}, {3, 3}, {1, 2, 3, 5, 6, 7}, false},
      {"re-entered", {2, 2, 2, -3, 2, 2, 2, -3, 2}, {4, 3}, {1, 2, 3, 9, 5, 6, 7}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Corner> corners;
    // Only the codes matter to the split, so the corners may all lie on one line.
    for (std::size_t i = 0; i < c.codes.size(); ++i) corners.push_back({double(i), 0, 0});
    load(corners, c.codes);
    Facet_Outlines o;
    Split_Facet_Outlines(static_cast<int>(c.codes.size()), o);
    EXPECT_EQ(o.sizes, c.sizes);
    EXPECT_EQ(o.order, c.order);
    EXPECT_EQ(o.irregular, c.irregular);
  }
}

// The square lies at z = -4 with its normal along +z, so the plane is 0, 0, 1, 4 and the centre
// (5, 5, -4). Depths in the extents are taken from the depth reference, which the first vertex
// sets to -4.
TEST_F(Tessellate, AFaceIsStoredWithItsPlaneCentreExtentsAndHead) {
  Facet_Plane.styleWord = 7;
  face(square(10, -4));
  ASSERT_EQ(facets(), 1);
  const auto p = points(1);
  ASSERT_EQ(p.size(), 4u);
  EXPECT_EQ(p[2], (Stored_Point{10, 10, -4, 2}));
  EXPECT_EQ(style(1), 7);
  const auto plane = record(yv::facets::kPlanes, 1);
  EXPECT_NEAR(plane[2], 1.0, 1e-12);
  EXPECT_NEAR(plane[3], 4.0, 1e-12);  // z + 4 = 0
  EXPECT_EQ(record(yv::facets::kCentres, 1), (std::array<double, 4>{5, 5, -4, 0}));
  const Facet_Extents e = Get_Facet_Extents(1);
  EXPECT_EQ(e.xMax, 10.f);
  EXPECT_EQ(e.xMin, 0.f);
  EXPECT_EQ(e.depthMax, 0.f);  // relative to the first vertex's depth
  EXPECT_EQ(e.facet, 1.f);
  EXPECT_EQ(Facet_Collection.depthReference, -4.0);
  EXPECT_EQ(Facet_Stores.lastCount, 4);
  EXPECT_EQ(Facet_Stores.overall.yMax, 10.f);
  EXPECT_EQ(Facet_Pass_State.usedPen[8], 1);  // pen 7, row 8
}

TEST_F(Tessellate, FewerThanThreeVerticesAfterCleaningGiveNoFacet) {
  // The middle vertex is collinear and goes in the cleaning, which leaves two.
  face({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}});
  EXPECT_EQ(facets(), 0);
}

// Reversing the normal swaps which winding is dropped. A visibility of 2 or a facet file of 2
// keeps a face that would otherwise be culled.
TEST_F(Tessellate, CullingDropsFacesTurnedAway) {
  const std::vector<Corner> ccw = square(), cw = {{0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0}};
  const struct {
    const char* name;
    bool clockwise;
    int culling, visibility, reversed, facetsFile, culled;
  } cases[] = {
      {"facing", false, 1, 0, 0, 0, 0},
      {"turned away", true, 1, 0, 0, 0, 1},
      {"turned away, culling off", true, 0, 0, 0, 0, 0},
      {"turned away, both sides visible", true, 1, 2, 0, 0, 0},
      {"facing, normal reversed", false, 1, 0, 1, 0, 1},
      {"turned away, normal reversed", true, 1, 0, 1, 0, 0},
      {"turned away, facet file written", true, 1, 0, 0, 2, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The stores are not emptied between the cases, so each case counts from what is already
    // there.
    const int before = facets();
    Facet_Collection.culling = c.culling;
    Facet_Collection.facetsFile = c.facetsFile;
    Facet_Plane.visibility = c.visibility;
    Facet_Plane.reversed = c.reversed;
    // The points are stored before a face is given up, so a culled face must set the next free
    // point back to this value.
    const int next = Facet_Stores.nextPoint;
    EXPECT_EQ(face(c.clockwise ? cw : ccw), c.culled);
    EXPECT_EQ(facets(), before + (c.culled != 0 ? 0 : 1));
    if (c.culled != 0) { EXPECT_EQ(Facet_Stores.nextPoint, next) << "points forgotten"; }
  }
  Facet_Collection.facetsFile = 0;
}

// The corners run clockwise, so their own normal is -z. With the reversal it counts as facing the
// viewer, passes the culling and is stored as +z.
TEST_F(Tessellate, TheStoredNormalIsNegatedForAReversedFace) {
  Facet_Collection.culling = 1;
  Facet_Plane.reversed = 1;
  face({{0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0}});
  ASSERT_EQ(facets(), 1);
  EXPECT_NEAR(record(yv::facets::kPlanes, 1)[2], 1.0, 1e-12);
}

// A polygon of n corners splits into n - 2 triangles along n - 3 diagonals, and each diagonal is
// an inner edge of two triangles. The pentagon gives 3 triangles and 2 x 2 = 4 inner edges, the
// concave quadrilateral 2 and 2. A convex quadrilateral is not split.
TEST_F(Tessellate, ConcaveAndLongerFacesAreTriangulated) {
  const struct {
    const char* name;
    std::vector<Corner> corners;
    int facets, innerEdges;
  } cases[] = {
      {"convex quadrilateral", square(), 1, 0},
      {"triangle", {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}}, 1, 0},
      {"concave quadrilateral", {{0, 0, 0}, {10, 0, 0}, {3, 3, 0}, {0, 10, 0}}, 2, 2},
      {"convex pentagon", {{0, 0, 0}, {10, 0, 0}, {12, 6, 0}, {5, 10, 0}, {-2, 6, 0}}, 3, 4},
  };
  Facet_Collection.triangulate = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Facet numbers start at 1 again, so the loop below sees this case's triangles only.
    freshStores();
    face(c.corners);
    ASSERT_EQ(facets(), c.facets);
    int inner = 0;
    for (int k = 1; k <= facets(); ++k) {
      const auto p = points(k);
      EXPECT_EQ(p.size(), c.facets == 1 ? c.corners.size() : 3u);
      for (const auto& q : p) inner += q[3] == kInnerEdge ? 1 : 0;
      // Each triangle's extents cover the whole polygon.
      EXPECT_EQ(Get_Facet_Extents(k).xMax, Get_Facet_Extents(1).xMax);
    }
    EXPECT_EQ(inner, c.innerEdges);
  }
}

TEST_F(Tessellate, WithoutTriangulationAPentagonStaysOneFacet) {
  // With triangulation switched on, this same pentagon gives three facets.
  face({{0, 0, 0}, {10, 0, 0}, {12, 6, 0}, {5, 10, 0}, {-2, 6, 0}});
  EXPECT_EQ(facets(), 1);
}

// The mode alone does not decide: a conversion into the drawing or an active model output takes
// the face elsewhere, even in collection mode.
TEST_F(Tessellate, OnlyCollectionModeOneStoresFacets) {
  const struct {
    const char* name;
    int mode, conversion, modelOutput, facets;
  } cases[] = {
      {"collection", yv::facets::kCollectFacets, 0, 0, 1},
      {"nothing", yv::facets::kCollectNothing, 0, 0, 0},
      {"enquiry", yv::facets::kVolumeEnquiry, 0, 0, 0},
      {"into the drawing", yv::facets::kCollectFacets, yv::facets::kStorePlanes, 0, 0},
      {"into the drawing with lines", yv::facets::kCollectFacets, yv::facets::kStorePlanesAndLines,
       0, 0},
      {"model output", yv::facets::kCollectFacets, 0, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    freshStores();
    Facet_Collection.mode = c.mode;
    Display_State.facetConversion = c.conversion;
    Model_Output_State.active = c.modelOutput;
    face(square());
    EXPECT_EQ(facets(), c.facets);
  }
  // Both switches are global and would keep later tests from storing facets.
  Display_State.facetConversion = 0;
  Model_Output_State.active = 0;
}

TEST_F(Tessellate, ABehindTheEyeFaceIsForgottenInA3DView) {
  Facet_Collection.view3DMode = 1;
  face(square(10, 5));  // every depth above 0
  EXPECT_EQ(facets(), 0);
  // The next free point is 1 again, so the dropped face leaves no points behind.
  EXPECT_EQ(Facet_Stores.nextPoint, 1);
  face(square(10, -5));
  EXPECT_EQ(facets(), 1);
}

// Each projected area counts both opposite faces, 1 + 1 = 2, so the projections add up without
// sign.
TEST_F(Tessellate, TheEnquirySumsAUnitCube) {
  const Volume_Sums_Record s = enquire(prism({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1));
  EXPECT_NEAR(s.volume, 1.0, 1e-12);
  EXPECT_NEAR(s.area, 6.0, 1e-12);
  EXPECT_NEAR(s.areaXY, 2.0, 1e-12);
  EXPECT_NEAR(s.areaYZ, 2.0, 1e-12);
  EXPECT_NEAR(s.areaZX, 2.0, 1e-12);
  EXPECT_EQ(facets(), 0);
}

TEST_F(Tessellate, TheEnquirySumsPrismsAndACylinderByHand) {
  // A right triangle of legs 3 and 4, 2 high: volume 6 x 2, area
  // 2 x 6 + (3 + 4 + 5) x 2.
  Volume_Sums_Record s = enquire(prism({{0, 0}, {3, 0}, {0, 4}}, 2));
  EXPECT_NEAR(s.volume, 12.0, 1e-12);
  EXPECT_NEAR(s.area, 36.0, 1e-12);
  // A cylinder of radius 5 and height 3 as 24 sides: n/2 r^2 sin(2 pi/n) h
  // and the side n (2 r sin(pi/n)) h.
  const int n = 24;
  const double r = 5, h = 3, pi = std::numbers::pi;
  std::vector<std::array<double, 2>> base;
  for (int i = 0; i < n; ++i)
    base.push_back({r * std::cos(2 * pi * i / n), r * std::sin(2 * pi * i / n)});
  s = enquire(prism(base, h));
  // The expected values are those of the 24-sided prism, not of the true cylinder: the volume is
  // about 232.9, against 235.6 for the round one.
  const double baseArea = n / 2.0 * r * r * std::sin(2 * pi / n);
  EXPECT_NEAR(s.volume, baseArea * h, 1e-9);
  EXPECT_NEAR(s.area, 2 * baseArea + n * 2 * r * std::sin(pi / n) * h, 1e-9);
  EXPECT_NEAR(s.areaXY, 2 * baseArea, 1e-9);
}

// One face counts the volume between itself and z = 0, here 1 x 1 x 1. The reversal turns only the
// sign of the volume; the area stays positive.
TEST_F(Tessellate, AReversedFaceCountsItsVolumeTheOtherWay) {
  Facet_Plane.reversed = 1;
  const Volume_Sums_Record s = enquire({{{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}}});
  EXPECT_NEAR(s.volume, -1.0, 1e-12);
  EXPECT_NEAR(s.area, 1.0, 1e-12);
}

// A star of n vertices, radii 1000 and 900 by turns: no three collinear.
void star(int n, std::vector<double>& x, std::vector<double>& y, std::vector<double>& z) {
  for (int i = 0; i < n; ++i) {
    // The radius changes at each vertex, so each one is a real corner and the cleaning drops none.
    // Otherwise the stored count could not be compared with n.
    const double a = 2 * std::numbers::pi * i / n, r = i % 2 == 0 ? 1000 : 900;
    x.push_back(r * std::cos(a));
    y.push_back(r * std::sin(a));
    z.push_back(0);
  }
}

TEST_F(Tessellate, OutlinesOfAnyLengthAreKeptWhole) {
  for (const int n : {8, 6000}) {
    SCOPED_TRACE(n);
    freshStores();
    std::vector<double> x, y, z;
    star(n, x, y, z);
    Tessellate_Point_Polygon(x.data(), y.data(), z.data(), n);
    ASSERT_EQ(facets(), 1);
    const auto p = points(1);
    ASSERT_EQ(p.size(), static_cast<std::size_t>(n));
    // The last vertex is compared as well, so an outline cut short or overwritten at its end would
    // fail.
    EXPECT_EQ(p.back()[0], x.back());
    EXPECT_EQ(p.back()[1], y.back());
  }
}

TEST_F(Tessellate, TheInstancePenSubstitutionReplacesPenAndStyle) {
  Facet_Plane.styleWord = 3;
  // The style word 3 set above gives way to 0x50009. The pen is marked in row 9 + 1 = 10, and row
  // 4, which pen 3 would have marked, stays 0.
  Instance_Pen_Substitution = {1, 0x50009, 9, 4};
  face(square());
  EXPECT_EQ(style(1), 0x50009);
  EXPECT_EQ(Facet_Pass_State.usedPen[10], 1);
  EXPECT_EQ(Facet_Pass_State.usedPen[4], 0);
  // The substitution is global and would restyle the faces of later tests.
  Instance_Pen_Substitution = Instance_Pen_Substitution_Record{};
}

}  // namespace
