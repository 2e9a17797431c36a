// The Line menu's editing commands in the running program, headless: a line
// stretched by a typed change of length, a line trimmed to a reference and
// the trim stepped back with the second button, a line broken at the points
// on it, a block of lines merged; Edit > Undo gives back the drawing
// before. Each step is taken once
// the program is ready for it. The run ends the process, so it runs in a
// death test; what it saw goes to a report file.
#include <gtest/gtest.h>

#include <string>

#include "console/prompt_form.h"
#include "database/style_words.h"
#include "database/tests/entity_makers.h"
#include "gui/idle_test_step.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "graphics/input_state.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/live_lines.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"

namespace {

using frametest::report;
using frametest::runStages;
using frametest::Stage;
using ::testing::ExitedWithCode;

constexpr int kStretchLine = 306, kTrim = 316, kBreak = 322, kMergeBlock = 313;
constexpr int kEditUndo = 186, kExitCommand = 185;
constexpr int kLeftButton = 1, kRightButton = 2, kMiddleButton = 3;
constexpr int kTypedBox = 2;
constexpr int kWindowMethod = 2;

std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }

bool always() { return true; }
// The command waits for the pointer, its dialog answered.
bool pointerWaits() {
  return Input_State.waitingForLocator != 0 && yv::test::dialogStepsLeft() == 0;
}
// No command waits for the pointer and every dialog answer is taken: the
// program waits for the next command (a command's last dialog may still be
// on its way after the drawing has changed).
bool programIdle() {
  return Input_State.waitingForLocator == 0 && yv::test::dialogStepsLeft() == 0;
}

std::string& builtText() {
  static std::string text;
  return text;
}
bool drawingChanged() { return frametest::liveLinesText() != builtText(); }
bool drawingAsBuilt() { return frametest::liveLinesText() == builtText(); }
bool changedAndIdle() { return drawingChanged() && programIdle(); }
bool changedAndWaiting() { return drawingChanged() && pointerWaits(); }
bool asBuiltAndIdle() { return drawingAsBuilt() && programIdle(); }
bool asBuiltAndWaiting() { return drawingAsBuilt() && pointerWaits(); }

void reportLines(const std::string& when) { report(when, frametest::liveLinesText()); }

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

// A line between two client points of the drawing area; its model ends.
struct Model_Line {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
Model_Line lineAt(int cx1, int cy1, int cx2, int cy2) {
  Model_Line l;
  frametest::clientToModel(cx1, cy1, l.x1, l.y1);
  frametest::clientToModel(cx2, cy2, l.x2, l.y2);
  yv::test::makeLine(yv::test::makePoint(l.x1, l.y1), yv::test::makePoint(l.x2, l.y2));
  return l;
}
int pointAt(int cx, int cy) {
  double x = 0, y = 0;
  frametest::clientToModel(cx, cy, x, y);
  return yv::test::makePoint(x, y);
}
std::string lineText(double x1, double y1, double x2, double y2) {
  const auto r = frametest::hundredths;
  return r(x1) + "," + r(y1) + ">" + r(x2) + "," + r(y2) + ";";
}

void undo() { yv::test::postMenuCommand(kEditUndo); }

// ---- Stretch or Shrink Line, the change typed.

void stretchRun() {
  static constexpr Stage kStages[] = {
      {always,
       [] {
         const Model_Line l = lineAt(40, 60, 200, 60);
         builtText() = frametest::liveLinesText();
         report("built", builtText());
         // The end nearer the pick (the second) comes 3 nearer the first.
         const double ux = l.x2 > l.x1 ? 1.0 : -1.0;
         report("expected", lineText(l.x1, l.y1, l.x2 - 3.0 * ux, l.y2));
         yv::test::clickInDialog(kTypedBox);
         yv::test::clickInDialog(kDlgOkId);
         yv::test::postMenuCommand(kStretchLine);
       }},
      // The line picked, then the change typed when it is asked for.
      {pointerWaits,
       [] {
         yv::test::clickInDrawingWindow(190, 60, kLeftButton);
         yv::test::answerInDialog("-3");
       }},
      // The length typed, the next line is asked for: the right button ends.
      {changedAndWaiting, [] { yv::test::clickInDrawingWindow(300, 200, kRightButton); }},
      {changedAndIdle,
       [] {
         reportLines("stretched");
         undo();
       }},
      {asBuiltAndIdle,
       [] {
         reportLines("undone");
         leave();
       }},
  };
  yv::test::runWhenIdle([] { runStages(kStages); });
}

class LineEditRun : public frametest::ProgramRunBase {};

TEST_F(LineEditRun, StretchByATypedChangeAndUndo) {
  EXPECT_EXIT(run({"yorvane"}, stretchRun), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("undone")) << "the run did not reach the undo";
  EXPECT_EQ(r.at("stretched"), r.at("expected"));
  EXPECT_EQ(r.at("undone"), r.at("built"));
}

// ---- Trim, then the second button.

void trimRun() {
  static constexpr Stage kStages[] = {
      {always,
       [] {
         const Model_Line reference = lineAt(120, 40, 120, 200);
         const Model_Line trimmed = lineAt(40, 120, 200, 120);
         builtText() = frametest::liveLinesText();
         report("built", builtText());
         // Picked on its left part: the right part is cut off at the reference.
         report("expected", lineText(reference.x1, reference.y1, reference.x2, reference.y2) +
                                lineText(trimmed.x1, trimmed.y1, reference.x1, trimmed.y2));
         yv::test::postMenuCommand(kTrim);
       }},
      {pointerWaits,
       [] {
         yv::test::clickInDrawingWindow(120, 60, kLeftButton);  // the reference
         yv::test::clickInDrawingWindow(60, 120, kLeftButton);  // the part kept
       }},
      {changedAndWaiting,
       [] {
         reportLines("trimmed");
         report("picture", yv::test::drawingWindowDifference(reference("line_trim.png")));
         yv::test::clickInDrawingWindow(60, 120, kMiddleButton);
       }},
      {asBuiltAndWaiting,
       [] {
         reportLines("steppedBack");
         yv::test::clickInDrawingWindow(300, 200, kRightButton);  // a new reference
         yv::test::clickInDrawingWindow(300, 200, kRightButton);  // the end
       }},
      {programIdle,
       [] {
         reportLines("ended");
         leave();
       }},
  };
  yv::test::runWhenIdle([] { runStages(kStages); });
}

TEST_F(LineEditRun, TrimToAReferenceAndStepBackWithTheSecondButton) {
  EXPECT_EXIT(run({"yorvane"}, trimRun), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("ended")) << "the run did not end the command";
  EXPECT_EQ(r.at("trimmed"), r.at("expected"));
  EXPECT_EQ(r.at("picture"), "");
  EXPECT_EQ(r.at("steppedBack"), r.at("built"));
  EXPECT_EQ(r.at("ended"), r.at("built"));
}

// ---- Break at the points on the line.

void breakRun() {
  static constexpr Stage kStages[] = {
      {always,
       [] {
         const Model_Line l = lineAt(40, 100, 200, 100);
         double x1 = 0, x2 = 0, y = 0;
         frametest::clientToModel(80, 100, x1, y);
         frametest::clientToModel(140, 100, x2, y);
         pointAt(80, 100);
         pointAt(140, 100);
         builtText() = frametest::liveLinesText();
         report("built", builtText());
         report("expected",
                lineText(l.x1, l.y1, x1, y) + lineText(x1, y, x2, y) + lineText(x2, y, l.x2, l.y2));
         yv::test::postMenuCommand(kBreak);
       }},
      {pointerWaits,
       [] {
         yv::test::clickInDrawingWindow(60, 100, kLeftButton);
         yv::test::clickInDrawingWindow(300, 200, kRightButton);
       }},
      {changedAndIdle,
       [] {
         reportLines("broken");
         report("picture", yv::test::drawingWindowDifference(reference("line_break.png")));
         undo();
       }},
      {asBuiltAndIdle,
       [] {
         reportLines("undone");
         leave();
       }},
  };
  yv::test::runWhenIdle([] { runStages(kStages); });
}

TEST_F(LineEditRun, BreakAtThePointsOnTheLineAndUndo) {
  EXPECT_EXIT(run({"yorvane"}, breakRun), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("undone")) << "the run did not reach the undo";
  EXPECT_EQ(r.at("broken"), r.at("expected"));
  EXPECT_EQ(r.at("picture"), "");
  EXPECT_EQ(r.at("undone"), r.at("built"));
}

// ---- Merge > Block.

// The command waits for the pointer, whatever dialogs are still to come.
bool pointerWaitsAny() { return Input_State.waitingForLocator != 0; }

void mergeBlockRun() {
  static constexpr Stage kStages[] = {
      {always,
       [] {
         // Two lines of one pen end to end; a line inside a longer one; two
         // lines end to end of different pens.
         const Model_Line a = lineAt(40, 60, 120, 60);
         const Model_Line b = lineAt(120, 60, 200, 60);
         const Model_Line c = lineAt(40, 120, 200, 120);
         lineAt(80, 120, 140, 120);
         const Model_Line e = lineAt(40, 180, 120, 180);
         const Model_Line f = lineAt(120, 180, 200, 180);
         const int last = Drawing_Counts.highest(yv::kLineClass);
         const int style = Get_Line_Attr(last);
         Set_Line_Attr(last, (style & ~yv::style::kPenMask) | ((style + 1) & yv::style::kPenMask));
         builtText() = frametest::liveLinesText();
         report("built", builtText());
         // The first line reaches over the second; the inner line goes.
         report("expected", lineText(a.x1, a.y1, b.x2, b.y2) + lineText(c.x1, c.y1, c.x2, c.y2) +
                                lineText(e.x1, e.y1, e.x2, e.y2) +
                                lineText(f.x1, f.y1, f.x2, f.y2));
         yv::test::clickInDialog(yv::prompt_form::kOk);  // merge the block: yes
         yv::test::answerDialogBox(kWindowMethod);       // the selection method list
         yv::test::answerDialogBox(kDlgOkId);            // the option list: a plain selection
         yv::test::postMenuCommand(kMergeBlock);
       }},
      {pointerWaitsAny,
       [] {
         yv::test::clickInDrawingWindow(20, 40);
         yv::test::clickInDrawingWindow(240, 200);
         yv::test::clickInDrawingWindow(120, 90);  // inside: confirms the window
         // The gap and the key tolerance as offered; the points the merge
         // freed are deleted.
         yv::test::pressKeyInDialog(yv::test::DialogKey::Enter);
         yv::test::pressKeyInDialog(yv::test::DialogKey::Enter);
         yv::test::clickInDialog(yv::prompt_form::kOk);
       }},
      {changedAndIdle,
       [] {
         reportLines("merged");
         report("dialogStepsLeft", yv::test::dialogStepsLeft());
         report("picture", yv::test::drawingWindowDifference(reference("line_merge_block.png")));
         undo();
       }},
      {asBuiltAndIdle,
       [] {
         reportLines("undone");
         leave();
       }},
  };
  yv::test::runWhenIdle([] { runStages(kStages); });
}

TEST_F(LineEditRun, MergeABlockOfLinesAndUndo) {
  EXPECT_EXIT(run({"yorvane"}, mergeBlockRun), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("undone")) << "the run did not reach the undo";
  EXPECT_EQ(r.at("merged"), r.at("expected"));
  EXPECT_EQ(r.at("dialogStepsLeft"), "0");
  EXPECT_EQ(r.at("picture"), "");
  EXPECT_EQ(r.at("undone"), r.at("built"));
}

}  // namespace
