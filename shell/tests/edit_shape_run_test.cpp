// Edit > Cut and Edit > Scale/Shear in the running program, headless. Cut:
// the window method is taken and a window drawn over a drawing of lines, a
// circle and an arc; the lines and circles it crosses are split there and
// the picture after the cut is compared with cut_box.png; one Edit > Undo
// gives the drawing back. Scale X (and the uniform Scale): a window around
// a line and a text, a factor typed and a base point clicked; one Edit >
// Undo puts both back. Each run ends the process, so it runs in a death
// test; what it saw goes to a report file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "database/circle_record.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/layers.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/drawing_test_input.h"
#include "gui/idle_test_step.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/live_lines.h"
#include "shell/tests/program_run.h"
#include "shell/tests/redraw_check.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kEditCut = 242, kEditScale = 244, kEditScaleX = 245, kEditUndo = 186,
              kExitCommand = 185;
// The cut's method list leaves "everything" out: the window comes first.
constexpr int kCutWindowMethod = 1, kWindowMethod = 2;
// Client points. The window runs from (20, 40) to (220, 180).
constexpr int kWindow[4] = {20, 40, 220, 180};
constexpr int kDrawingTop = 35;  // every entity lies below this client row

std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }

struct Model_Point {
  double x = 0, y = 0;
};
Model_Point model(int cx, int cy) {
  Model_Point p;
  frametest::clientToModel(cx, cy, p.x, p.y);
  return p;
}
int pointAt(int cx, int cy) {
  const Model_Point p = model(cx, cy);
  return yv::test::makePoint(p.x, p.y);
}
int circleAt(int centre, int start, int end = 0) {
  const int n = yv::test::makeCircle(centre, start, end);
  Load_Circle(n);
  Current.circle.rec.w[yv::circle::kLayer] = Current_Layer();
  Put_Circle(n);
  return n;
}

int liveCircles() {
  int count = 0;
  for (int n = 1; n <= Drawing_Counts.highest(yv::kCircleClass); ++n) {
    Load_Circle(n);
    if (Current.circle.rec.w[yv::circle::kCentre] != 0) ++count;
  }
  return count;
}

// Whether a model point lies inside the window (its edges apart).
bool insideWindow(double x, double y) {
  const Model_Point a = model(kWindow[0], kWindow[3]), b = model(kWindow[2], kWindow[1]);
  return x > a.x && x < b.x && y > a.y && y < b.y;
}

// The lines that have one end inside the window and the other outside.
int linesAcrossTheWindow() {
  int across = 0;
  frametest::liveLinesText([&](int p1, int p2) {
    double x1 = 0, y1 = 0, z1 = 0, x2 = 0, y2 = 0, z2 = 0;
    Get_Point_Xyz(std::abs(p1), x1, y1, z1);
    Get_Point_Xyz(p2, x2, y2, z2);
    if (insideWindow(x1, y1) != insideWindow(x2, y2)) ++across;
  });
  return across;
}

void reportCut(const std::string& when) {
  report(when + "Lines", Drawing_Counts.inUse(yv::kLineClass));
  report(when + "Circles", liveCircles());
  report(when + "Across", linesAcrossTheWindow());
}

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

// A line across the window, one out of it, one inside; a circle on its
// right edge and an arc through its bottom edge.
void buildCutDrawing() {
  using yv::test::makeLine;
  makeLine(pointAt(0, 100), pointAt(300, 100));
  makeLine(pointAt(100, 60), pointAt(300, 60));
  makeLine(pointAt(60, 150), pointAt(150, 150));
  circleAt(pointAt(220, 110), pointAt(250, 110));
  circleAt(pointAt(120, 190), pointAt(150, 190), pointAt(90, 190));
}

void cutScript() {
  yv::test::runWhenIdle([] {
    buildCutDrawing();
    reportCut("built");
    yv::test::answerDialogBox(kCutWindowMethod);
    yv::test::postMenuCommand(kEditCut);
    yv::test::runWhenIdle([] {
      yv::test::clickInDrawingWindow(kWindow[0], kWindow[1]);
      yv::test::clickInDrawingWindow(kWindow[2], kWindow[3]);
      yv::test::clickInDrawingWindow(120, 80);  // inside: confirms the window
      yv::test::runWhenIdle([] {
        reportCut("cut");
        report("dialogStepsLeft", yv::test::dialogStepsLeft());
        report("picture", yv::test::drawingWindowDifference(reference("cut_box.png")));
        // Nothing of the window or of the entities before the cut is left
        // on the screen: a redraw changes nothing where the drawing lies
        // (the pointer's readout at the top left apart).
        std::vector<std::pair<int, int>> changed;
        int inDrawing = -1;
        if (frametest::pixelsChangedByARedraw(changed))
          inDrawing = static_cast<int>(std::count_if(
              changed.begin(), changed.end(), [](auto p) { return p.second >= kDrawingTop; }));
        report("redrawChanges", inDrawing);
        yv::test::postMenuCommand(kEditUndo);
        yv::test::runWhenIdle([] {
          reportCut("undone");
          leave();
        });
      });
    });
  });
}

class EditShapeRun : public frametest::ProgramRunBase {};

TEST_F(EditShapeRun, CutWithABoxSplitsTheLinesAndArcsItCrossesThenOneUndoGivesThemBack) {
  EXPECT_EXIT(run({"yorvane"}, cutScript), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("cutLines")) << "the run did not reach the cut";
  EXPECT_EQ(r.at("builtLines"), "3");
  EXPECT_EQ(r.at("builtCircles"), "2");
  EXPECT_EQ(r.at("builtAcross"), "1");
  // Three lines from the one crossed twice, two from the one crossed once.
  EXPECT_EQ(r.at("cutLines"), "6");
  // Two arcs from the circle, three from the arc crossed twice.
  EXPECT_EQ(r.at("cutCircles"), "5");
  EXPECT_EQ(r.at("cutAcross"), "0");
  EXPECT_EQ(r.at("dialogStepsLeft"), "0");
  EXPECT_EQ(r.at("picture"), "") << "the drawing differs from cut_box.png";
  EXPECT_EQ(r.at("redrawChanges"), "0") << "the picture differs from a redraw";
  ASSERT_TRUE(r.count("undoneLines")) << "the run did not reach the undo";
  EXPECT_EQ(r.at("undoneLines"), "3");
  EXPECT_EQ(r.at("undoneCircles"), "2");
}

// Scale: a line and a text inside the window, a line outside it.
int g_scaleMenu = kEditScaleX;
int g_text = 0;

std::string textPosition() {
  Load_Symbol(g_text);
  const Symbol_Record& r = Current.symbol.rec;
  return frametest::hundredths(r.dbl(yv::symbol::kPosition)) + "," +
         frametest::hundredths(r.dbl(yv::symbol::kPosition + 2)) + "," +
         frametest::hundredths(r.dbl(yv::symbol::kHeight));
}
void reportScale(const std::string& when) {
  report(when + "Lines", frametest::liveLinesText());
  report(when + "Text", textPosition());
}

void buildScaleDrawing() {
  using yv::test::makeLine;
  makeLine(pointAt(60, 100), pointAt(140, 100));
  makeLine(pointAt(260, 60), pointAt(300, 60));
  g_text = yv::test::makeSymbol(0, 0, 1);
  Load_Symbol(g_text);
  Symbol_Record& r = Current.symbol.rec;
  const Model_Point at = model(100, 140);
  r.setDbl(yv::symbol::kPosition, at.x);
  r.setDbl(yv::symbol::kPosition + 2, at.y);
  r.setDbl(yv::symbol::kHeight, 2.0);
  r.setDbl(yv::symbol::kWidthRatio, 1.0);
  r.w[yv::symbol::kLayer] = Current_Layer();
  Put_Symbol(g_text);
}

// What the scale by 2 about client (60, 100) makes of the drawing: along X
// only, or along every axis.
void reportExpectedScale() {
  const bool uniform = g_scaleMenu == kEditScale;
  const Model_Point base = model(60, 100), a = model(140, 100), t = model(100, 140);
  const auto scaled = [&](double v, double b, bool on) { return on ? (v - b) * 2 + b : v; };
  const Model_Point b1 = model(260, 60), b2 = model(300, 60);
  using frametest::hundredths;
  report("expectedLines", hundredths(base.x) + "," + hundredths(base.y) + ">" +
                              hundredths(scaled(a.x, base.x, true)) + "," +
                              hundredths(scaled(a.y, base.y, uniform)) + ";" + hundredths(b1.x) +
                              "," + hundredths(b1.y) + ">" + hundredths(b2.x) + "," +
                              hundredths(b2.y) + ";");
  // A horizontal text keeps its height along X and doubles it uniformly.
  report("expectedText", hundredths(scaled(t.x, base.x, true)) + "," +
                             hundredths(scaled(t.y, base.y, uniform)) + "," +
                             hundredths(uniform ? 4.0 : 2.0));
}

void scaleScript() {
  yv::test::runWhenIdle([] {
    buildScaleDrawing();
    reportScale("built");
    reportExpectedScale();
    yv::test::answerDialogBox(kWindowMethod);
    yv::test::answerDialogBox(kDlgOkId);  // the option list: a plain selection
    yv::test::answerInDialog("2");
    yv::test::postMenuCommand(g_scaleMenu);
    yv::test::runWhenIdle([] {
      yv::test::clickInDrawingWindow(kWindow[0], kWindow[1]);
      yv::test::clickInDrawingWindow(kWindow[2], kWindow[3]);
      yv::test::clickInDrawingWindow(120, 80);  // inside: confirms the window
      yv::test::runWhenIdle([] {
        yv::test::clickInDrawingWindow(60, 100);  // the base point
        yv::test::runWhenIdle([] {
          reportScale("scaled");
          report("dialogStepsLeft", yv::test::dialogStepsLeft());
          yv::test::postMenuCommand(kEditUndo);
          yv::test::runWhenIdle([] {
            reportScale("undone");
            leave();
          });
        });
      });
    });
  });
}

void expectScaledThenUndone(const std::map<std::string, std::string>& r) {
  ASSERT_TRUE(r.count("scaledLines")) << "the run did not reach the scale";
  EXPECT_EQ(r.at("scaledLines"), r.at("expectedLines"));
  EXPECT_EQ(r.at("scaledText"), r.at("expectedText"));
  EXPECT_EQ(r.at("dialogStepsLeft"), "0");
  ASSERT_TRUE(r.count("undoneLines")) << "the run did not reach the undo";
  EXPECT_EQ(r.at("undoneLines"), r.at("builtLines"));
  EXPECT_EQ(r.at("undoneText"), r.at("builtText"));
}

TEST_F(EditShapeRun, ScaleXMovesThePointsAndTextsOfTheWindowThenOneUndoPutsThemBack) {
  g_scaleMenu = kEditScaleX;
  EXPECT_EXIT(run({"yorvane"}, scaleScript), ExitedWithCode(0), "");
  expectScaledThenUndone(reported());
}

TEST_F(EditShapeRun, UniformScaleMovesThePointsAndTextsOfTheWindowThenOneUndoPutsThemBack) {
  g_scaleMenu = kEditScale;
  EXPECT_EXIT(run({"yorvane"}, scaleScript), ExitedWithCode(0), "");
  expectScaledThenUndone(reported());
}

}  // namespace
