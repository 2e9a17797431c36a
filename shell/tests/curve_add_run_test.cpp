// Curve > Add > Closed in the running program, headless: the sketch question
// answered No, four clicks with the last on the first point, a right click
// ending the curve and another the command, give one closed curve of three
// points, drawn in the drawing area; Edit > Undo takes it away again. Edit >
// Copy > Translate One Entity > Line then copies a clicked line by a typed
// translation. The run ends the process, so it runs in a death test; what
// it saw goes to a report file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "database/curve_record.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/journalled_puts.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "database/work_arrays.h"
#include "gui/idle_test_step.h"
#include "gui/application_dialogs.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kAddClosed = 327, kCopyOneLine = 212, kEditUndo = 186, kExitCommand = 185;
constexpr int kRightButton = 2;
constexpr int kCorners[3][2] = {{80, 80}, {260, 100}, {160, 240}};

std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }
std::string rounded(double v) { return std::to_string(std::lround(v * 100.0)); }

int curvesInUse() { return Drawing_Counts.inUse(yv::kCurveClass); }
int linesInUse() { return Drawing_Counts.inUse(yv::kLineClass); }

// "x,y;" of each point word of the live curves, "|" between curves.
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

void reportExpected() {
  std::string text;
  for (const auto& c : kCorners) {
    double x = 0, y = 0;
    frametest::clientToModel(c[0], c[1], x, y);
    text += rounded(x) + "," + rounded(y) + ";";
  }
  report("expected", text + "|");
}

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

void clickCorners() {
  for (const auto& c : kCorners) yv::test::clickInDrawingWindow(c[0], c[1]);
  yv::test::clickInDrawingWindow(kCorners[0][0], kCorners[0][1]);
  yv::test::clickInDrawingWindow(300, 300, kRightButton);  // ends the curve
  yv::test::clickInDrawingWindow(300, 300, kRightButton);  // ends the command
}

// The line from client (60, 320) to (200, 320), clicked at its middle,
// copied 10 model units right and 5 up.
int g_line = 0;
void copyLine() {
  double x1, y1, x2, y2;
  frametest::clientToModel(60, 320, x1, y1);
  frametest::clientToModel(200, 320, x2, y2);
  g_line = yv::test::makeLine(yv::test::makePoint(x1, y1), yv::test::makePoint(x2, y2));
  report("expectedCopy", rounded(x1 + 10) + "," + rounded(y1 + 5));
  yv::test::answerInDialog("10,5");
  yv::test::postMenuCommand(kCopyOneLine);
  yv::test::runWhenIdle([] {
    yv::test::clickInDrawingWindow(130, 320);
    frametest::runWhen([] { return linesInUse() == 2; },
                       [] {
                         report("lines", linesInUse());
                         int p1 = 0, p2 = 0;
                         double x1, y1, z1, x2, y2, z2;
                         int n = Drawing_Counts.highest(yv::kLineClass);
                         Get_Line_Ends_Abs(n, p1, p2, x1, y1, z1, x2, y2, z2);
                         report("copy", rounded(x1) + "," + rounded(y1));
                         yv::test::clickInDrawingWindow(300, 40, kRightButton);
                         yv::test::runWhenIdle(leave);
                       });
  });
}

void addClosedThenUndo() {
  yv::test::runWhenIdle([] {
    reportExpected();
    yv::test::clickInDialog(yv::prompt_form::kNo);  // not sketched
    yv::test::postMenuCommand(kAddClosed);
    frametest::runWhen([] { return yv::test::dialogStepsLeft() == 0; },
                       [] {
                         clickCorners();
                         frametest::runWhen(
                             [] { return curvesInUse() == 1; },
                             [] {
                               yv::test::runWhenIdle([] {
                                 reportCurves("added");
                                 report("picture", yv::test::drawingWindowDifference(
                                                       reference("curve_add_closed.png")));
                                 yv::test::postMenuCommand(kEditUndo);
                                 frametest::runWhen([] { return curvesInUse() == 0; },
                                                    [] {
                                                      reportCurves("undone");
                                                      copyLine();
                                                    });
                               });
                             });
                       });
  });
}

class CurveAddRun : public frametest::ProgramRunBase {};

TEST_F(CurveAddRun, ClosedByFourClicksThenUndoThenALineCopiedByATypedTranslation) {
  EXPECT_EXIT(run({"yorvane"}, addClosedThenUndo), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("undone")) << "the run did not reach the undo";
  EXPECT_EQ(r.at("added"), r.at("expected"));
  EXPECT_EQ(r.at("picture"), "");
  EXPECT_EQ(r.at("undone"), "");
  ASSERT_TRUE(r.count("copy")) << "the run did not reach the copy";
  EXPECT_EQ(r.at("lines"), "2");
  EXPECT_EQ(r.at("copy"), r.at("expectedCopy"));
}

}  // namespace
