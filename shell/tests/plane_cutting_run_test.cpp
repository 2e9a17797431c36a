// Surface > Options in the running program, headless: entry 3 splits a
// concave plane along a line crossing both its legs into three pieces (the
// drawing window against a reference picture); entry 1 between a window
// round a flat plane and one round a sloped plane crossing it draws their
// line (its ends against the geometry, the window against a picture); the
// drawing is saved into a store; Edit > Undo takes the line away and gives
// the concave plane back; the saved drawing opens with the pieces and the
// line. The run ends the process, so it runs in a death test; what it saw
// goes to a report file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "base/text_window.h"
#include "console/drawing_counts.h"
#include "console/messages.h"
#include "database/chains.h"
#include "database/clear_drawing.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/plane_record.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "database/point_store.h"
#include "display/entity_drawing.h"
#include "display/hatch_state.h"
#include "display/plane_words.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "links/link_drawing_open.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/drawing_text.h"
#include "shell/tests/program_run.h"
#include "shell/tests/sub_drawing_save.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kSurfaceOptions = 439, kEditUndo = 186, kExitCommand = 185;
constexpr int kSplitEntry = 3, kTwoSelectionsEntry = 1, kWindowMethod = 1;
constexpr int kRightButton = 2;
constexpr int kCrossedHatch = 8 + 40 * 2, kSlopedHatch = 3;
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
// Where the line of the crossing planes should run, in the model.
struct {
  double x = 0, yLow = 0, yHigh = 0;
} g_crossing;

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

bool live(int n) { return frametest::livePlane(n); }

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

// The live planes in order, each with its chain and its corners'
// coordinates, and every live line with its ends: what a save and an open
// must give back.
std::string drawingText() { return frametest::planesAndLinesText(true, 4); }

std::string& store() {
  static std::string s;
  return s;
}

void reopened() {
  int status = 0;
  Clear_Drawing(yv::clear::kFull);
  const std::string stem = store().substr(0, store().size() - 4);
  Open_Link_Drawing(stem + "|CUT", status, Link_Origin::user);
  report("opened", std::to_string(status));
  report("reopened", drawingText());
  leave();
}

void splitUndone() {
  report("splitUndone", live(g_u) ? "U back " + piecesText() : "U gone");
  reopened();
}

void linesUndone() {
  report("linesUndone", std::to_string(liveLines()));
  yv::test::postMenuCommand(kEditUndo);
  yv::test::runWhenIdle(splitUndone);
}

// The line entry 1 drew, from its lower end up, with the line the crossing
// planes meet along: where the sloped plane's z is 0, clipped to the flat
// plane's y range.
std::string drawnLineText() {
  const int n = Drawing_Counts.highest(yv::kLineClass);
  int a = 0, b = 0;
  double x1, y1, z1, x2, y2, z2;
  Get_Line_Ends(n, a, b, x1, y1, z1, x2, y2, z2);
  if (a <= 0) return "none";
  if (y2 < y1) {
    std::swap(x1, x2);
    std::swap(y1, y2);
    std::swap(z1, z2);
  }
  const double expected[6] = {g_crossing.x, g_crossing.yLow,  0.0,
                              g_crossing.x, g_crossing.yHigh, 0.0};
  const double got[6] = {x1, y1, z1, x2, y2, z2};
  std::string text;
  for (int i = 0; i < 6; ++i)
    if (std::abs(got[i] - expected[i]) > 1e-6)
      text += "end coordinate " + std::to_string(i) + ": " + std::to_string(got[i]) +
              " instead of " + std::to_string(expected[i]) + "; ";
  return text;
}

void linesDrawn() {
  report("linesAfter", std::to_string(liveLines()));
  report("drawnLine", drawnLineText());
  reportShown("twoSelectionsTitle", kTwoSelectionsTitle);
  report("intersectionPicture",
         yv::test::drawingWindowDifference(reference("plane_cutting_intersections.png")));
  report("saved", std::to_string(frametest::saveIntoNewStore(store(), "CUT")));
  report("beforeSave", drawingText());
  yv::test::postMenuCommand(kEditUndo);
  yv::test::runWhenIdle(linesUndone);
}

// A flat plane and a plane sloping at 45 degrees across it, right of the U,
// each hatched so that both show; the sloped one reaches past the flat one
// above and below, so that a window round the flat one leaves it out.
void buildCrossingPlanes() {
  double xLeft = 0, xRight = 0, y = 0, yLow = 0, yHigh = 0;
  frametest::clientToModel(490, 200, xLeft, y);
  frametest::clientToModel(530, 200, xRight, y);
  const double rise = (xRight - xLeft) / 2;
  const int flat = planeOf({{450, 280}, {570, 280}, {570, 120}, {450, 120}});
  std::vector<int> corners = {pointAt(490, 330, -rise), pointAt(530, 330, rise),
                              pointAt(530, 90, rise), pointAt(490, 90, -rise)};
  corners.push_back(corners.front());
  const int sloped = yv::test::makePlane(corners);
  Set_Current_Hatch(kCrossedHatch, 0, kHatchScale);
  Apply_Current_Hatch(flat);
  Put_Plane(flat);
  Set_Current_Hatch(kSlopedHatch, 0, kHatchScale);
  Apply_Current_Hatch(sloped);
  Put_Plane(sloped);
  frametest::clientToModel(510, 280, g_crossing.x, yLow);
  frametest::clientToModel(510, 120, g_crossing.x, yHigh);
  g_crossing.yLow = std::min(yLow, yHigh);
  g_crossing.yHigh = std::max(yLow, yHigh);
  g_crossing.x = (xLeft + xRight) / 2;
  Redraw_Picture();
}

// Entry 1: the cutting selection is a window round the flat plane, the
// cut one a window round the sloped plane.
void intersect() {
  yv::test::runWhenIdle([] {
    buildCrossingPlanes();
    // Dialogs are answered in the order they open: the creation list first.
    yv::test::chooseInDialog(kTwoSelectionsEntry);
    for (int i = 0; i < 2; ++i) {
      yv::test::chooseInDialog(kWindowMethod);  // the selection method: a window
      yv::test::chooseInDialog(0);              // no crossing entities or picks
    }
    yv::test::postMenuCommand(kSurfaceOptions);
    yv::test::runWhenIdle([] {
      yv::test::clickInDrawingWindow(440, 110);
      yv::test::clickInDrawingWindow(580, 290);
      yv::test::clickInDrawingWindow(510, 200);
      yv::test::runWhenIdle([] {
        yv::test::clickInDrawingWindow(470, 80);
        yv::test::clickInDrawingWindow(550, 340);
        yv::test::clickInDrawingWindow(510, 210);
        yv::test::runWhenIdle(linesDrawn);
      });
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

TEST_F(PlaneCuttingRun, SplitAndIntersectionLinesAreUndoneAndTheSavedDrawingOpens) {
  store() = work() + "/CUTTING.DTA";
  EXPECT_EXIT(run({"yorvane"}, split), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("reopened")) << "the run did not reach the opened drawing";
  EXPECT_EQ(r.at("u"), "deleted");
  // Two leg tops of four corners and the bottom of eight.
  const std::string pieces = r.at("pieces");
  EXPECT_EQ(std::count(pieces.begin(), pieces.end(), ':'), 3) << pieces;
  EXPECT_NE(pieces.find(":8 "), std::string::npos) << pieces;
  EXPECT_EQ(r.at("splitTitle"), "shown");
  EXPECT_EQ(r.at("picture"), "");
  // Entry 1 draws the one line where the sloped plane crosses the flat one.
  EXPECT_EQ(r.at("twoSelectionsTitle"), "shown");
  EXPECT_EQ(std::stoi(r.at("linesAfter")), std::stoi(r.at("lines")) + 1);
  EXPECT_EQ(r.at("drawnLine"), "");
  EXPECT_EQ(r.at("intersectionPicture"), "");
  // Undo takes the line away, then gives the U back.
  EXPECT_EQ(r.at("linesUndone"), r.at("lines"));
  EXPECT_EQ(r.at("splitUndone"), "U back ");
  // The drawing saved after the line opens with the pieces, their chains
  // and points, and the lines as they were.
  EXPECT_EQ(r.at("saved"), "0");
  EXPECT_EQ(r.at("opened"), "0");
  EXPECT_EQ(r.at("reopened"), r.at("beforeSave"));
  EXPECT_NE(r.at("beforeSave").find("plane"), std::string::npos);
}

}  // namespace
