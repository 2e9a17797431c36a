// The grid switched in the running program, headless, from the "SNAP"
// button of status line 1's toolbox: a click switches the grid on and draws
// it over the drawing (dots on every spacing, a cross on every tenth line),
// a second click switches it off and takes it away to the last pixel, and
// with the grid on again Line > Add lands its clicks on the grid. The run
// ends the process, so it runs in a death test; what it saw goes to a
// report file.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "database/entity_class.h"
#include "database/records.h"
#include "graphics/grid_state.h"
#include "graphics/input_state.h"
#include "gui/application_dialogs.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/live_lines.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"
#include "shell/toolbox_model.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kLineAdd = 283, kExitCommand = 185;
constexpr int kRightButton = 2;
constexpr double kSpacing = 10.0;  // the grid spacing of a new drawing
// The line's clicks, a few pixels off the grid's points.
constexpr int kClicks[2][2] = {{103, 97}, {248, 164}};

std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }

// The "SNAP" button on status line 1's toolbox.
const ToolboxButton* snapButton() {
  for (const Toolbox& t : Toolbox_Model.toolboxes)
    if (t.title && *t.title == "Menu Toolbar")
      for (const ToolboxButton& b : t.buttons)
        if (b.command == kSnapCommand) return &b;
  return nullptr;
}

// A click on the button, each a few pixels from the one before (clicks on
// one spot in quick succession would make a double click); then the pointer
// goes back to the drawing, where the button's tip does not hold it.
void clickSnap() {
  static int click = 0;
  const ToolboxButton* b = snapButton();
  const int offset = (click++ % 3 - 1) * 5;
  yv::test::clickInWindow(b->window, b->width / 2 + offset, b->height / 2);
  yv::test::moveInDrawingWindow(600, 400);
}

std::vector<unsigned> g_before;  // the drawing window before the grid went on

std::vector<unsigned> pixelsNow() {
  int w = 0, h = 0;
  return yv::test::drawingWindowPixels(w, h);
}

// The line the two clicks give on the grid.
std::string expectedLine() {
  const auto onGrid = [](double v) { return std::round(v / kSpacing) * kSpacing; };
  std::string text;
  for (int i = 0; i < 2; ++i) {
    double x = 0, y = 0;
    frametest::clientToModel(kClicks[i][0], kClicks[i][1], x, y);
    text += frametest::hundredths(onGrid(x)) + "," + frametest::hundredths(onGrid(y));
    text += i == 0 ? ">" : ";";
  }
  return text;
}

bool pointerWaits() { return Input_State.waitingForLocator != 0; }
bool lineStoredAndWaiting() { return Drawing_Counts.inUse(yv::kLineClass) == 1 && pointerWaits(); }
bool programIdle() { return Input_State.waitingForLocator == 0; }

void addLineOnTheGrid() {
  using frametest::Stage;
  static constexpr Stage kStages[] = {
      {pointerWaits, [] { yv::test::clickInDrawingWindow(kClicks[0][0], kClicks[0][1]); }},
      {pointerWaits, [] { yv::test::clickInDrawingWindow(kClicks[1][0], kClicks[1][1]); }},
      {lineStoredAndWaiting,
       [] { yv::test::clickInDrawingWindow(300, 300, kRightButton); }},  // ends the chain
      {pointerWaits,
       [] { yv::test::clickInDrawingWindow(300, 300, kRightButton); }},  // ends the command
      {programIdle,
       [] {
         report("line", frametest::liveLinesText());
         yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
         yv::test::postMenuCommand(kExitCommand);
       }},
  };
  yv::test::postMenuCommand(kLineAdd);
  frametest::runStages(kStages);
}

void gridRun() {
  yv::test::runWhenIdle([] {
    report("button", snapButton() != nullptr ? 1 : 0);
    report("expectedLine", expectedLine());
    g_before = pixelsNow();
    clickSnap();
    yv::test::runWhenIdle([] {
      report("modeOn", Grid_State.mode);
      report("pictureOn", yv::test::drawingWindowDifference(reference("grid_switched_on.png")));
      clickSnap();
      yv::test::runWhenIdle([] {
        report("modeOff", Grid_State.mode);
        report("takenAway", pixelsNow() == g_before ? 1 : 0);
        clickSnap();
        yv::test::runWhenIdle([] {
          report("modeOnAgain", Grid_State.mode);
          addLineOnTheGrid();
        });
      });
    });
  });
}

class GridSwitchRun : public frametest::ProgramRunBase {};

TEST_F(GridSwitchRun, TheSnapButtonDrawsTheGridTakesItAwayAndPointsLandOnIt) {
  EXPECT_EXIT(run({"yorvane"}, gridRun), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("line")) << "the run did not end the line";
  EXPECT_EQ(r.at("button"), "1") << "status line 1's toolbox has the SNAP button";
  EXPECT_EQ(r.at("modeOn"), "1");
  EXPECT_EQ(r.at("pictureOn"), "");
  EXPECT_EQ(r.at("modeOff"), "-1");
  EXPECT_EQ(r.at("takenAway"), "1") << "the drawing window is as it was before";
  EXPECT_EQ(r.at("modeOnAgain"), "1");
  EXPECT_EQ(r.at("line"), r.at("expectedLine"));
}

}  // namespace
