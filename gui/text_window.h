#pragma once
// The text window below the drawing: a list of the messages the user may want
// to read back (file choices, kit errors, numbered messages that beep ...).

#include "gui/window_table.h"

inline constexpr int kTextWindowListId = 100;

// Builds the list in the freshly made text window bar.
void guiFillTextWindow();
// Forgets the list (the text window is being destroyed).
void guiClearTextWindow();
// The list follows the window's width; its height stays.
void guiFitTextWindowList(int width);
// Adds the text as a line and scrolls to it; nothing while the window does
// not exist (shown or not, the list fills).
void guiTextWindowAdd(const char* text);
// Paints the list at once when lines came since it was last painted, at
// most once a frame: lines that came sooner show at the next paint.
void guiPaintTextWindowNow();
// The list's window (0 while there is none).
GxHandle guiTextWindowListHandle();

namespace yv {
// The list's lines and its selected line (-1 none), for tests and reports.
int textWindowLineCount();
int textWindowSelection();
}  // namespace yv
