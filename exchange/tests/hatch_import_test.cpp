// Whole imports of hatches (data/write_hatches_fixture.py): the planes
// their boundary paths and patterns become, and what is said of a pattern
// dxf.ini does not map.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <array>
#include <iterator>
#include <string>
#include <vector>

#include "base/directories.h"
#include "base/host_path.h"
#include "database/layers.h"
#include "database/plane_record.h"
#include "exchange/import_untranslated.h"
#include "exchange/tests/curve_import_fixture.h"
#include "database/utilities.h"

namespace {

struct Plane_Seen {
  int number = 0;
  int fill = 0, pattern = 0;  // word 2's halves
  int angle = 0;              // word 4
  std::vector<int> chain;
};

class HatchImport : public yv::test::CurveImportTest {
 protected:
  static std::vector<Plane_Seen> planes() {
    std::vector<Plane_Seen> out;
    for (int n = 1; n <= highest(yv::kPlaneClass); ++n) {
      Load_Plane(n);
      const auto& w = Current.plane.rec.w;
      if (w[yv::plane::kStyle] == yv::plane::kFree) continue;
      Plane_Seen p;
      p.number = n;
      Split_Halves(w[yv::plane::kKindHatch], p.fill, p.pattern);
      p.angle = w[yv::plane::kSurfaceWord];
      p.chain = planeChain(n);
      out.push_back(p);
    }
    return out;
  }
};

constexpr int J = -32000;

TEST_F(HatchImport, EachHatchIsOnePlaneWithItsFillPatternAndAngle) {
  ASSERT_EQ(import("hatches_ac1015.dxf"), 0) << said();
  const std::vector<Plane_Seen> made = planes();
  const struct {
    const char* layer;
    int fill, pattern, angle;
  } want[] = {
      {"SOLID_ISLAND", 1, 0, 0}, {"PATTERN_EDGES", 0, 2, 750}, {"UNMAPPED_1", 0, 2, 450},
      {"UNMAPPED_2", 0, 2, 450}, {"COMMA", 0, 2, 650},         {"BULGES", 1, 0, 0},
      {"CW_ARC", 1, 0, 0},       {"TEXT_BOX", 0, 2, 450},      {"CURVES", 1, 0, 0},
      {"BAD_EDGE", 1, 0, 0},
  };
  ASSERT_EQ(made.size(), std::size(want));
  for (std::size_t i = 0; i < made.size(); ++i) {
    EXPECT_EQ(made[i].fill, want[i].fill) << want[i].layer;
    EXPECT_EQ(made[i].pattern, want[i].pattern) << want[i].layer;
    EXPECT_EQ(made[i].angle, want[i].angle) << want[i].layer;
  }
  // The solid square with its island: the outer loop, then the hole
  // started by a negated point and bridged back with -32000.
  const std::vector<int>& island = made[0].chain;
  ASSERT_EQ(island.size(), 13u);
  EXPECT_EQ(island[4], island[0]);
  EXPECT_LT(island[5], 0);
  EXPECT_EQ(island[6], J);
  EXPECT_EQ(island[10], -island[5]);
  EXPECT_EQ(island[11], -island[0]);
  EXPECT_EQ(island[12], J);
  EXPECT_EQ(point(-island[5]), (std::array<double, 3>{40, 40, 0}));
  // The bulged polyline: a straight first side (bulge 0.005), the second
  // bent by 0.5.
  const std::vector<int>& bulged = made[5].chain;
  ASSERT_GE(bulged.size(), 4u);
  EXPECT_GT(bulged[1], 0);
  EXPECT_LT(bulged[2], 0);
  EXPECT_EQ(bulged[3], 375000000);
  // The text box of the pattern hatch is left out: only the 20 x 20 square.
  const std::vector<int>& box = made[7].chain;
  ASSERT_EQ(box.size(), 5u);
  EXPECT_EQ(point(box[2]), (std::array<double, 3>{820, 20, 0}));
  // The wrong edge type keeps the two lines before it: a triangle.
  EXPECT_EQ(made[9].chain.size(), 4u);
}

TEST_F(HatchImport, AnUnmappedPatternIsNamedOnceInTheMessageWindow) {
  ASSERT_EQ(import("hatches_ac1015.dxf"), 0) << said();
  const std::string line = "Hatch pattern YVNOPAT has no mapping in dxf.ini: drawn with pattern 2";
  EXPECT_EQ(yv::importNotes(), std::vector<std::string>{line});
  const std::string text = said();
  const std::size_t first = text.find(line);
  ASSERT_NE(first, std::string::npos) << text;
  EXPECT_EQ(text.find(line, first + 1), std::string::npos) << text;
}

TEST_F(HatchImport, AnOleFrameIsAClosedRectangle) {
  ASSERT_EQ(import("hatches_ac1015.dxf"), 0) << said();
  const std::vector<int> made = curves();
  ASSERT_EQ(made.size(), 1u);
  const std::vector<int> chain = curveChain(made[0]);
  ASSERT_EQ(chain.size(), 5u);
  const std::array<double, 3> corners[] = {
      {200, 30, 0}, {200, 0, 0}, {240, 0, 0}, {240, 30, 0}, {200, 30, 0}};
  for (std::size_t i = 0; i < chain.size(); ++i) EXPECT_EQ(point(chain[i]), corners[i]) << i;
}

// With MapHatSym on, ANSI31 is a symbol fill of the settings file: one
// symbol of its character at the first point of each such hatch, on the
// layer "VWHATSYM", and the plane's fill code 1000 + that symbol.
TEST_F(HatchImport, ASymbolFillPlacesItsSymbolOnItsOwnLayer) {
  const std::string ini = yv::hostFileName(yv::iniFilesDir()) + "/dxf.ini";
  std::stringstream shipped;
  shipped << std::ifstream(ini).rdbuf();
  std::string text = shipped.str();
  ASSERT_NE(text.find("MapHatSym=0"), std::string::npos);
  text.replace(text.find("MapHatSym=0"), 11, "MapHatSym=1");
  text.replace(text.find("[MapHatSym]\n"), 12, "[MapHatSym]\nANSI31=ARROWS,65,2.0,4.0\n");
  std::ofstream(ini, std::ios::trunc) << text;
  ASSERT_EQ(import("hatches_ac1015.dxf"), 0) << said();
  int symbolFills = 0;
  for (const Plane_Seen& p : planes()) {
    if (p.fill <= 1000) continue;
    ++symbolFills;
    Load_Symbol(p.fill - 1000);
    EXPECT_NE(Current.symbol.rec.w[0], 0) << p.number;
  }
  // PATTERN_EDGES, COMMA and TEXT_BOX.
  EXPECT_EQ(symbolFills, 3);
  EXPECT_GT(Find_Layer("VWHATSYM", 0), 0);
}

}  // namespace
