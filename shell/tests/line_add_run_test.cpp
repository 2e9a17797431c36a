// Line > Add in the running program, headless: three clicks and the right
// button store two lines that share their middle point, drawn in the drawing
// area, and Edit > Undo takes the second away; the same chain typed with
// typed coordinate entry on; the second point of a line taken by the
// perpendicular snap ("T") onto a line clicked well off the foot; the second
// point taken by the middle-point snap ("M") on a line clicked near one end,
// the snap typed after the snap menu was opened and cancelled, or chosen in
// the menu. The runs end the process, so they run in death tests; what they
// saw goes to a report file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>

#include "database/multi_line_definition.h"
#include "console/prompt_form.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/point_store.h"
#include "database/records.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "graphics/input_state.h"
#include "gui/idle_test_step.h"
#include "database/point_operations.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/live_lines.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kLineAdd = 283, kEditUndo = 186, kExitCommand = 185;
constexpr int kRightButton = 2;
constexpr int kTypedEntryWord = 24;
constexpr int kTypedPoints = 3;
// The chain's client points.
constexpr int kChain[3][2] = {{60, 60}, {220, 60}, {220, 180}};

std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }

// "x1,y1>x2,y2;..." of the live lines, in model units rounded to 0.01, and
// whether consecutive lines share their joining point.
void reportLines(const std::string& when) {
  int previousEnd = 0;
  bool shared = true;
  const std::string text = frametest::liveLinesText([&](int p1, int p2) {
    if (previousEnd != 0 && previousEnd != std::abs(p1)) shared = false;
    previousEnd = p2;
  });
  report(when, text);
  report(when + "Shared", shared ? 1 : 0);
}

// The same text for the chain's points as lines from each to the next.
std::string expectedChain(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    double x1, y1, x2, y2;
    frametest::clientToModel(kChain[i][0], kChain[i][1], x1, y1);
    frametest::clientToModel(kChain[i + 1][0], kChain[i + 1][1], x2, y2);
    const auto r = frametest::hundredths;
    text += r(x1) + "," + r(y1) + ">" + r(x2) + "," + r(y2) + ";";
  }
  return text;
}

void reportExpected() {
  report("expectedTwo", expectedChain(2));
  report("expectedOne", expectedChain(1));
}

void clickChainAndEnd() {
  for (const auto& p : kChain) yv::test::clickInDrawingWindow(p[0], p[1]);
  yv::test::clickInDrawingWindow(300, 200, kRightButton);  // ends the chain
  yv::test::clickInDrawingWindow(300, 200, kRightButton);  // ends the command
}

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

// Adds the chain, then undoes once.
void addThenUndo() {
  yv::test::runWhenIdle([] {
    reportExpected();
    yv::test::postMenuCommand(kLineAdd);
    yv::test::runWhenIdle([] {
      clickChainAndEnd();
      yv::test::runWhenIdle([] {
        reportLines("added");
        report("picture", yv::test::drawingWindowDifference(reference("line_add_chain.png")));
        yv::test::postMenuCommand(kEditUndo);
        yv::test::runWhenIdle([] {
          reportLines("undone");
          leave();
        });
      });
    });
  });
}

class LineAddRun : public frametest::ProgramRunBase {};

TEST_F(LineAddRun, ThreeClicksStoreTwoLinesSharingTheMiddlePointAndUndoRemovesTheSecond) {
  EXPECT_EXIT(run({"yorvane"}, addThenUndo), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("undone")) << "the run did not reach the undo";
  EXPECT_EQ(r.at("added"), r.at("expectedTwo"));
  EXPECT_EQ(r.at("addedShared"), "1");
  EXPECT_EQ(r.at("picture"), "");
  EXPECT_EQ(r.at("undone"), r.at("expectedOne"));
}

// The chain typed: the model points of the clicks above, as typed text,
// then the prompt for the next point cancelled (the chain ends); how many
// dialog steps that is.
int typeChain() {
  for (int i = 0; i < kTypedPoints; ++i) {
    double x = 0, y = 0;
    frametest::clientToModel(kChain[i][0], kChain[i][1], x, y);
    yv::test::answerInDialog(std::to_string(x) + "," + std::to_string(y));
  }
  yv::test::clickInDialog(yv::prompt_form::kCancel);
  return yv::test::dialogStepsLeft();
}
int g_typedSteps = 0;

void typedRun() {
  yv::test::runWhenIdle([] {
    reportExpected();
    Drawing_Counts.stateWord(kTypedEntryWord) = 1;
    g_typedSteps = typeChain();
    yv::test::postMenuCommand(kLineAdd);
    yv::test::runWhenIdle([] {
      // A point input that still reads the cursor took no typed answer:
      // the right button ends the command.
      if (yv::test::dialogStepsLeft() == g_typedSteps)
        yv::test::clickInDrawingWindow(300, 200, kRightButton);
      yv::test::runWhenIdle([] {
        report("answersLeft", yv::test::dialogStepsLeft());
        reportLines("added");
        leave();
      });
    });
  });
}

TEST_F(LineAddRun, TheSameChainTypedWithTypedCoordinateEntryOn) {
  EXPECT_EXIT(run({"yorvane"}, typedRun), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("added")) << "the run did not end the command";
  EXPECT_EQ(r.at("answersLeft"), "0");
  EXPECT_EQ(r.at("added"), r.at("expectedTwo"));
  EXPECT_EQ(r.at("addedShared"), "1");
}

// The definition file of the multi-line run: two lines, gaps 0 and 10, no
// cross lines, every attribute the current one.
std::string& multiLineFile() {
  static std::string file;
  return file;
}

void writeBandDefinition() {
  std::ofstream out(multiLineFile());
  char buf[64];
  std::snprintf(buf, sizeof buf, "%12d ##NUMBER OF LINES\n%12d\n", 2, 0);
  out << buf;
  for (int k = 1; k <= 4; ++k) {
    if (k <= 2) {
      std::snprintf(buf, sizeof buf, "%25.15f ##LINE%4d GAP\n", k == 1 ? 0.0 : 10.0, k);
      out << buf;
    }
    for (int w = 0; w < 4; ++w) out << "          -1\n";
    out << "           0\n";
  }
}

constexpr int kMultiline = 299, kUseButton = 2;

void multiLineRun() {
  yv::test::runWhenIdle([] {
    const std::string& f = multiLineFile();
    Multi_Line_Definition.fileName = f + std::string(256 - f.size(), ' ');
    yv::test::clickInDialog(kUseButton);
    yv::test::clickInDialog(yv::prompt_form::kOk);  // the file name as offered
    yv::test::clickInDialog(kDlgCancelId);          // the dialog again after the chain
    double x1, y1, x2, y2;
    frametest::clientToModel(kChain[0][0], kChain[0][1], x1, y1);
    frametest::clientToModel(kChain[1][0], kChain[1][1], x2, y2);
    const auto r = frametest::hundredths;
    report("expectedBand", r(x1) + "," + r(y1) + ">" + r(x2) + "," + r(y2) + ";" + r(x1) + "," +
                               r(y1 + 10) + ">" + r(x2) + "," + r(y2 + 10) + ";");
    yv::test::postMenuCommand(kMultiline);
    yv::test::runWhenIdle([] {
      yv::test::clickInDrawingWindow(kChain[0][0], kChain[0][1]);
      yv::test::clickInDrawingWindow(kChain[1][0], kChain[1][1]);
      yv::test::clickInDrawingWindow(300, 200, kRightButton);  // ends the chain
      yv::test::clickInDrawingWindow(300, 200, kRightButton);  // ends the pass
      yv::test::runWhenIdle([] {
        reportLines("band");
        leave();
      });
    });
  });
}

TEST_F(LineAddRun, MultilineDrawsABandFromADefinitionFile) {
  multiLineFile() = root() + "/MULTILIN.MLN";
  writeBandDefinition();
  EXPECT_EXIT(run({"yorvane"}, multiLineRun), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("band")) << "the run did not end the command";
  EXPECT_EQ(r.at("band"), r.at("expectedBand"));
}

// ---- The perpendicular snap for the second point.

bool pointerWaits() { return Input_State.waitingForLocator != 0; }
bool programIdle() { return Input_State.waitingForLocator == 0; }
int g_pointsBefore = 0;
bool firstPointStored() {
  return Drawing_Counts.inUse(yv::kPointClass) > g_pointsBefore && pointerWaits();
}
bool lineStoredAndWaiting() { return Drawing_Counts.inUse(yv::kLineClass) == 2 && pointerWaits(); }

int modelPoint(int cx, int cy) {
  double x = 0, y = 0;
  frametest::clientToModel(cx, cy, x, y);
  int n = 0;
  Store_Point(x, y, 0.0, n, -0.01);
  return n;
}

// "x1,y1>x2,y2;" of the segment between two client points, as the live
// lines are reported.
std::string segmentText(int ax, int ay, int bx, int by) {
  double x1, y1, x2, y2;
  frametest::clientToModel(ax, ay, x1, y1);
  frametest::clientToModel(bx, by, x2, y2);
  const auto r = frametest::hundredths;
  return r(x1) + "," + r(y1) + ">" + r(x2) + "," + r(y2) + ";";
}

// The line a snap is taken on, between two client points, stored before the
// command starts (the points stored so far noted); its text.
std::string addReferenceLine(int ax, int ay, int bx, int by) {
  const int pair[2] = {modelPoint(ax, ay), modelPoint(bx, by)};
  int line = 0, status = 0;
  Add_Line(pair, line, status);
  g_pointsBefore = Drawing_Counts.inUse(yv::kPointClass);
  return segmentText(ax, ay, bx, by);
}

// The right button ends the chain once its line is stored, then the command.
void rightClick() { yv::test::clickInDrawingWindow(300, 300, kRightButton); }
constexpr frametest::Stage kEndChain{lineStoredAndWaiting, rightClick};
constexpr frametest::Stage kEndCommand{pointerWaits, rightClick};

void perpendicularRun() {
  using frametest::Stage;
  static constexpr Stage kStages[] = {
      {[] { return true; },
       [] {
         // The reference line along client y = 240; the start point above
         // it, so the foot lies at client (200, 240).
         report("expectedFoot",
                addReferenceLine(80, 240, 360, 240) + segmentText(200, 100, 200, 240));
         yv::test::postMenuCommand(kLineAdd);
       }},
      {pointerWaits, [] { yv::test::clickInDrawingWindow(200, 100); }},
      // "T": the perpendicular or tangent from the last point, onto the line
      // clicked next (well off the foot).
      {firstPointStored, [] { yv::test::typeInDrawingWindow("T"); }},
      {pointerWaits, [] { yv::test::clickInDrawingWindow(320, 241); }},
      kEndChain,
      kEndCommand,
      {programIdle,
       [] {
         reportLines("foot");
         report("picture",
                yv::test::drawingWindowDifference(reference("line_add_perpendicular.png")));
         leave();
       }},
  };
  yv::test::runWhenIdle([] { frametest::runStages(kStages); });
}

TEST_F(LineAddRun, ThePerpendicularSnapEndsTheSecondPointOnALineAtItsFoot) {
  EXPECT_EXIT(run({"yorvane"}, perpendicularRun), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("foot")) << "the run did not end the command";
  EXPECT_EQ(r.at("foot"), r.at("expectedFoot"));
  EXPECT_EQ(r.at("picture"), "");
}

// ---- The middle-point snap for the second point.

constexpr int kMiddleItem = 9;  // "( M) Middle point or centre"

// How the snap is chosen: the key typed as the display sends it (to the
// window with the focus) after the menu was opened and cancelled, or the
// menu's own button.
struct Middle_Choice {
  const char* name;
  int menuStep;  // the dialog step for the menu the "#" opens
  const char* typedAfter;
};
constexpr Middle_Choice kMiddleChoices[] = {
    {"keyAfterCancelledMenu", kDlgCancelId, "M"},
    {"menuButton", kMiddleItem, ""},
};
const Middle_Choice* g_middle = nullptr;
void PrintTo(const Middle_Choice& c, std::ostream* os) { *os << c.name; }

void middleRun() {
  using frametest::Stage;
  static constexpr Stage kStages[] = {
      {[] { return true; },
       [] {
         // The line along client y = 100 from x 200 to 400: its middle at
         // client (300, 100).
         report("expectedMiddle",
                addReferenceLine(200, 100, 400, 100) + segmentText(100, 300, 300, 100));
         yv::test::postMenuCommand(kLineAdd);
       }},
      {pointerWaits, [] { yv::test::clickInDrawingWindow(100, 300); }},
      {firstPointStored,
       [] {
         yv::test::clickInDialog(g_middle->menuStep);
         yv::test::typeForFocus("#");
       }},
      {pointerWaits, [] { yv::test::typeForFocus(g_middle->typedAfter); }},
      // Near the line's first end: the snap takes the middle.
      {pointerWaits, [] { yv::test::clickInDrawingWindow(230, 101); }},
      kEndChain,
      kEndCommand,
      {programIdle,
       [] {
         reportLines("middle");
         leave();
       }},
  };
  yv::test::runWhenIdle([] { frametest::runStages(kStages); });
}

class LineAddMiddleRun : public frametest::ProgramRunBase,
                         public ::testing::WithParamInterface<Middle_Choice> {};

TEST_P(LineAddMiddleRun, TheMiddlePointSnapEndsTheSecondPointAtTheMiddleOfTheLineClicked) {
  g_middle = &GetParam();
  EXPECT_EXIT(run({"yorvane"}, middleRun), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("middle")) << "the run did not end the command";
  EXPECT_EQ(r.at("middle"), r.at("expectedMiddle"));
}

INSTANTIATE_TEST_SUITE_P(Choices, LineAddMiddleRun, ::testing::ValuesIn(kMiddleChoices),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
