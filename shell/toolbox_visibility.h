#pragma once
// Whether the toolboxes may be shown, as the main window's display options
// give and take it.

// The toolbox layer's toolboxes word: 1 while the toolboxes are shown.
int tbToolboxesAllowed();
// Non-zero shows every toolbox, 0 hides them all.
void tbSetToolboxesVisible(int flag);
// Allows (non-zero) or forbids (0) showing the toolboxes; the shown ones
// stay as they are.
void tbAllowToolboxes(int flag);
