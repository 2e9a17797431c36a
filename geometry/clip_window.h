#pragma once
// Clip windows of the drawing plane and the clipping of segments to them.
//
// Window 1 serves the general segment drawing and is not applied while
// printing; window 2 serves the line drawer and text drawing and is always
// applied. Each is x min, y min, x max, y max in world coordinates; a
// coordinate on a bound counts as inside.

struct Clip_Window_Record {
  double xMin = 0.0, yMin = 0.0, xMax = 0.0, yMax = 0.0;
};

struct Clip_Windows_Common_Record {
  Clip_Window_Record general;  // window 1
  Clip_Window_Record lines;    // window 2
};

extern Clip_Windows_Common_Record Clip_Windows_Common;

void Set_Clip_Window(double xMin, double yMin, double xMax, double yMax);
void Set_Clip_Window_2(double xMin, double yMin, double xMax, double yMax);
// Clips the segment in place to window 1. result: 0 invisible, otherwise 1
// plus the number of ends moved onto the y min or y max edge; 1 and the
// segment unchanged while printing.
void Clip_Segment_To_Window(double& x1, double& y1, double& x2, double& y2, int& result);

namespace yv {
// On the window or inside it.
inline bool insideClipWindow(const Clip_Window_Record& w, double u, double v) {
  return !(u < w.xMin || u > w.xMax) && !(v < w.yMin || v > w.yMax);
}
// On window 1 or inside it: its clip leaves the point as it is.
inline bool insideClipWindow(double u, double v) {
  return insideClipWindow(Clip_Windows_Common.general, u, v);
}
}  // namespace yv

// Clips the segment in place to window 2. result: 0 invisible, 1 visible.
void Clip_Segment_To_Window_2(double& x1, double& y1, double& x2, double& y2, int& result);
