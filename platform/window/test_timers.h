// For tests: the timers a thread has set and not yet killed.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/window/window.h"

namespace pl::test {

// The calling thread's timers, oldest first: a test can tell whether the
// program still has work of its own coming before it gives the next input.
struct PendingTimer {
  Window window = kNoWindow;  // kNoWindow: a timer of the thread
  std::uintptr_t id = 0;
  std::uint64_t dueInMs = 0;  // 0 when due now
};
std::vector<PendingTimer> pendingTimers();

}  // namespace pl::test
