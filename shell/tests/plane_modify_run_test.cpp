// Surface > Modify in the running program, headless: on a square plane two
// points are inserted between two corners by clicks, then a full circle is
// added as a hole; the plane's words, the registration of its new points
// and the drawing area are checked against the references. Edit > Undo
// takes the hole away again (its journal step), a second undo the points;
// the drawing saved and opened again keeps the edited outline. The run ends
// the process, so it runs in a death test; what it saw goes to a report
// file.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/text_window.h"
#include "console/drawing_counts.h"
#include "console/messages.h"
#include "database/chains.h"
#include "database/clear_drawing.h"
#include "database/entity_class.h"
#include "database/plane_record.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "console/prompt_form.h"
#include "database/tests/entity_makers.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "links/link_drawing_open.h"
#include "display/entity_drawing.h"
#include "display/hatch_state.h"
#include "display/plane_words.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/click_sequence.h"
#include "shell/tests/program_run.h"
#include "shell/tests/sub_drawing_save.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kSurfaceModify = 419, kEditUndo = 186, kEditRedo = 187, kExitCommand = 185;
constexpr int kInsertPoints = 1, kCircleHoles = 6;
constexpr int kRightButton = 2;
constexpr int kCrossedHatch = 8 + 40 * 2;
constexpr double kHatchScale = 20.0;  // lines a few pixels apart
constexpr int kInsertHint = 601;
constexpr int J = -32000, kHalfTurn = 370000000 + 10000000;
// Client positions: the square's corners counter-clockwise from the lower
// left, a point inside it, the circle's centre and start.
constexpr int kA[2] = {60, 240}, kB[2] = {260, 240}, kC[2] = {260, 40}, kD[2] = {60, 40};
constexpr int kInside[2] = {80, 220};
constexpr int kCentre[2] = {160, 140}, kStart[2] = {200, 140};

struct Drawing {
  int a = 0, b = 0, c = 0, d = 0, start = 0, firstNew = 0;
} g;

std::string& store() {
  static std::string s;
  return s;
}

int pointAt(const int* client) {
  double x = 0, y = 0;
  frametest::clientToModel(client[0], client[1], x, y);
  return yv::test::makePoint(x, y);
}

std::string wordsText(const std::vector<int>& words) {
  std::string t;
  for (int w : words)
    if (w != 0) t += std::to_string(w) + " ";
  return t;
}

std::string planeText() {
  if (Drawing_Counts.highest(yv::kPlaneClass) < 1) return "none";
  return wordsText(yv::chainWords(Chains.planeOffset + 1));
}

bool refersToPlane(int point) {
  const std::vector<int> w = yv::chainWords(point);
  return std::find(w.begin(), w.end(), yv::kPlaneWordBase + 1) != w.end();
}

void reportShown(const char* key, int n) {
  const std::string text = yv::messageUsed(n);
  bool shown = false;
  for (const std::string& l : yv::textWindowLines())
    shown = shown || (!text.empty() && l.find(text) != std::string::npos);
  report(key, shown ? "shown" : "not shown");
}

using frametest::Click;
using frametest::clickThen;

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

void savedAndOpened() {
  int status = 0;
  Clear_Drawing(yv::clear::kFull);
  const std::string stem = store().substr(0, store().size() - 4);
  Open_Link_Drawing(stem + "|ONE", status, Link_Origin::user);
  report("opened", status);
  report("reopenedPlane", planeText());
  report("reopenedRefers", refersToPlane(g.firstNew) ? "yes" : "no");
  leave();
}

void undoneTwice() {
  report("undoneTwice", planeText());
  yv::test::postMenuCommand(kEditRedo);  // the points again
  yv::test::runWhenIdle([] {
    report("redone", planeText());
    report("saved", frametest::saveIntoNewStore(store(), "ONE"));
    yv::test::runWhenIdle(savedAndOpened);
  });
}

void undone() {
  report("undone", planeText());
  yv::test::postMenuCommand(kEditUndo);
  yv::test::runWhenIdle(undoneTwice);
}

void modified() {
  report("plane", planeText());
  report("newPointsRefer",
         refersToPlane(g.firstNew) && refersToPlane(g.firstNew + 1) ? "yes" : "no");
  reportShown("insertHint", kInsertHint);
  report("picture",
         yv::test::drawingWindowDifference(std::string(YV_TEST_DATA) + "/plane_modify_holes.png"));
  yv::test::postMenuCommand(kEditUndo);
  yv::test::runWhenIdle(undone);
}

void modifyPlane() {
  yv::test::runWhenIdle([] {
    g.a = pointAt(kA);
    g.b = pointAt(kB);
    g.c = pointAt(kC);
    g.d = pointAt(kD);
    // Crossed hatching, as Surface > Hatching sets it, so that the holes
    // show; the plane completed as the surface commands complete theirs.
    Set_Current_Hatch(kCrossedHatch, 0, kHatchScale);
    End_Plane_Entity(yv::test::makePlane({g.a, g.b, g.c, g.d, g.a}), 0);
    g.start = pointAt(kStart);
    yv::test::makeCircle(pointAt(kCentre), g.start);
    g.firstNew = Drawing_Counts.highest(yv::kPointClass) + 1;
    const int p = g.firstNew, m = p + 2;
    report("expectedPoints", wordsText({g.a, g.b, p, p + 1, g.c, g.d, g.a}));
    report("expectedPlane", wordsText({g.a, g.b, p, p + 1, g.c, g.d, g.a, -g.start, J, -m,
                                       kHalfTurn, m, -g.start, kHalfTurn, -g.a, J}));
    report("expectedSquare", wordsText({g.a, g.b, g.c, g.d, g.a}));
    Redraw_Picture();
    // The dialog: insert points, then (after the next plane pick is
    // cancelled) full circles, then nothing more.
    yv::test::clickInDialog(kInsertPoints);
    yv::test::clickInDialog(kCircleHoles);
    yv::test::clickInDialog(kDlgCancelId);
    yv::test::postMenuCommand(kSurfaceModify);
    clickThen({{kInside[0], kInside[1], 1},
               {kB[0], kB[1], 1},
               {kC[0], kC[1], 1},
               {300, 180, 1},
               {300, 100, 1},
               {400, 300, kRightButton},  // no more points
               {400, 300, kRightButton},  // no further plane: the dialog again
               {kInside[0], kInside[1], 1},
               {kCentre[0] - 40, kCentre[1], 1},
               {400, 300, kRightButton},  // no more circles
               {400, 300, kRightButton}},
              modified);
  });
}

class PlaneModifyRun : public frametest::ProgramRunBase {};

TEST_F(PlaneModifyRun, PointsInsertedAndACircleHoleAreUndoneRedoneSavedAndOpened) {
  store() = work() + "/MODIFY.DTA";
  EXPECT_EXIT(run({"yorvane"}, modifyPlane), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("reopenedPlane")) << "the run did not reach the opened drawing";
  EXPECT_EQ(r.at("plane"), r.at("expectedPlane"));
  EXPECT_EQ(r.at("newPointsRefer"), "yes");
  EXPECT_EQ(r.at("insertHint"), "shown");
  EXPECT_EQ(r.at("picture"), "");
  EXPECT_EQ(r.at("undone"), r.at("expectedPoints"));
  EXPECT_EQ(r.at("undoneTwice"), r.at("expectedSquare"));
  EXPECT_EQ(r.at("redone"), r.at("expectedPoints"));
  EXPECT_EQ(r.at("saved"), "0");
  EXPECT_EQ(r.at("opened"), "0");
  EXPECT_EQ(r.at("reopenedPlane"), r.at("expectedPoints"));
  EXPECT_EQ(r.at("reopenedRefers"), "yes");
}

// ---- A hole of each kind and an arc edge, as the drawing area shows them.

constexpr int kOnPlane[2] = {240, 60};
constexpr int kHoleCircle[2] = {200, 100}, kHoleCircleStart[2] = {220, 100};
constexpr int kInner[4] = {80, 60, 130, 110};  // left, top, right, bottom
constexpr int kSymbolBox[4] = {150, 170, 210, 220};
constexpr int kArcCentre[2] = {230, 140};
constexpr int kEdgeToArc = 2, kHoleOfPoints = 4, kPlaneHoles = 7, kSymbolBoxes = 10;

void everyHoleDrawn() {
  report("holesPlane", planeText());
  report("holesPicture", yv::test::drawingWindowDifference(std::string(YV_TEST_DATA) +
                                                           "/plane_modify_every_hole.png"));
  leave();
}

void symbolWithBox(const int* box) {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  frametest::clientToModel(box[0], box[3], x0, y0);
  frametest::clientToModel(box[2], box[1], x1, y1);
  const int n = yv::test::makeSymbol(yv::test::makePoint(0.5 * (x0 + x1), 0.5 * (y0 + y1)));
  Load_Symbol(n);
  const double extents[6] = {x1, x0, y1, y0, 0, 0};
  for (int i = 0; i < 6; ++i) Current.symbol.rec.setDbl(yv::symbol::kExtents + 2 * i, extents[i]);
  Put_Symbol(n);
}

void holeOfEachKind() {
  yv::test::runWhenIdle([] {
    g.a = pointAt(kA);
    g.b = pointAt(kB);
    g.c = pointAt(kC);
    g.d = pointAt(kD);
    Set_Current_Hatch(kCrossedHatch, 0, kHatchScale);
    End_Plane_Entity(yv::test::makePlane({g.a, g.b, g.c, g.d, g.a}), 0);
    yv::test::makeCircle(pointAt(kArcCentre), g.b, g.c);
    yv::test::makeCircle(pointAt(kHoleCircle), pointAt(kHoleCircleStart));
    const int corners[4][2] = {{kInner[0], kInner[3]},
                               {kInner[2], kInner[3]},
                               {kInner[2], kInner[1]},
                               {kInner[0], kInner[1]}};
    std::vector<int> inner;
    for (const auto& c : corners) inner.push_back(pointAt(c));
    inner.push_back(inner.front());
    yv::test::makePlane(inner);
    symbolWithBox(kSymbolBox);
    Redraw_Picture();
    for (int entry : {kEdgeToArc, kHoleOfPoints, kCircleHoles, kPlaneHoles})
      yv::test::clickInDialog(entry);
    yv::test::clickInDialog(yv::prompt_form::kOk);  // the added plane deleted
    yv::test::clickInDialog(kSymbolBoxes);
    yv::test::clickInDialog(yv::prompt_form::kOk);  // jumps that draw
    yv::test::clickInDialog(kDlgCancelId);
    yv::test::postMenuCommand(kSurfaceModify);
    const Click onPlane{kOnPlane[0], kOnPlane[1], 1}, end{400, 300, kRightButton};
    clickThen({onPlane,
               {kB[0], kB[1], 1},
               {kC[0], kC[1], 1},
               {334, 140, 1},
               end,
               onPlane,
               {kA[0], kA[1], 1},
               {80, 220, 1},
               {120, 220, 1},
               {100, 190, 1},
               end,
               end,
               onPlane,
               {180, 100, 1},
               end,
               end,
               onPlane,
               {105, 85, 1},
               end,
               end,
               onPlane,
               {180, 195, 1},
               end,
               end},
              everyHoleDrawn);
  });
}

TEST_F(PlaneModifyRun, AHoleOfEachKindAndAnArcEdgeAreDrawnAsTheirReference) {
  EXPECT_EXIT(run({"yorvane"}, holeOfEachKind), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("holesPicture")) << "the run did not reach the picture";
  EXPECT_EQ(r.at("holesPicture"), "");
  EXPECT_EQ(std::count(r.at("holesPlane").begin(), r.at("holesPlane").end(), '-'),
            4 + 1 + 6 + 4 + 4)
      << r.at("holesPlane");
}

}  // namespace
