// Surface > Options in the running program, headless, with [Miscellaneous]
// ZK4F on: the roof entry, the outer curve and a hole curve picked with
// their base levels typed, one edge's slope changed by a click, Generate;
// the planes and lines stored and ROOFC.OUT against its golden file; then
// Edit > Undo takes the roof away. The run ends the process, so it runs in
// a death test; what it saw goes to a report file.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/host_path.h"
#include "base/settings.h"
#include "console/drawing_counts.h"
#include "database/entity_class.h"
#include "database/tests/entity_makers.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "shell/tests/program_run.h"
#include "solids/roof_file.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kSurfaceOptions = 439, kEditUndo = 186, kExitCommand = 185;
constexpr int kRoofEntry = 15, kEdgeAngle = 1, kGenerate = 2;
constexpr int kRightButton = 2;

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

void undone() {
  report("planesUndone", std::to_string(Drawing_Counts.inUse(yv::kPlaneClass)));
  leave();
}

void generated() {
  report("planes", std::to_string(Drawing_Counts.inUse(yv::kPlaneClass)));
  report("lines", std::to_string(Drawing_Counts.inUse(yv::kLineClass)));
  report("roofFile", yv::hostFileName(yv::roof::roofFilePath()));
  yv::test::postMenuCommand(kEditUndo);
  yv::test::runWhenIdle(undone);
}

void roof() {
  iniWriteString("Miscellaneous", "ZK4F", "1", mainIniFile());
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
  EXPECT_EXIT(run({"yorvane"}, roof), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("planesUndone")) << "the run did not reach the undo";
  EXPECT_EQ(r.at("planes"), "8");
  EXPECT_GE(std::stoi(r.at("lines")), 20);
  const std::string text = fileText(r.at("roofFile"));
  ASSERT_FALSE(text.empty());
  if (std::getenv("YV_UPDATE_REFERENCES") != nullptr)
    std::ofstream(reference("roof_run.out")) << text;
  EXPECT_EQ(text, fileText(reference("roof_run.out")));
  EXPECT_EQ(r.at("planesUndone"), "0");
}

}  // namespace
