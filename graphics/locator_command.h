#pragma once
// The locator as a command source while a presentation waits: the drawing
// window's pending button says stop, back or pause.

namespace yv::locator_command {
inline constexpr int kNothing = 0, kStop = 1, kPause = 2, kBack = 4;
}  // namespace yv::locator_command

// Handles a pending message and takes the drawing window's pending locator
// code: a set stop flag or a code from 3 to 19 sets the stop flag, shows
// the interrupt message and gives kStop; code 2 gives kBack; code 1 and
// codes of 20 and above give kPause; nothing pending gives kNothing.
void Poll_Locator_Command(int& code);
