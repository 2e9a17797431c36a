#pragma once
// The crossings of a curve with a line or a circle: while the collection is
// on, the curve drawer hands each drawn piece to Record_Curve_Crossings
// instead of drawing it, in the coordinates the curve is drawn in (its own
// plane, or the view for the kinds drawn in view coordinates).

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

// The crossings of the straight piece from (x1, y1) to (x2, y2) with the
// line or circle of the collection, each recorded once.
void Record_Curve_Crossings(double x1, double y1, double x2, double y2);
