// The plane frames of entities: the matrix pair of an entity that lies in a
// plane of its own, from its defining points or its origin and angles.
#include <algorithm>
#include <cmath>

#include "display/view_transforms.h"
#include "geometry/transforms.h"
#include "geometry/space_vectors.h"
#include "geometry/view_projection.h"

namespace {

constexpr double kPi = 3.141592653589793;

struct Vec {
  double x = 0.0, y = 0.0, z = 0.0;
};

// Unit direction from a to b; false for coincident points.
bool direction(const double* a, const double* b, Vec& d) {
  double length = 0.0;
  Direction_And_Length_3D(a[0], a[1], a[2], b[0], b[1], b[2], d.x, d.y, d.z, length);
  return Take_Vector_Error() == 0;
}

// Unit u x v; false when they are parallel.
bool unitCross(const Vec& u, const Vec& v, Vec& n) {
  Cross_Product_3D(u.x, u.y, u.z, v.x, v.y, v.z, n.x, n.y, n.z);
  Normalise_Vector_3D(n.x, n.y, n.z);
  return Take_Vector_Error() == 0;
}

// Y horizontal across X (from the side when X is vertical), Z = X x Y.
bool axesOfDirection(const Vec& x, Vec& y, Vec& z) {
  if (!unitCross({0.0, 0.0, 1.0}, x, y) && !unitCross({0.0, -1.0, 0.0}, x, y)) return false;
  return unitCross(x, y, z);
}

// Y and Z of the plane through a centre and two points: Z the normal turned
// to the side from which B to C runs anticlockwise (unless the angle is not
// measured), Y = Z x X.
bool axesOfThreePoints(const Vec& x, const double* a, const double* c, int noAngle, Vec& y,
                       Vec& z) {
  Vec u;
  if (!direction(a, c, u)) return false;
  double angle = 0.0;
  if (noAngle == 0) {
    Oriented_Angle_3D(x.x, x.y, x.z, u.x, u.y, u.z, angle);
    Take_Vector_Error();
  }
  const bool normal = angle <= kPi ? unitCross(x, u, z) : unitCross(u, x, z);
  return normal && unitCross(z, x, y);
}

void setAxes(const Vec& x, const Vec& y, const Vec& z, double* axes) {
  const double rows[9] = {x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z};
  std::copy_n(rows, 9, axes);
}

void degenerate(double* toLocal, double* toModel, int& result) {
  Identity_Matrix_4x4(toLocal);
  Identity_Matrix_4x4(toModel);
  result = 0;
}

bool anglesAndOriginZero(const double* a, const double* c) {
  return std::all_of(a, a + 3, [](double v) { return v == 0.0; }) &&
         std::all_of(c, c + 3, [](double v) { return v == 0.0; });
}

// True for a frame that only moves its points, by a finite move: the
// rotation part the identity and the last row 0 0 0 1, as an unturned
// origin-and-angles frame is.
bool translationOnly(const double* m) {
  if (!std::isfinite(m[3]) || !std::isfinite(m[7]) || !std::isfinite(m[11])) return false;
  static constexpr double kIdentity[16] = {1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0,
                                           0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0};
  for (int i = 0; i < 16; ++i) {
    if (i != 3 && i != 7 && i != 11 && m[i] != kIdentity[i]) return false;
  }
  return true;
}

// The inverse of a frame that only moves: the opposite move, exactly (the
// elimination's result may be an ulp off), without the elimination's cost.
// Most entities of a 2D drawing lie in such a frame about their origin.
int invertFrame(const double* toModel, double* toLocal) {
  if (!translationOnly(toModel)) return yv::invertMatrix4x4(toModel, toLocal);
  Identity_Matrix_4x4(toLocal);
  toLocal[3] = -toModel[3];
  toLocal[7] = -toModel[7];
  toLocal[11] = -toModel[11];
  return 0;
}

}  // namespace

void Entity_Plane_Matrix(int kind, double* a, double* b, double* c, double* toLocal,
                         double* toModel, int& result, int noAngle) {
  const bool anglesKind = kind == 3 || kind == -3;
  result = 0;
  if (!anglesKind && Is_3D_Active() == 0) return;
  if (anglesKind) {
    if (anglesAndOriginZero(a, c)) return;
    // Kind -3 takes A and B into its frame: they must be two points.
    Vec x;
    if (kind == -3 && !direction(a, b, x)) return degenerate(toLocal, toModel, result);
    Build_Transform_Matrix(1.0, 1.0, 1.0, a[0], a[1], a[2], c[0], c[1], c[2], toModel);
  } else if (kind == 1 || kind == -1 || kind == 2) {
    Vec x, y, z;
    const bool frame =
        direction(a, b, x) &&
        (kind == 2 ? axesOfDirection(x, y, z) : axesOfThreePoints(x, a, c, noAngle, y, z));
    if (!frame) return degenerate(toLocal, toModel, result);
    double axes[9];
    setAxes(x, y, z, axes);
    Matrix_From_Axes(a[0], a[1], a[2], axes, toModel);
  } else {
    return;
  }
  // The frame is a rotation and a translation: it always has an inverse.
  if (invertFrame(toModel, toLocal) != 0) return degenerate(toLocal, toModel, result);
  result = 1;
  if (kind == -1 || kind >= 3) return;
  Transform_Point_4x4(toLocal, a[0], a[1], a[2]);
  Transform_Point_4x4(toLocal, b[0], b[1], b[2]);
  if (kind == 1) Transform_Point_4x4(toLocal, c[0], c[1], c[2]);
}

void Axes_From_Direction(const double* p, const double* q, double* axes) {
  Vec x, y, z;
  if (direction(p, q, x) && axesOfDirection(x, y, z)) return setAxes(x, y, z, axes);
  setAxes({1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}, axes);
}
