// Draw > Points (Toggle) twice in the running program, headless: the first
// shows the point markers, the second hides them again, and neither asks
// anything. The run ends the process, so it runs in a death test; what it
// saw goes to a report file.
#include <gtest/gtest.h>

#include "graphics/pen_state.h"
#include "gui/application_dialogs.h"
#include "gui/idle_test_step.h"
#include "gui/message_boxes.h"
#include "gui/frame_test_input.h"
#include "shell/tests/program_run.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kExitCommand = 185;
constexpr int kPointsToggle = 670;

void leave() {
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

class DrawPointsRun : public frametest::ProgramRunBase {};

TEST_F(DrawPointsRun, PointsToggleTwiceShowsThenHidesTheMarkers) {
  EXPECT_EXIT(run({"yorvane"},
                  [] {
                    yv::test::runWhenIdle([] {
                      report("start", Pen_State.pointMarkers);
                      yv::test::postMenuCommand(kPointsToggle);
                      yv::test::runWhenIdle([] {
                        report("first", Pen_State.pointMarkers);
                        yv::test::postMenuCommand(kPointsToggle);
                        yv::test::runWhenIdle([] {
                          report("second", Pen_State.pointMarkers);
                          leave();
                        });
                      });
                    });
                  }),
              ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("second")) << "the run did not reach the second toggle";
  EXPECT_EQ(r.at("start"), "0");
  EXPECT_EQ(r.at("first"), "1");
  EXPECT_EQ(r.at("second"), "0");
}

}  // namespace
