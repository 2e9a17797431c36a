// The geometry built-ins of programs on a fresh drawing: line-plane cuts,
// curve codes and lengths, boundary tracing and the point-in-boundary test.
// Each runs after a program, whose slot holds the lists.
#include <cmath>
#include <numbers>
#include <vector>

#include "database/curve_record.h"
#include "database/entities.h"
#include "database/point_store.h"
#include "database/program_tables.h"
#include "database/records.h"
#include "kirn/kirn_list_values.h"
#include "kirn/kirn_entity_ref.h"
#include "kirn/kirn_selection_builtins.h"
#include "kirn/tests/kirn_drawing_run.h"

namespace yv::test {
namespace {

using yv::kirn::encodeEntityRef;
using yv::kirn::kCircleBit;
using yv::kirn::kLineBit;

// The values of a list of the slot that ran last.
std::vector<int> listOf(int handle) { return yv::kirn::listValues(handle); }

int listMade(const std::vector<int>& values) {
  int handle = 0, status = 0;
  New_Value_List(handle, status);
  for (int v : values) Append_List_Value(v, handle);
  return handle;
}

class GeometryBuiltins : public KirnDrawingRun {
 protected:
  void SetUp() override {
    KirnDrawingRun::SetUp();
    // A program that does nothing, run just so that there is a slot to hold the lists.
    ASSERT_EQ(run("reserve 10\nend\n"), 1);
  }
  // The square (0, 0) - (10, 10): points 1-4 anticlockwise from the origin.
  void square() {
    // The tests name these points by number, so this must be called while the drawing has no
    // points; otherwise they would not be 1 to 4.
    makePoint(0, 0);
    makePoint(10, 0);
    makePoint(10, 10);
    makePoint(0, 10);
  }
  // Its four sides as lines, in the order given (1-2, 2-3, 3-4, 4-1).
  std::vector<int> sides() {
    // A braced list is evaluated from left to right, so the lines are numbered in the order
    // written. The minus sign marks them as lines in a value list.
    return {-makeLine(1, 2), -makeLine(2, 3), -makeLine(3, 4), -makeLine(4, 1)};
  }
};

struct CutCase {
  const char* what;
  double x1, y1, x2, y2;
  // The expected points may stand in any order.
  std::vector<std::pair<double, double>> crossings;
};

class LinePlaneCuts : public GeometryBuiltins, public ::testing::WithParamInterface<CutCase> {};

TEST_P(LinePlaneCuts, StoreEachCrossingOnce) {
  const CutCase& c = GetParam();
  square();
  int plane = makePlane({1, 2, 3, 4});
  double x1 = c.x1, y1 = c.y1, z1 = 0, x2 = c.x2, y2 = c.y2, z2 = 0;
  int count = -1, list = -1;
  Kirn_Line_Plane_Cut(x1, y1, z1, x2, y2, z2, plane, count, list);
  ASSERT_EQ(count, static_cast<int>(c.crossings.size())) << c.what;
  // Without a crossing the list handle is 0, so there is no list to read.
  if (c.crossings.empty()) {
    EXPECT_EQ(list, 0) << c.what;
    return;
  }
  const std::vector<int> points = listOf(list);
  ASSERT_EQ(points.size(), c.crossings.size()) << c.what;
  for (std::size_t i = 0; i < points.size(); ++i) {
    double x = 0, y = 0, z = 0;
    // The list holds point numbers, not coordinates: the crossings have been stored in the drawing
    // and are read back from there.
    Get_Point_Xyz(points[i], x, y, z);
    bool expected = false;
    for (const auto& [ex, ey] : c.crossings)
      expected = expected || (std::fabs(x - ex) < 1e-6 && std::fabs(y - ey) < 1e-6);
    EXPECT_TRUE(expected) << c.what << ": (" << x << ", " << y << ")";
  }
}

// The two given points fix a line without ends: the piece from (5, 4) to (5, 6) touches no side,
// yet it yields the cuts at y 0 and y 10. A corner belongs to two sides but counts once, so the
// diagonal gives two crossings and not four.
INSTANTIATE_TEST_SUITE_P(
    Table, LinePlaneCuts,
    ::testing::Values(CutCase{"through two sides", 5, -5, 5, 15, {{5, 0}, {5, 10}}},
                      CutCase{"unbounded: a short piece inside", 5, 4, 5, 6, {{5, 0}, {5, 10}}},
                      CutCase{"through a corner only", -5, 5, 5, -5, {{0, 0}}},
                      CutCase{"along the diagonal", -5, -5, 15, 15, {{0, 0}, {10, 10}}},
                      CutCase{"beside the plane", 20, 0, 20, 10, {}}));

TEST_F(GeometryBuiltins, APlaneOfFewerThanTwoPointsIsNotCut) {
  square();
  int plane = makePlaneWithChain(0, {1}, [](auto&) {});
  // The line y = 0 passes through the plane's single point and along a side of the square, so the
  // count of 0 is due to the short chain and not to a miss.
  double x1 = -5, y1 = 0, z1 = 0, x2 = 15, y2 = 0, z2 = 0;
  int count = -1, list = -1;
  Kirn_Line_Plane_Cut(x1, y1, z1, x2, y2, z2, plane, count, list);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(list, 0);
}

struct CurveCodeCase {
  int code, kind, degree, closed;
};

class KindsFromCurveCodes : public GeometryBuiltins,
                            public ::testing::WithParamInterface<CurveCodeCase> {};

TEST_P(KindsFromCurveCodes, GiveKindDegreeAndClosedFlag) {
  const CurveCodeCase& c = GetParam();
  square();
  int n = makeCurve({1, 2, 3});
  Load_Curve(n);
  // The code is written straight into the loaded record and stored again, which lets the table try
  // codes that makeCurve does not produce. Load_Curve has to come first, since Put_Curve writes
  // back the current record.
  Current.curve.rec.w[curve::kKind] = c.code;
  Put_Curve(n);
  double length = 0;
  int kind = -1, degree = -1, closed = -1;
  Kirn_Curve_Info(n, length, kind, degree, closed);
  EXPECT_EQ(kind, c.kind) << "code " << c.code;
  EXPECT_EQ(degree, c.degree) << "code " << c.code;
  EXPECT_EQ(closed, c.closed) << "code " << c.code;
}

// Pairs such as -1 and 0, or 2 and 3, share a kind and differ in the closed flag. In the two-digit
// codes the tens are the degree and the last digit tells open from closed: 34 is degree 3 and
// open, 35 degree 3 and closed, 94 degree 9 and open.
INSTANTIATE_TEST_SUITE_P(Table, KindsFromCurveCodes,
                         ::testing::Values(CurveCodeCase{-1, 1, 0, 0}, CurveCodeCase{0, 1, 0, 1},
                                           CurveCodeCase{1, 2, 0, 0}, CurveCodeCase{2, 3, 0, 0},
                                           CurveCodeCase{3, 3, 0, 1}, CurveCodeCase{6, 5, 0, 0},
                                           CurveCodeCase{34, 4, 3, 0}, CurveCodeCase{35, 4, 3, 1},
                                           CurveCodeCase{94, 4, 9, 0}));

TEST_F(GeometryBuiltins, CurveLengthAndWordsOfAPolyline) {
  makePoint(0, 0);
  makePoint(3, 4);
  makePoint(3, 10);
  // Point 2 stands twice in the chain. The repeat adds no length, 5 + 0 + 6 = 11, and the list of
  // points gives it once.
  int n = makeCurve({1, 2, 2, 3});
  double length = 0;
  int kind = 0, degree = 0, closed = 0;
  Kirn_Curve_Info(n, length, kind, degree, closed);
  EXPECT_NEAR(length, 11.0, 1e-6);
  int list = 0, code = 0;
  Kirn_Curve_Points(n, list, code);
  EXPECT_EQ(listOf(list), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(code, curve::kPointToPoint);
}

TEST_F(GeometryBuiltins, ASquareIsTracedFromACornerOnceRound) {
  square();
  const std::vector<int> lines = sides();
  // The candidates out of order, with a point among them that is ignored.
  int candidates = listMade({lines[2], 3, lines[0], lines[3], lines[1]});
  int start = 1, result = 0, found = -1;
  Kirn_Trace_Boundary(candidates, start, result, found);
  EXPECT_EQ(found, 1);
  std::vector<int> traced = listOf(result);
  EXPECT_EQ(traced.size(), 4u);
  // Both lists are sorted because the test does not fix which way round the walk goes.
  std::sort(traced.begin(), traced.end());
  std::vector<int> want = lines;
  std::sort(want.begin(), want.end());
  EXPECT_EQ(traced, want);
}

TEST_F(GeometryBuiltins, ASquareWithASideMissingIsNoBoundary) {
  square();
  const std::vector<int> lines = sides();
  // Without side 4-1 the walk from point 1 goes to 2, 3 and 4 and finds no line that leads back.
  int candidates = listMade({lines[0], lines[1], lines[2]});
  int start = 1, result = 0, found = -1;
  Kirn_Trace_Boundary(candidates, start, result, found);
  EXPECT_EQ(found, 0);
  EXPECT_EQ(result, 0) << "the list made for it is released";
}

TEST_F(GeometryBuiltins, ALoopThatMissesTheStartEndsTheWalk) {
  // A stem from (−10, 0) to the square's corner, then the square: the walk
  // runs round the square and never comes back to the stem's end.
  square();
  const std::vector<int> lines = sides();
  makePoint(-10, 0);
  int stem = -makeLine(5, 1);
  int candidates = listMade({stem, lines[0], lines[1], lines[2], lines[3]});
  // Point 5 has just the stem attached, so no closed round can return to it. Reaching some point
  // passed before is not enough; the walk must end at its start.
  int start = 5, result = 0, found = -1;
  Kirn_Trace_Boundary(candidates, start, result, found);
  EXPECT_EQ(found, 0);
}

// The upper half of the circle of radius 10 about the origin, closed by
// the diameter: points 1 (-10, 0), 2 (10, 0), 3 the centre.
struct Half_Disc {
  // These are encoded references, ready to be put in a value list, not plain line and circle
  // numbers.
  int diameter, arc;
};
Half_Disc halfDisc() {
  makePoint(-10, 0);
  makePoint(10, 0);
  makePoint(0, 0);
  const int line = makeLine(1, 2);
  // The arc runs anticlockwise about point 3 from point 2 to point 1, which makes it the upper
  // half; with the ends swapped it would be the lower one.
  const int arc = makeCircle(3, 2, 1);
  return {encodeEntityRef(kLineBit, line), encodeEntityRef(kCircleBit, arc)};
}

TEST_F(GeometryBuiltins, ABoundaryWithAnArcIsTraced) {
  const Half_Disc d = halfDisc();
  int candidates = listMade({d.arc, d.diameter});
  int start = 1, result = 0, found = -1;
  Kirn_Trace_Boundary(candidates, start, result, found);
  EXPECT_EQ(found, 1);
  // The arc comes first among the candidates but second in the result, so the order is that of the
  // walk from point 1 and not that of the list given.
  EXPECT_EQ(listOf(result), (std::vector<int>{d.diameter, d.arc}));
}

struct InsideCase {
  const char* what;
  double x, y;
  int inside;
};

class PointsInASquare : public GeometryBuiltins,
                        public ::testing::WithParamInterface<InsideCase> {};

TEST_P(PointsInASquare, AsLinesAndAsAnOpenPointList) {
  const InsideCase& c = GetParam();
  square();
  int asLines = listMade(sides());
  // The list stops at point 4, so the side from 4 back to 1 has to be supplied by the call.
  int asPoints = listMade({1, 2, 3, 4});  // closed by the test itself
  for (int boundary : {asLines, asPoints}) {
    double x = c.x, y = c.y, z = 0;
    int unused = 0, inside = -1;
    Kirn_Point_In_Boundary(x, y, z, boundary, unused, inside);
    EXPECT_EQ(inside, c.inside) << c.what << (boundary == asLines ? " (lines)" : " (points)");
  }
}

// Straight up from (5, -5) lie two sides, at y 0 and y 10, and an even count means outside. From
// the centre there is one side above, and from (5, 15) none.
INSTANTIATE_TEST_SUITE_P(Table, PointsInASquare,
                         ::testing::Values(InsideCase{"above", 5, 15, 0},
                                           InsideCase{"centre", 5, 5, 1},
                                           InsideCase{"below: two sides crossed", 5, -5, 0},
                                           InsideCase{"beside", 15, 5, 0}));

TEST_F(GeometryBuiltins, PointsInAHalfDisc) {
  const Half_Disc d = halfDisc();
  int boundary = listMade({d.diameter, d.arc});
  // (9, 9) lies within the square around the circle but about 12.7 from the centre, so it is
  // outside the arc, while (6, 6) at about 8.5 is inside. (0, -5) is near enough to the centre and
  // is shut out by the diameter alone.
  const struct {
    double x, y;
    int inside;
  } cases[] = {{0, 5, 1}, {6, 6, 1}, {0, 12, 0}, {0, -5, 0}, {9, 9, 0}};
  for (const auto& c : cases) {
    double x = c.x, y = c.y, z = 0;
    int unused = 0, inside = -1;
    Kirn_Point_In_Boundary(x, y, z, boundary, unused, inside);
    EXPECT_EQ(inside, c.inside) << "(" << c.x << ", " << c.y << ")";
  }
}

}  // namespace
}  // namespace yv::test
