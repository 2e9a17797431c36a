#pragma once
// Compound entities of the turned families (revolutions, round to quad,
// spheres, tori) on the plane test area, the generator options at their load
// values, and the faces handed to the facet extraction read back.
#include <cmath>
#include <vector>

#include "display/compound_generators.h"
#include "display/transform_stack.h"
#include "display/tests/plane_fixture.h"
#include "solids/compound_kind.h"
#include "solids/facet_polygon.h"
#include "solids/tests/facet_capture.h"

namespace yv::test {

class TurnedSolidTest : public PlaneTest {
 protected:
  void SetUp() override {
    PlaneTest::SetUp();
    saved = Compound_Kind_Pending;
    options(24, 8, 8);
    facetPolygons().clear();
  }
  void TearDown() override {
    Compound_Kind_Pending = saved;
    facetPolygons().clear();
    PlaneTest::TearDown();
  }
  static void options(int segments, int sphereRings, int torusRings) {
    Compound_Kind_Pending.segmentCount = segments;
    Compound_Kind_Pending.sphereRingCount = sphereRings;
    Compound_Kind_Pending.torusRingCount = torusRings;
  }

 public:
  // A compound entity of the kind over the points (x, y, z each).
  static int solid(int kind, const std::vector<std::vector<double>>& points) {
    std::vector<int> words;
    for (const auto& p : points) words.push_back(point(p[0], p[1], p[2]));
    const int n = plane(words, plane::kGeneratedBase - kind);
    Load_Plane(n);
    return n;
  }

 protected:
  // Moves and draws that reached the device.
  static int moves() { return count('m'); }
  static const std::vector<Facet_Polygon>& faces() { return facetPolygons(); }
  // How many faces have this many vertices.
  static int facesOf(std::size_t corners) {
    int k = 0;
    for (const Facet_Polygon& f : faces()) k += f.x.size() == corners ? 1 : 0;
    return k;
  }
  static std::vector<double> vertex(const Facet_Polygon& f, std::size_t i) {
    return {f.x[i], f.y[i], f.z[i]};
  }
  static void expectNear(const std::vector<double>& a, const std::vector<double>& b,
                         double tolerance = 1e-9) {
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(a[k], b[k], tolerance) << "coordinate " << k;
  }
  static constexpr int kDraw = compound::kDrawMode, kFacets = compound::kFacetMode;

 private:
  Compound_Kind_Pending_Record saved;
};

}  // namespace yv::test
