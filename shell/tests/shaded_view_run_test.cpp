// The shaded view and the viewer's model in the running program, headless:
// a cube and a cone of the cylinder generator in the isometric view of View > 3D Transformation,
// Draw > Shaded Image with its options dialog confirmed as the user
// confirms it, the drawing window against a reference picture; then
// Draw > Vuzo3D with ModeVuzo3D 2 writes the binary model and starts the
// viewer (a stand-in that records its start). Each run ends the process, so
// it runs in a death test; what it saw goes to a report file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/settings.h"
#include "base/text_window.h"
#include "console/prompt_line.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "display/tests/compound_scene.h"
#include "files/tests/viewer_programs.h"
#include "files/viewer_start.h"
#include "graphics/view_window.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/drawing_test_input.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "gui/message_boxes.h"
#include "gui/application_dialogs.h"
#include "shell/tests/program_run.h"
#include "solids/model_output_3d.h"

namespace {

namespace fs = std::filesystem;
using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kExitCommand = 185;
constexpr int kShadedImage = 667, kDrawVuzo3D = 669;
constexpr int kView3DTransformation = 538;
constexpr int kIsometricEntry = 12;  // eye (D, D, D), up along z
constexpr int kCube = 71, kCylinder = 11;

std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }

bool messageShown(const std::string& text) {
  for (const std::string& line : yv::shownMessageLines())
    if (line.find(text) != std::string::npos) return true;
  for (const std::string& line : yv::textWindowLines())
    if (line.find(text) != std::string::npos) return true;
  return false;
}

// A cube and a cone of the cylinder generator side by side in the middle of the window.
void buildDrawing() {
  const View_Window_Record& w = View_Window_State;
  const double width = w.worldXMax - w.worldXMin;
  const double size = 0.3 * width;
  const double y = 0.5 * (w.worldYMin + w.worldYMax) - 0.5 * size;
  yv::test::addCompoundSolid(kCube, {w.worldXMin + 0.15 * width, y, size});
  yv::test::addCompoundSolid(kCylinder, {w.worldXMin + 0.5 * width, y, size});
}

void leave() {
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

// The step after the isometric view, chosen by the test before the run.
void (*afterTheView)() = nullptr;

void isometricThen(void (*next)()) {
  afterTheView = next;
  yv::test::runWhenIdle([] {
    buildDrawing();
    report("planes", Drawing_Counts.highest(yv::kPlaneClass));
    yv::test::answerDialogBox(kIsometricEntry);
    yv::test::postMenuCommand(kView3DTransformation);
    yv::test::runWhenIdle(afterTheView);
  });
}

void shadeThenLeave() {
  yv::test::clickInDialog(kDlgOkId);  // the shading options as they stand
  yv::test::postMenuCommand(kShadedImage);
  yv::test::runWhenIdle([] {
    report("picture", yv::test::drawingWindowDifference(reference("shaded_view.png")));
    report("facetsShown", messageShown("Facets:") ? 1 : 0);
    leave();
  });
}

void vuzo3dThenLeave() {
  yv::test::postMenuCommand(kDrawVuzo3D);
  yv::test::runWhenIdle([] {
    report("facets", Facet_Count);
    leave();
  });
}

class ShadedViewRun : public frametest::ProgramRunBase {};

TEST_F(ShadedViewRun, TheShadedImageShowsTheCubeAndTheCylinder) {
  EXPECT_EXIT(run({"yorvane"}, [] { isometricThen(shadeThenLeave); }), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("picture")) << "the run did not reach the shaded image";
  EXPECT_NE(r.at("planes"), "0");
  EXPECT_EQ(r.at("facetsShown"), "1");
  EXPECT_EQ(r.at("picture"), "");
}

TEST_F(ShadedViewRun, Vuzo3DWritesTheBinaryModelAndStartsTheViewer) {
  const viewertest::Recording_Viewer viewer(root() + "/viewer bin");
  iniWriteString("Miscellaneous", "ModeVuzo3D", "2", installFile("YORVANE.INI").c_str());
  iniWriteString("Miscellaneous", yv::kViewerProgramKey, viewer.program().c_str(),
                 installFile("YORVANE.INI").c_str());
  EXPECT_EXIT(run({"yorvane"}, [] { isometricThen(vuzo3dThenLeave); }), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("facets")) << "the run did not reach Vuzo3D";
  EXPECT_GE(std::stoi(r.at("facets")), 1);
  const std::string model = work() + "/y3bfile.y3b";
  ASSERT_TRUE(fs::exists(model));
  EXPECT_GT(fs::file_size(model), 128u * 3 * 4) << "more than the colour table";
  const auto started = viewer.waitForRun();
  ASSERT_TRUE(started.started);
  ASSERT_EQ(started.arguments.size(), 2u);
  EXPECT_EQ(started.arguments[1], model);
  viewer.letEnd();
  EXPECT_TRUE(viewer.waitForEnd());
}

}  // namespace
