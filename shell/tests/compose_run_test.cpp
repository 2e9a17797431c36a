// File > Compose Drawing in the running program, headless: PLANS.DTA holds
// two sub-drawings, GROUND (a house front 100 by 80) and ROOF (a box 60 by
// 40), written by the store writer. The run chooses the compose command
// from the menu, takes the first paper at a sheet of 297 by 210, and places
// GROUND by clicks on the sheet (pointed at, then moved), then ROOF at
// half its size (pointed at, rescaled, pointed at again). Draw > Drawing then draws the
// sheet with both placements, compared with a reference picture. The run
// ends the process, so it runs in a death test; what it saw goes to a
// report file.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "base/fixed_text.h"
#include "console/prompt_form.h"
#include "console/prompt_line.h"
#include "database/clear_drawing.h"
#include "database/store_chain.h"
#include "database/store_directory.h"
#include "database/store_file.h"
#include "database/store_open.h"
#include "database/sub_drawing_table.h"
#include "files/drawing_entities.h"
#include "files/drawing_chain.h"
#include "graphics/input_state.h"
#include "graphics/viewports.h"
#include "graphics/world_coordinates.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "gui/repeated_test_step.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kComposeDrawing = 176, kDrawDrawing = 679, kExitCommand = 185;
// The choices after one placement, and after the placing.
constexpr int kMove = 3, kChangeScale = 2, kPlaceAnother = 1;

std::string& folder() {
  static std::string f;
  return f;
}
std::string partsStore() { return folder() + "/PLANS.DTA"; }
std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }

bool dialogsDone() { return yv::test::dialogStepsLeft() == 0; }

// The clicks on the sheet, in sheet units, each given once the program
// waits for the pointer with the dialogs before it answered (the sheet
// size prompt takes a point too: it is answered by typing).
struct Sheet_Clicks {
  double points[4][2] = {{150, 100}, {20, 30}, {100, 100}, {200, 120}};
  int dialogsLeft[4] = {12, 11, 6, 3};  // a typed answer is two steps: the keys, then Enter
  int count = 4, next = 0;
};
Sheet_Clicks& clicks() {
  static Sheet_Clicks c;
  return c;
}

bool clickWhenWaiting() {
  Sheet_Clicks& c = clicks();
  if (c.next >= c.count) return true;
  // Each wait is told by the dialog steps left, which differ from one
  // click to the next: a wait that follows the last click at once (the
  // program answering its dialogs between two polls) still gets its own.
  if (Input_State.waitingForLocator == 0 || yv::test::dialogStepsLeft() != c.dialogsLeft[c.next])
    return false;
  int dx = 0, dy = 0, vx = 0, vy = 0, w = 0, h = 0;
  World_To_Device(c.points[c.next][0], c.points[c.next][1], dx, dy);
  get_viewport_rect(1, vx, vy, w, h);
  ++c.next;
  yv::test::clickInDrawingWindow(dx + vx, h - 1 - dy);
  return false;
}

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

void reportPlacement(int k) {
  using namespace yv::composition;
  const Sub_Drawing_Placement& p = Sub_Drawing_Table.placements[k];
  const std::string key = "placement" + std::to_string(k);
  report(key + "name", yv::usedText(p.name));
  report(key + "x", static_cast<int>(std::lround(p.values[kOffsetX])));
  report(key + "y", static_cast<int>(std::lround(p.values[kOffsetY])));
  report(key + "scale", static_cast<int>(std::lround(10 * std::fabs(p.values[kScale]))));
}

void drawTheSheet() {
  report("placements", Sub_Drawing_Table.count);
  report("holds", yv::composition::holdsComposition() ? 1 : 0);
  report("clicksLeft", clicks().count - clicks().next);
  for (int k = 1; k <= Sub_Drawing_Table.count; ++k) reportPlacement(k);
  yv::test::postMenuCommand(kDrawDrawing);
  yv::test::runWhenIdle([] {
    report("picture", yv::test::drawingWindowDifference(reference("compose_sheet.png")));
    leave();
  });
}

void compose() {
  yv::resetPromptLine();
  yv::test::chooseInDialog(1);                        // the paper: the first
  yv::test::answerInDialog("297,210");                // the sheet's width and height
  yv::test::answerInDialog(partsStore());             // the store of the first placement
  yv::test::chooseInDialog(1);                        // GROUND
  yv::test::chooseInDialog(kMove);                    // pointed at (150, 100): move it
  yv::test::chooseInDialog(0);                        // moved to (20, 30): keep it
  yv::test::chooseInDialog(kPlaceAnother);            // another placement
  yv::test::answerInDialog(partsStore());             // from the same store
  yv::test::chooseInDialog(2);                        // ROOF
  yv::test::chooseInDialog(kChangeScale);             // pointed at (100, 100): rescale it
  yv::test::answerInDialog("2");                      // half its size
  yv::test::chooseInDialog(0);                        // pointed at (200, 120): keep it
  yv::test::chooseInDialog(0);                        // no more placements
  yv::test::clickInDialog(yv::prompt_form::kCancel);  // no pen labels
  yv::test::postMenuCommand(kComposeDrawing);
  yv::test::runUntilDone(5, clickWhenWaiting);
  frametest::runWhen(dialogsDone, [] { yv::test::runWhenIdle(drawTheSheet); });
}

// Writes the drawing in memory as the named sub-drawing of the store.
void saveAs(const std::string& name) {
  Store_File_State.writeIntent = 1;
  int st = 0;
  Open_Store(yv::fixedField(partsStore(), 256), 1, st);
  int first = 0;
  std::string n = yv::fixedField(name, 32);
  Store_Directory(first, 1, n, 0);
  Set_Store_Word_Pos(0);
  Write_Drawing_U(st, 1);
  Close_Store(1);
  report("saved" + name, first > 0 && st == 0 ? 1 : 0);
  Clear_Drawing(0);
}

void outline(const std::initializer_list<std::pair<double, double>>& corners) {
  int st = 0, first = 0, last = 0;
  for (const auto& [x, y] : corners) {
    const int p = yv::drawing::newPointRecord(x, y, 0, st);
    if (first == 0) first = p;
    if (last != 0) yv::drawing::newLineRecord(last, p, 3, 1, st);
    last = p;
  }
  yv::drawing::newLineRecord(last, first, 3, 1, st);
}

void makeStore() {
  Init_New_Store(0);
  int st = 0;
  Open_Store(yv::fixedField(partsStore(), 256), 2, st);
  Close_Store(1);
  Clear_Drawing(0);
  outline({{0, 0}, {100, 0}, {100, 50}, {50, 80}, {0, 50}});
  saveAs("GROUND");
  outline({{0, 0}, {60, 0}, {60, 40}, {0, 40}});
  saveAs("ROOF");
  yv::composition::resetTable();
  yv::composition::markComposition(false);
  yv::test::runWhenIdle(compose);
}

class ComposeRun : public frametest::ProgramRunBase {};

TEST_F(ComposeRun, SubDrawingsArePlacedMovedAndRescaledByClicks) {
  folder() = root() + "/run";
  std::filesystem::create_directories(folder());
  EXPECT_EXIT(run({"yorvane"}, [] { yv::test::runWhenIdle(makeStore); }), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("placements")) << "the run did not come back from the compose command";
  EXPECT_EQ(r.at("savedGROUND"), "1");
  EXPECT_EQ(r.at("savedROOF"), "1");
  EXPECT_EQ(r.at("placements"), "2");
  EXPECT_EQ(r.at("holds"), "1");
  EXPECT_EQ(r.at("clicksLeft"), "0");
  EXPECT_EQ(r.at("placement1name"), "GROUND");
  EXPECT_EQ(r.at("placement1x"), "20");
  EXPECT_EQ(r.at("placement1y"), "30");
  EXPECT_EQ(r.at("placement1scale"), "10");
  EXPECT_EQ(r.at("placement2name"), "ROOF");
  EXPECT_EQ(r.at("placement2x"), "200");
  EXPECT_EQ(r.at("placement2y"), "120");
  EXPECT_EQ(r.at("placement2scale"), "20");
  ASSERT_TRUE(r.count("picture")) << "the run did not come back from Draw > Drawing";
  EXPECT_EQ(r.at("picture"), "");
}

}  // namespace
