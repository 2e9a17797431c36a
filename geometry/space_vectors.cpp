// Vectors, distances and perpendiculars in space.
#include "geometry/space_vectors.h"

#include <cmath>

#include "base/engine_reset.h"
#include "geometry/drawing_scale.h"
#include "geometry/kernel_constants.h"
#include "geometry/kernel_messages.h"
#include "graphics/space_lines.h"

using namespace yv;

namespace yv {
// One flag shared by all callers. The two normalising routines reset it on entry, while dot and
// cross products leave it alone, so it must be read before the next normalisation.
YV_ENGINE_RECORD(int, vectorErrorFlag, 0);
}

int Take_Vector_Error() {
  const int was = vectorErrorFlag != 0 ? 1 : 0;
  vectorErrorFlag = 0;
  return was;
}

void Normalise_Vector_3D(double& x, double& y, double& z) {
  vectorErrorFlag = 0;
  const double s = x * x + y * y + z * z;
  // Components so small that their squares underflow to zero take the zero branch too, as does a
  // NaN.
  if (s > 0.0) {
    const double r = std::sqrt(s);
    x /= r;
    y /= r;
    z /= r;
  } else {
    x = y = z = 1.0;
    vectorErrorFlag = 1;
  }
}

void Direction_And_Length_3D(double x1, double y1, double z1, double x2, double y2, double z2,
                             double& dx, double& dy, double& dz, double& length) {
  vectorErrorFlag = 0;
  length = 0.0;
  // Set before the test, so equal points leave the zero direction in the outputs.
  dx = x2 - x1;
  dy = y2 - y1;
  dz = z2 - z1;
  const double s = dx * dx + dy * dy + dz * dz;
  if (s <= 0.0) {
    vectorErrorFlag = 1;
    return;
  }
  length = std::sqrt(s);
  dx /= length;
  dy /= length;
  dz /= length;
}

double Dot_Product_3D(double ux, double uy, double uz, double vx, double vy, double vz) {
  return ux * vx + uy * vy + uz * vz;
}

void Cross_Product_3D(double ux, double uy, double uz, double vx, double vy, double vz, double& wx,
                      double& wy, double& wz) {
  const double x = uy * vz - uz * vy;
  const double y = uz * vx - ux * vz;
  const double z = ux * vy - uy * vx;
  wx = x;
  wy = y;
  wz = z;
}

void Unit_Normal_3D(double ux, double uy, double uz, double vx, double vy, double vz, double& nx,
                    double& ny, double& nz) {
  double x = 0.0, y = 0.0, z = 0.0;
  Cross_Product_3D(ux, uy, uz, vx, vy, vz, x, y, z);
  Normalise_Vector_3D(x, y, z);
  if (vectorErrorFlag != 0) {
    showKernelMessage(kMsgZeroNormal);
    // Replaces the (1, 1, 1) that the failed normalisation left, so that it cannot pass for a
    // direction. The flag stays set for the caller.
    x = y = z = 0.0;
  }
  nx = x;
  ny = y;
  nz = z;
}

void Angle_Between_Vectors_3D(double ux, double uy, double uz, double vx, double vy, double vz,
                              double& angle) {
  const double d = Dot_Product_3D(ux, uy, uz, vx, vy, vz);
  // Rounding can carry the dot product of two unit vectors slightly past 1, where acos would
  // return NaN.
  if (std::fabs(d) >= 1.0) {
    angle = d > 0.0 ? 0.0 : kPi;
  } else {
    angle = std::acos(d);
  }
}

void Oriented_Angle_3D(double ux, double uy, double uz, double vx, double vy, double vz,
                       double& angle) {
  const double d = Dot_Product_3D(ux, uy, uz, vx, vy, vz);
  // Equal directions must be caught first: their cross product is zero as well, and the test below
  // would take them for opposite ones.
  if (std::fabs(1.0 - d) < kTiny20) {
    angle = 0.0;
    return;
  }
  double nx = 0.0, ny = 0.0, nz = 0.0;
  Cross_Product_3D(ux, uy, uz, vx, vy, vz, nx, ny, nz);
  Normalise_Vector_3D(nx, ny, nz);
  // No normal, and the vectors are not equal, so they point opposite ways.
  if (vectorErrorFlag != 0) {
    angle = kPi;
    return;
  }
  constexpr double kSignificant = 1e-12;
  double sign = 0.0;
  // The normal has unit length here, so the limit separates a real component from rounding noise.
  // The first significant one decides which side counts as the front.
  if (std::fabs(nz) >= kSignificant) {
    sign = std::copysign(1.0, nz);
  } else if (std::fabs(ny) >= kSignificant) {
    sign = std::copysign(1.0, ny);
  } else {
    sign = std::copysign(1.0, nx);
  }
  if (std::fabs(d) < 1.0) {
    const double a = std::acos(d);
    // From (1, 0, 0) to (0, -1, 0) the normal is (0, 0, -1), so acos gives pi/2 and the result is
    // 3 pi/2.
    angle = sign < 0.0 ? kTwoPi - a : a;
  } else {
    angle = d >= 1.0 ? 0.0 : kPi;
  }
}

int Points_Within_Tolerance_3D(double px, double py, double pz, double qx, double qy, double qz,
                               double tolerance) {
  const double dx = qx - px;
  const double dy = qy - py;
  const double dz = qz - pz;
  // A cheap box test that rejects most distant points before the square root. Its corners still
  // need the true distance: an offset of (0.9, 0.9, 0) passes for tolerance 1 but is 1.27 long.
  if (std::fabs(dx) >= tolerance || std::fabs(dy) >= tolerance || std::fabs(dz) >= tolerance) {
    return 0;
  }
  const double d = std::sqrt(dx * dx + dy * dy + dz * dz);
  return (d < tolerance || d == 0.0) ? 1 : 0;
}

double Distance_3D(double x1, double y1, double z1, double x2, double y2, double z2) {
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  const double dz = z2 - z1;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

double Signed_Distance_3D(double px, double py, double pz, double qx, double qy, double qz) {
  const double d = Distance_3D(px, py, pz, qx, qy, qz);
  const double tol = Drawing_Scale_Common.coincidenceTolerance;
  bool positive = false;
  // Axes on which the points differ by less than the tolerance are skipped, so noise in x cannot
  // flip the sign on a line running along y. P = (5, 0, 0) and Q = (2, 4, 0) give -5.
  if (std::fabs(px - qx) >= tol) {
    positive = px <= qx;
  } else if (std::fabs(py - qy) >= tol) {
    positive = py <= qy;
  } else {
    positive = pz <= qz;
  }
  return positive ? d : -d;
}

void Point_Along_Direction_3D(double dx, double dy, double dz, double t, double x0, double y0,
                              double z0, double& x, double& y, double& z) {
  // t counts in lengths of the direction vector, so it is a distance only when that vector has
  // unit length.
  x = x0 + t * dx;
  y = y0 + t * dy;
  z = z0 + t * dz;
}

void Line_Parameter_3D(double xx, double xy, double xz, double ax, double ay, double az, double bx,
                       double by, double bz, double& t) {
  const double ab = Signed_Distance_3D(ax, ay, az, bx, by, bz);
  if (ab == 0.0) {
    t = -1.0;
    return;
  }
  // X should lie on the line, because its full distance from A is used without projection. With A
  // at 0, B at 10 and X at -5 on the x axis, t is -5 / 10 = -0.5.
  t = Signed_Distance_3D(ax, ay, az, xx, xy, xz) / ab;
}

void Perpendicular_Direction_3D(double px, double py, double pz, double ax, double ay, double az,
                                double dx, double dy, double dz, double& ux, double& uy, double& uz,
                                int& flag) {
  // Failure is the starting state, so each early return below already reports it with a zero
  // direction.
  flag = 1;
  ux = uy = uz = 0.0;
  if (px == ax && py == ay && pz == az) return;
  double ex = 0.0, ey = 0.0, ez = 0.0, length = 0.0;
  Direction_And_Length_3D(ax, ay, az, px, py, pz, ex, ey, ez, length);
  double nx = 0.0, ny = 0.0, nz = 0.0;
  // The normal of the plane through P and the line. Crossing D with it afterwards gives the
  // direction across the line on P's side: P above the x axis gives (0, 0, -1), then (0, 1, 0).
  Cross_Product_3D(ex, ey, ez, dx, dy, dz, nx, ny, nz);
  // Reads the flag left by Direction_And_Length_3D, since the cross product does not touch it.
  if (Take_Vector_Error() != 0) return;
  Normalise_Vector_3D(nx, ny, nz);
  double wx = 0.0, wy = 0.0, wz = 0.0;
  Cross_Product_3D(dx, dy, dz, nx, ny, nz, wx, wy, wz);
  // Without this test the (1, 1, 1) of a failed normalisation would have served as the plane's
  // normal.
  if (Take_Vector_Error() != 0) return;  // P on the line: no plane
  Normalise_Vector_3D(wx, wy, wz);
  if (vectorErrorFlag != 0) return;  // a zero line direction
  ux = wx;
  uy = wy;
  uz = wz;
  flag = 0;
}

void Foot_Of_Perpendicular_3D(double px, double py, double pz, double ax, double ay, double az,
                              double dx, double dy, double dz, double& fx, double& fy, double& fz) {
  if (px != ax || py != ay || pz != az) {
    double ux = 0.0, uy = 0.0, uz = 0.0;
    int flag = 1;
    Perpendicular_Direction_3D(px, py, pz, ax, ay, az, dx, dy, dz, ux, uy, uz, flag);
    if (flag == 0) {
      double x = 0.0, y = 0.0, z = 0.0;
      int status = 1;
      // The foot is where the line meets the perpendicular drawn through P. For P = (3, 4, 0) and
      // the x axis from the origin that is (3, 0, 0).
      Intersect_Lines_3D(dx, dy, dz, ax, ay, az, ux, uy, uz, px, py, pz, x, y, z, status);
      if (status == 0) {
        fx = x;
        fy = y;
        fz = z;
        return;
      }
    }
  }
  // Reached when there is no perpendicular, which includes a zero direction, or when the
  // intersection reports a failure.
  fx = px;
  fy = py;
  fz = pz;
}

void Distance_Point_Line_3D(double px, double py, double pz, double ax, double ay, double az,
                            double dx, double dy, double dz, double& distance) {
  double fx = 0.0, fy = 0.0, fz = 0.0;
  Foot_Of_Perpendicular_3D(px, py, pz, ax, ay, az, dx, dy, dz, fx, fy, fz);
  // The distance is 0 whenever the foot falls back to P itself.
  distance = Distance_3D(px, py, pz, fx, fy, fz);
}

namespace {
// Shared scan for both searches; `better` must be strict for the first of several equal distances
// to win. Indices count from 1. If no point beats `start`, index keeps the caller's value and
// distance returns `start`.
template <typename Better>
void searchPoints(int n, const double* x, const double* y, const double* z, double px, double py,
                  double pz, double start, Better better, int& index, double& distance) {
  double best = start;
  for (int i = 0; i < n; ++i) {
    const double d = Distance_3D(px, py, pz, x[i], y[i], z[i]);
    if (better(d, best)) {
      best = d;
      index = i + 1;
    }
  }
  distance = best;
}
}  // namespace

void Nearest_Point_3D(int n, const double* x, const double* y, const double* z, double px,
                      double py, double pz, int& index, double& distance) {
  // Only points closer than kSearchStart can be found.
  searchPoints(
      n, x, y, z, px, py, pz, kSearchStart, [](double d, double b) { return d < b; }, index,
      distance);
}

void Farthest_Point_3D(int n, const double* x, const double* y, const double* z, double px,
                       double py, double pz, int& index, double& distance) {
  // The negated start lets even a point at distance 0 win, provided kSearchStart is positive. With
  // n = 0 the distance returned is -kSearchStart.
  searchPoints(
      n, x, y, z, px, py, pz, -kSearchStart, [](double d, double b) { return d > b; }, index,
      distance);
}
