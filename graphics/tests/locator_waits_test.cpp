// Redraw timing, the button stopwatch, toolbox hiding and the blank wait.
#include <gtest/gtest.h>

#include "graphics/tests/input_fixture.h"

namespace {

using inputtest::InputTest;

// Each timed redraw lasts the next duration of the list.
int g_duration = 0;
// Every second reading first moves the fake time on by g_duration, so two readings taken around a
// redraw differ by exactly that. The count is static and carries over from one redraw to the next,
// so the pairing holds only while a redraw takes an even number of readings.
std::int64_t timedClock() {
  static int readings = 0;
  if (++readings % 2 == 0) inputtest::fakeNow() += g_duration;
  return inputtest::fakeNow();
}

int timedRedraw(int hundredths) {
  g_duration = hundredths;
  yv::useTimingClock(timedClock);
  int mode = 0;
  redraw_timed(mode);
  // The plain fake clock goes back in, so that later readings no longer advance the time.
  yv::useTimingClock(inputtest::fakeClock);
  return redraw_is_fast();
}

TEST_F(InputTest, RedrawIsFastBelowTheLimit) {
  EXPECT_EQ(redraw_is_fast(), 1) << "before the first timed redraw";
  // The limit in force here is 200 hundredths and is exclusive: 199 is still fast, 200 is not.
  EXPECT_EQ(timedRedraw(199), 1);
  EXPECT_EQ(last_redraw_time(), 199);
  EXPECT_EQ(timedRedraw(200), 0);
  forget_redraw_time();
  EXPECT_EQ(redraw_is_fast(), 1) << "a cleared drawing";
  set_auto_redraw_time(0.004);
  EXPECT_EQ(timedRedraw(0), 0) << "a limit of 0 hundredths: nothing is fast";
}

TEST_F(InputTest, ButtonStopwatch) {
  int start = 0, elapsed = -1;
  // A first argument of 0 starts the watch and gives 0 elapsed; 1 reads the time since that start.
  Button_Stopwatch(start, elapsed);
  EXPECT_EQ(elapsed, 0);
  inputtest::fakeNow() += 37;
  int read = 1;
  Button_Stopwatch(read, elapsed);
  EXPECT_EQ(elapsed, 37);
}

TEST_F(InputTest, NestedHidingStepKeepsTheStepMode) {
  View_Mode.hiding.mode = yv::hiding::kStepRunning;
  toolbox_hiding_mode(1);
  EXPECT_EQ(View_Mode.hiding.mode, yv::hiding::kStepRunning);
  View_Mode.hiding.mode = 0;
  toolbox_hiding_mode(1);
  EXPECT_EQ(View_Mode.hiding.mode, 1);
  EXPECT_EQ(toolbox_hiding_active(), 1);
  // The suspend flag overrides the mode: with it set, hiding counts as inactive although mode 1
  // was asked for.
  View_Mode.hiding.suspend = 1;
  EXPECT_EQ(toolbox_hiding_active(), 0);
  View_Mode.hiding.suspend = 0;
  View_Mode.hiding.mode = yv::hiding::kLocked;
  toolbox_hiding_mode(0);
  EXPECT_EQ(View_Mode.hiding.mode, yv::hiding::kLocked) << "locked";
  toolbox_hiding_mode(yv::hiding::kReset);
  EXPECT_EQ(View_Mode.hiding.mode, yv::hiding::kNormal) << "unlocked";
}

TEST_F(InputTest, RestoreAfterMinusOneTakesOnly11And111) {
  int code = -1;
  toolbox_hiding_restore(code);
  EXPECT_EQ(View_Mode.hiding.mode, yv::hiding::kStepRunning);
  int two = 2;
  // While the step set by -1 runs, a 2 changes nothing and asks for no refresh. Once 11 has ended
  // the step, the same 2 does set pendingRefresh.
  toolbox_hiding_restore(two);
  EXPECT_EQ(View_Mode.hiding.mode, yv::hiding::kStepRunning) << "ignored";
  EXPECT_EQ(View_Mode.hiding.pendingRefresh, 0);
  int eleven = 11;
  toolbox_hiding_restore(eleven);
  EXPECT_EQ(View_Mode.hiding.mode, 0);
  EXPECT_EQ(View_Mode.hiding.lastRestore, 11);
  toolbox_hiding_restore(two);
  EXPECT_EQ(View_Mode.hiding.pendingRefresh, 1);
}

TEST_F(InputTest, HidingLevelTwoIgnoresAllButNegativeLevels) {
  int two = 2, one = 1, minus = -1;
  set_toolbox_hiding(two);
  set_toolbox_hiding(one);
  EXPECT_EQ(View_Mode.hiding.level, 2);
  set_toolbox_hiding(minus);
  EXPECT_EQ(View_Mode.hiding.level, -1);
}

TEST_F(InputTest, WaitForSpaceTakesKeysUntilABlank) {
  for (char c : std::string("ab c")) put_key(c);
  // The wait takes 'a', 'b' and the blank itself, and leaves 'c' for the next reader.
  EXPECT_EQ(wait_for_space(), 0);
  EXPECT_EQ(next_key(), 'c');
  // Typed later: the wait blocks in the queue until the timer's key comes.
  pl::setTimer(pl::kNoWindow, 0, 200,
               [](pl::Window, std::uint32_t, std::uintptr_t id, std::uint32_t) {
                 // The timer would repeat every 200 milliseconds, and a second blank could still
                 // be queued when peek_key looks.
                 pl::killTimer(pl::kNoWindow, id);
                 put_key(' ');
               });
  EXPECT_EQ(wait_for_space(), 0);
  EXPECT_EQ(peek_key(), 0);
}

}  // namespace
