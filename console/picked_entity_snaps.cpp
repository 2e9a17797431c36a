// Snaps that pick a further entity: the nearest line met with a picked plane
// or curve, and the perpendicular, parallel and tangent constructions from
// the previous point onto a picked line or circle (handed back to commands
// that carry them out themselves).
#include <cmath>

#include "commands/construction_snaps.h"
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
  // The snap's own point input runs nested: the outer one's snap mode is
  // kept aside meanwhile.
  const int snapMode = Pen_State.snapMode, defaultMode = Pen_State.defaultSnapMode;
  Pen_State.snapMode = Pen_State.defaultSnapMode = kFree;
  const double* p = in.previous;
  status = 0;
  if (in.mode == kFootOrTangent)
    Perpendicular_Snap(in.x, in.y, in.z, p[0], p[1], p[2], kind, number, status);
  else
    Parallel_Tangent_Snap(in.x, in.y, in.z, p[0], p[1], p[2], kind, number, status);
  Pen_State.snapMode = snapMode;
  Pen_State.defaultSnapMode = defaultMode;
  if (status != 0) return Outcome::kFailed;
  return storeResult(in);
}

}  // namespace yv::snap
