#pragma once
// The debug window of trace mode 2: a top-most window "Yorvane Debug Window"
// with the menu commands 100 "Trace On!", 101 "Trace Off!", 102 "Pause On!"
// and 103 "Pause Off!", which shows the newest trace lines (Arial 14).

namespace yv {
void debugWindowOpen();
void debugWindowClose();
bool debugWindowIsOpen();
// A line was added to the list (repaints the window).
void debugWindowLineAdded();
}  // namespace yv
