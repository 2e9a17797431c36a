#pragma once
// The one-viewport zoom: while a zoom step redraws a single viewport of the
// layout, only that viewport's area is cleared and redrawn.

struct Zoom_Area_State_Record {
  int zoomOneViewport = 0;  // set while one viewport is zoomed alone
  int savedArea = 0;        // the output area of that viewport
};
extern Zoom_Area_State_Record Zoom_Area_State;
