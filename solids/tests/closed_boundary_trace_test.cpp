// The automatic trace of a closed boundary: rectangles, islands, positions
// outside every figure, dead ends, hidden lines, the step limit, quiet
// failures and what a failed trace leaves behind (nothing).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <set>
#include <vector>

#include "base/trace_switches.h"
#include "base/units.h"
#include "console/pen_settings.h"
#include "console/prompt_line.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/journal.h"
#include "database/journalled_puts.h"
#include "database/layers.h"
#include "database/pens.h"
#include "database/style_words.h"
#include "database/visibility.h"
#include "database/tests/entity_makers.h"
#include "database/work_arrays.h"
#include "display/tests/plane_fixture.h"
#include "solids/closed_boundary_rays.h"
#include "solids/closed_boundary_trace.h"
#include "solids/closed_boundary_walk.h"

namespace {

using yv::test::makeLine;
using yv::test::makePoint;

constexpr int kNotFound = 822;

struct Corners {
  int bl, br, tr, tl;
};

// Four lines round the rectangle, sharing their corner points.
Corners rectangleOfLines(double x0, double y0, double x1, double y1) {
  const Corners c{makePoint(x0, y0), makePoint(x1, y0), makePoint(x1, y1), makePoint(x0, y1)};
  makeLine(c.bl, c.br);
  makeLine(c.br, c.tr);
  makeLine(c.tr, c.tl);
  makeLine(c.tl, c.bl);
  return c;
}
int segment(double x0, double y0, double x1, double y1) {
  return makeLine(makePoint(x0, y0), makePoint(x1, y1));
}

class ClosedBoundaryTrace : public yv::test::PlaneTest {
 protected:
  void SetUp() override {
    PlaneTest::SetUp();
    yv::resetLayerTable();  // layer 1 on: the lines are visible
    dir_ = std::filesystem::temp_directory_path() /
           ("yv_trace_" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    ASSERT_EQ(yv::journal::openAt((dir_ / yv::journal::kFileName).string()), 0);
  }
  void TearDown() override {
    Close_Unit(yv::journal::kUnit);
    std::filesystem::remove_all(dir_);
    PlaneTest::TearDown();
  }
  std::filesystem::path dir_;
  struct Outcome {
    int plane = 0, status = 0;
  };
  static Outcome trace(double x, double y, int statusIn = 0) {
    Outcome o;
    o.status = statusIn;
    Trace_Closed_Boundary(x, y, 0.0, o.plane, o.status);
    return o;
  }
  static std::vector<int> outline(int plane) {
    int count = 0;
    Get_Plane_Words(plane, count);
    std::vector<int> words;
    for (int i = 1; i <= count; ++i) words.push_back(Get_Work_Int_1(i));
    return words;
  }
  static int highest(int cls) { return Drawing_Counts.highest(cls); }
  // Points in use above number `after`.
  static int pointsAbove(int after) {
    int n = 0;
    for (int p = after + 1; p <= highest(yv::kPointClass); ++p) n += Point_Exists(p) == 0 ? 1 : 0;
    return n;
  }
  static int planesInUse() {
    int n = 0;
    for (int p = 1; p <= highest(yv::kPlaneClass); ++p) {
      Load_Plane(p);
      n += Current.plane.rec.w[yv::plane::kStyle] != yv::plane::kFree ? 1 : 0;
    }
    return n;
  }
};

TEST_F(ClosedBoundaryTrace, InsideARectangleGivesItsFourCorners) {
  const Corners c = rectangleOfLines(20, 20, 80, 60);
  const int points = highest(yv::kPointClass);
  const Outcome o = trace(50, 40);
  ASSERT_EQ(o.status, 0);
  ASSERT_NE(o.plane, 0);
  // Anticlockwise from the corner the first ray's line leads to, closed.
  EXPECT_EQ(outline(o.plane), (std::vector<int>{c.tr, c.tl, c.bl, c.br, c.tr}));
  EXPECT_EQ(highest(yv::kPointClass), points) << "the corners are the lines' own points";
  EXPECT_EQ(shown(kNotFound), 0);
}

TEST_F(ClosedBoundaryTrace, AnIslandJoinsBothLoopsThroughTheirFirstPoints) {
  const Corners outer = rectangleOfLines(10, 10, 110, 90);
  const Corners island = rectangleOfLines(60, 40, 80, 60);
  const Outcome o = trace(30, 50);
  ASSERT_EQ(o.status, 0);
  // The island first (the ray to the right meets it), then the outer
  // outline found by the search to the left, then back through the first
  // points of the loops, the last loop first.
  EXPECT_EQ(outline(o.plane),
            (std::vector<int>{island.tl, island.tr, island.br, island.bl, island.tl, outer.bl,
                              outer.br, outer.tr, outer.tl, outer.bl, outer.bl, island.tl}));
}

// Figures that hold no closed boundary around the position.
void rectangleLeftOfThePosition() { rectangleOfLines(20, 20, 80, 60); }
// A # of four crossing lines with a short stray line inside its middle
// square, left of the position: the walk closes the square through four new
// crossing points, then the search to the left dead-ends on the stray line.
void crossingLinesWithAStrayLine() {
  segment(10, 30, 150, 30);
  segment(10, 70, 150, 70);
  segment(40, 5, 40, 95);
  segment(120, 5, 120, 95);
  segment(60, 45, 60, 55);
}

struct Failure_Case {
  const char* name;
  void (*build)();
  double x, y;
  int statusIn;  // 0 shows message 822, 1 keeps it quiet
};

class ClosedBoundaryFailure : public ClosedBoundaryTrace,
                              public ::testing::WithParamInterface<Failure_Case> {};

// A failed trace changes nothing: no plane, and the points it stored on the
// way are gone again; the message only when the status came in as 0.
TEST_P(ClosedBoundaryFailure, ChangesNothing) {
  const Failure_Case& c = GetParam();
  c.build();
  const int points = highest(yv::kPointClass);
  const int planes = planesInUse();
  const Outcome o = trace(c.x, c.y, c.statusIn);
  EXPECT_EQ(o.status, 1);
  EXPECT_EQ(o.plane, 0);
  EXPECT_EQ(planesInUse(), planes);
  EXPECT_EQ(pointsAbove(points), 0) << "points of the failed trace are left";
  EXPECT_EQ(shown(kNotFound), c.statusIn == 0 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ClosedBoundaryFailure,
    ::testing::Values(Failure_Case{"Outside", rectangleLeftOfThePosition, 120, 40, 0},
                      Failure_Case{"OutsideQuiet", rectangleLeftOfThePosition, 120, 40, 1},
                      Failure_Case{"DeadEndAfterALoop", crossingLinesWithAStrayLine, 90, 50, 0},
                      Failure_Case{"DeadEndAfterALoopQuiet", crossingLinesWithAStrayLine, 90, 50,
                                   1},
                      Failure_Case{"EmptyDrawing", [] {}, 50, 50, 0}),
    [](const ::testing::TestParamInfo<Failure_Case>& i) { return std::string(i.param.name); });

TEST_F(ClosedBoundaryTrace, TheDeadEndWalkHadStoredTheCrossingPoints) {
  crossingLinesWithAStrayLine();
  Point_Switches.pointMerge = 1;  // as the trace sets it
  const Closed_Boundary_Walk_Result walk = Walk_Closed_Boundary(90, 50, 700);
  EXPECT_EQ(walk.message, kNotFound);
  EXPECT_EQ(walk.newPoints.size(), 4u) << "the four crossings of the middle square";
}

TEST_F(ClosedBoundaryTrace, ASpurIntoTheRegionIsWalkedBackFrom) {
  const Corners c{makePoint(20, 20), makePoint(80, 20), makePoint(80, 60), makePoint(20, 60)};
  const int a = makePoint(50, 20);
  makeLine(c.bl, a);
  makeLine(a, c.br);
  makeLine(c.br, c.tr);
  makeLine(c.tr, c.tl);
  makeLine(c.tl, c.bl);
  makeLine(a, makePoint(50, 35));
  const Outcome o = trace(65, 45);
  ASSERT_EQ(o.status, 0);
  EXPECT_EQ(outline(o.plane), (std::vector<int>{c.tr, c.tl, c.bl, c.br, c.tr}));
}

TEST_F(ClosedBoundaryTrace, HiddenLinesArePassedOver) {
  const Corners outer = rectangleOfLines(10, 10, 110, 90);
  const int firstInner = highest(yv::kLineClass) + 1;
  rectangleOfLines(30, 30, 70, 60);
  constexpr int kPen = 4;
  Pen_Tables.penOff[kPen + 1] = 1;
  Pen_Tables.penMap[kPen] = kPen;
  for (int n = firstInner; n <= highest(yv::kLineClass); ++n) {
    int word = 0, code = 0;
    Make_Style_Word(word, kPen, code);
    Set_Line_Attr(n, word);
    ASSERT_EQ(Is_Entity_Hidden(yv::kLineClass, n), 1);
  }
  const Outcome o = trace(50, 45);
  ASSERT_EQ(o.status, 0);
  EXPECT_EQ(outline(o.plane), (std::vector<int>{outer.tr, outer.tl, outer.bl, outer.br, outer.tr}));
}

// A regular polygon of many short lines round (100, 50): each corner is one
// step of the walk.
void polygonOfLines(int sides) {
  constexpr double kRadius = 80.0, kTurn = 6.283185307179586;
  std::vector<int> corners;
  for (int i = 0; i < sides; ++i) {
    const double a = kTurn * i / sides;
    corners.push_back(makePoint(100 + kRadius * std::cos(a), 50 + kRadius * std::sin(a)));
  }
  for (int i = 0; i < sides; ++i) makeLine(corners[i], corners[(i + 1) % sides]);
}

struct Limit_Case {
  int sides;
  int status;
  std::size_t words;  // of the outline when traced
};
class ClosedBoundaryLimit : public ClosedBoundaryTrace,
                            public ::testing::WithParamInterface<Limit_Case> {};

// The walk stops after 2000 steps: a boundary of 1900 corners is traced, one
// of 2100 is not.
TEST_P(ClosedBoundaryLimit, StepsAreLimited) {
  const Limit_Case& c = GetParam();
  polygonOfLines(c.sides);
  const Outcome o = trace(100, 50);
  EXPECT_EQ(o.status, c.status);
  if (c.status == 0) {
    EXPECT_EQ(outline(o.plane).size(), c.words);
  } else {
    EXPECT_EQ(shown(kNotFound), 1);
  }
}
INSTANTIATE_TEST_SUITE_P(Table, ClosedBoundaryLimit,
                         ::testing::Values(Limit_Case{1900, 0, 1901}, Limit_Case{2100, 1, 0}));

TEST_F(ClosedBoundaryTrace, SwitchesAreAsTheyWereAfterwards) {
  rectangleOfLines(20, 20, 80, 60);
  Set_Merge_Flags(-1);  // both merges off
  Point_Switches.pointMerge = 0;
  Point_Switches.lineMerge = 0;
  for (double x : {50.0, 150.0}) {
    trace(x, 40);
    EXPECT_EQ(yv::pointMergeOn() + yv::lineMergeOn(), 0);
    EXPECT_EQ(Point_Switches.pointMerge + Point_Switches.lineMerge, 0);
    EXPECT_EQ(Print_Trace_To_File(), 0);
    EXPECT_EQ(Prompt_Line_State.suppressPrompts, 0);
  }
}

// Rays against the rectangle (20, 20)-(80, 60), its lines bottom, right,
// top (drawn from the top right corner) and left.
struct Ray_Case {
  const char* name;
  int excluded;  // 1..4 a line of the rectangle, 0 none
  double sx, sy, ex, ey;
  int line;  // 0 nothing met
  int place, count;
  double hx, hy;
};
class ClosedBoundaryRay : public ClosedBoundaryTrace,
                          public ::testing::WithParamInterface<Ray_Case> {};

TEST_P(ClosedBoundaryRay, FirstLineMet) {
  const Ray_Case& c = GetParam();
  const int first = highest(yv::kLineClass) + 1;
  rectangleOfLines(20, 20, 80, 60);
  const auto lineNumber = [first](int k) { return k == 0 ? 0 : first + k - 1; };
  double hx = 0, hy = 0;
  int count = 0, line = -1, place = -1;
  Ray_First_Line_Hit(lineNumber(c.excluded), c.sx, c.sy, c.ex, c.ey, hx, hy, count, line, place);
  EXPECT_EQ(line, lineNumber(c.line));
  EXPECT_EQ(count, c.count);
  if (c.line == 0) return;
  EXPECT_EQ(place, c.place);
  EXPECT_NEAR(hx, c.hx, 1e-9);
  EXPECT_NEAR(hy, c.hy, 1e-9);
}
INSTANTIATE_TEST_SUITE_P(
    Table, ClosedBoundaryRay,
    ::testing::Values(
        // Across the left line and on to the far side: the nearest wins.
        Ray_Case{"Across", 0, 50, 40, -500, 40, 4, 0, 1, 20, 40},
        // Up the right line to its corner: the top line turns the most.
        Ray_Case{"CornerTakesTheLargestTurn", 0, 80, 40, 80, 60, 3, 1, 2, 80, 60},
        Ray_Case{"ExcludedLinePassedOver", 3, 80, 40, 80, 60, 2, 2, 1, 80, 60},
        Ray_Case{"NothingInReach", 0, 50, 40, 50, 41, 0, 0, 0, 0, 0},
        // A line with an end at the ray's start is not met there.
        Ray_Case{"EndAtTheStartPassedOver", 0, 20, 60, 50, 60, 0, 0, 0, 0, 0}),
    [](const ::testing::TestParamInfo<Ray_Case>& i) { return std::string(i.param.name); });

TEST_F(ClosedBoundaryTrace, CountInWork1CountsTheFirstEntries) {
  const int entries[] = {5, 7, 5, 5};
  for (int i = 0; i < 4; ++i) Set_Work_Int_1(i + 1, entries[i]);
  EXPECT_EQ(Count_In_Work_1(4, 5), 3);
  EXPECT_EQ(Count_In_Work_1(2, 5), 1);
  EXPECT_EQ(Count_In_Work_1(4, 9), 0);
  EXPECT_EQ(Count_In_Work_1(0, 5), 0);
}

}  // namespace
