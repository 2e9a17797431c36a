// Draw > Animations > Walk-through in the running program, headless: the
// dialog asks for picture saving, the path polyline is clicked, the eye
// height and look-ahead are taken as offered. Every view is saved under one
// naming rule (the first as WALKTXXX.SHA, later ones WALKT002.TIF ...), the
// last view is checked against a reference picture, and the settings are put
// back. The replay then shows every saved picture in turn, the last one
// staying on the drawing window (a reference picture). Then Edit >
// Change Orientation Angles sets three angles on the whole drawing's
// entities, a symbol among them, and Edit > Undo gives the old ones back.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <iostream>
#include <string>

#include "database/entities.h"
#include "database/point_operations.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/tests/entity_makers.h"
#include "display/camera_view.h"
#include "geometry/view_projection.h"
#include "geometry/view_records.h"
#include "graphics/input_state.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/drawing_test_input.h"
#include "gui/idle_test_step.h"
#include "gui/message_line_test_input.h"
#include "output/raster_images.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"
#include "shell/tests/text_run_steps.h"

namespace {

namespace fs = std::filesystem;
using frametest::report;
using frametest::runStages;
using frametest::Stage;
using ::testing::ExitedWithCode;
constexpr auto always = frametest::always;
constexpr auto idle = frametest::commandIdle;
constexpr auto pointerWaits = frametest::pointerWaitsAlone;

constexpr int kWalkThrough = 682, kOrientation = 243, kUndo = 186, kExitCommand = 185;
// Items of the walk-through's dialog.
constexpr int kSaveItem = 11, kReplayItem = 12;
constexpr int kWholeDrawingMethod = 1;
// The path's client points, running towards the boxes; the last view looks
// at them.
constexpr int kPath[4][2] = {{560, 200}, {500, 200}, {440, 160}, {380, 160}};
constexpr int kBoxes[2][4] = {{100, 120, 140, 170}, {280, 180, 330, 230}};
constexpr int kSymbolAt[2] = {600, 80};
constexpr double kBoxHeight = 40.0;
int g_symbol = 0;

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }

int modelPoint(const int (&client)[2], double z = 0.0) {
  double x = 0, y = 0;
  frametest::clientToModel(client[0], client[1], x, y);
  // No merging: a wall's top point stands over its foot.
  int n = 0;
  Store_Point(x, y, z, n, 0.0);
  return n;
}

// A box standing on its ground plan: the four walls, kBoxHeight high,
// filled so that the view shows them.
constexpr int kWallFill = 1;
void makeBox(const int (&b)[4]) {
  const int c[4][2] = {{b[0], b[1]}, {b[2], b[1]}, {b[2], b[3]}, {b[0], b[3]}};
  for (int i = 0; i < 4; ++i) {
    const auto& p = c[i];
    const auto& q = c[(i + 1) % 4];
    yv::test::makeFilledPlane(
        {modelPoint(p), modelPoint(q), modelPoint(q, kBoxHeight), modelPoint(p, kBoxHeight)},
        kWallFill);
  }
}

void makeDrawing() {
  Mark_Drawing_3D();
  for (const auto& b : kBoxes) makeBox(b);
  std::vector<int> path;
  for (const auto& p : kPath) path.push_back(modelPoint(p));
  yv::test::makeCurve(path);
  g_symbol = yv::test::makeSymbol(modelPoint(kSymbolAt));
}

void startWalk() {
  // What an earlier run of this process asked of the raster services is
  // not this run's.
  yv::rasterLog() = {};
  makeDrawing();
  yv::test::clickInDialog(kSaveItem);
  yv::test::clickInDialog(kDlgOkId);
  yv::test::postMenuCommand(kWalkThrough);
}

// Halfway along the path's first piece.
void clickPath() {
  yv::test::clickInDrawingWindow((kPath[0][0] + kPath[1][0]) / 2, kPath[0][1]);
  yv::test::clickInDialog(kDlgOkId);
}

bool saved(const std::string& work, const char* name) { return fs::exists(fs::path(work) / name); }

std::string& workFolder() {
  static std::string w;
  return w;
}

bool walked() { return idle() && yv::rasterLog().calls >= 4; }

// The pixels of the walls' red in the drawing window: the picture check
// allows a small share of pixels to differ, which two walls far ahead are.
int wallPixels() {
  int width = 0, height = 0;
  int red = 0;
  for (unsigned p : yv::test::drawingWindowPixels(width, height))
    red += ((p >> 16) & 0xFF) > 200 && ((p >> 8) & 0xFF) < 64 && (p & 0xFF) < 64 ? 1 : 0;
  return red;
}

void afterWalk() {
  const std::string& w = workFolder();
  report("first", saved(w, "WALKTXXX.SHA") ? 1 : 0);
  int later = 0;
  for (const char* n : {"WALKT002.TIF", "WALKT003.TIF", "WALKT004.TIF"})
    later += saved(w, n) ? 1 : 0;
  report("later", later);
  report("fifth", saved(w, "WALKT005.TIF") ? 1 : 0);
  report("saves", yv::rasterLog().calls);
  report("eyeHeight", std::to_string(Camera_Settings.eyeHeight));
  report("fitFlags", View3D_State.fitAfterStep + View3D_State.modelAfterStep);
  report("view", yv::test::drawingWindowDifference(reference("walk_through_view.png")));
  report("wallPixels", wallPixels());
  // The replay: the player is asked for the first picture; its dialog is
  // taken as offered.
  yv::test::recordMessageLine();
  yv::test::clickInDialog(kReplayItem);
  yv::test::clickInDialog(kDlgOkId);
  yv::test::clickInDialog(kDlgOkId);
  yv::test::postMenuCommand(kWalkThrough);
}

// The four saves and a show of each of the four pictures.
bool replayed() { return idle() && yv::rasterLog().calls >= 8; }

// The player's lines naming the pictures it showed, in order.
std::string picturesNamed() {
  std::string named;
  for (const std::string& line : yv::test::textWindowLinesHeld())
    if (line.find("Picture:") != std::string::npos) named += line + ";";
  return named;
}

void afterReplay() {
  report("pictures", picturesNamed());
  report("replay", yv::test::drawingWindowDifference(reference("walk_through_replay.png")));
  leave();
}

void startTurn() {
  makeDrawing();
  // Orientation angles 10, 20, 30 on a window round the symbol.
  yv::test::typeInDialog(1, "10");
  yv::test::typeInDialog(2, "20");
  yv::test::typeInDialog(3, "30");
  yv::test::clickInDialog(kDlgOkId);
  // The selection method list takes the whole drawing; the option list
  // after it is taken as offered.
  yv::test::answerDialogBox(kWholeDrawingMethod);
  yv::test::answerDialogBox(kDlgOkId);
  yv::test::postMenuCommand(kOrientation);
}

std::string angles() {
  Load_Symbol(g_symbol);
  std::string a;
  for (int i = 0; i < 3; ++i)
    a += std::to_string(std::lround(Current.symbol.rec.dbl(yv::symbol::kAngles + 2 * i))) + ",";
  return a;
}

bool turned() { return idle() && angles() != "0,0,0,"; }

void afterTurn() {
  report("turned", angles());
  yv::test::postMenuCommand(kUndo);
}

bool undone() { return idle() && angles() == "0,0,0,"; }

void finish() {
  report("undone", angles());
  leave();
}

void walkRun() {
  static constexpr Stage kStages[] = {
      {always, startWalk},
      {pointerWaits, clickPath},
      {walked, afterWalk},
      {replayed, afterReplay},
  };
  yv::test::runWhenIdle([] { runStages(kStages); });
}

void turnRun() {
  static constexpr Stage kStages[] = {
      {always, startTurn},
      {turned, afterTurn},
      {undone, finish},
  };
  yv::test::runWhenIdle([] { runStages(kStages); });
}

class WalkThroughRun : public frametest::ProgramRunBase {};

TEST_F(WalkThroughRun, SavesEveryViewAndTheReplayFindsTheFirst) {
  workFolder() = work();
  EXPECT_EXIT(run({"yorvane"}, walkRun), ExitedWithCode(0), "");
  const auto r = reported();
  for (const auto& [key, value] : r) std::cout << key << "=" << value << "\n";
  ASSERT_TRUE(r.count("first")) << "the walk-through did not save its views";
  EXPECT_EQ(r.at("first"), "1");
  EXPECT_EQ(r.at("later"), "3");
  EXPECT_EQ(r.at("fifth"), "0");
  EXPECT_EQ(r.at("saves"), "4");
  EXPECT_EQ(r.at("eyeHeight"), std::to_string(1.0));
  EXPECT_EQ(r.at("fitFlags"), "0");
  EXPECT_EQ(r.at("view"), "");
  // The last view stands at eye height before the two boxes: their walls
  // facing it, 50 by 40 each.
  EXPECT_GT(std::stoi(r.at("wallPixels")), 3000);
  ASSERT_TRUE(r.count("pictures")) << "the replay did not show every picture";
  EXPECT_EQ(r.at("pictures"),
            "Picture:        1;Picture:        2;Picture:        3;Picture:        4;");
  // The last picture stays on the drawing window, centred at its own size.
  EXPECT_EQ(r.at("replay"), "");
}

TEST_F(WalkThroughRun, OrientationAnglesOnASelectionAreUndoneInOneStep) {
  EXPECT_EXIT(run({"yorvane"}, turnRun), ExitedWithCode(0), "");
  const auto r = reported();
  for (const auto& [key, value] : r) std::cout << key << "=" << value << "\n";
  ASSERT_TRUE(r.count("turned")) << "the angles were not set";
  EXPECT_EQ(r.at("turned"), "10,20,30,");
  ASSERT_TRUE(r.count("undone")) << "undo did not give the angles back";
  EXPECT_EQ(r.at("undone"), "0,0,0,");
}

}  // namespace
