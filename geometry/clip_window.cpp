// Two-pass clipping of segments: first against the x bounds, then against
// the y bounds of the window.
#include "geometry/clip_window.h"

#include "base/engine_reset.h"
#include "output/print_view.h"

YV_ENGINE_RECORD(Clip_Windows_Common_Record, Clip_Windows_Common);

namespace {

// Clips along one axis: u is the clipped coordinate, v the interpolated one.
// Returns -1 when the segment lies wholly outside, else the ends moved.
int clipAxis(double& u1, double& v1, double& u2, double& v2, double low, double high) {
  if ((u1 < low && u2 < low) || (u1 > high && u2 > high)) return -1;
  int moved = 0;
  if (u1 < low || u1 > high) {
    const double b = u1 < low ? low : high;
    v1 = v1 + (v2 - v1) * (b - u1) / (u2 - u1);
    u1 = b;
    ++moved;
  }
  if (u2 < low || u2 > high) {
    const double b = u2 < low ? low : high;
    v2 = v2 + (v1 - v2) * (b - u2) / (u1 - u2);
    u2 = b;
    ++moved;
  }
  return moved;
}

// Returns -1 for an invisible segment, else the ends moved in the y pass.
int clipToWindow(const Clip_Window_Record& w, double& x1, double& y1, double& x2, double& y2) {
  if (clipAxis(x1, y1, x2, y2, w.xMin, w.xMax) < 0) return -1;
  return clipAxis(y1, x1, y2, x2, w.yMin, w.yMax);
}

}  // namespace

void Set_Clip_Window(double xMin, double yMin, double xMax, double yMax) {
  Clip_Windows_Common.general = {xMin, yMin, xMax, yMax};
}

void Set_Clip_Window_2(double xMin, double yMin, double xMax, double yMax) {
  Clip_Windows_Common.lines = {xMin, yMin, xMax, yMax};
}

void Clip_Segment_To_Window(double& x1, double& y1, double& x2, double& y2, int& result) {
  if (Print_View_Common.printerOutput != 0) {
    result = 1;
    return;
  }
  const int moved = clipToWindow(Clip_Windows_Common.general, x1, y1, x2, y2);
  result = moved < 0 ? 0 : 1 + moved;
}

void Clip_Segment_To_Window_2(double& x1, double& y1, double& x2, double& y2, int& result) {
  result = clipToWindow(Clip_Windows_Common.lines, x1, y1, x2, y2) < 0 ? 0 : 1;
}
