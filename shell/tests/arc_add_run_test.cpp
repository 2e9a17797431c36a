// Circle > Add Arc > 3 Points in the running program, headless: three clicks
// and the short arc answered give one arc from the first click to the last,
// drawn in the drawing area. The run ends the process, so it runs in a death
// test; what it saw goes to a report file.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "console/prompt_form.h"
#include "database/circle_record.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/point_store.h"
#include "database/records.h"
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

constexpr int kArcThreePoints = 372, kExitCommand = 185;
constexpr int kRightButton = 2;
// On the circle round (160, 200), 40 pixels: left, top and bottom.
constexpr int kClicks[3][2] = {{120, 200}, {160, 160}, {160, 240}};

std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }

std::string rounded(double v) { return std::to_string(std::lround(v * 100.0)); }

std::string modelText(int cx, int cy) {
  double x = 0, y = 0;
  frametest::clientToModel(cx, cy, x, y);
  return rounded(x) + "," + rounded(y);
}

// "centre;radius;start;end;" of each live arc, model units rounded to 0.01.
void reportArcs() {
  std::string text;
  for (int n = 1; n <= Drawing_Counts.highest(yv::kCircleClass); ++n) {
    Load_Circle(n);
    const Circle_Record r = Current.circle.rec;
    if (r.w[yv::circle::kCentre] <= 0) continue;
    double ratio, cx, cy, cz, sx, sy, sz, radius, ex, ey, ez;
    Get_Circle_Ends_Xyz(n, ratio, cx, cy, cz, sx, sy, sz, radius);
    Get_Point_Xyz(r.w[yv::circle::kEnd], ex, ey, ez);
    text += rounded(cx) + "," + rounded(cy) + ";" + rounded(radius) + ";" + rounded(sx) + "," +
            rounded(sy) + ";" + rounded(ex) + "," + rounded(ey) + ";";
  }
  report("arcs", text);
}

void reportExpected() {
  double x0, y0, x1, y1;
  frametest::clientToModel(0, 0, x0, y0);
  frametest::clientToModel(40, 0, x1, y1);
  report("expected", modelText(160, 200) + ";" + rounded(std::abs(x1 - x0)) + ";" +
                         modelText(120, 200) + ";" + modelText(160, 240) + ";");
}

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

void addArc() {
  yv::test::runWhenIdle([] {
    reportExpected();
    yv::test::postMenuCommand(kArcThreePoints);
    yv::test::runWhenIdle([] {
      yv::test::clickInDialog(yv::prompt_form::kOk);  // the short arc: yes
      for (const auto& p : kClicks) yv::test::clickInDrawingWindow(p[0], p[1]);
      yv::test::clickInDrawingWindow(300, 40, kRightButton);  // ends the command
      yv::test::runWhenIdle([] {
        reportArcs();
        report("picture", yv::test::drawingWindowDifference(reference("arc_add.png")));
        leave();
      });
    });
  });
}

class ArcAddRun : public frametest::ProgramRunBase {};

TEST_F(ArcAddRun, ThreeClicksAndTheShortArcGiveOneArcFromTheFirstClickToTheLast) {
  EXPECT_EXIT(run({"yorvane"}, addArc), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("picture")) << "the run did not reach the picture";
  EXPECT_EQ(r.at("arcs"), r.at("expected"));
  EXPECT_EQ(r.at("picture"), "");
}

}  // namespace
