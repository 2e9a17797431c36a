#pragma once
// Compound entities of the swept and ruled kinds over the plane tests'
// drawing: path and rail curves through new points, the faces the facet
// extraction receives and the draws that reach the device.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "database/curve_record.h"
#include "database/tests/entity_makers.h"
#include "display/compound_generators.h"
#include "display/tests/plane_fixture.h"
#include "solids/facet_polygon.h"
#include "solids/tests/facet_capture.h"

namespace yv::test {

using Xyz = std::array<double, 3>;

class CompoundSweepTest : public PlaneTest {
 protected:
  void SetUp() override {
    PlaneTest::SetUp();
    facetPolygons().clear();
  }
  void TearDown() override {
    facetPolygons().clear();
    PlaneTest::TearDown();
  }
  static int pointAt(const Xyz& p) { return point(p[0], p[1], p[2]); }
  // A point-to-point curve through new points.
  static int curveThrough(const std::vector<Xyz>& points) {
    std::vector<int> words;
    for (const Xyz& p : points) words.push_back(pointAt(p));
    const int n = makeCurve(words);
    Load_Curve(n);
    Current.curve.rec.w[curve::kLayer] = 1;  // on, as the planes' layer
    Put_Curve(n);
    return n;
  }
  // A compound entity of kind k over the chain words.
  static int compound(int k, const std::vector<int>& words) {
    return plane(words, plane::kGeneratedBase - k);
  }
  static void generate(void (*g)(int&, int&, int&), int n, int mode, int kind) {
    int m = mode;
    g(n, m, kind);
  }
  static int draws() {
    int n = 0;
    for (const Device_Call& c : deviceCalls()) n += c.kind == 'd' || c.kind == 'l' ? 1 : 0;
    return n;
  }
  static int faces() { return static_cast<int>(facetPolygons().size()); }
  static Xyz vertex(int face, int i) {
    const Facet_Polygon& f = facetPolygons()[face];
    return {f.x[i], f.y[i], f.z[i]};
  }
  static int corners(int face) { return static_cast<int>(facetPolygons()[face].x.size()); }
  static double distance(const Xyz& a, const Xyz& b) {
    return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
  }
  // Distance of p from the line through a and b.
  static double fromLine(const Xyz& p, const Xyz& a, const Xyz& b) {
    const Xyz d{b[0] - a[0], b[1] - a[1], b[2] - a[2]};
    const Xyz v{p[0] - a[0], p[1] - a[1], p[2] - a[2]};
    const Xyz c{v[1] * d[2] - v[2] * d[1], v[2] * d[0] - v[0] * d[2], v[0] * d[1] - v[1] * d[0]};
    return std::hypot(c[0], c[1], c[2]) / std::hypot(d[0], d[1], d[2]);
  }
};

}  // namespace yv::test
