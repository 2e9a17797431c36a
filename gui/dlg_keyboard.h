#pragma once
// The keyboard of the toolkit's dialogs, which are plain windows: Tab and
// Shift+Tab move through the focus order (creation order), the arrow keys
// move inside groups of buttons, Enter presses the default button, Escape
// (and a right click on the dialog) presses the button with id 1001, and Alt
// with a letter presses the push button whose caption marks that letter.
//
// The current default push button is the one whose flags are 1; it follows
// the focus among push buttons and goes back to the designated default (the
// button made with flags exactly 1) when the focus leaves them. A button
// with flag 4 is passed over by Tab while the row has a current default.
#include <cstdint>

#include "gui/dlg_table.h"

inline constexpr int kDlgBackward = 2;

// The handle that got the focus; -6 when the handle is in no focus list.
std::int64_t dlgTabFocus(GxHandle handle, int direction);
// data: count groups, each n followed by n window handles.
void dlgSetArrowGroups(int row, int count, const GxHandle* data);
// The handle that got the focus; -6 when the handle is in no group.
std::int64_t dlgArrowFocus(GxHandle handle, int direction);
// 0 when the default button was pressed; -100 without a default button; -6
// when the handle is in no focus list.
int dlgEnterKey(GxHandle handle);
// fromKey 1: Escape in a control of the dialog; 0: a right click on it.
// Presses the modal dialog's button 1001; Escape in a modal dialog without
// one gives the dialog the cancel event 1001 all the same.
void dlgPressCancel(int row, int fromKey);
void dlgBlockRightClickCancel(int flag);
// The handle of the push button pressed by Alt + character, or 0.
GxHandle dlgMnemonic(int row, GxHandle handle, int character);

namespace yv {
// Gives the keyboard to a dialog that does not have it: the first control
// of its focus order that can take keys, else the dialog window itself, so
// that Escape, Enter and Tab work without a click first. A focus already in
// the dialog (a control the dialog gave it to) stays where it is.
void focusDialog(int row);
// The keyboard of a modal dialog that ends (its window-table entry) goes
// back to what waits under it: the dialog row it was shown over (see
// focusDialog), else the main window, where the keyboard is between
// commands. A focus the dialog no longer holds (given elsewhere meanwhile)
// stays where it is.
void returnKeyboard(int dialogWindow, int under);
// Back to no right-click block (tests and close-down).
void resetDialogKeyboard();
}  // namespace yv
