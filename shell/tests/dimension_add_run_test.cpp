// Dimension > Add in the running program, headless: Single with the
// direction list answered, two clicked ends and a clicked position stores a
// horizontal dimension over the two points, drawn in the drawing area;
// Radius or Diameter on a clicked circle, its option dialog answered by
// script and its position clicked, stores a radius dimension of the circle;
// Edit > Undo takes the radius dimension away again. The run ends the
// process, so it runs in a death test; what it saw goes to a report file.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "console/drawing_counts.h"
#include "console/prompt_form.h"
#include "database/dimension_record.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/journalled_puts.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "graphics/input_state.h"
#include "gui/idle_test_step.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/message_boxes.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/live_lines.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kSingle = 506, kRadius = 512, kEditUndo = 186, kExitCommand = 185;
constexpr int kRightButton = 2;
constexpr int kHorizontal = 1;  // the first button of the direction list
// Client points: the measured ends and the position of the single
// dimension; the circle's centre and radius, and the radius position.
constexpr int kEnds[2][2] = {{60, 200}, {220, 200}}, kPosition[2] = {140, 160};
constexpr int kCentre[2] = {340, 110}, kCircleRadius = 50, kRadiusAt[2] = {420, 60};

std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }

int liveDimensions() {
  int live = 0;
  for (int n = 1; n <= Drawing_Counts.highest(yv::kDimensionClass); ++n) {
    Load_Dimension(n);
    live += Current.dimension.rec.w[yv::dimension::kFirstPoint] > 0 ? 1 : 0;
  }
  return live;
}

std::string pointText(int p) {
  double x = 0, y = 0, z = 0;
  Get_Point_Xyz(p, x, y, z);
  return frametest::hundredths(x) + "," + frametest::hundredths(y);
}

std::string clientText(const int* c) {
  double x = 0, y = 0;
  frametest::clientToModel(c[0], c[1], x, y);
  return frametest::hundredths(x) + "," + frametest::hundredths(y);
}

// "kind:reference:position:measured points;" of dimension n.
std::string dimensionText(int n) {
  Load_Dimension(n);
  const Dimension_Record r = Current.dimension.rec;
  std::string text = std::to_string(r.w[yv::dimension::kKind] & 0xffff) + ":" +
                     std::to_string(r.w[yv::dimension::kReference]) + ":" +
                     pointText(r.w[yv::dimension::kFirstPoint]) + ":";
  std::vector<int> list(200);
  int count = 0;
  Get_Dimension_Points(n, count, list.data(), 1);
  for (int i = 0; i < count; ++i) text += pointText(list[static_cast<std::size_t>(i)]) + ";";
  return text;
}

void buildCircle() {
  double cx = 0, cy = 0, sx = 0, sy = 0;
  frametest::clientToModel(kCentre[0], kCentre[1], cx, cy);
  frametest::clientToModel(kCentre[0] + kCircleRadius, kCentre[1], sx, sy);
  yv::test::makeCircle(yv::test::makePoint(cx, cy), yv::test::makePoint(sx, cy));
}

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

bool waitingForPoint() { return Input_State.waitingForLocator != 0; }

void undoRadius() {
  yv::test::postMenuCommand(kEditUndo);
  frametest::runWhen([] { return liveDimensions() == 1; },
                     [] {
                       report("afterUndo", liveDimensions());
                       leave();
                     });
}

// The circle clicked on its right-hand side, the option dialog taken as it
// stands (radius, lines, the mark in front), the position clicked.
void addRadius() {
  yv::test::clickInDialog(kDlgOkId);
  yv::test::postMenuCommand(kRadius);
  frametest::runWhen(waitingForPoint, [] {
    yv::test::clickInDrawingWindow(kCentre[0] + kCircleRadius, kCentre[1]);
    frametest::runWhen(waitingForPoint, [] {
      yv::test::clickInDrawingWindow(kRadiusAt[0], kRadiusAt[1]);
      frametest::runWhen(
          [] { return liveDimensions() == 2 && waitingForPoint(); },
          [] {
            yv::test::clickInDrawingWindow(460, 260, kRightButton);  // no more circles
            frametest::runWhen(
                [] { return !waitingForPoint(); },
                [] {
                  report("radiusCount", liveDimensions());
                  if (liveDimensions() == 2) {
                    Load_Dimension(2);
                    report(
                        "radius",
                        std::to_string(Current.dimension.rec.w[yv::dimension::kKind] & 0xffff) +
                            ":" +
                            std::to_string(Current.dimension.rec.w[yv::dimension::kFurtherCount]) +
                            ":" + pointText(Current.dimension.rec.w[yv::dimension::kFirstPoint]));
                  }
                  report("expectedRadiusAt", clientText(kRadiusAt));
                  report("picture",
                         yv::test::drawingWindowDifference(reference("dimension_add.png")));
                  undoRadius();
                });
          });
    });
  });
}

// The direction list answered with horizontal, the two ends and the
// position clicked; the next pick is ended and the next direction list
// closed.
void addSingle() {
  yv::test::runWhenIdle([] {
    buildCircle();
    yv::test::answerDialogBox(kHorizontal);
    yv::test::answerDialogBox(kDlgOkId);  // the next direction list closed
    report("expectedSingle", "1:3010000:" + clientText(kPosition) + ":" + clientText(kEnds[0]) +
                                 ";" + clientText(kEnds[1]) + ";");
    yv::test::postMenuCommand(kSingle);
    frametest::runWhen(waitingForPoint, [] {
      for (const auto& e : kEnds) yv::test::clickInDrawingWindow(e[0], e[1]);
      frametest::runWhen(
          [] { return waitingForPoint() && Drawing_Counts.highest(yv::kPointClass) >= 4; },
          [] {
            yv::test::clickInDrawingWindow(kPosition[0], kPosition[1]);
            frametest::runWhen(
                [] { return liveDimensions() == 1 && waitingForPoint(); },
                [] {
                  yv::test::clickInDrawingWindow(460, 260, kRightButton);  // no more dimensions
                  frametest::runWhen([] { return !waitingForPoint(); },
                                     [] {
                                       report("single",
                                              liveDimensions() == 1 ? dimensionText(1) : "none");
                                       addRadius();
                                     });
                });
          });
    });
  });
}

class DimensionAddRun : public frametest::ProgramRunBase {};

TEST_F(DimensionAddRun, SingleAndRadiusClickedAreStoredAndDrawnAndUndoTakesTheRadiusAway) {
  EXPECT_EXIT(run({"yorvane"}, addSingle), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("afterUndo")) << "the run did not reach the undo";
  EXPECT_EQ(r.at("single"), r.at("expectedSingle"));
  EXPECT_EQ(r.at("radiusCount"), "2");
  EXPECT_EQ(r.at("radius"), "8:31002:" + r.at("expectedRadiusAt"));
  EXPECT_EQ(r.at("picture"), "");
  EXPECT_EQ(r.at("afterUndo"), "1");
}

}  // namespace
