// The keys that scale and turn symbols being moved or copied, the rotation
// step added to three angles, and angles kept within a full turn.
#include <gtest/gtest.h>

#include <cmath>

#include "display/snap_menu.h"
#include "display/tests/snap_menu_fixture.h"
#include "shell/engine_start.h"
#include "symbols/symbol_copy_offset.h"

namespace {

using snapmenutest::SnapMenuTest;

// Angles about the three axes, in degrees. Being an aggregate, it can be written as {0, 22.5, 0}
// in the cases.
struct Angles {
  double x, y, z;
};

// Turn_View_Angles changes its arguments in place; taking the angles by value leaves the caller's
// own untouched.
Angles turned(Angles a, int code) {
  Turn_View_Angles(a.x, a.y, a.z, code);
  return a;
}

void expectAngles(const Angles& a, const Angles& b, const std::string& name) {
  EXPECT_NEAR(a.x, b.x, 1e-9) << name << " x";
  EXPECT_NEAR(a.y, b.y, 1e-9) << name << " y";
  EXPECT_NEAR(a.z, b.z, 1e-9) << name << " z";
}

// The codes come in pairs, odd forward and even back, but not in axis order: 1 and 2 turn about y,
// 3 and 4 about z, 5 and 6 about x.
TEST(TurnViewAngles, EachCodeTurnsAboutItsAxisByTheRotationStep) {
  Misc_Options.InlineRotationIncAngle = 22.5;
  struct Case {
    int code;
    Angles after;
  } cases[] = {{1, {0, 22.5, 0}},  {2, {0, -22.5, 0}}, {3, {0, 0, 22.5}},
               {4, {0, 0, -22.5}}, {5, {22.5, 0, 0}},  {6, {-22.5, 0, 0}}};
  for (const Case& c : cases)
    expectAngles(turned({0, 0, 0}, c.code), c.after, "code " + std::to_string(c.code));
}

// Steps are plain sums per axis: 10 + 30 + 30 = 70, then 70 - 30 = 40. A turn already made about y
// does not affect one about z. Codes 0 and 7 lie just outside the valid 1 to 6.
TEST(TurnViewAngles, StepsAddUpAndAnUnknownCodeLeavesTheAngles) {
  Misc_Options.InlineRotationIncAngle = 30.0;
  Angles a{0, 0, 10};
  a = turned(a, 3);
  a = turned(a, 3);
  expectAngles(a, {0, 0, 70}, "two steps about z");
  a = turned(a, 4);
  expectAngles(a, {0, 0, 40}, "one back");
  expectAngles(turned({0, 30, 0}, 3), {0, 30, 30}, "about y, then about z");
  expectAngles(turned({0, 0, 40}, 0), {0, 0, 40}, "code 0");
  expectAngles(turned({0, 0, 40}, 7), {0, 0, 40}, "code 7");
}

// The sign is kept: -370 becomes -10, not 350. Both ends are excluded, so 360 and -360 become 0.
TEST(WithinFullTurn, AnglesComeIntoTheOpenTurn) {
  struct Case {
    double in, out;
  } cases[] = {{360, 0},         {400, 40}, {-360, 0}, {-370, -10}, {359.5, 359.5},
               {-359.5, -359.5}, {0, 0},    {720, 0},  {-725, -5}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(yv::withinFullTurn(c.in), c.out) << c.in;
}

// Code -66 reports that the key was used on the symbols and chose no snap mode. Key '3' turns
// about z, as code 3 does.
TEST_F(SnapMenuTest, TurnKeysTurnCopiedSymbolsAndLeaveTheSnapMode) {
  Move_Copy_Running = 1;
  Misc_Options.InlineRotationIncAngle = 22.5;
  Pen_State.snapMode = 6;
  EXPECT_EQ(choose('3'), -66);
  EXPECT_NEAR(Symbol_Copy_Offset.angles[2], 22.5, 1e-9) << "about z";
  EXPECT_NEAR(Symbol_Copy_Offset.angles[0], 0.0, 1e-9);
  EXPECT_NEAR(Symbol_Copy_Offset.angles[1], 0.0, 1e-9);
  EXPECT_EQ(Pen_State.snapMode, 6);
  EXPECT_EQ(Symbol_Copy_Offset.heightScale, 1.0);
}

TEST_F(SnapMenuTest, ScaleKeysScaleCopiedSymbolsByTheMagnificationStep) {
  Symbol_Copy_Offset.active = 1;  // the copy transform is on, without the command
  Misc_Options.InlineMagnificationFactor = 2.0;
  // The cases build on each other, each starting from the scale the last one left: 1, 2, 4, 2, 1,
  // 0.5.
  struct Case {
    char key;
    double scale;
  } cases[] = {{'+', 2.0}, {'+', 4.0}, {'-', 2.0}, {'-', 1.0}, {'-', 0.5}};
  for (const Case& c : cases) {
    EXPECT_EQ(choose(c.key), -66) << c.key;
    EXPECT_DOUBLE_EQ(Symbol_Copy_Offset.heightScale, c.scale) << c.key;
  }
}

// Nine steps of 90 would add up to 810. The fourth lands exactly on 360, which the strict bounds
// refuse.
TEST_F(SnapMenuTest, TurnedCopyAnglesStayWithinAFullTurn) {
  Move_Copy_Running = 1;
  Misc_Options.InlineRotationIncAngle = 90.0;
  for (int i = 0; i < 9; ++i) {
    ASSERT_EQ(choose('1'), -66);
    for (double a : Symbol_Copy_Offset.angles) {
      EXPECT_GT(a, -360.0);
      EXPECT_LT(a, 360.0);
    }
  }
}

// With neither a move or copy running nor the copy transform on, these keys match no item, so
// Escape in the menu gives the default mode 5 and the scale stays put.
TEST_F(SnapMenuTest, WithoutMovedSymbolsTheSymbolKeysOpenTheMenu) {
  Pen_State.snapMenuLayout = 2;
  Pen_State.defaultSnapMode = 5;
  for (char key : {'+', '-', '1', '6'}) {
    EXPECT_EQ(chooseClosingTheMenu(key), 5) << key;
    EXPECT_TRUE(menuOpened()) << key;
  }
  EXPECT_EQ(Symbol_Copy_Offset.heightScale, 1.0);
}

}  // namespace
