// Edit > Global Change Pen/Style/Layer in the running program, headless: the
// option dialog is answered through the dialog script, a window is drawn
// around two of three lines and confirmed; only those two take the pen. Then
// the dialog's take-from-entity button with a pick on a line of another pen:
// that pen becomes current (status line 1 shows it) and goes to the lines
// in the window. The run ends the process, so it runs in a death test.
#include <gtest/gtest.h>

#include <string>

#include "console/prompt_form.h"
#include "console/status_line.h"
#include "database/entities.h"
#include "database/records.h"
#include "database/style_words.h"
#include "database/tests/entity_makers.h"
#include "graphics/attribute_words.h"
#include "graphics/input_state.h"
#include "graphics/pen_state.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/drawing_test_input.h"
#include "gui/idle_test_step.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"

namespace {

using frametest::report;
using frametest::runStages;
using frametest::Stage;
using ::testing::ExitedWithCode;

constexpr int kGlobalChange = 193, kExitCommand = 185;
constexpr int kWindowMethod = 2;
// Items of the option dialog: the pen (units digit) and the button that
// takes the settings from an entity.
constexpr int kPenItem = 2, kTakeItem = 7;
constexpr int kStartPen = 1, kChosenPen = 5, kOtherPen = 7;

// Client points: two lines inside the window, one outside.
constexpr int kLines[3][4] = {{40, 60, 200, 60}, {40, 70, 200, 70}, {260, 40, 260, 200}};
int g_lines[3];

std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }

std::string pensText() {
  std::string pens;
  for (int line : g_lines) pens += std::to_string(Pen_Of_Style_Word(Get_Line_Attr(line))) + ",";
  return pens;
}

void setPen(int line, int pen) {
  int style = Get_Line_Attr(line);
  style = (style & ~yv::style::kPenMask) | pen;
  Set_Line_Attr(line, style);
}

void makeLines() {
  for (int i = 0; i < 3; ++i) {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    frametest::clientToModel(kLines[i][0], kLines[i][1], x1, y1);
    frametest::clientToModel(kLines[i][2], kLines[i][3], x2, y2);
    g_lines[i] = yv::test::makeLine(yv::test::makePoint(x1, y1), yv::test::makePoint(x2, y2));
    setPen(g_lines[i], kStartPen);
  }
}

bool always() { return true; }
bool pointerWaits() {
  return Input_State.waitingForLocator != 0 && yv::test::dialogStepsLeft() == 0;
}
std::string& startPens() {
  static std::string text;
  return text;
}
bool changedAndIdle() { return Input_State.waitingForLocator == 0 && pensText() != startPens(); }

// The window's corners, then a click inside it confirms it; asked whether
// this is the selection wanted, the user says yes.
void drawWindow() {
  yv::test::clickInDrawingWindow(20, 40);
  yv::test::clickInDrawingWindow(220, 80);
  yv::test::clickInDrawingWindow(120, 65);
  yv::test::clickInDialog(yv::prompt_form::kOk);
}

void leave() {
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

// The selection method list takes the window; the option list after the
// window is closed (a plain selection).
void answerSelectionLists() {
  yv::test::answerDialogBox(kWindowMethod);
  yv::test::answerDialogBox(kDlgOkId);
}

void penRun() {
  static constexpr Stage kStages[] = {
      {always,
       [] {
         makeLines();
         Pen_State.chosenPen = kChosenPen;
         Restore_Attributes();
         startPens() = pensText();
         report("before", startPens());
         yv::test::clickInDialog(kPenItem);
         yv::test::clickInDialog(kDlgOkId);
         answerSelectionLists();
         yv::test::postMenuCommand(kGlobalChange);
       }},
      {pointerWaits, drawWindow},
      {changedAndIdle,
       [] {
         report("after", pensText());
         report("picture", yv::test::drawingWindowDifference(reference("global_change_pen.png")));
         leave();
       }},
  };
  yv::test::runWhenIdle([] { runStages(kStages); });
}

void takeRun() {
  static constexpr Stage kStages[] = {
      {always,
       [] {
         makeLines();
         setPen(g_lines[2], kOtherPen);
         Pen_State.chosenPen = kStartPen;
         Restore_Attributes();
         startPens() = pensText();
         report("before", startPens());
         yv::test::clickInDialog(kTakeItem);
         yv::test::postMenuCommand(kGlobalChange);
       }},
      // The pick on the line of the other pen; the dialog comes back.
      {pointerWaits,
       [] {
         yv::test::clickInDrawingWindow(260, 120);
         yv::test::clickInDialog(kPenItem);
         yv::test::clickInDialog(kDlgOkId);
         answerSelectionLists();
       }},
      {pointerWaits,
       [] {
         report("status", yv::statusText(yv::status_line::kDrawingArea));
         drawWindow();
       }},
      {changedAndIdle,
       [] {
         report("after", pensText());
         leave();
       }},
  };
  yv::test::runWhenIdle([] { runStages(kStages); });
}

class GlobalChangeRun : public frametest::ProgramRunBase {};

TEST_F(GlobalChangeRun, TheLinesInsideTheWindowTakeTheChosenPen) {
  EXPECT_EXIT(run({"yorvane"}, penRun), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("after")) << "the run did not reach the end";
  EXPECT_EQ(r.at("before"), "1,1,1,");
  EXPECT_EQ(r.at("after"), "5,5,1,");
  EXPECT_EQ(r.at("picture"), "");
}

TEST_F(GlobalChangeRun, ThePenTakenFromAnEntityBecomesCurrentAndGoesToTheSelection) {
  EXPECT_EXIT(run({"yorvane"}, takeRun), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("after")) << "the run did not reach the end";
  EXPECT_EQ(r.at("before"), "1,1,7,");
  EXPECT_NE(r.at("status").find("Pen 7"), std::string::npos) << r.at("status");
  EXPECT_EQ(r.at("after"), "7,7,7,");
}

}  // namespace
