// The ruled surface: rulings between two rails, built once from two curves
// and read back from the rewritten chain on every later call.
#include "database/chains.h"
#include "database/clear_drawing.h"
#include "database/curve_record.h"
#include "database/layers.h"
#include "database/point_store.h"
#include "display/curve_draw_state.h"
#include "display/ruled_surface.h"
#include "display/tests/compound_sweep_fixture.h"

namespace yv::test {
namespace {

constexpr int kRuled = 91;
constexpr int kDraw = compound::kDrawMode, kFacets = compound::kFacetMode;

class RuledSurface : public CompoundSweepTest {
 protected:
  void SetUp() override {
    CompoundSweepTest::SetUp();
    Layer_Table.state[1] = 1;  // the rail curves' layer is shown
  }
  void TearDown() override {
    Ruled_Surface_State = Ruled_Surface_State_Record{};
    CompoundSweepTest::TearDown();
  }
  static void run(int n, int mode) { generate(Generate_Ruled_Surface, n, mode, kRuled); }
  // A stored surface: each rail's points, nullopt-like gaps given as z 999.
  static int stored(const std::vector<Xyz>& rail1, const std::vector<Xyz>& rail2) {
    std::vector<int> words;
    for (const auto* rail : {&rail1, &rail2})
      for (const Xyz& p : *rail) words.push_back(p[2] == 999 ? -1 : pointAt(p));
    return compound(kRuled, words);
  }
  // A surface being built over two curves: divisions (negative to trim) and
  // the trim planes' points.
  static int building(int divisions, int curve1, int curve2, const std::vector<Xyz>& planes = {}) {
    std::vector<int> words = {divisions, curve1, curve2};
    for (const Xyz& p : planes) words.push_back(pointAt(p));
    return compound(kRuled, words);
  }
  static int build(int n, int mode = kDraw) {
    deviceCalls().clear();
    Ruled_Surface_State.building = 1;
    run(n, mode);
    Ruled_Surface_State.building = 0;
    return n;
  }
  static std::vector<int> chain(int n) {
    std::vector<int> words;
    int word = 0, next = 0;
    Get_Chain_Node(n + Chains.planeOffset, word, next);
    while (word != 0) {
      words.push_back(word);
      if (next == 0) break;
      Get_Chain_Node(next, word, next);
    }
    return words;
  }
  static int drawn(int n) {
    deviceCalls().clear();
    run(n, kDraw);
    return draws();
  }
};

const std::vector<Xyz> kRail1 = {
    {20, 20, 0}, {60, 20, 0}, {100, 20, 0}, {140, 20, 0}, {180, 20, 0}};

TEST_F(RuledSurface, StoredRailsDrawRulingsAndFacetQuadsOrTriangles) {
  struct Case {
    double lift;  // z of rail 2's every other point: non-zero twists the quads
    int faces, triangles;
  } cases[] = {{0.0, 4, 0}, {7.0, 8, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lift);
    facetPolygons().clear();
    std::vector<Xyz> rail2;
    for (int k = 0; k < 5; ++k) rail2.push_back({20.0 + 40 * k, 80, k % 2 == 1 ? c.lift : 0.0});
    const int n = stored(kRail1, rail2);
    EXPECT_EQ(drawn(n), 5) << "five rulings and no rail edges";
    run(n, kFacets);
    ASSERT_EQ(faces(), c.faces);
    int triangles = 0;
    for (int f = 0; f < faces(); ++f) triangles += corners(f) == 3 ? 1 : 0;
    EXPECT_EQ(triangles, c.triangles);
    if (c.triangles > 0) {
      // The split runs along the diagonal from corner 3 back to corner 1.
      EXPECT_NEAR(distance(vertex(0, 0), kRail1[0]), 0.0, 1e-9);
      EXPECT_NEAR(distance(vertex(1, 0), rail2[1]), 0.0, 1e-9);
      EXPECT_NEAR(distance(vertex(1, 2), kRail1[0]), 0.0, 1e-9);
    } else {
      EXPECT_NEAR(distance(vertex(0, 2), rail2[1]), 0.0, 1e-9);
    }
  }
}

TEST_F(RuledSurface, ManyDivisionsAreStoredAndReadBackInFull) {
  const int c1 = curveThrough({{20, 20, 0}, {180, 20, 0}});
  const int c2 = curveThrough({{20, 80, 0}, {180, 80, 0}});
  Curve_Path_Division.mode = path_division::kEqual;
  const int n = build(building(150, c1, c2));
  EXPECT_EQ(draws(), 151);
  EXPECT_EQ(chain(n).size(), 2u * 151);
  EXPECT_EQ(drawn(n), 151);
}

TEST_F(RuledSurface, RailsLongerThanTheTableKeepTheirOwnPoints) {
  // 1,200 points a rail: rail 2 still starts at the chain's middle, and
  // each rail keeps its first 999 points.
  std::vector<int> words;
  for (double y : {20.0, 80.0})
    for (int k = 1; k <= 1200; ++k) words.push_back(pointAt({1.0 * k, y, 0}));
  const int n = compound(kRuled, words);
  run(n, kFacets);
  ASSERT_EQ(faces(), 998);
  EXPECT_NEAR(distance(vertex(997, 2), {999, 80, 0}), 0.0, 1e-9);
}

TEST_F(RuledSurface, SparseRailFillsItsGapAndSplitsItsMiddle) {
  const std::vector<Xyz> rail2 = {{20, 80, 0}, {0, 0, 999}, {0, 0, 999}, {0, 0, 999}, {180, 80, 0}};
  const int n = stored(kRail1, rail2);
  EXPECT_EQ(drawn(n), 6) << "five rulings and the diagonal at index 3";
  run(n, kFacets);
  ASSERT_EQ(faces(), 5);
  for (int f = 0; f < 5; ++f) EXPECT_EQ(corners(f), 3) << f;
  // Index 3 fans from the point at 1, index 4 from the point at 5; the
  // diagonal face joins rail 1's point 3 to both.
  const Xyz near1 = rail2[0], near5 = rail2[4];
  EXPECT_NEAR(distance(vertex(2, 2), near5), 0.0, 1e-9);
  EXPECT_NEAR(distance(vertex(3, 0), kRail1[2]), 0.0, 1e-9);
  EXPECT_NEAR(distance(vertex(3, 1), near5), 0.0, 1e-9);
  EXPECT_NEAR(distance(vertex(3, 2), near1), 0.0, 1e-9);
}

TEST_F(RuledSurface, BuildingDividesTheCurvesAndRewritesTheChain) {
  const int c1 = curveThrough({{20, 20, 0}, {180, 20, 0}});
  const int c2 = curveThrough({{20, 80, 5}, {180, 80, 5}});
  Curve_Path_Division.mode = path_division::kEqual;
  const int n = build(building(4, c1, c2));
  EXPECT_EQ(draws(), 5);
  const std::vector<int> words = chain(n);
  ASSERT_EQ(words.size(), 10u);
  double x = 0, y = 0, z = 0;
  Get_Point_Xyz(words[2], x, y, z);
  EXPECT_NEAR(x, 100.0, 1e-9);
  Get_Point_Xyz(words[9], x, y, z);
  EXPECT_NEAR(x, 180.0, 1e-9);
  EXPECT_NEAR(z, 5.0, 1e-9);
  // Later calls read the rail points: a deleted rail curve changes nothing.
  Load_Curve(c2);
  Current.curve.rec.w[curve::kStyle] = -9999;
  Put_Curve(c2);
  EXPECT_EQ(drawn(n), 5);
  EXPECT_EQ(chain(n), words);
}

TEST_F(RuledSurface, ChordPointsAtTheirIndicesAreCompactedAndGapsKeptAsMissing) {
  // Rail 1 has points at indices 1, 2 and 5, rail 2 at 1, 3 and 5: index 4
  // is dropped, and each rail's gap is stored as a missing word.
  const int c1 = curveThrough({{20, 20, 0}, {60, 20, 0}, {180, 20, 0}});
  const int c2 = curveThrough({{20, 80, 0}, {100, 80, 0}, {180, 80, 0}});
  // The division mode at load: the surfaces commands build with it.
  ASSERT_EQ(Curve_Path_Division.mode, path_division::kAtPoint);
  const int n = build(building(4, c1, c2));
  EXPECT_EQ(draws(), 4 + 2) << "four rulings and a diagonal in each gap";
  const std::vector<int> words = chain(n);
  ASSERT_EQ(words.size(), 8u);
  EXPECT_EQ(words[2], -1);
  EXPECT_EQ(words[5], -1);
  facetPolygons().clear();
  run(n, kFacets);
  EXPECT_EQ(faces(), 5) << "a quadrilateral and two triangles on each side of the gaps";
}

TEST_F(RuledSurface, HiddenOrMissingRailCurveWhileBuildingGivesNothing) {
  const int c1 = curveThrough({{20, 20, 0}, {180, 20, 0}});
  const int c2 = curveThrough({{20, 80, 0}, {180, 80, 0}});
  Load_Curve(c2);
  Current.curve.rec.w[curve::kStyle] = -9999;
  Put_Curve(c2);
  const std::vector<std::vector<int>> chains = {{4, c1, c2}, {4, 77777, c1}, {4, c1}};
  for (const auto& words : chains) {
    SCOPED_TRACE(words.size());
    const int n = compound(kRuled, words);
    const std::vector<int> before = chain(n);
    for (int mode : {kDraw, kFacets}) build(n, mode);
    EXPECT_EQ(draws(), 0);
    EXPECT_EQ(faces(), 0);
    EXPECT_EQ(chain(n), before) << "the chain is not rewritten";
  }
}

TEST_F(RuledSurface, TrimSwitchesStayWithTheirSurface) {
  const int c1 = curveThrough({{20, 20, 0}, {180, 20, 0}});
  const int c2 = curveThrough({{20, 80, 0}, {180, 80, 0}});
  Curve_Path_Division.mode = path_division::kEqual;  // a point at every index
  // Rail 1 trimmed onto the plane y = 30, rail 2's plane given by points in
  // a line (not applied).
  const int trimmed = build(building(
      -4, c1, c2, {{0, 30, 0}, {10, 30, 0}, {0, 30, 10}, {0, 70, 0}, {10, 70, 0}, {20, 70, 0}}));
  EXPECT_EQ(draws(), 5 + 4) << "rulings and rail 1's edges";
  double x = 0, y = 0, z = 0;
  Get_Point_Xyz(chain(trimmed)[0], x, y, z);
  EXPECT_NEAR(y, 30.0, 1e-9);
  const int plain = build(building(4, c1, c2));
  const int other =
      stored(kRail1, {{20, 80, 0}, {60, 80, 0}, {100, 80, 0}, {140, 80, 0}, {180, 80, 0}});
  EXPECT_EQ(drawn(other), 5) << "a surface never trimmed edges no rail";
  EXPECT_EQ(drawn(plain), 5);
  EXPECT_EQ(drawn(trimmed), 9) << "its own switches, after the others were built";
}

TEST_F(RuledSurface, ANewDrawingForgetsTheTrimSwitches) {
  const int c1 = curveThrough({{20, 20, 0}, {180, 20, 0}});
  const int c2 = curveThrough({{20, 80, 0}, {180, 80, 0}});
  Curve_Path_Division.mode = path_division::kEqual;  // a point at every index
  const int trimmed = build(building(
      -4, c1, c2, {{0, 30, 0}, {10, 30, 0}, {0, 30, 10}, {0, 70, 0}, {10, 70, 0}, {0, 70, 10}}));
  EXPECT_EQ(draws(), 5 + 4 + 4);
  Clear_Drawing(clear::kFull);
  Layer_Table.state[1] = 1;
  // The new drawing's first surface takes the number the trimmed one had.
  const int n =
      stored(kRail1, {{20, 80, 0}, {60, 80, 0}, {100, 80, 0}, {140, 80, 0}, {180, 80, 0}});
  ASSERT_EQ(n, trimmed);
  EXPECT_EQ(drawn(n), 5);
}

}  // namespace
}  // namespace yv::test
