// Line > Add Special in the running program, headless: Add Parallel through
// its count prompt and distance dialogs, a reference line and a side point
// clicked; and Box by two clicks, its lines and the picture of the drawing
// area afterwards. Each run ends the process, so it runs in a death test;
// what it saw goes to a report file.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "console/prompt_form.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/program_run.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kAddParallel = 288, kBox = 285, kExitCommand = 185;
constexpr int kRightButton = 2;
constexpr int kDistanceField = 1;
// The reference line's ends as client points; it is clicked at its middle.
constexpr int kReference[4] = {40, 60, 200, 60};
// The box's corners as client points, dragged from the lower left.
constexpr int kCorners[4] = {60, 200, 220, 90};

// The picture is looked up under YV_TEST_DATA, so the name passed is relative to that directory.
std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }

// Expected and stored lines both go through this one format, so the tests can compare plain
// strings; differences that vanish in rounding to four decimals do not count. The order of the
// ends does count: a line stored from its other end gives a different text.
std::string text(double x1, double y1, double x2, double y2) {
  char buf[120];
  std::snprintf(buf, sizeof buf, "%.4f %.4f %.4f %.4f", x1, y1, x2, y2);
  return buf;
}

// Every stored line as its ends, "line<n>".
void reportLines() {
  // This is the highest line number, not a tally. It can serve as the number of lines because
  // these runs only add lines and delete none.
  const int highest = Drawing_Counts.highest(yv::kLineClass);
  report("lines", highest);
  for (int n = 1; n <= highest; ++n) {
    // The call gets a copy of the counter, so nothing it does to its argument can disturb the
    // loop.
    int line = n, p1 = 0, p2 = 0;
    double x1 = 0, y1 = 0, z1 = 0, x2 = 0, y2 = 0, z2 = 0;
    Get_Line_Ends_Abs(line, p1, p2, x1, y1, z1, x2, y2, z2);
    report("line" + std::to_string(n), text(x1, y1, x2, y2));
  }
}

// The answer is queued before the exit command is posted, so it is already waiting when the leave
// dialog comes up.
void leave() {
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

class LineConstructionRun : public frametest::ProgramRunBase {};

TEST_F(LineConstructionRun, AddParallelThroughItsDialogsAddsLinesAtTheSummedDistances) {
  EXPECT_EXIT(run({"yorvane"},
                  [] {
                    // The script runs in the death test's child process, so its variables never
                    // reach the test body; the report carries the values across. Each nested step
                    // waits until the program has dealt with the input before it.
                    yv::test::runWhenIdle([] {
                      double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
                      frametest::clientToModel(kReference[0], kReference[1], x1, y1);
                      frametest::clientToModel(kReference[2], kReference[3], x2, y2);
                      // Stored first, the reference line takes number 1, which leaves 2 and 3 for
                      // the parallels.
                      yv::test::makeLine(yv::test::makePoint(x1, y1), yv::test::makePoint(x2, y2));
                      report("expected2", text(x1, y1 + 5, x2, y2 + 5));
                      report("expected3", text(x1, y1 + 12, x2, y2 + 12));
                      // The answers are queued in the order the dialogs ask: the count first, then
                      // one distance and OK for each of the two lines. They must be in place
                      // before the command is posted.
                      yv::test::answerInDialog("2");
                      yv::test::typeInDialog(kDistanceField, "5");
                      yv::test::clickInDialog(kDlgOkId);
                      yv::test::typeInDialog(kDistanceField, "7");
                      yv::test::clickInDialog(kDlgOkId);
                      yv::test::postMenuCommand(kAddParallel);
                      yv::test::runWhenIdle([] {
                        // The middle is client (120, 60), from (40 + 200) / 2.
                        yv::test::clickInDrawingWindow((kReference[0] + kReference[2]) / 2,
                                                       kReference[1]);
                        yv::test::runWhenIdle([] {
                          // Client y 20 lies above the line at 60, and up is the direction of
                          // growing model y, hence the plus signs in the expected texts. A click
                          // below would put the parallels on the other side.
                          yv::test::clickInDrawingWindow(120, 20);  // above the line
                          yv::test::runWhenIdle([] {
                            yv::test::clickInDrawingWindow(120, 150, kRightButton);
                            yv::test::runWhenIdle([] {
                              reportLines();
                              leave();
                            });
                          });
                        });
                      });
                    });
                  }),
              ExitedWithCode(0), "");
  // The keys are asserted before they are read, since at() throws on a missing one.
  const auto r = reported();
  ASSERT_TRUE(r.count("lines")) << "the run did not reach the end of the command";
  ASSERT_EQ(r.at("lines"), "3");
  EXPECT_EQ(r.at("line2"), r.at("expected2"));
  EXPECT_EQ(r.at("line3"), r.at("expected3"));
}

TEST_F(LineConstructionRun, BoxByTwoClicksAddsFourLinesAndShowsThem) {
  EXPECT_EXIT(run({"yorvane"},
                  [] {
                    yv::test::runWhenIdle([] {
                      yv::test::postMenuCommand(kBox);
                      yv::test::runWhenIdle([] {
                        yv::test::clickInDrawingWindow(kCorners[0], kCorners[1]);
                        yv::test::runWhenIdle([] {
                          yv::test::clickInDrawingWindow(kCorners[2], kCorners[3]);
                          yv::test::runWhenIdle([] {
                            yv::test::clickInDrawingWindow(120, 150, kRightButton);
                            yv::test::runWhenIdle([] {
                              // The sides run round from the first corner: in client points (60,
                              // 200) to (220, 200), (220, 90), (60, 90) and back. The expected
                              // texts fix the order of the lines and the direction of each.
                              double x1 = 0, y1 = 0, x3 = 0, y3 = 0;
                              frametest::clientToModel(kCorners[0], kCorners[1], x1, y1);
                              frametest::clientToModel(kCorners[2], kCorners[3], x3, y3);
                              report("expected1", text(x1, y1, x3, y1));
                              report("expected2", text(x3, y1, x3, y3));
                              report("expected3", text(x3, y3, x1, y3));
                              report("expected4", text(x1, y3, x1, y1));
                              reportLines();
                              report("picture",
                                     yv::test::drawingWindowDifference(reference("box_lines.png")));
                              leave();
                            });
                          });
                        });
                      });
                    });
                  }),
              ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("lines")) << "the run did not reach the end of the command";
  ASSERT_EQ(r.at("lines"), "4");
  for (int n = 1; n <= 4; ++n) {
    const std::string k = std::to_string(n);
    EXPECT_EQ(r.at("line" + k), r.at("expected" + k)) << "side " << n;
  }
  // An empty text means that the drawing area matched the picture.
  EXPECT_EQ(r.at("picture"), "");
}

}  // namespace
