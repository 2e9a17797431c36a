// The key prompts of the animation loops: the button answers "Stop?" and the
// step prompt (the press already in the drawing window's ring, as the
// window queues it); an interrupt asks whether to stop and is forgotten when
// the user goes on.
#include <gtest/gtest.h>

#include "console/macro_state.h"
#include "graphics/input_state.h"
#include "graphics/interrupt_polling.h"
#include "graphics/tests/headless_drawing.h"
#include "solids/animation_keys.h"

namespace {

using yv::test::Headless_Drawing;

class AnimationKeys : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(drawing_.open()); }
  void TearDown() override { drawing_.close(); }
  Headless_Drawing drawing_;
};

TEST_F(AnimationKeys, TheButtonsAnswerTheStepPromptAndTheStopQuestion) {
  // Locator codes: 1 the left button, 2 the middle one, 3 the right one;
  // 0 a wait that ended with no press.
  struct Case {
    int code, step, stop;
  } cases[] = {{1, 0, 0}, {2, -1, 0}, {3, 1, 1}, {7, 1, 1}, {0, 0, 0}};
  for (const Case& c : cases) {
    if (c.code != 0) queue_locator_event(c.code, 20, 20);
    int step = 9;
    Wait_Key_Step(step);
    EXPECT_EQ(step, c.step) << "code " << c.code;
    if (c.code != 0) queue_locator_event(c.code, 20, 20);
    int stop = 9;
    Wait_Key_Prompt(stop);
    EXPECT_EQ(stop, c.stop) << "code " << c.code;
  }
}

TEST_F(AnimationKeys, NoInterruptGoesOnWithoutAsking) {
  int off = 1;
  Set_Interrupt_Off(off);
  queue_locator_event(1, 20, 20);  // a press, not an interrupt
  int result = 9;
  Check_Key_Interrupt(result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(yv::macroWord(yv::kMacroInterruptsOff), 1) << "interrupts are left as they were";
}

// A latched interrupt asks; going on forgets it so that the next poll does
// not ask again.
TEST_F(AnimationKeys, AnInterruptAsksAndGoingOnForgetsIt) {
  yv::macroWord(yv::kMacroInterruptLatch) = 1;
  int result = 9;
  Check_Key_Interrupt(result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(yv::macroWord(yv::kMacroInterruptLatch), 0);

  Check_Key_Interrupt(result);
  EXPECT_EQ(result, 0) << "asked once only";
}

}  // namespace
