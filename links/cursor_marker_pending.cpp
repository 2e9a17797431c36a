// Pending: the marker drawing and the hand animation of the presentation
// layer. Their calls are noted, so that the directives and the automatic
// hand can be followed before the markers are drawn.
#include <cmath>

#include "base/pending.h"
#include "base/pending_calls.h"
#include "links/cursor_marker.h"

void Show_Cursor_Marker(double x, double y, double z, int kind, int mode) {
  YV_PENDING();
  const auto whole = [](double v) { return static_cast<int>(std::lround(v)); };
  yv::notePendingCall("Show_Cursor_Marker", {whole(x), whole(y), whole(z), kind, mode});
}

void Animate_Hand_Marker(double, double, double, double, double, double) {
  YV_PENDING();
  yv::notePendingCall("Animate_Hand_Marker");
}

// The whole window as one unit square, every point in its middle: an
// automatic hand then comes in from the distance the offsets give alone.
void Window_Size_World(double& width, double& height, double& depth) {
  YV_PENDING();
  width = height = 1.0;
  depth = 0.0;
}

void Point_Window_Fraction(double, double, double, double& u, double& v) {
  YV_PENDING();
  u = v = 0.5;
}
