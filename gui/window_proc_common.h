#pragma once
// What the toolkit's window procedures share: the event record's entry rule
// of the toolkit's own classes, closing reported as G_CLOSE, the busy cursor
// while a command runs, and the messages every dialog widget answers alike.
#include <cstdint>
#include <optional>

#include "platform/window/types.h"

namespace yv {

// Stores the window as the event window and resets the event code.
void enterToolkitWindow(pl::Window w);

// Entry of a toolkit class's procedure: enters the window; true for a close
// or destroy message, which is then reported as G_CLOSE and needs nothing
// more (the procedure returns 0).
bool enterAndReportClose(pl::Window w, std::uint32_t message);

// The window's row in the window table.
int toolkitWindowIndex(pl::Window w);

// True while a command runs: the busy cursor is then shown (the procedure
// answers the cursor request with 1).
bool showBusyCursor();

// The messages every dialog widget answers alike: the busy cursor, the
// dialog's own keys (Tab, Enter, Escape, F1) and Alt mnemonics. Gives the
// answer when the message was taken, nothing when the widget goes on.
std::optional<pl::LResult> sharedWidgetMessage(pl::Window w, std::uint32_t message, pl::WParam wp);

}  // namespace yv
