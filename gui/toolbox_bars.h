#pragma once
// The toolboxes of the main window's own bars: the "Side Toolbar" (one column
// of main buttons, each opening a fly-out row, by tool-bar mode) docked into
// the side toolbar window, and the "Menu Toolbar" (one row) docked into
// status line 1. Both are docked toolboxes of the toolbox model, never
// written to the toolbox file.

inline constexpr const char* kSideToolboxTitle = "Side Toolbar";
inline constexpr const char* kMenuToolboxTitle = "Menu Toolbar";

// Builds the side toolbar's toolbox for the mode (0 normal, 2 simple, 3
// present, 4 minimum; others as 0; zuvaRidiv picks the second minimum set)
// and docks it top to bottom into the bar window of that index. A toolbox
// the bar had before goes first.
void guiDockSideToolbox(int barIndex, int mode, int zuvaRidiv);
// Builds the menu toolbar's toolbox for the status-line-1 layout word (31 the
// reduced set, any other the full one) and docks it left to right into the
// bar window at x.
void guiDockMenuToolbox(int barIndex, int x, int statusLine1);
// Fits the docked toolboxes to their bars again (after a bar was placed).
void guiFitBarToolboxes();
// Deletes the bar's toolbox (when it still has one).
void guiRemoveSideToolbox();
void guiRemoveMenuToolbox();
// The toolbox index of each bar, -1 when none.
int guiSideToolbox();
int guiMenuToolbox();

namespace yv {
// The main buttons of a side toolbar mode, with the fly-out of each.
struct Side_Button {
  const char* name;
  const char* const* flyout;
  int flyoutCount;
};
int sideToolbarButtons(int mode, int zuvaRidiv, const Side_Button*& buttons);
// The menu toolbar's button names of a status-line-1 layout word.
int menuToolbarButtons(int statusLine1, const char* const*& names);
}  // namespace yv
