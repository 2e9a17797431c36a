// The circle transformation of the import and the world points of a
// plane's points.
#include "database/circle_record.h"
#include "database/records.h"
#include "display/transform_stack.h"
#include "exchange/dxf_circle_geometry.h"
#include "geometry/local_axes.h"
#include "geometry/transforms.h"

namespace {

namespace tf = yv::transform;

// Transformation 1 takes the model into the circle's plane, 2 back.
constexpr int kToPlane = 1, kToModel = 2;
// The reset code of the local axes: back to the world axes, switched off.
constexpr int kAxesReset = -99;

bool anyNonZero(const double (&v)[3]) { return v[0] != 0.0 || v[1] != 0.0 || v[2] != 0.0; }

void recordAngles(double (&angles)[3]) {
  for (int i = 0; i < 3; ++i) angles[i] = Current.circle.rec.dbl(yv::circle::kAngles + 2 * i);
}

}  // namespace

void Dxf_Ocs_Point(const double (&origin)[3], double x, double y, const double (&angles)[3],
                   double (&point)[3]) {
  if (!anyNonZero(angles)) {
    // The plane of no rotation: a move by the origin, without the local
    // axes' round trip.
    point[0] = origin[0] + x;
    point[1] = origin[1] + y;
    point[2] = origin[2];
    return;
  }
  Set_Local_Axes(origin[0], origin[1], origin[2], angles[0], angles[1], angles[2], nullptr,
                 yv::kAxesFromAngles);
  double px = x, py = y, pz = 0;
  Local_To_World(px, py, pz);
  Save_Local_Axes(2);
  Set_Local_Axes(0, 0, 0, 0, 0, 0, nullptr, kAxesReset);
  point[0] = px;
  point[1] = py;
  point[2] = pz;
}

void Dxf_Build_Circle_Matrix(double cx, double cy, double cz) {
  double angles[3];
  recordAngles(angles);
  const double centre[3] = {cx, cy, cz};
  int& on = yv::transformPairOn(tf::kCirclePair);
  if (!anyNonZero(angles) && !anyNonZero(centre)) {
    on = 0;
    return;
  }
  double* toModel = yv::transformMatrix(kToModel);
  Build_Transform_Matrix(1.0, 1.0, 1.0, cx, cy, cz, angles[0], angles[1], angles[2], toModel);
  // A rotation and a move always have an inverse; were it refused, the
  // pair stays off rather than map the points with a stale matrix.
  on = yv::invertMatrix4x4(toModel, yv::transformMatrix(kToPlane)) == 0 ? 1 : 0;
}

void Dxf_Circle_Transform(double cx, double cy, double cz) {
  double angles[3];
  recordAngles(angles);
  if (anyNonZero(angles) || cz != 0.0) {
    Dxf_Build_Circle_Matrix(cx, cy, cz);
  } else {
    yv::transformPairOn(tf::kCirclePair) = 0;
  }
}
