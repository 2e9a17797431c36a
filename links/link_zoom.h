#pragma once
// The zoom to a hot link's target symbol.

// Set by the zoom to a link's target symbol: the state (1 zoomed) and the
// link symbol it came from.
struct Link_Zoom_Record {
  int state = 0;
  int symbol = 0;
};
extern Link_Zoom_Record Link_Zoom;

// 1 after a zoom to a link's target symbol, else 0.
int Link_Zoom_State();
// Resets the link zoom state (0: no zoom to a target).
void Reset_Link_Zoom(int state);
