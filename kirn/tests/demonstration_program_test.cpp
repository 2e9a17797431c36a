// The demonstration programs shipped in the installed data run: RUNDEMO's
// procedure sums 1 to 10 and the result reaches the message line; DRAWDEMO
// draws the top view of a hexagon nut and writes its area there.
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "console/drawing_counts.h"
#include "database/chains.h"
#include "database/dimension_record.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/journalled_puts.h"
#include "database/plane_record.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/symbol_text.h"
#include "database/utilities.h"
#include "kirn/tests/kirn_entity_run.h"
#include "kirn/tests/kirn_run.h"
#include "symbols/dimension_settings.h"

namespace {

using DemonstrationProgram = yv::test::KirnRun;

std::string demo(const char* name) { return std::string(YV_INSTALL_DIR) + "/KIRN/DEMO/" + name; }

TEST_F(DemonstrationProgram, WritesTheSumOfOneToTenToTheMessageLine) {
  ASSERT_EQ(Load_Run_Kirn(demo("RUNDEMO")), 1) << allShown();
  EXPECT_TRUE(shown("KIRN demonstration: the sum of 1 to 10 is 55")) << allShown();
  // The run ended cleanly: no fault report, the stack back to the globals.
  EXPECT_FALSE(std::filesystem::exists(demo("ST.DUM")));
  EXPECT_EQ(Kirn_Machine.sp, 1);
  EXPECT_EQ(cellInt(0), 10);
  EXPECT_EQ(cellInt(1), 55);
}

// ---- the hexagon nut, in hundredths of model units

std::string at(double x, double y) {
  return std::to_string(std::lround(x * 100)) + "," + std::to_string(std::lround(y * 100));
}
std::string pointAt(int p) {
  double x = 0, y = 0, z = 0;
  Get_Point_Xyz(std::abs(p), x, y, z);
  return at(x, y);
}

// The nut's corner i: 40 from the centre (150, 100) at i * 60 degrees.
std::string corner(int i) {
  const double a = (i % 6) * 3.141592653589793 / 3;
  return at(150 + 40 * std::cos(a), 100 + 40 * std::sin(a));
}

std::string linesDrawn() {
  std::string text;
  for (int n = 1; n <= Drawing_Counts.highest(yv::kLineClass); ++n) {
    int a = 0, b = 0;
    Get_Line_Points(n, a, b);
    if (a != 0) text += pointAt(a) + ">" + pointAt(b) + ";";
  }
  return text;
}
std::string planesDrawn() {
  std::string text;
  for (int n = 1; n <= Drawing_Counts.highest(yv::kPlaneClass); ++n) {
    Load_Plane(n);
    if (Current.plane.rec.w[yv::plane::kStyle] == yv::plane::kFree) continue;
    const int hatch = Current.plane.rec.w[yv::plane::kKindHatch];
    for (int w : yv::chainWords(Chains.planeOffset + n))
      if (w != 0) text += pointAt(w) + ";";
    text += hatch > 0 ? "hatched|" : "plain|";
  }
  return text;
}
// "centre r radius from start to end;" of each circle or arc.
std::string circlesDrawn() {
  std::string text;
  for (int n = 1; n <= Drawing_Counts.highest(yv::kCircleClass); ++n) {
    int c = 0, s = 0, e = 0, axis = 0, spare = 0;
    double ratio = 0;
    Get_Circle_Points(n, c, s, e, axis, spare, ratio);
    if (c <= 0) continue;
    double cx, cy, cz, sx, sy, sz, r;
    Get_Circle_Ends_Xyz(n, ratio, cx, cy, cz, sx, sy, sz, r);
    text += at(cx, cy) + " r" + std::to_string(std::lround(r * 100)) + " from " + pointAt(s) +
            " to " + pointAt(e) + ";";
  }
  return text;
}
std::string textsDrawn() {
  std::string text;
  for (int n = 1; n <= Drawing_Counts.highest(yv::kSymbolClass); ++n) {
    Load_Symbol(n);
    const auto& r = Current.symbol.rec;
    if (r.w[yv::symbol::kCode] == 0) continue;
    text += yv::symbolText(n) + "@" +
            at(r.dbl(yv::symbol::kPosition), r.dbl(yv::symbol::kPosition + 2)) + " h" +
            std::to_string(std::lround(r.dbl(yv::symbol::kHeight) * 100)) + ";";
  }
  return text;
}
// "position:measured points;" of each dimension, "(no value)" first when
// its format word does not show its value.
std::string dimensionsDrawn() {
  std::string text;
  for (int n = 1; n <= Drawing_Counts.highest(yv::kDimensionClass); ++n) {
    Load_Dimension(n);
    const Dimension_Record r = Current.dimension.rec;
    if (r.w[yv::dimension::kFirstPoint] <= 0) continue;
    int kind = 0, formatWord = 0;
    Split_Halves(r.w[yv::dimension::kKind], kind, formatWord);
    Dimension_Format format;
    Unpack_Dimension_Format(formatWord, format);
    if (format.textFlag == 0) text += "(no value)";
    text += pointAt(r.w[yv::dimension::kFirstPoint]) + ":";
    std::vector<int> list(200);
    int count = 0;
    Get_Dimension_Points(n, count, list.data(), 1);
    for (int i = 0; i < count; ++i) text += pointAt(list[static_cast<std::size_t>(i)]) + ";";
  }
  return text;
}

// A fresh drawing with its undo journal.
using DrawingDemonstration = yv::test::KirnEntityRun;

TEST_F(DrawingDemonstration, DrawsTheHexagonNutAndWritesItsArea) {
  ASSERT_EQ(Load_Run_Kirn(demo("DRAWDEMO")), 1) << allShown();
  EXPECT_FALSE(std::filesystem::exists(demo("ST.DUM"))) << allShown();
  // The hexagon's area: 3 sqrt(3) / 2 x 40 x 40.
  EXPECT_TRUE(shown("KIRN drawing demonstration: a hexagon nut of area 4156.922")) << allShown();
  std::string sides;
  for (int i = 0; i < 6; ++i) sides += corner(i) + ">" + corner(i + 1) + ";";
  EXPECT_EQ(linesDrawn(), sides);
  std::string outline;
  for (int i = 0; i <= 6; ++i) outline += corner(i) + ";";
  EXPECT_EQ(planesDrawn(), outline + "hatched|");
  // The chamfer circle touching the sides (40 cos 30), the bore (16) and
  // the thread's three-quarter arc (20) from 0 round to 270 degrees.
  EXPECT_EQ(circlesDrawn(),
            "15000,10000 r3464 from 18464,10000 to 18464,10000;"
            "15000,10000 r1600 from 16600,10000 to 16600,10000;"
            "15000,10000 r2000 from 17000,10000 to 15000,8000;");
  EXPECT_EQ(textsDrawn(), "HEXAGON NUT@15000,15200 h600;4156.922@15000,3000 h400;");
  // The width across the corners 0 and 3, its line 50 under the centre,
  // showing its value.
  EXPECT_EQ(dimensionsDrawn(), "15000,5000:" + corner(0) + ";" + corner(3) + ";");
  // Points: the six corners, the circles' centres and starts, the arc's
  // end and the dimension line's own; the construction points are gone.
  EXPECT_EQ(Drawing_Counts.inUse(yv::kPointClass), 14);
  EXPECT_EQ(Kirn_Machine.sp, 44) << "the stack back to the globals";
}

}  // namespace
