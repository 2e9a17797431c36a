// Opcodes 130-139 run in programs: points in the local axes, the pause and
// the message box that keep their first argument, the hatch parameter
// groups, the colour code, pen and line-style code of the drawing and of
// its entities; and the stack after each.
#include <cmath>
#include <string>

#include "console/dialog_forms.h"
#include "database/tests/drawing_state_reset.h"
#include "database/tests/entity_makers.h"
#include "display/hatch_state.h"
#include "geometry/local_axes.h"
#include "geometry/view_records.h"
#include "graphics/pen_attributes.h"
#include "graphics/pen_state.h"
#include "gui/frame_test_input.h"
#include "kirn/tests/kirn_run.h"

namespace yv::test {
namespace {

// Globals are cells 0-9: a run that leaves nothing ends with the stack at 9.
constexpr int kGlobalsTop = 9;
std::string withGlobals(const std::string& body) { return "reserve 10\n" + body + "end\n"; }

class Ops130 : public KirnRun {
 protected:
  void SetUp() override {
    KirnRun::SetUp();
    clearDrawingState();
  }
  void runOk(const std::string& body) { ASSERT_EQ(run(withGlobals(body)), 1) << allShown(); }
};

TEST_F(Ops130, LocalAxesThenAPointGiveLocalCoordinates) {
  const int n = makePoint(12.0, 3.0, 1.0);
  runOk(
      "pushr 10\npushr 0\npushr 0\npushr 0\npushr 0\npushr 0\nop 136 0\n"
      "push " +
      std::to_string(n) + "\nleag 0\nop 130 0\n");
  EXPECT_EQ(Kirn_Machine.sp, kGlobalsTop);
  EXPECT_EQ(Local_Axes_On(), 1);
  EXPECT_DOUBLE_EQ(cellReal(0), 2.0);
  EXPECT_DOUBLE_EQ(cellReal(1), 3.0);
  EXPECT_DOUBLE_EQ(cellReal(2), 1.0);
}

TEST_F(Ops130, TurnedAxesGiveTheirWorkingPlaneAndComeBackToTheWorld) {
  const int n = makePoint(10.0, 5.0, 0.0);
  // Origin (10, 0, 0), turned 90 degrees: the point is off the local y = 0.
  runOk(
      "pushr 10\npushr 0\npushr 0\npushr 90\npushr 0\npushr 0\nop 136 0\n"
      "push " +
      std::to_string(n) + "\nleag 0\nop 130 0\n");
  double x = cellReal(0), y = cellReal(1), z = cellReal(2);
  EXPECT_NEAR(std::hypot(x, y, z), 5.0, 1e-9);
  Local_To_World(x, y, z);
  EXPECT_NEAR(x, 10.0, 1e-9);
  EXPECT_NEAR(y, 5.0, 1e-9);
  EXPECT_NEAR(z, 0.0, 1e-9);
  // The working plane is the local XY plane through the origin.
  double o[3] = {0, 0, 0}, up[3] = {0, 0, 1};
  Local_To_World(o[0], o[1], o[2]);
  Local_To_World(up[0], up[1], up[2]);
  EXPECT_EQ(Drawing_Plane.on, 1);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(Drawing_Plane.plane[i], up[i] - o[i], 1e-9);
  EXPECT_NEAR(Drawing_Plane.plane[3], -10.0 * Drawing_Plane.plane[0], 1e-9);
  Kirn_Clear_Slots();
  runOk(
      "pushr 0\npushr 0\npushr 0\npushr -999\npushr 0\npushr 0\nop 136 0\n"
      "push " +
      std::to_string(n) + "\nleag 0\nop 130 0\n");
  EXPECT_EQ(Local_Axes_On(), 0);
  EXPECT_DOUBLE_EQ(cellReal(0), 10.0);
  EXPECT_DOUBLE_EQ(cellReal(1), 5.0);
}

TEST_F(Ops130, PauseKeepsItsArgument) {
  runOk("push 1\nop 132 0\n");
  EXPECT_EQ(Kirn_Machine.sp, kGlobalsTop + 1);
  EXPECT_EQ(cellInt(kGlobalsTop + 1), 1);
}

TEST_F(Ops130, WaitLeavesTheStack) {
  runOk("op 131 0\n");
  EXPECT_EQ(Kirn_Machine.sp, kGlobalsTop);
}

struct Box_Case {
  const char* what;
  int mode;
  void (*click)();
  int answer;
};

class MessageBoxOpcode : public Ops130, public ::testing::WithParamInterface<Box_Case> {};

TEST_P(MessageBoxOpcode, ShowsTitleAndTextAndKeepsTheTitle) {
  const Box_Case& c = GetParam();
  forgetMessageBoxesShown();
  if (c.click != nullptr) c.click();
  // 80 characters of which the box shows the first 72.
  const std::string text = std::string(70, 'a') + "bcdefghijk";
  runOk(".string T \"Program question\"\n.string M \"" + text + "\"\nleag 0\npush " +
        std::to_string(c.mode) + "\nsti\npush T\npush M\nleag 0\nop 133 0\n");
  EXPECT_EQ(Kirn_Machine.sp, kGlobalsTop + 1) << c.what;
  EXPECT_EQ(cellInt(0), c.answer) << c.what;
  const auto texts = messageBoxTextsShown();
  const auto captions = messageBoxCaptionsShown();
  ASSERT_EQ(texts.size(), 1u) << c.what;
  EXPECT_EQ(texts[0], std::string(70, 'a') + "bc") << c.what;
  EXPECT_EQ(captions[0], "Program question") << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Table, MessageBoxOpcode,
    ::testing::Values(Box_Case{"one button", 0, answerNextMessageBoxOk, 1},
                      Box_Case{"yes clicked", 1, answerNextMessageBoxYes, 1},
                      Box_Case{"no clicked", 1, answerNextMessageBoxNo, 0},
                      Box_Case{"no as the default answers no", -1, answerNextMessageBoxNo, 0},
                      Box_Case{"two buttons, OK", 2, answerNextMessageBoxOk, 1}));

TEST_F(Ops130, MessageBoxOfOneButtonClearsTheNoCancelFlagAfterwards) {
  answerNextMessageBoxOk();
  runOk(".string T \"T\"\npush T\npush T\nleag 0\nop 133 0\n");
  EXPECT_EQ(Message_Dialog_State.noCancel, 0);
}

struct Group_Case {
  const char* what;
  int group;
  int word;
  int entry;     // spacing table entry of the last value
  double value;  // what it holds
};

class HatchGroupOpcode : public Ops130, public ::testing::WithParamInterface<Group_Case> {};

TEST_P(HatchGroupOpcode, PacksTheValuesFirstMostSignificant) {
  const Group_Case& c = GetParam();
  runOk("pushr 1.5\npushr 2.5\npushr 3.5\npush " + std::to_string(c.group) + "\nop 134 0\n");
  EXPECT_EQ(Kirn_Machine.sp, kGlobalsTop) << c.what;
  EXPECT_EQ(Drawing_Counts.w[yv::counts::kHatchPatternBase + c.group], c.word) << c.what;
  EXPECT_DOUBLE_EQ(Hatch_State_Common.spacingTable[c.entry], c.value) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Table, HatchGroupOpcode,
                         ::testing::Values(Group_Case{"group 1 takes a", 1, 15, 0, 1.5},
                                           Group_Case{"group 3 takes a", 3, 15, 2, 1.5},
                                           Group_Case{"group 4 takes a and b", 4, 15 * 200 + 25, 3,
                                                      2.5},
                                           Group_Case{"group 5 takes all three", 5,
                                                      15 * 40000 + 25 * 200 + 35, 5, 3.5}));

TEST_F(Ops130, HatchGroupOutOfRangeDropsItsArguments) {
  const Drawing_Counts_Common before = Drawing_Counts;
  runOk("pushr 1.5\npushr 2.5\npushr 3.5\npush 6\nop 134 0\n");
  EXPECT_EQ(Kirn_Machine.sp, kGlobalsTop);
  for (int k = 0; k <= 6; ++k)
    EXPECT_EQ(Drawing_Counts.w[yv::counts::kHatchPatternBase + k],
              before.w[yv::counts::kHatchPatternBase + k]);
}

TEST_F(Ops130, ColourCodePenAndLineStyleOfTheDrawingAndOfALine) {
  Set_Current_Attributes(5, 2, 3, 0);
  const int line = makeLine(makePoint(0, 0), makePoint(1, 0));
  ASSERT_GT(line, 0);
  Pen_State.colourCode = 4;
  runOk("leag 0\nop 137 0\npush " + std::to_string(-line) + "\nleag 1\nop 138 0\npush " +
        std::to_string(-line) + "\nleag 2\nleag 3\nop 139 0\n");
  EXPECT_EQ(Kirn_Machine.sp, kGlobalsTop);
  EXPECT_EQ(cellInt(0), 4);
  EXPECT_EQ(cellInt(1), 3);
  EXPECT_EQ(cellInt(2), 5);
  EXPECT_EQ(cellInt(3), Map_Code12_Forward(2));
}

}  // namespace
}  // namespace yv::test
