// Edit > Fillet > Two Lines, Chamfer and Scallop as the user runs them: the
// dialog answered, two lines clicked for each corner, the right button to
// end; the lines the drawing keeps, the arcs it gains, and undo.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "commands/two_line_plane.h"
#include "commands/construction_tools.h"
#include "commands/tests/line_input_fixture.h"
#include "commands/tests/live_segments.h"
#include "console/point_input.h"
#include "database/circle_record.h"
#include "database/entities.h"
#include "database/journal.h"
#include "database/records.h"
#include "display/view_transforms.h"
#include "geometry/drawing_scale.h"
#include "geometry/plane_geometry.h"
#include "gui/command_path.h"
#include "gui/dlg_table.h"

namespace {

using constructiontest::LineInput;
using yv::test::clickInDialog;
using yv::test::segment;
using yv::test::typeInDialog;

constexpr double kDegree = 3.141592653589793 / 180.0;
constexpr int kFilletItem = 2, kCornerItem = 3, kChamferSub = 1, kScallopSub = 3;

struct Arc {
  double cx = 0, cy = 0, radius = 0, sweep = 0;  // sweep in degrees, anticlockwise
  double sx = 0, sy = 0, ex = 0, ey = 0;
};

class CornerCommands : public LineInput {
 public:
  // The rows of a table end their commands through the fixture.
  using LineInput::rightClick;

 protected:
  void SetUp() override {
    LineInput::SetUp();
    Drawing_Scale_Common.coincidenceTolerance = 0.001;
  }
  // The menu's preset and the tools group, as Edit > Fillet > Two Lines,
  // Chamfer and Scallop call it.
  static void runTool(int item, int sub) {
    yvSetMenuOption(item, sub);
    Tools_Group_Dispatch(yv::construction_tools::kConstructionGroup);
  }
  static void filletDialog(const std::string& radius, bool toggleTrim = false) {
    typeInDialog(1, radius);
    if (toggleTrim) clickInDialog(2);
    clickInDialog(kDlgOkId);
  }
  // The two lines of a corner clicked.
  void corner(double x1, double y1, double x2, double y2) const {
    click(x1, y1);
    click(x2, y2);
  }
  static int line(double x1, double y1, double x2, double y2) {
    return LineInput::line(x1, y1, 0, x2, y2, 0);
  }
  // The live lines, sorted.
  static std::vector<std::string> lines() { return yv::test::liveSegments(); }
  static std::vector<std::string> sorted(std::vector<std::string> v) {
    return yv::test::sortedSegments(std::move(v));
  }
  static std::vector<Arc> arcs() {
    std::vector<Arc> out;
    for (int n = 1; n <= Drawing_Counts.highest(yv::kCircleClass); ++n) {
      Load_Circle(n);
      const Circle_Record r = Current.circle.rec;
      if (r.w[yv::circle::kCentre] <= 0) continue;
      Arc a;
      double ratio = 0, cz = 0, sz = 0, ez = 0;
      Get_Circle_Ends_Xyz(n, ratio, a.cx, a.cy, cz, a.sx, a.sy, sz, a.radius);
      Get_Point_Xyz(r.w[yv::circle::kEnd], a.ex, a.ey, ez);
      Sweep_Angle(a.sx, a.sy, a.ex, a.ey, a.cx, a.cy, a.sweep);
      a.sweep /= kDegree;
      out.push_back(a);
    }
    return out;
  }
  static void expectArc(const Arc& a, double cx, double cy, double r, double sweep) {
    EXPECT_NEAR(a.cx, cx, 1e-6);
    EXPECT_NEAR(a.cy, cy, 1e-6);
    EXPECT_NEAR(a.radius, r, 1e-6);
    EXPECT_NEAR(a.sweep, sweep, 1e-6);
  }
};

// ---- Fillet of two lines.

struct Fillet_Case {
  const char* name;
  double a[4], b[4];  // the two lines
  double pickA[2], pickB[2];
  bool trim;
  std::vector<std::string> kept;
  double centre[2];
};

class FilletCorners : public CornerCommands, public ::testing::WithParamInterface<Fillet_Case> {};

TEST_P(FilletCorners, TheArcJoinsTheKeptPartsAtTheirTangentPoints) {
  const Fillet_Case& c = GetParam();
  line(c.a[0], c.a[1], c.a[2], c.a[3]);
  line(c.b[0], c.b[1], c.b[2], c.b[3]);
  filletDialog("10", !c.trim);
  corner(c.pickA[0], c.pickA[1], c.pickB[0], c.pickB[1]);
  rightClick();
  runTool(kFilletItem, 1);
  EXPECT_EQ(lines(), sorted(c.kept)) << c.name;
  const std::vector<Arc> got = arcs();
  ASSERT_EQ(got.size(), 1u) << c.name;
  expectArc(got[0], c.centre[0], c.centre[1], 10, 90);
}

INSTANTIATE_TEST_SUITE_P(Corners, FilletCorners,
                         ::testing::Values(
                             // Lines with a common end: the far ends stay.
                             Fillet_Case{"common end",
                                         {20, 20, 80, 20},
                                         {20, 20, 20, 80},
                                         {60, 20},
                                         {20, 60},
                                         true,
                                         {segment(30, 20, 80, 20), segment(20, 30, 20, 80)},
                                         {30, 30}},
                             // Crossing lines: the ends on the picked sides stay.
                             Fillet_Case{"crossing, left and top",
                                         {20, 50, 100, 50},
                                         {60, 20, 60, 100},
                                         {30, 50},
                                         {60, 90},
                                         true,
                                         {segment(20, 50, 50, 50), segment(60, 60, 60, 100)},
                                         {50, 60}},
                             Fillet_Case{"crossing, right and bottom",
                                         {20, 50, 100, 50},
                                         {60, 20, 60, 100},
                                         {90, 50},
                                         {60, 30},
                                         true,
                                         {segment(70, 50, 100, 50), segment(60, 20, 60, 40)},
                                         {70, 40}},
                             // Trim off: the parts beyond the tangent points stay as lines.
                             Fillet_Case{"crossing, trim off",
                                         {20, 50, 100, 50},
                                         {60, 20, 60, 100},
                                         {30, 50},
                                         {60, 90},
                                         false,
                                         {segment(20, 50, 50, 50), segment(50, 50, 100, 50),
                                          segment(60, 60, 60, 100), segment(60, 20, 60, 60)},
                                         {50, 60}},
                             // Lines that would meet when extended.
                             Fillet_Case{"apart",
                                         {40, 20, 100, 20},
                                         {20, 40, 20, 100},
                                         {60, 20},
                                         {20, 60},
                                         true,
                                         {segment(30, 20, 100, 20), segment(20, 30, 20, 100)},
                                         {30, 30}}),
                         [](const auto& info) {
                           std::string n = info.param.name;
                           std::replace_if(
                               n.begin(), n.end(), [](char ch) { return !std::isalnum(ch); }, '_');
                           return n;
                         });

TEST_F(CornerCommands, AFilletNeedsKeptPartsAsLongAsItsTangentLength) {
  struct Case {
    double length;
    bool made;
  } cases[] = {{10.5, true}, {9.9, false}, {30.0, true}};
  for (const Case& c : cases) {
    yv::test::clearDrawingState();
    line(20, 20, 20 + c.length, 20);
    line(20, 20, 20, 80);
    filletDialog("10");
    corner(20 + c.length / 2, 20, 20, 50);
    rightClick();
    yv::clearTextWindowLines();
    runTool(kFilletItem, 1);
    EXPECT_EQ(arcs().size(), c.made ? 1u : 0u) << c.length;
    EXPECT_EQ(timesShown(yv::corner::kRadiusTooLarge), c.made ? 0 : 1) << c.length;
    if (!c.made) {
      EXPECT_EQ(lines(), sorted({segment(20, 20, 20 + c.length, 20), segment(20, 20, 20, 80)}));
    }
  }
}

TEST_F(CornerCommands, EachFilletIsOneUndoStepAndTheRadiusIsKept) {
  line(20, 20, 80, 20);
  line(20, 20, 20, 80);
  line(120, 20, 180, 20);
  line(120, 20, 120, 80);
  const std::vector<std::string> before = lines();
  filletDialog("10");
  corner(60, 20, 20, 60);
  corner(160, 20, 120, 60);
  rightClick();
  runTool(kFilletItem, 1);
  ASSERT_EQ(arcs().size(), 2u);
  Undo_Steps(1);
  ASSERT_EQ(arcs().size(), 1u);
  EXPECT_NEAR(arcs()[0].cx, 30, 1e-6);
  Undo_Steps(1);
  EXPECT_EQ(arcs().size(), 0u);
  EXPECT_EQ(lines(), before);
  EXPECT_DOUBLE_EQ(Corner_Options.filletRadius, 10.0);
  // The next run offers the radius of the last.
  clickInDialog(kDlgOkId);
  corner(60, 20, 20, 60);
  rightClick();
  runTool(kFilletItem, 1);
  ASSERT_EQ(arcs().size(), 1u);
  EXPECT_NEAR(arcs()[0].radius, 10, 1e-6);
}

TEST_F(CornerCommands, PairsThatMakeNoCornerArePickedAgain) {
  struct Case {
    const char* name;
    double a[6], b[6];
    double pickA[2], pickB[2];
    int message;
  } cases[] = {
      {"within a degree of parallel",
       {20, 20, 0, 120, 20, 0},
       {20, 40, 0, 120, 41, 0},
       {60, 20},
       {60, 40.4},
       54},
      {"not in one plane",
       {20, 20, 0, 80, 20, 0},
       {50, 40, 0, 50, 80, 10},
       {60, 20},
       {50, 60},
       yv::circle_plane::kNotCoplanarMessage},
      // Collinear lines count as not in one plane.
      {"collinear",
       {20, 20, 0, 50, 20, 0},
       {70, 20, 0, 100, 20, 0},
       {30, 20},
       {90, 20},
       yv::circle_plane::kNotCoplanarMessage},
  };
  for (const Case& c : cases) {
    yv::test::clearDrawingState();
    LineInput::line(c.a[0], c.a[1], c.a[2], c.a[3], c.a[4], c.a[5]);
    LineInput::line(c.b[0], c.b[1], c.b[2], c.b[3], c.b[4], c.b[5]);
    const std::vector<std::string> before = lines();
    filletDialog("10");
    corner(c.pickA[0], c.pickA[1], c.pickB[0], c.pickB[1]);
    rightClick();
    yv::clearTextWindowLines();
    runTool(kFilletItem, 1);
    EXPECT_GE(timesShown(c.message), 1) << c.name;
    EXPECT_EQ(lines(), before) << c.name;
    EXPECT_EQ(arcs().size(), 0u) << c.name;
  }
}

TEST_F(CornerCommands, ACancelledDialogChangesNothing) {
  line(20, 20, 80, 20);
  line(20, 20, 20, 80);
  for (int sub : {kChamferSub, kScallopSub}) {
    clickInDialog(kDlgCancelId);
    runTool(kCornerItem, sub);
  }
  clickInDialog(kDlgCancelId);
  runTool(kFilletItem, 1);
  EXPECT_EQ(lines(), sorted({segment(20, 20, 80, 20), segment(20, 20, 20, 80)}));
}

// ---- Chamfer.

TEST_F(CornerCommands, TheChamferDialogKeepsDistancesAndAngleConsistent) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, std::string>> typed;  // one dialog each, then OK
    double d1, d2, angle;
  } cases[] = {
      {"distance 2 gives the angle", {{2, "20"}}, 10, 20, std::atan(2.0) / kDegree},
      {"the angle gives distance 2", {{2, "20"}, {3, "45"}}, 10, 10, 45},
      {"distance 1 gives distance 2", {{1, "5"}}, 5, 5, 45},
  };
  for (const Case& c : cases) {
    Corner_Options = Corner_Options_Record{};
    for (const auto& [item, text] : c.typed) {
      typeInDialog(item, text);
      clickInDialog(kDlgOkId);
    }
    clickInDialog(kDlgOkId);
    rightClick();
    runTool(kCornerItem, kChamferSub);
    EXPECT_NEAR(Corner_Options.chamferDistance1, c.d1, 1e-9) << c.name;
    EXPECT_NEAR(Corner_Options.chamferDistance2, c.d2, 1e-9) << c.name;
    EXPECT_NEAR(Corner_Options.chamferAngle, c.angle, 1e-9) << c.name;
  }
}

TEST_F(CornerCommands, AChamferCutsTheCornerAtItsTwoDistances) {
  struct Case {
    const char* name;
    bool trim;
    std::vector<std::string> kept;
  } cases[] = {
      {"trim", true, {segment(30, 20, 80, 20), segment(20, 40, 20, 80), segment(30, 20, 20, 40)}},
      {"no trim",
       false,
       {segment(30, 20, 80, 20), segment(20, 40, 20, 80), segment(30, 20, 20, 40),
        segment(20, 20, 30, 20), segment(20, 20, 20, 40)}},
  };
  for (const Case& c : cases) {
    yv::test::clearDrawingState();
    Corner_Options = Corner_Options_Record{};  // the distances typed change them each time
    line(20, 20, 80, 20);
    line(20, 20, 20, 80);
    typeInDialog(1, "10");
    typeInDialog(2, "20");
    clickInDialog(kDlgOkId);
    if (!c.trim) clickInDialog(4);
    clickInDialog(kDlgOkId);
    corner(60, 20, 20, 60);
    rightClick();
    runTool(kCornerItem, kChamferSub);
    EXPECT_EQ(lines(), sorted(c.kept)) << c.name;
  }
}

TEST_F(CornerCommands, ACutLongerThanAKeptPartIsRefused) {
  for (int sub : {kChamferSub, kScallopSub}) {
    yv::test::clearDrawingState();
    Corner_Options = Corner_Options_Record{};
    line(20, 20, 28, 20);
    line(20, 20, 20, 80);
    clickInDialog(kDlgOkId);
    corner(25, 20, 20, 60);
    rightClick();
    yv::clearTextWindowLines();
    runTool(kCornerItem, sub);
    EXPECT_EQ(timesShown(yv::corner::kTooShort), 1) << sub;
    EXPECT_EQ(arcs().size(), 0u) << sub;
  }
}

// ---- Scallop.

TEST_F(CornerCommands, AScallopIsTheQuarterArcAboutTheCornerWhicheverLineComesFirst) {
  struct Case {
    const char* name;
    double first[2], second[2];
  } cases[] = {
      {"horizontal first", {60, 20}, {20, 60}},
      {"vertical first", {20, 60}, {60, 20}},
  };
  for (const Case& c : cases) {
    yv::test::clearDrawingState();
    line(20, 20, 80, 20);
    line(20, 20, 20, 80);
    clickInDialog(kDlgOkId);
    corner(c.first[0], c.first[1], c.second[0], c.second[1]);
    rightClick();
    runTool(kCornerItem, kScallopSub);
    EXPECT_EQ(lines(), sorted({segment(30, 20, 80, 20), segment(20, 30, 20, 80)})) << c.name;
    const std::vector<Arc> got = arcs();
    ASSERT_EQ(got.size(), 1u) << c.name;
    expectArc(got[0], 20, 20, 10, 90);
  }
}

// ---- The tools table.

TEST_F(CornerCommands, EachMenuItemOfTheToolsReachesItsCommand) {
  struct Case {
    int item, sub;
    int message;  // the command's first message
    void (*end)(CornerCommands&);
  } cases[] = {
      {1, 1, yv::small_tools::kProjectWindow, [](CornerCommands& t) { t.rightClick(); }},
      {4, 1, yv::circle_fillet::kCirclesWindow, [](CornerCommands&) { cancelPrompt(); }},
      {4, 2, yv::circle_fillet::kCirclePointWindow, [](CornerCommands&) { cancelPrompt(); }},
      {5, 1, yv::circle_fillet::kCircleLineWindow, [](CornerCommands& t) { t.rightClick(); }},
      {5, 2, yv::circle_fillet::kLinePointWindow, [](CornerCommands& t) { t.rightClick(); }},
      {9, 1, yv::small_tools::kGridWindow, [](CornerCommands&) { no(); }},
      {12, 1, yv::small_tools::kRectangleWindow, [](CornerCommands& t) { t.rightClick(); }},
  };
  for (const Case& c : cases) {
    yv::clearTextWindowLines();
    c.end(*this);
    runTool(c.item, c.sub);
    EXPECT_GE(timesShown(c.message), 1) << c.item << "/" << c.sub;
  }
  // No preset: the rectangle.
  yv::clearTextWindowLines();
  rightClick();
  Tools_Group_Dispatch(yv::construction_tools::kConstructionGroup);
  EXPECT_GE(timesShown(yv::small_tools::kRectangleWindow), 1);
}

// ---- Projection, grid and rectangle.

TEST_F(CornerCommands, AProjectionStoresTheFootAndTheFarPoint) {
  struct Case {
    double v;
    double far[2];
  } cases[] = {{5, {3, -5}}, {0, {0, 0}}, {-2, {3, 2}}};
  for (const Case& c : cases) {
    yv::test::clearDrawingState();
    int foot = 0, far = 0;
    yv::small_tools::projectPoint(0, 1, 0, 3, 4, 0, c.v, foot, far);
    double x = 0, y = 0, z = 0;
    Get_Point_Xyz(foot, x, y, z);
    EXPECT_NEAR(x, 3, 1e-12);
    EXPECT_NEAR(y, 0, 1e-12);
    EXPECT_EQ(far == 0, c.v == 0) << c.v;
    EXPECT_EQ(linesInUse(), c.v == 0 ? 0 : 1) << c.v;
    if (far == 0) continue;
    Get_Point_Xyz(far, x, y, z);
    EXPECT_NEAR(x, c.far[0], 1e-12) << c.v;
    EXPECT_NEAR(y, c.far[1], 1e-12) << c.v;
  }
}

TEST_F(CornerCommands, AGridOfOneDivisionEachWayIsTheFourSides) {
  const double x[4] = {20, 80, 80, 20}, y[4] = {20, 20, 60, 60};
  yv::small_tools::gridLines(x, y, {1.0}, {1.0}, false);
  EXPECT_EQ(lines(), sorted({segment(20, 20, 20, 60), segment(80, 20, 80, 60),
                             segment(20, 20, 80, 20), segment(20, 60, 80, 60)}));
}

TEST_F(CornerCommands, AGridDividesItsEdgesByTheSpacings) {
  const double x[4] = {20, 100, 100, 20}, y[4] = {20, 20, 60, 60};
  yv::small_tools::gridLines(x, y, {1, 1, 1, 1}, {1.0}, true);
  // Five rows between the edges, two sides of each of the four bays, and a
  // diagonal in each.
  EXPECT_EQ(linesInUse(), 5 + 8 + 4);
  const std::vector<std::string> got = lines();
  for (double at : {40.0, 60.0, 80.0})
    EXPECT_NE(std::find(got.begin(), got.end(), segment(at, 20, at, 60)), got.end()) << at;
}

TEST_F(CornerCommands, TheGridAsksEachSidesSpacingPatternInItsDialog) {
  constexpr int kEqual = 1, kTyped = 2;
  yes();
  corner(20, 20, 100, 20);
  corner(100, 60, 20, 60);
  no();  // no diagonals
  // Side 1: three divisions, spacings 1 and 2 typed (the rest stay 1).
  yv::test::answerInDialog("3");
  clickInDialog(kTyped);
  yv::test::answerInDialog("1");
  yv::test::answerInDialog("2");
  // Side 2: one division, equal spacings.
  yv::test::answerInDialog("1");
  clickInDialog(kEqual);
  runTool(yv::construction_tools::kGridItem, 1);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  // The first side runs 20 to 100 in parts 1 : 2 : 1 of 80.
  const std::vector<std::string> got = lines();
  for (double at : {40.0, 80.0})
    EXPECT_NE(std::find(got.begin(), got.end(), segment(at, 20, at, 60)), got.end()) << at;
  EXPECT_EQ(linesInUse(), 4 + 2 * 3);
}

TEST_F(CornerCommands, TheRectangleKeepsTheCentroidAndTheDiagonalDirections) {
  double x[4] = {0, 10, 11, 1}, y[4] = {0, 1, 10, 9};
  const double d13 = std::atan2(10, 11), d24 = std::atan2(8, -9);
  ASSERT_TRUE(yv::small_tools::rectangleCorners(x, y));
  EXPECT_NEAR((x[0] + x[1] + x[2] + x[3]) / 4, 5.5, 1e-12);
  EXPECT_NEAR((y[0] + y[1] + y[2] + y[3]) / 4, 5, 1e-12);
  EXPECT_NEAR(std::atan2(y[2] - y[0], x[2] - x[0]), d13, 1e-12);
  EXPECT_NEAR(std::atan2(y[3] - y[1], x[3] - x[1]), d24, 1e-12);
  const double r = std::hypot(x[0] - 5.5, y[0] - 5);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(std::hypot(x[i] - 5.5, y[i] - 5), r, 1e-12);
  // A shape that is not convex: the diagonals cross outside the box.
  double bx[4] = {0, 10, 4, 6}, by[4] = {0, 0, 1, 1};
  yv::clearTextWindowLines();
  EXPECT_FALSE(yv::small_tools::rectangleCorners(bx, by));
  EXPECT_GE(timesShown(yv::small_tools::kNotConvexMessage), 1);
}

}  // namespace
