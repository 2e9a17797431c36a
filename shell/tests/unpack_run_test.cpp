// Surface > Unpack in the running program, headless: a cylinder lying on
// the plan and a hatched plane; Unpack into Planes with a window drawn
// over both and lines along the face edges asked for, then Edit > Undo;
// then Unpack Hatch over the same window with its lines joined end to end. The drawing's counts after each stage and the drawing window after
// each unpack against reference pictures. The run ends the process, so it
// runs in a death test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/output_areas.h"
#include "console/prompt_form.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/plane_record.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "database/utilities.h"
#include "display/tests/compound_scene.h"
#include "graphics/device_output.h"
#include "graphics/input_state.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/drawing_test_input.h"
#include "gui/idle_test_step.h"
#include "shell/tests/delete_undo_run.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kExitCommand = 185, kEditUndo = 186, kDrawAll = 663;
constexpr int kUnpackIntoPlanes = 430, kUnpackHatch = 431;
constexpr int kWindowMethod = 2;
constexpr int kCylinderKind = 11;
constexpr int kHatchCode = 8;  // level lines

// A window over the whole drawing area: each command takes from it the
// planes it unpacks and leaves the others.
constexpr int kAll[4] = {5, 5, 1200, 850};

int g_cylinder = 0, g_hatched = 0;

std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }

// The model point under a client point of the drawing window.
int pointAt(int cx, int cy, double z = 0.0) {
  double x = 0, y = 0;
  frametest::clientToModel(cx, cy, x, y);
  return yv::test::makePoint(x, y, z);
}

std::string counts() {
  return std::to_string(Drawing_Counts.inUse(yv::kPointClass)) + " points, " +
         std::to_string(Drawing_Counts.inUse(yv::kLineClass)) + " lines, " +
         std::to_string(Drawing_Counts.inUse(yv::kPlaneClass)) + " planes";
}

bool live(int plane) {
  Load_Plane(plane);
  return Current.plane.rec.w[yv::plane::kStyle] != yv::plane::kFree;
}

// A cylinder on the left and a hatched rectangle on the right.
void buildDrawing() {
  // Lying along x, its radius upwards: the plan shows the faces as stripes.
  const double radius = 50.0;
  g_cylinder = yv::test::makeCompound(
      kCylinderKind,
      {pointAt(60, 150), pointAt(200, 150), pointAt(60, 150, radius), pointAt(200, 150, radius)});
  std::vector<int> words = {pointAt(260, 100), pointAt(380, 100), pointAt(380, 200),
                            pointAt(260, 200)};
  words.push_back(words.front());
  g_hatched = yv::test::makePlane(words);
  Load_Plane(g_hatched);
  int code = 0;
  Join_Halves(code, 0, kHatchCode);
  Current.plane.rec.w[yv::plane::kKindHatch] = code;
  Current.plane.rec.w[yv::plane::kStyle] = 1;
  Current.plane.rec.w[yv::plane::kLayer] = 1;
  Put_Plane(g_hatched);
}

bool pointerWaits() {
  return Input_State.waitingForLocator != 0 && yv::test::dialogStepsLeft() == 0;
}
bool cylinderGone() { return !live(g_cylinder) && yv::test::dialogStepsLeft() == 0; }
bool hatchGone() { return !live(g_hatched) && yv::test::dialogStepsLeft() == 0; }

// The selection method list takes the window; the option list after it is
// closed (a plain selection).
void answerSelectionLists() {
  yv::test::answerDialogBox(kWindowMethod);
  yv::test::answerDialogBox(kDlgOkId);
}

// The window's corners, then a click inside it confirms it.
void drawWindow(int x0, int y0, int x1, int y1) {
  yv::test::clickInDrawingWindow(x0, y0);
  yv::test::clickInDrawingWindow(x1, y1);
  yv::test::clickInDrawingWindow((x0 + x1) / 2, (y0 + y1) / 2);
}

void reportPicture(const char* key, const char* file) {
  report(key, yv::test::drawingWindowDifference(reference(file)));
}

void leave() {
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

// After the undo: the hatch unpacked with its lines joined.
void unpackHatch() {
  report("undone", counts());
  yv::test::clickInDialog(yv::prompt_form::kOk);  // join the hatch lines: yes
  answerSelectionLists();
  yv::test::postMenuCommand(kUnpackHatch);
  frametest::runWhen(pointerWaits, [] {
    drawWindow(kAll[0], kAll[1], kAll[2], kAll[3]);
    frametest::runWhen(hatchGone, [] {
      report("hatchUnpacked", counts());
      Clear_Output_Area(1);
      flushg();
      yv::test::postMenuCommand(kDrawAll);
      yv::test::runWhenIdle([] {
        reportPicture("hatchPicture", "unpack_hatch.png");
        leave();
      });
    });
  });
}

// Each step once the program is idle, or (runWhen) once its condition holds.
void unpackRun() {
  yv::test::runWhenIdle([] {
    buildDrawing();
    report("built", counts());
    yv::test::postMenuCommand(kDrawAll);
    yv::test::runWhenIdle([] {
      answerSelectionLists();
      yv::test::postMenuCommand(kUnpackIntoPlanes);
      frametest::runWhen(pointerWaits, [] {
        drawWindow(kAll[0], kAll[1], kAll[2], kAll[3]);
        yv::test::clickInDialog(yv::prompt_form::kOk);  // lines along the face edges: yes
        frametest::runWhen(cylinderGone, [] {
          report("unpacked", counts());
          Clear_Output_Area(1);
          flushg();
          yv::test::postMenuCommand(kDrawAll);
          yv::test::runWhenIdle([] {
            reportPicture("planesPicture", "unpack_planes.png");
            yv::test::postMenuCommand(kEditUndo);
            yv::test::runWhenIdle(unpackHatch);
          });
        });
      });
    });
  });
}

class UnpackRun : public frametest::ProgramRunBase {};

TEST_F(UnpackRun, ACylinderBecomesPlanesUndoGivesItBackAndAHatchBecomesLines) {
  EXPECT_EXIT(run({"yorvane"}, unpackRun), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("hatchPicture")) << "the run did not reach the end";
  EXPECT_EQ(r.at("built"), "8 points, 0 lines, 2 planes");
  // 24 side faces of four corners, each with points and sides of its own
  // (point and line merging off, as the program starts).
  EXPECT_EQ(r.at("unpacked"), "104 points, 96 lines, 25 planes");
  EXPECT_EQ(r.at("undone"), r.at("built"));
  // 50 level lines 2.0 apart over the 100 high rectangle, two ends each,
  // and the 49 lines joining them end to end.
  EXPECT_EQ(r.at("hatchUnpacked"), "108 points, 99 lines, 1 planes");
  EXPECT_EQ(r.at("planesPicture"), "");
  EXPECT_EQ(r.at("hatchPicture"), "");
}

}  // namespace
