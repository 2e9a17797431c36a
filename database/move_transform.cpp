/*
 * Keeps one shared transformation that moves points and turns entity angles about a centre.
 * Set_Move_Transform fills the matrix and switches it on; until then Transform_Point_Move and
 * Transform_Entity_Angles return without touching their arguments. Centre, mirror mode, extrusion
 * planes and back distance are read from the shared record, so they must be in place before the
 * calls that use them. Apply_Move_Transform also journals the change or its inverse.
 */
#include "database/move_transform.h"

#include <cmath>
#include <cstring>

#include "base/engine_reset.h"
#include "database/journal.h"
#include "geometry/matrices.h"
#include "geometry/plane_space.h"
#include "geometry/space_vectors.h"
#include "geometry/transforms.h"
#include "geometry/view_records.h"

YV_ENGINE_RECORD(Move_Transform_State_Record, Move_Transform_State);

namespace {
constexpr int kThirdRow = 8;  // first element of the matrix's third row
}

void Set_Move_Transform(double sx, double sy, double sz, double dx, double dy, double dz, double a1,
                        double a2, double a3) {
  Move_Transform_State_Record& s = Move_Transform_State;
  s.active = 1;
  Build_Transform_Matrix(sx, sy, sz, dx, dy, dz, a1, a2, a3, s.matrix);
  // The mirror mode must be set before this call. The third row becomes 0 0 1 0, so sz, dz and any
  // tilt no longer reach z.
  if (s.mirrorMode > yv::move_mirror::kNone) {
    const double unchangedZ[4] = {0.0, 0.0, 1.0, 0.0};
    for (int i = 0; i < 4; ++i) s.matrix[kThirdRow + i] = unchangedZ[i];
  }
}

namespace {
constexpr int kForward = 1;
constexpr int kTransformRecord = 811, kInverseRecord = 812;
constexpr int kRecordReals = 12;
// Must stay equal to kFlatDepth in Move_Transform_View, whose results are to match
// Transform_Point_Move bit for bit.
constexpr double kFlat = 0.00001;

// The values start at entry 1 and the count is two per double, so 12 doubles give 24. Both
// directions must fill v in the same order.
void journalTransform(int code, const double* v, int direction) {
  if (Journal_Suspended() != 0) return;
  std::memcpy(&Journal.pending[1], v, sizeof(double) * kRecordReals);
  Journal.pendingCount = 2 * kRecordReals;
  Journal_Record(code, direction);
}
}  // namespace

void Apply_Move_Transform(double sx, double sy, double sz, double dx, double dy, double dz,
                          double a1, double a2, double a3, int direction) {
  const double* c = Move_Transform_State.centre;
  if (direction == kForward) {
    const double v[kRecordReals] = {sx, sy, sz, dx, dy, dz, a1, a2, a3, c[0], c[1], c[2]};
    journalTransform(kTransformRecord, v, direction);
    Set_Move_Transform(sx, sy, sz, dx, dy, dz, a1, a2, a3);
    return;
  }
  // A zero scale has no reciprocal and is journalled as 1.
  const auto inverse = [](double s) { return s != 0.0 ? 1.0 / s : 1.0; };
  // The inverse acts about the moved centre: centre x 10 with dx 5 is recorded as 15 with -5. This
  // branch leaves the shared matrix as it was.
  const double v[kRecordReals] = {inverse(sx), inverse(sy), inverse(sz), -dx,
                                  -dy,         -dz,         -a1,         -a2,
                                  -a3,         c[0] + dx,   c[1] + dy,   c[2] + dz};
  journalTransform(kInverseRecord, v, direction);
}

void Transform_Point_Move(double x, double y, double z, double& tx, double& ty, double& tz) {
  const Move_Transform_State_Record& s = Move_Transform_State;
  if (s.active == 0) return;
  const double* m = s.matrix;
  const double p[3] = {x - s.centre[0], y - s.centre[1], z - s.centre[2]};
  double q[3];
  // The centre is added last, as in Move_Transform_View. With scale 2 about centre x 10 and no
  // translation, x 13 gives 3, then 6, then 16.
  for (int i = 0; i < 3; ++i)
    q[i] = m[4 * i] * p[0] + m[4 * i + 1] * p[1] + m[4 * i + 2] * p[2] + m[4 * i + 3] + s.centre[i];
  if (std::fabs(q[2]) < kFlat) q[2] = 0.0;
  if (s.plane1On != 0) {
    double dx = 0, dy = 0, dz = 0, length = 0;
    Direction_And_Length_3D(x, y, z, q[0], q[1], q[2], dx, dy, dz, length);
    double hx = q[0], hy = q[1], hz = q[2];
    int failure = 0;
    // A point that did not move has no direction of travel, so it skips the intersection and stays
    // put.
    if (length > 0.0)
      Intersect_Line_Plane(s.plane1[0], s.plane1[1], s.plane1[2], s.plane1[3], q[0], q[1], q[2], dx,
                           dy, dz, hx, hy, hz, failure);
    // A line of travel parallel to the plane never meets it: the point keeps
    // its transformed place.
    if (length > 0.0 && failure == 0) q[0] = hx, q[1] = hy, q[2] = hz;
  }
  tx = q[0], ty = q[1], tz = q[2];
}

void Extrude_Point_Back(const double* newPoint, double* source) {
  const Move_Transform_State_Record& s = Move_Transform_State;
  double dx = 0, dy = 0, dz = 0, length = 0;
  // The direction runs from the new point to the source, so a positive distance leads away from
  // the new point: new z 10, source z 0 and distance 3 give -3.
  Direction_And_Length_3D(newPoint[0], newPoint[1], newPoint[2], source[0], source[1], source[2],
                          dx, dy, dz, length);
  if (s.plane2On != 0) {
    double hx = source[0], hy = source[1], hz = source[2];
    int failure = 0;
    Intersect_Line_Plane(s.plane2[0], s.plane2[1], s.plane2[2], s.plane2[3], source[0], source[1],
                         source[2], dx, dy, dz, hx, hy, hz, failure);
    if (failure == 0) source[0] = hx, source[1] = hy, source[2] = hz;
    return;
  }
  source[0] += dx * s.backExtrusion;
  source[1] += dy * s.backExtrusion;
  source[2] += dz * s.backExtrusion;
}

void Transform_Entity_Angles(double& a1, double& a2, double& a3, int flag) {
  const Move_Transform_State_Record& s = Move_Transform_State;
  if (s.active == 0) return;
  if (flag != 0 && View3D_State.drawing3D == 0) return;
  double r[16], product[16];
  Rotation_Matrix_4x4(a1, a2, a3, r);
  // The move matrix without its translation, times the entity's rotation.
  double m[16];
  std::memcpy(m, s.matrix, sizeof m);
  m[3] = m[7] = m[11] = 0.0;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      double v = 0.0;
      for (int k = 0; k < 4; ++k) v += m[4 * i + k] * r[4 * k + j];
      product[4 * i + j] = v;
    }
  // Scale out of the rows: angles come from the rotation alone.
  for (int i = 0; i < 3; ++i) {
    const double l =
        std::sqrt(product[4 * i] * product[4 * i] + product[4 * i + 1] * product[4 * i + 1] +
                  product[4 * i + 2] * product[4 * i + 2]);
    if (l > 0.0)
      for (int j = 0; j < 3; ++j) product[4 * i + j] /= l;
  }
  double b1 = a1, b2 = a2, b3 = a3;
  int error = 0;
  View_Matrix_To_Angles(product, b1, b2, b3, error);
  // The angles change together or not at all: when the matrix yields none, the entity keeps its
  // old ones.
  if (error == 0) a1 = b1, a2 = b2, a3 = b3;
}
