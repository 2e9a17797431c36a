#pragma once
// Presenting the off-screen picture (surface 10) on the screen, and the
// pacing of presentation frames.
#include <cstdint>
#include <string>

// Presents the off-screen image: raster mode 0 through the screen
// transition the link, the drawing or the override chooses, other modes as
// copies of that raster operation. A transition override of 99 skips the
// presentation once.
void Show_With_Transition(int mode);
// One motion of the effect (speed class x 64 + motion) from the source
// surface onto the target; retry 1 asks the caller for a plain copy.
void Run_Transition_Effect(int effect, int source, int target, int width, int height, int& retry);
// The zoom box text (Transition_Zoom_Box) into the link box.
void Set_Transition_Box_From_Text();
// status 0 a box was set, 1 no box, 2 the whole window.
void Get_Transition_Target_Box(int& status);
// Waits (sleeping on the transition clock, no messages handled) until wait
// ms after mark, at most 50 ms in mode 1 and 150 ms in mode 2, and moves
// the mark to now; mode 0 only reports late = 1 when the time has passed.
void Pace_Transition_Step(std::int64_t& mark, std::int64_t& now, int mode, int wait, int& late);
// The slide show's speed step (Presentation_State.transitionSpeedStep)
// applied to a speed class: 1 faster, -1 slower, 2 fast, -2 slow.
void Adjust_Transition_Speed(int& speedClass);
// The presentation speed option as a transition speed: 0 normal, 1 fast,
// 2 slow.
int Transition_Speed(int speed);
// Waits until delay milliseconds have passed since start (milliseconds of
// the monotonic clock), handling window messages meanwhile; mode 1 caps
// each wait step at 50 ms, mode 2 at 150 ms. now receives the last reading.
void Wait_Until_Elapsed(std::int64_t start, std::int64_t& now, int mode, int delay, int& done);

namespace yv::transition {
// Transition overrides for the next presentation.
inline constexpr int kSkipPresentation = 99;
inline constexpr int kNoTransition = 1;
inline constexpr int kKeepEffect = 2;
// The effect of the next presentation (one viewport, raster mode 0): the
// link's, the drawing's (negative: its random list may be drawn from), or 0;
// consumes the overrides 1 and 2.
int chooseEffect();
}  // namespace yv::transition

namespace yv {
// The clock the frame waits read (monotonic milliseconds); tests may give
// their own. A clock given alone is read until it has moved on (it does
// not sleep); one given with its sleep advances when the waits sleep.
std::int64_t transitionMilliseconds();
void useTransitionClock(std::int64_t (*clock)());
void useTransitionClock(std::int64_t (*clock)(), void (*sleep)(std::int64_t milliseconds));
// Sleeps on the transition clock until it reads at least |until|; answers
// the last reading.
std::int64_t sleepUntilTransitionTime(std::int64_t until);
// True while a test clock with its own sleep is in use: waits then sleep on
// it instead of blocking in the message queue.
bool transitionClockSleeps();
}  // namespace yv

// The slide show's "ZOOMPOS=" text: two world corners "x y z|x y z" the
// zoom transition grows from; blank when none.
struct Transition_Zoom_Box_Record {
  std::string text = std::string(256, ' ');
};
extern Transition_Zoom_Box_Record Transition_Zoom_Box;
