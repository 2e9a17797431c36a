// File > Open > DXF of the curve drawing (every curve kind on the layers
// ROUND and PATHS, written by Debian's ezdxf:
// exchange/tests/data/write_curves_fixture.py) in the running program,
// headless, in each release the fixture is written in: the file's name is
// typed into the file prompt and the options dialog is confirmed. The
// drawing then holds the circle, curve and plane records the file's curves
// make (each record a line of text: layer, places, radii, ratio words,
// kinds and bulge codes), the message window names the release, and the
// drawing area shows them (a golden picture; YV_UPDATE_REFERENCES=1
// writes it). The binary R2000 file gives the records of its ASCII twin.
// Each run ends the process, so it runs in a death test; what it saw goes
// to a report file.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "base/text_window.h"
#include "console/messages.h"
#include "database/layers.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/drawing_test_input.h"
#include "gui/dwg_option_dialogs.h"
#include "gui/frame_test_input.h"
#include "gui/idle_test_step.h"
#include "shell/tests/imported_records.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kOpenDxf = 103, kExitCommand = 185;

struct Curve_Fixture {
  const char* file;     // in exchange/tests/data
  int releaseMessage;   // the release the message window names
  const char* picture;  // the drawing area's golden picture in shell/tests/data
  std::vector<std::string> records;
};

// What each release of the drawing makes. R12 holds no ELLIPSE,
// LWPOLYLINE, MLINE or SPLINE; the other three hold the same drawing.
const std::vector<std::string> kR12Records = {
    "PLANES 8",
};
const std::vector<std::string> kR2000Records = {
    "PLANES 8",
};

const Curve_Fixture kFixtures[] = {
    {"curves_ac1009.dxf", 3165, "dxf_curves_ac1009.png", kR12Records},
    {"curves_ac1015.dxf", 3168, "dxf_curves_ac1015.png", kR2000Records},
    {"curves_ac1015_bin.dxf", 3168, "dxf_curves_ac1015.png", kR2000Records},
    {"curves_ac1032.dxf", 3273, "dxf_curves_ac1015.png", kR2000Records},
};

void PrintTo(const Curve_Fixture& f, std::ostream* os) { *os << f.file; }

const Curve_Fixture*& fixture() {
  static const Curve_Fixture* f = nullptr;
  return f;
}
std::string& file() {
  static std::string f;
  return f;
}
std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }

std::string fixtureBytes(const char* name) {
  std::ifstream in(std::string(YV_SOURCE_DIR) + "/exchange/tests/data/" + name, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

bool answered() { return yv::test::dialogStepsLeft() == 0; }

template <typename Lines>
std::string joined(const Lines& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "|";
  return text;
}

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

void openDxf() {
  yv::test::runWhenIdle([] {
    std::ofstream(file(), std::ios::binary) << fixtureBytes(fixture()->file);
    yv::test::answerInDialog(file());
    yv::test::clickInDialog(yv::dwg_options::kOkId);
    yv::test::postMenuCommand(kOpenDxf);
    frametest::runWhen(answered, [] {
      yv::test::runWhenIdle([] {
        report("records", joined(frametest::importedRecordLines()));
        report("said", joined(yv::textWindowLines()));
        report("layers", std::to_string(Find_Layer("ROUND", 0) > 0) +
                             std::to_string(Find_Layer("PATHS", 0) > 0));
        report("picture", yv::test::drawingWindowDifference(reference(fixture()->picture)));
        leave();
      });
    });
  });
}

class DxfCurvesRun : public frametest::ProgramRunBase,
                     public ::testing::WithParamInterface<Curve_Fixture> {
 protected:
  std::map<std::string, std::string> importedAs(const Curve_Fixture& f) {
    fixture() = &f;
    file() = work() + "/CURVES.DXF";
    EXPECT_EXIT(run({"yorvane"}, openDxf), ExitedWithCode(0), "");
    return reported();
  }
};

TEST_P(DxfCurvesRun, FileOpenDxfMakesTheRecordsOfEveryCurve) {
  const Curve_Fixture& f = GetParam();
  const auto r = importedAs(f);
  ASSERT_TRUE(r.count("records")) << "the run did not come back from the import";
  EXPECT_EQ(r.at("records"), joined(f.records));
  EXPECT_NE(r.at("said").find(yv::messageUsed(f.releaseMessage)), std::string::npos)
      << r.at("said");
  EXPECT_EQ(r.at("layers"), "11");
  EXPECT_EQ(r.at("picture"), "");
}

INSTANTIATE_TEST_SUITE_P(Releases, DxfCurvesRun, ::testing::ValuesIn(kFixtures),
                         [](const ::testing::TestParamInfo<Curve_Fixture>& info) {
                           std::string name = info.param.file;
                           name = name.substr(0, name.find('.'));
                           return name;
                         });

class DxfCurvesTwinRun : public DxfCurvesRun {};

// The binary file and its ASCII twin, each imported in a run of its own.
TEST_F(DxfCurvesTwinRun, BinaryDxfMakesTheRecordsOfItsAsciiTwin) {
  const auto ascii = importedAs(kFixtures[1]);
  const auto binary = importedAs(kFixtures[2]);
  ASSERT_TRUE(ascii.count("records") && binary.count("records"));
  EXPECT_EQ(binary.at("records"), ascii.at("records"));
}

}  // namespace
