// Symbol > Create Symbols... in the running program, headless: "Draw a
// symbol on the grid" chosen, the cell of "#" clicked twice in the palette
// (the same symbol: drawn on the grid), three points clicked on the grid
// (a move and two lines), Escape and Escape again to end the drawing (the
// words stored: the origin and the width clicked, no connection point), a
// right click in the palette to end the editor, and the file written back.
// The words the clicks gathered are checked, that the symbol holds them in
// the image and in the file on disk, and that the run left the output
// area, the pen and the pick mode as it found them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "bridge/panel_input.h"
#include "bridge/panel_records.h"
#include "console/output_areas.h"
#include "console/prompt_form.h"
#include "graphics/input_state.h"
#include "graphics/viewports.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"
#include "shell/tests/symbol_editor_run_steps.h"
#include "symbols/symbol_definition_text.h"
#include "symbols/symbol_editor.h"
#include "symbols/symbol_editor_grid.h"
#include "symbols/symbol_file_format.h"

namespace {

using frametest::report;
using frametest::runStages;
using frametest::Stage;
using ::testing::ExitedWithCode;

constexpr int kCreateSymbols = 480, kExitCommand = 185;
constexpr int kLeftButton = 1, kRightButton = 2;
constexpr int kOnGrid = 3;
constexpr char kSymbol = '#';
// The three points of the strokes, then the origin and the width line
// asked once the strokes are stored.
constexpr int kPoints[5][2] = {{20, 20}, {60, 20}, {60, 60}, {20, 20}, {80, 20}};

int g_waits = 0;

// Palette waits: the symbol twice (picked, then picked as the second
// symbol), then a right click that ends the editor.
void actInPalette(const Screen_Panel& p) {
  const int wait = ++g_waits;
  if (wait > 3) return;
  frametest::clickPaletteCell(p, kSymbol, wait <= 2 ? kLeftButton : kRightButton);
}

bool always() { return true; }

bool pointerWaits() {
  return Input_State.waitingForLocator != 0 && yv::test::dialogStepsLeft() == 0;
}

// The client pixel of a grid point (grid steps times 10).
void clickGrid(int k) {
  Select_Output_Area(yv::area::kDrawingArea);
  int dx = 0, dy = 0;
  yv::symbol_editor::gridToDevice(yv::symbol_editor::gridPlace(), kPoints[k][0], kPoints[k][1], dx,
                                  dy);
  int vx = 0, vy = 0, w = 0, h = 0;
  get_viewport_rect(1, vx, vy, w, h);
  yv::test::clickInDrawingWindow(vx + dx, h - 1 - dy);
}

std::string g_words;
int g_clicked = 0;

void start() {
  g_waits = 0;
  report("before", frametest::surroundings());
  yv::test::setPanelWaitHook(actInPalette);
  yv::test::chooseInDialog(kOnGrid);
  yv::test::postMenuCommand(kCreateSymbols);
}
void click() { clickGrid(g_clicked++); }
bool clickedAndWaits() { return g_clicked == 3 && pointerWaits(); }
bool oneMoreWaits() { return g_clicked < 3 && pointerWaits(); }

void endDrawing() {
  for (const int word : Symbol_Definition_Buffer.words)
    g_words += std::to_string(yv::lowHalf(word)) + "," + std::to_string(yv::highHalf(word)) + ";";
  report("words", g_words);
  yv::test::chooseInDialog(0);                    // the choice that Escape offers: none
  yv::test::clickInDialog(yv::prompt_form::kNo);  // no connection point
  yv::test::clickInDialog(yv::prompt_form::kOk);  // the file written back
  yv::test::keyInDrawingWindow(yv::test::DrawingKey::escape);
}

// Once the strokes are stored the origin and the width are clicked: the
// origin is asked with the two answers still queued, the width once the
// connection question took the first.
bool waitsWith(int steps) {
  return Input_State.waitingForLocator != 0 && yv::test::dialogStepsLeft() == steps;
}
bool originWaits() { return waitsWith(2); }
bool widthWaits() { return waitsWith(1); }
void clickMetric() { clickGrid(g_clicked++); }
// The file's question answered; the file is written once the command loop
// is idle again.
bool editorEnded() {
  return g_waits >= 3 && Input_State.waitingForLocator == 0 && yv::test::dialogStepsLeft() == 0;
}

void leave() {
  yv::test::setPanelWaitHook(nullptr);
  report("waits", g_waits);
  report("after", frametest::surroundings());
  const int symbol = kSymbol - 31;
  report("held", frametest::symbolWords(Symbol_File_Image, symbol));
  report("saved", frametest::savedSymbolWords(symbol));
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

void editorRun() {
  static constexpr Stage kStages[] = {
      {always, start},
      {oneMoreWaits, click},
      {oneMoreWaits, click},
      {oneMoreWaits, click},
      {clickedAndWaits, endDrawing},
      {originWaits, clickMetric},
      {widthWaits, clickMetric},
      {editorEnded, [] { yv::test::runWhenIdle(leave); }},
  };
  yv::test::runWhenIdle([] { runStages(kStages); });
}

class SymbolEditorRun : public frametest::ProgramRunBase {};

TEST_F(SymbolEditorRun, ASymbolDrawnOnTheGridByClicksGathersItsWords) {
  EXPECT_EXIT(run({"yorvane"}, editorRun), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("words")) << "the grid did not take the clicks";
  const int move = yv::symbol_editor::kMoveOffset;
  EXPECT_EQ(r.at("words"), std::to_string(200 + move) + ",200;600,200;600,600;");
  ASSERT_TRUE(r.count("waits")) << "the editor did not end";
  EXPECT_EQ(r.at("waits"), "3");
  EXPECT_EQ(r.at("held"), r.at("words")) << "the symbol holds the words gathered";
  EXPECT_EQ(r.at("saved"), r.at("words")) << "the file on disk holds them";
  EXPECT_EQ(r.at("after"), r.at("before")) << "area, pick mode, pen";
}

}  // namespace
