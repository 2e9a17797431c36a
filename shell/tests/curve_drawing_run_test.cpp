// Curves in the running program, headless: a drawing with a curve of every
// kind and a line is saved into a drawing store and read back through the
// drawing reader, then Draw > All draws everything and Draw > Curves, on a
// cleared area, the curves alone, each compared with a reference picture of
// the drawing window. The run ends the process, so it runs in a death test;
// what it saw goes to a report file.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "console/output_areas.h"
#include "database/curve_record.h"
#include "database/entities.h"
#include "database/point_operations.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "display/curve_words.h"
#include "files/pen_colour_table.h"
#include "files/pen_colours.h"
#include "graphics/device_output.h"
#include "graphics/pen_attributes.h"
#include "graphics/view_window.h"
#include "gui/application_dialogs.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "gui/message_boxes.h"
#include "shell/tests/program_run.h"
#include "shell/tests/store_round_trip.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kExitCommand = 185;
constexpr int kDrawAll = 663, kDrawCurves = 673;

std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }

void reportPicture(const char* key, const char* file) {
  report(key, yv::test::drawingWindowDifference(reference(file)));
}

// A model point at fractions of the view window.
int pointAt(double fx, double fy) {
  const View_Window_Record& w = View_Window_State;
  return yv::test::makePoint(w.worldXMin + fx * (w.worldXMax - w.worldXMin),
                             w.worldYMin + fy * (w.worldYMax - w.worldYMin));
}

void curve(int kind, int pen, const std::vector<int>& words) {
  const int n = yv::test::makeCurve(words, pen);
  Load_Curve(n);
  Current.curve.rec.w[yv::curve::kKind] = kind;
  Current.curve.rec.w[yv::curve::kLayer] = 1;
  Current.curve.rec.resetExtents(yv::curve::kExtents);
  Put_Curve(n);
}

void curveThrough(int kind, int pen, const std::vector<std::pair<double, double>>& at) {
  std::vector<int> words;
  for (const auto& [fx, fy] : at) words.push_back(pointAt(fx, fy));
  curve(kind, pen, words);
}

void buildDrawing() {
  const int colours[] = {990000, 9900, 999900, 999999};
  for (int p = 1; p <= 4; ++p) {
    int colour = colours[p - 1];
    Pen_Colour_Table.colour[p - 1] = colour;
    Define_Pen_Colour(p, colour);
  }
  curveThrough(-1, 0, {{0.05, 0.75}, {0.15, 0.9}, {0.25, 0.7}, {0.3, 0.85}});
  curveThrough(0, 1, {{0.35, 0.7}, {0.4, 0.8}, {0.5, 0.9}, {0.6, 0.75}, {0.65, 0.85}});
  curveThrough(1, 2, {{0.75, 0.7}, {0.9, 0.72}, {0.85, 0.92}});
  curveThrough(2, 3, {{0.05, 0.4}, {0.12, 0.62}, {0.25, 0.62}, {0.3, 0.4}});
  curveThrough(3, 0, {{0.35, 0.4}, {0.4, 0.55}, {0.55, 0.6}, {0.65, 0.4}});
  curveThrough(21, 1, {{0.7, 0.4}, {0.75, 0.62}, {0.85, 0.45}, {0.95, 0.6}});
  curveThrough(35, 2, {{0.05, 0.1}, {0.1, 0.3}, {0.2, 0.3}, {0.3, 0.15}, {0.35, 0.1}});
  using namespace yv::curve_words;
  const int a = pointAt(0.45, 0.1), b = pointAt(0.6, 0.1), c = pointAt(0.6, 0.2),
            d = pointAt(0.68, 0.3), e = pointAt(0.8, 0.3), f = pointAt(0.9, 0.15);
  curve(6, 3, {a, b, kArcEndBase + d, c, kArcEndBase + e, kBulgeBase - 7000000, f});
  // And a line, which Draw > Curves leaves out.
  Set_Current_Attributes(3, 2, 0, 0);
  const View_Window_Record& w = View_Window_State;
  int line = 0, status = 0;
  Add_Line_By_Coordinates(w.worldXMin + 0.05 * (w.worldXMax - w.worldXMin),
                          w.worldYMin + 0.03 * (w.worldYMax - w.worldYMin), 0,
                          w.worldXMin + 0.95 * (w.worldXMax - w.worldXMin),
                          w.worldYMin + 0.03 * (w.worldYMax - w.worldYMin), 0, line, status);
}

void leave() {
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

class CurveDrawingRun : public frametest::ProgramRunBase {};

TEST_F(CurveDrawingRun, DrawAllAndDrawCurvesShowEveryKind) {
  EXPECT_EXIT(run({"yorvane"},
                  [] {
                    yv::test::runWhenIdle([] {
                      buildDrawing();
                      frametest::roundTripThroughStore();
                      yv::test::postMenuCommand(kDrawAll);
                      yv::test::runWhenIdle([] {
                        reportPicture("all", "curves_draw_all.png");
                        Clear_Output_Area(1);
                        flushg();
                        yv::test::postMenuCommand(kDrawCurves);
                        yv::test::runWhenIdle([] {
                          reportPicture("curves", "curves_draw_curves.png");
                          leave();
                        });
                      });
                    });
                  }),
              ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("curves")) << "the run did not reach Draw > Curves";
  EXPECT_EQ(r.at("saved"), "0");
  EXPECT_EQ(r.at("read"), "0");
  EXPECT_EQ(r.at("curvesRead"), "8") << "every curve came back through the reader";
  EXPECT_EQ(r.at("all"), "");
  EXPECT_EQ(r.at("curves"), "");
}

}  // namespace
