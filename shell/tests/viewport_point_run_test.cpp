// Reading a point in the viewport under the pointer, in the running program,
// headless: two viewports side by side with views of their own, Point > Add
// while the left one is current, and a click in the right one. The point is
// read in the right viewport's view, and that viewport becomes current. The
// run ends the process, so it runs in a death test; what it saw goes to a
// report file.
#include <gtest/gtest.h>

#include <string>

#include "attributes/viewport_layouts.h"
#include "console/output_areas.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "display/view_history.h"
#include "display/view_tables.h"
#include "display/viewport_layout.h"
#include "graphics/input_state.h"
#include "graphics/viewports.h"
#include "graphics/world_coordinates.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "shell/tests/live_lines.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"

namespace {

using frametest::report;
using frametest::runStages;
using frametest::Stage;
using ::testing::ExitedWithCode;

constexpr int kPointAdd = 252, kExitCommand = 185;
constexpr int kLeftButton = 1, kRightButton = 2;
constexpr int kSideBySide = 2;  // the layout of two viewports side by side
constexpr int kLeftWindow = 12, kRightWindow = 13;

bool always() { return true; }
bool pointerWaits() { return Input_State.waitingForLocator != 0; }
bool programIdle() { return Input_State.waitingForLocator == 0; }

int pointCount() { return Drawing_Counts.highest(yv::kPointClass); }
int& pointsBefore() {
  static int n = 0;
  return n;
}
bool pointAddedAndWaiting() { return pointCount() > pointsBefore() && pointerWaits(); }

std::string hundredths(double x, double y) {
  return frametest::hundredths(x) + "," + frametest::hundredths(y);
}

// The client point at the middle of a viewport's window.
void middleOf(int window, int& cx, int& cy) {
  int x = 0, y = 0, w = 0, h = 0;
  get_viewport_rect(window, x, y, w, h);
  cx = x + w / 2 + 7;
  cy = y + h / 2 - 5;
}

// The model point of a client point in a viewport's own view.
std::string modelIn(int window, int cx, int cy) {
  const int kept = Viewport_Output_State.currentWindow;
  Select_Output_Area(window);
  int x = 0, y = 0, w = 0, h = 0;
  get_viewport_rect(window, x, y, w, h);
  double mx = 0, my = 0;
  Device_To_World(cx - x, y + h - 1 - cy, mx, my);
  Select_Output_Area(kept);
  return hundredths(mx, my);
}

void pointRun() {
  static constexpr Stage kStages[] = {
      {always,
       [] {
         // A drawing to lay out: the layout refuses an empty one.
         yv::test::makePoint(10.0, 10.0);
         Select_Viewport_Layout(kSideBySide);
         // The right viewport gets a view of its own: shifted and zoomed in.
         Select_Output_Area(kRightWindow);
         double x0 = 0, y0 = 0, scale = 0, angle = 0;
         Get_2D_View(x0, y0, scale, angle);
         Set_2D_View(x0 + 37.0, y0 - 11.0, scale * 2.5, 0.0);
         Save_Viewport_State();
         Select_Output_Area(kLeftWindow);
         report("startWindow", Viewport_Output_State.currentWindow);
         int cx = 0, cy = 0;
         middleOf(kRightWindow, cx, cy);
         report("expected", modelIn(kRightWindow, cx, cy));
         report("leftReading", modelIn(kLeftWindow, cx, cy));
         pointsBefore() = pointCount();
         yv::test::postMenuCommand(kPointAdd);
       }},
      {pointerWaits,
       [] {
         int cx = 0, cy = 0;
         middleOf(kRightWindow, cx, cy);
         yv::test::clickInDrawingWindow(cx, cy, kLeftButton);
       }},
      {pointAddedAndWaiting,
       [] {
         double x = 0, y = 0, z = 0;
         Get_Point_Xyz(pointCount(), x, y, z);
         report("read", hundredths(x, y));
         report("window", Viewport_Output_State.currentWindow);
         yv::test::clickInDrawingWindow(5, 5, kRightButton);
       }},
      {programIdle,
       [] {
         yv::test::clearDialogScript();
         yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
         yv::test::postMenuCommand(kExitCommand);
       }},
  };
  runStages(kStages);
}

class ViewportPointRun : public frametest::ProgramRunBase {};

TEST_F(ViewportPointRun, AClickInTheOtherViewportIsReadInItsViewAndMakesItCurrent) {
  EXPECT_EXIT(run({"yorvane"}, pointRun), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("read")) << "no point was added";
  EXPECT_EQ(r.at("startWindow"), std::to_string(kLeftWindow));
  EXPECT_NE(r.at("expected"), r.at("leftReading")) << "the two views differ";
  EXPECT_EQ(r.at("read"), r.at("expected"));
  EXPECT_EQ(r.at("window"), std::to_string(kRightWindow));
}

}  // namespace
