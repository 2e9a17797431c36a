// File > Open > DXF of the hatch drawing (solid and pattern hatches with
// islands, a pattern dxf.ini does not map, a text box, curved edges and an
// OLE frame, written by Debian's ezdxf: exchange/tests/data/
// write_hatches_fixture.py) in the running program, headless: the file's
// name is typed into the file prompt and the options dialog is confirmed.
// The drawing then holds one plane per hatch with its fill code, pattern,
// angle and holes, the message window names the unmapped pattern once,
// and the drawing area shows the hatches (a golden picture;
// YV_UPDATE_REFERENCES=1 writes it). The run ends the process, so it runs
// in a death test; what it saw goes to a report file.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/text_window.h"
#include "database/chains.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/plane_record.h"
#include "database/records.h"
#include "database/utilities.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/drawing_test_input.h"
#include "gui/dwg_option_dialogs.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kOpenDxf = 103, kExitCommand = 185;
constexpr int kSubLoopEnd = -32000;

std::string& file() {
  static std::string f;
  return f;
}

std::string fixtureBytes(const char* name) {
  std::ifstream in(std::string(YV_SOURCE_DIR) + "/exchange/tests/data/" + name, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

bool answered() { return yv::test::dialogStepsLeft() == 0; }

// Each plane as "fill/pattern/angle/holes": word 2's halves, word 4 and
// the number of holes its chain bridges in (-32000 words after each).
std::string planeLines() {
  std::string out;
  for (int n = 1; n <= Drawing_Counts.highest(yv::kPlaneClass); ++n) {
    Load_Plane(n);
    const auto& w = Current.plane.rec.w;
    if (w[yv::plane::kStyle] == yv::plane::kFree) continue;
    int fill = 0, pattern = 0;
    Split_Halves(w[yv::plane::kKindHatch], fill, pattern);
    int separators = 0;
    for (const int word : yv::chainWords(n + Chains.planeOffset))
      separators += word == kSubLoopEnd ? 1 : 0;
    out += std::to_string(fill) + "/" + std::to_string(pattern) + "/" +
           std::to_string(w[yv::plane::kSurfaceWord]) + "/" + std::to_string(separators / 2) + "|";
  }
  return out;
}

std::string said() {
  std::string text;
  for (const std::string& line : yv::textWindowLines()) text += line + "|";
  return text;
}

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

void openDxf() {
  yv::test::runWhenIdle([] {
    std::ofstream(file(), std::ios::binary) << fixtureBytes("hatches_ac1015.dxf");
    yv::test::answerInDialog(file());
    yv::test::clickInDialog(yv::dwg_options::kOkId);
    yv::test::postMenuCommand(kOpenDxf);
    frametest::runWhen(answered, [] {
      yv::test::runWhenIdle([] {
        report("planes", planeLines());
        report("said", said());
        report("picture", yv::test::drawingWindowDifference(std::string(YV_TEST_DATA) +
                                                            "/dxf_hatches_ac1015.png"));
        leave();
      });
    });
  });
}

class DxfHatchesRun : public frametest::ProgramRunBase {};

TEST_F(DxfHatchesRun, FileOpenDxfMakesAPlanePerHatchAndNamesTheUnmappedPattern) {
  file() = work() + "/HATCHES.DXF";
  EXPECT_EXIT(run({"yorvane"}, openDxf), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("planes")) << "the run did not come back from the import";
  // Solid fills are fill code 1; ANSI31 is pattern 2 at 45 degrees plus the
  // hatch's angle (30, and 200 brought to 20); the unmapped pattern is drawn
  // with pattern 2; the two hatches with islands bridge one hole each.
  EXPECT_EQ(r.at("planes"),
            "1/0/0/1|0/2/750/1|0/2/450/0|0/2/450/0|0/2/650/0|1/0/0/0|1/0/0/0|0/2/450/0|"
            "1/0/0/0|1/0/0/0|");
  const std::string& s = r.at("said");
  const std::string note = "Hatch pattern YVNOPAT has no mapping in dxf.ini: drawn with pattern 2";
  const std::size_t first = s.find(note);
  EXPECT_NE(first, std::string::npos) << s;
  EXPECT_EQ(s.find(note, first + 1), std::string::npos) << s;
  EXPECT_EQ(s.find("Not translated yet"), std::string::npos) << s;
  EXPECT_EQ(r.at("picture"), "");
}

}  // namespace
