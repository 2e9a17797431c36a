// The placement of a drawing being read into the current one.
#include "symbols/merge_placement.h"

#include <cmath>
#include <cstring>
#include <numbers>

#include "base/engine_reset.h"
#include "geometry/matrices.h"
#include "geometry/transforms.h"

YV_ENGINE_RECORD(Merge_State_Record, Merge_State);

namespace {

constexpr double kDegrees = 180.0 / std::numbers::pi;
constexpr double kTiny = 1e-9;

// Turns rounding residue such as 1e-12 into an exact 0, so that later comparisons with zero hold.
double cleaned(double a) { return std::fabs(a) < kTiny ? 0.0 : a; }

}  // namespace

namespace yv {

void clearMergePlacement() {
  // The whole record is overwritten below, so the saved interactive placement has to be carried
  // across by hand.
  const auto saved = Merge_State.saved;
  Merge_State = Merge_State_Record{};
  Merge_State.saved = saved;
}

void setMergePlacement(double sx, double sy, double sz, double dx, double dy, double dz, double a1,
                       double a2, double a3, bool explode) {
  // Clearing first means the early return below leaves the identity matrix with transform at 0,
  // whatever the previous read had set.
  clearMergePlacement();
  auto& m = Merge_State;
  m.sx = sx;
  m.sy = sy;
  m.sz = sz;
  m.scaling = sx != 1.0 || sy != 1.0 || sz != 1.0 ? 1 : 0;
  m.largestScale = std::fmax(sx, std::fmax(sy, sz));
  m.offset[0] = dx;
  m.offset[1] = dy;
  m.offset[2] = dz;
  // Only x and y decide: scales (-1, 1, 1) count as mirrored, while (-1, -1, 1) amount to a half
  // turn and do not.
  m.mirrored = sx * sy < 0 ? 1 : 0;
  m.reverseMarkers = m.mirrored != 0 && explode ? 1 : 0;
  m.swapArcEnds = m.mirrored != 0 && !explode ? 1 : 0;
  const bool moved = dx != 0 || dy != 0 || dz != 0 || a1 != 0 || a2 != 0 || a3 != 0;
  if (m.scaling == 0 && !moved) return;
  Build_Transform_Matrix(sx, sy, sz, dx, dy, dz, a1, a2, a3, m.matrix);
  m.transform = 1;
}

void rotationAngles(const double* matrix, double& a1, double& a2, double& a3) {
  // R = Rz(a1) Rx(a2) Ry(a3), each column first freed of its scale.
  double r[3][3];
  // Lengths are positive, so a mirror's sign stays in r. A column of zero length is replaced by
  // that axis's unit column, which avoids dividing by zero.
  for (int c = 0; c < 3; ++c) {
    const double len = std::hypot(matrix[c], matrix[4 + c], matrix[8 + c]);
    for (int row = 0; row < 3; ++row)
      r[row][c] = len > 0 ? matrix[4 * row + c] / len : (row == c ? 1.0 : 0.0);
  }
  // Rounding can push this entry, the sine of a2, slightly past 1, where asin would give NaN.
  const double s2 = std::fmax(-1.0, std::fmin(1.0, r[2][1]));
  a2 = std::asin(s2);
  if (std::fabs(std::cos(a2)) > kTiny) {
    a3 = std::atan2(-r[2][0], r[2][2]);
    a1 = std::atan2(-r[0][1], r[1][1]);
  } else {
    // With a2 at plus or minus 90 degrees, the first and third turns share one axis and cannot be
    // told apart, so a1 takes the whole turn.
    a3 = 0;
    a1 = std::atan2(r[1][0], r[0][0]);
  }
  a1 = cleaned(a1 * kDegrees);
  a2 = cleaned(a2 * kDegrees);
  a3 = cleaned(a3 * kDegrees);
}

}  // namespace yv

void Merge_Transform_Point(double& x, double& y, double& z) {
  if (Merge_State.transform == 0) return;
  Transform_Point_4x4(Merge_State.matrix, x, y, z);
}

void Compose_Entity_Angles(double& a1, double& a2, double& a3) {
  if (Merge_State.transform == 0) return;
  double own[16], product[16];
  Rotation_Matrix_4x4(a1, a2, a3, own);
  Matrix_Multiply_4x4(product, own, Merge_State.matrix);  // own, then the placement
  yv::rotationAngles(product, a1, a2, a3);
}

void Compose_Symbol_Angles(double& a1, double& a2, double& a3, double& fx, double& fy, double& fz) {
  fx = fy = fz = 1.0;
  if (Merge_State.transform == 0) return;
  double own[16], product[16], turned[16];
  Rotation_Matrix_4x4(a1, a2, a3, own);
  Matrix_Multiply_4x4(product, own, Merge_State.matrix);
  yv::rotationAngles(product, a1, a2, a3);
  Rotation_Matrix_4x4(a1, a2, a3, turned);
  // The rotation's inverse is its transpose: column c of the product, read
  // along the new axis c, is the scale along that axis.
  double* factors[3] = {&fx, &fy, &fz};
  // The signs depend on the angles just extracted. An unturned symbol under scales (1, -1, 1) gets
  // a half turn in a1, and then fx = -1 and fy = 1.
  for (int c = 0; c < 3; ++c) {
    double d = 0;
    for (int k = 0; k < 3; ++k) d += turned[4 * k + c] * product[4 * k + c];
    *factors[c] = cleaned(d);
  }
}

// Scales the baseline and upright vectors separately. Horizontal text (sine 0, cosine 1) under sx
// 2, sy 3 gets twice the width, three times the height and two thirds of extra.
void Scale_Text_Geometry(double& sine, double& cosine, double& height, double& width,
                         double& extra) {
  const auto& m = Merge_State;
  if (m.scaling != 0) {
    const double sx = m.sx, sy = m.sy;
    const double a = width * cosine * sx, c = width * sine * sy;
    const double newWidth = std::hypot(a, c);
    if (extra != 0 && sx != sy) extra = extra * sx / sy;
    const double l = height * sine * sx, o = height * cosine * sy;
    const double t = std::hypot(l, o);
    if (t > 0) {
      const double u = o / t, v = l / t;
      const double q = v * sine + u * cosine;
      height = q != 0 ? t * q : t;
    }
    width = sx * width * sy < 0 ? -newWidth : newWidth;
    // The direction is replaced last because the width and height above still need the old sine
    // and cosine.
    double len = std::hypot(sine * sy, cosine * sx);
    if (len > 0) {
      // A mirror flips the direction back and shows in the width's sign instead: horizontal text
      // under (-1, 1) keeps cosine 1 and its positive width turns negative.
      if (sx * sy < 0) len = -len;
      const double s = sine * sy / len, k = cosine * sx / len;
      sine = s;
      cosine = k;
    }
  }
  // setMergePlacement resets placementKind to 0, so a two-point placement has to be set after that
  // call for this factor to apply.
  if (m.placementKind == 2) {
    height *= m.uniformScale;
    width *= m.uniformScale;
  }
}

void Transform_Read_Point(double& x, double& y, double& z) { Merge_Transform_Point(x, y, z); }
void Transform_Read_Angles(double& a1, double& a2, double& a3) {
  Compose_Entity_Angles(a1, a2, a3);
}
