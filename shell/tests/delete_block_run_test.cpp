// Edit > Delete Block, Delete Undisplayed Entities and Delete Entity in the
// running program, headless. Delete Block: the selection method list takes the
// window, the window is drawn around part of the drawing, the kind dialog
// has curves unticked and "O" chosen: what lies outside the window or
// crosses its edge goes, curves excepted; one Edit > Undo gives all back.
// Delete Undisplayed: the entities of a layer that is off go. Delete Entity:
// the entities clicked go. The runs end the process, so they run in death
// tests; what they saw goes to a report file.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "console/prompt_form.h"
#include "database/circle_record.h"
#include "database/curve_record.h"
#include "database/entities.h"
#include "database/layers.h"
#include "database/records.h"
#include "database/style_words.h"
#include "database/tests/entity_makers.h"
#include "graphics/attribute_words.h"
#include "gui/dialog_script.h"
#include "gui/dlg_events.h"
#include "gui/dlg_table.h"
#include "gui/drawing_test_input.h"
#include "gui/idle_test_step.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/program_run.h"
#include "shell/tests/redraw_check.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kDeleteEntity = 190, kDeleteBlock = 191, kDeleteUndisplayed = 192, kEditUndo = 186,
              kExitCommand = 185;
constexpr int kWindowMethod = 2;
constexpr int kRightButton = 2;
// The kind dialog's items: curves, and the inside or outside choice.
constexpr int kCurvesItem = 2, kAreaItem = 9;
constexpr int kHiddenLayer = 6;

// Client points. The window runs from (20, 40) to (220, 180).
constexpr int kWindow[4] = {20, 40, 220, 180};
struct Drawing {
  int lineIn = 0, curveIn = 0, circleIn = 0, lineCrossing = 0, lineOut = 0, curveOut = 0;
};
Drawing g_drawing;

int pointAt(int cx, int cy) {
  double x = 0, y = 0;
  frametest::clientToModel(cx, cy, x, y);
  return yv::test::makePoint(x, y);
}

void buildDrawing() {
  using namespace yv::test;
  Drawing& d = g_drawing;
  d.lineIn = makeLine(pointAt(40, 60), pointAt(120, 60));
  d.curveIn = makeCurve({pointAt(40, 100), pointAt(80, 130), pointAt(120, 100)});
  d.circleIn = makeCircle(pointAt(170, 100), pointAt(190, 100));
  d.lineCrossing = makeLine(pointAt(180, 160), pointAt(300, 160));
  d.lineOut = makeLine(pointAt(260, 40), pointAt(320, 100));
  d.curveOut = makeCurve({pointAt(250, 200), pointAt(280, 230), pointAt(320, 200)});
}

bool lineLive(int n) {
  int p1 = 0, p2 = 0;
  Get_Line_Points(n, p1, p2);
  return p1 != 0;
}
bool curveLive(int n) {
  Load_Curve(n);
  return Current.curve.rec.w[yv::curve::kStyle] != -9999;
}
bool circleLive(int n) {
  Load_Circle(n);
  return Current.circle.rec.w[yv::circle::kCentre] != 0;
}

void reportLive(const std::string& when) {
  const Drawing& d = g_drawing;
  std::string s;
  s += lineLive(d.lineIn) ? 'L' : '-';
  s += curveLive(d.curveIn) ? 'C' : '-';
  s += circleLive(d.circleIn) ? 'O' : '-';
  s += lineLive(d.lineCrossing) ? 'X' : '-';
  s += lineLive(d.lineOut) ? 'Y' : '-';
  s += curveLive(d.curveOut) ? 'c' : '-';
  report(when, s);
}

std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }

// The client pixels of the window's outline.
bool onWindowEdge(int x, int y) {
  const bool alongX = x >= kWindow[0] && x <= kWindow[2];
  const bool alongY = y >= kWindow[1] && y <= kWindow[3];
  return (alongX && (y == kWindow[1] || y == kWindow[3])) ||
         (alongY && (x == kWindow[0] || x == kWindow[2]));
}

// Edit > Undo once, what the drawing holds reported as "undone", then the
// program left without saving.
void undoThenLeave() {
  yv::test::postMenuCommand(kEditUndo);
  yv::test::runWhenIdle([] {
    reportLive("undone");
    yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
    yv::test::postMenuCommand(kExitCommand);
  });
}

void deleteBlockScript() {
  yv::test::runWhenIdle([] {
    buildDrawing();
    reportLive("built");
    yv::test::answerDialogBox(kWindowMethod);  // the selection method list
    yv::test::answerDialogBox(kDlgOkId);       // the option list: a plain selection
    // The kind dialog: curves unticked, "O" (the second of the pair), OK.
    yv::test::clickInDialog(kCurvesItem);
    yv::test::lookAtDialog([](int row) { yv::pushRowEvent(row, kAreaItem, 1, 0, true); });
    yv::test::clickInDialog(kDlgOkId);
    yv::test::postMenuCommand(kDeleteBlock);
    yv::test::runWhenIdle([] {
      yv::test::clickInDrawingWindow(kWindow[0], kWindow[1]);
      yv::test::clickInDrawingWindow(kWindow[2], kWindow[3]);
      yv::test::clickInDrawingWindow(120, 80);  // inside: confirms the window
      yv::test::runWhenIdle([] {
        reportLive("deleted");
        report("dialogStepsLeft", yv::test::dialogStepsLeft());
        report("picture", yv::test::drawingWindowDifference(reference("delete_block.png")));
        // Nothing of the window drawn while selecting stays on its edges,
        // and what stays is drawn in its own colours, not in the highlight
        // of the selection: a redraw changes nothing.
        std::vector<std::pair<int, int>> changed;
        int onEdges = -1;
        if (frametest::pixelsChangedByARedraw(changed))
          onEdges = static_cast<int>(std::count_if(changed.begin(), changed.end(), [](auto p) {
            return onWindowEdge(p.first, p.second);
          }));
        report("fenceLeft", onEdges);
        report("redrawChanges", static_cast<int>(changed.size()));
        undoThenLeave();
      });
    });
  });
}

void deleteUndisplayedScript() {
  yv::test::runWhenIdle([] {
    buildDrawing();
    for (int n : {g_drawing.lineIn, g_drawing.lineOut}) {
      const int style = Get_Line_Attr(n);
      Set_Layer_Field(Current.attrLayerWord, kHiddenLayer);
      Set_Line_Attr(n, style);
    }
    Layer_Table.state[kHiddenLayer] = 0;
    reportLive("built");
    yv::test::clickInDialog(yv::prompt_form::kOk);  // the free points go too
    yv::test::postMenuCommand(kDeleteUndisplayed);
    yv::test::runWhenIdle([] {
      reportLive("deleted");
      undoThenLeave();
    });
  });
}

void deleteEntityScript() {
  yv::test::runWhenIdle([] {
    buildDrawing();
    reportLive("built");
    yv::test::postMenuCommand(kDeleteEntity);
    yv::test::runWhenIdle([] {
      yv::test::clickInDrawingWindow(80, 60);   // the line inside the window
      yv::test::clickInDrawingWindow(170, 80);  // the top of the circle
      yv::test::clickInDrawingWindow(400, 300, kRightButton);
      yv::test::runWhenIdle([] {
        reportLive("deleted");
        undoThenLeave();
      });
    });
  });
}

class DeleteBlockRun : public frametest::ProgramRunBase {};

TEST_F(DeleteBlockRun, OutsideTheWindowWithCurvesUntickedThenOneUndoGivesAllBack) {
  EXPECT_EXIT(run({"yorvane"}, deleteBlockScript), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("undone")) << "the run did not reach the undo";
  EXPECT_EQ(r.at("built"), "LCOXYc");
  EXPECT_EQ(r.at("deleted"), "LCO--c");
  EXPECT_EQ(r.at("dialogStepsLeft"), "0");
  EXPECT_EQ(r.at("picture"), "") << "the drawing differs from delete_block.png";
  EXPECT_EQ(r.at("fenceLeft"), "0");
  EXPECT_EQ(r.at("redrawChanges"), "0") << "the picture differs from a redraw";
  EXPECT_EQ(r.at("undone"), "LCOXYc");
}

TEST_F(DeleteBlockRun, DeleteEntityRemovesThePickedEntitiesAndOneUndoGivesThemBack) {
  EXPECT_EXIT(run({"yorvane"}, deleteEntityScript), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("undone")) << "the run did not reach the undo";
  EXPECT_EQ(r.at("built"), "LCOXYc");
  EXPECT_EQ(r.at("deleted"), "-C-XYc");
  EXPECT_EQ(r.at("undone"), "LCOXYc");
}

TEST_F(DeleteBlockRun, DeleteUndisplayedRemovesTheEntitiesOfALayerThatIsOff) {
  EXPECT_EXIT(run({"yorvane"}, deleteUndisplayedScript), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("undone")) << "the run did not reach the undo";
  EXPECT_EQ(r.at("built"), "LCOXYc");
  EXPECT_EQ(r.at("deleted"), "-COX-c");
  EXPECT_EQ(r.at("undone"), "LCOXYc");
}

}  // namespace
