// Symbol > View Symbols in the running program, headless: the letter "A" of
// the shipped font (ASCIISYM) is clicked in the palette and shown drawn
// from its stroke definition over the dot grid with its origin, advance and
// width marks; a right click in the palette ends the view. The picture is
// compared with a reference picture.
#include <gtest/gtest.h>

#include <string>

#include "bridge/panel_input.h"
#include "bridge/panel_records.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kViewSymbols = 481, kExitCommand = 185;
constexpr int kLeftButton = 1, kRightButton = 2;

std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }

int g_waits = 0;

// The first wait of the palette: the user clicks "A"; the second, with the
// letter shown: the picture is looked at and a right click ends the view.
void actInPalette(const Screen_Panel& p) {
  const int wait = ++g_waits;
  if (wait > 2) return;
  if (wait == 2)
    report("shown", yv::test::drawingWindowDifference(reference("symbol_view_letter.png")));
  int row = 0, column = 0;
  Cell_Position(p, wait == 1 ? 'A' - 32 : 0, row, column);
  yv::test::clickInDrawingWindow(p.x + column * p.cellWidth + p.cellWidth / 2,
                                 p.y + p.titleHeight + row * p.cellHeight + p.cellHeight / 2,
                                 wait == 1 ? kLeftButton : kRightButton);
}

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

void viewALetter() {
  yv::test::runWhenIdle([] {
    g_waits = 0;
    yv::test::setPanelWaitHook(actInPalette);
    yv::test::postMenuCommand(kViewSymbols);
    frametest::runWhen([] { return g_waits >= 2; },
                       [] {
                         yv::test::runWhenIdle([] {
                           yv::test::setPanelWaitHook(nullptr);
                           report("waits", g_waits);
                           leave();
                         });
                       });
  });
}

class SymbolViewRun : public frametest::ProgramRunBase {};

TEST_F(SymbolViewRun, AClickedLetterIsShownFromItsStrokesOverTheGrid) {
  EXPECT_EXIT(run({"yorvane"}, viewALetter), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("shown")) << "the palette did not come back with the letter shown";
  EXPECT_EQ(r.at("shown"), "");
  EXPECT_EQ(r.at("waits"), "2");
}

}  // namespace
