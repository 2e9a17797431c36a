// Surface > Auto Trace of Closed Boundary (2) in the running program,
// headless: four lines drawn round a rectangle, a click inside it and the
// right button make a plane of the rectangle's corners, shown in the drawing
// area; a click outside every figure says message 822 and stores nothing;
// Edit > Undo takes the plane away. The run ends the process, so it runs in
// a death test; what it saw goes to a report file.
#include <gtest/gtest.h>

#include <string>

#include "base/text_window.h"
#include "console/messages.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/journalled_puts.h"
#include "database/plane_record.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "database/work_arrays.h"
#include "gui/application_dialogs.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/program_run.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kAutoTrace = 438, kDrawAll = 663, kEditUndo = 186, kExitCommand = 185;
constexpr int kRightButton = 2;
constexpr int kNotFound = 822;
// The rectangle's corners in client points: bottom left, bottom right, top
// right, top left (client y grows downwards).
constexpr int kCorners[4][2] = {{80, 220}, {320, 220}, {320, 80}, {80, 80}};
constexpr int kInside[2] = {200, 150}, kOutside[2] = {420, 150}, kEnd[2] = {200, 260};

std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }

int g_corner[4] = {0, 0, 0, 0};

void buildRectangle() {
  for (int i = 0; i < 4; ++i) {
    double x = 0, y = 0;
    frametest::clientToModel(kCorners[i][0], kCorners[i][1], x, y);
    g_corner[i] = yv::test::makePoint(x, y);
  }
  for (int i = 0; i < 4; ++i) yv::test::makeLine(g_corner[i], g_corner[(i + 1) % 4]);
  // Anticlockwise from the top right corner, which the first ray's line
  // leads to, and closed.
  const int order[5] = {2, 3, 0, 1, 2};
  std::string expected;
  for (int k : order) expected += std::to_string(g_corner[k]) + ",";
  report("expectedWords", expected);
}

int planesInUse() {
  int n = 0;
  for (int p = 1; p <= Drawing_Counts.highest(yv::kPlaneClass); ++p) {
    Load_Plane(p);
    n += Current.plane.rec.w[yv::plane::kStyle] != yv::plane::kFree ? 1 : 0;
  }
  return n;
}

int pointsInUse() {
  int n = 0;
  for (int p = 1; p <= Drawing_Counts.highest(yv::kPointClass); ++p)
    n += Point_Exists(p) == 0 ? 1 : 0;
  return n;
}

std::string wordsOfPlane(int n) {
  int count = 0;
  Get_Plane_Words(n, count);
  std::string text;
  for (int i = 1; i <= count; ++i) text += std::to_string(Get_Work_Int_1(i)) + ",";
  return text;
}

int linesSaying(int message) {
  const std::string text = yv::messageUsed(message);
  int n = 0;
  for (const std::string& l : yv::textWindowLines()) n += l.find(text) != std::string::npos;
  return n;
}

void clickThenEnd(const int* at) {
  yv::test::clickInDrawingWindow(at[0], at[1]);
  yv::test::clickInDrawingWindow(kEnd[0], kEnd[1], kRightButton);
}

void leave() {
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

void undoThenLeave() {
  yv::test::postMenuCommand(kEditUndo);
  yv::test::runWhenIdle([] {
    report("planesUndone", planesInUse());
    leave();
  });
}

void traceOutside() {
  report("pointsBefore", pointsInUse());
  yv::test::postMenuCommand(kAutoTrace);
  yv::test::runWhenIdle([] {
    clickThenEnd(kOutside);
    yv::test::runWhenIdle([] {
      report("notFoundOutside", linesSaying(kNotFound));
      report("pointsOutside", pointsInUse());
      report("planesOutside", planesInUse());
      undoThenLeave();
    });
  });
}

void traceInside() {
  yv::test::postMenuCommand(kAutoTrace);
  yv::test::runWhenIdle([] {
    clickThenEnd(kInside);
    yv::test::runWhenIdle([] {
      report("planes", planesInUse());
      report("words", planesInUse() == 1 ? wordsOfPlane(Drawing_Counts.highest(yv::kPlaneClass))
                                         : std::string("none"));
      report("notFoundInside", linesSaying(kNotFound));
      report("picture", yv::test::drawingWindowDifference(reference("auto_trace_plane.png")));
      traceOutside();
    });
  });
}

class AutoTraceRun : public frametest::ProgramRunBase {};

TEST_F(AutoTraceRun, AClickInsideFourLinesMakesTheirPlaneAndOutsideStoresNothing) {
  EXPECT_EXIT(run({"yorvane"},
                  [] {
                    yv::test::runWhenIdle([] {
                      buildRectangle();
                      yv::test::postMenuCommand(kDrawAll);
                      yv::test::runWhenIdle(traceInside);
                    });
                  }),
              ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("planesUndone")) << "the run did not reach the undo";
  EXPECT_EQ(r.at("planes"), "1");
  EXPECT_EQ(r.at("words"), r.at("expectedWords"));
  EXPECT_EQ(r.at("notFoundInside"), "0");
  EXPECT_EQ(r.at("picture"), "");
  EXPECT_EQ(r.at("notFoundOutside"), "1");
  EXPECT_EQ(r.at("pointsOutside"), r.at("pointsBefore"));
  EXPECT_EQ(r.at("planesOutside"), "1");
  EXPECT_EQ(r.at("planesUndone"), "0");
}

}  // namespace
