// Surface > Add Rational B-spline Surface in the running program, headless:
// the New Surface dialog answered (order w 2, rows of two points), four rows
// of points given, the input ended; then Edit > Undo takes the surface and
// its points away in one step. The surface drawn is compared with its
// picture. The run ends the process, so it runs in a
// death test; what it saw goes to a report file.
#include <gtest/gtest.h>

#include <string>

#include "database/records.h"
#include "console/point_input.h"
#include "database/entity_class.h"
#include "display/view_transforms.h"
#include "geometry/nurbs_commands.h"
#include "geometry/nurbs_records.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/drawing_test_input.h"
#include "gui/idle_test_step.h"
#include "gui/message_boxes.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/program_run.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kAddSurface = 412, kEditUndo = 186, kExitCommand = 185;
constexpr int kEndedStatus = 4;
// The net's four rows of two points, in client pixels: across the window,
// the middle rows bent, so that the surface fills the picture.
constexpr int kNet[8][2] = {{200, 200}, {200, 600}, {450, 140}, {450, 540},
                            {700, 140}, {700, 540}, {950, 200}, {950, 600}};

void reportCounts(const std::string& when) {
  report(when, std::to_string(Drawing_Counts.inUse(yv::kPlaneClass)) + " planes " +
                   std::to_string(Drawing_Counts.inUse(yv::kPointClass)) + " points");
}

std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }

void script() {
  yv::test::runWhenIdle([] {
    reportCounts("before");
    yv::test::typeInDialog(yv::nurbs::kNewOrderW, "2");
    yv::test::typeInDialog(yv::nurbs::kNewNetSize, "2");
    yv::test::clickInDialog(yv::nurbs::kNewOk);
    for (const auto& c : kNet) {
      double x = 0, y = 0;
      frametest::clientToModel(c[0], c[1], x, y);
      yv::queuePointAnswer({0, x, y, 0, 1});
    }
    yv::queuePointAnswer({0, 0, 0, 0, kEndedStatus});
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
