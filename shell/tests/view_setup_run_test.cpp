// View > 3D Transformation in the running program, headless: the standard
// isometric view chosen from the list, the drawing area (its axes icon)
// compared with a reference picture of that view, with a line
// along each axis drawn. The run ends the process,
// so it runs in a death test; what it saw goes to a report file.
#include <gtest/gtest.h>

#include <string>

#include "database/point_operations.h"
#include "geometry/view_records.h"
#include "gui/application_dialogs.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "gui/message_boxes.h"
#include "shell/tests/program_run.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kExitCommand = 185;
constexpr int kView3DTransformation = 538;
constexpr int kIsometricEntry = 12;  // eye (D, D, D), up along z

class ViewSetupRun : public frametest::ProgramRunBase {};

TEST_F(ViewSetupRun, TheIsometricEntryShowsTheDrawingFromItsCorner) {
  EXPECT_EXIT(
      run({"yorvane"},
          [] {
            yv::test::runWhenIdle([] {
              // A line along x and one along y give the drawing its extents.
              const double ends[2][3] = {{100, 0, 0}, {0, 100, 0}};
              for (const auto& e : ends) {
                int line = 0, status = 0;
                Add_Line_By_Coordinates(0, 0, 0, e[0], e[1], e[2], line, status);
              }
              yv::test::answerDialogBox(kIsometricEntry);
              yv::test::postMenuCommand(kView3DTransformation);
              yv::test::runWhenIdle([] {
                const auto& t = View3D_State.View3D_Eye_Table;
                report("mode", View3D_State.viewportMode[1]);
                report("eyeEqual", t[yv::kEyeX][0] == t[yv::kEyeY][0] &&
                                           t[yv::kEyeY][0] == t[yv::kEyeZ][0] && t[yv::kEyeX][0] > 0
                                       ? 1
                                       : 0);
                // The zoom that follows the command is not built yet: the
                // redraw key shows the drawing in the new view.
                yv::test::postCharacter('@');
                yv::test::runWhenIdle([] {
                  report("picture", yv::test::drawingWindowDifference(std::string(YV_TEST_DATA) +
                                                                      "/view_setup_isometric.png"));
                  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
                  yv::test::postMenuCommand(kExitCommand);
                });
              });
            });
          }),
      ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("picture")) << "the run did not reach the picture";
  EXPECT_EQ(r.at("mode"), "1");
  EXPECT_EQ(r.at("eyeEqual"), "1");
  EXPECT_EQ(r.at("picture"), "");
}

}  // namespace
