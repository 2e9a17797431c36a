// Curve > Add > Open Uncontrolled sketched freehand in the running program,
// headless: the sketch question answered Yes with a spacing of 5, a click
// gives the first point, then the pointer is dragged with the button down
// along a path of small steps; the curve keeps the first point and each
// position of the path that lies at least the spacing from the last one
// kept, and the release ends it. A right click ends the command. The run
// ends the process, so it runs in a death test; what it saw goes to a
// report file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "commands/curve_add.h"
#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "database/curve_record.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/journalled_puts.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/work_arrays.h"
#include "geometry/drawing_scale.h"
#include "gui/application_dialogs.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kAddOpen = 325, kExitCommand = 185;
constexpr int kRightButton = 2;
constexpr int kStart[2] = {80, 200};

std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }
std::string rounded(double v) { return std::to_string(std::lround(v * 100.0)); }

int curvesInUse() { return Drawing_Counts.inUse(yv::kCurveClass); }

// Two pixels a step to the right, then two right and two up a step.
std::vector<yv::test::ClientPoint> path() {
  std::vector<yv::test::ClientPoint> out;
  for (int x = kStart[0]; x <= 240; x += 2) out.push_back({x, kStart[1]});
  for (int i = 1; i <= 30; ++i) out.push_back({240 + 2 * i, kStart[1] - 2 * i});
  return out;
}

// The points the spacing keeps of the first point and the dragged path.
void reportExpected() {
  const double spacing = Curve_Add_State.spacing * Drawing_Scale_Common.drawingScale;
  double lastX = 0, lastY = 0;
  frametest::clientToModel(kStart[0], kStart[1], lastX, lastY);
  std::string text = rounded(lastX) + "," + rounded(lastY) + ";";
  int kept = 1;
  for (const yv::test::ClientPoint& p : path()) {
    double x = 0, y = 0;
    frametest::clientToModel(p.x, p.y, x, y);
    if (std::hypot(x - lastX, y - lastY) < spacing) continue;
    lastX = x, lastY = y;
    text += rounded(x) + "," + rounded(y) + ";";
    ++kept;
  }
  report("expected", text + "|");
  report("expectedCount", kept);
}

void reportCurves(const std::string& when) {
  std::string text;
  for (int n = 1; n <= Drawing_Counts.highest(yv::kCurveClass); ++n) {
    Load_Curve(n);
    if (Current.curve.rec.w[yv::curve::kStyle] == yv::curve::kFree) continue;
    int count = 0;
    Get_Curve_Words(n, count);
    for (int i = 1; i <= count; ++i) {
      double x = 0, y = 0, z = 0;
      Get_Point_Xyz(std::abs(Get_Work_Int_1(i)), x, y, z);
      text += rounded(x) + "," + rounded(y) + ";";
    }
    text += "|";
  }
  report(when, text);
}

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

void sketchThenEnd() {
  yv::test::runWhenIdle([] {
    yv::test::clickInDialog(yv::prompt_form::kOk);  // sketched
    yv::test::answerInDialog("5");                  // the spacing
    yv::test::postMenuCommand(kAddOpen);
    frametest::runWhen(
        [] { return yv::test::dialogStepsLeft() == 0; },
        [] {
          yv::test::clickInDrawingWindow(kStart[0], kStart[1]);
          // The drag once the first point is taken: the sketch follows it.
          frametest::runWhen(
              [] { return Curve_Add_State.adding != 0 && Curve_Add_State.count == 1; },
              [] {
                reportExpected();
                yv::test::dragInDrawingWindow(path());
                frametest::runWhen([] { return curvesInUse() == 1; },
                                   [] {
                                     yv::test::clickInDrawingWindow(300, 300, kRightButton);
                                     yv::test::runWhenIdle([] {
                                       reportCurves("sketched");
                                       report("picture", yv::test::drawingWindowDifference(
                                                             reference("curve_sketch_open.png")));
                                       leave();
                                     });
                                   });
              });
        });
  });
}

class CurveSketchRun : public frametest::ProgramRunBase {};

TEST_F(CurveSketchRun, ADraggedPathKeepsThePositionsAtTheSpacing) {
  EXPECT_EXIT(run({"yorvane"}, sketchThenEnd), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("sketched")) << "the run did not store the sketch";
  EXPECT_GT(std::stoi(r.at("expectedCount")), 10) << "the path is longer than a few spacings";
  EXPECT_EQ(r.at("sketched"), r.at("expected"));
  EXPECT_EQ(r.at("picture"), "");
}

}  // namespace
