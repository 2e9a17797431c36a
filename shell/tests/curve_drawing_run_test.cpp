// Curves in the running program, headless: a drawing with a curve of every
// kind and a line is saved into a drawing store and read back through the
// drawing reader, then Draw > All draws everything and Draw > Curves, on a
// cleared area, the curves alone, each compared with a reference picture of
// the drawing window. The run ends the process, so it runs in a death test;
// what it saw goes to a report file.
#include <gtest/gtest.h>

#include <string>

#include "console/output_areas.h"
#include "database/entities.h"
#include "database/point_operations.h"
#include "database/records.h"
#include "graphics/device_output.h"
#include "graphics/pen_attributes.h"
#include "graphics/view_window.h"
#include "gui/application_dialogs.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "gui/message_boxes.h"
#include "shell/tests/curve_kinds.h"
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

void buildDrawing() {
  frametest::addCurveOfEveryKind();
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
