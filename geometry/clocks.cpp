/*
 * Clock_Milliseconds adds the monotonic time elapsed since one fixed pair of readings to the wall
 * time of that pair. The hundredths functions all go through it, so both units share one time
 * base.
 */
#include "geometry/clocks.h"

#include <chrono>

namespace yv {
namespace {
using Milliseconds = std::chrono::milliseconds;

struct ClockAnchor {
  std::int64_t wallMilliseconds;
  std::int64_t monotonicMilliseconds;
};

std::int64_t wallNow() {
  return std::chrono::duration_cast<Milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// The static is built on the first call, once even with several threads, and that call fixes the
// pair for the rest of the run.
const ClockAnchor& anchor() {
  static const ClockAnchor a{wallNow(), monotonicMilliseconds()};
  return a;
}
}  // namespace

std::int64_t monotonicMilliseconds() {
  return std::chrono::duration_cast<Milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

std::int64_t millisecondsSince(std::int64_t clockMilliseconds) {
  return Clock_Milliseconds() - clockMilliseconds;
}
}  // namespace yv

std::int64_t Clock_Milliseconds() {
  const auto& a = yv::anchor();
  // With an anchor of wall 5000 and monotonic 200, a monotonic reading of 260 gives 5060.
  return a.wallMilliseconds + (yv::monotonicMilliseconds() - a.monotonicMilliseconds);
}

void Clock_Milliseconds(std::int64_t& time) { time = Clock_Milliseconds(); }

std::int64_t Clock_Hundredths() { return Clock_Milliseconds() / 10; }
void Clock_Hundredths(std::int64_t& time) { time = Clock_Hundredths(); }
std::int64_t Clock_Hundredths_2() { return Clock_Hundredths(); }
