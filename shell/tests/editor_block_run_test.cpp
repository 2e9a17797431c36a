// Options > Yorvane Editor > Move Text Block and Delete Text Block in the
// running program, headless: a two-line bordered block the editor sent
// (Send Text, command 579) stands in the drawing area as its reference
// picture and SVG show it; the block is clicked and moved to a clicked
// point, Edit > Undo puts it back; then it is clicked and deleted, and Edit
// > Undo brings it back. The run ends the process, so it runs in a death
// test; what it saw goes to a report file.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "console/drawing_counts.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "geometry/drawing_scale.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"
#include "shell/tests/svg_check.h"
#include "shell/tests/text_run_steps.h"
#include "symbols/editor_blocks.h"
#include "symbols/editor_bridge.h"
#include "symbols/editor_exchange_files.h"
#include "symbols/editor_units.h"

namespace {

using frametest::report;
using frametest::runStages;
using frametest::Stage;
using ::testing::ExitedWithCode;
constexpr auto always = frametest::always;
constexpr auto idle = frametest::commandIdle;
constexpr auto pointerWaits = frametest::pointerWaitsAlone;

constexpr int kSendText = 579, kMoveBlock = 580, kDeleteBlock = 581, kEditUndo = 186,
              kExitCommand = 185;
constexpr int kSendTextAction = 3;
// The box's corners and the lines' starts in client pixels.
constexpr int kTopLeft[2] = {60, 60}, kBottomRight[2] = {300, 160};
constexpr int kFirstLine[2] = {70, 100}, kSecondLine[2] = {70, 140};
constexpr int kTarget[2] = {200, 220};

std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }

double baseScale() {
  const double k = Drawing_Scale_Common.baseScale;
  return k != 0.0 ? k : 1.0;
}

// Millimetres from the box's top left to a client pixel, y downwards.
void offsetOf(const int* client, double& dx, double& dy) {
  double x0 = 0, y0 = 0, x = 0, y = 0;
  frametest::clientToModel(kTopLeft[0], kTopLeft[1], x0, y0);
  frametest::clientToModel(client[0], client[1], x, y);
  dx = std::round((x - x0) / baseScale());
  dy = std::round((y0 - y) / baseScale());
}

// The block as the editor writes it into the exchange file: two lines of
// Arial in a single border, at the box's top left.
void sendBlock() {
  Editor_Exchange_Record e;
  e.valid = true;
  double right = 0, down = 0;
  offsetOf(kBottomRight, right, down);
  e.box_width = right;
  e.box_height = down;
  e.border = 1;
  e.border_distance = 2;
  e.border_pen = 3;
  e.has_placement = true;
  e.placement_known = 1;
  frametest::clientToModel(kTopLeft[0], kTopLeft[1], e.x, e.y);
  e.x = std::round(e.x);
  e.y = std::round(e.y);
  set_face(e.default_font, "Arial");
  e.default_font.size = static_cast<int>(std::lround(Mm_To_Point(down / 5)));
  e.default_font.pen = 2;
  e.default_font.width_factor = 1.0;
  const char* texts[2] = {"Text block", "from the editor"};
  const int* starts[2] = {kFirstLine, kSecondLine};
  for (int i = 0; i < 2; ++i) {
    yve::ExchangeLine l;
    l.text = texts[i];
    offsetOf(starts[i], l.x, l.y);
    l.line_number = i;
    l.last_in_paragraph = 1;
    l.default_format = 1;
    l.format = e.default_font;
    e.lines.push_back(l);
  }
  Write_Exchange_File(yv::editorPaths().exchangeFile.c_str(), &e);
  // As the main window takes the editor's Send Text.
  Editor_Set_Pending_Action(kSendTextAction);
  yv::test::postMenuCommand(kSendText);
}

// "dx,dy texts/lines" of the block: its point in whole pixels from the
// box's first corner, and how many texts and border lines it has.
std::string blockState() {
  const std::vector<int> texts = Find_Marked_Texts(), lines = Find_Marked_Lines();
  if (texts.empty()) return "none " + std::to_string(lines.size());
  Editor_Exchange_Record r;
  Read_Text_Block(&r, 0);
  double x0 = 0, y0 = 0, px = 0, py = 0;
  frametest::clientToModel(kTopLeft[0], kTopLeft[1], x0, y0);
  frametest::clientToModel(kTopLeft[0] + 1, kTopLeft[1] + 1, px, py);
  const long dx = std::lround((r.x - std::round(x0)) / (px - x0));
  const long dy = std::lround((r.y - std::round(y0)) / (py - y0));
  return std::to_string(dx) + "," + std::to_string(dy) + " " + std::to_string(texts.size()) + "/" +
         std::to_string(lines.size());
}

// The whole block: the stages can run while the insertion polls for an
// interrupt between its texts.
bool inserted() {
  return Find_Marked_Texts().size() >= 2 && Find_Marked_Lines().size() >= 4 && idle();
}

std::string g_before;
bool changed() { return blockState() != g_before && idle(); }

void moveBlock() {
  report("inserted", blockState());
  report("insertedPicture", yv::test::drawingWindowDifference(reference("editor_block.png")));
  report("insertedSvg", frametest::svgAgainstScreen("editor_block.svg"));
  g_before = blockState();
  yv::test::postMenuCommand(kMoveBlock);
}
void pickFirstLine() { yv::test::clickInDrawingWindow(kFirstLine[0] + 3, kFirstLine[1] - 2); }
void clickTarget() { yv::test::clickInDrawingWindow(kTarget[0], kTarget[1]); }

void undoMove() {
  report("moved", blockState());
  g_before = blockState();
  yv::test::postMenuCommand(kEditUndo);
}
void deleteBlock() {
  report("moveUndone", blockState());
  g_before = blockState();
  yv::test::postMenuCommand(kDeleteBlock);
}
void undoDelete() {
  report("deleted", blockState());
  g_before = blockState();
  yv::test::postMenuCommand(kEditUndo);
}
void leave() {
  report("deleteUndone", blockState());
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

void blockRun() {
  static constexpr Stage kStages[] = {
      {always, sendBlock},           {inserted, moveBlock}, {pointerWaits, pickFirstLine},
      {pointerWaits, clickTarget},   {changed, undoMove},   {changed, deleteBlock},
      {pointerWaits, pickFirstLine}, {changed, undoDelete}, {changed, leave},
  };
  yv::test::runWhenIdle([] { runStages(kStages); });
}

class EditorBlockRun : public frametest::ProgramRunBase {};

TEST_F(EditorBlockRun, ABlockMovedAndDeletedFromTheMenuComesBackWithUndo) {
  EXPECT_EXIT(run({"yorvane"}, blockRun), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("inserted")) << "the block was not inserted";
  EXPECT_EQ(r.at("inserted"), "0,0 2/4");
  EXPECT_EQ(r.at("insertedPicture"), "");
  frametest::expectSvgOfRun(r, "insertedSvg", "editor_block.svg", 20);
  ASSERT_TRUE(r.count("moved")) << "the move did not end";
  EXPECT_EQ(r.at("moved"), std::to_string(kTarget[0] - kTopLeft[0]) + "," +
                               std::to_string(kTarget[1] - kTopLeft[1]) + " 2/4");
  ASSERT_TRUE(r.count("moveUndone"));
  EXPECT_EQ(r.at("moveUndone"), "0,0 2/4");
  ASSERT_TRUE(r.count("deleted")) << "the deletion did not end";
  EXPECT_EQ(r.at("deleted"), "none 0");
  ASSERT_TRUE(r.count("deleteUndone"));
  EXPECT_EQ(r.at("deleteUndone"), "0,0 2/4");
}

}  // namespace
