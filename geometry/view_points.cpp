#include "geometry/view_points.h"

#include "geometry/matrices.h"
#include "geometry/space_vectors.h"
#include "geometry/plane_geometry.h"
#include "graphics/highlight_state.h"
#include "graphics/pen_state.h"
#include "graphics/device_transform.h"
#include "geometry/local_axes.h"
#include "geometry/plane_space.h"
#include "geometry/transforms.h"
#include "geometry/view_projection.h"
#include "geometry/view_records.h"

namespace {

// Distance of the offset point that gives the screen line of a locked axis.
constexpr double kAxisLockReach = 100.0;

// The line through (px, py, pz) along d met with the plane; false when the
// line runs parallel to it (the point is then unchanged).
bool meetPlane(const double* plane, double& px, double& py, double& pz, double dx, double dy,
               double dz) {
  double x = px, y = py, z = pz;
  int failure = 1;
  Intersect_Line_Plane(plane[0], plane[1], plane[2], plane[3], px, py, pz, dx, dy, dz, x, y, z,
                       failure);
  if (failure != 0) return false;
  px = x;
  py = y;
  pz = z;
  return true;
}

}  // namespace

namespace yv {

void resetDrawingPlane() {
  Drawing_Plane.plane[0] = 0.0;
  Drawing_Plane.plane[1] = 0.0;
  Drawing_Plane.plane[2] = 1.0;
  Drawing_Plane.plane[3] = 0.0;
  Drawing_Plane.on = 0;
  Drawing_Plane.localAxesLevels = 0;
  Drawing_Plane.level = 0.0;
}

}  // namespace yv

void Unproject_To_Drawing_Plane(double& x, double& y, double& z) {
  const auto& v = View3D_State;
  if (yv::viewIs3D()) {
    double depth = z;
    if (v.perspective != 0) {
      const double f = Perspective_Factor(depth);
      x /= f;
      y /= f;
    }
    Transform_Point_4x4(v.currentInverse, x, y, depth);
    z = depth;
    if (v.perspective != 0) return;
    const double* d = v.viewDirection;
    if (!meetPlane(Drawing_Plane.plane, x, y, z, d[0], d[1], d[2])) {
      const double across[4] = {d[0], d[1], d[2], 0.0};
      meetPlane(across, x, y, z, d[0], d[1], d[2]);
    }
  } else if (Drawing_Plane.on != 0) {
    meetPlane(Drawing_Plane.plane, x, y, z, 0.0, 0.0, 1.0);
  } else {
    z = -Drawing_Plane.plane[3];
  }
}

void View_Point_To_Model(double& x, double& y, double& z) {
  Unproject_To_Drawing_Plane(x, y, z);
  const int lock = Pen_State.highlightMode;
  if (lock != yv::kAxisLockX && lock != yv::kAxisLockY && lock != yv::kAxisLockZ) return;
  const double* r = Highlight_State.axisLockPoint;
  double rl[3] = {r[0], r[1], r[2]};
  World_To_Local(rl[0], rl[1], rl[2]);
  const int axis = lock - yv::kAxisLockX;
  double o[3] = {rl[0], rl[1], rl[2]};
  o[axis] += kAxisLockReach;
  Local_To_World(o[0], o[1], o[2]);
  // The locked axis as a line on the screen, and the click's foot on it.
  double ax = 0, ay = 0, bx = 0, by = 0, cx = 0, cy = 0;
  View_Project_Point(r[0], r[1], r[2], ax, ay);
  View_Project_Point(o[0], o[1], o[2], bx, by);
  View_Project_Point(x, y, z, cx, cy);
  double a = 0, b = 0, c = 0;
  Line_Equation_2D(ax, ay, bx, by, a, b, c);
  double fx = 0, fy = 0;
  Foot_Of_Perpendicular_2D(a, b, c, cx, cy, fx, fy);
  double fz = 0;
  Unproject_To_Drawing_Plane(fx, fy, fz);
  // The point of the locked axis nearest the line of sight through the foot;
  // the eye and the line of sight are world quantities, so the reference
  // point enters in world coordinates.
  const double* e = View3D_State.currentEye;
  double dx = 0, dy = 0, dz = 0, length = 0;
  Direction_And_Length_3D(fx, fy, fz, e[0], e[1], e[2], dx, dy, dz, length);
  double g[3] = {0, 0, 0};
  Foot_Of_Perpendicular_3D(r[0], r[1], r[2], e[0], e[1], e[2], dx, dy, dz, g[0], g[1], g[2]);
  World_To_Local(g[0], g[1], g[2]);
  for (int k = 0; k < 3; ++k) {
    if (k != axis) g[k] = rl[k];
  }
  Local_To_World(g[0], g[1], g[2]);
  x = g[0];
  y = g[1];
  z = g[2];
}

void Device_To_Model_Point(double& x, double& y, double& z) {
  double wx = 0, wy = 0;
  Device_To_World_Real(x, y, wx, wy);
  x = wx;
  y = wy;
  z = 0.0;
  View_Point_To_Model(x, y, z);
}

int Project_To_Level(double& x, double& y, double& z, double level) {
  double p[3] = {x, y, z};
  World_To_Local(p[0], p[1], p[2]);
  double e[3] = {View3D_State.currentEye[0], View3D_State.currentEye[1],
                 View3D_State.currentEye[2]};
  World_To_Local(e[0], e[1], e[2]);
  double dx = 0, dy = 0, dz = 0, length = 0;
  Direction_And_Length_3D(p[0], p[1], p[2], e[0], e[1], e[2], dx, dy, dz, length);
  const double levelPlane[4] = {0.0, 0.0, 1.0, -level};
  if (length <= 0.0 || !meetPlane(levelPlane, p[0], p[1], p[2], dx, dy, dz)) return 1;
  x = p[0];
  y = p[1];
  z = p[2];
  return 0;
}
