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
#include <initializer_list>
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

// What each release of the drawing makes: circle records for the circles,
// arcs and ellipses and for every bulged piece of a polyline (start and
// end counter-clockwise about the centre), line records for the single
// straight pieces, curve records for the straight runs, the 3D polyline,
// the MLINE's centre path and the splines, planes for the meshes' faces and
// the tapered and the single wide segment (with UseSpecPolyWidths off, a
// constant width is a line style). R12 holds no ELLIPSE, LWPOLYLINE, MLINE
// or SPLINE; the other three hold the same drawing.
const std::vector<std::string> kRoundKinds = {
    "CIRCLE ROUND (20.000,20.000,0.000) r=10.000 ratio=10000 (30.000,20.000,0.000) full",
    // the ARC through 0 degrees, from 300 to 60
    "CIRCLE ROUND (50.000,20.000,0.000) r=10.000 ratio=10000 (55.000,11.340,0.000) "
    "(55.000,28.660,0.000)",
    "CIRCLE ROUND (80.000,20.000,0.000) r=10.000 ratio=10000 (88.660,25.000,0.000) "
    "(71.340,25.000,0.000)",
    // extruded (0, 0, -1): counter-clockwise in its own plane
    "CIRCLE ROUND (110.000,20.000,0.000) r=10.000 ratio=10000 (100.000,20.000,0.000) "
    "(110.000,30.000,0.000)",
    // tilted by its extrusion (0.6, 0, 0.8): a start on it
    "CIRCLE ROUND (0.000,0.000,0.000) r=8.000 ratio=10000 (0.000,8.000,0.000) full"};
const std::vector<std::string> kPolylineTwins = {
    // the 2D POLYLINE's bulge 1 from (0, 80) to (20, 80)
    "CIRCLE PATHS (10.000,80.000,0.000) r=10.000 ratio=10000 (0.000,80.000,0.000) "
    "(20.000,80.000,0.000)",
    "CIRCLE PATHS (56.250,85.000,0.000) r=6.250 ratio=10000 (60.000,80.000,0.000) "
    "(60.000,90.000,0.000)",
    // the 2D donut's two halves
    "CIRCLE PATHS (75.000,85.000,0.000) r=5.000 ratio=10000 (70.000,85.000,0.000) "
    "(80.000,85.000,0.000)",
    "CIRCLE PATHS (75.000,85.000,0.000) r=5.000 ratio=10000 (80.000,85.000,0.000) "
    "(70.000,85.000,0.000)"};

// The lists one after the other.
std::vector<std::string> concat(std::initializer_list<std::vector<std::string>> lists) {
  std::vector<std::string> all;
  for (const auto& l : lists) all.insert(all.end(), l.begin(), l.end());
  return all;
}
const std::vector<std::string> kR12Records = concat(
    {kRoundKinds,
     kPolylineTwins,
     {
         "CURVE PATHS kind=6 points=4 (100.000,80.000,0.000) (130.000,80.000,5.000) bulges=[]",
         // The spline-fit POLYLINE: its nine fitted vertices.
         "CURVE PATHS kind=6 points=9 (130.000,100.000,0.000) (160.000,120.000,0.000) bulges=[]",
         // The meshes' 17 and 6 visible edges and three straight pieces.
         "LINES 26",
         "PLANES 8",
     }});
const std::vector<std::string> kR2000Records = concat(
    {kRoundKinds,
     {
         "CIRCLE ROUND (150.000,20.000,0.000) r=15.000 ratio=5000 (165.000,20.000,0.000) full",
         "CIRCLE ROUND (190.000,20.000,0.000) r=12.000 ratio=4000 (190.000,32.000,0.000) "
         "(190.000,8.000,0.000)",
         // The open LWPOLYLINE's bulges 0.5 and -1, the closed one's quarter.
         "CIRCLE PATHS (10.000,57.500,0.000) r=12.500 ratio=10000 (0.000,50.000,0.000) "
         "(20.000,50.000,0.000)",
         "CIRCLE PATHS (50.000,60.000,0.000) r=10.000 ratio=10000 (60.000,60.000,0.000) "
         "(40.000,60.000,0.000)",
         "CIRCLE PATHS (80.000,60.000,0.000) r=14.142 ratio=10000 (90.000,50.000,0.000) "
         "(90.000,70.000,0.000)",
         // The donut's two halves.
         "CIRCLE PATHS (150.000,60.000,0.000) r=5.000 ratio=10000 (145.000,60.000,0.000) "
         "(155.000,60.000,0.000)",
         "CIRCLE PATHS (150.000,60.000,0.000) r=5.000 ratio=10000 (155.000,60.000,0.000) "
         "(145.000,60.000,0.000)",
     },
     kPolylineTwins,
     {
         "CURVE PATHS kind=6 points=3 (90.000,70.000,0.000) (70.000,50.000,0.000) bulges=[]",
         "CURVE PATHS kind=6 points=4 (100.000,80.000,0.000) (130.000,80.000,5.000) bulges=[]",
         // The MLINE's centre path.
         "CURVE PATHS kind=6 points=3 (140.000,80.000,0.000) (160.000,95.000,0.000) bulges=[]",
         // The SPLINE by five control points, and the one by four fit points.
         "CURVE PATHS kind=34 points=5 (0.000,100.000,0.000) (40.000,100.000,0.000) bulges=[]",
         "CURVE PATHS kind=34 points=6 (50.000,100.000,0.000) (80.000,120.000,0.000) bulges=[]",
         // The closed SPLINE, sampled. It is sampled with clamped knots, so it
         // starts at its first control point; the file's periodic curve starts
         // at (116.667,103.333) (curve_reference_test.cpp compares splines).
         "CURVE PATHS kind=6 points=120 (100.000,100.000,0.000) (100.000,100.000,0.000) bulges=[]",
         "CURVE PATHS kind=6 points=9 (130.000,100.000,0.000) (160.000,120.000,0.000) bulges=[]",
         "LINES 28",
         // The meshes' eight faces, the tapered polyline's two, the wide segment.
         "PLANES 11",
     }});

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
  // Every entity of the drawing is a kind the import translates.
  EXPECT_EQ(r.at("said").find("Not translated yet"), std::string::npos) << r.at("said");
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
