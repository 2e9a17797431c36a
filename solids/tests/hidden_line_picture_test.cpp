// Hidden-line pictures against reference images: a cube seen from a
// corner with its hidden parts left out and in the background style, and
// two faces crossing each other; and the two coordinate files the run
// writes beside them.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "database/unit_files.h"
#include "display/tests/memory_display.h"
#include "graphics/device_output.h"
#include "geometry/view_records.h"
#include "graphics/device_records.h"
#include "graphics/tests/window_reference.h"
#include "files/pen_colour_table.h"
#include "graphics/pen_attributes.h"
#include "files/pen_colours.h"
#include "solids/facet_file.h"
#include "solids/facet_switches.h"
#include "solids/hidden_line_files.h"
#include "solids/tests/hidden_line_fixture.h"

namespace {
using yv::test::addFacet;
using yv::test::View_Point;

constexpr int kWidth = 300, kHeight = 200;
std::string reference(const char* name) { return std::string(YV_TEST_DATA) + "/" + name; }

// Model point of the cube around (0, 0, 0) to the isometric view from
// (1, 1, 1): screen x along (1, -1, 0), y along (-1, -1, 2), depth toward
// the eye, placed in the middle of the window.
View_Point iso(double x, double y, double z) {
  const double s = 60.0;
  return {kWidth / 2 + s * (x - y) / std::sqrt(2.0),
          kHeight / 2 + s * (2 * z - x - y) / std::sqrt(6.0),
          s * (x + y + z) / std::sqrt(3.0) - 1000.0};
}

// The six faces of the unit cube (each outline seen from outside).
void addCube(int styleWord) {
  const double l = -0.5, h = 0.5;
  const View_Point c[8] = {iso(l, l, l), iso(h, l, l), iso(h, h, l), iso(l, h, l),
                           iso(l, l, h), iso(h, l, h), iso(h, h, h), iso(l, h, h)};
  const int faces[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4},
                           {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}};
  for (const auto& f : faces) addFacet({c[f[0]], c[f[1]], c[f[2]], c[f[3]]}, styleWord);
}

class HiddenLinePicture : public ::testing::Test {
 protected:
  void SetUp() override {
    yv::test::startMemoryDisplay(kWidth, kHeight);
    // Pens 0 to 3 draw in white.
    int white = 999999;
    for (int pen = 0; pen < 4; ++pen) {
      Pen_Colour_Table.colour[pen] = white;
      Define_Pen_Colour(pen + 1, white);
    }
    Set_Current_Attributes(0, 2, 0, 0);
    yv::test::startFacetStores();
  }
  void TearDown() override {
    Free_Hidden_Line_Blocks();
    Free_Facet_Stores();
    if (Device_State.initialised != 0) closeg();
  }
  static void draw() {
    ASSERT_TRUE(Remove_And_Draw_Facets(Facet_Stores.facetCount - 1, true));
    flushg();
  }
};

TEST_F(HiddenLinePicture, CubeFromACornerWithItsHiddenEdgesLeftOut) {
  addCube(1);
  draw();
  EXPECT_EQ(yv::test::memoryWindowDifference(reference("hidden_line_cube.png")), "");
}

TEST_F(HiddenLinePicture, CubeFromACornerWithItsHiddenEdgesInTheBackgroundStyle) {
  Hidden_Line_Options.background = 1;
  addCube(1);
  draw();
  EXPECT_EQ(yv::test::memoryWindowDifference(reference("hidden_line_cube_background.png")), "");
}

TEST_F(HiddenLinePicture, TwoCrossingFacesWithTheirIntersectionLine) {
  addFacet({{60, 40, -1000}, {240, 40, -1000}, {240, 160, -1000}, {60, 160, -1000}}, 1);
  addFacet({{100, 20, -1060}, {200, 20, -940}, {200, 180, -940}, {100, 180, -1060}}, 2);
  draw();
  EXPECT_EQ(yv::test::memoryWindowDifference(reference("hidden_line_crossing.png")), "");
}

std::string fileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string openOnUnit(int unit, const char* leaf) {
  const std::string path = (std::filesystem::path(::testing::TempDir()) / leaf).string();
  std::filesystem::remove(path);
  std::string name = path;
  name.resize(256, ' ');
  int result = 1;
  Open_Unit_File(-unit, name, -6, result);
  EXPECT_EQ(result, 0);
  return path;
}

TEST_F(HiddenLinePicture, TheLineFileHoldsThreeLinesPerSegment) {
  const std::string path = openOnUnit(yv::hidden::kLineFileUnit, "HIDELINE.XYZ");
  Hidden_Line_Run.lineFile = 1;
  Write_Line_File_Head();
  addFacet({{100, 50, -1000}, {200, 50, -1000}, {200, 150, -1000}}, 3);
  draw();
  Close_Hidden_Line_Files();
  std::istringstream in(fileText(path));
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  ASSERT_EQ(lines.size(), 1u + 3u * 3u + 1u);
  EXPECT_EQ(lines.front(), "**** LINXYZ  9999 COORDS");
  EXPECT_EQ(lines.back(), "**** END");
  EXPECT_EQ(lines[1], "     3     0     0");
  // The origin is the reference point (a plain view: x and y as they are).
  EXPECT_EQ(lines[2], "  100.  50.  0.");
  for (std::size_t i = 1; i + 1 < lines.size(); i += 3) {
    EXPECT_EQ(lines[i].substr(0, 6), "     3");
    for (std::size_t j : {i + 1, i + 2}) EXPECT_EQ(lines[j].substr(lines[j].size() - 4), "  0.");
  }
}

TEST_F(HiddenLinePicture, TheFacetFileEndsWithItsCountInFourColumns) {
  const std::string path = openOnUnit(yv::facets::kFacetFileUnit, "FACETS.XYZ");
  Hidden_Line_Run.facetFileOpen = 1;
  Facet_Collection.facetsFile = yv::facets::kFacetsFileVisible;
  addFacet({{0, 0, -10}, {10, 0, -10}, {10, 10, -10}}, 1);
  addFacet({{2, 2, -20}, {4, 2, -20}, {4, 4, -20}}, 1);  // hidden behind the first
  addFacet({{50, 0, -10}, {60, 0, -10}, {60, 10, -10}, {50, 10, -10}}, 2);
  draw();
  Close_Hidden_Line_Files();
  const std::string text = fileText(path);
  EXPECT_EQ(text.substr(text.size() - 14), "**** END    2\n");
  EXPECT_NE(text.find("  1   3 0\n"), std::string::npos) << text;
  // x, y and depth plus the eye distance, each followed by one blank.
  const std::string depth =
      std::to_string(static_cast<long>(-10 + View3D_State.currentEyeDistance));
  EXPECT_NE(text.find("  2   4 0\n50 0.0 " + depth + " \n"), std::string::npos) << text;
}

}  // namespace
