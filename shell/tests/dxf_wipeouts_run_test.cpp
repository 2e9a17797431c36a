// File > Open > DXF of a drawing with lines under two wipeouts (written by
// Debian's ezdxf, exchange/tests/data/write_objects_fixture.py) in the
// running program, headless: each wipeout becomes a covering plane (fill
// code 14) of its boundary's points and a closed frame polyline on the
// layer WIPEOUT_FRAMES, which is off as the drawing's WIPEOUTVARIABLES
// says; the drawing area's picture is kept (a golden picture: the display
// draws fill code 14 as its lightest pattern, so the lines still show
// through). The run ends the process, so it runs in a death test; what it
// saw goes to a report file.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "base/text_window.h"
#include "database/chains.h"
#include "database/curve_record.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/layers.h"
#include "database/plane_record.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/style_words.h"
#include "gui/drawing_test_input.h"
#include "shell/tests/dxf_open_run.h"
#include "shell/tests/program_run.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

std::string& file() {
  static std::string f;
  return f;
}

std::string fixtureText() {
  std::ifstream in(std::string(YV_SOURCE_DIR) + "/exchange/tests/data/wipeouts_ac1015.dxf",
                   std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string layerName(int number, int& on) {
  std::string field;
  int pen = 0, styleCode = 0, colourCode = 0, background = 0;
  Get_Layer_Fields(number, field, pen, styleCode, colourCode, on, background);
  return field.substr(0, field.find_last_not_of(' ') + 1);
}

// "x,y " of each point of a chain.
std::string pointsText(int node) {
  std::string text;
  for (const int p : yv::chainWords(node)) {
    double x = 0, y = 0, z = 0;
    Get_Point_Xyz(p < 0 ? -p : p, x, y, z);
    std::ostringstream s;
    s << x << "," << y << " ";
    text += s.str();
  }
  return text;
}

// Per plane: "fill code:points" with its layer's name.
std::string planesText() {
  std::string text;
  for (int n = 1; n <= Drawing_Counts.highest(yv::kPlaneClass); ++n) {
    Load_Plane(n);
    if (Current.plane.rec.w[yv::plane::kStyle] == -9999) continue;
    int on = 0;
    const std::string layer =
        layerName(yv::layerOfWord(Current.plane.rec.w[yv::plane::kLayer]), on);
    text += std::to_string(Current.plane.rec.w[yv::plane::kKindHatch]) + "@" + layer + ":" +
            pointsText(n + Chains.planeOffset) + "|";
  }
  return text;
}

// Per curve: "layer (on):points".
std::string curvesText() {
  std::string text;
  for (int n = 1; n <= Drawing_Counts.highest(yv::kCurveClass); ++n) {
    Load_Curve(n);
    if (Current.curve.rec.w[yv::curve::kStyle] == yv::curve::kFree) continue;
    int on = 0;
    const std::string layer =
        layerName(yv::layerOfWord(Current.curve.rec.w[yv::curve::kLayer]), on);
    text += layer + "(" + std::to_string(on) + "):" + pointsText(n + Chains.curveOffset) + "|";
  }
  return text;
}

std::string said() {
  std::string text;
  for (const std::string& line : yv::textWindowLines()) text += line + "/";
  return text;
}

void seen() {
  report("planes", planesText());
  report("curves", curvesText());
  report("said", said());
  report("picture",
         yv::test::drawingWindowDifference(std::string(YV_TEST_DATA) + "/dxf_wipeouts.png"));
}

void openDxf() { frametest::dxf_open::openThen(file(), fixtureText(), seen); }

class DxfWipeoutsRun : public frametest::ProgramRunBase {};

TEST_F(DxfWipeoutsRun, FileOpenDxfMakesCoveringPlanesAndFrames) {
  file() = work() + "/WIPEOUTS.DXF";
  EXPECT_EXIT(run({"yorvane"}, openDxf), ExitedWithCode(0), "");
  const auto r = reported();
  ASSERT_TRUE(r.count("planes")) << "the run did not come back from the import";
  // The rectangle of two corners and the polygon of four vertices, each
  // closed on its first point, covering (fill code 14) on the layer "0".
  EXPECT_EQ(r.at("planes"),
            "14@0:0,0 0,6 10,6 10,0 0,0 |"
            "14@0:14,2 22,2 20,9 15,8 14,2 |");
  EXPECT_EQ(r.at("curves"),
            "WIPEOUT_FRAMES(0):0,0 0,6 10,6 10,0 0,0 |"
            "WIPEOUT_FRAMES(0):14,2 22,2 20,9 15,8 14,2 |");
  const std::string& s = r.at("said");
  EXPECT_EQ(s.find("Not translated"), std::string::npos) << s;
  EXPECT_EQ(r.at("picture"), "");
}

}  // namespace
