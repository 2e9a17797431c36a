// Interrupt polling between the steps of long drawing work.
#include <gtest/gtest.h>

#include "graphics/pen_state.h"
#include "graphics/small_services.h"
#include "graphics/tests/input_fixture.h"
#include "output/print_view.h"

namespace {

using inputtest::InputTest;

// The word carries a request in, 0 or kDrainRequest, and the answer out, 1 for an interrupt.
int check(int word = 0) {
  Check_Interrupt(word);
  return word;
}

TEST_F(InputTest, RightButtonInterruptsAndTheInterruptLatches) {
  queue_locator_event(0, 1, 1);
  queue_locator_event(4, 2, 2);
  queue_locator_event(1, 3, 3);
  // The move is passed over and the 4 interrupts, which also drops the 1 queued behind it.
  EXPECT_EQ(check(), 1);
  EXPECT_EQ(yv::macroWord(yv::kMacroInterruptLatch), 1);
  EXPECT_EQ(peek_locator_event(), yv::kRingEmpty) << "the interrupt drops pending input";
  EXPECT_EQ(check(), 1) << "nothing pending, still latched";
  int kind = -1;
  Check_Interrupt_Kind(kind);
  EXPECT_EQ(kind, 1);
  // The latch stays at 1 until it is cleared here; before that, checks on an empty ring still
  // report the interrupt.
  yv::macroWord(yv::kMacroInterruptLatch) = 0;
  EXPECT_EQ(check(), 0);
}

struct PollCase {
  int code;
  int interrupt;
  int kind;
};

class PollCodes : public InputTest, public ::testing::WithParamInterface<PollCase> {};

TEST_P(PollCodes, WhichCodesInterrupt) {
  const PollCase& c = GetParam();
  queue_locator_event(c.code, 0, 0);
  EXPECT_EQ(check(), c.interrupt);
  // The first check may have set the latch, which would make the second answer 1 whatever code is
  // queued.
  yv::macroWord(yv::kMacroInterruptLatch) = 0;
  Clear_Input_Rings();
  queue_locator_event(c.code, 0, 0);
  int kind = -1;
  Check_Interrupt_Kind(kind);
  EXPECT_EQ(kind, c.kind);
}

// The cases sit at the edges of the interrupting range: 2 and 20 do not interrupt, 3 and 19 do.
// The kind is 1 exactly for the codes that interrupt.
INSTANTIATE_TEST_SUITE_P(Codes, PollCodes,
                         ::testing::Values(PollCase{0, 0, 0}, PollCase{1, 0, 2}, PollCase{2, 0, 4},
                                           PollCase{3, 1, 1}, PollCase{4, 1, 1}, PollCase{19, 1, 1},
                                           PollCase{20, 0, 2}, PollCase{41, 0, 2},
                                           PollCase{54, 0, 2}));

TEST_F(InputTest, LeftPressIsTakenAndTheDrainRequestDropsTheRest) {
  queue_locator_event(0, 1, 1);
  queue_locator_event(1, 2, 2);
  queue_locator_event(2, 3, 3);
  EXPECT_EQ(check(), 0);
  EXPECT_EQ(peek_locator_event(), 2)
      << "the press and the moves before it were taken, the rest stays";
  Clear_Input_Rings();
  queue_locator_event(1, 2, 2);
  queue_locator_event(2, 3, 3);
  EXPECT_EQ(check(yv::kDrainRequest), 0);
  EXPECT_EQ(peek_locator_event(), yv::kRingEmpty);
}

TEST_F(InputTest, SwitchedOffEchoImportAndPrinting) {
  int off = 1, on = 0;
  Set_Interrupt_Off(off);
  // This right press stays in the ring through all the checks below, so each 0 comes from the
  // setting under test and not from a lack of input.
  queue_locator_event(4, 0, 0);
  EXPECT_EQ(check(), 0);
  EXPECT_EQ(peek_locator_event(), 4) << "left in the ring";
  Set_Interrupt_Off(on);

  Pen_State.highlightMode = 1;
  EXPECT_EQ(check(), 0);
  Pen_State.highlightMode = 0;
  set_import_mode(1);
  EXPECT_EQ(check(), 0);
  set_import_mode(0);

  Print_View_Common.printerOutput = 1;
  EXPECT_EQ(check(), 0) << "while printing the abort flag answers";
  Print_View_Common.printAbort = 1;
  EXPECT_EQ(check(), 1);
  EXPECT_EQ(peek_locator_event(), 4) << "whatever the locator holds";
  // Puts the printing record back to its initial state, so that no later check is answered by the
  // abort flag.
  Print_View_Common = Print_View_Common_Record{};
}

}  // namespace
