// Surface > Add Rational B-spline Surface in the running program, headless:
// the New Surface dialog answered (order w 2, rows of two points), four rows
// of points clicked in the drawing window, the input ended with the right
// button; then Edit > Undo takes the surface and its points away in one
// step. The surface drawn is compared with its picture. The run ends the
// process, so it runs in a
// death test; what it saw goes to a report file.
#include <gtest/gtest.h>

#include <string>

#include "database/records.h"
#include "database/entity_class.h"
#include "display/view_transforms.h"
#include "geometry/nurbs_commands.h"
#include "geometry/nurbs_records.h"
#include "gui/application_dialogs.h"
#include "graphics/input_state.h"
#include "gui/dialog_script.h"
#include "gui/drawing_test_input.h"
#include "gui/idle_test_step.h"
#include "gui/message_boxes.h"
#include "gui/repeated_test_step.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/program_run.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kAddSurface = 412, kEditUndo = 186, kExitCommand = 185;
constexpr int kLeftButton = 1, kRightButton = 2;
// The net's four rows of two points, in client pixels: across the window,
// the middle rows bent, so that the surface fills the picture.
constexpr int kNet[8][2] = {{200, 200}, {200, 600}, {450, 140}, {450, 540},
                            {700, 140}, {700, 540}, {950, 200}, {950, 600}};
constexpr int kPointsClicked = 8;

void reportCounts(const std::string& when) {
  report(when, std::to_string(Drawing_Counts.inUse(yv::kPlaneClass)) + " planes " +
                   std::to_string(Drawing_Counts.inUse(yv::kPointClass)) + " points");
}

std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }

// The eight points of four rows of two, one click each time the program
// waits for the pointer, then the right button.
int clicksGiven = 0;
bool clickNextPoint() {
  if (Input_State.waitingForLocator == 0 || yv::test::dialogStepsLeft() != 0) return false;
  if (clicksGiven == kPointsClicked) {
    yv::test::clickInDrawingWindow(300, 300, kRightButton);
    return true;
  }
  const int i = clicksGiven++;
  yv::test::clickInDrawingWindow(kNet[i][0], kNet[i][1], kLeftButton);
  return false;
}

void script() {
  yv::test::runWhenIdle([] {
    reportCounts("before");
    yv::test::typeInDialog(yv::nurbs::kNewOrderW, "2");
    yv::test::typeInDialog(yv::nurbs::kNewNetSize, "2");
    yv::test::clickInDialog(yv::nurbs::kNewOk);
    clicksGiven = 0;
    yv::test::runUntilDone(5, clickNextPoint);
    yv::test::postMenuCommand(kAddSurface);
    yv::test::runWhenIdle([] {
      reportCounts("added");
      report("kind", Plane_Kind(1));
      report("picture", yv::test::drawingWindowDifference(reference("rational_surface.png")));
      yv::test::postMenuCommand(kEditUndo);
      yv::test::runWhenIdle([] {
        reportCounts("undone");
        yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
        yv::test::postMenuCommand(kExitCommand);
      });
    });
  });
}

class RationalSurfaceRun : public frametest::ProgramRunBase {};

TEST_F(RationalSurfaceRun, TheSurfaceAndItsPointsAreAddedAndOneUndoTakesThemAway) {
  EXPECT_EXIT(run({"yorvane"}, script), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("undone")) << "the run did not reach the undo";
  EXPECT_EQ(r.at("before"), "0 planes 0 points");
  EXPECT_EQ(r.at("added"), "1 planes 8 points");
  EXPECT_EQ(r.at("kind"), std::to_string(yv::nurbs::kSurfaceKind));
  EXPECT_EQ(r.at("picture"), "") << "the drawing differs from rational_surface.png";
  EXPECT_EQ(r.at("undone"), "0 planes 0 points");
}

}  // namespace
