// Planes cut along a line: convex and concave planes, the added line, the
// inside test, the report, the pieces' numbers and attributes, and undo.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "console/messages.h"
#include "console/prompt_line.h"
#include "database/journal.h"
#include "solids/plane_cutting.h"
#include "solids/tests/plane_cutting_fixture.h"

namespace {

using namespace yv;
using namespace yv::test;

class PlaneCutting : public PlaneCuttingTest {
 protected:
  void cut(int plane, double px, double py, double qx, double qy, int addLine = 0,
           int refuseInside = 0, int report = 0) {
    const double p[3] = {px, py, 0}, q[3] = {qx, qy, 0};
    Cut_Plane_Along_Line(plane, p, q, 0, addLine, first, last, refuseInside, report);
  }
  int first = -1, last = -1;
};

TEST_F(PlaneCutting, ASquareFallsInTwoNewPlanesAndUndoGivesItBack) {
  const int square = flat({{0, 0}, {40, 0}, {40, 20}, {0, 20}});
  Load_Plane(square);
  Current.plane.rec.w[plane::kStyle] |= 5;  // a pen of its own the pieces keep
  Put_Plane(square);
  const int style = Current.plane.rec.w[plane::kStyle];
  const int pointsBefore = livePoints();
  cut(square, 10, -10, 10, 30);
  // The drawing's next plane numbers, the square gone.
  EXPECT_EQ(first, square + 1);
  EXPECT_EQ(last, square + 2);
  EXPECT_FALSE(live(square));
  EXPECT_NEAR(area(first) + area(last), 800.0, 1e-6);
  EXPECT_NEAR(std::min(area(first), area(last)), 200.0, 1e-6);
  for (int n : {first, last}) {
    EXPECT_EQ(corners(n), 4);
    Load_Plane(n);
    EXPECT_EQ(Current.plane.rec.w[plane::kStyle], style);
  }
  EXPECT_EQ(livePoints(), pointsBefore + 2);  // the two crossings
  Undo_Steps(1);
  EXPECT_EQ(livePlanes(), std::vector<int>{square});
  EXPECT_EQ(corners(square), 4);
  EXPECT_EQ(livePoints(), pointsBefore);
  Redo_Steps(1);
  EXPECT_EQ(livePlanes(), (std::vector<int>{first, last}));
}

TEST_F(PlaneCutting, AConcavePlaneCutFourTimesGivesThreePieces) {
  const int u = flat({{0, 0}, {30, 0}, {30, 20}, {20, 20}, {20, 10}, {10, 10}, {10, 20}, {0, 20}});
  cut(u, -5, 15, 35, 15);
  const std::vector<int> pieces = livePlanes();
  ASSERT_EQ(pieces.size(), 3u);
  // The first result is the piece closed last, the second the remainder.
  EXPECT_EQ(last, pieces.back());
  EXPECT_EQ(first, pieces[1]);
  EXPECT_NEAR(area(pieces[0]), 50.0, 1e-6);  // the right leg's top
  EXPECT_NEAR(area(first), 50.0, 1e-6);      // the left leg's top
  EXPECT_NEAR(area(last), 400.0, 1e-6);      // the bottom with the legs' feet
  EXPECT_EQ(corners(last), 8);
}

TEST_F(PlaneCutting, TheAddedLineJoinsTheFirstAndTheLastCrossing) {
  const int square = flat({{0, 0}, {40, 0}, {40, 20}, {0, 20}});
  const int lines = liveLines();
  cut(square, 10, -10, 10, 30, 1);
  ASSERT_EQ(liveLines(), lines + 1);
  int a = 0, b = 0;
  double x1, y1, z1, x2, y2, z2;
  Get_Line_Ends(Drawing_Counts.highest(kLineClass), a, b, x1, y1, z1, x2, y2, z2);
  EXPECT_DOUBLE_EQ(x1, 10.0);
  EXPECT_DOUBLE_EQ(x2, 10.0);
  EXPECT_DOUBLE_EQ(std::fabs(y2 - y1), 20.0);
  Undo_Steps(1);
  EXPECT_EQ(liveLines(), lines);
}

TEST_F(PlaneCutting, AnEndInsideIsRefusedWhenAskedAndNothingChanges) {
  const int square = flat({{0, 0}, {40, 0}, {40, 20}, {0, 20}});
  const int points = livePoints();
  cut(square, 10, 5, 10, 30, 0, 1);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(last, 0);
  EXPECT_GE(timesShown(plane_cutting::kInsideMessage), 1);
  EXPECT_EQ(livePlanes(), std::vector<int>{square});
  EXPECT_EQ(livePoints(), points);
  // Without the test the same line cuts the plane.
  cut(square, 10, 5, 10, 30);
  EXPECT_GT(first, 0);
}

TEST_F(PlaneCutting, ALineThatMissesOrTouchesChangesNothing) {
  const int square = flat({{0, 0}, {40, 0}, {40, 20}, {0, 20}});
  const int points = livePoints();
  cut(square, 50, -10, 50, 30);
  EXPECT_EQ(first, 0);
  cut(square, -10, 0, 50, 0);  // along the bottom side
  EXPECT_EQ(first, 0);
  cut(square, 30, 30, 50, 10);  // touching the corner (40, 20)
  EXPECT_EQ(first, 0);
  EXPECT_EQ(livePlanes(), std::vector<int>{square});
  EXPECT_EQ(livePoints(), points);
}

TEST_F(PlaneCutting, TheReportGoesOnWithoutAUser) {
  // Headless nobody reads the report: the cut goes on as after a key.
  const int square = flat({{0, 0}, {40, 0}, {40, 20}, {0, 20}});
  cut(square, 10, -10, 10, 30, 0, 0, 1);
  ASSERT_GT(first, 0);
  EXPECT_EQ(livePlanes(), (std::vector<int>{first, last}));
}

TEST_F(PlaneCutting, TheReportShowsThatBothPiecesAreShown) {
  struct Case {
    int report;
    bool shown;
  } cases[] = {{1, true}, {0, false}};
  const std::string text = messageUsed(3417);  // "The two pieces are shown; press a key"
  ASSERT_FALSE(text.empty());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.report);
    const int square = flat({{0, 0}, {40, 0}, {40, 20}, {0, 20}});
    Close_Message_Window();
    Message_Window_State.lines = {};
    cut(square, 10, -10, 10, 30, 0, 0, c.report);
    ASSERT_GT(first, 0);
    // Headless the wait for a key ends at once and the window closes, but
    // it keeps the lines it showed.
    const std::string_view shownLine = Message_Window_State.lines[0].view();
    const std::string firstLine(shownLine.substr(0, shownLine.find('\0')));
    EXPECT_EQ(firstLine.find(text) != std::string::npos, c.shown) << firstLine;
    // The flash leaves the cut as it is.
    EXPECT_TRUE(live(first) && live(last));
    EXPECT_FALSE(live(square));
  }
}

TEST_F(PlaneCutting, ASlopedPlaneIsCutInItsOwnFrame) {
  // A plane rising along y: the cut keeps every piece on the slope.
  const int sloped = polygon({{{0, 0, 0}, {40, 0, 0}, {40, 20, 20}, {0, 20, 20}}});
  const double p[3] = {10, -10, -10}, q[3] = {10, 30, 30};
  Cut_Plane_Along_Line(sloped, p, q, 0, 0, first, last, 0, 0);
  ASSERT_GT(first, 0);
  for (int n : {first, last}) {
    std::vector<double> xyz;
    int count = 0;
    Load_Plane_Polygon(n, xyz, count);
    for (int i = 0; i < count; ++i) EXPECT_NEAR(xyz[3 * i + 2], xyz[3 * i + 1], 1e-6);
  }
}

TEST_F(PlaneCutting, AFlatPlaneAboveTheGroundKeepsItsHeight) {
  const int raised = polygon({{{0, 0, 5}, {40, 0, 5}, {40, 20, 5}, {0, 20, 5}}});
  cut(raised, 10, -10, 10, 30);
  ASSERT_GT(first, 0);
  for (int n : {first, last}) {
    std::vector<double> xyz;
    int count = 0;
    Load_Plane_Polygon(n, xyz, count);
    for (int i = 0; i < count; ++i) EXPECT_NEAR(xyz[3 * i + 2], 5.0, 1e-9);
  }
}

TEST_F(PlaneCutting, TheMacroNameIsTheSameCut) {
  const int square = flat({{0, 0}, {40, 0}, {40, 20}, {0, 20}});
  const double p[3] = {10, -10, 0}, q[3] = {10, 30, 0};
  Cut_Plane_By_Line(square, p, q, 0, 0, first, last, 0, 0);
  EXPECT_EQ(first, square + 1);
}

}  // namespace
