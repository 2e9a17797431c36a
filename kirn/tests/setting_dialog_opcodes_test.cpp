// Programs that set the check flags and read them back, set dimension
// settings one group at a time, move the current point and begin the
// display group's output pass.
#include <string>

#include "console/pen_settings.h"
#include "database/records.h"
#include "graphics/pen_state.h"
#include "kirn/tests/kirn_drawing_run.h"
#include "symbols/dimension_settings.h"

namespace yv::test {
namespace {

// Globals are cells 0-9; the stack starts above them.
constexpr int kEmpty = 9;

std::string withGlobals(const std::string& body) { return "reserve 10\n" + body + "end\n"; }

struct Check_Case {
  int a, b;
  int lineMerge, pointMerge;  // the two check flags as the drawing uses them
};

class CheckFlags : public KirnRun, public ::testing::WithParamInterface<Check_Case> {};

// 245 (a, b), then 246 into cells 0 (a) and 1 (b): a flag given as 0 sets
// its word and reads back as 0; any other value clears it and reads back 1.
TEST_P(CheckFlags, ReadBackAsTheyWereGiven) {
  const Check_Case& c = GetParam();
  ASSERT_EQ(run(withGlobals("push " + std::to_string(c.a) + "\npush " + std::to_string(c.b) +
                            "\nop 245 0\nleag 0\nleag 1\nop 246 0\n")),
            1)
      << allShown();
  EXPECT_EQ(cellInt(0), c.a == 0 ? 0 : 1);
  EXPECT_EQ(cellInt(1), c.b == 0 ? 0 : 1);
  EXPECT_EQ(yv::lineMergeOn(), c.lineMerge);
  EXPECT_EQ(yv::pointMergeOn(), c.pointMerge);
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
}

INSTANTIATE_TEST_SUITE_P(Table, CheckFlags,
                         ::testing::Values(Check_Case{0, 0, 1, 1}, Check_Case{1, 1, 0, 0},
                                           Check_Case{0, 7, 0, 1}, Check_Case{-2, 0, 1, 0}));

// The flags are the pair the drawing commands save and restore.
TEST_F(KirnRun, CheckFlagsAreThePairCommandsSaveAndRestore) {
  ASSERT_EQ(run(withGlobals("push 0\npush 0\nop 245 0\n")), 1);
  Set_Merge_Flags(-2);
  ASSERT_EQ(run(withGlobals("push 1\npush 1\nop 245 0\n"), "CLEAR"), 1);
  Set_Merge_Flags(2);
  ASSERT_EQ(run(withGlobals("leag 0\nleag 1\nop 246 0\n"), "READ"), 1);
  EXPECT_EQ(cellInt(0), 0);
  EXPECT_EQ(cellInt(1), 0);
}

struct Dimension_Case {
  const char* what;
  const char* body;
  int Dimension_Settings_Record::*field;
  int expected;
};

class DimensionOpcodes : public KirnRun, public ::testing::WithParamInterface<Dimension_Case> {};

TEST_P(DimensionOpcodes, SetTheirGroup) {
  const Dimension_Case& c = GetParam();
  ASSERT_EQ(run(withGlobals(c.body)), 1) << allShown();
  EXPECT_EQ(Dimension_Settings.*c.field, c.expected) << c.what;
  EXPECT_EQ(Kirn_Machine.sp, kEmpty) << c.what;
}

using D = Dimension_Settings_Record;
INSTANTIATE_TEST_SUITE_P(
    Table, DimensionOpcodes,
    ::testing::Values(
        Dimension_Case{"260 precision 4", "push 4\nop 260 0\n", &D::decimals, 4},
        Dimension_Case{"260 precision -2 gives 8", "push -2\nop 260 0\n", &D::decimals, 8},
        Dimension_Case{"261 offsets on", "push 1\npushr 2.5\npushr -1.0\nop 261 0\n",
                       &D::textOffsetFlag, 1},
        Dimension_Case{"262 sign flag 1", "push 1\nop 262 0\n", &D::heightCode, -250},
        Dimension_Case{"263 flag 1", "push 1\nop 263 0\n", &D::angularSideFlag, 1},
        Dimension_Case{"263 flag 3 is off", "push 3\nop 263 0\n", &D::angularSideFlag, 0},
        Dimension_Case{"264 separator mode 2", "push 2\nop 264 0\n", &D::separator, 2},
        Dimension_Case{"264 separator mode 3 gives 0", "push 3\nop 264 0\n", &D::separator, 0}));

TEST_F(KirnRun, TextOffsetsTakeBothReals) {
  ASSERT_EQ(run(withGlobals("push 1\npushr 2.5\npushr -1.0\nop 261 0\n")), 1);
  EXPECT_DOUBLE_EQ(Dimension_Settings.textOffset[0], 2.5);
  EXPECT_DOUBLE_EQ(Dimension_Settings.textOffset[1], -1.0);
  ASSERT_EQ(run(withGlobals("push 0\npushr 2.5\npushr -1.0\nop 261 0\n"), "OFF"), 1);
  EXPECT_DOUBLE_EQ(Dimension_Settings.textOffset[0], 0.0);
}

TEST_F(KirnRun, CurrentPointTakesXAndY) {
  Current.pointZ = 9.0;
  ASSERT_EQ(run(withGlobals("pushr 1.25\npushr -3.5\nop 269 0\n")), 1);
  EXPECT_DOUBLE_EQ(Current.pointX, 1.25);
  EXPECT_DOUBLE_EQ(Current.pointY, -3.5);
  EXPECT_DOUBLE_EQ(Current.pointZ, 9.0) << "z stays";
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
}

// 249 on a plain drawing: the output pass begins (point markers off) and
// the run goes on after it without asking anything.
TEST_F(KirnDrawingRun, OutputPassBeginsAndTheRunGoesOn) {
  Pen_State.pointMarkers = 1;
  ASSERT_EQ(run(withGlobals("op 249 0\nleag 0\npush 5\nsti\n")), 1) << allShown();
  EXPECT_EQ(Pen_State.pointMarkers, 0);
  EXPECT_EQ(cellInt(0), 5);
  EXPECT_EQ(Kirn_Machine.sp, kEmpty);
}

}  // namespace
}  // namespace yv::test
