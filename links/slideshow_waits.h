#pragma once
// The slide-show player's clock and its waits: hundredths of a second on
// the transition clock, and waits that block in the message queue until
// input comes or the time is up (or sleep on a test's clock).
#include <cstdint>

namespace yv::slideshow {
inline constexpr std::int64_t kNoTimeLimit = -1;
// Hundredths of a second of the transition clock.
std::int64_t nowHundredths();
// A delay in hundredths times the speed factor, rounded to the nearest.
std::int64_t scaledDelay(int hundredths);
// Waits until the clock reads |until| (hundredths; kNoTimeLimit: no limit)
// or, with wakeOnInput, until a key or a button waits. May come back early
// (any message); callers wait in a loop.
void waitForInputOrTime(std::int64_t until, bool wakeOnInput);
// Handles the messages queued now, without waiting.
void handleQueuedMessages();
}  // namespace yv::slideshow
