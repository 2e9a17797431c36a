// Snaps onto the entity at the position: a line's end, middle, foot of the
// perpendicular or a fraction along it; a circle's or arc's centre, ends,
// fraction of the sweep or quadrant points; a plane's centroid; a symbol's
// insertion point or a point across its extents.
#include <cmath>
#include <numbers>

#include "console/point_snaps.h"
#include "console/prompt_line.h"
#include "console/snap_geometry.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_picking.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "geometry/plane_outline.h"
#include "geometry/space_vectors.h"
#include "graphics/pen_state.h"

namespace yv::snap {

namespace {

constexpr int kGivenPosition = -6;  // the pick takes the position, no reading
constexpr int kNearestCircleAtOnce = 0;

// The fraction t of the mode: 0 the ends, 0.5 the middle, else the snap
// fraction.
double fractionOf(int mode) {
  if (mode == kLineEnd) return 0.0;
  if (mode == kMiddle) return 0.5;
  return Pen_State.snapFraction;
}

void lineSnap(Snap_Input& in, int line) {
  const Line_Ends e = lineEnds(line);
  double u[3] = {}, length = 0.0;
  Direction_And_Length_3D(e.a[0], e.a[1], e.a[2], e.b[0], e.b[1], e.b[2], u[0], u[1], u[2], length);
  if (in.mode == kPerpendicular) {
    Foot_Of_Perpendicular_3D(in.x, in.y, in.z, e.a[0], e.a[1], e.a[2], u[0], u[1], u[2], in.x, in.y,
                             in.z);
    return;
  }
  const double t = fractionOf(in.mode);
  double p1[3], p2[3];
  for (int k = 0; k < 3; ++k) {
    p1[k] = e.a[k] + u[k] * t * length;
    p2[k] = e.a[k] + u[k] * (1.0 - t) * length;
  }
  const double at[3] = {in.x, in.y, in.z};
  auto distance = [&](const double* p) {
    return std::hypot(p[0] - at[0], p[1] - at[1], p[2] - at[2]);
  };
  const double* chosen = distance(p2) <= distance(p1) ? p2 : p1;
  in.x = chosen[0], in.y = chosen[1], in.z = chosen[2];
}

// Candidates on the circle at the given angles: the nearest to the position,
// at the circle's level, back in the model.
void nearestOnCircle(Snap_Input& in, const Circle_In_Plane& k, const double* angles, int n) {
  double px = in.x, py = in.y, pz = in.z;
  toCirclePlane(px, py, pz, k.level);
  double xs[4], ys[4];
  for (int i = 0; i < n; ++i) {
    xs[i] = k.cx + k.radius * std::cos(angles[i]);
    ys[i] = k.cy + k.radius * std::sin(angles[i]);
  }
  const int i = nearestOf(n, xs, ys, px, py);
  in.x = xs[i], in.y = ys[i], in.z = k.level;
  fromCirclePlane(in.x, in.y, in.z);
}

void circleSnap(Snap_Input& in, int circle) {
  if (in.mode == kPerpendicular) return;  // the picked position on the circle
  const Circle_In_Plane k = circleInPlane(circle);
  if (in.mode == kMiddle) {
    in.x = k.cx, in.y = k.cy, in.z = k.level;
    fromCirclePlane(in.x, in.y, in.z);
    return;
  }
  const double t = fractionOf(in.mode);
  const double angles[2] = {k.startAngle + k.sweep * t, k.startAngle + k.sweep * (1.0 - t)};
  nearestOnCircle(in, k, angles, 2);
}

// The area centroid of the plane's outline, from a fan of triangles about
// its first point; false for an outline without area.
bool planeCentroid(int plane, double* out) {
  double f[3], c[3], a = 0, b = 0, cc = 0, d = 0;
  int curve = 0, status = 0;
  Get_Plane_Outline(plane, f[0], f[1], f[2], c[0], c[1], c[2], a, b, cc, d, curve, status);
  if (status != 0 || Plane_Outline.count < 3) return false;
  const double normal[3] = {a, b, cc};
  const double* p0 = Plane_Outline.points[0];
  double sum[3] = {}, area = 0.0;
  for (int i = 1; i + 1 < Plane_Outline.count; ++i) {
    const double* p1 = Plane_Outline.points[i];
    const double* p2 = Plane_Outline.points[i + 1];
    const double u[3] = {p1[0] - p0[0], p1[1] - p0[1], p1[2] - p0[2]};
    const double v[3] = {p2[0] - p0[0], p2[1] - p0[1], p2[2] - p0[2]};
    const double cross[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2],
                             u[0] * v[1] - u[1] * v[0]};
    const double w = cross[0] * normal[0] + cross[1] * normal[1] + cross[2] * normal[2];
    for (int k = 0; k < 3; ++k) sum[k] += w * (p0[k] + p1[k] + p2[k]) / 3.0;
    area += w;
  }
  if (std::fabs(area) < 1e-12) return false;
  for (int k = 0; k < 3; ++k) out[k] = sum[k] / area;
  return true;
}

bool symbolSnapOf(Snap_Input& in, int symbol) {
  if (in.mode == kPerpendicular) return false;
  Load_Symbol(symbol);
  const Symbol_Record& r = Current.symbol.rec;
  if (in.mode == kLineEnd) {
    in.x = r.dbl(symbol::kPosition);
    in.y = r.dbl(symbol::kPosition + 2);
    in.z = r.dbl(symbol::kPosition + 4);
    return true;
  }
  // Extents: x max, x min, y max, y min, z max, z min.
  const Extents_Block e = r.extents(symbol::kExtents);
  const double t = fractionOf(in.mode);
  in.x = e.v[1] + t * (e.v[0] - e.v[1]);
  in.y = e.v[3] + t * (e.v[2] - e.v[3]);
  in.z = e.v[5] + t * (e.v[4] - e.v[5]);
  return true;
}

Outcome quadrantSnap(Snap_Input& in) {
  int circle = 0, mode = kNearestCircleAtOnce;
  double x = in.x, y = in.y, z = in.z;
  Find_Nearest_Circle(circle, mode, x, y, z);
  if (circle <= 0) return Outcome::kNotFound;
  const Circle_In_Plane k = circleInPlane(circle);
  const double q = std::numbers::pi / 2.0;
  const double angles[4] = {0.0, q, 2.0 * q, 3.0 * q};
  nearestOnCircle(in, k, angles, 4);
  return storeResult(in);
}

}  // namespace

Outcome entitySnap(Snap_Input& in) {
  if (in.mode == kQuadrant) return quadrantSnap(in);
  int status = 0, kind = 0, number = 0;
  double x = in.x, y = in.y, z = in.z;
  Pick_Entity_Of_Kind(status, kGivenPosition, kind, number, x, y, z);
  if (number <= 0) return Outcome::kNotFound;
  unmarkFind(kind, number);
  switch (kind) {
    case kLineClass: lineSnap(in, number); break;
    case kCircleClass: circleSnap(in, number); break;
    case kPlaneClass: {
      double c[3];
      if (!planeCentroid(number, c)) {
        Prompt_Message(kNotValidMessage);
        return Outcome::kFailed;
      }
      in.x = c[0], in.y = c[1], in.z = c[2];
      break;
    }
    case kSymbolClass:
      if (symbolSnapOf(in, number)) break;
      [[fallthrough]];
    default: Prompt_Message(kNotThisEntityMessage); return Outcome::kFailed;
  }
  return storeResult(in);
}

}  // namespace yv::snap
