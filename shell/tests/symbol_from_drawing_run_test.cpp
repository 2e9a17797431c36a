// Symbol > Create Symbols... in the running program, headless, on a drawing
// of three lines and an arc (a wall, a roof side and a quarter circle):
// "Define a symbol from the drawing" chosen, the cell of "$" clicked in the
// palette, the entities selected with a box (two corners and a click
// inside), the origin and the opposite corner of the symbol's box clicked,
// the text mode options taken as they stand where they are asked, no
// connection point, a label and a size value given; a right click in the
// palette ends the editor and the file is written back. Then Symbol > Add >
// Symbol String: the middle button in the palette to type the text, "$$$"
// typed, its point typed, and a right click in the palette that comes back
// ends the command.
// The symbol's label, size and words are checked in the file on disk, the
// run's surroundings against those it found, and the drawing area with the
// new symbols against a reference picture and the SVG of its redraw.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/fixed_text.h"
#include "bridge/panel_records.h"
#include "console/drawing_counts.h"
#include "console/messages.h"
#include "console/prompt_form.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/tests/entity_makers.h"
#include "graphics/input_state.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"
#include "shell/tests/svg_check.h"
#include "shell/tests/symbol_editor_run_steps.h"
#include "shell/tests/text_run_steps.h"
#include "symbols/symbol_classes.h"
#include "symbols/symbol_file_format.h"
#include "symbols/symbol_files.h"
#include "symbols/text_settings.h"

namespace {

using frametest::report;
using frametest::runStages;
using frametest::Stage;
using ::testing::ExitedWithCode;
constexpr auto always = frametest::always;

constexpr int kCreateSymbols = 480, kSymbolString = 440, kExitCommand = 185;
constexpr int kLeftButton = 1, kRightButton = 2, kMiddleButton = 3;
constexpr int kFromDrawing = 1, kWindowSelection = 2, kTypedEntryWord = 24;
constexpr int kTextModeOptions = 2191;
constexpr char kSymbol = '$';
constexpr char kLabel[] = "HOUSE";
constexpr char kSize[] = "2.5";
constexpr char kText[] = "$$$";
constexpr double kTextHeight = 40.0;

// Client pixels: the wall from (100, 300) up to (100, 200), the floor to
// (200, 300), the roof side from (100, 200) to (150, 150) and a quarter
// circle about (150, 200) from (200, 200) to (150, 150).
constexpr int kWallFoot[2] = {100, 300}, kWallTop[2] = {100, 200}, kFloorEnd[2] = {200, 300},
              kRidge[2] = {150, 150}, kArcCentre[2] = {150, 200}, kArcStart[2] = {200, 200};
// The selection box round them and a click inside it; the symbol's box from
// the wall's foot (its origin) up to the opposite corner.
constexpr int kBox[3][2] = {{80, 320}, {220, 130}, {150, 250}};
constexpr int kOrigin[2] = {100, 300}, kCorner[2] = {200, 100};
// Where the text of the new symbols goes.
constexpr int kTextAt[2] = {500, 400};

int point(const int (&client)[2]) {
  double x = 0, y = 0;
  frametest::clientToModel(client[0], client[1], x, y);
  return yv::test::makePoint(x, y);
}

void buildDrawing() {
  using yv::test::makeCircle;
  using yv::test::makeLine;
  const int foot = point(kWallFoot), top = point(kWallTop), ridge = point(kRidge);
  makeLine(foot, top);
  makeLine(foot, point(kFloorEnd));
  makeLine(top, ridge);
  makeCircle(point(kArcCentre), point(kArcStart), ridge);
}

void clickAt(const int (&client)[2]) { yv::test::clickInDrawingWindow(client[0], client[1]); }

// Palette waits: the symbol's cell, then (the file's question queued) a
// right click that ends the editor; in Symbol String the middle button,
// which asks for the text typed, and a right click once it is placed.
int g_waits = 0;
void actInPalette(const Screen_Panel& p) {
  switch (++g_waits) {
    case 1: frametest::clickPaletteCell(p, kSymbol, kLeftButton); break;
    case 2:
      yv::test::clickInDialog(yv::prompt_form::kOk);  // the symbol file written back
      frametest::clickPaletteCell(p, kSymbol, kRightButton);
      break;
    case 3: frametest::clickPaletteCell(p, kSymbol, kMiddleButton); break;
    case 4: frametest::clickPaletteCell(p, kSymbol, kRightButton); break;
    default: break;
  }
}

void start() {
  g_waits = 0;
  buildDrawing();
  report("before", frametest::surroundings());
  yv::test::setPanelWaitHook(actInPalette);
  yv::test::chooseInDialog(kFromDrawing);
  yv::test::chooseInDialog(kWindowSelection);
  yv::test::postMenuCommand(kCreateSymbols);
}

bool pointerWaits() { return frametest::pointerWaitsAlone() && g_waits == 1; }

// The questions after the symbol's box: the text mode options where the
// export asks them (taken as they stand: nothing ticked), then the
// connection question, the label and the size.
void answerDefinition();
void lookAfterBox(int row) {
  const std::string title = yv::test::textsShown(row).empty() ? "" : yv::test::textsShown(row)[0];
  if (title == yv::usedText(yv::messageText(kTextModeOptions))) {
    report("textModes", "asked");
    yv::test::pressKeyInDialog(yv::test::DialogKey::Enter);
  }
  answerDefinition();
}
void answerDefinition() {
  yv::test::clickInDialog(yv::prompt_form::kNo);  // no connection point
  yv::test::answerInDialog(kLabel);
  yv::test::clickInDialog(yv::prompt_form::kOk);  // a size value
  yv::test::answerInDialog(kSize);
}

int g_box = 0;
void clickBox() {
  // The selection's options come back after the click inside: done.
  if (g_box == 2) yv::test::chooseInDialog(0);
  clickAt(kBox[g_box++]);
}
bool boxCornerWaits() { return pointerWaits() && g_box < 3; }
bool boxDoneWaits() { return pointerWaits() && g_box == 3; }
void clickOrigin() { clickAt(kOrigin); }
void clickCorner() {
  yv::test::lookAtDialog(lookAfterBox);
  clickAt(kCorner);
}

// The file's question answered: once the command loop is idle again the
// file is written.
bool editorEnding() {
  return g_waits == 2 && Input_State.waitingForLocator == 0 && yv::test::dialogStepsLeft() == 0;
}

// Once the editor's run is over (no stage of its own still to come) the
// file is checked and the text run starts.
void checkFileThenAddText();
void onceIdle() { yv::test::runWhenIdle(checkFileThenAddText); }
void textRun();

void checkFileThenAddText() {
  const int symbol = kSymbol - 31;
  report("after", frametest::surroundings());
  report("held", frametest::symbolWords(Symbol_File_Image, symbol));
  report("saved", frametest::savedSymbolWords(symbol));
  report("label", yv::symbolLabel(Symbol_File_Image, symbol));
  report("size", std::to_string(std::lround(Symbol_File_Image.sizes[symbol - 1] * 100)));
  // New texts 40 units high, some 40 pixels at this view.
  Text_Settings.wanted.height = kTextHeight;
  Drawing_Counts.stateWord(kTypedEntryWord) = 1;
  yv::test::answerInDialog(kText);
  yv::test::answerInDialog(frametest::typedPoint(kTextAt));
  yv::test::postMenuCommand(kSymbolString);
  textRun();
}

bool textPlaced() {
  return g_waits == 4 && Drawing_Counts.highest(yv::kSymbolClass) == 1 && frametest::commandIdle();
}

std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }

void leave() {
  yv::test::setPanelWaitHook(nullptr);
  Load_Symbol(1);
  report("text", yv::symbolText(1));
  report("placed", yv::test::drawingWindowDifference(reference("symbol_editor_placed.png")));
  report("placedSvg", frametest::svgAgainstScreen("symbol_editor_placed.svg"));
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

void textRun() {
  static constexpr Stage kStages[] = {{textPlaced, leave}};
  runStages(kStages);
}

void definitionRun() {
  static constexpr Stage kStages[] = {
      {always, start},
      {boxCornerWaits, clickBox},
      {boxCornerWaits, clickBox},
      {boxCornerWaits, clickBox},
      {boxDoneWaits, clickOrigin},
      {boxDoneWaits, clickCorner},
      {editorEnding, onceIdle},
  };
  yv::test::runWhenIdle([] { runStages(kStages); });
}

class SymbolFromDrawingRun : public frametest::ProgramRunBase {};

TEST_F(SymbolFromDrawingRun, ASymbolDefinedFromTheDrawingIsSavedAndPlacedAsAText) {
  EXPECT_EXIT(run({"yorvane"}, definitionRun), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("saved")) << "the editor did not end";
  EXPECT_NE(r.at("held"), "") << "the symbol holds no strokes";
  EXPECT_EQ(r.at("saved"), r.at("held")) << "the file on disk holds the symbol's words";
  EXPECT_EQ(r.at("label"), kLabel);
  EXPECT_EQ(r.at("size"), "250");
  EXPECT_EQ(r.at("after"), r.at("before")) << "area, pick mode, pen";
  ASSERT_TRUE(r.count("text")) << "the text was not placed";
  EXPECT_EQ(r.at("text"), kText);
  EXPECT_EQ(r.at("placed"), "");
  frametest::expectSvgOfRun(r, "placedSvg", "symbol_editor_placed.svg", 50);
}

}  // namespace
