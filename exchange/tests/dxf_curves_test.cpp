// Vertex runs into curve records: a run of two straight vertices is a line,
// a longer one a curve whose chain lists its points, an arc piece as its
// end point + 50,000,000 and its bulge code; the curve's kind, plane angles
// and extents; the records a whole import of the fixture drawings leaves
// (data/write_circles_fixture.py).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "database/chains.h"
#include "database/circle_record.h"
#include "database/curve_record.h"
#include "database/entities.h"
#include "database/plane_record.h"
#include "database/style_words.h"
#include "database/records.h"
#include "database/utilities.h"
#include "display/curve_words.h"
#include "display/plane_points.h"
#include "exchange/dxf_curve_converters.h"
#include "exchange/dxf_curve_records.h"
#include "exchange/dxf_import_state.h"
#include "exchange/tests/curve_import_fixture.h"

namespace {

namespace cw = yv::curve_words;

class CurveRuns : public yv::test::CurveImportTest {
 protected:
  // Packs the vertices as x, y, z in one flat list and counts vertices, not doubles. With no
  // bulges given, each segment is straight.
  static yv::Dxf_Curve_Run run(const std::vector<std::array<double, 3>>& points,
                               std::vector<int> bulges = {}) {
    yv::Dxf_Curve_Run r;
    for (const auto& p : points) r.points.insert(r.points.end(), p.begin(), p.end());
    r.count = static_cast<int>(points.size());
    r.bulges = std::move(bulges);
    return r;
  }
  // The kind is the low half of its word. The call also leaves curve n loaded in Current.curve,
  // which TheCurveKeepsItsKindPlaneAndExtents relies on.
  static int kindOf(int n) {
    Load_Curve(n);
    int low = 0, high = 0;
    Split_Halves(Current.curve.rec.w[yv::curve::kKind], low, high);
    return low;
  }
};

TEST_F(CurveRuns, TwoStraightVerticesAreALineAndMoreACurve) {
  int bulge = 0;
  double one = 1.0;
  // Mode 1 turns a bulge into its whole-number code and mode 2 turns it back. Both values are
  // passed as variables because the call writes its result into one of them.
  Bulge_Code(1, one, bulge);
  const struct {
    const char* what;
    yv::Dxf_Curve_Run run;
    yv::Dxf_Run_Made made;
    int lines, curves;
  } cases[] = {
      {"one vertex", run({{0, 0, 0}}), yv::Dxf_Run_Made::kNothing, 0, 0},
      {"two vertices", run({{0, 0, 0}, {10, 0, 0}}), yv::Dxf_Run_Made::kLine, 1, 0},
      {"two with an arc", run({{0, 0, 0}, {10, 0, 0}}, {bulge, 0}), yv::Dxf_Run_Made::kCurve, 0, 1},
      {"three vertices", run({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}), yv::Dxf_Run_Made::kCurve, 0, 1},
  };
  for (const auto& c : cases) {
    yv::test::clearDrawingForFiles();
    int status = 0;
    EXPECT_EQ(yv::dxfMakeCurve(6, c.run, status), c.made) << c.what;
    EXPECT_EQ(status, 0) << c.what;
    EXPECT_EQ(Drawing_Counts.inUse(yv::kLineClass), c.lines) << c.what;
    EXPECT_EQ(static_cast<int>(curves().size()), c.curves) << c.what;
    // The one-vertex case expects kind 0 and stands first, before another case has made an entity.
    EXPECT_EQ(Last_Entity.kind, c.made == yv::Dxf_Run_Made::kCurve  ? yv::dxf_entity::kCurve
                                : c.made == yv::Dxf_Run_Made::kLine ? yv::dxf_entity::kLine
                                                                    : 0)
        << c.what;
  }
}

// Four vertices give five chain words, because the arc piece takes two. If the third vertex were
// point 3, the chain would hold 50,000,003 followed by the code. The bulge stands at the vertex
// where its segment starts, so the second entry shapes the piece from (10, 0) to (20, 0).
TEST_F(CurveRuns, AnArcPieceEndsAtItsPointAndGivesItsBulge) {
  int word = 0;
  double bulge = 0.5;
  Bulge_Code(1, bulge, word);
  // The second segment (from the second point) is the arc.
  const yv::Dxf_Curve_Run r =
      run({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {20, 10, 0}}, {0, word, 0, 0});
  int status = 0;
  ASSERT_EQ(yv::dxfMakeCurve(6, r, status), yv::Dxf_Run_Made::kCurve);
  const int n = Last_Entity.number;
  const std::vector<int> chain = curveChain(n);
  ASSERT_EQ(chain.size(), 5u);
  EXPECT_EQ(point(chain[0]), (std::array<double, 3>{0, 0, 0}));
  EXPECT_EQ(point(chain[1]), (std::array<double, 3>{10, 0, 0}));
  EXPECT_TRUE(cw::isArcEnd(chain[2])) << chain[2];
  EXPECT_EQ(point(chain[2] - cw::kArcEndBase), (std::array<double, 3>{20, 0, 0}));
  EXPECT_EQ(chain[3], word);
  double decoded = 0;
  int stored = chain[3];
  // The code is a whole number and need not hold a bulge exactly, so 0.5 is compared with a
  // tolerance.
  Bulge_Code(2, decoded, stored);
  EXPECT_NEAR(decoded, 0.5, 1e-6);
  EXPECT_EQ(point(chain[4]), (std::array<double, 3>{20, 10, 0}));
}

TEST_F(CurveRuns, TheCurveKeepsItsKindPlaneAndExtents) {
  // Kind -1 checks that the sign survives being packed into half a word.
  for (const int kind : {6, 34, 94, -1}) {
    yv::test::clearDrawingForFiles();
    yv::Dxf_Curve_Run r = run({{0, 0, 1}, {10, 5, 2}, {-3, 8, 3}});
    r.rotation[0] = 30;
    r.rotation[1] = 45;
    int status = 0;
    ASSERT_EQ(yv::dxfMakeCurve(kind, r, status), yv::Dxf_Run_Made::kCurve) << kind;
    const int n = Last_Entity.number;
    EXPECT_EQ(kindOf(n), kind);
    // This refers to the record kindOf has just loaded, so nothing may load another curve before
    // the last read of rec.
    const Curve_Record& rec = Current.curve.rec;
    EXPECT_EQ(rec.dbl(yv::curve::kAngles), 30) << kind;
    EXPECT_EQ(rec.dbl(yv::curve::kAngles + 2), 45) << kind;
    const yv::Extents_Block e = rec.extents(yv::curve::kExtents);
    // The extents are those of the points as given, not turned by the 30 and 45 degrees stored
    // beside them: x from -3 to 10, y from 0 to 8, z from 1 to 3. No arithmetic is done on them,
    // so exact comparison holds.
    const double want[6] = {10, -3, 8, 0, 3, 1};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(e.v[i], want[i]) << kind << " word " << i;
    EXPECT_GE(rec.w[yv::curve::kStyle], 0) << kind;
    EXPECT_EQ(curveChain(n).size(), 3u) << kind;
  }
}

}  // namespace

namespace {

class CurveImport : public CurveRuns {};

// A whole import treats a bulged segment differently from dxfMakeCurve alone, which makes a curve
// of two vertices with an arc: here the arc becomes a circle record and no curve is left. Bulge 1
// between (10, 220) and (20, 220) is a half circle, so its centre is the midpoint, (15, 220).
TEST_F(CurveImport, TwoStraightVerticesAreALineAndABulgedSegmentAnArc) {
  ASSERT_EQ(import("lwpolylines_ac1015.dxf"), 0) << said();
  // The first polyline is one line; the second its straight first segment
  // as a line and its arc (bulge 1: a half circle about (15, 220)).
  EXPECT_TRUE(curves().empty());
  const auto lines = linePoints();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(point(lines[0].first), (std::array<double, 3>{0, 200, 0}));
  EXPECT_EQ(point(lines[0].second), (std::array<double, 3>{10, 200, 0}));
  EXPECT_EQ(point(lines[1].first), (std::array<double, 3>{0, 220, 0}));
  EXPECT_EQ(point(lines[1].second), (std::array<double, 3>{10, 220, 0}));
  const std::vector<int> arcs = circles();
  ASSERT_EQ(arcs.size(), 1u);
  Load_Circle(arcs[0]);
  const Circle_Record r = Current.circle.rec;
  const auto centre = point(r.w[yv::circle::kCentre]);
  EXPECT_NEAR(centre[0], 15, 1e-9);
  EXPECT_NEAR(centre[1], 220, 1e-9);
  // The arc's ends are the polyline's own points.
  EXPECT_EQ(r.w[yv::circle::kStart], lines[1].second);
  EXPECT_EQ(point(r.w[yv::circle::kEnd]), (std::array<double, 3>{20, 220, 0}));
}

// The kind is ten times the degree plus 4: 34 for degree 3 and 94 for degree 9. Changing the
// degree leaves the control points alone, so the chains still list 4 and 13 of them.
TEST_F(CurveImport, ASplinesDegreeGivesItsCurveKind) {
  ASSERT_EQ(import("spline_degrees_ac1015.dxf"), 0) << said();
  const std::vector<int> made = curves();
  ASSERT_EQ(made.size(), 2u);
  // Degree 2 is taken as 3 (kind 34); degree 12 with 13 control points
  // rises to 14 and is held at 9 (kind 94).
  const struct {
    int kind;
    std::size_t points;
  } rows[] = {{34, 4}, {94, 13}};
  for (std::size_t i = 0; i < made.size(); ++i) {
    EXPECT_EQ(kindOf(made[i]), rows[i].kind) << i;
    EXPECT_EQ(curveChain(made[i]).size(), rows[i].points) << i;
  }
}

TEST_F(CurveImport, ALongThreeDPolylineIsConsecutiveCurvesOfItsBatches) {
  ASSERT_EQ(import("polyline_long_ac1009.dxf"), 0) << said();
  const std::vector<int> made = curves();
  // 40000 vertices in batches of at most 16000 points, each batch after
  // the first starting at the last point of the one before.
  ASSERT_EQ(made.size(), 3u);
  // The sizes add up to 40002, two more than the vertices, because each of the two joins is listed
  // in both of its curves.
  const std::size_t sizes[] = {16000, 16000, 8002};
  std::vector<int> previous;
  for (std::size_t i = 0; i < made.size(); ++i) {
    EXPECT_EQ(kindOf(made[i]), 6) << i;
    const std::vector<int> chain = curveChain(made[i]);
    ASSERT_EQ(chain.size(), sizes[i]) << i;
    // Point numbers are compared, not coordinates: neighbouring curves must share the very same
    // point.
    if (!previous.empty()) { EXPECT_EQ(chain.front(), previous.back()) << i; }
    previous = chain;
  }
  // The last vertex is (39999, 1, 0), as 39999 leaves 1 when divided by 7.
  EXPECT_EQ(point(previous.back()), (std::array<double, 3>{39999, 39999 % 7, 0}));
}

}  // namespace

namespace {

class WidthImport : public CurveRuns {
 protected:
  // Counts by walking the records up to the highest number, because a dropped plane keeps its
  // record and is told apart only by the free mark in its style word.
  static int planesInUse() {
    int count = 0;
    for (int n = 1; n <= highest(yv::kPlaneClass); ++n) {
      Load_Plane(n);
      if (Current.plane.rec.w[yv::plane::kStyle] != yv::plane::kFree) ++count;
    }
    return count;
  }
};

TEST_F(WidthImport, ARunOfARealWidthTakesTheCodeOfThatWidth) {
  ASSERT_EQ(import("widths_ac1015.dxf"), 0) << said();
  const std::vector<int> made = curves();
  ASSERT_EQ(made.size(), 2u);
  const int codes[] = {4, 1};  // 1.0 and 0.3 mm
  for (std::size_t i = 0; i < made.size(); ++i) {
    Load_Curve(made[i]);
    int pen = 0, code = 0;
    // The style word holds both the pen and the width code; only the code is compared here.
    Split_Style_Word(Current.curve.rec.w[yv::curve::kStyle], pen, code);
    EXPECT_EQ(code, codes[i]) << i;
  }
}

// Both fill modes leave the two arcs of the outline. With fill on there is also one plane and
// fewer than two lines; with fill off there is no plane, and at least two lines close the ends.
// Radii 8 and 12 are a centre line of radius 10 with a width of 4.
TEST_F(WidthImport, AWideArcIsAFilledOutlineOrWithFillOffItsLinesAndArcs) {
  const struct {
    const char* file;
    int planes;
    bool lines;
  } cases[] = {{"wide_arc_fill1_ac1015.dxf", 1, false}, {"wide_arc_fill0_ac1015.dxf", 0, true}};
  for (const auto& c : cases) {
    ASSERT_EQ(import(c.file), 0) << c.file << "\n" << said();
    EXPECT_EQ(planesInUse(), c.planes) << c.file;
    // The outer and the inner arc of the outline: radii 12 and 8 about
    // (10, 500).
    std::vector<double> radii;
    for (const int n : circles()) {
      Load_Circle(n);
      const auto centre = point(Current.circle.rec.w[yv::circle::kCentre]);
      const auto start = point(Current.circle.rec.w[yv::circle::kStart]);
      EXPECT_NEAR(centre[0], 10, 1e-6) << c.file;
      EXPECT_NEAR(centre[1], 500, 1e-6) << c.file;
      radii.push_back(std::hypot(start[0] - centre[0], start[1] - centre[1]));
    }
    // The order in which the two arcs are made is not part of the test, so the radii are sorted
    // before comparing.
    std::sort(radii.begin(), radii.end());
    ASSERT_EQ(radii.size(), 2u) << c.file;
    EXPECT_NEAR(radii[0], 8, 1e-6) << c.file;
    EXPECT_NEAR(radii[1], 12, 1e-6) << c.file;
    EXPECT_EQ(Drawing_Counts.inUse(yv::kLineClass) >= 2, c.lines) << c.file;
  }
}

}  // namespace

namespace {

// The shared point list as it was before a test.
struct Shared_Points_Kept {
  // Copied when the object is made and put back by its destructor, so the list is restored even
  // when an ASSERT leaves the test early. The object needs a name in the test: a temporary would
  // restore the list at once.
  std::vector<double> rows = Plane_Points_Common.xyz;
  ~Shared_Points_Kept() { Plane_Points_Common.xyz = rows; }
};

TEST_F(CurveRuns, ARectangleOfTheSharedPointListIsAPolyline) {
  const Shared_Points_Kept kept;
  const double corners[5][3] = {{0, 0, 0}, {40, 0, 0}, {40, 30, 0}, {0, 30, 0}, {0, 0, 0}};
  // Rows of the shared list count from 1, so the first corner goes to elements 3 to 5 and the
  // fifth ends at element 17. Nothing here resizes the list; it must already hold 18 values.
  for (int r = 0; r < 5; ++r)
    for (int i = 0; i < 3; ++i) Plane_Points_Common.xyz[3 * (r + 1) + i] = corners[r][i];
  const struct {
    int count;
    bool made;
  } cases[] = {{5, true}, {1, false}, {0, false}};
  for (const auto& c : cases) {
    yv::test::clearDrawingForFiles();
    // Starts at -1 so that a call which never sets it cannot pass for the 0 that means no curve
    // was made.
    int curve = -1, count = c.count;
    Dxf_Rectangle_Curve(curve, count);
    ASSERT_EQ(curve != 0, c.made) << c.count;
    if (!c.made) {
      EXPECT_TRUE(curves().empty()) << c.count;
      continue;
    }
    EXPECT_EQ(kindOf(curve), 6);
    const std::vector<int> chain = curveChain(curve);
    ASSERT_EQ(chain.size(), 5u);
    // The fifth corner repeats the first and must get the same point number, which is what closes
    // the rectangle.
    EXPECT_EQ(chain.front(), chain.back());
    EXPECT_EQ(point(chain[2]), (std::array<double, 3>{40, 30, 0}));
  }
}

}  // namespace
