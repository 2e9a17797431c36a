// Symbol > Move and Symbol > Rotate > ... (Angle Constraint) in the running
// program, headless: a numbered text placed at a typed point is clicked and
// moved to a clicked point; then the angle step 90 is typed, the text is
// clicked again and turned towards a point straight above it, and the right
// button ends the command. The text's position and direction are checked
// after each command, and the drawing area against a reference picture and
// the SVG elements of its redraw (their reference file, and drawn by
// rsvg-convert against the area).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "console/drawing_counts.h"
#include "console/prompt_form.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/packed_pairs.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "graphics/input_state.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/program_run.h"
#include "shell/tests/redraw_check.h"
#include "shell/tests/svg_check.h"
#include "shell/tests/run_when.h"
#include "shell/tests/text_run_steps.h"

namespace {

using frametest::report;
using frametest::runStages;
using frametest::Stage;
using frametest::typedPoint;
using ::testing::ExitedWithCode;
constexpr auto always = frametest::always;
constexpr auto idle = frametest::commandIdle;
constexpr auto placed = frametest::onePlaced;
constexpr auto pointerWaits = frametest::pointerWaitsAlone;

constexpr int kMove = 464, kRotateStepped = 470, kExitCommand = 185;
constexpr int kTypedEntryWord = 24;
constexpr int kRightButton = 2;
constexpr int kStart[2] = {80, 120}, kTarget[2] = {220, 160};

std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }

// "x-offset,y-offset@angle" of the text in whole pixels from the target
// point, or "none".
std::string placement() {
  if (Drawing_Counts.highest(yv::kSymbolClass) < 1) return "none";
  Load_Symbol(1);
  const Symbol_Record& r = Current.symbol.rec;
  double x = 0, y = 0, cosine = 0, sine = 0;
  frametest::clientToModel(kTarget[0], kTarget[1], x, y);
  double px = 0, py = 0;
  frametest::clientToModel(kTarget[0] + 1, kTarget[1] + 1, px, py);
  Unpack_Scale_Pair(r.w[yv::symbol::kDirection], cosine, sine);
  const long dx = std::lround((r.dbl(yv::symbol::kPosition) - x) / (px - x));
  const long dy = std::lround((r.dbl(yv::symbol::kPosition + 2) - y) / (py - y));
  const long degrees = std::lround(std::atan2(sine, cosine) * 180.0 / 3.14159265358979);
  return std::to_string(dx) + "," + std::to_string(dy) + "@" + std::to_string(degrees);
}

void placeCounter() { frametest::placeNumericCounterAt(kStart); }

std::string g_placed;

void move() {
  Drawing_Counts.stateWord(kTypedEntryWord) = 0;
  g_placed = placement();
  report("placed", g_placed);
  yv::test::postMenuCommand(kMove);
}

void pickAtStart() { yv::test::clickInDrawingWindow(kStart[0], kStart[1] - 1); }
void clickTarget() { yv::test::clickInDrawingWindow(kTarget[0], kTarget[1]); }
void pickAtTarget() { yv::test::clickInDrawingWindow(kTarget[0], kTarget[1] - 1); }
// A point straight above the text's insertion point.
void clickAbove() { yv::test::clickInDrawingWindow(kTarget[0], kTarget[1] - 80); }
void endCommand() { yv::test::clickInDrawingWindow(300, 200, kRightButton); }

void rotate() {
  report("moved", placement());
  report("movedPicture", yv::test::drawingWindowDifference(reference("symbol_moved.png")));
  report("movedSvg", frametest::svgAgainstScreen("symbol_moved.svg"));
  yv::test::answerInDialog("90");
  yv::test::postMenuCommand(kRotateStepped);
}

void leave() {
  report("rotated", placement());
  report("rotatedPicture", yv::test::drawingWindowDifference(reference("symbol_rotated.png")));
  report("rotatedSvg", frametest::svgAgainstScreen("symbol_rotated.svg"));
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

std::string g_moved;
bool moved() {
  g_moved = placement();
  return g_moved != g_placed && idle();
}
bool turned() { return placement() != g_moved && idle(); }

void moveRun() {
  static constexpr Stage kStages[] = {
      {always, placeCounter},
      {placed, move},
      {pointerWaits, pickAtStart},
      {pointerWaits, clickTarget},
      {moved, rotate},
      {pointerWaits, pickAtTarget},
      {pointerWaits, clickAbove},
      {pointerWaits, endCommand},
      {turned, leave},
  };
  yv::test::runWhenIdle([] { runStages(kStages); });
}

// Symbol > Copy: the clicked text is dragged; while the target is awaited it
// is drawn at the pointer (lit pixels beside the pointer that were dark),
// the click there copies it, the right button ends the copies and a second
// one the picking, and nothing of the drag is left (a redraw changes no
// pixel).
constexpr int kCopy = 475;
constexpr int kDragBox[4] = {kTarget[0] - 4, kTarget[1] - 24, kTarget[0] + 40, kTarget[1] + 4};

int litInDragBox() {
  int w = 0, h = 0;
  const std::vector<unsigned> p = yv::test::drawingWindowPixels(w, h);
  const unsigned background = p[static_cast<std::size_t>(kDragBox[1] * w + 1)];
  int n = 0;
  for (int y = kDragBox[1]; y < kDragBox[3]; ++y)
    for (int x = kDragBox[0]; x < kDragBox[2]; ++x)
      n += p[static_cast<std::size_t>(y * w + x)] != background ? 1 : 0;
  return n;
}

void copy() {
  Drawing_Counts.stateWord(kTypedEntryWord) = 0;
  report("boxBefore", std::to_string(litInDragBox()));
  yv::test::postMenuCommand(kCopy);
}
void pickToCopy() {
  report("picking", "1");
  pickAtStart();
}
void dragToTarget() {
  report("dragging", "1");
  yv::test::moveInDrawingWindow(kTarget[0], kTarget[1]);
}
void copyAtTarget() {
  report("boxDuringDrag", std::to_string(litInDragBox()));
  clickTarget();
}
bool copied() { return Drawing_Counts.highest(yv::kSymbolClass) == 2 && pointerWaits(); }
void endCopies() {
  report("copies", std::to_string(Drawing_Counts.highest(yv::kSymbolClass)));
  endCommand();
}
void leaveAfterCopy() {
  report("redrawChanges", std::to_string(frametest::pixelsARedrawChanges()));
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

void copyRun() {
  static constexpr Stage kStages[] = {
      {always, placeCounter},       {placed, copy},
      {pointerWaits, pickToCopy},   {pointerWaits, dragToTarget},
      {pointerWaits, copyAtTarget}, {copied, endCopies},
      {pointerWaits, endCommand},   {idle, leaveAfterCopy},
  };
  yv::test::runWhenIdle([] { runStages(kStages); });
}

class SymbolMoveRun : public frametest::ProgramRunBase {};

TEST_F(SymbolMoveRun, ACopiedTextIsDrawnAtThePointerUntilItsCopyIsPlaced) {
  EXPECT_EXIT(run({"yorvane"}, copyRun), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("boxDuringDrag")) << "the run did not reach the drag";
  EXPECT_EQ(r.at("boxBefore"), "0");
  EXPECT_GT(std::stoi(r.at("boxDuringDrag")), 0) << "the text is drawn at the pointer";
  ASSERT_TRUE(r.count("redrawChanges")) << "the copy did not end";
  EXPECT_EQ(r.at("copies"), "2");
  EXPECT_EQ(r.at("redrawChanges"), "0") << "nothing of the drag is left";
}

TEST_F(SymbolMoveRun, AClickedTextMovedToAPointThenTurnedByASteppedAngle) {
  EXPECT_EXIT(run({"yorvane"}, moveRun), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("placed")) << "the counter did not place its text";
  ASSERT_TRUE(r.count("moved")) << "the move did not end";
  EXPECT_EQ(r.at("moved"), "0,0@0");
  EXPECT_EQ(r.at("movedPicture"), "");
  frametest::expectSvgOfRun(r, "movedSvg", "symbol_moved.svg", 20);
  ASSERT_TRUE(r.count("rotated")) << "the rotation did not end";
  EXPECT_EQ(r.at("rotated"), "0,0@90");
  EXPECT_EQ(r.at("rotatedPicture"), "");
  frametest::expectSvgOfRun(r, "rotatedSvg", "symbol_rotated.svg", 20);
}

}  // namespace
