// The pipe, the sweep and the screw thread: rings along a path curve, drawn
// as ring polygons and longitudinal lines or faceted as quadrilaterals.
#include <cmath>

#include "display/tests/compound_sweep_fixture.h"
#include "display/view_tables.h"
#include "display/viewport_layout.h"
#include "solids/compound_kind.h"

namespace yv::test {
namespace {

constexpr int kPipe = 81, kSweep = 82;
constexpr int kDraw = compound::kDrawMode, kFacets = compound::kFacetMode;

class PipeSweep : public CompoundSweepTest {
 protected:
  // A pipe of radius r along the path, the reference direction up z.
  static int pipe(const std::vector<Xyz>& path, double r) {
    const Xyz& s = path[0];
    const int w1 = pointAt({s[0], s[1], s[2] + r}), w2 = pointAt(s);
    return compound(kPipe, {w1, w2, curveThrough(path)});
  }
  // A sweep of the profile (stored as an outline) along the path.
  static int sweep(const std::vector<Xyz>& profile, const std::vector<Xyz>& path) {
    std::vector<int> words = {pointAt({0, 0, 0}), curveThrough(path)};
    for (const Xyz& p : profile) words.push_back(pointAt(p));
    return compound(kSweep, words);
  }
  static void run(int n, int mode, int kind) { generate(Generate_Pipe_Sweep, n, mode, kind); }
  static void screw(int n, int mode) {
    int m = mode;
    Generate_Screw_Thread(n, m);
  }
};

const std::vector<Xyz> kSlantedLine = {{20, 20, 0}, {150, 80, 30}};

TEST_F(PipeSweep, TwoPointPipeGivesTwoRingsJoinedByLines) {
  const int n = pipe(kSlantedLine, 10);
  run(n, kDraw, kPipe);
  const int m = Compound_Kind_Pending.segmentCount;
  EXPECT_EQ(draws(), 3 * m) << "two circles of m chords and m lines between them";
  EXPECT_EQ(faces(), 0);
  Load_Plane(n);
  const Extents_Block box = Current.plane.rec.extents(plane::kExtents);
  EXPECT_LT(box.v[1], 20.0) << "the stored extents follow what was drawn";

  deviceCalls().clear();
  run(n, kFacets, kPipe);
  EXPECT_EQ(draws(), 0);
  ASSERT_EQ(faces(), m);
  for (int f = 0; f < m; ++f) {
    ASSERT_EQ(corners(f), 4);
    for (int i = 0; i < 4; ++i)
      EXPECT_NEAR(fromLine(vertex(f, i), kSlantedLine[0], kSlantedLine[1]), 10.0, 1e-6) << f;
  }
  // The last face's vertices carry normals from their ring's centre.
  EXPECT_EQ(Facet_Vertex_List.normalsPresent, 0);
  const Facet_Vertex_Record& v = Facet_Vertex_List.vertex[2];
  EXPECT_NEAR(std::hypot(v.normal[0], v.normal[1], v.normal[2]), 1.0, 1e-9);
  const double along = v.normal[0] * 130 + v.normal[1] * 60 + v.normal[2] * 30;
  EXPECT_NEAR(along, 0.0, 1e-6) << "normals point away from the axis";
}

TEST_F(PipeSweep, FacetRingsAreCutToSeventyTwoChords) {
  struct Case {
    int segments, drawnChords, faces;
  } cases[] = {{12, 12, 12}, {72, 72, 72}, {80, 80, 72}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.segments);
    Compound_Kind_Pending.segmentCount = c.segments;
    facetPolygons().clear();
    deviceCalls().clear();
    const int n = pipe(kSlantedLine, 10);
    run(n, kFacets, kPipe);
    EXPECT_EQ(faces(), c.faces);
    run(n, kDraw, kPipe);
    EXPECT_EQ(draws(), 3 * c.drawnChords);
  }
}

TEST_F(PipeSweep, ThePathIsCollectedOnceWhateverTheViewports) {
  const int n = pipe(kSlantedLine, 10);
  Viewport_Output_State.drawingTarget = 2;
  Viewport_Layout.count = 2;
  Viewport_Layout.onFlags[1] = Viewport_Layout.onFlags[2] = 1;
  run(n, kFacets, kPipe);
  EXPECT_EQ(Viewport_Output_State.drawingTarget, 2);
  Viewport_Output_State.drawingTarget = 1;
  EXPECT_EQ(faces(), Compound_Kind_Pending.segmentCount);
}

TEST_F(PipeSweep, ClosedRectangleIsMitredAtEveryCornerAndCloses) {
  const std::vector<Xyz> path = {{40, 20, 0}, {160, 20, 0}, {160, 80, 0}, {40, 80, 0}, {40, 20, 0}};
  run(pipe(path, 5), kFacets, kPipe);
  const int m = Compound_Kind_Pending.segmentCount;
  ASSERT_EQ(faces(), 4 * m) << "four sides between five rings, the last closing on the first";
  // Ring vertices at each corner lie on the plane halving its two sides.
  const Xyz corner[4] = {{40, 20, 0}, {160, 20, 0}, {160, 80, 0}, {40, 80, 0}};
  const Xyz mitre[4] = {{1, -1, 0}, {1, 1, 0}, {-1, 1, 0}, {-1, -1, 0}};
  for (int side = 0; side < 4; ++side)
    for (int j = 0; j < m; ++j) {
      const int f = side * m + j;
      const Xyz before = vertex(f, 0), after = vertex(f, 1);
      const Xyz& c0 = corner[side];
      const Xyz& c1 = corner[(side + 1) % 4];
      const Xyz& m0 = mitre[side];
      const Xyz& m1 = mitre[(side + 1) % 4];
      EXPECT_NEAR((before[0] - c0[0]) * m0[0] + (before[1] - c0[1]) * m0[1], 0.0, 1e-6) << f;
      EXPECT_NEAR((after[0] - c1[0]) * m1[0] + (after[1] - c1[1]) * m1[1], 0.0, 1e-6) << f;
    }
  for (int j = 0; j < m; ++j) {
    const Xyz first = vertex(j, 0), last = vertex(3 * m + j, 1);
    EXPECT_NEAR(distance(first, last), 0.0, 1e-6) << "the last ring is the first, " << j;
  }
}

TEST_F(PipeSweep, SweepRingsHoldEveryProfileRowUpToSeventyTwo) {
  struct Case {
    int profilePoints;
    int ringPoints;  // the closing row counts
    int facets;      // the face back onto the closing row has no area
  } cases[] = {{4, 5, 4}, {30, 31, 30}, {100, 72, 72}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.profilePoints);
    facetPolygons().clear();
    deviceCalls().clear();
    std::vector<Xyz> profile;
    for (int i = 0; i < c.profilePoints; ++i) {
      const double a = 6.283185307179586 * i / c.profilePoints;
      profile.push_back({30, 50 + 10 * std::cos(a), 10 * std::sin(a)});
    }
    const int n = sweep(profile, {{30, 50, 0}, {170, 50, 0}});
    run(n, kFacets, kSweep);
    EXPECT_EQ(faces(), c.facets);
    run(n, kDraw, kSweep);
    EXPECT_EQ(draws(), 3 * c.ringPoints);
  }
}

TEST_F(PipeSweep, SweepCarriesTheProfileAsStoredToTheNextRing) {
  const std::vector<Xyz> profile = {{30, 40, 0}, {30, 60, 0}, {30, 50, 15}};
  run(sweep(profile, {{30, 50, 0}, {170, 50, 0}}), kFacets, kSweep);
  // The fourth face, back onto the closing row, has no area: no facet.
  ASSERT_EQ(faces(), 3);
  // Face j: previous ring j, current ring j, current j + 1, previous j + 1.
  for (int j = 0; j < 3; ++j) {
    const Xyz a = vertex(j, 0), b = vertex(j, 1);
    EXPECT_NEAR(distance(a, profile[j]), 0.0, 1e-9) << j;
    EXPECT_NEAR(distance(b, {profile[j][0] + 140, profile[j][1], profile[j][2]}), 0.0, 1e-9) << j;
  }
}

TEST_F(PipeSweep, PathsWithoutAUsableSegmentGiveNoRing) {
  const std::vector<std::vector<Xyz>> paths = {{{50, 50, 0}}, {{50, 50, 0}, {50.0002, 50, 0}}};
  for (const auto& path : paths) {
    SCOPED_TRACE(path.size());
    deviceCalls().clear();
    const int n = pipe(path, 5);
    run(n, kDraw, kPipe);
    run(n, kFacets, kPipe);
    EXPECT_EQ(draws(), 0);
    EXPECT_EQ(faces(), 0);
    Load_Plane(n);
    EXPECT_EQ(Current.plane.rec.extents(plane::kExtents).v[0], kEmptyMax) << "stored empty";
  }
}

TEST_F(PipeSweep, ChainsThatDoNotHoldTheirParametersGiveNothing) {
  const int a = pointAt({20, 20, 5}), b = pointAt({20, 20, 0});
  struct Case {
    int kind;
    std::vector<int> words;
  } cases[] = {
      {kPipe, {a, b}},             // no path
      {kPipe, {a, a, 77777}},      // zero radius, no such curve
      {kPipe, {a, b, 77777}},      // no such curve
      {kSweep, {a}},               // no path
      {kSweep, {a, 77777, a, b}},  // no such curve
      {84, {a}},                   // screw thread without a path
      {84, {a, 77777, a, b, a}},   // screw thread along no curve
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const int n = compound(c.kind, c.words);
    for (int mode : {kDraw, kFacets}) {
      if (c.kind == 84)
        screw(n, mode);
      else
        run(n, mode, c.kind);
    }
    EXPECT_EQ(draws(), 0);
    EXPECT_EQ(faces(), 0);
  }
}

TEST_F(PipeSweep, ShortFirstSegmentStartsAtTheFirstUsableOne) {
  const std::vector<Xyz> path = {{20, 20, 0}, {20.0004, 20, 0}, {150, 80, 30}};
  const int n = compound(kPipe, {pointAt({20, 20, 5}), pointAt({20, 20, 0}), curveThrough(path)});
  run(n, kFacets, kPipe);
  const int m = Compound_Kind_Pending.segmentCount;
  ASSERT_EQ(faces(), m);
  for (int f = 0; f < m; ++f)
    for (int i = 0; i < 4; ++i)
      EXPECT_NEAR(fromLine(vertex(f, i), path[1], path[2]), 5.0, 1e-6) << f << " " << i;
}

TEST_F(PipeSweep, ScrewThreadRingsKeepTheProfileInTheMitreFrame) {
  // Along x the later rings are the profile moved along the path; round the
  // corner each ring lies on the corner's mitre plane.
  const std::vector<Xyz> profile = {{20, 45, 0}, {20, 55, 0}, {20, 50, 8}};
  std::vector<int> words = {pointAt({0, 0, 0}),
                            curveThrough({{20, 50, 0}, {80, 50, 0}, {140, 50, 0}, {140, 90, 0}})};
  for (const Xyz& p : profile) words.push_back(pointAt(p));
  screw(compound(84, words), kFacets);
  // Per ring three facets: the face onto the closing row has no area.
  ASSERT_EQ(faces(), 3 * 3);
  for (int j = 0; j < 3; ++j) {
    EXPECT_NEAR(distance(vertex(j, 0), profile[j]), 0.0, 1e-9) << "the first ring as stored";
    const Xyz b = vertex(j, 1);
    EXPECT_NEAR(distance(b, {profile[j][0] + 60, profile[j][1], profile[j][2]}), 0.0, 1e-9) << j;
    const Xyz c = vertex(3 + j, 1);  // the ring at the corner (140, 50)
    EXPECT_NEAR((c[0] - 140) * 1 + (c[1] - 50) * 1, 0.0, 1e-6) << j;
    EXPECT_GT(std::fabs(c[1] - 50) + std::fabs(c[2]), 1.0) << "not flattened";
  }
}

TEST_F(PipeSweep, ScrewThreadAlongAVerticalPathSaysSoAndBuildsItsRings) {
  const std::vector<Xyz> profile = {{100, 50, 0}, {110, 50, 0}, {105, 58, 0}};
  std::vector<int> words = {pointAt({0, 0, 0}),
                            curveThrough({{100, 50, 0}, {100, 50, 20}, {100, 50, 40}})};
  for (const Xyz& p : profile) words.push_back(pointAt(p));
  screw(compound(84, words), kFacets);
  EXPECT_EQ(faces(), 2 * 3);  // the faces onto the closing rows have no area
  EXPECT_GE(shown(1473), 1);
}

}  // namespace
}  // namespace yv::test
