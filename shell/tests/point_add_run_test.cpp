// The Point menu and the tangent lines in the running program, headless: Point > Add by two clicks
// and a right click; Point > Add Alternative > Intersection 2 Lines by a
// click near the crossing of two lines drawn first; Edit > Scale/Shear > Z
// Zero over a box around raised points, then Edit > Undo gives the heights
// back; Line > Add Special > Tangent to Circle > Point to Circle from a
// clicked start point to a clicked circle. Each step is taken once the program is ready for it. The run ends
// the process, so it runs in a death test; what it saw goes to a report
// file.
#include <gtest/gtest.h>

#include <string>

#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "graphics/input_state.h"
#include "gui/application_dialogs.h"
#include "gui/dlg_table.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/live_lines.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kPointAdd = 252, kIntersectionTwoLines = 260, kZZero = 249;
constexpr int kEditUndo = 186, kExitCommand = 185;
constexpr int kLeftButton = 1, kRightButton = 2;

std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }

using frametest::runStages;
using frametest::Stage;

bool always() { return true; }
bool pointerWaits() { return Input_State.waitingForLocator != 0; }
bool programIdle() { return Input_State.waitingForLocator == 0; }

// "x,y,z;" of every live point, in hundredths.
std::string livePoints() {
  const auto r = frametest::hundredths;
  std::string text;
  for (int n = 1; n <= Drawing_Counts.highest(yv::kPointClass); ++n) {
    if (Point_Exists(n) != 0) continue;
    double x = 0, y = 0, z = 0;
    Get_Point_Xyz(n, x, y, z);
    text += r(x) + "," + r(y) + "," + r(z) + ";";
  }
  return text;
}
std::string& lastPoints() {
  static std::string text;
  return text;
}
bool pointsChanged() { return livePoints() != lastPoints(); }
bool changedAndIdle() { return pointsChanged() && programIdle(); }
bool changedAndWaiting() { return pointsChanged() && pointerWaits(); }

void reportPoints(const std::string& when) {
  lastPoints() = livePoints();
  report(when, lastPoints());
}
std::string modelText(int cx, int cy, double z = 0.0) {
  double x = 0, y = 0;
  frametest::clientToModel(cx, cy, x, y);
  const auto r = frametest::hundredths;
  return r(x) + "," + r(y) + "," + r(z) + ";";
}
int pointAt(int cx, int cy, double z = 0.0) {
  double x = 0, y = 0;
  frametest::clientToModel(cx, cy, x, y);
  return yv::test::makePoint(x, y, z);
}

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

void pointsRun() {
  static constexpr Stage kStages[] = {
      {always,
       [] {
         reportPoints("built");
         report("expectedAdded", modelText(80, 80) + modelText(200, 120));
         yv::test::postMenuCommand(kPointAdd);
       }},
      {pointerWaits, [] { yv::test::clickInDrawingWindow(80, 80, kLeftButton); }},
      {changedAndWaiting,
       [] {
         lastPoints() = livePoints();
         yv::test::clickInDrawingWindow(200, 120, kLeftButton);
       }},
      {changedAndWaiting, [] { yv::test::clickInDrawingWindow(300, 300, kRightButton); }},
      {programIdle,
       [] {
         reportPoints("added");
         report("picture", yv::test::drawingWindowDifference(reference("point_add.png")));
         // Two lines crossing at client (160, 240).
         yv::test::makeLine(pointAt(100, 240), pointAt(220, 240));
         yv::test::makeLine(pointAt(160, 180), pointAt(160, 300));
         lastPoints() = livePoints();
         report("expectedCrossing", lastPoints() + modelText(160, 240));
         yv::test::postMenuCommand(kIntersectionTwoLines);
       }},
      {pointerWaits, [] { yv::test::clickInDrawingWindow(161, 241, kLeftButton); }},
      {changedAndWaiting, [] { yv::test::clickInDrawingWindow(300, 300, kRightButton); }},
      {programIdle,
       [] {
         reportPoints("crossing");
         // Two raised points inside the box the Z Zero is given.
         pointAt(260, 60, 5.0);
         pointAt(300, 100, -2.5);
         reportPoints("raised");
         yv::test::postMenuCommand(kZZero);
       }},
      {pointerWaits, [] { yv::test::clickInDrawingWindow(240, 40, kLeftButton); }},
      {pointerWaits, [] { yv::test::clickInDrawingWindow(320, 120, kLeftButton); }},
      // A click inside the window confirms it.
      {pointerWaits, [] { yv::test::clickInDrawingWindow(280, 80, kLeftButton); }},
      {changedAndIdle,
       [] {
         reportPoints("flattened");
         yv::test::postMenuCommand(kEditUndo);
       }},
      {changedAndIdle,
       [] {
         reportPoints("undone");
         leave();
       }},
  };
  yv::test::runWhenIdle([] { runStages(kStages); });
}

// ---- Line > Add Special > Tangent to Circle > Point to Circle.

constexpr int kTangentPointToCircle = 291;
bool lineAdded() { return Drawing_Counts.inUse(yv::kLineClass) == 1; }
bool lineAddedAndWaiting() { return lineAdded() && pointerWaits(); }

void tangentRun() {
  static constexpr Stage kStages[] = {
      {always,
       [] {
         // A circle of radius 60 about client (200, 200); the start point 100
         // to its right gives the tangent to the point 36 right, 48 up.
         const int centre = pointAt(200, 200);
         yv::test::makeCircle(centre, pointAt(260, 200));
         report("expectedTangent", modelText(300, 200) + modelText(236, 152));
         lastPoints() = livePoints();
         yv::test::answerDialogBox(kDlgOkId);  // the method list, at the end
         yv::test::postMenuCommand(kTangentPointToCircle);
       }},
      {pointerWaits, [] { yv::test::clickInDrawingWindow(300, 200, kLeftButton); }},
      {changedAndWaiting, [] { yv::test::clickInDrawingWindow(236, 152, kLeftButton); }},
      {lineAddedAndWaiting, [] { yv::test::clickInDrawingWindow(400, 400, kRightButton); }},
      {programIdle,
       [] {
         int p1 = 0, p2 = 0;
         Get_Line_Points(Drawing_Counts.highest(yv::kLineClass), p1, p2);
         double x[2], y[2], z[2];
         Get_Point_Xyz(std::abs(p1), x[0], y[0], z[0]);
         Get_Point_Xyz(p2, x[1], y[1], z[1]);
         const auto r = frametest::hundredths;
         report("tangent", r(x[0]) + "," + r(y[0]) + "," + r(z[0]) + ";" + r(x[1]) + "," + r(y[1]) +
                               "," + r(z[1]) + ";");
         report("tangentPicture",
                yv::test::drawingWindowDifference(reference("tangent_point_to_circle.png")));
         leave();
       }},
  };
  yv::test::runWhenIdle([] { runStages(kStages); });
}

class PointAddRun : public frametest::ProgramRunBase {};

TEST_F(PointAddRun, TangentFromAPointToACircle) {
  EXPECT_EXIT(run({"yorvane"}, tangentRun), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("tangent")) << "the run did not reach the tangent";
  EXPECT_EQ(r.at("tangent"), r.at("expectedTangent"));
  EXPECT_EQ(r.at("tangentPicture"), "");
}

TEST_F(PointAddRun, AddByClicksThenAtACrossingThenZZeroAndUndo) {
  EXPECT_EXIT(run({"yorvane"}, pointsRun), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("undone")) << "the run did not reach the undo";
  EXPECT_EQ(r.at("built"), "");
  EXPECT_EQ(r.at("added"), r.at("expectedAdded"));
  EXPECT_EQ(r.at("picture"), "");
  EXPECT_EQ(r.at("crossing"), r.at("expectedCrossing"));
  // The heights are 0 after Z Zero and come back with the undo.
  std::string flat = r.at("raised");
  for (const char* from : {",500;", ",-250;"})
    flat.replace(flat.find(from), std::string(from).size(), ",0;");
  EXPECT_EQ(r.at("flattened"), flat);
  EXPECT_EQ(r.at("undone"), r.at("raised"));
}

}  // namespace
