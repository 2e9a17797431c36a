// Boundary planes from the loops of the boundary table: one plane whose
// chain holds the outer loop and each hole bridged from its first point,
// the extents widened by whole circles of arc edges, the fill words of the
// hatch; with fill mode off nothing, or the outline's straight sides as
// lines when asked; a boundary of fewer than three entries leaves nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "database/circle_record.h"
#include "database/entities.h"
#include "database/numbering.h"
#include "database/plane_record.h"
#include "exchange/dxf_curve_converters.h"
#include "exchange/dxf_header_step.h"
#include "exchange/dxf_plane_limits.h"
#include "exchange/tests/hatch_table_fixture.h"
#include "database/style_words.h"
#include "graphics/attribute_words.h"

namespace {

using Words = std::vector<int>;
using yv::hatch_edge::kArc;
using yv::hatch_edge::kStraight;

class BoundaryPlane : public yv::test::HatchTableTest {
 protected:
  void SetUp() override {
    HatchTableTest::SetUp();
    Rdwg_Hatch.pattern = -1;
    Dxf_Import_State.fillMode = 1;
  }
  void TearDown() override {
    Rdwg_Resolved = {};
    Dxf_Import_State.fillMode = 1;
    Dxf_Header_Step = {};
    HatchTableTest::TearDown();
  }
  // A circle record about point centre through point start.
  static int circle(int centre, int start) {
    int failed = 0, n = 0;
    New_Circle_Numbers(1, failed, n);
    EXPECT_EQ(failed, 0);
    Load_Circle(n);
    Current.circle.rec.zero(0, yv::circle::kWords);
    Current.circle.rec.w[yv::circle::kCentre] = centre;
    Current.circle.rec.w[yv::circle::kStart] = start;
    Put_Circle(n);
    return n;
  }
  // A closed row through the points in order.
  static Rdwg_Hatch_Row ring(const std::vector<int>& p, int flags = 0) {
    Rdwg_Hatch_Row r;
    r.flags = flags;
    for (std::size_t i = 0; i < p.size(); ++i) r.edges.push_back(edge(p[i], p[(i + 1) % p.size()]));
    return r;
  }
  static void run(int lineFlag, int& status) {
    int mode = 1;
    Dxf_Boundary_Plane(status, mode, lineFlag);
  }
  static std::array<double, 6> extents(int n) {
    Load_Plane(n);
    std::array<double, 6> e{};
    std::memcpy(e.data(), &Current.plane.rec.w[yv::plane::kExtents], sizeof(double) * 6);
    return e;
  }
};

TEST_F(BoundaryPlane, AnIslandBecomesAHoleOfTheOnePlane) {
  Rdwg_Resolved.layer = 3;   // the hatch entity's own layer
  Rdwg_Hatch.lineStyle = 2;  // the mapped line style stands for its colour code
  const auto p = store({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {2, 2}, {4, 2}, {3, 4}});
  Rdwg_Hatch.rows = {ring({p[4], p[5], p[6]}),
                     ring({p[0], p[1], p[2], p[3]}, yv::hatch_path::kExternal)};
  int status = 0;
  run(0, status);
  EXPECT_EQ(status, 0);
  ASSERT_EQ(highest(yv::kPlaneClass), 1);
  EXPECT_EQ(planeChain(1),
            (Words{p[0], p[1], p[2], p[3], p[0], -p[4], -32000, p[5], p[6], p[4], -p[0], -32000}));
  EXPECT_EQ(Last_Entity.number, 1);
  EXPECT_EQ(Last_Entity.kind, yv::dxf_entity::kPlane);
  Load_Plane(1);
  const Plane_Record& r = Current.plane.rec;
  EXPECT_EQ(r.w[yv::plane::kKindHatch], 1) << "a solid fill of fill code 1";
  EXPECT_EQ(yv::layerOfWord(r.w[yv::plane::kLayer]), 3);
  EXPECT_EQ(yv::colourOfWord(r.w[yv::plane::kLayer]), 2);
  EXPECT_EQ(Attribute_Bit31(r.w[yv::plane::kLayer]), 1) << "the attribute kind";
  EXPECT_EQ(r.dbl(yv::plane::kFactor), 1.0);
  EXPECT_EQ(extents(1), (std::array<double, 6>{10, 0, 10, 0, 0, 0}));
  EXPECT_TRUE(Rdwg_Hatch.rows.empty()) << "the table is freed";
}

TEST_F(BoundaryPlane, ArcsWidenTheExtentsByTheirWholeCircle) {
  // A half disc: the diameter from a to b and the arc back over circle c.
  const auto p = store({{0, 0}, {10, 0}, {5, 0}});
  const int c = circle(p[2], p[1]);
  Rdwg_Hatch_Row r;
  r.edges = {edge(p[0], p[1]), edge(p[1], p[0], kArc, c)};
  Rdwg_Hatch.rows = {r};
  int status = 0;
  run(0, status);
  ASSERT_EQ(highest(yv::kPlaneClass), 1);
  const Words chain = planeChain(1);
  ASSERT_GE(chain.size(), 4u);
  EXPECT_EQ(Words(chain.begin(), chain.begin() + 4), (Words{p[0], p[1], -p[0], c}));
  EXPECT_EQ(extents(1), (std::array<double, 6>{10, 0, 5, -5, 0, 0}));
}

TEST_F(BoundaryPlane, PatternAnglesAndFillCodes) {
  struct Case {
    const char* what;
    int pattern, solid;
    double angle;
    int surfaceWord, kindWord;
  };
  const Case cases[] = {
      {"pattern 11 at 45 degrees", 11, 0, 45, 1050, 11 << 16},
      {"symbol fill 1010 at 400", 1010, 0, 400, 400, 1010},
      {"solid", -1, 1, 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    yv::test::clearDrawingForFiles();
    rdwg_free_boundary_table();
    const auto p = store({{0, 0}, {1, 0}, {1, 1}});
    Rdwg_Hatch.rows = {ring(p)};
    Rdwg_Hatch.pattern = c.pattern;
    Rdwg_Hatch.solidFill = c.solid;
    Rdwg_Hatch.angle = c.angle;
    int status = 0;
    run(0, status);
    ASSERT_EQ(highest(yv::kPlaneClass), 1);
    Load_Plane(1);
    EXPECT_EQ(Current.plane.rec.w[yv::plane::kSurfaceWord], c.surfaceWord);
    EXPECT_EQ(Current.plane.rec.w[yv::plane::kKindHatch], c.kindWord);
  }
}

TEST_F(BoundaryPlane, FillModeOffMakesNothingOrTheOutlinesLines) {
  struct Case {
    const char* what;
    int lineFlag;
    int lines;
  };
  // The outline of a wide arc segment: the outer arc s1-e1 (circle 1), the
  // end side e1-e2, the inner arc e2-s2 (circle 2), the start side s2-s1.
  for (const Case& c : {Case{"not asked", 0, 0}, Case{"asked as lines", 1, 2}}) {
    SCOPED_TRACE(c.what);
    yv::test::clearDrawingForFiles();
    Dxf_Import_State.fillMode = 0;
    const auto p = store({{10, 0}, {0, 10}, {0, 8}, {8, 0}});
    Rdwg_Hatch_Row r;
    r.edges = {edge(p[0], p[1], kArc, 1), edge(p[1], p[2]), edge(p[2], p[3], kArc, 2),
               edge(p[3], p[0])};
    Rdwg_Hatch.rows = {r};
    int status = 0;
    run(c.lineFlag, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(highest(yv::kPlaneClass), 0);
    EXPECT_EQ(highest(yv::kLineClass), c.lines);
    if (c.lines == 2) {
      EXPECT_EQ(linePoints(), (std::vector<std::pair<int, int>>{{p[1], p[2]}, {p[3], p[0]}}));
    }
    EXPECT_TRUE(Rdwg_Hatch.rows.empty());
  }
}

TEST_F(BoundaryPlane, ABoundaryOfFewerThanThreeEntriesIsDropped) {
  const auto p = store({{0, 0}, {5, 0}});
  Rdwg_Hatch_Row r;
  r.edges = {edge(p[0], p[1])};
  Rdwg_Hatch.rows = {r};
  int status = 0;
  run(0, status);
  EXPECT_EQ(status, 0);
  if (highest(yv::kPlaneClass) > 0) {
    Load_Plane(1);
    EXPECT_EQ(Current.plane.rec.w[yv::plane::kStyle], yv::plane::kFree);
  }
  EXPECT_TRUE(Rdwg_Hatch.rows.empty());
}

TEST_F(BoundaryPlane, PlanesOutsideTheLimitsAreDeleted) {
  struct Case {
    const char* what;
    double limits[4];  // x min, y min, x max, y max
    int kept;
  };
  const Case cases[] = {
      {"inside", {-1, -1, 20, 20}, 1},
      {"crossing without a corner inside", {4, -5, 6, 15}, 1},
      {"beside", {11, 0, 20, 10}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    yv::test::clearDrawingForFiles();
    rdwg_free_boundary_table();
    Rdwg_Hatch.rows = {ring(store({{0, 0}, {10, 0}, {10, 10}, {0, 10}}))};
    int status = 0;
    run(0, status);
    ASSERT_EQ(highest(yv::kPlaneClass), 1);
    std::memcpy(Dxf_Header_Step.limits, c.limits, sizeof c.limits);
    Dxf_Header_Step.limitsGiven = 1;
    int kept = -1;
    Dxf_Check_Plane_Limits(1, kept);
    EXPECT_EQ(kept, c.kept);
    Load_Plane(1);
    EXPECT_EQ(Current.plane.rec.w[yv::plane::kStyle] == yv::plane::kFree, c.kept == 0);
  }
}

TEST_F(BoundaryPlane, TheSpacingOfPatternLinesAndTheWipeoutFill) {
  struct Case {
    int pattern;
    double factor;  // words 11-12 for a first-line spacing of 12
  };
  // Patterns above 32 (mod 40) repeat six lines, above 24 three; half the
  // line's spacing is kept.
  for (const Case& c : {Case{3, 6}, Case{25, 2}, Case{33, 1}, Case{65, 2}, Case{24, 6}}) {
    Rdwg_Hatch.pattern = c.pattern;
    Rdwg_Hatch.spacing = 12;
    Rdwg_Entity_Words.pendingRecord = 1;
    Load_Plane(1);
    int mode = 0, flags = 0, fill = -1;
    Dxf_Hatch_Attributes(mode, flags, fill);
    EXPECT_EQ(Current.plane.rec.dbl(yv::plane::kFactor), c.factor) << c.pattern;
    EXPECT_EQ(fill, 0);
    EXPECT_EQ(flags, 1) << "the pending attribute flag is handed over";
    EXPECT_EQ(Rdwg_Entity_Words.pendingRecord, 0) << "and cleared";
  }
  int mode = 1, flags = 0, fill = -1;
  Dxf_Hatch_Attributes(mode, flags, fill);
  EXPECT_EQ(fill, 14) << "a wipeout";
}

}  // namespace

namespace {

// A pattern hatch whose outer loop has an arc and whose two islands are
// stored out of order: one plane, the outer loop first, each island a hole
// entered and left at the outer loop's first point; the extents take the
// arc's whole circle.
TEST_F(BoundaryPlane, APatternHatchWithTwoIslandsIsOnePlaneWithTwoHoles) {
  Rdwg_Hatch.pattern = 11;
  Rdwg_Hatch.solidFill = 0;
  const auto p = store({{0, 0}, {10, 0}, {10, 5}, {0, 5}, {5, 5}});
  const int c = circle(p[4], p[2]);
  const auto t = store({{2, 1}, {4, 1}, {3, 3}});
  const auto s = store({{6, 1}, {8, 1}, {8, 3}, {6, 3}});
  Rdwg_Hatch_Row outer;
  outer.flags = yv::hatch_path::kExternal;
  outer.edges = {edge(p[0], p[1]), edge(p[1], p[2]), edge(p[2], p[3], kArc, c), edge(p[3], p[0])};
  Rdwg_Hatch_Row square;  // bottom, top, left, right
  square.edges = {edge(s[0], s[1]), edge(s[2], s[3]), edge(s[3], s[0]), edge(s[1], s[2])};
  Rdwg_Hatch.rows = {ring({t[0], t[1], t[2]}), outer, square};
  int status = 0;
  run(0, status);
  EXPECT_EQ(status, 0);
  ASSERT_EQ(highest(yv::kPlaneClass), 1);
  EXPECT_EQ(planeChain(1), (Words{p[0],  p[1],   p[2], -p[3], c,    p[0],           // outer
                                  -t[0], -32000, t[1], t[2],  t[0], -p[0], -32000,  // island
                                  -s[1], -32000, s[2], s[3],  s[0], s[1],  -p[0],  -32000}));
  EXPECT_EQ(extents(1), (std::array<double, 6>{10, 0, 10, 0, 0, 0}));
  Load_Plane(1);
  EXPECT_EQ(Current.plane.rec.w[yv::plane::kKindHatch], 11 << 16) << "pattern 11, fill code 0";
}

}  // namespace
