// Surface > Options in the running program, headless: entry 3 splits a
// concave plane along a line crossing both its legs into three pieces (the
// drawing window against a reference picture); entry 1 between two window
// selections of pieces lying in one plane draws no line; Edit > Undo gives
// the concave plane back. The run ends the
// process, so it runs in a death test; what it saw goes to a report file.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/text_window.h"
#include "console/drawing_counts.h"
#include "console/messages.h"
#include "database/chains.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/plane_record.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "display/hatch_state.h"
#include "display/plane_words.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/program_run.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kSurfaceOptions = 439, kEditUndo = 186, kExitCommand = 185;
constexpr int kSplitEntry = 3, kTwoSelectionsEntry = 1, kWindowMethod = 1;
constexpr int kRightButton = 2;
constexpr int kCrossedHatch = 8 + 40 * 2;
constexpr double kHatchScale = 20.0;
constexpr int kSplitTitle = 3009, kTwoSelectionsTitle = 3007;

int pointAt(int cx, int cy, double z = 0.0) {
  double x = 0, y = 0;
  frametest::clientToModel(cx, cy, x, y);
  return yv::test::makePoint(x, y, z);
}

int planeOf(const std::vector<std::pair<int, int>>& client) {
  std::vector<int> words;
  for (auto [cx, cy] : client) words.push_back(pointAt(cx, cy));
  words.push_back(words.front());
  return yv::test::makePlane(words);
}

int g_u = 0;

void buildDrawing() {
  // A plane far off, so that the U is not the drawing's first plane.
  planeOf({{600, 420}, {620, 420}, {620, 400}});
  // A U open at the top, its legs 100 wide; the line crosses both legs.
  g_u = planeOf({{80, 300},
                 {380, 300},
                 {380, 100},
                 {280, 100},
                 {280, 200},
                 {180, 200},
                 {180, 100},
                 {80, 100}});
  // Crossed hatching, as Surface > Hatching sets it, shows each piece.
  Set_Current_Hatch(kCrossedHatch, 0, kHatchScale);
  Apply_Current_Hatch(g_u);
  Put_Plane(g_u);
  yv::test::makeLine(pointAt(40, 150), pointAt(420, 150));
}

bool live(int n) {
  Load_Plane(n);
  return Current.plane.rec.w[yv::plane::kStyle] != yv::plane::kFree;
}

// The live planes after the U's number, each with its corner count.
std::string piecesText() {
  std::string text;
  for (int n = g_u + 1; n <= Drawing_Counts.highest(yv::kPlaneClass); ++n) {
    if (!live(n)) continue;
    int words = 0;
    for (int w : yv::chainWords(Chains.planeOffset + n)) words += w != 0 ? 1 : 0;
    text += std::to_string(n) + ":" + std::to_string(words - 1) + " ";
  }
  return text;
}

int liveLines() {
  int count = 0;
  for (int n = 1; n <= Drawing_Counts.highest(yv::kLineClass); ++n) {
    int a = 0, b = 0;
    Get_Line_Points(n, a, b);
    count += a > 0 ? 1 : 0;
  }
  return count;
}

void reportShown(const char* key, int n) {
  const std::string text = yv::messageUsed(n);
  bool shown = false;
  for (const std::string& l : yv::textWindowLines())
    shown = shown || (!text.empty() && l.find(text) != std::string::npos);
  report(key, shown ? "shown" : "not shown");
}

std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

void splitUndone() {
  report("splitUndone", live(g_u) ? "U back " + piecesText() : "U gone");
  leave();
}

void linesDrawn() {
  report("linesAfter", std::to_string(liveLines()));
  reportShown("twoSelectionsTitle", kTwoSelectionsTitle);
  yv::test::postMenuCommand(kEditUndo);
  yv::test::runWhenIdle(splitUndone);
}

// Entry 1: the cutting selection is the lower piece's window, the cut one
// a window around the whole U: the pieces lie in one plane, so they meet
// nowhere and no line is drawn.
void intersect() {
  for (int i = 0; i < 2; ++i) {
    yv::test::chooseInDialog(kWindowMethod);  // the selection method: a window
    yv::test::chooseInDialog(0);              // no crossing entities or picks
  }
  yv::test::chooseInDialog(kTwoSelectionsEntry);
  yv::test::postMenuCommand(kSurfaceOptions);
  yv::test::runWhenIdle([] {
    yv::test::clickInDrawingWindow(60, 140);
    yv::test::clickInDrawingWindow(400, 320);
    yv::test::clickInDrawingWindow(230, 250);
    yv::test::runWhenIdle([] {
      yv::test::clickInDrawingWindow(60, 80);
      yv::test::clickInDrawingWindow(400, 320);
      yv::test::clickInDrawingWindow(230, 250);
      yv::test::runWhenIdle(linesDrawn);
    });
  });
}

void splitDone() {
  report("u", live(g_u) ? "live" : "deleted");
  report("pieces", piecesText());
  report("lines", std::to_string(liveLines()));
  reportShown("splitTitle", kSplitTitle);
  report("picture", yv::test::drawingWindowDifference(reference("plane_cutting_split.png")));
  intersect();
}

void split() {
  yv::test::runWhenIdle([] {
    buildDrawing();
    yv::test::chooseInDialog(kSplitEntry);
    yv::test::postMenuCommand(kSurfaceOptions);
    yv::test::runWhenIdle([] {
      yv::test::clickInDrawingWindow(130, 260);  // the U
      yv::test::runWhenIdle([] {
        yv::test::clickInDrawingWindow(60, 150);  // the line, outside the U
        yv::test::runWhenIdle([] {
          yv::test::clickInDrawingWindow(500, 350, kRightButton);  // no further plane
          yv::test::runWhenIdle(splitDone);
        });
      });
    });
  });
}

class PlaneCuttingRun : public frametest::ProgramRunBase {};

TEST_F(PlaneCuttingRun, AConcavePlaneIsSplitAlongALineAndUndoGivesItBack) {
  EXPECT_EXIT(run({"yorvane"}, split), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("splitUndone")) << "the run did not reach the last undo";
  EXPECT_EQ(r.at("u"), "deleted");
  // Two leg tops of four corners and the bottom of eight.
  const std::string pieces = r.at("pieces");
  EXPECT_EQ(std::count(pieces.begin(), pieces.end(), ':'), 3) << pieces;
  EXPECT_NE(pieces.find(":8 "), std::string::npos) << pieces;
  EXPECT_EQ(r.at("splitTitle"), "shown");
  EXPECT_EQ(r.at("picture"), "");
  EXPECT_EQ(r.at("twoSelectionsTitle"), "shown");
  EXPECT_EQ(r.at("linesAfter"), r.at("lines")) << "planes in one plane meet nowhere";
  EXPECT_EQ(r.at("splitUndone"), "U back ");
}

}  // namespace
