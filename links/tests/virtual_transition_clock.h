#pragma once
// A virtual clock for the screen transitions: it stands still while the
// program draws and moves on by what a wait sleeps, so a transition runs in
// its duration without taking it. A test may look at the screen at each
// sleep.
#include <cstdint>
#include <functional>

#include "links/screen_transitions.h"

namespace linktest {

struct Virtual_Transition_Clock {
  static inline std::int64_t now = 0;
  static inline int sleeps = 0;
  // Called after each sleep, with the clock already moved on.
  static inline std::function<void()> atSleep;

  static std::int64_t read() { return now; }
  static void sleep(std::int64_t milliseconds) {
    now += milliseconds;
    ++sleeps;
    if (atSleep) atSleep();
  }
  static void start(std::int64_t at = 100000) {
    now = at;
    sleeps = 0;
    atSleep = nullptr;
    yv::useTransitionClock(read, sleep);
  }
  static void stop() {
    atSleep = nullptr;
    yv::useTransitionClock(nullptr);
  }
};

}  // namespace linktest
