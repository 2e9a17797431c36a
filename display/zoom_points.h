#pragma once
// The points and boxes a zoom or pan reads from the user, and the pointer's
// place, in the forms the window computation takes.

namespace yv {
// A box in device units of the current output area.
struct Device_Box {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
// Two corners given with the pointer; false when either was cancelled.
bool readZoomBox(Device_Box& box);
// One point after the prompt message (model coordinates); false when
// cancelled. key 2: given with the second button.
bool readZoomPoint(int message, double& x, double& y, double& z, int& key);
// The second point of a two-point pan, with a rubber band from the first
// (a world point); false when cancelled.
bool readSecondPanPoint(double fromX, double fromY, double& x, double& y, double& z, int& key);
// The pointer in device units of the current output area.
void pointerDevice(double& x, double& y);
}  // namespace yv

// The two points of a right drag in the drawing window (device units of the
// current output area), given to the zoom in place of the points and boxes
// it would read: the drag's rectangle is the box, its start the first point
// and its end the second. Once a point or box of the drag was taken, a
// further read is a cancel, so the zoom's repeats end after one change.
struct Drag_Zoom_Points_Record {
  int given = 0;  // 1 while a right drag's view action runs
  double startX = 0, startY = 0, endX = 0, endY = 0;
  int pointsTaken = 0;  // 0 none, 1 the start, 2 both (or the box)
};
extern Drag_Zoom_Points_Record Drag_Zoom_Points;
