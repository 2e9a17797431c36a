#pragma once
// The zoom to a hot link's target symbol.

// 1 after a zoom to a link's target symbol, else 0.
int Link_Zoom_State();
// Resets the link zoom state (0: no zoom to a target).
void Reset_Link_Zoom(int state);
