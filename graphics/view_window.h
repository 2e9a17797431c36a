#pragma once
// The view window (the pixel rectangle that may be drawn in and the same
// rectangle in the world), the defined area (a rectangle or circle that
// limits drawing) and the visibility tests of entity boxes against them.
#include <algorithm>

namespace yv::visibility {
inline constexpr int kOutside = 0;
inline constexpr int kPartly = 1;                        // clip each line
inline constexpr int kInside = -1;                       // draw without clipping
inline constexpr double kEmptyBelow = -9999999827968.0;  // x max of an empty block
inline constexpr double kAreaMargin = 0.01;              // pixels around the area
}  // namespace yv::visibility

namespace yv::area_kind {
inline constexpr int kNone = 0, kRectangle = 1, kCoveredRectangle = -1, kCircle = 2;
}

struct View_Window_Record {
  // Device window, drawing-window pixels (set by Define_Area).
  int deviceXMax, deviceXMin, deviceYMax, deviceYMin;
  // Device clip window, pixels of the current viewport.
  double clipXMin, clipXMax, clipYMin, clipYMax;
  // World window.
  double worldXMin, worldXMax, worldYMin, worldYMax;
  int areaKind;            // yv::area_kind
  double areaRect[4];      // x max, x min, y max, y min
  double circleCentre[2];  // as stored (model x, y)
  double circleRadius, circleRadius2;
  double viewCentre[2];  // the centre as the current view shows it
  int covered;           // the window test alone decides area membership
  int areaVisible;       // wholly-inside answers allowed in a circle area
  int areaVisible2;
};
extern View_Window_Record View_Window_State;

void Compute_View_Window();
void Update_World_Window();
void Segment_In_View(double x1, double y1, double x2, double y2, int& result);
// extents: x max, x min, y max, y min.
void Extents_In_View(const double* extents, int& result);
// The view box of a 3D extents block {x max, x min, y max, y min, z max, z min}.
void Extents_On_Screen(const double* block, int& result);
// The name the database and the entity drawers use for Extents_On_Screen.
inline void Point_On_Screen(const double* block, int& result) { Extents_On_Screen(block, result); }
int Point_In_Viewport(double x, double y);
int Segment_Needs_No_Clip(double x1, double y1, double x2, double y2);

namespace yv {
// Segment_In_View in a view that is not rotated, while no display list is
// recorded and the defined area is not a circle: the segment's box against
// the world window. Inline for the loops that test many lines.
inline int segmentInWorldWindow(const View_Window_Record& w, double x1, double y1, double x2,
                                double y2) {
  const double xMin = std::min(x1, x2), xMax = std::max(x1, x2);
  const double yMin = std::min(y1, y2), yMax = std::max(y1, y2);
  if (xMin > w.worldXMax || yMin > w.worldYMax || xMax < w.worldXMin || yMax < w.worldYMin)
    return visibility::kOutside;
  if (xMin >= w.worldXMin && yMin >= w.worldYMin && xMax <= w.worldXMax && yMax <= w.worldYMax)
    return visibility::kInside;
  return visibility::kPartly;
}
// The device window of the current viewport (inside its outer pixels), as
// the area definition sets it.
void setDeviceWindowFromViewport();
// 1 when the view point lies within the area circle.
bool inAreaCircle(double x, double y);
}  // namespace yv
