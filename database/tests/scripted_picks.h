#pragma once
// Picks given as the user gives them, each when the program waits for it:
// the next click when the pick waits for a position, the next button while
// candidates blink (the blinking wait reads a clock the test moves).
#include <cstdint>
#include <deque>
#include <vector>

#include "database/candidate_flash.h"
#include "database/tests/pick_fixture.h"
#include "links/screen_transitions.h"
#include "platform/window/test.h"
#include "platform/window/window.h"

namespace yv::test {

// A click of a window-system button (1 left, 2 right, 3 middle) at world
// (x, y).
struct Scripted_Click {
  double x, y;
  int button;
};

class ScriptedPickTest : public PickTest {
 protected:
  void SetUp() override {
    PickTest::SetUp();
    state() = State{};
    state().window = window;
    useTransitionClock(readClock);
    pl::setIdleHook([] { giveNext(); });
  }
  void TearDown() override {
    pl::setIdleHook(nullptr);
    useTransitionClock(nullptr);
    state() = State{};
    PickTest::TearDown();
  }
  // The clicks, in the order the program is to get them.
  static void script(const std::vector<Scripted_Click>& clicks) {
    state().clicks.assign(clicks.begin(), clicks.end());
  }
  static int clicksLeft() { return static_cast<int>(state().clicks.size()); }
  // Clock readings of the blinking waits so far.
  static int blinkReadings() { return state().readings; }

 private:
  struct State {
    std::deque<Scripted_Click> clicks;
    pl::Window window = pl::kNoWindow;
    std::int64_t now = 0;
    int readings = 0, sinceGiven = 0;
  };
  static State& state() {
    static State s;
    return s;
  }
  static void giveNext() {
    State& s = state();
    s.sinceGiven = 0;
    if (s.clicks.empty()) return;
    const Scripted_Click c = s.clicks.front();
    s.clicks.pop_front();
    const pl::Point at = pl::clientToScreen(
        s.window, {static_cast<int>(c.x) + 10, kHeight - 11 - static_cast<int>(c.y)});
    pl::test::mouseMove(at);
    pl::test::mouseDown(c.button, at);
    pl::test::mouseUp(c.button, at);
  }
  // A few readings into each blinking wait the next button is pressed.
  static std::int64_t readClock() {
    State& s = state();
    s.now += 10;
    ++s.readings;
    if (Candidate_Flash_State.running != 0 && ++s.sinceGiven >= 3) giveNext();
    return s.now;
  }
};

}  // namespace yv::test
