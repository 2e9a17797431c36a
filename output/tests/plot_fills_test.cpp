// Filled planes and glyph outlines on an HP-GL/2 plotter: polygon mode
// around the outline, sub-polygons, nested glyph contours and the fill
// type with its shading level.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "display/draw_switches.h"
#include "display/plane_points.h"
#include "graphics/kernel_aliases.h"
#include "output/plotter.h"
#include "output/plotter_state.h"
#include "output/tests/plot_capture.h"

namespace {
using plottest::commands;
using plottest::names;
using plottest::Pen_Point;
using plottest::penPath;
using plottest::PlotCapture;
using plottest::useDialect;
using Path = std::vector<Pen_Point>;
constexpr double kSep = yv::plane_points::kSeparator;

// Lines of the drawing go to the plotter, as while a plot's output pass runs.
class PlotFills : public PlotCapture {
 protected:
  void SetUp() override {
    PlotCapture::SetUp();
    useDialect(7);
    Set_Fast_Draw(1);
    Draw_Switches.entityVisible = 1;  // the plane lies wholly in the view
  }
  void TearDown() override {
    Set_Fast_Draw(0);
    Draw_Switches = {};
    PlotCapture::TearDown();
  }
  // Rows 1.. of the shared point list; returns the last row.
  static int rows(const std::vector<std::pair<double, double>>& points) {
    int r = 0;
    for (const auto& [x, y] : points) {
      ++r;
      double* v = &Plane_Points_Common.xyz[3 * static_cast<std::size_t>(r)];
      v[0] = x;
      v[1] = y;
      v[2] = 0.0;
    }
    return r;
  }
  // The commands from ";PM0;" on, as one text.
  static std::string polygonCommands() {
    std::string out;
    bool on = false;
    for (const auto& c : commands(sent())) {
      on = on || c.name == "PM";
      if (on && c.name != "PU" && c.name != "PD" && c.name != "PA" && c.name != "PR")
        out += c.name + (c.args.empty() ? "" : std::to_string(static_cast<int>(c.args[0]))) + " ";
    }
    return out;
  }
};

TEST_F(PlotFills, SolidPolygonIsOutlinedInPolygonModeAndFilled) {
  const int last = rows({{0, 0}, {10, 0}, {10, 10}, {0, 0}});
  Plot_Fill_Polygon(0, last, 1);
  EXPECT_EQ(polygonCommands(), "PM0 PM2 FT1 FP ") << sent();
  const Path path = penPath(sent());
  EXPECT_EQ(path, (Path{{false, 0, 0}, {true, 400, 0}, {true, 400, 400}, {true, 0, 0}})) << sent();
  EXPECT_EQ(Plotter_State.polygon_open, 0);
  EXPECT_EQ(Plotter_State.polygon_wanted, 0);
  EXPECT_EQ(Plotter_State.sent_width, 0.0);
  EXPECT_EQ(Plotter_State.abs_next, 1);
  EXPECT_EQ(Plotter_State.near_valid, 1);
}

TEST_F(PlotFills, SeparatorRowsStartSubPolygons) {
  const int last =
      rows({{0, 0}, {10, 0}, {10, 10}, {0, 0}, {kSep, 0}, {2, 2}, {4, 2}, {2, 4}, {2, 2}});
  Plot_Fill_Polygon(0, last, 1);
  EXPECT_EQ(polygonCommands(), "PM0 PM1 PM2 FT1 FP ") << sent();
  const Path path = penPath(sent());
  ASSERT_EQ(path.size(), 8u) << sent();
  EXPECT_EQ(path[4], (Pen_Point{false, 80, 80}));  // the inner outline's start, pen up
  EXPECT_EQ(path.back(), (Pen_Point{true, 80, 80}));
}

struct Shade_Case {
  int pattern;
  const char* level;
};

class Shading : public PlotFills, public ::testing::WithParamInterface<Shade_Case> {};

TEST_P(Shading, PatternChoosesTheShadingLevel) {
  const auto c = GetParam();
  const int last = rows({{0, 0}, {10, 0}, {10, 10}, {0, 0}});
  Plot_Fill_Polygon(0, last, c.pattern);
  EXPECT_NE(sent().find(std::string{";PM2;FT10,"} + c.level + ";FP;"), std::string::npos) << sent();
}

INSTANTIATE_TEST_SUITE_P(PlotFills, Shading,
                         ::testing::Values(Shade_Case{2, "10"}, Shade_Case{3, "88"},
                                           Shade_Case{15, "00"}, Shade_Case{20, "00"},
                                           Shade_Case{0, "00"}));

TEST_F(PlotFills, GlyphOutlineEndsSubPathsWhereTheyCloseAndSkipsReturnsToOuterStarts) {
  // An outer contour from (0,0), an inner one from (2,2) closed, a return
  // to the outer start (skipped), then a second glyph from (20,0).
  const int last = rows({{0, 0},
                         {10, 0},
                         {10, 10},
                         {0, 0},
                         {2, 2},
                         {4, 2},
                         {2, 4},
                         {2, 2},
                         {0, 0},
                         {20, 0},
                         {30, 0},
                         {20, 10},
                         {20, 0}});
  Plot_Fill_Outline(0, last, 1);
  EXPECT_EQ(polygonCommands(), "PM0 PM1 PM1 PM1 PM1 PM2 FT1 FP ") << sent();
  const Path path = penPath(sent());
  const auto ups = std::count_if(path.begin(), path.end(), [](auto& p) { return !p.down; });
  EXPECT_EQ(ups, 3) << sent();  // the three contour starts
  EXPECT_NE(std::find(path.begin(), path.end(), Pen_Point{false, 800, 0}), path.end()) << sent();
  EXPECT_EQ(Plotter_State.near_valid, 1);
}

TEST_F(PlotFills, GlyphOutlineWithAShadeEndsWithTheLevel) {
  const int last = rows({{0, 0}, {10, 0}, {10, 10}, {0, 0}});
  Plot_Fill_Outline(0, last, 20);
  EXPECT_NE(sent().find(";PM1;PM2;FT10,00;FP;"), std::string::npos) << sent();
}

TEST_F(PlotFills, EmptyOrOutOfRangeListsSendNothing) {
  Plot_Fill_Polygon(0, 0, 1);
  Plot_Fill_Outline(5, 3, 1);
  Plot_Fill_Polygon(-1, 4, 1);
  Plot_Fill_Outline(0, yv::plane_points::kRows + 1, 1);
  EXPECT_TRUE(sent().empty()) << sent();
}
}  // namespace
