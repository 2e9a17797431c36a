// Circles, arcs and ellipses written as definition lines and read back as
// the words of their strokes.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "base/units.h"
#include "database/circle_record.h"
#include "database/entities.h"
#include "database/tests/entity_makers.h"
#include "database/tests/fresh_drawing.h"
#include "symbols/definition_circles.h"
#include "symbols/definition_export_state.h"
#include "symbols/tests/scratch_folder.h"

namespace {

using namespace yv::test;

class DefinitionCircles : public FreshDrawing {
 protected:
  void SetUp() override {
    FreshDrawing::SetUp();
    Definition_Export = Definition_Export_Record{};
    Definition_Export.scaleX = Definition_Export.scaleY = 0.01;
    int error = 0;
    Open_Unit(4, folder_.path("SYMDEF.TXT"), error);
    ASSERT_EQ(error, 0);
  }
  void TearDown() override {
    Close_Unit(4);
    Definition_Export = Definition_Export_Record{};
    FreshDrawing::TearDown();
  }
  std::vector<std::string> lines() {
    Close_Unit(4);
    std::ifstream in(folder_.path("SYMDEF.TXT"));
    std::vector<std::string> out;
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
  }
  Scratch_Folder folder_{"yvdefcirc"};
};

TEST_F(DefinitionCircles, CirclesArcsAndEllipsesWriteTheirLines) {
  struct Case {
    const char* what;
    int ratioWord, segments;
    bool half;
    std::vector<std::string> expected;
  } const cases[] = {
      {"smooth arc", 0, 32, false, {"C   100   100", "    200   100", "    100   200"}},
      {"few segments",
       0,
       12,
       false,
       {"R 10000    12", "C   100   100", "    200   100", "    100   200"}},
      {"ellipse",
       5000,
       32,
       false,
       {"R  5000    32", "O   200   100", "C   100   100", "    200   100", "    100   200"}},
      {"half circle: ends exchanged",
       0,
       32,
       true,
       {"C   100   100", "      0   100", "    200   100"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int error = 0;
    Open_Unit(4, folder_.path("SYMDEF.TXT"), error);
    const int centre = makePoint(0, 0), start = makePoint(1, 0);
    const int end = c.half ? makePoint(-1, 0) : makePoint(0, 1);
    const int n = makeCircle(centre, start, end);
    Load_Circle(n);
    Current.circle.rec.w[yv::circle::kRatio] = c.ratioWord;
    Current.circle.rec.w[yv::circle::kResolution] = c.segments;
    Put_Circle(n);
    int pen = -1, colour = -1, failed = -1;
    Upkcir(1, n, 0, pen, colour, failed);
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(lines(), c.expected);
  }
}

}  // namespace
