// Stored views in the running program, headless: View > Store View with a
// typed name, the view turned by View > Rotate, then View > Recall View
// through the list brings the stored view back, the drawing area as before
// the turn. The run ends the process,
// so it runs in a death test; what it saw goes to a report file.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "base/fixed_text.h"
#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "database/tests/entity_makers.h"
#include "display/stored_views.h"
#include "display/view_history.h"
#include "graphics/view_window.h"
#include "gui/application_dialogs.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "shell/tests/program_run.h"
#include "shell/tests/view_words.h"

namespace {

using frametest::report;
using frametest::viewWords;
using ::testing::ExitedWithCode;

constexpr int kExitCommand = 185;
constexpr int kViewRotate = 537, kRecallView = 542, kStoreView = 543;
// The recall list: the previous and the first view, then the names.
constexpr int kFirstNamePosition = 3;

std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }

// Two lines across the middle of the window.
void buildDrawing() {
  const View_Window_Record& w = View_Window_State;
  const double cx = (w.worldXMin + w.worldXMax) / 2, cy = (w.worldYMin + w.worldYMax) / 2;
  const double d = (w.worldXMax - w.worldXMin) / 4;
  int line = 0, status = 0;
  Add_Line_By_Coordinates(cx - d, cy, 0.0, cx + d, cy, 0.0, line, status);
  Add_Line_By_Coordinates(cx, cy - d, 0.0, cx, cy + d, 0.0, line, status);
}

void leave() {
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

class StoredViewsRun : public frametest::ProgramRunBase {};

TEST_F(StoredViewsRun, StoreTurnAndRecallThroughTheMenus) {
  EXPECT_EXIT(
      run({"yorvane"},
          [] {
            yv::test::runWhenIdle([] {
              buildDrawing();
              report("start", viewWords());
              yv::test::chooseInDialog(1);  // the first (empty) position
              yv::test::answerInDialog("NORTH");
              yv::test::postMenuCommand(kStoreView);
              yv::test::runWhenIdle([] {
                report("name",
                       std::string(yv::trimmedRight(Stored_View_Table.slots[1].name.view())));
                yv::test::answerInDialog("30");  // the angle the rotation asks
                yv::test::postMenuCommand(kViewRotate);
                yv::test::runWhenIdle([] {
                  report("turned", viewWords());
                  report("turnedPicture",
                         yv::test::drawingWindowDifference(reference("stored_view_turned.png")));
                  yv::test::chooseInDialog(kFirstNamePosition);
                  yv::test::postMenuCommand(kRecallView);
                  yv::test::runWhenIdle([] {
                    report("recalled", viewWords());
                    report("recalledPicture", yv::test::drawingWindowDifference(
                                                  reference("stored_view_recalled.png")));
                    report("answersLeft", yv::test::dialogStepsLeft());
                    leave();
                  });
                });
              });
            });
          }),
      ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("recalled")) << "the run did not reach View > Recall View";
  EXPECT_EQ(r.at("name"), "NORTH");
  EXPECT_NE(r.at("turned"), r.at("start")) << "View > Rotate changed the view";
  EXPECT_EQ(r.at("recalled"), r.at("start"));
  EXPECT_EQ(r.at("turnedPicture"), "");
  EXPECT_EQ(r.at("recalledPicture"), "");
  EXPECT_EQ(r.at("answersLeft"), "0");
}

}  // namespace
