#pragma once
// Status line 2 as the toolkit's procedures use it: which pane shows (1 the
// prompt pane, 2 the information pane) and the help text of a menu item.

void guiSetStatusMode(int mode);
// Shows a help text in the prompt field of status line 2.
void set_statusline_text(const char* text);
// Closes the drop-down lists of the bars.
void guiCloseDropDowns();
// Lays out the bars of the main window after a size change.
void guiLayoutBars();

namespace yv {
// What the status line was last given (tests and until the bars exist).
int statusMode();
const char* statusLineText();
}  // namespace yv
