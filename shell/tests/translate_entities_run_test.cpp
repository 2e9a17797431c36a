// Edit > Move > Translate Entities in the running program, headless: no
// option dialog; one line picked and moved by a clicked base and target,
// then, as the command asks for the next selection, the other line picked
// and moved by a typed displacement; a selection with nothing picked ends
// the command. The picture after both moves against its reference; Edit >
// Undo takes back the second move only. A second run drags a line: the
// picked line shown at the pointer while the target is awaited, nothing
// of it left after the move. Each run ends the process, so it runs in a
// death test; what it saw goes to a report file.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "console/prompt_form.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/drawing_test_input.h"
#include "gui/idle_test_step.h"
#include "gui/message_boxes.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/live_lines.h"
#include "shell/tests/program_run.h"
#include "shell/tests/redraw_check.h"
#include "shell/tests/run_when.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kMoveTranslateEntities = 194, kEditUndo = 186, kExitCommand = 185;
constexpr int kRightButton = 2;
// Client points: the first line, moved down by 40; the second, moved by
// the typed displacement.
constexpr int kFirst[4] = {60, 100, 200, 100};
constexpr int kSecond[4] = {320, 60, 320, 220};
constexpr const char* kTyped = "25,10";
constexpr double kTypedX = 25, kTypedY = 10;

std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }
long rounded(double v) { return std::lround(v * 100.0); }

std::string lines() { return frametest::lineEndsText(); }

std::string model(int cx, int cy, double dx = 0, double dy = 0) {
  double x = 0, y = 0;
  frametest::clientToModel(cx, cy, x, y);
  return std::to_string(rounded(x + dx)) + "," + std::to_string(rounded(y + dy));
}

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

// The drawing before the moves, and after the first.
std::string beforeMoves, afterFirst;

void undoSecond() {
  report("picture", yv::test::drawingWindowDifference(reference("translate_entities.png")));
  yv::test::postMenuCommand(kEditUndo);
  yv::test::runWhenIdle([] {
    report("undone", lines());
    leave();
  });
}

void moveSecond() {
  afterFirst = lines();
  report("first", afterFirst);
  yv::test::answerInDialog(kTyped);
  yv::test::clickInDrawingWindow(kSecond[0], 140);  // picks the second line
  yv::test::clickInDrawingWindow(kSecond[0], 140, kRightButton);
  frametest::runWhen([] { return lines() != afterFirst; },
                     [] {
                       report("second", lines());
                       // The next selection: nothing picked ends the command.
                       yv::test::clickInDrawingWindow(10, 10, kRightButton);
                       yv::test::runWhenIdle(undoSecond);
                     });
}

void translate() {
  yv::test::runWhenIdle([] {
    double a[4], b[4];
    frametest::clientToModel(kFirst[0], kFirst[1], a[0], a[1]);
    frametest::clientToModel(kFirst[2], kFirst[3], a[2], a[3]);
    frametest::clientToModel(kSecond[0], kSecond[1], b[0], b[1]);
    frametest::clientToModel(kSecond[2], kSecond[3], b[2], b[3]);
    yv::test::makeLine(yv::test::makePoint(a[0], a[1]), yv::test::makePoint(a[2], a[3]));
    yv::test::makeLine(yv::test::makePoint(b[0], b[1]), yv::test::makePoint(b[2], b[3]));
    beforeMoves = lines();
    report("before", beforeMoves);
    report("firstAt", model(kFirst[0], kFirst[1] + 40) + "," + model(kFirst[2], kFirst[3] + 40));
    report("secondAt", model(kSecond[0], kSecond[1], kTypedX, kTypedY) + "," +
                           model(kSecond[2], kSecond[3], kTypedX, kTypedY));
    yv::test::answerInDialog("^");  // nothing typed: the base point is clicked
    yv::test::postMenuCommand(kMoveTranslateEntities);
    yv::test::runWhenIdle([] {
      yv::test::clickInDrawingWindow(130, kFirst[1]);  // picks the first line
      yv::test::clickInDrawingWindow(130, kFirst[1], kRightButton);
      yv::test::runWhenIdle([] {
        yv::test::clickInDrawingWindow(kFirst[0], kFirst[1]);       // base
        yv::test::clickInDrawingWindow(kFirst[0], kFirst[1] + 40);  // target
        frametest::runWhen([] { return lines() != beforeMoves; }, moveSecond);
      });
    });
  });
}

// The drag: the first line picked and its base clicked, the pointer moved
// during the wait for the target shows the captured line there (the
// picture against its reference, and the pixels on the pointer's row);
// after the target click no trace of the drag is left (the drawing area is
// what a redraw gives).
constexpr int kDragAt[2] = {90, 170};

// Pixels on the row of the pointer, right of it, that differ from the
// pixel left of the picture.
int pixelsOnDragRow() {
  int w = 0, h = 0;
  const std::vector<unsigned> p = yv::test::drawingWindowPixels(w, h);
  const auto at = [&](int x, int y) { return p[static_cast<std::size_t>(y * w + x)]; };
  const int y = kDragAt[1];
  int n = 0;
  for (int x = kDragAt[0] + 10; x < kDragAt[0] + 130; ++x) n += at(x, y) != at(20, y) ? 1 : 0;
  return n;
}

void dragTheFirstLine() {
  yv::test::runWhenIdle([] {
    double a[4];
    frametest::clientToModel(kFirst[0], kFirst[1], a[0], a[1]);
    frametest::clientToModel(kFirst[2], kFirst[3], a[2], a[3]);
    yv::test::makeLine(yv::test::makePoint(a[0], a[1]), yv::test::makePoint(a[2], a[3]));
    beforeMoves = lines();
    report("movedTo", model(kFirst[0], kFirst[1] + 40) + "," + model(kFirst[2], kFirst[3] + 40));
    report("rowBefore", std::to_string(pixelsOnDragRow()));
    yv::test::answerInDialog("^");  // nothing typed: the base point is clicked
    yv::test::postMenuCommand(kMoveTranslateEntities);
    yv::test::runWhenIdle([] {
      yv::test::clickInDrawingWindow(130, kFirst[1]);  // picks the line
      yv::test::clickInDrawingWindow(130, kFirst[1], kRightButton);
      yv::test::runWhenIdle([] {
        yv::test::clickInDrawingWindow(kFirst[0], kFirst[1]);  // base
        yv::test::runWhenIdle([] {
          yv::test::moveInDrawingWindow(kDragAt[0], kDragAt[1]);
          yv::test::runWhenIdle([] {
            report("rowDuringDrag", std::to_string(pixelsOnDragRow()));
            report("dragPicture",
                   yv::test::drawingWindowDifference(reference("translate_entities_drag.png")));
            yv::test::clickInDrawingWindow(kFirst[0], kFirst[1] + 40);  // target
            frametest::runWhen([] { return lines() != beforeMoves; },
                               [] {
                                 report("moved", lines());
                                 report("redrawChanges",
                                        std::to_string(frametest::pixelsARedrawChanges()));
                                 yv::test::clickInDrawingWindow(10, 10, kRightButton);
                                 yv::test::runWhenIdle(leave);
                               });
          });
        });
      });
    });
  });
}

class TranslateEntitiesRun : public frametest::ProgramRunBase {};

TEST_F(TranslateEntitiesRun, EachSelectionMovedUntilNothingIsPickedThenOneUndone) {
  EXPECT_EXIT(run({"yorvane"}, translate), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("first")) << "the run did not reach the first move";
  const std::string before = r.at("before");
  const std::string second = before.substr(before.find(';') + 1);
  EXPECT_EQ(r.at("first"), r.at("firstAt") + ";" + second);
  ASSERT_TRUE(r.count("second")) << "the command did not ask for a second selection";
  EXPECT_EQ(r.at("second"), r.at("firstAt") + ";" + r.at("secondAt") + ";");
  EXPECT_EQ(r.at("picture"), "");
  ASSERT_TRUE(r.count("undone")) << "the run did not reach the undo";
  EXPECT_EQ(r.at("undone"), r.at("first"));
}

TEST_F(TranslateEntitiesRun, TheDraggedLineFollowsThePointerAndLeavesNoTrace) {
  EXPECT_EXIT(run({"yorvane"}, dragTheFirstLine), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("rowDuringDrag")) << "the run did not reach the drag";
  EXPECT_EQ(r.at("rowBefore"), "0");
  EXPECT_GE(std::stoi(r.at("rowDuringDrag")), 100) << "the line is drawn at the pointer";
  EXPECT_EQ(r.at("dragPicture"), "");
  ASSERT_TRUE(r.count("moved")) << "the target was not taken";
  EXPECT_EQ(r.at("moved"), r.at("movedTo") + ";");
  EXPECT_EQ(r.at("redrawChanges"), "0") << "nothing of the drag is left";
}

}  // namespace
