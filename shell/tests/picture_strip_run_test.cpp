// Draw > Hidden Line in the running program, headless: the picture strip
// comes up across the top of the main window with the bars and the menu bar
// put away, and its OK button brings them back. The run ends the process,
// so it runs in a death test; what it saw goes to a report file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "gui/main_layout.h"
#include "gui/menu_test_input.h"
#include "gui/picture_strip.h"
#include "gui/picture_strip_test_input.h"
#include "gui/window_table.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kHiddenLine = 665, kExitCommand = 185;

std::string barsShown() {
  std::string s;
  for (bool shown : {guiMenuToolbarShown(), guiStatusLine2Shown(), guiSideToolbarShown()})
    s += shown ? '1' : '0';
  return s;
}

// Where the bars and the drawing window are: "x,y,width,height" each, in
// pixels.
std::string layout() {
  std::string s;
  const Gui_Bar* bars[] = {&Main_Layout.menuToolbar, &Main_Layout.statusLine2,
                           &Main_Layout.textWindow, &Main_Layout.sideToolbar,
                           &Main_Layout.statusBox};
  std::vector<int> indices;
  for (const Gui_Bar* b : bars) indices.push_back(b->index);
  indices.push_back(Main_Layout.drawingWindow);
  for (int index : indices) {
    int x = 0, y = 0, w = 0, h = 0;
    gxWindowPosition(index, x, y);
    gxWindowSize(index, w, h);
    s += std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(w) + "," +
         std::to_string(h) + " ";
  }
  return s;
}

void reportState(const std::string& when) {
  report(when + "Layout", layout());
  report(when + "Strip", Picture_Strip.up);
  report(when + "Bars", barsShown());
  // The menu bar is there when it has the item at all, greyed or not.
  report(when + "Menu", yv::test::mainMenuItemOffered(kHiddenLine) >= 0 ? 1 : 0);
}

void pressOk() {
  const bool clicked = yv::test::clickPictureStripButton(yv::picture_strip::kOkButton);
  report("okButton", clicked ? 1 : 0);
  if (!clicked) {
    yv::test::postMenuCommand(kExitCommand);
    return;
  }
  frametest::runWhen([] { return Picture_Strip.up == 0; },
                     [] {
                       reportState("after");
                       yv::test::postMenuCommand(kExitCommand);
                     });
}

void hiddenLineThenOk() {
  yv::test::runWhenIdle([] {
    reportState("before");
    yv::test::clickInDialog(kDlgOkId);  // the options as they are
    report("chosen", yv::test::chooseMainMenuItem(kHiddenLine) ? 1 : 0);
    frametest::runWhen([] { return Picture_Strip.up != 0; },
                       [] {
                         reportState("during");
                         pressOk();
                       });
  });
}

class PictureStripRun : public frametest::ProgramRunBase {};

TEST_F(PictureStripRun, HiddenLinePutsUpTheStripAndOkTakesItDown) {
  EXPECT_EXIT(run({"yorvane"}, hiddenLineThenOk), ExitedWithCode(0), "");
  const auto seen = reported();
  ASSERT_TRUE(seen.count("afterStrip")) << "the run did not come back from the strip";
  EXPECT_EQ(seen.at("chosen"), "1");
  EXPECT_EQ(seen.at("beforeStrip"), "0");
  EXPECT_EQ(seen.at("duringStrip"), "1");
  EXPECT_EQ(seen.at("duringBars"), "000");
  EXPECT_EQ(seen.at("duringMenu"), "0");
  EXPECT_EQ(seen.at("okButton"), "1");
  EXPECT_EQ(seen.at("afterStrip"), "0");
  EXPECT_EQ(seen.at("afterBars"), seen.at("beforeBars"));
  EXPECT_EQ(seen.at("afterLayout"), seen.at("beforeLayout"));
  EXPECT_EQ(seen.at("afterMenu"), "1");
  EXPECT_EQ(seen.at("beforeMenu"), "1");
}

}  // namespace
