#pragma once
// The run-time menus that KIRN programs build, as the rest of the toolkit
// sees them.

// True while a KIRN program's run-time menu bar exists.
int guiKirnMenuExists();
// True while a KIRN program has greyed its run-time menu bar.
int guiKirnMenuGreyed();
// Runs the program menu item with that value.
void guiRunKirnMenuItem(int value);
// The menu handle word of the program's run-time menu bar (0 none).
unsigned guiKirnMenuHandle();
