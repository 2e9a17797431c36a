#pragma once
// The blinking of hot-link marks: a plain picture of the drawing is kept in
// the saved output area and timer 2 swaps the screen between the marked
// picture and the plain one.

namespace yv::link_blink {
inline constexpr int kTimer = 2, kTenths = 1;
inline constexpr int kStop = -1, kRestart = -10, kStart = 1, kStopAgain = 9, kStopOther = 19,
                     kTick = 0;
// The ticks at which the picture toggles, and the last of a cycle.
inline constexpr int kHideTick = 7, kShowTick = 11, kLastTick = 19;
inline constexpr int kNoTimerMessage = 4990;
inline constexpr int kTimerFailed = 10;
}  // namespace yv::link_blink

// One step of the blink: 1 starts it (after a redraw), 9 and 19 stop it, -1
// stops it for a redraw, -10 restarts it afterwards, 0 is a tick.
void Transition_Image_Step(int code);
// Draws the plain picture into the saved area and starts the timer; a timer
// that cannot start leaves the blinking off and says so.
void Start_Link_Blink();
