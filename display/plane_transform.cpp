// The plane transform: transformation pair 2 holds the frame of a plane that
// does not lie flat in the drawing plane, taken from its outline points or,
// for an outline of arc pieces alone, from the plane of its first circle.
#include <cmath>
#include <cstddef>

#include "base/engine_reset.h"
#include "commands/working_plane.h"
#include "database/entities.h"
#include "database/plane_record.h"
#include "database/records.h"
#include "display/plane_outlines.h"
#include "display/plane_points.h"
#include "display/transform_stack.h"
#include "display/view_transforms.h"
#include "geometry/view_projection.h"

YV_ENGINE_RECORD(Plane_Frame_Store_Record, Plane_Frame_Store);

namespace {

constexpr double kFrameChord = 2.0;

double* row(int r) { return &Plane_Points_Common.xyz[3 * static_cast<std::size_t>(r)]; }

void setPairFromAngles(double* origin, double* angles) {
  double unused[3] = {0, 0, 0};
  Entity_Plane_Matrix(3, origin, unused, angles, yv::transformMatrix(3), yv::transformMatrix(4),
                      yv::transformPairOn(yv::transform::kPlanePair),
                      Transform_Stack.angleOverride);
}

}  // namespace

void Set_Plane_Transform(int n, int& status) {
  status = 0;
  yv::transformPairOn(yv::transform::kPlanePair) = 0;
  if (Is_3D_Active() == 0) return;
  Plane_Frame_Store = Plane_Frame_Store_Record{};
  int count = 0, readStatus = 0;
  Read_Plane_Points(n, yv::plane_outline::kFrame, count, kFrameChord, readStatus);
  if (count >= 3) {
    if (row(1)[2] == 0.0 && row(2)[2] == 0.0 && row(3)[2] == 0.0) return;
    double mean[3] = {0, 0, 0};
    for (int r = 1; r <= count; ++r)
      for (int k = 0; k < 3; ++k) mean[k] += row(r)[k] / count;
    if (count + 2 <= yv::plane_points::kRows) std::copy(mean, mean + 3, row(count + 2));
    double a[3] = {row(1)[0], row(1)[1], row(1)[2]}, b[3] = {row(2)[0], row(2)[1], row(2)[2]};
    int failed = 0;
    Set_Plane_From_Three_Points(yv::working_plane::kSecondSlot, a[0], a[1], a[2], b[0], b[1], b[2],
                                mean[0], mean[1], mean[2], failed);
    if (failed == 0) return;
  }
  // An outline of arc pieces alone lies in its first circle's plane.
  if (Plane_Frame_Store.mark != yv::plane_outline::kFrameFromCircle) return;
  double origin[3] = {0, 0, 0};
  if (count >= 1) std::copy(row(1), row(1) + 3, origin);
  setPairFromAngles(origin, Plane_Frame_Store.plane);
}

void Set_Compound_Transform() {
  double origin[3] = {0, 0, 0}, angles[3];
  for (int k = 0; k < 3; ++k) angles[k] = Current.plane.rec.dbl(yv::plane::kAngles + 2 * k);
  setPairFromAngles(origin, angles);
}

void Copy_Plane_Transform_To_Text() {
  std::copy(yv::transformMatrix(3), yv::transformMatrix(3) + yv::transform::kMatrixWords,
            yv::transformMatrix(7));
  std::copy(yv::transformMatrix(4), yv::transformMatrix(4) + yv::transform::kMatrixWords,
            yv::transformMatrix(8));
  yv::transformPairOn(yv::transform::kTextPair) = yv::transformPairOn(yv::transform::kPlanePair);
}

void Plane_Turn_Direction(const double* p1, const double* p2, const double* p3, int& result) {
  double a[3] = {p1[0], p1[1], p1[2]}, b[3] = {p2[0], p2[1], p2[2]}, c[3] = {p3[0], p3[1], p3[2]};
  for (double* p : {a, b, c}) Apply_Transform_3(p[0], p[1], p[2]);
  const double bx = b[0] - a[0], by = b[1] - a[1], cx = c[0] - a[0], cy = c[1] - a[1];
  // Only the sign of the cross product's z matters; the unit lengths scale it
  // by a positive factor, and a zero length gives the same answer as a line.
  const double lb = std::hypot(bx, by, b[2] - a[2]), lc = std::hypot(cx, cy, c[2] - a[2]);
  const double z = lb > 0.0 && lc > 0.0 ? (cx / lc) * (by / lb) - (cy / lc) * (bx / lb) : 0.0;
  result = z > 0.0 ? 1 : -1;
}
