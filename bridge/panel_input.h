#pragma once
// How the panels wait for the user: one window message at a time.

namespace yv::panels {
// Handles one window message, waiting for one when a user can give it;
// false when nothing is queued and no user can answer (no display), or the
// program is asked to quit.
bool awaitInput();
// Empties the locator ring.
void dropLocatorEvents();
}  // namespace yv::panels
