// The character arcs of exploded fonts: from their four points to a CIRCLE,
// an ARC, a quarter ELLIPSE or a spiral polyline in the block being defined.
#include <cmath>

#include "database/circle_record.h"
#include "database/records.h"
#include "exchange/dxf_export.h"
#include "exchange/export_walk.h"
#include "exchange/export_walk_steps.h"
#include "geometry/local_axes.h"

namespace {
constexpr double kTwoPi = 6.283185307179586;
constexpr double kDegree = 0.017453292519943;

// Polar form of p about c in the XY plane; z plays no part.
double radiusAngle(const double* c, const double* p, double& angle) {
  const double dx = p[0] - c[0], dy = p[1] - c[1];
  angle = std::atan2(dy, dx);
  return std::hypot(dx, dy);
}

void toPoint(const double* p, Export_Point& q) {
  for (int i = 0; i < 3; ++i) q[i] = p[i];
}

// The quarter ellipse: the farther end is the major axis point.
void quarterEllipse(int lineType, int layer) {
  Dxf_Output_State_Record& o = Dxf_Output_State;
  const Export_Attributes_Record& a = Export_Attributes_State;
  double planeAngles[3];
  for (int i = 0; i < 3; ++i) planeAngles[i] = Current.circle.rec.dbl(yv::circle::kAngles + 2 * i);
  const double* c = o.arcPoint[0];
  // With the origin at the centre and the circle's own plane angles, the two ends become in-plane
  // coordinates, so their radii and angles can be measured from zero.
  Set_Local_Axes(c[0], c[1], c[2], planeAngles[0], planeAngles[1], planeAngles[2], nullptr,
                 yv::kAxesFromAngles);
  double s[3] = {o.arcPoint[1][0], o.arcPoint[1][1], o.arcPoint[1][2]};
  double e[3] = {o.arcPoint[2][0], o.arcPoint[2][1], o.arcPoint[2][2]};
  World_To_Local(s[0], s[1], s[2]);
  World_To_Local(e[0], e[1], e[2]);
  const double origin[3] = {0.0, 0.0, 0.0};
  double a1 = 0.0, a2 = 0.0;
  const double r1 = radiusAngle(origin, s, a1), r2 = radiusAngle(origin, e, a2);
  // Stands before the radius test so that it also runs on the early return.
  Save_Local_Axes(2);
  if (r1 < 1e-15 || r2 < 1e-15) return;
  const bool startMajor = r1 >= r2;
  const double majorAngle = startMajor ? a1 : a2;
  // Both angles are now counted from the major axis. A start at 0 degrees with radius 2 and an end
  // at 90 with radius 4 make the end major: the angles become 270 and 360, the ratio 0.5.
  a1 += kTwoPi - majorAngle;
  a2 += kTwoPi - majorAngle;
  yv::orderArcAngles(a1, a2);
  const double ratio = startMajor ? r2 / r1 : r1 / r2;
  Export_Point pc, ps, pe, major, angles = {planeAngles[0], planeAngles[1], planeAngles[2]};
  // The points go out as they were collected; the local copies served only for radii and angles.
  toPoint(o.arcPoint[0], pc);
  toPoint(o.arcPoint[1], ps);
  toPoint(o.arcPoint[2], pe);
  toPoint(startMajor ? o.arcPoint[1] : o.arcPoint[2], major);
  int full = 0;
  wdwg_ellipse(angles, a.pen, lineType, layer, ratio, pc, ps, pe, major, a1, a2, 0.0, full,
               yv::dxf_slot::kBlock, o.targetPaper);
}

void spiral(double r1, double r2, double a1, double a2, double width, int lineType, int layer) {
  Dxf_Output_State_Record& o = Dxf_Output_State;
  const int colour = Export_Attributes_State.pen;
  const int slot = yv::dxf_slot::kBlock;
  const double* c = o.arcPoint[0];
  // Only the origin moves, with all plane angles 0, because writeArc measured these radii and
  // angles in XY about this centre.
  Set_Local_Axes(c[0], c[1], c[2], 0.0, 0.0, 0.0, nullptr, yv::kAxesFromAngles);
  const int pieces = yv::spiralPieces(r1, r2, a1, a2);
  wdwg_polyline2d_begin(width, 0, colour, lineType, layer, slot, o.targetPaper);
  // The end value is included: 4 pieces need 5 vertices.
  for (int i = 0; i <= pieces; ++i) {
    Export_Point p{};
    yv::spiralVertex(r1, r2, a1, a2, pieces, i, p);
    wdwg_polyline2d_vertex(p, width, 0.0, 0, colour, lineType, layer, slot, o.targetPaper);
  }
  Save_Local_Axes(2);
  wdwg_polyline_end(slot, o.targetPaper, 0);
  // Makes the next segment that reaches Dxf_Out_3D_Segment begin a polyline of its own.
  o.newPolyline = 1;
}

// Point 0 is the centre, 1 the start and 2 the end. Nearly equal radii give an arc or circle;
// otherwise the sweep decides between quarter ellipse and spiral.
void writeArc() {
  Dxf_Output_State_Record& o = Dxf_Output_State;
  double a1 = 0.0, a2 = 0.0;
  const double r1 = radiusAngle(o.arcPoint[0], o.arcPoint[1], a1);
  const double r2 = radiusAngle(o.arcPoint[0], o.arcPoint[2], a2);
  yv::orderArcAngles(a1, a2);
  int lineType = 0;
  double width = 0.0;
  Export_Line_Type(lineType, width);
  // Also keeps the division by r1 + r2 below away from zero.
  if (r1 < 1e-15 || r2 < 1e-15) return;
  const int layer = Export_Attributes_State.layer;
  const int colour = Export_Attributes_State.pen;
  Export_Point centre;
  toPoint(o.arcPoint[0], centre);
  // Radii 10 and 10.5 give 0.024 and become an arc of radius 10.25; 10 and 12 give 0.091 and go on
  // to the ellipse or spiral.
  if (std::abs(r1 - r2) / (r1 + r2) < 0.05) {
    const double radius = (r1 + r2) / 2.0;
    // Angles that coincide after ordering are written as a full circle, not as an arc without
    // length.
    if (std::abs(a2 - a1) >= 1e-20)
      wdwg_arc(centre, radius, a1, a2, colour, lineType, layer, yv::dxf_slot::kBlock,
               o.targetPaper);
    else
      wdwg_circle(centre, radius, colour, lineType, layer, yv::dxf_slot::kBlock, o.targetPaper);
    return;
  }
  // Rounded to whole degrees, so a sweep of 89.6 still counts as a quarter while 89.4 becomes a
  // spiral.
  const long degrees = std::lround(std::abs(a2 - a1) / kDegree);
  if (degrees == 90)
    quarterEllipse(lineType, layer);
  else
    spiral(r1, r2, a1, a2, width, lineType, layer);
}
}  // namespace

// Points may come in any order, since k from 1 to 4 picks the slot; other values are ignored.
void Dxf_Out_Arc_Point(double x, double y, double z, int k) {
  if (k < 1 || k > 4) return;
  double* p = Dxf_Output_State.arcPoint[k - 1];
  p[0] = x;
  p[1] = y;
  p[2] = z;
  Dxf_Output_State.arcPresent[k - 1] = 1;
}

// Writes only when all four points have arrived, though the fourth is not read for the shape.
void Dxf_Out_Arc(double /*ratio*/) {
  Dxf_Output_State_Record& o = Dxf_Output_State;
  if (o.arcPresent[0] != 0 && o.arcPresent[1] != 0 && o.arcPresent[2] != 0 && o.arcPresent[3] != 0)
    writeArc();
  // Cleared even when nothing was written, so a leftover point cannot complete the next arc.
  for (int& present : o.arcPresent) present = 0;
}
