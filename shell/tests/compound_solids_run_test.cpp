// Compound solids in the running program, headless: a drawing with one
// solid or surface of each generator is saved into a drawing store and read
// back through the drawing reader, View > 3D Transformation sets the
// isometric view, then Draw > All draws everything and Draw > Surfaces, on
// a cleared area, the planes alone, each compared with a reference picture
// of the drawing window. The run ends the process, so it runs in a death
// test; what it saw goes to a report file.
#include <gtest/gtest.h>

#include <string>

#include "console/output_areas.h"
#include "database/entity_class.h"
#include "database/point_operations.h"
#include "display/tests/compound_scene.h"
#include "graphics/device_output.h"
#include "graphics/pen_attributes.h"
#include "graphics/view_window.h"
#include "gui/application_dialogs.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "gui/message_boxes.h"
#include "shell/tests/program_run.h"
#include "shell/tests/store_round_trip.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kExitCommand = 185;
constexpr int kDrawAll = 663, kDrawSurfaces = 675;
constexpr int kView3DTransformation = 538;
constexpr int kIsometricEntry = 12;  // eye (D, D, D), up along z
constexpr int kSolids = 14;

std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }

void reportPicture(const char* key, const char* file) {
  report(key, yv::test::drawingWindowDifference(reference(file)));
}

// The solids in a row across the middle of the window, and a line under
// them, which Draw > Surfaces leaves out.
void buildDrawing() {
  const View_Window_Record& w = View_Window_State;
  const double width = w.worldXMax - w.worldXMin;
  const double size = 0.9 * width / kSolids;
  const double y = 0.5 * (w.worldYMin + w.worldYMax);
  yv::test::addCompoundOfEachGenerator(w.worldXMin + 0.05 * width, y, size);
  Set_Current_Attributes(3, 2, 0, 0);
  int line = 0, status = 0;
  Add_Line_By_Coordinates(w.worldXMin + 0.05 * width, y - size, 0, w.worldXMin + 0.95 * width,
                          y - size, 0, line, status);
}

void leave() {
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

void drawBoth() {
  yv::test::postMenuCommand(kDrawAll);
  yv::test::runWhenIdle([] {
    reportPicture("all", "compound_draw_all.png");
    Clear_Output_Area(1);
    flushg();
    yv::test::postMenuCommand(kDrawSurfaces);
    yv::test::runWhenIdle([] {
      reportPicture("surfaces", "compound_draw_surfaces.png");
      leave();
    });
  });
}

class CompoundSolidsRun : public frametest::ProgramRunBase {};

TEST_F(CompoundSolidsRun, DrawAllAndDrawSurfacesShowEverySolidInAnIsometricView) {
  EXPECT_EXIT(run({"yorvane"},
                  [] {
                    yv::test::runWhenIdle([] {
                      buildDrawing();
                      frametest::roundTripThroughStore();
                      report("planesRead", Drawing_Counts.highest(yv::kPlaneClass));
                      yv::test::answerDialogBox(kIsometricEntry);
                      yv::test::postMenuCommand(kView3DTransformation);
                      yv::test::runWhenIdle(drawBoth);
                    });
                  }),
              ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("surfaces")) << "the run did not reach Draw > Surfaces";
  EXPECT_EQ(r.at("saved"), "0");
  EXPECT_EQ(r.at("read"), "0");
  EXPECT_EQ(r.at("planesRead"), std::to_string(kSolids)) << "every solid came back";
  EXPECT_EQ(r.at("all"), "");
  EXPECT_EQ(r.at("surfaces"), "");
}

}  // namespace
