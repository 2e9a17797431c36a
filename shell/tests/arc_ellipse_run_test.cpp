// Circle > Add Arc > Semi Circle and Circle > Add Ellipse in the running
// program, headless: two clicks and a side point give a half circle
// through the side point's side; a centre, an axis end and a typed ratio
// give an ellipse; both are drawn in the drawing area, and Edit > Undo
// takes the ellipse away again. The run ends the process, so it runs in a
// death test; what it saw goes to a report file.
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
#include "gui/dlg_table.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "gui/message_boxes.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/program_run.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kSemicircle = 378, kEllipse = 380, kEditUndo = 186, kExitCommand = 185;
constexpr int kRightButton = 2;
constexpr int kCentreAndAxisEnd = 1;
// The half circle from (100, 200) to (180, 200), bulging up to (140, 160);
// the ellipse round (260, 120) with its major axis out to (320, 120).
constexpr int kChord[2][2] = {{100, 200}, {180, 200}}, kSide[2] = {140, 150};
constexpr int kEllipseCentre[2] = {260, 120}, kAxisEnd[2] = {320, 120};

std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }

std::string rounded(double v) { return std::to_string(std::lround(v * 100.0)); }

std::string model(int cx, int cy) {
  double x = 0, y = 0;
  frametest::clientToModel(cx, cy, x, y);
  return rounded(x) + "," + rounded(y);
}

// "centre;start;end;ratio word;" of each live circle, arc or ellipse.
void reportEntities(const std::string& when) {
  std::string text;
  for (int n = 1; n <= Drawing_Counts.highest(yv::kCircleClass); ++n) {
    Load_Circle(n);
    const Circle_Record r = Current.circle.rec;
    if (r.w[yv::circle::kCentre] <= 0) continue;
    auto at = [](int p) {
      double x, y, z;
      Get_Point_Xyz(p, x, y, z);
      return rounded(x) + "," + rounded(y);
    };
    text += at(r.w[yv::circle::kCentre]) + ";" + at(r.w[yv::circle::kStart]) + ";" +
            at(r.w[yv::circle::kEnd]) + ";" + std::to_string(r.w[yv::circle::kRatio]) + ";";
  }
  report(when, text);
}

void reportExpected() {
  // Seen on the screen, y runs down: the side point above the chord is on
  // the left of the way from the first click to the second, so the half
  // circle runs anticlockwise from the second click to the first.
  const std::string arc = model(140, 200) + ";" + model(kChord[1][0], kChord[1][1]) + ";" +
                          model(kChord[0][0], kChord[0][1]) + ";10000;";
  const std::string axis = model(kAxisEnd[0], kAxisEnd[1]);
  report("expectedArc", arc);
  report("expectedBoth",
         arc + model(kEllipseCentre[0], kEllipseCentre[1]) + ";" + axis + ";" + axis + ";5000;");
}

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

void addBoth() {
  yv::test::runWhenIdle([] {
    reportExpected();
    yv::test::postMenuCommand(kSemicircle);
    yv::test::runWhenIdle([] {
      for (const auto& p : kChord) yv::test::clickInDrawingWindow(p[0], p[1]);
      yv::test::clickInDrawingWindow(kSide[0], kSide[1]);
      yv::test::clickInDrawingWindow(300, 40, kRightButton);  // ends the command
      yv::test::runWhenIdle([] {
        reportEntities("arc");
        yv::test::answerDialogBox(kCentreAndAxisEnd);
        yv::test::answerInDialog("0.5");
        yv::test::answerDialogBox(kDlgOkId);  // no second ellipse
        yv::test::postMenuCommand(kEllipse);
        yv::test::runWhenIdle([] {
          yv::test::clickInDrawingWindow(kEllipseCentre[0], kEllipseCentre[1]);
          yv::test::clickInDrawingWindow(kAxisEnd[0], kAxisEnd[1]);
          yv::test::runWhenIdle([] {
            reportEntities("both");
            report("picture", yv::test::drawingWindowDifference(reference("arc_ellipse.png")));
            yv::test::postMenuCommand(kEditUndo);
            yv::test::runWhenIdle([] {
              reportEntities("undone");
              leave();
            });
          });
        });
      });
    });
  });
}

class ArcEllipseRun : public frametest::ProgramRunBase {};

TEST_F(ArcEllipseRun, AHalfCircleAndAnEllipseAreDrawnAndUndoTakesTheEllipseAway) {
  EXPECT_EXIT(run({"yorvane"}, addBoth), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("undone")) << "the run did not reach the undo";
  EXPECT_EQ(r.at("arc"), r.at("expectedArc"));
  EXPECT_EQ(r.at("both"), r.at("expectedBoth"));
  EXPECT_EQ(r.at("picture"), "");
  EXPECT_EQ(r.at("undone"), r.at("expectedArc"));
}

}  // namespace
