/*
 * Keeps one step in a static pointer and polls it from a timer until it returns true, then ends
 * the timer.
 */
#include "gui/repeated_test_step.h"

#include <cstdint>

#include "gui/idle_test_step.h"
#include "platform/window/window.h"

namespace yv::test {

void runUntilDone(unsigned everyMilliseconds, bool (*step)()) {
  static bool (*pending)() = nullptr;
  pending = step;
  const std::uintptr_t id =
      pl::setTimer(pl::kNoWindow, 0, everyMilliseconds,
                   [](pl::Window, std::uint32_t, std::uintptr_t timer, std::uint32_t) {
                     // A new run replaces the step for timers already running; one that finds no
                     // step left ends itself.
                     if (pending == nullptr || pending()) {
                       pl::killTimer(pl::kNoWindow, timer);
                       forgetHarnessTimer(timer);
                       pending = nullptr;
                     }
                   });
  noteHarnessTimer(id);
}

}  // namespace yv::test
