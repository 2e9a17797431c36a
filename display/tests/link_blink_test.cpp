// The blinking of hot-link marks: the start with its plain picture and
// timer, the ticks of the cycle through the drawing window's timer on the
// virtual clock, ticks while the blinking is off, the stop that brings the
// marked picture back, the stop and restart around a redraw, a timer that
// cannot start, and every command start stopping it.
#include <gtest/gtest.h>

#include "bridge/timers.h"
#include "database/tests/scripted_picks.h"
#include "display/link_blink.h"
#include "display/regeneration.h"
#include "display/view_commands.h"
#include "graphics/device_records.h"
#include "links/command_start.h"

namespace {

using namespace yv::link_blink;
using namespace yv::test;

class LinkBlink : public ScriptedPickTest {
 protected:
  void SetUp() override {
    ScriptedPickTest::SetUp();
    Regeneration_State.blinkOn = Regeneration_State.blinkReady = 0;
    Regeneration_State.blinkShown = 0;
    Regeneration_State.blinkTick = 0;
  }
  void TearDown() override {
    Cancel_View_Timer(1);
    ScriptedPickTest::TearDown();
  }
  static const Regeneration_State_Record& st() { return Regeneration_State; }
  // Lets the virtual clock run for the ticks of timer 2.
  void runTicks(int ticks) {
    for (int i = 0; i < ticks; ++i) {
      pl::test::advanceClock(100);
      drainMessages();
    }
  }
  static void drainMessages() { inputtest::drainMessages(); }
  // The interval of the blink timer on the drawing window, when it runs.
  static std::optional<unsigned> timerRuns() { return tmTimerInterval(kTimer); }
};

TEST_F(LinkBlink, AStartPreparesThePlainPictureAndRunsTheTimer) {
  Transition_Image_Step(kStart);
  EXPECT_EQ(st().blinkOn, 1);
  EXPECT_EQ(st().blinkReady, 1);
  EXPECT_EQ(st().blinkShown, 0);
  EXPECT_EQ(st().blinkTick, 1);
  EXPECT_EQ(st().overlayKind, 0);
  EXPECT_EQ(timerRuns(), kTenths * 100u);
}

TEST_F(LinkBlink, TheCycleHidesTheMarksFromTickSevenToElevenAndWrapsAtNineteen) {
  Transition_Image_Step(kStart);
  struct Case {
    int ticks;  // further ticks of the timer
    int shown, counter;
  };
  const Case cases[] = {{5, 0, 6},  {1, 0, 7}, {1, 1, 8}, {3, 1, 11}, {1, 0, 12},
                        {7, 0, 19}, {1, 0, 1}, {6, 0, 7}, {1, 1, 8}};
  for (const Case& c : cases) {
    runTicks(c.ticks);
    EXPECT_EQ(st().blinkShown, c.shown) << "at " << c.counter;
    EXPECT_EQ(st().blinkTick, c.counter);
  }
}

TEST_F(LinkBlink, TicksWhileTheBlinkingIsOffOnlyCountAndWrap) {
  Regeneration_State.blinkReady = 1;
  Regeneration_State.blinkTick = 1;
  for (int i = 0; i < 25; ++i) Transition_Image_Step(kTick);
  EXPECT_EQ(st().blinkShown, 0);
  EXPECT_EQ(st().blinkTick, 7);
}

TEST_F(LinkBlink, AStopWhileThePlainPictureShowsBringsTheMarkedOneBack) {
  struct Case {
    const char* what;
    int code;
  };
  const Case cases[] = {{"stop", kStopAgain}, {"stop for a redraw", kStop}, {"19", kStopOther}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Transition_Image_Step(kStart);
    runTicks(7);
    ASSERT_EQ(st().blinkShown, 1);
    Transition_Image_Step(c.code);
    EXPECT_EQ(st().blinkOn, 0);
    EXPECT_EQ(st().blinkReady, 0);
    EXPECT_EQ(st().blinkShown, 0);
    EXPECT_FALSE(timerRuns());
    // No more ticks come.
    const int counter = st().blinkTick;
    runTicks(3);
    EXPECT_EQ(st().blinkTick, counter);
  }
}

TEST_F(LinkBlink, ARedrawStopsTheBlinkAndRestartsItAfterwards) {
  Transition_Image_Step(kStart);
  runTicks(4);
  Transition_Image_Step(kStop);
  EXPECT_EQ(st().blinkOn, 0);
  Transition_Image_Step(kRestart);
  EXPECT_EQ(st().blinkOn, 1);
  EXPECT_EQ(st().blinkReady, 1);
  EXPECT_EQ(st().blinkTick, 1) << "the cycle starts again";
  EXPECT_TRUE(timerRuns());
}

TEST_F(LinkBlink, ATimerThatCannotStartLeavesTheBlinkingOffAndSaysSo) {
  const auto saved = Device_State.window;
  Device_State.window = 0;
  Transition_Image_Step(kStart);
  Device_State.window = saved;
  EXPECT_EQ(st().blinkOn, 0);
  EXPECT_EQ(timesShown(kNoTimerMessage), 1);
}

TEST_F(LinkBlink, EveryCommandStartStopsIt) {
  Transition_Image_Step(kStart);
  int code = 12;
  Begin_Command(code);
  EXPECT_EQ(st().blinkOn, 0);
  EXPECT_EQ(st().blinkReady, 0);
  EXPECT_FALSE(timerRuns());
}

}  // namespace
