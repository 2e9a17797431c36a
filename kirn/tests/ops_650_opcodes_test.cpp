// Programs that round every point, hand over a triple, start the rubber
// band, drop planes facing down, mark the point count, switch the line
// output and the status updates, and write and read drawing files.
#include <cmath>
#include <filesystem>
#include <string>

#include "attributes/session_flags.h"
#include "database/entity_class.h"
#include "database/plane_record.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "kirn/line_output_word.h"
#include "kirn/pool_texts.h"
#include "kirn/tests/kirn_entity_run.h"
#include "shell/tools_triple.h"
#include "solids/plane_outline_cleaning.h"

namespace yv::test {
namespace {

// Globals are cells 0-9; the stack starts above them (sp 9 when empty).
constexpr int kEmpty = 9;

std::string withGlobals(const std::string& body) { return "reserve 10\n" + body + "end\n"; }

class PointPlaneAndSwitchOpcodes : public KirnEntityRun {};

// 650: multiples of 10 to the power n, n held to -3 .. 3, halves away
// from zero; z stays.
TEST_F(PointPlaneAndSwitchOpcodes, EveryPointIsRoundedToItsPowerOfTen) {
  const struct {
    int n;
    double x, y;
  } cases[] = {
      {0, 1235, -3}, {1, 1230, 0},       {2, 1200, 0},         {3, 1000, 0},
      {5, 1000, 0},  {-1, 1234.6, -2.5}, {-3, 1234.568, -2.5}, {-7, 1234.568, -2.5},
  };
  int serial = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    clearDrawingState();
    const int p = makePoint(1234.5678, -2.5, 7.25);
    ASSERT_EQ(run(withGlobals("push " + std::to_string(c.n) + "\nop 650 0\n"),
                  "ROUND" + std::to_string(++serial)),
              1)
        << allShown();
    EXPECT_EQ(Kirn_Machine.sp, kEmpty);
    double x = 0, y = 0, z = 0;
    Get_Point_Xyz(p, x, y, z);
    EXPECT_NEAR(x, c.x, 1e-9);
    EXPECT_NEAR(y, c.y, 1e-9);
    EXPECT_EQ(z, 7.25);
  }
}

TEST_F(PointPlaneAndSwitchOpcodes, SwitchesAndHandOversLeaveTheirStack) {
  const struct {
    const char* body;
    int depth;
    void (*check)();
  } cases[] = {
      {"pushr 1.5\npushr 2.5\npushr 3.5\nop 651 0\n", 0,
       [] {
         EXPECT_EQ(Tools_Triple.x, 1.5);
         EXPECT_EQ(Tools_Triple.y, 2.5);
         EXPECT_EQ(Tools_Triple.z, 3.5);
       }},
      {"pushr 1.0\npushr 2.0\npushr 0.0\nop 652 0\n", 0, [] {}},
      {"push 1\nop 654 0\n", 0,
       [] { EXPECT_EQ(Point_Mark.mark, Drawing_Counts.highest(yv::kPointClass)); }},
      {"push 0\nop 654 0\n", 0, [] { EXPECT_EQ(Point_Mark.mark, -1); }},
      {"push 1\nop 656 0\n", 0, [] { EXPECT_EQ(Line_Output_Off_Word, 1); }},
      {"push 1\nop 657 0\n", 0, [] { EXPECT_EQ(Session_Flags.suppressLayerIndicator, 1); }},
      {"push 1\nop 657 0\npush 0\nop 657 0\n", 0,
       [] { EXPECT_EQ(Session_Flags.suppressLayerIndicator, 0); }},
  };
  makePoint(1, 1);
  makePoint(2, 2);
  int serial = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    ASSERT_EQ(run(withGlobals(c.body), "SWITCH" + std::to_string(++serial)), 1) << allShown();
    EXPECT_EQ(Kirn_Machine.sp, kEmpty + c.depth);
    c.check();
  }
}

// 653: r stays; a plane facing down goes, one facing up stays.
TEST_F(PointPlaneAndSwitchOpcodes, PlanesFacingDownGo) {
  auto square = [](bool down) {
    const int a = makePoint(0, 0), b = makePoint(10, 0), c = makePoint(10, 10),
              d = makePoint(0, 10);
    return down ? makePlane({a, d, c, b, a}) : makePlane({a, b, c, d, a});
  };
  const int up = square(false), down = square(true);
  ASSERT_EQ(run(withGlobals("pushr -0.5\nop 653 0\n")), 1) << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
  auto live = [](int n) {
    Load_Plane(n);
    return Current.plane.rec.w[yv::plane::kStyle] != yv::plane::kFree;
  };
  EXPECT_TRUE(live(up));
  EXPECT_FALSE(live(down));
}

// 659: a file that is not there (its name looked for, no options asked)
// gives a failed status in a's place on the stack, and a holds the name as
// it came back.
TEST_F(PointPlaneAndSwitchOpcodes, ImportingAMissingDrawingFails) {
  const std::string name = (folder / "missing.dxf").string();
  ASSERT_EQ(run(withGlobals(".string N \"" + name +
                            "\"\nleag 0\npush N\nsti\nleag 0\npush 5\nop 659 0\n")),
            1)
      << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
  EXPECT_NE(cellInt(Kirn_Machine.sp), 0);
  EXPECT_EQ(yv::kirn::poolText(cellInt(0)), name);
}

// 658: the hidden-line view writes its line file under the name without
// asking; the status in k's place, the name back in a.
TEST_F(PointPlaneAndSwitchOpcodes, TheHiddenLineViewWritesItsLineFile) {
  const int a = makePoint(0, 0), b = makePoint(10, 0), c = makePoint(10, 10), d = makePoint(0, 10);
  makePlane({a, b, c, d, a});
  const std::string name = (folder / "HIDDEN.TXT").string();
  ASSERT_EQ(run(withGlobals(".string N \"" + name +
                            "\"\nleag 0\npush N\nsti\npush 1\nleag 0\nop 658 0\n")),
            1)
      << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
  EXPECT_EQ(cellInt(Kirn_Machine.sp), 0);
  EXPECT_EQ(yv::kirn::poolText(cellInt(0)), name);
  EXPECT_TRUE(std::filesystem::exists(name));
}

}  // namespace
}  // namespace yv::test
