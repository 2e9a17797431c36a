// The extents of imported circles, arcs and ellipses, worked out in the
// circle's plane and taken back into the model point by point.
#include "database/circle_record.h"
#include "database/extents.h"
#include "database/records.h"
#include "display/view_transforms.h"
#include "exchange/dxf_circle_geometry.h"

namespace {

namespace bit {
inline constexpr int kTop = 1, kLeft = 2, kBottom = 4, kRight = 8, kAll = 15;
}

// Quadrants of an offset from the centre: a zero component counts as
// non-negative.
enum Quadrant { kQ1, kQ2, kQ3, kQ4 };
Quadrant quadrantOf(double dx, double dy) {
  if (dy >= 0) return dx >= 0 ? kQ1 : kQ2;
  return dx < 0 ? kQ3 : kQ4;
}

// The extremes crossed going counterclockwise from a start quadrant (row)
// to an end quadrant (column); the diagonal is decided by the ends' x.
constexpr int kCrossed[4][4] = {{0, 1, 3, 7}, {14, 0, 2, 6}, {12, 13, 0, 4}, {8, 9, 11, 0}};

void widen(double x, double y, double z) {
  Circle_Record& rec = Current.circle.rec;
  yv::Extents_Block box = rec.extents(yv::circle::kExtents);
  Extend_Extents_3D(box.v, x, y, z);
  rec.setExtents(yv::circle::kExtents, box);
}

}  // namespace

namespace yv {
int dxfArcExtremes(double sx, double sy, double ex, double ey) {
  const Quadrant from = quadrantOf(sx, sy), to = quadrantOf(ex, ey);
  if (from != to) return kCrossed[from][to];
  // Within one quadrant x falls going round in Q1 and Q2 and rises in Q3
  // and Q4: an end that is not further on goes all the way round.
  const bool round = from == kQ1 || from == kQ2 ? sx <= ex : sx >= ex;
  return round ? bit::kAll : 0;
}
}  // namespace yv

void Dxf_Extend_Point(double x, double y) {
  double z = 0;
  Apply_Transform_2(x, y, z);
  widen(x, y, z);
}

void Dxf_Extend_Transformed(double x, double y) { Dxf_Extend_Point(x, y); }

void Dxf_Axis_Extremes(double cx, double cy, double radius, int extremes) {
  if (extremes & bit::kTop) Dxf_Extend_Point(cx, cy + radius);
  if (extremes & bit::kLeft) Dxf_Extend_Point(cx - radius, cy);
  if (extremes & bit::kBottom) Dxf_Extend_Point(cx, cy - radius);
  if (extremes & bit::kRight) Dxf_Extend_Point(cx + radius, cy);
}

void Dxf_Arc_Extents(double cx, double cy, double sx, double sy, double ex, double ey,
                     double radius) {
  Current.circle.rec.resetExtents(yv::circle::kExtents);
  Dxf_Extend_Point(sx, sy);
  Dxf_Extend_Point(ex, ey);
  Dxf_Axis_Extremes(cx, cy, radius, yv::dxfArcExtremes(sx - cx, sy - cy, ex - cx, ey - cy));
}

void Dxf_Circle_Extents(double cx, double cy, double radius) {
  Current.circle.rec.resetExtents(yv::circle::kExtents);
  Dxf_Extend_Point(cx + radius, cy + radius);
  Dxf_Extend_Point(cx + radius, cy - radius);
  Dxf_Extend_Point(cx - radius, cy - radius);
  Dxf_Extend_Point(cx - radius, cy + radius);
}
