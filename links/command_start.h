#pragma once
// The start of every menu command: ends the overlay and the rubber band,
// resets the pending redraw and selection flags and the interrupt latch, and
// records the command code (a negative code keeps the previous one).
void Begin_Command(int& code);

namespace yv {
// The code the last command started with.
int lastCommandCode();
}  // namespace yv
