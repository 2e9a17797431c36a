// Circle > Add in the running program, headless: Centre+Radius with the
// radius typed and two centres clicked gives two circles, 3 Points by three
// clicks a third, drawn in the drawing area; Edit > Undo takes the third
// away again. Circle > Options > Polygon then puts a hexagon on the first
// circle, and Edit > Undo takes the hexagon back. The run ends the process,
// so it runs in a death test; what it saw goes to a report file.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "console/prompt_form.h"
#include "database/circle_record.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "gui/application_dialogs.h"
#include "gui/dlg_table.h"
#include "gui/dialog_script.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/program_run.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kCentreRadius = 353, kThreePoints = 355, kEditUndo = 186, kExitCommand = 185;
constexpr int kPolygon = 388, kSidesItem = 2;
constexpr int kRightButton = 2;
constexpr int kCentres[2][2] = {{90, 90}, {220, 120}};
constexpr int kOnCircle[3][2] = {{120, 200}, {160, 160}, {200, 200}};

std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }

std::string rounded(double v) { return std::to_string(std::lround(v * 100.0)); }

// "cx,cy,r;" of the live circles, in model units rounded to 0.01.
void reportCircles(const std::string& when) {
  std::string text;
  for (int n = 1; n <= Drawing_Counts.highest(yv::kCircleClass); ++n) {
    Load_Circle(n);
    if (Current.circle.rec.w[yv::circle::kCentre] <= 0) continue;
    double ratio, cx, cy, cz, sx, sy, sz, r;
    Get_Circle_Ends_Xyz(n, ratio, cx, cy, cz, sx, sy, sz, r);
    text += rounded(cx) + "," + rounded(cy) + "," + rounded(r) + ";";
  }
  report(when, text);
}

// The circles the clicks should give: the typed radius about each centre,
// and the circle through the three points (centre (160, 200) in client
// terms, 40 pixels round).
void reportExpected(double radius) {
  std::string two;
  for (const auto& c : kCentres) {
    double x = 0, y = 0;
    frametest::clientToModel(c[0], c[1], x, y);
    two += rounded(x) + "," + rounded(y) + "," + rounded(radius) + ";";
  }
  double x1, y1, x2, y2;
  frametest::clientToModel(160, 200, x1, y1);
  frametest::clientToModel(200, 200, x2, y2);
  report("expectedTwo", two);
  report("expectedThree", two + rounded(x1) + "," + rounded(y1) + "," + rounded(x2 - x1) + ";");
}

// The lines in use, and the distance of each one's first end from the
// first circle's centre, in model units rounded to 0.01.
void reportPolygon(const std::string& when) {
  int count = 0;
  std::string radii;
  double cx = 0, cy = 0;
  frametest::clientToModel(kCentres[0][0], kCentres[0][1], cx, cy);
  for (int n = 1; n <= Drawing_Counts.highest(yv::kLineClass); ++n) {
    int p1 = 0, p2 = 0, line = n;
    double x1, y1, z1, x2, y2, z2;
    Get_Line_Ends_Abs(line, p1, p2, x1, y1, z1, x2, y2, z2);
    if (line == 0 || p1 == 0) continue;
    ++count;
    radii += rounded(std::hypot(x1 - cx, y1 - cy)) + ";";
  }
  report(when, std::to_string(count) + ":" + radii);
}

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

// Six sides with their corners on the first circle, the first corner
// straight above its centre; then Edit > Undo.
void addPolygon() {
  yv::test::typeInDialog(kSidesItem, "6");
  yv::test::clickInDialog(kDlgOkId);
  yv::test::postMenuCommand(kPolygon);
  yv::test::runWhenIdle([] {
    yv::test::clickInDrawingWindow(kCentres[0][0] + 40, kCentres[0][1]);  // the circle
    yv::test::clickInDrawingWindow(kCentres[0][0], kCentres[0][1] - 60);  // the first corner
    yv::test::clickInDrawingWindow(300, 40, kRightButton);                // no more circles
    yv::test::runWhenIdle([] {
      reportPolygon("polygon");
      reportCircles("withPolygon");
      report("polygonPicture", yv::test::drawingWindowDifference(reference("circle_polygon.png")));
      yv::test::postMenuCommand(kEditUndo);
      yv::test::runWhenIdle([] {
        reportPolygon("polygonUndone");
        reportCircles("afterPolygonUndo");
        leave();
      });
    });
  });
}

void addThenUndo() {
  yv::test::runWhenIdle([] {
    double x0, y0, x1, y1;
    frametest::clientToModel(0, 0, x0, y0);
    frametest::clientToModel(40, 0, x1, y1);
    const double radius = std::abs(x1 - x0);  // forty pixels
    reportExpected(radius);
    yv::test::answerInDialog(std::to_string(radius));
    yv::test::postMenuCommand(kCentreRadius);
    yv::test::runWhenIdle([] {
      for (const auto& c : kCentres) yv::test::clickInDrawingWindow(c[0], c[1]);
      yv::test::clickInDrawingWindow(300, 40, kRightButton);  // ends the command
      yv::test::runWhenIdle([] {
        reportCircles("two");
        yv::test::postMenuCommand(kThreePoints);
        yv::test::runWhenIdle([] {
          for (const auto& p : kOnCircle) yv::test::clickInDrawingWindow(p[0], p[1]);
          yv::test::clickInDrawingWindow(300, 40, kRightButton);
          yv::test::runWhenIdle([] {
            reportCircles("three");
            report("picture", yv::test::drawingWindowDifference(reference("circle_add.png")));
            yv::test::postMenuCommand(kEditUndo);
            yv::test::runWhenIdle([] {
              reportCircles("undone");
              addPolygon();
            });
          });
        });
      });
    });
  });
}

class CircleAddRun : public frametest::ProgramRunBase {};

TEST_F(CircleAddRun, CentreAndRadiusTwiceAndThreePointsThenUndoThenAPolygonAndItsUndo) {
  EXPECT_EXIT(run({"yorvane"}, addThenUndo), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("undone")) << "the run did not reach the undo";
  EXPECT_EQ(r.at("two"), r.at("expectedTwo"));
  EXPECT_EQ(r.at("three"), r.at("expectedThree"));
  EXPECT_EQ(r.at("picture"), "");
  EXPECT_EQ(r.at("undone"), r.at("expectedTwo"));
}

}  // namespace
