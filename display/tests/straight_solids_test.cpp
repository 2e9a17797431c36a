// The cuboid, prism, lift and pyramid generators: their edges as they reach
// the device in a parallel view from above and aside, and their faces as
// the facet extraction receives them.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "database/extents.h"
#include "display/compound_generators.h"
#include "display/plane_outlines.h"
#include "display/tests/plane_fixture.h"
#include "display/transform_stack.h"
#include "geometry/view_projection.h"
#include "geometry/view_records.h"
#include "graphics/world_coordinates.h"
#include "solids/facet_polygon.h"
#include "solids/tests/facet_capture.h"

namespace {

using namespace yv::test;
using P = std::array<double, 3>;

// One stroke of the expected picture: a move ('m') or a draw ('d') to a
// model point.
struct Stroke {
  char kind;
  P at;
};

class StraightSolids : public PlaneTest {
 protected:
  void SetUp() override {
    PlaneTest::SetUp();
    yv::facetPolygons().clear();
    yv::transformPairOn(yv::transform::kPlanePair) = 0;
    // A parallel view turned about z and tilted, so that no edge of the
    // solids below collapses to a point.
    yv::resetView3D();
    View3D_State.currentMode = yv::kViewParallel;
    const double rows[16] = {0.8, 0.6, 0, 0, -0.36, 0.48, 0.8, 0, 0.48, -0.64, 0.6, 0, 0, 0, 0, 1};
    for (int k = 0; k < 16; ++k) View3D_State.currentMatrix[k] = rows[k];
    const double sight[3] = {0.48, -0.64, 0.6};
    for (int k = 0; k < 3; ++k) View3D_State.viewDirection[k] = sight[k];
    deviceCalls().clear();
  }
  void TearDown() override {
    yv::resetView3D();
    yv::transformPairOn(yv::transform::kPlanePair) = 0;
    yv::facetPolygons().clear();
    PlaneTest::TearDown();
  }
  static int pointAt(const P& p) { return point(p[0], p[1], p[2]); }
  // A compound entity of kind k whose chain holds the words.
  static int solid(int kind, const std::vector<int>& words, const P& angles = {0, 0, 0}) {
    const int n = plane(words, -900 - kind);
    Load_Plane(n);
    for (int k = 0; k < 3; ++k) Current.plane.rec.setDbl(yv::plane::kAngles + 2 * k, angles[k]);
    Put_Plane(n);
    return n;
  }
  static void run(int kind, int n, int mode) {
    int k = kind;
    switch (kind) {
      case 71: Generate_Cuboid(n, mode); break;
      case 72: Generate_Prism(n, mode); break;
      default: Generate_Lift_Pyramid(n, mode, k);
    }
  }
  // The segments the strokes give in the current view, in device pixels,
  // as "(x1,y1)-(x2,y2) ...".
  static std::string expectedCalls(const std::vector<Stroke>& strokes) {
    std::vector<Piece> out;
    int px = 0, py = 0;
    for (const Stroke& s : strokes) {
      double u = s.at[0], v = s.at[1], depth = s.at[2];
      View_Transform_Point(u, v, depth);
      int dx = 0, dy = 0;
      World_To_Device(u, v, dx, dy);
      if (s.kind == 'd') out.push_back({px, py, dx, dy});
      px = dx;
      py = dy;
    }
    return text(out);
  }
  static std::string text(const std::vector<Piece>& pieces) {
    std::string t;
    for (const Piece& p : pieces)
      t += "(" + std::to_string(p.x1) + "," + std::to_string(p.y1) + ")-(" + std::to_string(p.x2) +
           "," + std::to_string(p.y2) + ") ";
    return t;
  }
  // The segments that reached the device, in order.
  static std::string drawnCalls() { return text(pieces()); }
  static std::vector<P> corners(const yv::Facet_Polygon& f) {
    std::vector<P> out;
    for (std::size_t i = 0; i < f.x.size(); ++i) out.push_back({f.x[i], f.y[i], f.z[i]});
    return out;
  }
  static void expectNear(const std::vector<P>& got, const std::vector<P>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i)
      for (int k = 0; k < 3; ++k) EXPECT_NEAR(got[i][k], want[i][k], 1e-9) << "corner " << i;
  }
  static std::size_t faces() { return yv::facetPolygons().size(); }
  static std::vector<std::size_t> faceSizes() {
    std::vector<std::size_t> sizes;
    for (const yv::Facet_Polygon& f : yv::facetPolygons()) sizes.push_back(f.x.size());
    return sizes;
  }
};

// The box of corners (20, 70, 5), (50, 90, 5) and height 15, T1 to T8.
const std::vector<P> kBox = {{20, 70, 5},  {50, 70, 5},  {50, 90, 5},  {20, 90, 5},
                             {20, 70, 20}, {50, 70, 20}, {50, 90, 20}, {20, 90, 20}};

std::vector<Stroke> boxStrokes(const std::vector<P>& t) {
  return {{'m', t[0]}, {'d', t[1]}, {'d', t[2]}, {'d', t[3]}, {'d', t[0]}, {'m', t[3]},
          {'d', t[7]}, {'m', t[2]}, {'d', t[6]}, {'m', t[1]}, {'d', t[5]}, {'m', t[0]},
          {'d', t[4]}, {'d', t[5]}, {'d', t[6]}, {'d', t[7]}, {'d', t[4]}};
}

TEST_F(StraightSolids, TheCuboidDrawsBottomUprightsAndTopInOrder) {
  const struct {
    const char* what;
    P second;
  } cases[] = {
      {"second corner level with the first", {50, 90, 5}},
      {"second corner above the first: only its x and y count", {50, 90, 40}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    deviceCalls().clear();
    const int n = solid(71, {pointAt({20, 70, 5}), pointAt(c.second), pointAt({20, 70, 20})});
    run(71, n, yv::compound::kDrawMode);
    EXPECT_EQ(drawnCalls(), expectedCalls(boxStrokes(kBox)));
    // The stored extents follow the drawn box alone.
    Load_Plane(n);
    const yv::Extents_Block e = Current.plane.rec.extents(yv::plane::kExtents);
    const double want[6] = {50, 20, 90, 70, 20, 5};
    for (int k = 0; k < 6; ++k) EXPECT_DOUBLE_EQ(e.v[k], want[k]) << "extent " << k;
  }
}

// The bottom goes round the other way to the top: seen from outside, every
// face goes round the same way.
TEST_F(StraightSolids, TheCuboidsSixFacesGoOutInOrder) {
  const int n = solid(71, {pointAt({20, 70, 5}), pointAt({50, 90, 40}), pointAt({20, 70, 20})});
  run(71, n, yv::compound::kFacetMode);
  const std::vector<P>& t = kBox;
  const std::vector<std::vector<P>> want = {{t[0], t[3], t[2], t[1]}, {t[0], t[1], t[5], t[4]},
                                            {t[1], t[2], t[6], t[5]}, {t[2], t[3], t[7], t[6]},
                                            {t[3], t[0], t[4], t[7]}, {t[4], t[5], t[6], t[7]}};
  ASSERT_EQ(faces(), want.size());
  for (std::size_t f = 0; f < want.size(); ++f) {
    SCOPED_TRACE(f);
    expectNear(corners(yv::facetPolygons()[f]), want[f]);
  }
  EXPECT_EQ(Facet_Vertex_List.vertex[1].code, yv::kOrdinaryVertex);
  EXPECT_EQ(Facet_Vertex_List.normalsPresent, 0);
}

TEST_F(StraightSolids, OrientationAnglesTurnTheCuboidAboutItsFirstCorner) {
  const double h = std::sqrt(0.5);
  const struct {
    const char* what;
    P angles;
    P t2;  // the corner along the frame's x axis, 10 from T1
  } cases[] = {
      {"no angles: edges along the world axes", {0, 0, 0}, {10, 0, 0}},
      // The first angle word turns about z, as the kernel's transform
      // builder composes the three.
      {"45 degrees about z", {45, 0, 0}, {10 * h, 10 * h, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    yv::facetPolygons().clear();
    // In the frame, W2 lies 10 along x and 10 along y from W1 = origin.
    const double a = c.angles[0] * 3.141592653589793 / 180.0;
    const P w2 = {10 * std::cos(a) - 10 * std::sin(a), 10 * std::sin(a) + 10 * std::cos(a), 0};
    const int n = solid(71, {pointAt({0, 0, 0}), pointAt(w2), pointAt({0, 0, 5})}, c.angles);
    run(71, n, yv::compound::kFacetMode);
    ASSERT_EQ(faces(), 6u);
    const std::vector<P> bottom = corners(yv::facetPolygons()[0]);
    ASSERT_EQ(bottom.size(), 4u);
    expectNear({bottom[0], bottom[2], bottom[3]}, {{0, 0, 0}, w2, c.t2});
    expectNear({corners(yv::facetPolygons()[5])[0]}, {{0, 0, 5}});
  }
}

TEST_F(StraightSolids, APrismDrawsBaseUprightsAndTop) {
  // Base (10, 70), (40, 70), (40, 90), (10, 90) lifted by (0, 0, 10).
  const std::vector<P> t = {{10, 70, 0},  {40, 70, 0},  {40, 90, 0},  {10, 90, 0},
                            {10, 70, 10}, {40, 70, 10}, {40, 90, 10}, {10, 90, 10}};
  const int n =
      solid(72, {pointAt(t[0]), pointAt(t[1]), pointAt(t[2]), pointAt(t[3]), pointAt(t[4])});
  run(72, n, yv::compound::kDrawMode);
  EXPECT_EQ(drawnCalls(), expectedCalls(boxStrokes(t)));

  run(72, n, yv::compound::kFacetMode);
  EXPECT_EQ(faceSizes(), (std::vector<std::size_t>{4, 4, 4, 4, 4, 4}));
  expectNear(corners(yv::facetPolygons()[0]), {t[0], t[3], t[2], t[1]});
  expectNear(corners(yv::facetPolygons()[4]), {t[3], t[0], t[4], t[7]});
  expectNear(corners(yv::facetPolygons()[5]), {t[4], t[5], t[6], t[7]});
}

TEST_F(StraightSolids, APrismBaseLongerThanTheOldCornerTableIsWhole) {
  // 80 base points on a circle (more than the 55 a fixed table held).
  const int p = 80;
  std::vector<int> words;
  std::vector<P> base;
  for (int k = 0; k < p; ++k) {
    const double a = 2 * 3.141592653589793 * k / p;
    base.push_back({50 + 20 * std::cos(a), 100 + 20 * std::sin(a), 0});
    words.push_back(pointAt(base.back()));
  }
  words.push_back(pointAt({base[0][0], base[0][1], 7}));
  const int n = solid(72, words);
  run(72, n, yv::compound::kFacetMode);
  ASSERT_EQ(faces(), static_cast<std::size_t>(p + 2));
  const std::vector<P> bottom = corners(yv::facetPolygons().front());
  ASSERT_EQ(bottom.size(), static_cast<std::size_t>(p));
  // From the first base point the other way round.
  for (int k = 0; k < p; ++k) expectNear({bottom[k]}, {base[(p - k) % p]});
  const std::vector<P> top = corners(yv::facetPolygons().back());
  ASSERT_EQ(top.size(), static_cast<std::size_t>(p));
  for (int k = 0; k < p; ++k) expectNear({top[k]}, {{base[k][0], base[k][1], 7}});
  // The last side closes on the first base point.
  expectNear(
      corners(yv::facetPolygons()[p]),
      {base[p - 1], base[0], {base[0][0], base[0][1], 7}, {base[p - 1][0], base[p - 1][1], 7}});

  deviceCalls().clear();
  run(72, n, yv::compound::kDrawMode);
  EXPECT_EQ(count('m'), p + 1);
  EXPECT_EQ(count('d') + count('l'), 3 * p);
}

TEST_F(StraightSolids, APrismChainThatLoopsEndsAtTheChainLimit) {
  const std::vector<int> square = {pointAt({10, 70, 0}), pointAt({40, 70, 0}), pointAt({40, 90, 0}),
                                   pointAt({10, 90, 0})};
  const int n = solid(72, square);
  // The node of the last word leads back to the head: the chain never
  // reaches its closing word 0.
  const int head = n + Chains.planeOffset;
  int node = head, word = 0, next = 0;
  Get_Chain_Node(node, word, next);
  for (int after = 0, ignored = 0; next != 0; node = next, Get_Chain_Node(node, word, next)) {
    Get_Chain_Node(next, after, ignored);
    if (after == 0) break;
  }
  Put_Chain_Node(node, word, head);

  run(72, n, yv::compound::kFacetMode);
  // Every word up to the limit is a corner; a base of that many corners is
  // larger than the vertex list and is not handed over, its sides are. Of
  // the sides every second one has no length (the looping chain repeats a
  // corner) and gives no facet.
  const std::size_t sides = yv::plane_outline::kMaxChainWords - 1;
  ASSERT_EQ(faces(), (sides + 1) / 2);
  EXPECT_EQ(yv::facetPolygons().front().x.size(), 4u);
}

// A square base of 20 from (20, 70, 0).
const std::vector<P> kSquare = {{20, 70, 0}, {40, 70, 0}, {40, 90, 0}, {20, 90, 0}};

TEST_F(StraightSolids, ALiftDrawsEachSideOnceAndFacetsSidesAndTop) {
  const P v = {5, 0, 12};
  std::vector<int> words = {pointAt({0, 0, 0}), pointAt(v)};
  for (const P& q : kSquare) words.push_back(pointAt(q));
  words.push_back(words[2]);
  const int n = solid(41, words);
  auto up = [&](const P& q) { return P{q[0] + v[0], q[1] + v[1], q[2] + v[2]}; };
  std::vector<Stroke> strokes;
  for (int i = 0; i < 4; ++i) {
    const P& a = kSquare[i];
    const P& b = kSquare[(i + 1) % 4];
    strokes.insert(strokes.end(), {{'m', a}, {'d', b}, {'d', up(b)}, {'d', up(a)}});
  }
  run(41, n, yv::compound::kDrawMode);
  EXPECT_EQ(drawnCalls(), expectedCalls(strokes));

  run(41, n, yv::compound::kFacetMode);
  ASSERT_EQ(faceSizes(), (std::vector<std::size_t>{4, 4, 4, 4, 4}));
  expectNear(corners(yv::facetPolygons()[0]),
             {up(kSquare[0]), up(kSquare[1]), kSquare[1], kSquare[0]});
  // The top runs the moved base backwards.
  expectNear(corners(yv::facetPolygons()[4]),
             {up(kSquare[3]), up(kSquare[2]), up(kSquare[1]), up(kSquare[0])});
}

TEST_F(StraightSolids, APyramidDrawsBaseAndApexEdgesAndFacetsTrianglesOnly) {
  const P apex = {30, 80, 25};
  std::vector<int> words = {pointAt(apex)};
  for (const P& q : kSquare) words.push_back(pointAt(q));
  words.push_back(words[1]);
  const int n = solid(51, words);
  std::vector<Stroke> strokes;
  for (int i = 0; i < 4; ++i)
    strokes.insert(strokes.end(), {{'m', kSquare[i]}, {'d', kSquare[(i + 1) % 4]}, {'d', apex}});
  run(51, n, yv::compound::kDrawMode);
  EXPECT_EQ(drawnCalls(), expectedCalls(strokes));
  Load_Plane(n);
  EXPECT_DOUBLE_EQ(Current.plane.rec.extents(yv::plane::kExtents).v[4], 25.0);  // apex z

  run(51, n, yv::compound::kFacetMode);
  ASSERT_EQ(faceSizes(), (std::vector<std::size_t>{3, 3, 3, 3}));
  expectNear(corners(yv::facetPolygons()[0]), {apex, kSquare[1], kSquare[0]});
}

TEST_F(StraightSolids, ShortChainsAndOutlinesEmitNoSides) {
  const struct {
    const char* what;
    int kind;
    std::vector<P> points;
  } cases[] = {
      {"a lift vector and one base point", 41, {{0, 0, 0}, {0, 0, 5}, {20, 10, 0}}},
      {"a pyramid apex and one base point", 51, {{30, 20, 9}, {20, 10, 0}}},
      {"a prism of its top copy alone", 72, {{20, 10, 0}}},
      {"a cuboid of two corners", 71, {{20, 10, 0}, {40, 30, 0}}},
      {"an empty chain", 72, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<int> words;
    for (const P& q : c.points) words.push_back(pointAt(q));
    const int n = solid(c.kind, words);
    deviceCalls().clear();
    yv::facetPolygons().clear();
    run(c.kind, n, yv::compound::kDrawMode);
    run(c.kind, n, yv::compound::kFacetMode);
    EXPECT_TRUE(drawnCalls().empty());
    EXPECT_EQ(faces(), 0u);
  }
}

TEST_F(StraightSolids, CoincidentCornersStillGiveQuadrilaterals) {
  const int p = pointAt({20, 10, 0});
  const int n = solid(71, {p, p, pointAt({20, 10, 8})});
  run(71, n, yv::compound::kFacetMode);
  // The quadrilaterals handed over have no area (the first two corners
  // coincide), so none gives a facet.
  EXPECT_EQ(faceSizes(), (std::vector<std::size_t>{}));
}

}  // namespace
