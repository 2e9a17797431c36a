#pragma once
// Timing of full redraws, from which commands decide whether to redraw at
// once, and the stopwatch of the mouse buttons. Times are hundredths of a
// second of the monotonic clock.
#include <cstdint>

// Masks the floating-point exceptions, times the redraw of every viewport
// and keeps its duration.
void redraw_timed(int& mode);
// 1 while the last timed redraw took less than the redraw-time limit.
int redraw_is_fast();
// The duration of the last timed redraw in hundredths (0 after a clear).
int last_redraw_time();
// Flag 0 starts the stopwatch (elapsed 0); any other flag reads it.
void Button_Stopwatch(int& start, int& elapsed);
// The redraw-time limit in seconds ([Miscellaneous] AutoRedrawTime, 2.0).
void set_auto_redraw_time(double seconds);
// The drawing was cleared: every redraw counts as fast again.
void forget_redraw_time();

namespace yv {
// Hundredths of the clock the timings read; tests may give their own.
std::int64_t timingHundredths();
void useTimingClock(std::int64_t (*clock)());
}  // namespace yv
