// The timers of the drawing window: which runs, at what interval.
#include "bridge/timers.h"

#include <gtest/gtest.h>

#include "bridge/startup_services.h"
#include "graphics/device_records.h"
#include "platform/window/test.h"
#include "platform/window/window.h"

namespace {

// Gives each test a popup window and makes it the drawing window, since the tm functions take
// their window from Device_State and refuse to start a timer when it is 0.
class Timers : public ::testing::Test {
 protected:
  void SetUp() override {
    pl::test::reset();
    pl::WindowClass wc;
    wc.name = "timertest";
    wc.proc = pl::defaultWindowProc;
    ASSERT_TRUE(pl::registerClass(wc));
    pl::CreateParams p;
    p.className = "timertest";
    p.style = pl::ws::popup;
    p.width = p.height = 50;
    window = pl::createWindow(p);
    ASSERT_NE(window, pl::kNoWindow);
    saved = Device_State.window;
    Device_State.window = static_cast<std::uint32_t>(window);
  }
  void TearDown() override {
    // A test body may leave the window at 0 or the timer 3 interval at 3000; both outlive the
    // fixture, so they go back here.
    Device_State.window = saved;
    yv::setTimer3Interval(300);
    pl::test::reset();
  }
  std::optional<unsigned> interval(int timer) const { return pl::timerInterval(window, timer); }
  pl::Window window = pl::kNoWindow;
  std::uint32_t saved = 0;
};

// Fits a function with a status to the one-argument pointer in the case table; the status is
// dropped because the table checks the interval.
void setTimer4(int tenths) {
  int status = 0;
  tmSetTimer(4, tenths, status);
}
void startTimer1(int tenths) {
  int status = 0;
  tmStartTimer1(tenths, status);
}
void startTimer5(int) { tmStartTimer5(); }

TEST_F(Timers, PeriodsAreClampedToEachTimersRange) {
  // Periods below, above and inside a range: timer 6 at 1000 is held to 650 hundredths, so 6500
  // ms, while 45 gives 450. Timer 5 ignores its period.
  struct Case {
    void (*start)(int period);
    int timer, period;
    unsigned milliseconds;
  } cases[] = {
      {setTimer4, 4, 0, 100},    {setTimer4, 4, 20000, 1000000}, {setTimer4, 4, 25, 2500},
      {startTimer1, 1, 0, 100},  {startTimer1, 1, 100, 6500},    {startTimer1, 1, 12, 1200},
      {tmStartTimer6, 6, 0, 10}, {tmStartTimer6, 6, 1000, 6500}, {tmStartTimer6, 6, 45, 450},
      {startTimer5, 5, 0, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "timer " << c.timer << " period " << c.period);
    c.start(c.period);
    EXPECT_EQ(interval(c.timer), c.milliseconds);
    // Stopped before the next row, which may use the same timer and would otherwise find the old
    // interval.
    tmKillTimer(c.timer);
    EXPECT_FALSE(interval(c.timer));
  }
}

TEST_F(Timers, TheMainTimerRunsAtTheStartUpsInterval) {
  tmStartMainTimer();
  EXPECT_EQ(interval(3), 300u);
  yv::setTimer3Interval(3000);
  Start_Timer_3();
  EXPECT_EQ(interval(3), 3000u);
}

TEST_F(Timers, TimerOneStopsOnlyAboveThirteen) {
  int status = 0;
  tmStartTimer1(5, status);
  tmStopTimer1(13);
  EXPECT_TRUE(interval(1));
  tmStopTimer1(14);
  EXPECT_FALSE(interval(1));
}

TEST_F(Timers, WithoutAWindowTheStatusSaysRefused) {
  Device_State.window = 0;
  int status = 0;
  tmSetTimer(4, 5, status);
  EXPECT_EQ(status, 10);
  // Cleared so that the second 10 can only come from tmStartTimer1.
  status = 0;
  tmStartTimer1(5, status);
  EXPECT_EQ(status, 10);
}

}  // namespace
