// Cylinders and cones: the faces handed to the facet extraction and the
// edges drawn, for each kind of the family.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "display/compound_generators.h"
#include "display/tests/plane_fixture.h"
#include "graphics/styled_drawing.h"
#include "solids/compound_kind.h"
#include "solids/facet_polygon.h"
#include "solids/tests/facet_capture.h"

namespace yv::test {
namespace {

using Xyz = std::array<double, 3>;

class CylinderTest : public PlaneTest {
 protected:
  void SetUp() override {
    PlaneTest::SetUp();
    facetPolygons().clear();
    Compound_Kind_Pending.segmentCount = compound::kChordsPerTurn;
  }
  void TearDown() override {
    Compound_Kind_Pending.segmentCount = compound::kChordsPerTurn;
    facetPolygons().clear();
    PlaneTest::TearDown();
  }
  // A compound entity of the kind whose chain holds new points.
  static int cylinder(int kind, const std::vector<Xyz>& points) {
    std::vector<int> words;
    for (const Xyz& p : points) {
      // Stored as given, even where the point store would refuse the value.
      const bool plain = std::isfinite(p[0]) && std::isfinite(p[1]) && std::isfinite(p[2]);
      words.push_back(plain ? point(p[0], p[1], p[2]) : point(1e6 + words.size(), 0, 0));
      if (!plain) Put_Point_Xyz(words.back(), p[0], p[1], p[2]);
    }
    return plane(words, plane::kGeneratedBase - kind);
  }
  static void generate(int n, int mode, int kind, int caps = 0) {
    Generate_Cylinder_Cone(n, mode, kind, caps);
  }
  static const std::vector<Facet_Polygon>& faces(int n, int kind, int caps = 0) {
    generate(n, compound::kFacetMode, kind, caps);
    return facetPolygons();
  }
  static Xyz vertex(const Facet_Polygon& f, int i) { return {f.x[i], f.y[i], f.z[i]}; }
  static void expectNear(const Xyz& got, const Xyz& want, const char* what) {
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(got[k], want[k], 1e-9) << what << " coordinate " << k;
  }
  // The device pieces of a straight model line, drawn on its own.
  static Piece pieceOf(const Xyz& a, const Xyz& b) {
    deviceCalls().clear();
    Move_To_3D(a[0], a[1], a[2]);
    Draw_To_3D(b[0], b[1], b[2]);
    const Piece p = pieces().back();
    deviceCalls().clear();
    return p;
  }
};

// A cylinder of radius 5 standing on the origin, 10 high.
const std::vector<Xyz> kUpright = {{0, 0, 0}, {0, 0, 10}, {5, 0, 0}, {5, 0, 10}};
// The same standing at (20, 30), its arc a quarter turn from +x to +y.
const std::vector<Xyz> kQuarter = {
    {20, 30, 0}, {20, 30, 10}, {25, 30, 0}, {25, 30, 10}, {20, 35, 0}};

struct Face_Case {
  const char* name;
  int kind, caps, segments;
  std::vector<Xyz> points;
  int faces, firstCorners, lastCorners;
};

TEST_F(CylinderTest, FacetModeCutsEachKindIntoItsFaces) {
  const Face_Case cases[] = {
      {"full cylinder", 11, 0, 24, kUpright, 24, 4, 4},
      {"full cylinder capped", 11, 1, 24, kUpright, 26, 4, 24},
      {"count above the facet limit", 11, 0, 100, kUpright, 72, 4, 4},
      {"count 12", 11, 0, 12, kUpright, 12, 4, 4},
      {"cone with its apex on top",
       11,
       0,
       24,
       {{0, 0, 0}, {0, 0, 10}, {5, 0, 0}, {0, 0, 10}},
       24,
       3,
       3},
      {"cone with its apex below",
       11,
       0,
       24,
       {{0, 0, 0}, {0, 0, 10}, {0, 0, 0}, {3, 0, 10}},
       24,
       3,
       3},
      {"apex cone capped", 11, 1, 24, {{0, 0, 0}, {0, 0, 10}, {5, 0, 0}, {0, 0, 10}}, 25, 3, 24},
      // 2 x 24 x 0.25 + 0.7, its integer part.
      {"quarter sweep", 12, 0, 24, kQuarter, 12, 4, 4},
      {"quarter sweep capped", 12, 1, 24, kQuarter, 14, 4, 13},
      {"vanishing sweep is full",
       12,
       0,
       24,
       {{0, 0, 0}, {0, 0, 10}, {5, 0, 0}, {5, 0, 10}, {5, 0.0025, 0}},
       24,
       4,
       4},
      {"top cut",
       13,
       0,
       24,
       {{0, 0, 0}, {0, 0, 10}, {5, 0, 0}, {-5, 0, 5}, {0, 5, 0}, {0, 5, 10}},
       24,
       4,
       4},
      // A second rim point on the centre is made a quarter turn on.
      {"top cut, second point on the centre",
       13,
       0,
       24,
       {{0, 0, 0}, {0, 0, 10}, {5, 0, 0}, {-5, 0, 5}, {0, 0, 0}, {0, 5, 10}},
       24,
       4,
       4},
      {"top cut capped",
       13,
       1,
       24,
       {{0, 0, 0}, {0, 0, 10}, {5, 0, 0}, {-5, 0, 5}, {0, 5, 0}, {0, 5, 10}},
       26,
       4,
       24},
      {"partial, top cut",
       14,
       1,
       24,
       {{0, 0, 0}, {0, 0, 10}, {5, 0, 0}, {-5, 0, 5}, {0, 5, 0}, {0, 5, 10}},
       14,
       4,
       13},
      {"both ends cut",
       9,
       0,
       24,
       {{0, 0, 0},
        {0, 0, 10},
        {5, 0, 0},
        {-5, 0, 5},
        {0, 5, 0},
        {0, 5, 10},
        {0, 0, 0},
        {1, 0, 0},
        {0, 1, -1}},
       24,
       4,
       4},
      {"both ends cut capped",
       9,
       1,
       24,
       {{0, 0, 0},
        {0, 0, 10},
        {5, 0, 0},
        {-5, 0, 5},
        {0, 5, 0},
        {0, 5, 10},
        {0, 0, 0},
        {1, 0, 0},
        {0, 1, -1}},
       26,
       4,
       24},
      {"partial, both ends cut, capped",
       10,
       1,
       24,
       {{0, 0, 0},
        {0, 0, 10},
        {5, 0, 0},
        {-5, 0, 5},
        {0, 5, 0},
        {0, 5, 10},
        {0, 0, 0},
        {1, 0, 0},
        {0, 1, -1}},
       14,
       4,
       13},
  };
  for (const Face_Case& c : cases) {
    SCOPED_TRACE(c.name);
    facetPolygons().clear();
    Compound_Kind_Pending.segmentCount = c.segments;
    const auto& got = faces(cylinder(c.kind, c.points), c.kind, c.caps);
    ASSERT_EQ(static_cast<int>(got.size()), c.faces);
    EXPECT_EQ(static_cast<int>(got.front().x.size()), c.firstCorners);
    EXPECT_EQ(static_cast<int>(got.back().x.size()), c.lastCorners);
  }
}

TEST_F(CylinderTest, SideFacesRunRoundBothRingsWithRadialNormals) {
  const auto& got = faces(cylinder(11, kUpright), 11);
  ASSERT_EQ(got.size(), 24u);
  // Bottom k, bottom k + 1, top k + 1, top k; the last face closes the ring.
  const double step = kTwoPi / 24;
  for (int k : {0, 23}) {
    const double a = k * step, b = (k + 1) * step;
    const Facet_Polygon& f = got[k];
    expectNear(vertex(f, 0), {5 * std::cos(a), 5 * std::sin(a), 0}, "bottom k");
    expectNear(vertex(f, 1), {5 * std::cos(b), 5 * std::sin(b), 0}, "bottom k + 1");
    expectNear(vertex(f, 2), {5 * std::cos(b), 5 * std::sin(b), 10}, "top k + 1");
    expectNear(vertex(f, 3), {5 * std::cos(a), 5 * std::sin(a), 10}, "top k");
  }
  // The last face is still in the vertex buffer: normals point away from
  // the ring centre of their own end, and the switch is off again.
  EXPECT_EQ(Facet_Vertex_List.normalsPresent, 0);
  for (int v = 1; v <= 4; ++v) {
    const Facet_Vertex_Record& r = Facet_Vertex_List.vertex[v];
    EXPECT_EQ(r.code, kOrdinaryVertex);
    expectNear({r.normal[0], r.normal[1], r.normal[2]}, {r.x / 5, r.y / 5, 0}, "normal");
  }
}

TEST_F(CylinderTest, ConeTrianglesMeetAtTheApex) {
  const auto& top = faces(cylinder(11, {{0, 0, 0}, {0, 0, 10}, {5, 0, 0}, {0, 0, 10}}), 11);
  for (const Facet_Polygon& f : top) expectNear(vertex(f, 2), {0, 0, 10}, "top apex");
  facetPolygons().clear();
  const auto& bottom = faces(cylinder(11, {{0, 0, 0}, {0, 0, 10}, {0, 0, 0}, {3, 0, 10}}), 11);
  ASSERT_EQ(bottom.size(), 24u);
  for (const Facet_Polygon& f : bottom) {
    expectNear(vertex(f, 0), {0, 0, 0}, "bottom apex");
    EXPECT_NEAR(f.z[1], 10, 1e-9);
  }
}

// The top rim of a cut end lies on its plane: an ellipse, not a circle.
TEST_F(CylinderTest, CutEndsLieOnTheirPlanes) {
  const std::vector<Xyz> points = {{0, 0, 0},  {0, 0, 10}, {5, 0, 0}, {-5, 0, 5}, {0, 5, 0},
                                   {0, 5, 10}, {0, 0, 0},  {1, 0, 0}, {0, 1, -1}};
  const auto& got = faces(cylinder(9, points), 9);
  ASSERT_EQ(got.size(), 24u);
  for (const Facet_Polygon& f : got) {
    for (int v : {0, 1}) EXPECT_NEAR(f.z[v], -f.y[v], 1e-9) << "bottom plane z = -y";
    for (int v : {2, 3}) EXPECT_NEAR(f.z[v], 10 + f.x[v], 1e-9) << "top plane z = 10 + x";
    for (int v = 0; v < 4; ++v) EXPECT_NEAR(std::hypot(f.x[v], f.y[v]), 5, 1e-9) << "on the side";
  }
}

// A quarter sweep whose top rim starts a quarter turn further on than the
// bottom rim: the top ring starts at its own rim point P4 and ends at P6.
TEST_F(CylinderTest, TwistedTopTakesItsOwnRimPoints) {
  const std::vector<Xyz> points = {{0, 0, 0},  {0, 0, 10}, {5, 0, 0},
                                   {0, 5, 10}, {0, 5, 0},  {-5, 0, 10}};
  const auto& got = faces(cylinder(12, points), 12);
  ASSERT_EQ(got.size(), 12u);
  expectNear(vertex(got.front(), 0), {5, 0, 0}, "bottom start");
  expectNear(vertex(got.front(), 3), {0, 5, 10}, "top start");
  expectNear(vertex(got.back(), 1), {0, 5, 0}, "bottom end");
  expectNear(vertex(got.back(), 2), {-5, 0, 10}, "top end");
}

// A capped quarter closes each end with its arc and the arc's chord.
TEST_F(CylinderTest, CapsOfAPartialFormFollowTheArc) {
  const auto& got = faces(cylinder(12, kQuarter), 12, 1);
  ASSERT_EQ(got.size(), 14u);
  const Facet_Polygon& bottom = got[12];
  const Facet_Polygon& top = got[13];
  expectNear(vertex(bottom, 0), {25, 30, 0}, "bottom cap from P3");
  expectNear(vertex(bottom, 12), {20, 35, 0}, "bottom cap to P5");
  expectNear(vertex(top, 0), {25, 30, 10}, "top cap from P4");
  expectNear(vertex(top, 12), {20, 35, 10}, "top cap to P6");
}

struct Degenerate_Case {
  const char* name;
  int kind;
  std::vector<Xyz> points;
  int message1473;
};

TEST_F(CylinderTest, DegenerateParametersGenerateNothing) {
  const Degenerate_Case cases[] = {
      {"too few words", 11, {{0, 0, 0}, {0, 0, 10}, {5, 0, 0}}, 0},
      {"partial without its arc end", 12, {{0, 0, 0}, {0, 0, 10}, {5, 0, 0}, {5, 0, 10}}, 0},
      {"zero axis", 11, {{0, 0, 0}, {0, 0, 0}, {5, 0, 0}, {5, 0, 0}}, 0},
      {"no radius at either end", 11, {{0, 0, 0}, {0, 0, 10}, {0, 0, 0}, {0, 0, 10}}, 0},
      {"cut plane through a line",
       13,
       {{0, 0, 0}, {0, 0, 10}, {5, 0, 0}, {0, 0, 11}, {0, 5, 0}, {0, 0, 12}},
       0},
      {"arc end on the rim start's line",
       14,
       {{0, 0, 0}, {0, 0, 10}, {5, 0, 0}, {-5, 0, 5}, {9, 0, 0}, {0, 5, 10}},
       1},
      {"a point not a number", 11, {{0, 0, 0}, {0, 0, 10}, {std::nan(""), 0, 0}, {5, 0, 10}}, 0},
      {"a point at infinity", 11, {{0, 0, 0}, {0, 0, HUGE_VAL}, {5, 0, 0}, {5, 0, 10}}, 0},
  };
  for (const Degenerate_Case& c : cases) {
    SCOPED_TRACE(c.name);
    facetPolygons().clear();
    const int before = shown(1473);
    const int n = cylinder(c.kind, c.points);
    EXPECT_TRUE(faces(n, c.kind).empty());
    deviceCalls().clear();
    generate(n, compound::kDrawMode, c.kind);
    EXPECT_EQ(draws(), 0);
    EXPECT_EQ(shown(1473) - before, 2 * c.message1473) << "once per mode";
  }
}

struct Edge_Case {
  const char* name;
  Xyz centre, top, start, topStart, quarter, topQuarter;
  double radius, topRadius;
};

// Drawn from above: the rims, the edges from the rim starts and from the
// points a quarter turn on, and the axis seen end on.
TEST_F(CylinderTest, DrawModeDrawsRimsEdgesAndAxis) {
  const Edge_Case cases[] = {
      {"cone",
       {100, 50, 0},
       {100, 50, 40},
       {130, 50, 0},
       {100, 50, 40},
       {100, 80, 0},
       {100, 50, 40},
       30,
       0},
      {"frustum",
       {100, 50, 0},
       {100, 50, 40},
       {130, 50, 0},
       {115, 50, 40},
       {100, 80, 0},
       {100, 65, 40},
       30,
       15},
  };
  for (const Edge_Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int n = cylinder(11, {c.centre, c.top, c.start, c.topStart});
    const Piece fromStart = pieceOf(c.start, c.topStart);
    const Piece fromQuarter = pieceOf(c.quarter, c.topQuarter);
    const Piece axis = pieceOf(c.centre, c.top);
    generate(n, compound::kDrawMode, 11);
    const std::vector<Piece> got = pieces();
    ASSERT_GE(got.size(), 10u);
    // The chords of the rims first, each rim at its radius.
    int bottom = 0, top = 0;
    for (std::size_t i = 0; i + 3 < got.size(); ++i) {
      const double r = std::hypot(got[i].x2 - axis.x1, got[i].y2 - axis.y1);
      bottom += std::abs(r - c.radius) < 1.5 ? 1 : 0;
      top += c.topRadius > 0 && std::abs(r - c.topRadius) < 1.5 ? 1 : 0;
    }
    EXPECT_EQ(bottom + top, static_cast<int>(got.size()) - 3) << "every chord on a rim";
    EXPECT_GT(bottom, 8);
    EXPECT_EQ(top > 8, c.topRadius > 0);
    EXPECT_EQ(got[got.size() - 3], fromStart);
    EXPECT_EQ(got[got.size() - 2], fromQuarter);
    EXPECT_EQ(got.back(), axis);
  }
}

// The second straight edge of a half turn stands at the arc's end; an arc
// end on the start's ray sweeps nothing, so the form is full and its second
// edge stands opposite the first.
TEST_F(CylinderTest, SecondEdgeOfAHalfTurnEndsTheArc) {
  struct Case {
    const char* name;
    Xyz arcEnd, edgeAt;
  };
  const Case cases[] = {{"half turn", {70, 50, 0}, {70, 50, 0}},
                        {"arc end on the start's ray", {160, 50, 0}, {70, 50, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int n =
        cylinder(12, {{100, 50, 0}, {100, 50, 40}, {130, 50, 0}, {130, 50, 40}, c.arcEnd});
    const Piece want = pieceOf(c.edgeAt, {c.edgeAt[0], c.edgeAt[1], 40});
    generate(n, compound::kDrawMode, 12);
    const std::vector<Piece> got = pieces();
    ASSERT_GE(got.size(), 3u);
    EXPECT_EQ(got[got.size() - 2], want);
  }
}

// Drawing stores the record back with the rim edges in its extents; the
// edge at the rim start ends on the slanted top plane.
TEST_F(CylinderTest, DrawModeExtentsReachTheCutEnd) {
  const int n = cylinder(13, {{0, 0, 0}, {0, 0, 10}, {5, 0, 0}, {-5, 0, 5}, {0, 5, 0}, {0, 5, 10}});
  generate(n, compound::kDrawMode, 13);
  Load_Plane(n);
  const Extents_Block e = Current.plane.rec.extents(plane::kExtents);
  EXPECT_NEAR(e.v[4], 15, 1e-9) << "z max: the rim start (5, 0) lifted onto z = 10 + x";
  EXPECT_NEAR(e.v[5], 0, 1e-9) << "z min";
}

// Drawn and faceted alike whatever the orientation words when the axis
// stands on the frame: a turned partial form sweeps in its own frame.
TEST_F(CylinderTest, TurnedFrameMeasuresTheSweepInIt) {
  const int n = cylinder(12, {{0, 0, 0}, {0, 0, 10}, {5, 0, 0}, {5, 0, 10}, {0, 5, 0}});
  Load_Plane(n);
  Current.plane.rec.setDbl(plane::kAngles + 4, 90.0);  // turned a quarter about z
  Put_Plane(n);
  const auto& got = faces(n, 12);
  EXPECT_EQ(got.size(), 12u) << "the quarter sweep is the same in the turned frame";
}

}  // namespace
}  // namespace yv::test
