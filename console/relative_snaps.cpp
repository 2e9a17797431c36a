// Snaps placed from existing points: a typed offset from a point, the
// midpoint of two points, the corner of the rectangle two points span, a
// typed distance towards the position, and the point on a line from the
// previous point level or plumb with a snapped point.
#include <cmath>

#include "base/engine_reset.h"

#include "console/point_snaps.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "console/value_entry.h"
#include "database/auto_save.h"
#include "database/edit_permission.h"
#include "geometry/local_axes.h"
#include "geometry/plane_geometry.h"
#include "geometry/space_vectors.h"
#include "graphics/point_wrappers.h"

namespace yv::snap {

namespace {

constexpr int kOffsetPrompt = 556, kSecondPointPrompt = 3761, kCornerPrompt = 418,
              kDistancePrompt = 939, kLevelPrompt = 441;
constexpr int kTypedDefault = 99;
constexpr double kFar = 1e12;  // a missing intersection counts this far away
constexpr int kMaxTries = 50;  // a pick that keeps missing ends as cancelled

// The last distance of mode 22.
constexpr double kFirstDistance = 10.0;
double lastDistance = kFirstDistance;
void resetLastDistance() { lastDistance = kFirstDistance; }
YV_ENGINE_RESET_HOOK(resetLastDistance);

// Reads positions until one is on an existing point (message 171 between
// tries); false when the user cancels.
bool readExistingPoint(int prompt, double* p) {
  for (int tries = 0; tries < kMaxTries; ++tries) {
    Window_Message(prompt);
    const int savedPick = Get_Pick_Mode();
    Set_Pick_Mode(0);
    const int key = readPosition(p[0], p[1], p[2]);
    Set_Pick_Mode(savedPick);
    if (key > kMiddleButton) return false;
    if (pointNear(p[0], p[1], p[2]) > 0) return true;
    Prompt_Message(kNoPointMessage);
  }
  return false;
}

Outcome offsetSnap(Snap_Input& in) {
  if (!in.symbolSnapped && pointNear(in.x, in.y, in.z) <= 0) return Outcome::kNotFound;
  Open_Message_Window();
  Show_Message(kOffsetPrompt);
  double dx = 0, dy = 0, dz = 0;
  int mode = kTypedDefault, status = 0;
  Parse_Typed_Point(dx, dy, dz, mode, status);
  if (status != 0) return Outcome::kCancelled;
  World_To_Local(in.x, in.y, in.z);
  in.x += dx, in.y += dy, in.z += dz;
  Local_To_World(in.x, in.y, in.z);
  return storeResult(in);
}

Outcome midpointSnap(Snap_Input& in) {
  if (pointNear(in.x, in.y, in.z) <= 0) return Outcome::kNotFound;
  double second[3] = {in.x, in.y, in.z};
  if (!readExistingPoint(kSecondPointPrompt, second)) return Outcome::kCancelled;
  in.x = 0.5 * (in.x + second[0]);
  in.y = 0.5 * (in.y + second[1]);
  in.z = 0.5 * (in.z + second[2]);
  return storeResult(in);
}

Outcome cornerSnap(Snap_Input& in) {
  if (pointNear(in.x, in.y, in.z) <= 0) return Outcome::kNotFound;
  double p1[3] = {in.x, in.y, in.z}, p2[3] = {in.x, in.y, in.z};
  if (!readExistingPoint(kSecondPointPrompt, p2)) return Outcome::kCancelled;
  Window_Message(kCornerPrompt);
  Rubber_Band_From(p2[0], p2[1], p2[2]);
  double p3[3] = {p2[0], p2[1], p2[2]};
  if (readPosition(p3[0], p3[1], p3[2]) > kMiddleButton) return Outcome::kCancelled;
  World_To_Local(p1[0], p1[1], p1[2]);
  World_To_Local(p2[0], p2[1], p2[2]);
  World_To_Local(p3[0], p3[1], p3[2]);
  const double d1 = std::hypot(p3[0] - p1[0], p3[1] - p2[1]);
  const double d2 = std::hypot(p3[0] - p2[0], p3[1] - p1[1]);
  in.x = d1 <= d2 ? p1[0] : p2[0];
  in.y = d1 <= d2 ? p2[1] : p1[1];
  in.z = 0.0;
  Local_To_World(in.x, in.y, in.z);
  return storeResult(in);
}

Outcome distanceSnap(Snap_Input& in) {
  if (in.key == kMiddleButton && pointNear(in.x, in.y, in.z) <= 0) return Outcome::kNotFound;
  double distance = lastDistance;
  int status = 0;
  Ask_Real(kDistancePrompt, lastDistance, distance, -1e30, 1e30, status);
  if (status != 0) return Outcome::kCancelled;
  lastDistance = distance;
  const double* p0 = in.previous;
  if (Check_Command_Lock() != 0) Constrain_Cursor_Point(in.x, in.y, in.z);
  double u[3] = {}, length = 0.0;
  Direction_And_Length_3D(p0[0], p0[1], p0[2], in.x, in.y, in.z, u[0], u[1], u[2], length);
  if (length <= 0.0) return Outcome::kFailed;
  in.x = p0[0] + distance * u[0];
  in.y = p0[1] + distance * u[1];
  in.z = p0[2] + distance * u[2];
  return storeResult(in);
}

Outcome levelOrPlumbSnap(Snap_Input& in) {
  if (pointNear(in.x, in.y, in.z) <= 0) return Outcome::kNotFound;
  double s[3] = {in.x, in.y, in.z}, q[3] = {in.x, in.y, in.z};
  double p0[3] = {in.previous[0], in.previous[1], in.previous[2]};
  Window_Message(kLevelPrompt);
  Rubber_Band_From(p0[0], p0[1], p0[2]);
  const int key = readPosition(q[0], q[1], q[2]);
  if (key > kMiddleButton) return Outcome::kCancelled;
  if (key == kMiddleButton && pointNear(q[0], q[1], q[2]) <= 0) return Outcome::kNotFound;
  double asRead[3] = {q[0], q[1], q[2]};
  World_To_Local(asRead[0], asRead[1], asRead[2]);
  if (Check_Command_Lock() != 0) Constrain_Cursor_Point(q[0], q[1], q[2]);
  World_To_Local(s[0], s[1], s[2]);
  World_To_Local(q[0], q[1], q[2]);
  World_To_Local(p0[0], p0[1], p0[2]);
  double a, b, c;
  Line_Equation_2D(p0[0], p0[1], q[0], q[1], a, b, c);
  double hx = 0, hy = 0, vx = 0, vy = 0;
  int hFailed = 0, vFailed = 0;
  Intersect_Lines_2D(a, b, c, 0.0, 1.0, -s[1], hx, hy, hFailed, 0);
  Intersect_Lines_2D(a, b, c, 1.0, 0.0, -s[0], vx, vy, vFailed, 0);
  const double dh = hFailed == 0 ? std::hypot(hx - asRead[0], hy - asRead[1]) : kFar;
  const double dv = vFailed == 0 ? std::hypot(vx - asRead[0], vy - asRead[1]) : kFar;
  if (hFailed != 0 && vFailed != 0) return Outcome::kFailed;
  in.x = dh <= dv ? hx : vx;
  in.y = dh <= dv ? hy : vy;
  in.z = s[2];
  Local_To_World(in.x, in.y, in.z);
  return storeResult(in);
}

}  // namespace

Outcome relativeSnap(Snap_Input& in) {
  switch (in.mode) {
    case kOffset: return offsetSnap(in);
    case kMidpointOfTwo: return midpointSnap(in);
    case kCorner: return cornerSnap(in);
    case kDistance: return distanceSnap(in);
    case kLevelOrPlumb: return levelOrPlumbSnap(in);
    default: return Outcome::kNext;
  }
}

}  // namespace yv::snap
