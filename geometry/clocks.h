#pragma once
// Clocks for timing redraws and pauses, in hundredths and thousandths of a
// second since 1 January 1970.
//
// The values are 64-bit and never wrap. They are read from the system clock
// once and then advanced by the monotonic clock, so that a difference of two
// readings is the true elapsed time even when the system clock is set while
// the program runs.
#include <cstdint>

std::int64_t Clock_Hundredths();
void Clock_Hundredths(std::int64_t& time);
// The same clock, for the window toolkit side.
std::int64_t Clock_Hundredths_2();
std::int64_t Clock_Milliseconds();
void Clock_Milliseconds(std::int64_t& time);

namespace yv {
// Milliseconds of the monotonic clock, for elapsed-time waits.
std::int64_t monotonicMilliseconds();
// Milliseconds elapsed since a reading of Clock_Milliseconds.
std::int64_t millisecondsSince(std::int64_t clockMilliseconds);
}  // namespace yv
