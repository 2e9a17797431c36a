/*
 * Runs short listings that break one rule of the machine and checks what the run leaves behind.
 * The table's bodies go through one parameterised test, which sets them between two stores to the
 * same cell, so that cell tells whether the run got past the fault. Further tests look at the call
 * sites in the dump, at the drawing and at a string pool already at its limit. Results are read
 * from global machine state that a later run overwrites, so the checks on one run come before the
 * next run starts.
 */
#include <string>

#include "console/drawing_counts.h"
#include "database/point_operations.h"
#include "database/point_store.h"
#include "database/tests/drawing_state_reset.h"
#include "kirn/kirn_messages.h"
#include "kirn/kirn_running.h"
#include "kirn/tests/kirn_run.h"

namespace yv::test {
namespace {

struct FaultCase {
  const char* what;
  const char* body;  // after the globals are reserved
  int message;
  // Ends with its semicolon, because the test adds " indpc=" straight after it when it searches
  // what was shown.
  const char* text;
};

class Faults : public KirnRun, public ::testing::WithParamInterface<FaultCase> {};

// A fault shows its message and the fault text with the instruction, writes
// ST.DUM and ends the run; the program goes on and the run after it works.
TEST_P(Faults, EndOnlyTheRunWithTheReportAndTheDump) {
  const FaultCase& c = GetParam();
  // Cell 5 gets 1 before the body and would get 2 after it, so a final 1 proves that the run
  // stopped in between. The body starts with just the 10 reserved cells on the stack.
  const std::string listing =
      std::string("reserve 10\nleag 5\npush 1\nsti\n") + c.body + "leag 5\npush 2\nsti\nend\n";
  // A run that faults still returns 1 here, so the return value cannot tell a fault from a normal
  // end.
  ASSERT_EQ(run(listing), 1);
  EXPECT_TRUE(shown(message(c.message))) << c.what << "\n" << allShown();
  EXPECT_TRUE(shown(std::string(c.text) + " indpc=")) << c.what << "\n" << allShown();
  EXPECT_TRUE(dumpWritten()) << c.what;
  EXPECT_EQ(Kirn_Machine.pc, -1);
  EXPECT_EQ(cellInt(5), 1) << c.what << ": the instructions after the fault did not run";
  EXPECT_EQ(Kirn_Run_State.running, 'F');
  EXPECT_EQ(run("reserve 10\nleag 0\npush 3\nsti\nend\n", "NEXT"), 1) << "the next run works";
  EXPECT_EQ(cellInt(0), 3);
}

// The values sit just past a limit: -2147483647 - 2 is one below the smallest 32-bit integer, and
// 65536 * 65536 is 2^32. exp(700) is about 1e304, so dividing it by 1e-30 passes the largest
// double. The divisor 1e-7 is not zero but counts as zero for a point. "reserve -11" gives back
// one cell more than was reserved, while "reserve -10" empties the stack exactly and leaves the
// fault to the pop in jumpf. Several cases share message 1359, so the fault text is what tells
// them apart.
INSTANTIATE_TEST_SUITE_P(
    Table, Faults,
    ::testing::Values(
        FaultCase{"add overflow", "push 2147483647\npush 1\naddi\n", 1359,
                  "Integer Overflow (Add);"},
        FaultCase{"subtract overflow", "push -2147483647\npush 2\nsubi\n", 1359,
                  "Integer Overflow (Subtract);"},
        FaultCase{"multiply overflow", "push 65536\npush 65536\nmuli\n", 1359,
                  "Integer Overflow (Multiply);"},
        FaultCase{"divide by zero", "push 5\npush 0\ndivi\n", 1359, "Integer Divide By 0;"},
        FaultCase{"remainder by zero", "push 7\npush 0\nop 235 0\n", 1359, "Integer Divide By 0;"},
        FaultCase{"most negative over -1", "push -2147483648\npush -1\ndivi\n", 1359,
                  "Integer Overflow (Divide);"},
        FaultCase{"negate the most negative", "push -2147483648\nnegi\n", 1359,
                  "Integer Overflow (Negate);"},
        FaultCase{"real divide by zero", "pushr 1\npushr 0\ndivr\n", 1360, "Real Divide By 0;"},
        FaultCase{"real quotient not finite", "pushr 700\nexp\npushr 1e-30\ndivr\n", 4221,
                  "Real Divide Overflow;"},
        FaultCase{"point divided by 1e-7", "pushr 1\npushr 1\npushr 1\npushr 1e-7\ndivp\n", 1360,
                  "Real Scalar Divid By 0 for point;"},
        FaultCase{"square root of -4", "pushr -4\nsqrt\n", 4217, "Square Root Of Negative;"},
        FaultCase{"logarithm of 0", "pushr 0\nlog\n", 4218, "Logarithm Of 0 Or Negative;"},
        FaultCase{"logarithm of -1", "pushr -1\nlog\n", 4218, "Logarithm Of 0 Or Negative;"},
        FaultCase{"index -1", "push -1\nbounds 10\n", 4216, "Index Out Of Range;"},
        FaultCase{"index 10 of 10", "push 10\nbounds 10\n", 4216, "Index Out Of Range;"},
        FaultCase{"real beyond integers", "pushr 3e9\nrtoi\n", 4219, "Real To Integer Overflow;"},
        FaultCase{"cell beyond the bound", "push 5000000\npush 1\nsti\n", 4214,
                  "Cell Number Out Of Range;"},
        FaultCase{"negative cell", "ldg -3\n", 4214, "Cell Number Out Of Range;"},
        FaultCase{"stack beyond the bound", "reserve 4194300\npush 1\npush 2\npush 3\npush 4\n",
                  4215, "Stack Out Of Range;"},
        FaultCase{"stack below empty", "reserve -11\n", 4215, "Stack Out Of Range;"},
        FaultCase{"pop of an empty stack", "reserve -10\njumpf 0\n", 4215, "Stack Out Of Range;"}));

// Counted from 0, the calls are instructions 1 and 3 and divi is 7. The dump lines start with the
// number after each of them: 8, 4 and 2. The first call stands before any .proc, hence
// "(undefined)".
TEST_F(KirnRun, FaultDumpNamesTheProceduresOfTheCallSites) {
  const std::string listing =
      "reserve 10\ncall outer\nend\n"
      ".proc OUTER\nouter: call inner\nret\n"
      ".proc INNER\ninner: push 1\npush 0\ndivi\nret\n"
      ".proc TAIL\nend\n";
  ASSERT_EQ(run(listing), 1);
  const std::string d = dump();
  // Newest first: the faulting instruction, then the two call sites.
  EXPECT_EQ(d.substr(0, d.find('\n')), "8 5 INNER") << d;
  EXPECT_NE(d.find("\n4 0 OUTER\n"), std::string::npos) << d;
  EXPECT_NE(d.find("\n2 0 (undefined)\n"), std::string::npos) << d;
}

TEST_F(KirnRun, FaultLeavesTheDrawingAlone) {
  clearDrawingState();
  double x = 3, y = 4;
  int number = 0;
  Store_Point(x, y, 5, number, -0.001);
  ASSERT_GT(number, 0);
  int first = 0, last = 0;
  // The highest number in use is taken before and after the run; a point added by the faulting run
  // would raise it.
  Kind_Number_Range(1, first, last);
  ASSERT_EQ(run("reserve 10\npush 1\npush 0\ndivi\nend\n"), 1);
  int firstAfter = 0, lastAfter = 0;
  Kind_Number_Range(1, firstAfter, lastAfter);
  EXPECT_EQ(lastAfter, last);
  double px = 0, py = 0, pz = 0;
  Get_Point_Xyz(number, px, py, pz);
  EXPECT_EQ(px, 3);
  EXPECT_EQ(py, 4);
  EXPECT_EQ(pz, 5);
}

}  // namespace
}  // namespace yv::test

namespace yv::test {
namespace {

// A pool at its bound: the run that would pass it faults, and the strings
// made before keep their numbers.
TEST_F(KirnRun, AFullStringPoolFaultsTheRun) {
  const std::string name = program("POOL",
                                   ".string S \"TEXT\"\nreserve 10\n"
                                   "leag 0\npush S\nsts\nleag 5\npush 1\nsti\nend\n");
  // The first run copies S into the pool as string 1 and leaves 1 in cells 0 and 5.
  ASSERT_EQ(Load_Run_Kirn(name), 1);
  ASSERT_EQ(cellInt(0), 1);
  Program_Slot& slot = Program_Slot_Tables.slots[Program_Slot_Tables.currentSlot];
  // The count is set to the limit by hand instead of filling the pool, so the next copy of a
  // string is the one that does not fit.
  slot.cellCount = yv::kirn::kPoolCellLimit;
  // Clears the 1 left by the first run; otherwise cell 5 could not show that the second run
  // stopped at sts.
  Put_Cell_Int(5, 0);
  ASSERT_EQ(Load_Run_Kirn(name), 1);
  EXPECT_TRUE(shown(message(yv::kirn::kPoolFullMessage))) << allShown();
  EXPECT_TRUE(shown("String Pool Full; indpc=")) << allShown();
  EXPECT_TRUE(dumpWritten());
  EXPECT_EQ(cellInt(5), 0) << "the run ended at the fault";
  EXPECT_EQ(cellInt(0), 1) << "the number of the earlier copy stays";
  std::string text;
  int length = 0;
  Kirn_Get_String(1, text, 512, length);
  // The text read back includes the zero byte that ends it in the pool.
  EXPECT_EQ(text, std::string("TEXT") + '\0');
}

}  // namespace
}  // namespace yv::test
