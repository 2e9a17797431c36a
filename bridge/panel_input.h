#pragma once
// How the panels wait for the user: one window message at a time.

struct Screen_Panel;

namespace yv::panels {
// Handles one window message, waiting for one when a user can give it;
// false when nothing is queued and no user can answer (no display), or the
// program is asked to quit.
bool awaitInput();
// Empties the locator ring.
void dropLocatorEvents();
// A menu command chosen while the panel waits: it ends the panel as
// cancelled, as it ends a dialog, and runs once the running command is over.
bool commandChosen();
// A panel waits with the keyboard: when no window has it (the one that had
// it was hidden or went away), the drawing window the panel is drawn in
// takes it, so that Escape and typed keys reach the panel.
void takeKeyboard();

// When a panel waits with nothing queued and no user can answer, a test's
// hook may act as the user: true when it gave the panel input to handle.
bool userActsNow(const Screen_Panel& panel);
}  // namespace yv::panels

namespace yv::test {
// The hook hears of each such wait with the panel shown; nothing by default.
using Panel_Wait_Hook = void (*)(const Screen_Panel& panel);
void setPanelWaitHook(Panel_Wait_Hook hook);
}  // namespace yv::test
