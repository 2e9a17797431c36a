#pragma once
// What a command that holds the toolboxes disabled also holds: the three
// selectors of the bars (layer list 40, pen picker 30, line-width picker 33)
// and the main window's menu bar.

inline constexpr int kHeldTopMenuItems = 15;
inline constexpr int kLayerListId = 40;
inline constexpr int kPenPickerId = 30;
inline constexpr int kLineWidthPickerId = 33;

// hold 1: disables the selectors of status line 1 and the status box (where
// they exist), the first 15 top-level items of the main menu bar (disabled,
// not greyed) and the first item of each of their pop-ups; 0 enables them.
void gxHoldBarsAndMenu(int hold);
