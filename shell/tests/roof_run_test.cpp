// Surface > Options in the running program, headless, with [Miscellaneous]
// ZK4F on: the roof entry, the outer curve and a hole curve picked with
// their base levels typed, one edge's slope changed by a click, Generate;
// the planes and lines stored and ROOFC.OUT against its golden file. A
// rectangle's roof beside it has a hip end cut back from the editing list,
// and Edit > Undo gives the hip back. The roofs in an isometric view and as
// a hidden-line picture against their references; the drawing saved;
// Edit > Undo takes the rectangle's roof away; the saved drawing opens with
// both roofs as they were. The run ends the process, so it runs in a death
// test; what it saw goes to a report file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <cmath>
#include <cstdio>

#include "base/host_path.h"
#include "base/settings.h"
#include "console/drawing_counts.h"
#include "database/chains.h"
#include "database/clear_drawing.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/plane_record.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/dlg_table.h"
#include "gui/idle_test_step.h"
#include "gui/picture_strip.h"
#include "gui/picture_strip_test_input.h"
#include "links/link_drawing_open.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/drawing_text.h"
#include "shell/tests/run_when.h"
#include "shell/tests/sub_drawing_save.h"
#include "shell/tests/program_run.h"
#include "solids/roof_file.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kSurfaceOptions = 439, kEditUndo = 186, kExitCommand = 185;
constexpr int kRoofEntry = 15, kEdgeAngle = 1, kGenerate = 2, kMovePoint = 1, kTopByPoint = 1;
constexpr int kRightButton = 2;
constexpr int kView3DTransformation = 538, kIsometricEntry = 12, kHiddenLine = 665;

int pointAt(int cx, int cy) {
  double x = 0, y = 0;
  frametest::clientToModel(cx, cy, x, y);
  return yv::test::makePoint(x, y, 0.0);
}

// A closed polyline through client positions.
void ring(const std::vector<std::pair<int, int>>& client) {
  std::vector<int> points;
  for (auto [cx, cy] : client) points.push_back(pointAt(cx, cy));
  points.push_back(points.front());
  yv::test::makeCurve(points);
}

std::string fileText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

// The live planes in order with their corners, and every live line with
// its ends: what a save and an open must give back.
std::string drawingText() { return frametest::planesAndLinesText(false, 3); }

std::string& store() {
  static std::string s;
  return s;
}

// After the picture is up: its strip's OK, then the next step.
void whenStripUp(void (*next)()) {
  static void (*after)() = nullptr;
  after = next;
  frametest::runWhen([] { return Picture_Strip.up != 0; },
                     [] {
                       yv::test::clickPictureStripButton(yv::picture_strip::kOkButton);
                       frametest::runWhen([] { return Picture_Strip.up == 0; }, [] { after(); });
                     });
}

void reopened() {
  int status = 0;
  Clear_Drawing(yv::clear::kFull);
  const std::string stem = store().substr(0, store().size() - 4);
  Open_Link_Drawing(stem + "|ROOF", status, Link_Origin::user);
  report("opened", std::to_string(status));
  report("reopened", drawingText());
  leave();
}

void undone() {
  report("planesUndone", std::to_string(Drawing_Counts.inUse(yv::kPlaneClass)));
  reopened();
}

void hiddenDrawn() {
  report("hiddenPicture", yv::test::drawingWindowDifference(reference("roof_run_hidden.png")));
  report("saved", std::to_string(frametest::saveIntoNewStore(store(), "ROOF")));
  report("beforeSave", drawingText());
  yv::test::postMenuCommand(kEditUndo);
  yv::test::runWhenIdle(undone);
}

void isometric() {
  report("isoPicture", yv::test::drawingWindowDifference(reference("roof_run_iso.png")));
  yv::test::clickInDialog(kDlgOkId);  // the hidden-line options as they are
  yv::test::postMenuCommand(kHiddenLine);
  whenStripUp(hiddenDrawn);
}

void hipUndone() {
  report("planesHipUndone", std::to_string(Drawing_Counts.inUse(yv::kPlaneClass)));
  yv::test::answerDialogBox(kIsometricEntry);
  yv::test::postMenuCommand(kView3DTransformation);
  yv::test::runWhenIdle(isometric);
}

// Where the hip's top point should stand after the move: half way from
// the ridge end to the eave.
double g_movedX = 0.0;

void hipMoved() {
  report("planesHip", std::to_string(Drawing_Counts.inUse(yv::kPlaneClass)));
  double x = 0, y = 0;
  frametest::clientToModel(800, 200, x, y);
  int top = 0;
  for (int p = 1; p <= Drawing_Counts.highest(yv::kPointClass) && top == 0; ++p) {
    double px, py, pz;
    Get_Point_Xyz(p, px, py, pz);
    if (std::fabs(px - g_movedX) < 1e-6 && std::fabs(py - y) < 1e-6 && pz > 0) top = p;
  }
  report("topMoved", top != 0 ? "yes" : "no");
  yv::test::postMenuCommand(kEditUndo);
  yv::test::runWhenIdle(hipUndone);
}

// A plain rectangle beside the first roof: its roof has hip ends, and the
// right one is cut back to a gable from the editing list.
void hipRoof() {
  ring({{600, 300}, {900, 300}, {900, 100}, {600, 100}});
  double ridgeX = 0, eaveX = 0, y = 0;
  frametest::clientToModel(800, 200, ridgeX, y);
  frametest::clientToModel(900, 200, eaveX, y);
  g_movedX = (ridgeX + eaveX) / 2;
  yv::test::chooseInDialog(kRoofEntry);
  yv::test::answerInDialog("0");
  yv::test::chooseInDialog(kGenerate);
  yv::test::chooseInDialog(kMovePoint);
  yv::test::chooseInDialog(kTopByPoint);
  yv::test::answerInDialog(std::to_string(std::fabs(eaveX - ridgeX) / 2));
  yv::test::chooseInDialog(0);  // the editing list ends
  yv::test::postMenuCommand(kSurfaceOptions);
  yv::test::runWhenIdle([] {
    yv::test::clickInDrawingWindow(750, 100);  // the rectangle
    yv::test::runWhenIdle([] {
      yv::test::clickInDrawingWindow(1000, 400, kRightButton);  // no further border
      yv::test::runWhenIdle([] {
        yv::test::clickInDrawingWindow(900, 250);  // the eave line
        yv::test::runWhenIdle([] {
          yv::test::clickInDrawingWindow(800, 200);  // the hip's top
          yv::test::runWhenIdle(hipMoved);
        });
      });
    });
  });
}

void generated() {
  report("planes", std::to_string(Drawing_Counts.inUse(yv::kPlaneClass)));
  report("lines", std::to_string(Drawing_Counts.inUse(yv::kLineClass)));
  // The next roof writes the file anew: the first one's is kept aside.
  const std::string file = yv::hostFileName(yv::roof::roofFilePath());
  std::filesystem::copy_file(file, file + ".first",
                             std::filesystem::copy_options::overwrite_existing);
  report("roofFile", file + ".first");
  hipRoof();
}

void roof() {
  iniWriteString("Miscellaneous", "ZK4F", "1", yv::mainIniFile());
  yv::test::runWhenIdle([] {
    ring({{100, 350}, {500, 350}, {500, 50}, {100, 50}});
    ring({{250, 250}, {350, 250}, {350, 150}, {250, 150}});
    // The creation list, the two levels, the edge's new slope, Generate,
    // and the editing list left with Escape.
    yv::test::chooseInDialog(kRoofEntry);
    yv::test::answerInDialog("0");
    yv::test::answerInDialog("0");
    yv::test::chooseInDialog(kEdgeAngle);
    yv::test::answerInDialog("45");
    yv::test::chooseInDialog(kGenerate);
    yv::test::chooseInDialog(0);
    yv::test::postMenuCommand(kSurfaceOptions);
    yv::test::runWhenIdle([] {
      yv::test::clickInDrawingWindow(300, 350);  // the outer curve
      yv::test::runWhenIdle([] {
        yv::test::clickInDrawingWindow(300, 250);  // the hole
        yv::test::runWhenIdle([] {
          yv::test::clickInDrawingWindow(600, 400, kRightButton);  // no further border
          yv::test::runWhenIdle([] {
            yv::test::clickInDrawingWindow(100, 200);  // the outer left edge
            yv::test::runWhenIdle([] {
              yv::test::clickInDrawingWindow(600, 400, kRightButton);
              yv::test::runWhenIdle(generated);
            });
          });
        });
      });
    });
  });
}

class RoofRun : public frametest::ProgramRunBase {};

TEST_F(RoofRun, BordersPickedAndAnEdgeChangedGiveTheRoofAndUndoTakesItAway) {
  store() = work() + "/ROOFS.DTA";
  EXPECT_EXIT(run({"yorvane"}, roof), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("reopened")) << "the run did not reach the opened drawing";
  EXPECT_EQ(r.at("planes"), "8");
  EXPECT_GE(std::stoi(r.at("lines")), 20);
  const std::string text = fileText(r.at("roofFile"));
  ASSERT_FALSE(text.empty());
  if (std::getenv("YV_UPDATE_REFERENCES") != nullptr)
    std::ofstream(reference("roof_run.out")) << text;
  EXPECT_EQ(text, fileText(reference("roof_run.out")));
  EXPECT_EQ(r.at("isoPicture"), "");
  EXPECT_EQ(r.at("hiddenPicture"), "");
  // The rectangle's four faces; the move cuts the hip face in two, and
  // Edit > Undo gives it back.
  EXPECT_EQ(r.at("planesHip"), "13");
  EXPECT_EQ(r.at("topMoved"), "yes");
  EXPECT_EQ(r.at("planesHipUndone"), "12");
  // The last undo takes the rectangle's roof away.
  EXPECT_EQ(r.at("planesUndone"), "8");
  EXPECT_EQ(r.at("saved"), "0");
  EXPECT_EQ(r.at("opened"), "0");
  EXPECT_EQ(r.at("reopened"), r.at("beforeSave"));
}

}  // namespace
