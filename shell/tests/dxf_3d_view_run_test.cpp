// File > Open > DXF of a drawing whose *ACTIVE viewport looks along
// (1, 0, 1) at (100, 200, 5) with a twist of 15 degrees (written by
// Debian's ezdxf, exchange/tests/data/write_active_view_fixture.py), in the
// running program, headless: viewport 1 comes back as that parallel 3D
// view. The run ends the process, so it runs in a death test; what it saw
// goes to a report file.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "database/entity_class.h"
#include "database/records.h"
#include "geometry/view_records.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/dwg_option_dialogs.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "shell/tests/dxf_open_run.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

std::string& file() {
  static std::string f;
  return f;
}

std::string fixtureText() {
  std::ifstream in(std::string(YV_SOURCE_DIR) + "/exchange/tests/data/active_view_ac1015.dxf");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// "mode eye target up" of viewport 1, rounded to thousandths.
std::string viewportText() {
  const auto& t = View3D_State.View3D_Eye_Table;
  std::string text = std::to_string(View3D_State.viewportMode[1]);
  for (int c = 0; c < yv::kEyeTableColumns; ++c) {
    char value[32];
    std::snprintf(value, sizeof value, " %.3f", t[c][0] + 0.0);
    text += value;
  }
  return text;
}

// What the test looks at once the drawing is imported.
void seen() { report("view", viewportText()); }

void openDxf() { frametest::dxf_open::openThen(file(), fixtureText(), seen); }

class Dxf3DViewRun : public frametest::ProgramRunBase {};

TEST_F(Dxf3DViewRun, FileOpenDxfGivesViewportOneTheSavedThreeDView) {
  file() = work() + "/VIEW.DXF";
  EXPECT_EXIT(run({"yorvane"}, openDxf), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("view")) << "the run did not come back from the import";
  // Parallel 3D (1); the eye 1000 along (1, 0, 1) from the target; the
  // up vector (sin 15, cos 15, 0).
  EXPECT_EQ(r.at("view"), "1 1100.000 200.000 1005.000 100.000 200.000 5.000 0.259 0.966 0.000");
}

}  // namespace
