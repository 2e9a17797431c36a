#pragma once
// The tool bar of the main window.

// The tool-bar layout: 0 normal, 2 simple, 3 present, 4 minimum, 5 full
// screen (-1 before the display options are read).
int get_toolbar_mode();
// Redraws the current-layer box of the tool bar at the given list position.
void toolbarRedrawLayerBox(int position);
