// Spheres and tori: rings and poles, the circles drawn, and the faces with
// their normals.
#include <cmath>

#include "display/tests/turned_solid_fixture.h"

namespace yv::test {
namespace {

using SphereTest = TurnedSolidTest;

double length(double x, double y, double z) { return std::sqrt(x * x + y * y + z * z); }

// The normals of the face last handed over point from the centre to each
// vertex.
void expectNormalsFrom(const std::vector<double>& centre, int corners) {
  for (int i = 1; i <= corners; ++i) {
    const Facet_Vertex_Record& v = Facet_Vertex_List.vertex[i];
    const double d = length(v.x - centre[0], v.y - centre[1], v.z - centre[2]);
    EXPECT_NEAR(v.normal[0], (v.x - centre[0]) / d, 1e-9) << i;
    EXPECT_NEAR(v.normal[1], (v.y - centre[1]) / d, 1e-9) << i;
    EXPECT_NEAR(v.normal[2], (v.z - centre[2]) / d, 1e-9) << i;
    EXPECT_EQ(v.code, 2.0);
  }
  EXPECT_EQ(Facet_Vertex_List.normalsPresent, 0) << "switched on only around the face";
}

TEST_F(SphereTest, FacetsIntoFansAtThePolesAndBandsBetween) {
  struct Case {
    int kind;
    double radius;
    int segments;
    int triangles, quads;
  } cases[] = {
      {21, 5, 24, 48, 288},        // 14 bands of 24: h = 6
      {23, 5, 24, 48, 288},        // kinds 23 to 26 facet as whole spheres
      {21, 5, 16, 48, 192},        // h = 4, still 24 around
      {21, 20000, 24, 48, 288},    // the last ring is the pole for large radii too
      {22, 5, 24, 24, 144},        // a fan at the pole, open at the equator
      {21, 5, 100, 144, 72 * 36},  // 72 around, h = 18
  };
  for (const Case& c : cases) {
    options(c.segments, 8, 8);
    facetPolygons().clear();
    const std::vector<double> centre{100, 50, 0}, q{100, 50, c.radius};
    int n = solid(c.kind, {centre, q}), mode = kFacets, selector = c.kind - 20;
    Generate_Sphere(n, mode, selector);
    EXPECT_EQ(facesOf(3), c.triangles) << c.kind << " r " << c.radius << " s " << c.segments;
    EXPECT_EQ(facesOf(4), c.quads) << c.kind << " r " << c.radius << " s " << c.segments;
    ASSERT_FALSE(faces().empty());
    // The first fan meets at the far pole: the stored Q for the hemisphere.
    const double far = c.kind == 22 ? c.radius : -c.radius;
    expectNear(vertex(faces().front(), 0), {100, 50, far}, 1e-9 * c.radius);
    if (c.kind != 22) {
      EXPECT_EQ(faces().back().x.size(), 3u);
      expectNear(vertex(faces().back(), 2), q, 1e-9 * c.radius);
    }
    for (const Facet_Polygon& f : faces())
      for (std::size_t i = 0; i < f.x.size(); ++i)
        ASSERT_NEAR(length(f.x[i] - 100, f.y[i] - 50, f.z[i]), c.radius, 1e-9 * c.radius);
    expectNormalsFrom(centre, static_cast<int>(faces().back().x.size()));
  }
}

TEST_F(SphereTest, DrawsLatitudeCirclesAndForAWholeSphereItsAxisAndMeridians) {
  struct Case {
    int kind, rings;
    int circles;
    bool axis;
  } cases[] = {
      {21, 8, 7, true},
      {22, 8, 4, false},
      {24, 8, 7, false},
      {21, 5, 5, true},
  };
  const double r = 20 * std::sqrt(3.0);
  for (const Case& c : cases) {
    options(24, c.rings, 8);
    deviceCalls().clear();
    // An oblique axis, so that no circle is seen edge-on from above.
    int n = solid(c.kind, {{100, 50, 0}, {120, 70, 20}}), mode = kDraw, selector = c.kind - 20;
    Generate_Sphere(n, mode, selector);
    const int lines = c.axis ? 3 : 0;
    EXPECT_EQ(moves(), c.circles + lines) << c.kind << " " << c.rings;
    EXPECT_EQ(draws(), 24 * c.circles + (c.axis ? 1 + 2 * 24 : 0)) << c.kind << " " << c.rings;
    EXPECT_TRUE(faces().empty());
    Load_Plane(n);
    const Extents_Block e = Current.plane.rec.extents(plane::kExtents);
    const double expected[6] = {100 + r, 100 - r, 50 + r, 50 - r, r, -r};
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(e.v[k], expected[k], 1e-9) << k;
  }
}

TEST_F(SphereTest, AnAxisAlongYNeedsNoMessage) {
  // Rings upright in a drawing that holds 3D data (in a flat one their
  // circles would lie flat and the faces would have no area).
  View3D_State.drawing3D = 1;
  for (int mode : {kDraw, kFacets}) {
    int n = solid(21, {{100, 50, 0}, {100, 90, 0}}), m = mode, selector = 1;
    Generate_Sphere(n, m, selector);
  }
  EXPECT_EQ(shown(1473), 0);
  EXPECT_EQ(facesOf(3), 48);
}

TEST_F(SphereTest, ACentreOnItsPoleGeneratesNothing) {
  for (int mode : {kDraw, kFacets}) {
    int n = solid(21, {{100, 50, 0}, {100, 50, 0}}), m = mode, selector = 1;
    Generate_Sphere(n, m, selector);
    EXPECT_EQ(draws(), 0);
    EXPECT_TRUE(faces().empty());
  }
}

using TorusTest = TurnedSolidTest;

// Major radius 30 about (100, 50, 0), tube radius 8, axis along z.
int torus() { return TurnedSolidTest::solid(31, {{100, 50, 0}, {130, 50, 0}, {130, 50, 8}}); }

TEST_F(TorusTest, DrawsFiveRimsAndTheTubeCircles) {
  struct Case {
    int segments, rings;
  } cases[] = {{24, 8}, {23, 8}, {24, 23}, {12, 5}};
  for (const Case& c : cases) {
    options(c.segments, 8, c.rings);
    deviceCalls().clear();
    int n = torus(), mode = kDraw;
    Generate_Torus(n, mode);
    EXPECT_EQ(draws(), c.segments * (5 + c.rings)) << c.segments << " " << c.rings;
    EXPECT_EQ(Transform_Stack.angleOverride, 0);
    Load_Plane(n);
    const Extents_Block e = Current.plane.rec.extents(plane::kExtents);
    EXPECT_NEAR(e.v[4], 8, 1e-9);
    EXPECT_NEAR(e.v[5], -8, 1e-9);
  }
}

TEST_F(TorusTest, FacetsIntoQuadrilateralsOnTheSurfaceWithNormalsFromTheTube) {
  struct Case {
    int segments, around;
  } cases[] = {{24, 24}, {48, 48}, {23, 23}, {100, 72}};
  for (const Case& c : cases) {
    options(c.segments, 8, 8);
    facetPolygons().clear();
    int n = torus(), mode = kFacets;
    Generate_Torus(n, mode);
    ASSERT_EQ(facesOf(4), c.around * c.around) << c.segments;
    EXPECT_EQ(faces().size(), static_cast<std::size_t>(c.around * c.around));
    for (const Facet_Polygon& f : faces()) {
      for (std::size_t i = 0; i < 4; ++i) {
        const double out = length(f.x[i] - 100, f.y[i] - 50, 0) - 30;
        ASSERT_NEAR(length(out, 0, f.z[i]), 8, 1e-9) << c.segments;
      }
    }
    // The last face closes the torus onto the first tube circle.
    expectNear(vertex(faces().back(), 2), vertex(faces().front(), 0));
    for (int i = 1; i <= 4; ++i) {
      const Facet_Vertex_Record& v = Facet_Vertex_List.vertex[i];
      const double h = length(v.x - 100, v.y - 50, 0);
      const std::vector<double> tube{100 + 30 * (v.x - 100) / h, 50 + 30 * (v.y - 50) / h, 0};
      EXPECT_NEAR(v.normal[0], (v.x - tube[0]) / 8, 1e-6) << i;
      EXPECT_NEAR(v.normal[2], v.z / 8, 1e-6) << i;
    }
  }
}

TEST_F(TorusTest, PointsInALineShowTheirMessageAndDrawNothing) {
  for (int mode : {kDraw, kFacets}) {
    clearTextWindowLines();
    deviceCalls().clear();
    int n = solid(31, {{100, 50, 0}, {130, 50, 0}, {140, 50, 0}}), m = mode;
    Generate_Torus(n, m);
    EXPECT_EQ(shown(644), 1);
    EXPECT_EQ(draws(), 0);
    EXPECT_TRUE(faces().empty());
    EXPECT_EQ(Transform_Stack.angleOverride, 0);
  }
}

}  // namespace
}  // namespace yv::test
