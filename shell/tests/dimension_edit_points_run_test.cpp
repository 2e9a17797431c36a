// Dimension > Edit (Add/Delete Points) in the running program, headless: a
// standard dimension over three points is picked by a click on its
// dimension line, Delete chosen from the list by script; while the point is
// picked every point shows its marker and the dimension's measured points
// are marked; the middle point is clicked and taken out, the command ends
// at the dimension's two points, and the drawing area is left as a full
// redraw draws it. The run ends the process, so it runs in a death test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/point_display.h"
#include "console/drawing_counts.h"
#include "console/prompt_form.h"
#include "database/dimension_record.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/journalled_puts.h"
#include "database/numbering.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "display/entity_drawing.h"
#include "graphics/input_state.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/drawing_test_input.h"
#include "gui/idle_test_step.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/program_run.h"
#include "shell/tests/redraw_check.h"
#include "shell/tests/run_when.h"
#include "symbols/dimension_settings.h"

namespace {

using frametest::report;
using frametest::runStages;
using frametest::Stage;
using ::testing::ExitedWithCode;

namespace dim = yv::dimension;

constexpr int kEditPoints = 522, kExitCommand = 185;
constexpr int kDeleteAnswer = 2;  // the second answer of the add/delete list
// Client points: the three measured points, the dimension's position and a
// point on its dimension line.
constexpr int kMeasured[3][2] = {{60, 200}, {140, 200}, {260, 200}};
constexpr int kPosition[2] = {140, 150}, kOnDimensionLine[2] = {100, 150};
// How far from a point its marker reaches, in pixels.
constexpr int kMarkerReach = 5;

int point(const int* c) {
  double x = 0, y = 0;
  frametest::clientToModel(c[0], c[1], x, y);
  return yv::test::makePoint(x, y);
}

// A horizontal standard dimension of the current settings over the three
// points, drawn.
void buildDrawing() {
  std::vector<int> points;
  for (const auto& m : kMeasured) points.push_back(point(m));
  Dimension_Settings_Record& s = Dimension_Settings;
  s.kind = yv::dimension_kind::kStandard;
  s.positionPoint = point(kPosition);
  s.pointCount = static_cast<int>(points.size());
  s.direction = s.word13 = yv::dimension_code::kAngleBase;
  int failed = 0, n = 0;
  New_Dimension_Numbers(1, failed, n);
  Load_Dimension(n);
  Current.dimension.rec.zero(0, dim::kWords);
  Fill_Dimension_Record(n, points.data(), static_cast<int>(points.size()));
  Put_Dimension(n);
  Redraw_Picture();
}

int measuredPoints() {
  Load_Dimension(1);
  return std::abs(Current.dimension.rec.w[dim::kFurtherCount]);
}

std::vector<unsigned> g_before;

// How many of the measured points have a pixel near them that differs from
// the picture before the command.
int markedPoints() {
  int w = 0, h = 0;
  const std::vector<unsigned> now = yv::test::drawingWindowPixels(w, h);
  if (now.size() != g_before.size()) return -1;
  int marked = 0;
  for (const auto& m : kMeasured) {
    bool changed = false;
    for (int y = m[1] - kMarkerReach; y <= m[1] + kMarkerReach; ++y)
      for (int x = m[0] - kMarkerReach; x <= m[0] + kMarkerReach; ++x) {
        if (x < 0 || y < 0 || x >= w || y >= h) continue;
        const std::size_t i =
            static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x);
        changed = changed || now[i] != g_before[i];
      }
    marked += changed ? 1 : 0;
  }
  return marked;
}

bool always() { return true; }
bool waitingForPoint() { return Input_State.waitingForLocator != 0; }
bool pickingWithMarkers() { return waitingForPoint() && Point_Display.markers != 0; }
bool idle() { return Input_State.waitingForLocator == 0 && yv::test::dialogStepsLeft() == 0; }
bool pointTakenOut() { return idle() && measuredPoints() == 2; }

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

void editRun() {
  static constexpr Stage kStages[] = {
      {always,
       [] {
         buildDrawing();
         int w = 0, h = 0;
         g_before = yv::test::drawingWindowPixels(w, h);
         report("before", measuredPoints());
         yv::test::answerDialogBox(kDeleteAnswer);
         yv::test::postMenuCommand(kEditPoints);
       }},
      {waitingForPoint,
       [] { yv::test::clickInDrawingWindow(kOnDimensionLine[0], kOnDimensionLine[1]); }},
      {pickingWithMarkers,
       [] {
         report("markedWhilePicking", markedPoints());
         yv::test::clickInDrawingWindow(kMeasured[1][0], kMeasured[1][1]);
       }},
      {pointTakenOut,
       [] {
         report("after", measuredPoints());
         report("markersOff", Point_Display.markers == 0 ? "yes" : "no");
         report("redrawChanges", frametest::pixelsARedrawChanges());
         leave();
       }},
  };
  yv::test::runWhenIdle([] { runStages(kStages); });
}

class DimensionEditPointsRun : public frametest::ProgramRunBase {};

TEST_F(DimensionEditPointsRun, MarkersShowWhilePickingAndThePictureIsPutBack) {
  EXPECT_EXIT(run({"yorvane"}, editRun), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("after")) << "the run did not take the point out";
  EXPECT_EQ(r.at("before"), "3");
  EXPECT_EQ(r.at("markedWhilePicking"), "3");
  EXPECT_EQ(r.at("after"), "2");
  EXPECT_EQ(r.at("markersOff"), "yes");
  EXPECT_EQ(r.at("redrawChanges"), "0");
}

}  // namespace
