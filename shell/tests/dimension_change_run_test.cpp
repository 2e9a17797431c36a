// Dimension > Set Defaults, Change Dimension Attributes (Not Layer), Delete
// and Edit > Undo in the running program, headless, in a drawing holding a
// line, a circle, an arc and a plane: the defaults dialog answered by script
// (text height 4, two decimals), a single dimension over two clicked points
// takes them; the change dialog's break item on the clicked dimension
// breaks its line at the text (drawn as the reference shows); the dimension
// is deleted by a click and Edit > Undo gives it back broken as it was; the
// SVG elements of a redraw of the changed drawing, drawn by rsvg-convert,
// match the drawing area. The run ends the process, so it runs in a death
// test.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "console/drawing_counts.h"
#include "console/prompt_form.h"
#include "database/dimension_record.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "database/utilities.h"
#include "graphics/input_state.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/drawing_test_input.h"
#include "gui/idle_test_step.h"
#include "gui/message_boxes.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/program_run.h"
#include "shell/tests/redraw_check.h"
#include "shell/tests/run_when.h"
#include "shell/tests/svg_check.h"
#include "symbols/dimension_settings.h"

namespace {

using frametest::report;
using frametest::runStages;
using frametest::Stage;
using ::testing::ExitedWithCode;

namespace dim = yv::dimension;

constexpr int kSingle = 506, kDelete = 516, kChange = 520, kSetDefaults = 524;
constexpr int kEditUndo = 186, kExitCommand = 185;
constexpr int kRightButton = 2;
constexpr int kHorizontal = 1;  // the first button of the direction list
// Items of the defaults dialog (text height, decimals) and of the change
// dialog (the line broken at the text).
constexpr int kHeightItem = 8, kDecimalsItem = 10, kBreakItem = 10;
// Client points: the two ends measured, the dimension's position and a
// point on its dimension line; the line, the circle, the arc and the plane
// elsewhere.
constexpr int kEnds[2][2] = {{60, 200}, {220, 200}}, kPosition[2] = {140, 150};
constexpr int kLine[2][2] = {{40, 245}, {240, 245}};
constexpr int kOnDimensionLine[2] = {80, 150};
constexpr int kCentre[2] = {340, 110}, kCircleRadius = 40;
constexpr int kArc[3][2] = {{340, 230}, {380, 230}, {300, 230}};
constexpr int kPlane[4][2] = {{60, 40}, {160, 40}, {160, 90}, {60, 90}};

std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }

int point(const int* c) {
  double x = 0, y = 0;
  frametest::clientToModel(c[0], c[1], x, y);
  return yv::test::makePoint(x, y);
}

void buildDrawing() {
  yv::test::makeLine(point(kLine[0]), point(kLine[1]));
  const int around[2] = {kCentre[0] + kCircleRadius, kCentre[1]};
  yv::test::makeCircle(point(kCentre), point(around));
  yv::test::makeCircle(point(kArc[0]), point(kArc[1]), point(kArc[2]));
  yv::test::makePlane({point(kPlane[0]), point(kPlane[1]), point(kPlane[2]), point(kPlane[3])});
}

int liveDimensions() {
  int live = 0;
  for (int n = 1; n <= Drawing_Counts.highest(yv::kDimensionClass); ++n) {
    Load_Dimension(n);
    live += Current.dimension.rec.w[dim::kFirstPoint] > 0 ? 1 : 0;
  }
  return live;
}

// "height:decimals:broken" of dimension 1.
std::string dimensionText() {
  if (liveDimensions() != 1) return "none";
  Load_Dimension(1);
  const Dimension_Record& r = Current.dimension.rec;
  int kind = 0, format = 0;
  Split_Halves(r.w[dim::kKind], kind, format);
  Dimension_Format f;
  Unpack_Dimension_Format(format, f);
  return std::to_string(std::abs(r.w[dim::kTextLengths]) % 100000) + ":" +
         std::to_string(f.decimals) + ":" + (r.dbl(dim::kFactors) < 0.0 ? "broken" : "whole");
}

int g_points = 0;

bool always() { return true; }
bool waitingForPoint() { return Input_State.waitingForLocator != 0; }
bool idle() { return Input_State.waitingForLocator == 0 && yv::test::dialogStepsLeft() == 0; }
bool placedAndWaiting() { return liveDimensions() == 1 && waitingForPoint(); }
bool brokenAndWaiting() {
  if (!waitingForPoint() || liveDimensions() != 1) return false;
  Load_Dimension(1);
  return Current.dimension.rec.dbl(dim::kFactors) < 0.0;
}
bool deletedAndWaiting() { return liveDimensions() == 0 && waitingForPoint(); }
bool givenBack() { return liveDimensions() == 1; }

void endPicks() { yv::test::clickInDrawingWindow(460, 260, kRightButton); }

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

void changeRun() {
  static constexpr Stage kStages[] = {
      {always,
       [] {
         buildDrawing();
         g_points = Drawing_Counts.highest(yv::kPointClass);
         yv::test::typeInDialog(kHeightItem, "4");
         yv::test::typeInDialog(kDecimalsItem, "2");
         yv::test::clickInDialog(kDlgOkId);
         yv::test::postMenuCommand(kSetDefaults);
       }},
      {idle,
       [] {
         report("defaults", std::to_string(Dimension_Settings.heightCode) + ":" +
                                std::to_string(Dimension_Settings.decimals));
         yv::test::answerDialogBox(kHorizontal);
         yv::test::answerDialogBox(kDlgOkId);  // the next direction list closed
         yv::test::postMenuCommand(kSingle);
       }},
      {waitingForPoint,
       [] {
         for (const auto& e : kEnds) yv::test::clickInDrawingWindow(e[0], e[1]);
       }},
      {[] { return waitingForPoint() && Drawing_Counts.highest(yv::kPointClass) >= g_points + 2; },
       [] { yv::test::clickInDrawingWindow(kPosition[0], kPosition[1]); }},
      {placedAndWaiting, endPicks},
      {idle,
       [] {
         report("placed", dimensionText());
         yv::test::clickInDialog(kBreakItem);
         yv::test::clickInDialog(kDlgOkId);
         yv::test::postMenuCommand(kChange);
       }},
      {waitingForPoint,
       [] { yv::test::clickInDrawingWindow(kOnDimensionLine[0], kOnDimensionLine[1]); }},
      {brokenAndWaiting, endPicks},
      {idle,
       [] {
         report("changed", dimensionText());
         report("picture", yv::test::drawingWindowDifference(reference("dimension_change.png")));
         // The golden leaves room for small differences; the change's erase
         // must leave no trace of the old picture: a redraw changes no pixel.
         report("redrawChanges", frametest::pixelsARedrawChanges());
         report("svg", frametest::svgAgainstScreen());
         yv::test::postMenuCommand(kDelete);
       }},
      {waitingForPoint,
       [] { yv::test::clickInDrawingWindow(kOnDimensionLine[0], kOnDimensionLine[1]); }},
      {deletedAndWaiting, endPicks},
      {idle,
       [] {
         report("afterDelete", liveDimensions());
         yv::test::postMenuCommand(kEditUndo);
       }},
      {givenBack,
       [] {
         report("afterUndo", dimensionText());
         leave();
       }},
  };
  yv::test::runWhenIdle([] { runStages(kStages); });
}

class DimensionChangeRun : public frametest::ProgramRunBase {};

TEST_F(DimensionChangeRun, DefaultsChangeDeleteAndUndoOfAClickedDimension) {
  EXPECT_EXIT(run({"yorvane"}, changeRun), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("afterUndo")) << "the run did not reach the undo";
  EXPECT_EQ(r.at("defaults"), "400:2");
  EXPECT_EQ(r.at("placed"), "400:2:whole");
  EXPECT_EQ(r.at("changed"), "400:2:broken");
  EXPECT_EQ(r.at("picture"), "");
  EXPECT_EQ(r.at("redrawChanges"), "0");
  // The SVG of the same redraw, drawn by rsvg-convert, against the area.
  int lit = 0, unmatched = 0;
  ASSERT_EQ(std::sscanf(r.at("svg").c_str(), "%d:%d", &lit, &unmatched), 2) << r.at("svg");
  EXPECT_GT(lit, 500);
  EXPECT_LT(unmatched, lit / 10) << "of " << lit;
  EXPECT_EQ(r.at("afterDelete"), "0");
  EXPECT_EQ(r.at("afterUndo"), "400:2:broken");
}

}  // namespace
