// Opcodes 100-129 run in programs: what each makes, deletes or leaves in
// the program's variables, and the stack depth after it.
#include <string>

#include "database/entity_class.h"
#include "database/journal.h"
#include "database/point_operations.h"
#include "kirn/kirn_list_values.h"
#include "kirn/tests/kirn_entity_run.h"

namespace yv::test {
namespace {

// Globals 0-9; the stack starts at cell 10, so an opcode that leaves
// nothing leaves the stack at cell 9.
constexpr int kEmptyStack = 9;

// Listing for opcode 100: x, y and a z of 0 go on the stack, then the address of the global that
// receives the point's number.
std::string point(const std::string& x, const std::string& y, int cell) {
  return "pushr " + x + "\npushr " + y + "\npushr 0\nleag " + std::to_string(cell) + "\nop 100\n";
}
// Points into globals 0, 1 and 3 at three corners.
const std::string kThreePoints = point("0", "0", 0) + point("10", "0", 1) + point("10", "10", 3);
// List 5 holding the points of globals 0, 1 and 3.
const std::string kListOfThree = kThreePoints +
                                 "leag 5\nop 109\nldg 0\nleag 5\nop 110\nldg 1\nleag 5\nop 110\n"
                                 "ldg 3\nleag 5\nop 110\n";
// Opcode 101 takes the two point numbers by value and the address of global 2 for the line's
// number. The point listings leave global 2 free for such results, which is why a third point goes
// into global 3.
const std::string kLine =
    point("0", "0", 0) + point("10", "0", 1) + "ldg 0\nldg 1\nleag 2\nop 101\n";

// The cell and class checks can be switched off separately. For the cell that takes -1, because 0
// is a real global; the stack depth is checked in every case.
struct Case {
  const char* what;
  std::string body;
  int cell;  // global to check, -1 none
  int value;
  int cls;  // entity class to count, 0 none
  int count;
  int sp = kEmptyStack;
};

class EntityOpcodes : public KirnEntityRun, public ::testing::WithParamInterface<Case> {};

TEST_P(EntityOpcodes, LeaveTheirResultsAndTheStack) {
  const Case& c = GetParam();
  ASSERT_EQ(run("reserve 10\n" + c.body + "end\n"), 1) << allShown();
  EXPECT_EQ(Kirn_Machine.sp, c.sp) << c.what;
  if (c.cell >= 0) { EXPECT_EQ(cellInt(c.cell), c.value) << c.what << "\n" << allShown(); }
  if (c.cls > 0) { EXPECT_EQ(inUse(c.cls), c.count) << c.what; }
}

// The case with a = b stores 7 in global 2 first, so the expected 0 must have been written by the
// opcode. Opcode 128 leaves a value: it lies in cell 10, the first stack cell, so that cell is
// checked and the depth is one more than empty. The date opcodes 119 and 129 are checked for a
// finished run and the stack depth alone, as their results change from day to day. Two lists
// without a release get handles 1 and 2, so handle 1 coming back after 127 shows that it was
// freed.
INSTANTIATE_TEST_SUITE_P(
    Table, EntityOpcodes,
    ::testing::Values(
        Case{"100 stores a point", point("1", "2", 0), 0, 1, kPointClass, 1},
        Case{"101 adds a line", kLine, 2, 1, kLineClass, 1},
        Case{"101 with a = b makes no line",
             point("0", "0", 0) + "leag 2\npush 7\nsti\nldg 0\nldg 0\nleag 2\nop 101\n", 2, 0,
             kLineClass, 0},
        Case{"102 makes a full circle",
             point("0", "0", 0) + point("5", "0", 1) + "ldg 0\nldg 1\nleag 2\nop 102\n", 2, 1,
             kCircleClass, 1},
        Case{"103 makes an arc", kThreePoints + "ldg 0\nldg 1\nldg 3\nleag 2\nop 103\n", 2, 1,
             kCircleClass, 1},
        Case{"105 makes a plane from a list", kListOfThree + "ldg 5\nleag 2\nop 105\n", 2, 1,
             kPlaneClass, 1},
        Case{"105 with an empty list makes nothing", "leag 5\nop 109\nldg 5\nleag 2\nop 105\n", 2,
             0, kPlaneClass, 0},
        Case{"106 makes a curve", kListOfThree + "ldg 5\npush 1\npush 3\npush 0\nleag 2\nop 106\n",
             2, 1, kCurveClass, 1},
        Case{"106 with two points makes none",
             point("0", "0", 0) + point("10", "0", 1) +
                 "leag 5\nop 109\nldg 0\nleag 5\nop 110\nldg 1\nleag 5\nop 110\n"
                 "ldg 5\npush 1\npush 3\npush 0\nleag 2\nop 106\n",
             2, 0, kCurveClass, 0},
        Case{"108 dimensions two points of a list",
             kListOfThree + "push 0\npushr 5\npushr 8\npushr 0\npushr 0\npushr 0\npushr 0\n"
                            "push 0\nldg 5\nleag 2\nop 108\n",
             2, 1, kDimensionClass, 1},
        Case{"108 with an empty list gives -1",
             "leag 5\nop 109\npush 0\npushr 5\npushr 8\npushr 0\npushr 0\npushr 0\npushr 0\n"
             "push 0\nldg 5\nleag 2\nop 108\n",
             2, -1, kDimensionClass, 0},
        Case{"109 gives a new list", "leag 5\nop 109\nleag 6\nop 109\n", 6, 2, 0, 0},
        Case{"110 with list 0 appends nothing", "push 5\nleag 6\nop 110\n", 6, 0, 0, 0},
        Case{"111 with n = 0 stores a new point", "push 0\npushr 3\npushr 4\npushr 0\nop 111\n", -1,
             0, kPointClass, 1},
        Case{"116 makes a three-point mesh plane",
             kThreePoints + "ldg 0\nldg 1\nldg 3\nleag 2\nop 116\n", 2, 1, kPlaneClass, 1},
        Case{"117 makes a four-point mesh plane",
             kThreePoints + point("0", "10", 4) +
                 "ldg 0\nldg 1\nldg 3\nldg 4\npush 0\npush 0\nleag 2\nop 117\n",
             2, 1, kPlaneClass, 1},
        Case{"118 makes a two-point mesh plane",
             point("0", "0", 0) + point("10", "0", 1) + "ldg 0\nldg 1\nleag 2\nop 118\n", 2, 1,
             kPlaneClass, 1},
        Case{"119 gives two date texts", "leag 0\nleag 1\nop 119\n", -1, 0, 0, 0},
        Case{"120 deletes what uses a point", kLine + "leag 0\nop 120\n", -1, 0, kLineClass, 0},
        Case{"121 deletes a line", kLine + "leag 2\nop 121\n", -1, 0, kLineClass, 0},
        Case{"122 deletes a circle",
             point("0", "0", 0) + point("5", "0", 1) +
                 "ldg 0\nldg 1\nleag 2\nop 102\nleag 2\nop 122\n",
             -1, 0, kCircleClass, 0},
        Case{"123 deletes a curve",
             kListOfThree + "ldg 5\npush 1\npush 3\npush 0\nleag 2\nop 106\nleag 2\nop 123\n", -1,
             0, kCurveClass, 0},
        Case{"124 deletes a plane", kListOfThree + "ldg 5\nleag 2\nop 105\nleag 2\nop 124\n", -1, 0,
             kPlaneClass, 0},
        Case{"127 releases a list for reuse", "leag 5\nop 109\nleag 5\nop 127\nleag 6\nop 109\n", 6,
             1, 0, 0},
        Case{"127 sets its variable to 0", "leag 5\nop 109\nleag 5\nop 127\n", 5, 0, 0, 0},
        Case{"128 keeps the pattern group",
             "push 3\npushr 0\npushr 0\npushr 0\npushr 45\npush 0\npushr 0\nop 128\n", 10, 3, 0, 0,
             kEmptyStack + 1},
        Case{"129 gives today's date", "leag 0\nleag 1\nleag 2\nop 129\n", -1, 0, 0, 0}));

TEST_F(KirnEntityRun, PointWithinAThousandthOfAnotherIsReusedWhenMergingIsOn) {
  Point_Switches.pointMerge = 1;
  Point_Switches.mergeTolerance = 1;  // thousandths of a unit
  // The points lie 0.0005 apart, inside the tolerance of 0.001, so opcode 100 puts the first
  // point's number in both globals and stores no second point.
  ASSERT_EQ(run("reserve 10\n" + point("10", "10", 0) + point("10.0005", "10", 1) + "end\n"), 1);
  EXPECT_EQ(cellInt(0), 1);
  EXPECT_EQ(cellInt(1), 1) << "the point within 0.001 is the first one";
  EXPECT_EQ(inUse(kPointClass), 1);
}

// A point number other than 0 makes opcode 111 move that point, where 0 stores a new one.
// Comparing the full set of places also shows that nothing stays behind at the origin.
TEST_F(KirnEntityRun, MovedPointTakesItsNewPlace) {
  ASSERT_EQ(
      run("reserve 10\n" + point("0", "0", 0) + "ldg 0\npushr 3\npushr 4\npushr 0\nop 111\nend\n"),
      1);
  EXPECT_EQ(pointsInUse(), (std::set<std::tuple<double, double, double>>{{3.0, 4.0, 0.0}}));
}

// The value goes on the stack before the address of the variable holding the list. The list takes
// 7 and 9 as plain integers, though no points with those numbers were made, and both 112 and 110
// add at the end.
TEST_F(KirnEntityRun, AppendedValuesAreTheListsInTheirOrder) {
  ASSERT_EQ(
      run("reserve 10\nleag 5\nop 109\npush 7\nleag 5\nop 112\npush 9\nleag 5\nop 110\nend\n"), 1);
  EXPECT_EQ(yv::kirn::listValues(cellInt(5)), (std::vector<int>{7, 9}));
  EXPECT_EQ(cellInt(5), 1) << "the handle is written back unchanged";
}

TEST_F(KirnEntityRun, ExhaustedListsEndTheRunWithTheirMessage) {
  // Global 1 counts the lists made until 109 refuses one.
  const std::string body =
      "reserve 3\ntop: leag 0\nop 109\nleag 1\nldg 1\npush 1\naddi\nsti\njump top\n";
  // The loop has no exit of its own. Global 1 goes up after 109 returns, so the refused call is
  // not counted and the total is exactly the limit. Global 0 is overwritten on each pass, but
  // without opcode 127 the earlier handles stay taken. The run still gives 1; the stop shows in
  // the message and in the pc.
  ASSERT_EQ(run(body), 1);
  EXPECT_EQ(cellInt(1), yv::program::kListHandleLimit);
  EXPECT_TRUE(shown(message(1361))) << allShown();
  EXPECT_EQ(Kirn_Machine.pc, -1);
}

TEST_F(KirnEntityRun, OneUndoTakesBackEverythingAProgramMade) {
  // The line and the plane both write their number to global 2, which does not matter here because
  // the test looks at counts, not at cells.
  ASSERT_EQ(run("reserve 10\n" + kListOfThree +
                "ldg 0\nldg 1\nleag 2\nop 101\nldg 5\nleag 2\nop 105\n" + "end\n"),
            1);
  ASSERT_EQ(inUse(kPointClass), 3);
  ASSERT_EQ(inUse(kLineClass), 1);
  ASSERT_EQ(inUse(kPlaneClass), 1);
  Undo_Steps(1);
  EXPECT_EQ(inUse(kPointClass), 0);
  EXPECT_EQ(inUse(kLineClass), 0);
  EXPECT_EQ(inUse(kPlaneClass), 0);
}

TEST_F(KirnEntityRun, UndoGivesBackWhatALaterProgramDeleted) {
  ASSERT_EQ(run("reserve 10\n" + kLine + "end\n"), 1);
  // Opcode 121 takes the address of a variable, so the line's number, 1, is stored in global 2
  // before the call.
  ASSERT_EQ(run("reserve 10\nleag 2\npush 1\nsti\nleag 2\nop 121\nend\n", "DELETE"), 1);
  ASSERT_EQ(inUse(kLineClass), 0);
  // One step back reaches the second run alone; the points and the line belong to the first run's
  // step and stay.
  Undo_Steps(1);
  EXPECT_EQ(inUse(kLineClass), 1) << "the delete is one step of its own";
  EXPECT_EQ(inUse(kPointClass), 2);
}

}  // namespace
}  // namespace yv::test
