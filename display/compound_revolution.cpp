// The surface of revolution: a profile polyline turned about an axis in
// Segment_Count steps per full turn, either a full turn (kind 43) or as far
// as a reference point (kind 44).
#include <cmath>

#include "console/output_areas.h"
#include "database/entities.h"
#include "database/extents.h"
#include "database/records.h"
#include "display/compound_generators.h"
#include "display/plane_outlines.h"
#include "display/plane_points.h"
#include "display/transform_stack.h"
#include "display/turned_faces.h"
#include "geometry/plane_space.h"
#include "geometry/space_vectors.h"
#include "geometry/transforms.h"
#include "graphics/model_drawing.h"
#include "graphics/styled_drawing.h"
#include "solids/compound_kind.h"

namespace {
using yv::turned::Point;
constexpr double kFullTurn = 6.283185307179586;
constexpr double kFixedChordCount = 2.8;  // arc pieces at Segment_Count chords a turn
constexpr double kOnAxis = 1e-10;
constexpr double kNoSweep = 0.0001;

Point row(int r) {
  const double* v = &Plane_Points_Common.xyz[3 * static_cast<std::size_t>(r)];
  return {v[0], v[1], v[2]};
}

Point foot(const Point& p, const Point& a, const Point& u) {
  Point f{};
  Foot_Of_Perpendicular_3D(p[0], p[1], p[2], a[0], a[1], a[2], u[0], u[1], u[2], f[0], f[1], f[2]);
  return f;
}

Point turned(const Point& p, const Point& f, const Point& u, double angle) {
  Point q{};
  Rotate_About_Axis(u[0], u[1], u[2], angle, f[0], f[1], f[2], p[0], p[1], p[2], q[0], q[1], q[2]);
  return q;
}

struct Turn {
  double sweep = kFullTurn;
  int steps = 0;
  bool ok = true;
};

// The sweep of a partial turn: from the first profile row off the axis to
// the reference point R (row 3), about the axis A, u. R on the axis, or no
// profile row off it, turns a full turn.
Turn partialTurn(int c, const Point& a, const Point& b, const Point& u) {
  Turn t;
  t.steps = Compound_Kind_Pending.segmentCount;
  const Point r = row(3);
  if (Points_Collinear_3D(r[0], r[1], r[2], a[0], a[1], a[2], b[0], b[1], b[2]) != 0) return t;
  int k = 0;
  for (int i = 4; i <= c - 2 && k == 0; ++i) {
    const Point p = row(i);
    if (Points_Collinear_3D(p[0], p[1], p[2], a[0], a[1], a[2], b[0], b[1], b[2]) == 0) k = i;
  }
  if (k == 0) return t;
  bool okK = false, okR = false;
  const Point dk = yv::turned::direction(foot(row(k), a, u), row(k), okK);
  const Point dr = yv::turned::direction(foot(r, a, u), r, okR);
  if (!okK || !okR) {
    t.ok = false;
    return t;
  }
  double sweep = 0.0;
  Oriented_Angle_3D(dk[0], dk[1], dk[2], dr[0], dr[1], dr[2], sweep);
  t.sweep = std::fabs(sweep) <= kNoSweep ? kFullTurn : sweep;
  t.steps =
      static_cast<int>(std::fabs(t.sweep / kFullTurn) * Compound_Kind_Pending.segmentCount + 0.5);
  return t;
}

void turnSegment(Point p, Point q, const Point& a, const Point& u, const Turn& t, int mode,
                 bool first) {
  using yv::turned::distance;
  const Point f = foot(p, a, u);
  const double step = t.sweep / t.steps;
  for (int s = 0; s < t.steps; ++s) {
    const Point p2 = turned(p, f, u, step), q2 = turned(q, f, u, step);
    if (mode == yv::compound::kDrawMode) {
      yv::turned::widen(q);
      Move_To_3D(p[0], p[1], p[2]);
      Draw_To(q[0], q[1], q[2]);
      Draw_To(q2[0], q2[1], q2[2]);
      Draw_To(p2[0], p2[1], p2[2]);
      if (first) {
        Draw_To(p[0], p[1], p[2]);
        yv::turned::widen(p);
      }
    } else {
      const bool qOff = distance(q, q2) >= kOnAxis, pOff = distance(p, p2) >= kOnAxis;
      if (qOff && pOff)
        yv::turned::emitFace({p2, q2, q, p});
      else if (qOff)
        yv::turned::emitFace({p2, q2, q});
      else if (pOff)
        yv::turned::emitFace({p2, q, p});
    }
    p = p2;
    q = q2;
  }
}
}  // namespace

void Generate_Revolution(int& n, int& mode, int& partial) {
  // The profile and axis are read and turned in world coordinates.
  yv::transformPairOn(yv::transform::kPlanePair) = 0;
  int c = 0, status = 0;
  Read_Plane_Points(n, yv::plane_outline::kWhole, c, kFixedChordCount, status);
  const Point a = row(1), b = row(2);
  bool axis = false;
  const Point u = yv::turned::direction(a, b, axis);
  bool ok = axis && c >= 3;
  int first = 3;
  Turn t;
  t.steps = Compound_Kind_Pending.segmentCount;
  if (ok && partial != 0) {
    first = 4;
    t = c >= 4 ? partialTurn(c, a, b, u) : Turn{kFullTurn, 0, false};
  }
  ok = ok && t.ok && t.steps > 0;
  Set_Area_Pen_Mode(-2);
  for (int i = first; ok && i <= c - 2; ++i)
    turnSegment(row(i), row(i + 1), a, u, t, mode, i == first);
  if (mode == yv::compound::kDrawMode) Put_Plane(n);
  Set_Area_Pen_Mode(0);
}
