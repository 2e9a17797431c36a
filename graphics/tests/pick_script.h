#pragma once
// The user's input to a pick as a script of steps given when the program
// waits for them: a click when it waits for the pointer, a button pressed
// while candidates blink when a flash waits for its answer. What is left of
// the script after a flash is given afterwards, so the flash's own flush
// of the input cannot swallow it. With the script used up, a wait for the
// pointer gets the right button (and is counted) so a test never hangs.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>

#include "database/candidate_flash.h"
#include "links/screen_transitions.h"
#include "platform/window/messages.h"
#include "platform/window/test.h"
#include "platform/window/window.h"

namespace yv::test {

struct Pick_Step {
  enum Kind { kClick, kFlashAnswer, kKey, kLook, kMove } kind;
  double x = 0, y = 0;       // world position of a click (one pixel per unit)
  int button = 1;            // window-system buttons: 1 left, 2 right, 3 middle
  int key = 0;               // the key code of a key pressed in the drawing window
  void (*look)() = nullptr;  // a look at the screen while the program waits
};

// A click at world (x, y); an answer to the next flash (1 accepts, 3 the
// middle button passes on, 2 the right button cancels).
inline Pick_Step clickStep(double x, double y, int button = 1) {
  return {Pick_Step::kClick, x, y, button};
}
inline Pick_Step flashStep(int button) { return {Pick_Step::kFlashAnswer, 0, 0, button}; }
// A key pressed and released in the drawing window while the program waits
// for the pointer; a look at what the program shows at that wait, which
// then goes on to the next step.
inline Pick_Step keyStep(int keyCode) { return {Pick_Step::kKey, 0, 0, 1, keyCode}; }
inline Pick_Step lookStep(void (*look)()) { return {Pick_Step::kLook, 0, 0, 1, 0, look}; }
// The pointer moved to world (x, y) with no button down, as a user moves
// the mouse while the program follows the pointer.
inline Pick_Step moveStep(double x, double y) { return {Pick_Step::kMove, x, y}; }
// Function key Fn (F3 to F10 are the inline view steps).
inline Pick_Step functionKeyStep(int n) { return keyStep(pl::key::f1 + n - 1); }

class Pick_Script {
 public:
  // Starts the script on the drawing window of the given height.
  static void start(pl::Window window, int height, std::deque<Pick_Step> steps) {
    State& s = state();
    s = State{};
    s.window = window;
    s.height = height;
    s.steps = std::move(steps);
    yv::useTransitionClock(readClock);
    pl::setIdleHook(onIdle);
  }
  static void stop() {
    pl::setIdleHook(nullptr);
    yv::useTransitionClock(nullptr);
    state() = State{};
  }
  static int flashesAnswered() { return state().flashesAnswered; }
  static int stepsLeft() { return static_cast<int>(state().steps.size()); }
  // Waits for the pointer the script had no click for.
  static int unscriptedWaits() { return state().unscripted; }

 private:
  struct State {
    pl::Window window = pl::kNoWindow;
    int height = 0;
    std::deque<Pick_Step> steps;
    std::int64_t now = 0;
    int readingsInFlash = 0;
    int flashesAnswered = 0;
    int unscripted = 0;
  };
  static State& state() {
    static State s;
    return s;
  }
  static pl::Point screenPoint(double x, double y) {
    const State& s = state();
    return pl::clientToScreen(s.window,
                              {static_cast<int>(x) + 10, s.height - 11 - static_cast<int>(y)});
  }
  static void press(double x, double y, int button) {
    const pl::Point at = screenPoint(x, y);
    pl::test::mouseMove(at);
    pl::test::mouseDown(button, at);
    pl::test::mouseUp(button, at);
  }
  // The flash's wait reads this clock: each reading moves it on by 10 ms,
  // and the third reading of a flash gives its scripted answer.
  static std::int64_t readClock() {
    State& s = state();
    s.now += 10;
    if (Candidate_Flash_State.running == 0 || s.steps.empty() ||
        s.steps.front().kind != Pick_Step::kFlashAnswer) {
      s.readingsInFlash = 0;
      return s.now;
    }
    if (++s.readingsInFlash == 3) {
      s.readingsInFlash = 0;
      press(0, 0, s.steps.front().button);
      s.steps.pop_front();
      ++s.flashesAnswered;
    }
    return s.now;
  }
  static void onIdle() {
    State& s = state();
    if (Candidate_Flash_State.running != 0) return;
    while (!s.steps.empty() && s.steps.front().kind == Pick_Step::kLook) {
      void (*look)() = s.steps.front().look;
      s.steps.pop_front();
      look();
    }
    if (!s.steps.empty() && s.steps.front().kind == Pick_Step::kKey) {
      const int key = s.steps.front().key;
      s.steps.pop_front();
      pl::setFocus(s.window);
      pl::test::keyDown(key);
      pl::test::keyUp(key);
      return;
    }
    if (!s.steps.empty() && s.steps.front().kind == Pick_Step::kMove) {
      const pl::Point at = screenPoint(s.steps.front().x, s.steps.front().y);
      s.steps.pop_front();
      pl::test::mouseMove(at);
      return;
    }
    if (s.steps.empty() || s.steps.front().kind != Pick_Step::kClick) {
      ++s.unscripted;
      press(0, 0, 2);
      return;
    }
    const Pick_Step step = s.steps.front();
    s.steps.pop_front();
    press(step.x, step.y, step.button);
  }
};

}  // namespace yv::test
