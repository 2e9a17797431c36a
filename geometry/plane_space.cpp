/*
 * Answers questions about points, lines and planes in space within tolerances. The collinearity
 * tests share one helper and differ in the shortest leg, the answer for a short leg and the angle
 * allowed. The coplanarity test builds on them, on the three-point plane (a polygon plane with n =
 * 3) and on the signed distance. Two planes are met by adding a third and inverting a 3x3 matrix.
 * Tolerances come from the shared Drawing_Scale_Common at call time, so Set_3D_Tolerance changes
 * later answers.
 */
#include "geometry/plane_space.h"

#include <cmath>

#include "geometry/matrices.h"
#include "geometry/space_vectors.h"
#include "geometry/drawing_scale.h"
#include "geometry/kernel_messages.h"
#include "database/point_store.h"

namespace {

constexpr double kMinimum3DTolerance = 1e-6;
// 0.001 radian, single precision.
constexpr double kCollinearAngle = static_cast<double>(0.001f);
constexpr double kStrictLeg = 1e-10;
constexpr double kCoarseLeg = 0.01;
// |normal . direction| below this (single precision 1e-7) is parallel.
constexpr double kParallelLinePlane = static_cast<double>(1e-7f);
// Direction components above this (single 0.001) choose the third plane.
constexpr double kAxisChoice = static_cast<double>(0.001f);

constexpr int kMessageNotEqual = 486;
constexpr int kMessageNotEqualAlt = 346;
constexpr int kMessageNotZero = 507;

// Both legs and the angle between them; 1 when collinear. legMinimum: legs
// shorter count as collinear (shortIsCollinear) or not.
int collinear(double x1, double y1, double z1, double x2, double y2, double z2, double x3,
              double y3, double z3, double legMinimum, bool shortIsCollinear, double epsilon) {
  double ux = 0, uy = 0, uz = 0, lu = 0, wx = 0, wy = 0, wz = 0, lw = 0;
  Direction_And_Length_3D(x1, y1, z1, x2, y2, z2, ux, uy, uz, lu);
  Direction_And_Length_3D(x2, y2, z2, x3, y3, z3, wx, wy, wz, lw);
  // Decided before the angle is taken, because the direction of a very short leg is mostly
  // rounding.
  if (lu < legMinimum || lw < legMinimum) return shortIsCollinear ? 1 : 0;
  double theta = 0;
  Angle_Between_Vectors_3D(ux, uy, uz, wx, wy, wz, theta);
  // An angle near 0 means the path runs straight on, one near pi that it doubles back; both are
  // collinear.
  if (theta >= epsilon && std::fabs(theta - M_PI) >= epsilon) return 0;
  return 1;
}

// A difference equal to the tolerance still passes.
int checkEqual(double a, double b, int message) {
  if (std::fabs(a - b) > Drawing_Scale_Common.coincidenceTolerance) {
    yv::showKernelMessage(message);
    return 0;
  }
  return 1;
}

}  // namespace

void Set_3D_Tolerance(double t) {
  // A zero or negative t also ends as the minimum.
  Drawing_Scale_Common.tolerance3D = t > kMinimum3DTolerance ? t : kMinimum3DTolerance;
}

int Points_Collinear_3D(double x1, double y1, double z1, double x2, double y2, double z2, double x3,
                        double y3, double z3) {
  return collinear(x1, y1, z1, x2, y2, z2, x3, y3, z3, Drawing_Scale_Common.tolerance3D, true,
                   kCollinearAngle);
}

int Points_Collinear_Strict(double x1, double y1, double z1, double x2, double y2, double z2,
                            double x3, double y3, double z3, double angleTolerance) {
  return collinear(x1, y1, z1, x2, y2, z2, x3, y3, z3, kStrictLeg, false, angleTolerance);
}

int Points_Collinear_Coarse(double x1, double y1, double z1, double x2, double y2, double z2,
                            double x3, double y3, double z3) {
  return collinear(x1, y1, z1, x2, y2, z2, x3, y3, z3, kCoarseLeg, false, kCollinearAngle);
}

int Points_Collinear_By_Number(int n1, int n2, int n3) {
  double p[3][3] = {};
  const int numbers[3] = {n1, n2, n3};
  for (int i = 0; i < 3; ++i) Get_Point_Xyz(numbers[i], p[i][0], p[i][1], p[i][2]);
  return Points_Collinear_3D(p[0][0], p[0][1], p[0][2], p[1][0], p[1][1], p[1][2], p[2][0], p[2][1],
                             p[2][2]);
}

int Check_Equal_Values(double a, double b) { return checkEqual(a, b, kMessageNotEqual); }

int Check_Equal_Values_Alt(double a, double b) { return checkEqual(a, b, kMessageNotEqualAlt); }

int Check_Zero_Value(double a) {
  if (std::fabs(a) > Drawing_Scale_Common.coincidenceTolerance) {
    yv::showKernelMessage(kMessageNotZero);
    return 0;
  }
  return 1;
}

void Polygon_Plane(int ld, int /*capacity*/, int n, const double* points, double& a, double& b,
                   double& c, double& d, int& status) {
  // The failure answer is set first, so that both early returns leave complete results.
  status = 1;
  a = 0.0;
  b = 0.0;
  c = 1.0;
  d = 0.0;
  if (n <= 2) return;
  double na = 0, nb = 0, nc = 0;
  for (int i = 0; i < n; ++i) {
    const double* p = points + static_cast<long>(i) * ld;
    const double* q = points + static_cast<long>((i + 1) % n) * ld;
    // Each edge adds to the three sums, so the normal needs no convex polygon and no particular
    // corner. The sums have the opposite sign to the normal wanted: the square (0,0), (1,0),
    // (1,1), (0,1) gives nc = -2, normalised to -1, and the negation below turns it into c = 1.
    na += (p[2] + q[2]) * (q[1] - p[1]);
    nb += (p[0] + q[0]) * (q[2] - p[2]);
    nc += (p[1] + q[1]) * (q[0] - p[0]);
  }
  Normalise_Vector_3D(na, nb, nc);
  // Points without a plane (all on one line) have no normal: reported, and
  // the plane z = 0 given as for too few points.
  if (Take_Vector_Error() != 0) return;
  a = -na;
  b = -nb;
  c = -nc;
  // Puts the first point exactly on the plane; the same square raised to z = 5 gives d = -5.
  d = -(a * points[0] + b * points[1] + c * points[2]);
  status = 0;
}

void Plane_Of_Three_Points(double x1, double y1, double z1, double x2, double y2, double z2,
                           double x3, double y3, double z3, double& a, double& b, double& c,
                           double& d, int& status) {
  const double points[9] = {x1, y1, z1, x2, y2, z2, x3, y3, z3};
  Polygon_Plane(3, 3, 3, points, a, b, c, d, status);
}

double Signed_Plane_Distance(double x, double y, double z, double a, double b, double c, double d) {
  double s = std::sqrt(a * a + b * b + c * c);
  // The sign of s follows d so that the origin comes out negative. For z = 5 as (0, 0, 1, -5) the
  // point z = 7 gives 2 / 1 = 2, and as (0, 0, -1, 5) it gives -2 / -1 = 2. With d = 0 the origin
  // is on the plane, and the side opposite the normal is positive.
  if (d < 0.0) s = -s;
  return (a * x + b * y + c * z + d) / (-s);
}

int Points_Coplanar(double x1, double y1, double z1, double x2, double y2, double z2, double x3,
                    double y3, double z3, double x4, double y4, double z4) {
  // The plane from P1, P2 and P3, or from P1, P2 and P4 when P3 lies on the
  // line of the first two; the remaining point is tested.
  double q[3] = {x3, y3, z3}, t[3] = {x4, y4, z4};
  if (Points_Collinear_3D(x1, y1, z1, x2, y2, z2, x3, y3, z3) != 0) {
    q[0] = x4;
    q[1] = y4;
    q[2] = z4;
    t[0] = x3;
    t[1] = y3;
    t[2] = z3;
  }
  // Neither P3 nor P4 spans a plane with P1 and P2: the answer is 0, also for four points on one
  // line.
  if (Points_Collinear_3D(x1, y1, z1, x2, y2, z2, q[0], q[1], q[2]) != 0) return 0;
  double a = 0, b = 0, c = 0, d = 0;
  int status = 0;
  Plane_Of_Three_Points(x1, y1, z1, x2, y2, z2, q[0], q[1], q[2], a, b, c, d, status);
  if (status != 0) return 0;
  return std::fabs(Signed_Plane_Distance(t[0], t[1], t[2], a, b, c, d)) <=
                 Drawing_Scale_Common.coincidenceTolerance
             ? 1
             : 0;
}

void Intersect_Line_Plane(double a, double b, double c, double d, double px, double py, double pz,
                          double dx, double dy, double dz, double& x, double& y, double& z,
                          int& failure) {
  failure = 1;
  // Putting P + t D into the plane equation gives v + t w = 0. For the plane z = 5, P at the
  // origin and D = (0, 0, 2), v = -5 and w = 2, so t = 2.5. A negative t is accepted: the line
  // runs both ways from P.
  const double v = a * px + b * py + c * pz + d;
  const double w = a * dx + b * dy + c * dz;
  // w grows with the lengths of the normal and of D, so the limit is an angle measure only for
  // unit vectors.
  if (std::fabs(w) < kParallelLinePlane) return;
  const double t = -v / w;
  x = px + t * dx;
  y = py + t * dy;
  z = pz + t * dz;
  failure = 0;
}

void Intersect_Two_Planes(double ax, double ay, double az, double dA, double bx, double by,
                          double bz, double dB, double& dirX, double& dirY, double& dirZ,
                          double& px, double& py, double& pz, int& status, int mode) {
  double ux = 0, uy = 0, uz = 0;
  Cross_Product_3D(ax, ay, az, bx, by, bz, ux, uy, uz);
  Normalise_Vector_3D(ux, uy, uz);
  if (Take_Vector_Error() != 0) {
    // Returns before the direction or the point is written.
    if (mode == 0 || mode == 1) {
      status = 1;
      return;
    }
    ux = ax;
    uy = ay;
    uz = az;
  }
  status = 0;
  dirX = ux;
  dirY = uy;
  dirZ = uz;
  // The third plane passes through the origin across an axis along which the line advances, so it
  // can't be parallel to the line. The planes z = 5 and y = 2 meet along x, so x = 0 is added and
  // the point is (0, 2, 5).
  double third[3] = {0.0, 0.0, 1.0};
  if (std::fabs(ux) > kAxisChoice) {
    third[0] = 1.0;
    third[2] = 0.0;
  } else if (std::fabs(uy) > kAxisChoice) {
    third[1] = 1.0;
    third[2] = 0.0;
  }
  const double a[3] = {ax, ay, az}, b[3] = {bx, by, bz};
  // The offsets change sign because the solver takes A . X = r. The solver also sets the final
  // status, replacing the 0 above.
  Solve_Three_Planes(a, b, third, -dA, -dB, 0.0, px, py, pz, status);
}

void Matrix_From_Rows_3x3(const double* row1, const double* row2, const double* row3,
                          double* matrix3) {
  for (int j = 0; j < 3; ++j) {
    matrix3[j] = row1[j];
    matrix3[3 + j] = row2[j];
    matrix3[6 + j] = row3[j];
  }
}

void Solve_Three_Planes(const double* a, const double* b, const double* c, double r1, double r2,
                        double r3, double& x, double& y, double& z, int& status) {
  double m[9];
  Matrix_From_Rows_3x3(a, b, c, m);
  double determinant = 0;
  status = 0;
  // The inverse replaces m, and its rows times (r1, r2, r3) give X.
  Invert_Matrix(3, m, 3, determinant, status);
  if (status != 0) return;
  x = m[0] * r1 + m[1] * r2 + m[2] * r3;
  y = m[3] * r1 + m[4] * r2 + m[5] * r3;
  z = m[6] * r1 + m[7] * r2 + m[8] * r3;
}

int Pack_Attribute_Word(int low, int p, int q) {
  // p = 1 and q = 2 give 513, or 0x0201, so low = 5 makes 0x02010005. A p above 255 carries into
  // the byte of q, and bits beyond 16 are dropped.
  const unsigned high = static_cast<unsigned>(p + 256 * q) & 0xffffu;
  return static_cast<int>((high << 16) | (static_cast<unsigned>(low) & 0xffffu));
}
