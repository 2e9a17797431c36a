#pragma once
// Continuous cursor tracking: the pointer's positions while the left button
// is held down, one a call (freehand sketching).

namespace yv::tracking {
inline constexpr int kContinuous = 2;
// Status words of a tracked position.
inline constexpr int kResting = 0;    // another mode: the button is up
inline constexpr int kHeld = 1;       // a position with the button down
inline constexpr int kReleased = 3;   // the button went up: the stroke ended
inline constexpr int kCancelled = 4;  // another button, Escape, "!" or "]"
}  // namespace yv::tracking

// Mode 2 (continuous): waits for the next position of the pointer while the
// left button is down and returns it in model coordinates with status 1; a
// press starts the stroke (its position is the first one), the release ends
// it with status 3, another button or a cancelling key gives 4. Moves while
// no button is down are not reported. Any other mode takes the pointer's
// position now: status 1 while the button is down, else 0. While a macro
// plays the positions come from it; while one is recorded each reported
// position is written as a point answer.
void Track_Cursor_Position(int& status, double& x, double& y, double& z, int mode);
