#pragma once
// What the command loop clears of the drawing window's input.

// Clears the pending-key word (the function-key modifier of the key
// handling) at every pass of the command loop.
void yvClearPendingKey();
// At a command read: takes and drops up to 1000 typed characters, then up
// to 1000 locator events. The limits end the drain while a queued command
// makes the locator ring answer for ever.
void yvDrainInput();

namespace yv {
inline constexpr int kDrainLimit = 1000;
}  // namespace yv
