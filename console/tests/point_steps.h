#pragma once
// The user's answers to the point input, given through the drawing window's
// real input: pointer moves and clicks at world positions, points typed as
// coordinates (Space in the drawing window, then the text at the prompt) and
// the right button ending the input. Each step is given once the program
// waits for the pointer, in order, from a timer of the window system (so it
// works beside the dialog toolkit and the idle steps of a run). With the
// steps used up, a wait for the pointer gets the right button and is
// counted, so a test never hangs.
//
// Light on purpose: it includes no display or view headers, so the tests of
// every folder can take it beside their own.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <string>

#include "console/user_answers.h"
#include "graphics/input_state.h"
#include "graphics/world_coordinates.h"
#include "platform/window/test.h"
#include "platform/window/window.h"

namespace yv::test {

class Point_Steps {
 public:
  // Window-system buttons.
  static constexpr int kLeft = 1, kRight = 2, kMiddle = 3;

  // A click of the button at world (x, y, z), placed through the view.
  static void click(double x, double y, double z = 0.0, int button = kLeft) {
    add({Step::kClick, x, y, z, button, {}});
  }
  // A click at a client pixel of the drawing window.
  static void clickPixel(int x, int y, int button = kLeft) {
    add({Step::kPixel, static_cast<double>(x), static_cast<double>(y), 0.0, button, {}});
  }
  // The pointer moves to world (x, y, z); the input goes on waiting.
  static void move(double x, double y, double z = 0.0) { add({Step::kMove, x, y, z, 0, {}}); }
  // The point typed as coordinates, exactly as given. The text joins the
  // typed answers now, in the order of the test's other typed lines; the
  // Space that asks for it is pressed when the input waits.
  static void typed(double x, double y, double z = 0.0) {
    typeLine(coordinates(x, y, z));
    add({Step::kTyped, x, y, z, 0, {}});
  }
  // The right button: the point input is cancelled.
  static void cancel() { clickPixel(1, 1, kRight); }

  static int stepsLeft() { return static_cast<int>(state().steps.size()); }
  // Waits for the pointer the script had no step for.
  static int unscriptedWaits() { return state().unscripted; }
  static void stop() {
    State& s = state();
    if (s.timer != 0) pl::killTimer(pl::kNoWindow, s.timer);
    s = State{};
  }

 private:
  struct Step {
    enum Kind { kClick, kPixel, kMove, kTyped } kind;
    double x = 0, y = 0, z = 0;
    int button = 0;
    std::string text;
  };
  struct State {
    std::deque<Step> steps;
    std::uintptr_t timer = 0;
    int unscripted = 0;
  };
  static constexpr unsigned kEveryMs = 5;

  static State& state() {
    static State s;
    return s;
  }
  static std::string coordinates(double x, double y, double z) {
    char text[128];
    std::snprintf(text, sizeof text, "%.17g,%.17g,%.17g", x, y, z);
    return text;
  }
  static void add(Step step) {
    State& s = state();
    s.steps.push_back(std::move(step));
    if (s.timer == 0) s.timer = pl::setTimer(pl::kNoWindow, 0, kEveryMs, tick);
  }
  static pl::Window window() { return static_cast<pl::Window>(yv::drawingWindowWord()); }
  // The client pixel of a world position: device y grows upwards.
  static pl::Point pixelOf(const Step& k) {
    double dx = 0, dy = 0;
    Model_To_Device(k.x, k.y, k.z, dx, dy);
    const int height = pl::clientRect(window()).bottom;
    return {static_cast<int>(std::lround(dx)), height - 1 - static_cast<int>(std::lround(dy))};
  }
  static void tick(pl::Window, std::uint32_t, std::uintptr_t, std::uint32_t) {
    State& s = state();
    if (Input_State.waitingForLocator == 0) return;
    const pl::Window w = window();
    if (s.steps.empty()) {
      ++s.unscripted;
      pl::test::click(w, {1, 1}, kRight);
      return;
    }
    const Step k = s.steps.front();
    s.steps.pop_front();
    // The program wants the pointer (a dialog shown meanwhile may have let
    // go), and the window is above a dialog left where it was shown.
    int on = 1;
    set_gesture_lock(on);
    pl::bringToTop(w);
    switch (k.kind) {
      case Step::kMove: pl::test::mouseMove(pl::clientToScreen(w, pixelOf(k))); break;
      case Step::kClick: pl::test::click(w, pixelOf(k), k.button); break;
      case Step::kPixel:
        pl::test::click(w, {static_cast<int>(k.x), static_cast<int>(k.y)}, k.button);
        break;
      case Step::kTyped:
        pl::setFocus(w);
        pl::test::typeText(" ");
        break;
    }
  }
};

}  // namespace yv::test
