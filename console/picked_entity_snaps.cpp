// Snaps that pick a further entity: the nearest line met with a picked plane
// or curve, and the constructions from the previous point onto a picked
// line or circle (handed back to commands that carry them out themselves).
#include <cmath>

#include "console/point_input.h"
#include "console/point_snaps.h"
#include "console/prompt_line.h"
#include "console/snap_geometry.h"
#include "database/entity_class.h"
#include "database/entity_picking.h"
#include "geometry/plane_outline.h"
#include "geometry/plane_space.h"
#include "geometry/space_vectors.h"
#include "graphics/pen_state.h"

namespace yv::snap {

namespace {

constexpr int kNearestLine = -9, kGivenPosition = -2;
constexpr int kNoMeetingMessage = 1334, kCurvePrompt = 111;
constexpr int kHandBackPhase1 = 2, kHandBackPhase2 = 4;
constexpr int kMaxTries = 50;

int nearestLine(const Snap_Input& in) {
  double x = in.x, y = in.y, z = in.z;
  int line = 0;
  Find_Nearest_Line(x, y, z, line, kNearestLine);
  return line > 0 ? line : 0;
}

Outcome lineMeetsPlane(Snap_Input& in, int line) {
  for (int tries = 0; tries < kMaxTries; ++tries) {
    int plane = 0, mode = 0;
    double x = in.x, y = in.y, z = in.z;
    Pick_Plane(plane, x, y, z, mode);
    if (mode > kMiddleButton || plane <= 0) return Outcome::kCancelled;
    double f[3], c[3], a = 0, b = 0, cc = 0, d = 0;
    int curve = 0, status = 0;
    Get_Plane_Outline(plane, f[0], f[1], f[2], c[0], c[1], c[2], a, b, cc, d, curve, status);
    if (status != 0) {
      Prompt_Message(kNotValidMessage);
      continue;
    }
    const Line_Ends e = lineEnds(line);
    int failure = 0;
    Intersect_Line_Plane(a, b, cc, d, e.a[0], e.a[1], e.a[2], e.b[0] - e.a[0], e.b[1] - e.a[1],
                         e.b[2] - e.a[2], in.x, in.y, in.z, failure);
    if (failure != 0) {
      Prompt_Message(kNoMeetingMessage);
      return Outcome::kFailed;
    }
    return storeResult(in);
  }
  return Outcome::kCancelled;
}

Outcome lineMeetsCurve(Snap_Input& in, int line) {
  int curve = 0, mode = kCurvePrompt;
  double x = in.x, y = in.y, z = in.z;
  Pick_Curve(curve, x, y, z, mode);
  if (curve <= 0) return Outcome::kCancelled;
  double ends[6];
  int failed = 0;
  // The negated line: of several crossings the one nearest the position.
  Line_Curve_Intersection(-line, ends[0], ends[1], ends[2], ends[3], ends[4], ends[5], curve, in.x,
                          in.y, in.z, failed);
  if (failed != 0) return Outcome::kFailed;
  return storeResult(in);
}

// Mode 15: the foot of the perpendicular from the previous point on a line,
// or the tangent point from it on a circle nearer the position.
bool footOrTangent(Snap_Input& in, int kind, int number) {
  const double* p = in.previous;
  if (kind == kLineClass) {
    const Line_Ends e = lineEnds(number);
    double u[3] = {}, length = 0.0;
    Direction_And_Length_3D(e.a[0], e.a[1], e.a[2], e.b[0], e.b[1], e.b[2], u[0], u[1], u[2],
                            length);
    if (length <= 0.0) return false;
    Foot_Of_Perpendicular_3D(p[0], p[1], p[2], e.a[0], e.a[1], e.a[2], u[0], u[1], u[2], in.x, in.y,
                             in.z);
    return true;
  }
  if (kind != kCircleClass) return false;
  const Circle_In_Plane k = circleInPlane(number);
  double px = p[0], py = p[1], pz = p[2];
  toCirclePlane(px, py, pz, k.level);
  const double d = std::hypot(px - k.cx, py - k.cy);
  if (d <= k.radius) return false;
  const double towards = std::atan2(py - k.cy, px - k.cx), spread = std::acos(k.radius / d);
  const double xs[2] = {k.cx + k.radius * std::cos(towards + spread),
                        k.cx + k.radius * std::cos(towards - spread)};
  const double ys[2] = {k.cy + k.radius * std::sin(towards + spread),
                        k.cy + k.radius * std::sin(towards - spread)};
  double qx = in.x, qy = in.y, qz = in.z;
  toCirclePlane(qx, qy, qz, k.level);
  const int i = nearestOf(2, xs, ys, qx, qy);
  in.x = xs[i], in.y = ys[i], in.z = k.level;
  fromCirclePlane(in.x, in.y, in.z);
  return true;
}

// Mode 16: a point read next, taken onto the parallel to the line through
// the previous point.
bool ontoParallel(Snap_Input& in, int kind, int number) {
  if (kind != kLineClass) return false;
  const Line_Ends e = lineEnds(number);
  double u[3] = {}, length = 0.0;
  Direction_And_Length_3D(e.a[0], e.a[1], e.a[2], e.b[0], e.b[1], e.b[2], u[0], u[1], u[2], length);
  if (length <= 0.0) return false;
  double q[3] = {in.x, in.y, in.z};
  if (readPosition(q[0], q[1], q[2]) > kMiddleButton) return false;
  const double* p = in.previous;
  Foot_Of_Perpendicular_3D(q[0], q[1], q[2], p[0], p[1], p[2], u[0], u[1], u[2], in.x, in.y, in.z);
  return true;
}

}  // namespace

Outcome lineMeetsPicked(Snap_Input& in) {
  const int line = nearestLine(in);
  if (line <= 0) return Outcome::kNotFound;
  return in.mode == kLinePlane ? lineMeetsPlane(in, line) : lineMeetsCurve(in, line);
}

Outcome constructionSnap(Snap_Input& in) {
  const int phase = Pen_State.commandPhase;
  if (phase == kHandBackPhase1 || phase == kHandBackPhase2) {
    Pen_State.handBack = in.mode == kFootOrTangent ? 1 : 2;
    return Outcome::kHandBack;
  }
  int status = 0, kind = 0, number = 0;
  double x = in.x, y = in.y, z = in.z;
  Pick_Entity_Of_Kind(status, kGivenPosition, kind, number, x, y, z);
  if (number <= 0) return Outcome::kFailed;
  unmarkFind(kind, number);
  const bool done =
      in.mode == kFootOrTangent ? footOrTangent(in, kind, number) : ontoParallel(in, kind, number);
  if (!done) return Outcome::kFailed;
  return storeResult(in);
}

}  // namespace yv::snap
