// The stacks through which one KIRN program starts another: what a push
// keeps, what a pop gives, and the end of the chain when a stack is full.
#include <gtest/gtest.h>

#include "console/tests/console_fixture.h"
#include "database/program_tables.h"
#include "kirn/machine.h"
#include "kirn/program_chain.h"
#include "kirn/program_loader.h"

namespace {
using namespace yv::kirn;

// Drives the two stacks of Kirn_Chain, one of programs by name and argument text, one of suspended
// runs, through the global records Kirn_Loader, Kirn_Machine and Program_Slot_Tables. A push takes
// no arguments and saves what those records hold, so a test fills them first. A program pop
// answers through its parameters, while a resume writes the saved run back into the globals. The
// limits are reached by resizing the stacks directly, without going through the pushes.
class KirnChain : public yv::test::ConsoleTest {};

TEST_F(KirnChain, ProgramsComeBackInTheReverseOrderAndAnEmptyStackGivesBlanks) {
  for (const char* name : {"FIRST", "SECOND"}) {
    Kirn_Loader.programName = name;
    Kirn_Loader.argumentText = std::string(" args of ") + name;
    ASSERT_TRUE(Kirn_Push_Program());
  }
  std::string arguments, name;
  Kirn_Pop_Program(arguments, name);
  EXPECT_EQ(name, "SECOND");
  EXPECT_EQ(arguments, " args of SECOND");
  Kirn_Pop_Program(arguments, name);
  EXPECT_EQ(name, "FIRST");
  // The third pop follows two pushes. Both strings still hold the values of FIRST, so the blanks
  // show that a pop on an empty stack writes its outputs.
  Kirn_Pop_Program(arguments, name);
  EXPECT_EQ(name, "");
  EXPECT_EQ(arguments, "");
  EXPECT_TRUE(Kirn_Chain.programStack.empty());
}

TEST_F(KirnChain, ASuspendedRunIsResumedWithItsRegisters) {
  Program_Slot_Tables.currentSlot = 7;
  Kirn_Machine.modeWord = 3;
  // With no jump made, the push records pc + 1: 19 gives 20, and the resumed run does not repeat
  // instruction 19.
  Kirn_Machine.jumped = 0;
  Kirn_Machine.sp = 41;
  Kirn_Machine.pc = 19;
  Kirn_Machine.fp = 30;
  ASSERT_TRUE(Kirn_Push_Run());
  ASSERT_EQ(Kirn_Chain.runStack.size(), 1u);
  EXPECT_EQ(Kirn_Chain.runStack.back().state, kRunSuspended);
  EXPECT_EQ(Kirn_Chain.runStack.back().resumePc, 20) << "the instruction after the one that ran";

  // The slot and the registers are overwritten so that the values checked after the resume can
  // only come from the saved run.
  Program_Slot_Tables.currentSlot = 2;
  Kirn_Machine = Kirn_Machine_Record{};
  Kirn_Resume_Run();
  EXPECT_EQ(Program_Slot_Tables.currentSlot, 7);
  EXPECT_EQ(Kirn_Machine.modeWord, 3);
  EXPECT_EQ(Kirn_Machine.sp, 41);
  EXPECT_EQ(Kirn_Machine.pc, 20);
  EXPECT_EQ(Kirn_Machine.fp, 30);
  EXPECT_TRUE(Kirn_Chain.runStack.empty());
  Kirn_Resume_Run();  // nothing to resume: nothing changes
  EXPECT_EQ(Kirn_Machine.pc, 20);
}

// A full stack used to overwrite its top entry: now the push is refused,
// the top stays, and the chain ends with a message.
TEST_F(KirnChain, APushOnAFullStackEndsTheChainAndKeepsTheTop) {
  // Plain function pointers suffice because the lambdas capture nothing and reach the global
  // stacks. The top entry is compared as text, so a program name and a slot number go through one
  // check.
  const struct {
    const char* what;
    int message;
    bool (*push)();
    std::size_t (*depth)();
    void (*fill)();
    std::string (*top)();
    const char* expectedTop;
  } cases[] = {
      {"programs", kProgramStackFull, Kirn_Push_Program,
       [] { return Kirn_Chain.programStack.size(); },
       [] {
         Kirn_Chain.programStack.resize(kProgramStackLimit);
         Kirn_Chain.programStack.back().programName = "TOP";
       },
       [] { return Kirn_Chain.programStack.back().programName; }, "TOP"},
      {"runs", kRunStackFull, Kirn_Push_Run, [] { return Kirn_Chain.runStack.size(); },
       [] {
         Kirn_Chain.runStack.resize(kRunStackLimit);
         Kirn_Chain.runStack.back().slot = 99;
       },
       [] { return std::to_string(Kirn_Chain.runStack.back().slot); }, "99"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The row before leaves a full stack, a raised stopChain and its message behind; all are
    // cleared so that each row shows its own effect.
    Kirn_Reset_Chain();
    Kirn_Loader.stopChain = 0;
    yv::clearTextWindowLines();
    c.fill();
    const std::size_t full = c.depth();
    Kirn_Loader.programName = "NEW";
    EXPECT_FALSE(c.push());
    EXPECT_EQ(c.depth(), full);
    EXPECT_EQ(Kirn_Loader.stopChain, 1);
    EXPECT_EQ(c.top(), c.expectedTop);
    EXPECT_TRUE(textWindowHas(yv::messageUsed(c.message)));
  }
}

TEST_F(KirnChain, ResetEmptiesBothStacksAndShowsTheBannerAgain) {
  Kirn_Chain.programStack.resize(3);
  Kirn_Chain.runStack.resize(2);
  // Both flags start opposite to what the reset must give: quitChain falls from 1 to 0, bannerFlag
  // rises from 0 to 1.
  Kirn_Chain.quitChain = 1;
  Kirn_Loader.bannerFlag = 0;
  Kirn_Reset_Chain();
  EXPECT_TRUE(Kirn_Chain.programStack.empty());
  EXPECT_TRUE(Kirn_Chain.runStack.empty());
  EXPECT_EQ(Kirn_Chain.quitChain, 0);
  EXPECT_EQ(Kirn_Loader.bannerFlag, 1);
}

}  // namespace
