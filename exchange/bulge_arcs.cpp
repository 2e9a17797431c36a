// The arc of a bulged polyline segment, and the arc accessor the circle
// converter reads for ARC items, polyline arcs and bulged segments.
#include <cmath>
#include <numbers>

#include "exchange/curve_accessors.h"
#include "exchange/import_accessors.h"
#include "exchange/import_item_state.h"
#include "exchange/polyline_state.h"
#include "geometry/local_axes.h"
#include "geometry/plane_geometry.h"

namespace {

constexpr double kHalfPi = std::numbers::pi / 2;
constexpr int kAxesReset = -99;
constexpr int kAxesBack = 2;

}  // namespace

namespace yv {

// Works in the segment's own plane, where the arc is a plane circle, and leaves the result in
// Rdwg_Outputs for rdwg_get_arc.
void rdwgBulgeArc(const double (&a)[3], const double (&b)[3], double bulge) {
  Rdwg_Outputs_Record& o = Rdwg_Outputs;
  // The bulge is the tangent of a quarter of the included angle: bulge 1 gives pi, a half circle.
  const double included = 4.0 * std::atan(std::fabs(bulge));
  // A negative bulge turns clockwise: the same arc counter-clockwise from b.
  const double(&from)[3] = bulge >= 0 ? a : b;
  const double(&to)[3] = bulge >= 0 ? b : a;
  const double* angles = Rdwg_Entity_Words.angles;
  Set_Local_Axes(from[0], from[1], from[2], angles[0], angles[1], angles[2], nullptr,
                 kAxesFromAngles);
  // Copies, because the conversion works in place and the unconverted ends are stored below.
  double p[3] = {from[0], from[1], from[2]};
  double q[3] = {to[0], to[1], to[2]};
  World_To_Local(p[0], p[1], p[2]);
  World_To_Local(q[0], q[1], q[2]);
  double chord = 0, direction = 0;
  Length_And_Angle_2D(p[0], p[1], q[0], q[1], chord, direction);
  // Angle at p between the chord and the line to the centre. Bulge 1 with chord 2 gives 0 and
  // radius 1, the centre at mid-chord; above 1 the angle is negative and the centre lies right of
  // the chord.
  const double toCentre = kHalfPi - included / 2;
  const double radius = chord * 0.5 / std::cos(toCentre);
  double centre[3] = {p[0] + radius * std::cos(toCentre + direction),
                      p[1] + radius * std::sin(toCentre + direction), p[2]};
  double length = 0;
  Length_And_Angle_2D(centre[0], centre[1], p[0], p[1], length, o.startAngle);
  Length_And_Angle_2D(centre[0], centre[1], q[0], q[1], length, o.endAngle);
  // Must come before the axes are reset, since the centre is still in the segment's local
  // coordinates.
  Local_To_World(centre[0], centre[1], centre[2]);
  Save_Local_Axes(kAxesBack);
  Set_Local_Axes(0, 0, 0, 0, 0, 0, nullptr, kAxesReset);
  for (int i = 0; i < 3; ++i) {
    o.centre[i] = centre[i];
    // The ends are in counter-clockwise order, so swapped for a negative bulge, while arcBulge
    // keeps its sign.
    o.arcEnds[i] = from[i];
    o.arcEnds[3 + i] = to[i];
  }
  o.radius = radius;
  o.arcBulge = bulge;
}

}  // namespace yv

// Steps through the polyline one segment per call: four vertices give three arcs, with more 1, 1
// and 0. A position without a following vertex leaves Rdwg_Outputs as it was.
void rdwg_get_bulge_arc(int& more) {
  const int p = Rdwg_Polyline.segmentPosition;
  if (p < 0 || p + 1 >= Rdwg_Vertices.count) {
    more = 0;
    return;
  }
  const Rdwg_Vertex& v = Rdwg_Vertices.entries[p];
  const Rdwg_Vertex& w = Rdwg_Vertices.entries[p + 1];
  yv::rdwgBulgeArc({v.x, v.y, v.z}, {w.x, w.y, w.z}, v.bulge);
  Rdwg_Polyline.segmentPosition = p + 1;
  more = p + 1 < Rdwg_Vertices.count - 1 ? 1 : 0;
}

int rdwg_get_arc(double (&rotation)[3], double (&centre)[3], double& radius, double& start,
                 double& end, int& layer, int& pen, int& style, int& width, double& default_width,
                 int& more) {
  const Rdwg_Outputs_Record& o = Rdwg_Outputs;
  for (int i = 0; i < 3; ++i) {
    rotation[i] = Rdwg_Entity_Words.angles[i];
    centre[i] = o.centre[i];
  }
  radius = o.radius;
  start = o.startAngle;
  end = o.endAngle;
  more = 0;
  // Sets style, which the width check below takes.
  rdwg_get_attrs_width(layer, pen, style, width, default_width);
  // The arc's own length: radius x the swept angle (2 pi a full turn).
  rdwg_width_fits(radius * std::fabs(end - start), style);
  if (Rdwg_Current_Item.realWidth) width = -1;
  const int pending = Rdwg_Entity_Words.pendingRecord;
  // Cleared once read, so a pending record is reported to one call only.
  Rdwg_Entity_Words.pendingRecord = 0;
  return pending;
}
