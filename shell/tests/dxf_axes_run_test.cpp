// File > Open > DXF of a drawing with three user coordinate systems
// (written by Debian's ezdxf, exchange/tests/data/write_ucs_fixture.py), in
// the running program, headless: each becomes a stored local axes under
// its name, with its origin and axes. The run ends the process, so it runs
// in a death test; what it saw goes to a report file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "base/fixed_text.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "display/stored_views.h"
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
  std::ifstream in(std::string(YV_SOURCE_DIR) + "/exchange/tests/data/ucs_ac1015.dxf");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// "NAME x y z x-axis y-axis;" for each named slot, rounded to tenths.
std::string storedAxesText() {
  std::string text;
  for (int slot = 1; slot <= yv::kStoredAxesSlots; ++slot) {
    const std::string name(yv::trimmedRight(Stored_Axes_Names.names[slot].str()));
    if (name.empty()) continue;
    const double* m = Local_Axes_State.storedAxes[slot - 1];
    char values[160];
    std::snprintf(values, sizeof values, " %.1f,%.1f,%.1f %.1f,%.1f,%.1f %.1f,%.1f,%.1f;", m[3],
                  m[7], m[11], m[0], m[4], m[8], m[1] + 0.0, m[5] + 0.0, m[9] + 0.0);
    text += name + values;
  }
  return text;
}

// What the test looks at once the drawing is imported.
void seen() { report("axes", storedAxesText()); }

void openDxf() { frametest::dxf_open::openThen(file(), fixtureText(), seen); }

class DxfAxesRun : public frametest::ProgramRunBase {};

TEST_F(DxfAxesRun, FileOpenDxfKeepsTheUserCoordinateSystemsAsStoredAxes) {
  file() = work() + "/UCS.DXF";
  EXPECT_EXIT(run({"yorvane"}, openDxf), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("axes")) << "the run did not come back from the import";
  EXPECT_EQ(r.at("axes"),
            "TURNED 10.0,20.0,0.0 0.0,1.0,0.0 -1.0,0.0,0.0;"
            "UPRIGHT 0.0,0.0,5.0 1.0,0.0,0.0 0.0,0.0,1.0;"
            "SLANTED 1.0,1.0,1.0 0.6,0.8,0.0 -0.8,0.6,0.0;");
}

}  // namespace
