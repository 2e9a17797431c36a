// Surface > Options' intersection lines and splitting as the user runs
// them: planes picked and selected by a window, the lines made (clipped to
// both planes or drawn whole) and a plane split where another meets it,
// each with undo.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <deque>
#include <string>

#include "base/text_window.h"
#include "console/messages.h"
#include "console/prompt_form.h"
#include "database/journal.h"
#include "gui/dialog_script.h"
#include "solids/plane_cutting_answers.h"
#include "solids/plane_tools.h"
#include "solids/tests/plane_cutting_fixture.h"

namespace {

using namespace yv;
using namespace yv::test;

constexpr int kTwoSelections = -1, kPickedPlane = 0, kSplitWhereMet = 1;

class PlaneCuttingCommands : public PlaneCuttingTest {
 protected:
  void SetUp() override {
    PlaneCuttingTest::SetUp();
    startDialogs();
    clearDialogScript();
    Plane_Cutting_Answers = Plane_Cutting_Answers_Record{0, 1};
    // A horizontal plane A and a steep plane B standing across it along
    // y = 30, reaching past A's right side. (Leaning a little, so that no
    // two of its corners coincide in the plan a pick searches.)
    b = polygon({{{20, 29, -20}, {140, 29, -20}, {140, 31, 20}, {20, 31, 20}}});
    a = flat({{0, 0}, {100, 0}, {100, 60}, {0, 60}});
  }
  void TearDown() override {
    clearDialogScript();
    PlaneCuttingTest::TearDown();
  }
  // A window selection from (x0, y0) to (x1, y1) of what lies inside it;
  // the cutting tools' method list starts at the window.
  static void windowSelection(std::deque<Pick_Step>& steps, double x0, double y0, double x1,
                              double y1) {
    chooseInDialog(1);
    steps.push_back(clickStep(x0, y0));
    steps.push_back(clickStep(x1, y1));
    steps.push_back(clickStep((x0 + x1) / 2, (y0 + y1) / 2));
    chooseInDialog(0);
  }
  // Every live line as "x1,y1,z1-x2,y2,z2" with its ends in x order.
  static std::vector<std::string> lines() {
    std::vector<std::string> list;
    for (int n = 1; n <= Drawing_Counts.highest(kLineClass); ++n) {
      int p = 0, q = 0;
      double x1, y1, z1, x2, y2, z2;
      Get_Line_Ends(n, p, q, x1, y1, z1, x2, y2, z2);
      if (p <= 0) continue;
      if (x2 < x1) {
        std::swap(x1, x2);
        std::swap(y1, y2);
        std::swap(z1, z2);
      }
      auto r = [](double v) { return std::to_string(static_cast<int>(std::lround(v))); };
      list.push_back(r(x1) + "," + r(y1) + "," + r(z1) + "-" + r(x2) + "," + r(y2) + "," + r(z2));
    }
    return list;
  }
  int a = 0, b = 0;
};

TEST_F(PlaneCuttingCommands, TwoSelectionsGiveTheLineClippedToBothPlanes) {
  std::deque<Pick_Step> steps;
  windowSelection(steps, -5, -5, 105, 65);  // A: B reaches out of this window
  windowSelection(steps, 10, 25, 150, 35);  // B: A does not fit in this one
  script(steps);
  Plane_Intersections_Command(kTwoSelections);
  EXPECT_TRUE(scriptUsedUp());
  EXPECT_EQ(lines(), std::vector<std::string>{"20,30,0-100,30,0"});
  EXPECT_EQ(livePlanes(), (std::vector<int>{b, a}));
  Undo_Steps(1);
  EXPECT_TRUE(lines().empty());
}

TEST_F(PlaneCuttingCommands, APickedPlaneGivesClippedOrWholeLinesAsAnswered) {
  struct Case {
    const char* what;
    int button;
    const char* line;
  } cases[] = {
      {"clipped to both", prompt_form::kNo, "20,30,0-100,30,0"},
      {"across the whole of B", prompt_form::kOk, "20,30,0-140,30,0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::deque<Pick_Step> steps = {clickStep(50, 45)};
    clickInDialog(c.button);
    windowSelection(steps, 10, 25, 150, 35);
    script(steps);
    Plane_Intersections_Command(kPickedPlane);
    EXPECT_TRUE(scriptUsedUp());
    EXPECT_EQ(lines(), std::vector<std::string>{c.line});
    Undo_Steps(1);
  }
  // The last answer is the next default.
  EXPECT_EQ(Plane_Cutting_Answers.wholeLines, 1);
}

TEST_F(PlaneCuttingCommands, SplittingWhereAPlaneMeetsCutsTheSelectedPlanes) {
  std::deque<Pick_Step> steps = {clickStep(50, 45)};
  windowSelection(steps, 10, 25, 150, 35);
  script(steps);
  Plane_Intersections_Command(kSplitWhereMet);
  EXPECT_TRUE(scriptUsedUp());
  const std::vector<int> planes = livePlanes();
  ASSERT_EQ(planes.size(), 3u);
  EXPECT_EQ(planes[0], a);
  EXPECT_FALSE(live(b));
  for (int n : {planes[1], planes[2]})
    EXPECT_NEAR(area(n), 120.0 * std::hypot(2.0, 40.0) / 2, 1e-6);
  // The line along the cut runs across the whole of B.
  EXPECT_EQ(lines(), std::vector<std::string>{"20,30,0-140,30,0"});
  Undo_Steps(1);
  EXPECT_EQ(livePlanes(), (std::vector<int>{b, a}));
  EXPECT_TRUE(lines().empty());
}

TEST_F(PlaneCuttingCommands, TheLinesEndsLieOnThePlanesEdges) {
  // A plane sloping across A along x = 50, reaching past A below and
  // above: the line runs from A's lower edge to its upper one, its ends on
  // them (not a rounding of the parameters along the line away).
  polygon({{{40, -4, -10}, {60, -4, 10}, {60, 64, 10}, {40, 64, -10}}});
  std::deque<Pick_Step> steps;
  windowSelection(steps, -2, -2, 102, 62);  // A only
  windowSelection(steps, 35, -5, 65, 65);   // the sloped plane only
  script(steps);
  Plane_Intersections_Command(kTwoSelections);
  EXPECT_TRUE(scriptUsedUp());
  const int line = Drawing_Counts.highest(kLineClass);
  int p = 0, q = 0;
  double end[2][3];
  Get_Line_Ends(line, p, q, end[0][0], end[0][1], end[0][2], end[1][0], end[1][1], end[1][2]);
  ASSERT_GT(p, 0);
  if (end[0][1] > end[1][1]) std::swap(end[0], end[1]);
  const double expected[2][3] = {{50, 0, 0}, {50, 60, 0}};
  for (int e = 0; e < 2; ++e)
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(end[e][axis], expected[e][axis], 1e-9);
}

TEST_F(PlaneCuttingCommands, PlanesThatDoNotMeetSaySoAndChangeNothing) {
  // C lies in A's plane, touching its right side: their extents overlap
  // but the planes have no line in common.
  const int c = flat({{100, 0}, {130, 0}, {130, 60}, {100, 60}});
  const std::string text = messageUsed(1219);  // "Surfaces do not meet"
  ASSERT_FALSE(text.empty());
  for (int mode : {kPickedPlane, kSplitWhereMet}) {
    SCOPED_TRACE(mode);
    clearTextWindowLines();
    std::deque<Pick_Step> steps = {clickStep(50, 45)};  // A
    if (mode == kPickedPlane) clickInDialog(prompt_form::kNo);
    windowSelection(steps, 98, -2, 132, 62);  // C only
    script(steps);
    Plane_Intersections_Command(mode);
    EXPECT_TRUE(scriptUsedUp());
    bool shown = false;
    for (const std::string& l : textWindowLines())
      shown = shown || l.find(text) != std::string::npos;
    EXPECT_TRUE(shown);
    EXPECT_TRUE(lines().empty());
    EXPECT_EQ(livePlanes(), (std::vector<int>{b, a, c}));
  }
}

}  // namespace
