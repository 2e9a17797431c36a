#pragma once
// Moving views between the viewports of the layout and the current view.
// Output areas 12 to 15 are viewports 1 to 4; areas 1 and 5 the full view.

// Loads the view of an output area's viewport (12..15) or of the full view
// (1 and 5) into the current view; other areas change nothing.
void Select_Viewport_Area(int area);
// 1 without a layout, else the number of viewports that are on.
int Count_Active_Viewports();
// Mode 0 limits drawing to the current viewport; any other restores.
void Limit_To_Current_Viewport(int mode);
void Enable_All_Viewports();
// The current viewport window as the regeneration compares it.
void Get_View_Window_Corners(double& a, double& b, double& c, double& d);

namespace yv {
// The viewport of an output window id (12 to 15); 1 for any other window,
// so that a 3D view is never written outside the viewport tables.
int viewportOfWindow(int window);
}  // namespace yv
