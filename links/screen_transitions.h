#pragma once
// Presenting the off-screen picture (surface 10) on the screen, and the
// pacing of presentation frames.
#include <cstdint>

// Presents the off-screen image: raster mode 0 through the current screen
// transition (shown as one plain copy), other modes as copies of that raster
// operation. A transition override of 99 skips the presentation once.
void Show_With_Transition(int mode);
// The presentation speed option as a transition speed: 0 normal, 1 fast,
// 2 slow.
int Transition_Speed(int speed);
// Waits until delay milliseconds have passed since start (milliseconds of
// the monotonic clock), handling window messages meanwhile; mode 1 caps
// each wait step at 50 ms, mode 2 at 150 ms. now receives the last reading.
void Wait_Until_Elapsed(std::int64_t start, std::int64_t& now, int mode, int delay, int& done);

namespace yv::transition {
inline constexpr int kSkipPresentation = 99;
inline constexpr int kNoTransition = 1;
}  // namespace yv::transition

namespace yv {
// The clock the frame waits read (monotonic milliseconds); tests may give
// their own.
std::int64_t transitionMilliseconds();
void useTransitionClock(std::int64_t (*clock)());
}  // namespace yv
