#pragma once
// The crossings of a curve with a line or a circle: while the collection is
// on, the curve drawer finds the crossings of its chords instead of drawing
// them, in the coordinates the curve is drawn in (its own plane, or the view
// for the kinds drawn in view coordinates), and hands each to
// Add_Curve_Crossing.

namespace yv::curve_crossings {
inline constexpr int kOff = 0, kLine = 1, kCircle = 2;
inline constexpr int kMax = 200;
}  // namespace yv::curve_crossings

struct Curve_Crossing_Collection_Record {
  int mode = yv::curve_crossings::kOff;
  double a = 0, b = 0, c = 0;                   // the line a x + b y + c = 0
  double centreX = 0, centreY = 0, radius = 0;  // the circle
  double side = 0;       // the curve's first point from the centre, less the radius
  double tolerance = 0;  // crossings closer than this count once
  int viewCoordinates = 0;
  int count = 0;
  double x[yv::curve_crossings::kMax] = {};
  double y[yv::curve_crossings::kMax] = {};
};
extern Curve_Crossing_Collection_Record Curve_Crossing_Collection;

// Records the crossing once: one within the tolerance of a recorded one
// (where two chords meet) is the same.
void Add_Curve_Crossing(double x, double y);
