// Edit > Copy > Translation and Edit > Move > Rotation in the running
// program, headless: the option dialog taken as it stands, a window drawn
// around one of two lines as the selection, the copy's base point and
// target clicked; then the copy turned a quarter turn by typed angles about
// a clicked centre, drawn in the drawing area; Edit > Undo puts it back.
// The run ends the process, so it runs in a death test; what it saw goes to
// a report file.
#include <gtest/gtest.h>

#include <cmath>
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
#include "gui/idle_test_step.h"
#include "shell/tests/live_lines.h"
#include "gui/message_boxes.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kCopyTranslation = 219, kMoveRotation = 203, kEditUndo = 186, kExitCommand = 185;
constexpr int kWindowMethod = 2;
constexpr int kFirstAngleItem = 1;
// Client points: the copied line inside the first window, the other line
// outside every window.
constexpr int kCopied[4] = {60, 100, 200, 100};
constexpr int kOther[4] = {320, 60, 320, 220};

std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }
long rounded(double v) { return std::lround(v * 100.0); }

int linesInUse() { return Drawing_Counts.inUse(yv::kLineClass); }

// The ends of every line in hundredths of model units, "x1,y1,x2,y2;" each.
void reportLines(const std::string& when) { report(when, frametest::lineEndsText()); }

// Model point of a client point, times 100.
std::string model(int cx, int cy) {
  double x = 0, y = 0;
  frametest::clientToModel(cx, cy, x, y);
  return std::to_string(rounded(x)) + "," + std::to_string(rounded(y));
}

// The selection: the window method, its corners and a click inside it.
void selectWindow(int x1, int y1, int x2, int y2, int cx, int cy) {
  yv::test::clickInDrawingWindow(x1, y1);
  yv::test::clickInDrawingWindow(x2, y2);
  yv::test::clickInDrawingWindow(cx, cy);
}
void answerSelectionLists() {
  yv::test::answerDialogBox(kWindowMethod);
  yv::test::answerDialogBox(kDlgOkId);
}

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

void undoRotation() {
  yv::test::postMenuCommand(kEditUndo);
  yv::test::runWhenIdle([] {
    reportLines("undone");
    leave();
  });
}

// The copy (client 60..200 at height 140) turned by 90 degrees about its
// left end.
void rotateCopy() {
  yv::test::clickInDialog(kDlgOkId);              // the option dialog
  yv::test::typeInDialog(kFirstAngleItem, "90");  // then the angles, after the selection
  yv::test::clickInDialog(kDlgOkId);
  answerSelectionLists();
  yv::test::postMenuCommand(kMoveRotation);
  yv::test::runWhenIdle([] {
    selectWindow(40, 125, 220, 155, 130, 140);
    yv::test::runWhenIdle([] {
      yv::test::clickInDrawingWindow(60, 140);  // the centre
      yv::test::runWhenIdle([] {
        reportLines("rotated");
        report("picture", yv::test::drawingWindowDifference(reference("move_copy_rotation.png")));
        undoRotation();
      });
    });
  });
}

void copyByWindow() {
  yv::test::runWhenIdle([] {
    double a[4], b[4];
    frametest::clientToModel(kCopied[0], kCopied[1], a[0], a[1]);
    frametest::clientToModel(kCopied[2], kCopied[3], a[2], a[3]);
    frametest::clientToModel(kOther[0], kOther[1], b[0], b[1]);
    frametest::clientToModel(kOther[2], kOther[3], b[2], b[3]);
    yv::test::makeLine(yv::test::makePoint(a[0], a[1]), yv::test::makePoint(a[2], a[3]));
    yv::test::makeLine(yv::test::makePoint(b[0], b[1]), yv::test::makePoint(b[2], b[3]));
    reportLines("before");
    report("copyAt", model(kCopied[0], kCopied[1] + 40) + "," + model(kCopied[2], kCopied[3] + 40));
    report("turnedTo", model(60, 140) + "," + model(60, 0));
    yv::test::clickInDialog(kDlgOkId);  // the option dialog
    answerSelectionLists();
    yv::test::answerInDialog("^");  // nothing typed: the base point is clicked
    yv::test::postMenuCommand(kCopyTranslation);
    yv::test::runWhenIdle([] {
      selectWindow(40, 80, 220, 120, 130, 100);
      yv::test::runWhenIdle([] {
        yv::test::clickInDrawingWindow(kCopied[0], kCopied[1]);       // base
        yv::test::clickInDrawingWindow(kCopied[0], kCopied[1] + 40);  // target
        frametest::runWhen([] { return linesInUse() == 3; },
                           [] {
                             reportLines("copied");
                             yv::test::runWhenIdle(rotateCopy);
                           });
      });
    });
  });
}

class MoveCopyRun : public frametest::ProgramRunBase {};

TEST_F(MoveCopyRun, ABoxSelectionCopiedByClicksThenTurnedByTypedAnglesThenUndone) {
  EXPECT_EXIT(run({"yorvane"}, copyByWindow), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("copied")) << "the run did not reach the copy";
  const std::string before = r.at("before");
  EXPECT_EQ(r.at("copied"), before + r.at("copyAt") + ";");
  ASSERT_TRUE(r.count("rotated")) << "the run did not reach the rotation";
  EXPECT_EQ(r.at("rotated"), before + r.at("turnedTo") + ";");
  EXPECT_EQ(r.at("picture"), "");
  ASSERT_TRUE(r.count("undone")) << "the run did not reach the undo";
  EXPECT_EQ(r.at("undone"), r.at("copied"));
}

}  // namespace
