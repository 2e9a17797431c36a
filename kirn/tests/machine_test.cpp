#include <string>

#include "console/macro_state.h"
#include "graphics/interrupt_polling.h"
#include "kirn/kirn_messages.h"
#include "kirn/opcode_groups.h"
#include "kirn/program_chain.h"
#include "kirn/tests/kirn_run.h"

namespace yv::test {
namespace {

using Machine = KirnRun;

std::string ends(int n) {
  std::string text;
  for (int i = 0; i < n; ++i) text += "end\n";
  return text;
}

// A suspended run resumes where it stopped, with its stack and frame; a call
// there builds the frame and a return with arguments takes it down again.
TEST_F(Machine, ResumedRunCallsAndReturnsWithItsFrame) {
  const std::string listing = ends(20) + "call 100\nend\n" + ends(78) +
                              "leag 0\nldl 0\nsti\n"   // the caller's frame base
                              "leag 1\nldl 1\nsti\n"   // the return instruction
                              "leag 2\nleal 0\nsti\n"  // the frame base itself
                              "ret 2\n";
  const std::string name = program("FRAMES", listing);
  Kirn_Suspended_Run run;
  run.sp = 9;
  run.fp = 4;
  run.resumePc = 20;
  run.state = yv::kirn::kRunToResume;
  Kirn_Chain.runStack.push_back(run);
  ASSERT_EQ(Load_Run_Kirn(name), 1);
  EXPECT_TRUE(Kirn_Chain.runStack.empty()) << "the resumed entry is taken off";
  EXPECT_EQ(cellInt(10), 4);
  EXPECT_EQ(cellInt(11), 21);
  EXPECT_EQ(cellInt(0), 4);
  EXPECT_EQ(cellInt(1), 21);
  EXPECT_EQ(cellInt(2), 10);
  EXPECT_EQ(Kirn_Machine.fp, 4);
  EXPECT_EQ(Kirn_Machine.sp, 7);
  EXPECT_EQ(Kirn_Machine.fetchIndex, 22) << "the run ended at instruction 21";
}

// Opcode 7 reads its operand's 32 bits as a single-precision real.
TEST_F(Machine, OpcodeSevenWidensTheOperandsBits) {
  write("REAL.Y2X", "0\n        1\n\n          0\n7 1065353216\n7 -1082130432\n40 0\n");
  ASSERT_EQ(Load_Run_Kirn((folder / "REAL").string()), 1);
  EXPECT_EQ(cellReal(0), 1.0);
  EXPECT_EQ(cellReal(1), -1.0);
}

TEST_F(Machine, RunningPastTheLastInstructionEndsTheRun) {
  ASSERT_EQ(run("push 1\npush 2\n"), 1);
  EXPECT_TRUE(shown(message(yv::kirn::kRanPastEndMessage))) << allShown();
  EXPECT_EQ(Kirn_Machine.pc, -1);
  EXPECT_EQ(Kirn_Machine.sp, 1);
  EXPECT_FALSE(dumpWritten()) << "not a fault";
}

TEST_F(Machine, AnInterruptEndsAnEndlessLoop) {
  macroWord(kMacroInterruptLatch) = 1;  // what Esc leaves for the polls
  ASSERT_EQ(run("push 0\nagain: jump again\n"), 1);
  EXPECT_TRUE(shown(message(yv::kirn::kInterruptedMessage))) << allShown();
  EXPECT_EQ(Kirn_Machine.pc, -1);
}

// Every group of opcodes has its handler now: the one that reports an
// opcode not built is called as a handler calls it, in a run.
TEST_F(Machine, AnOpcodeOfAGroupNotBuiltEndsTheRunNamingIt) {
  ASSERT_EQ(run("reserve 10\nleag 0\npush 1\nsti\nend\n"), 1);
  Kirn_Machine.opcode = 450;
  Kirn_Machine.fetchIndex = 5;
  Kirn_Machine.pc = 4;
  Kirn_Machine.jumped = 0;
  Kirn_Opcode_Not_Built();
  EXPECT_TRUE(shown(message(yv::kirn::kUnbuiltOpcodeMessage))) << allShown();
  EXPECT_TRUE(shown("450")) << allShown();
  EXPECT_EQ(Kirn_Machine.pc, -1) << "the run ends";
  EXPECT_EQ(Kirn_Machine.jumped, 1);
  EXPECT_FALSE(dumpWritten());
}

TEST_F(Machine, StopOpcodeShowsTheInstructionBefore) {
  ASSERT_EQ(run("push 0\npush 0\nstop\npush 0\n"), 1);
  EXPECT_TRUE(shown(message(1357))) << allShown();
  EXPECT_EQ(Kirn_Machine.sp, 1);
}

TEST_F(Machine, JumpBackOneRepeatsTheInstruction) {
  // jump -1 continues at itself: with a budget the loop ends quietly.
  Kirn_Machine.budget = 1000;
  ASSERT_EQ(run("push 0\nop 37 -1\n"), 1);
  Kirn_Machine.budget = 0;
  EXPECT_EQ(Kirn_Machine.pc, 1);
  EXPECT_EQ(Kirn_Machine.sp, 0);
}

TEST_F(Machine, TheTraceRingKeepsTheNewest99CallSites) {
  // 150 nested calls, then a fault: the dump holds the 99 newest entries,
  // the fault's first.
  ASSERT_EQ(run("reserve 10\nleag 0\npush 150\nsti\n"
                "down: ldg 0\njumpf bottom\nleag 0\nldg 0\npush 1\nsubi\nsti\ncall down\nret\n"
                "bottom: push 1\npush 0\ndivi\nend\n"),
            1);
  const std::string d = dump();
  int lines = 0;
  for (char c : d) lines += c == '\n';
  EXPECT_EQ(lines, 99) << d;
  EXPECT_EQ(d.substr(0, d.find(' ')), "16") << d;
}

}  // namespace
}  // namespace yv::test
