/*
 * Placement matrices are built as products of a scale and single-axis turns, with the translation
 * in elements 3, 7 and 11. For nested symbol instances the state in View3D_State is pushed on the
 * integer stack, then the new placement is multiplied in front of the composite and view matrices
 * already in force. The point functions read whichever matrices the last push or pop left there,
 * so each Set_Instance_Transform must be matched by Save_Instance_State(2), in last-in first-out
 * order.
 */
#include "geometry/transforms.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "geometry/matrices.h"
#include "geometry/space_vectors.h"
#include "geometry/plane_geometry.h"
#include "geometry/point_transform.h"
#include "database/extents.h"
#include "database/int_stacks.h"
#include "geometry/view_projection.h"
#include "geometry/view_records.h"

namespace {

// Levels now on the integer stack; each one holds four matrices and two single integers.
int instanceLevels = 0;

void identity(double* m) { Identity_Matrix_4x4(m); }

// A turn by degrees in the plane of axes i and j (0 x, 1 y, 2 z), as a 4x4
// matrix: rows i and j get (c, -s) and (s, c).
void turn(double degrees, int i, int j, double* m) {
  const double a = Degrees_To_Radians(degrees);
  const double c = std::cos(a), s = std::sin(a);
  identity(m);
  // 5 * i is the diagonal element of row i. The order of i and j sets the sense of the turn: about
  // y they are (2, 0), so s lands in row x, column z, and 90 degrees takes +z to +x.
  m[5 * i] = c;
  m[4 * i + j] = -s;
  m[4 * j + i] = s;
  m[5 * j] = c;
}

void turnAboutX(double degrees, double* m) { turn(degrees, 1, 2, m); }
void turnAboutY(double degrees, double* m) { turn(degrees, 2, 0, m); }
void turnAboutZ(double degrees, double* m) { turn(degrees, 0, 1, m); }

// r = a then b, r may be a.
void then(double* r, const double* a, const double* b) {
  // The local product also lets r be b, which Set_Instance_Transform needs for the composite
  // matrix.
  double product[yv::kMatrixWords];
  Matrix_Multiply_4x4(product, a, b);
  std::memcpy(r, product, sizeof product);
}

// The upper-left 3x3 block of a 4x4 matrix.
void block3(const double* m, double* r) {
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) r[3 * i + j] = m[4 * i + j];
}

}  // namespace

namespace yv {

int instanceDepth() { return instanceLevels; }

void pushMatrix(const double* matrix) {
  // The doubles travel as raw 32-bit patterns, so a pop restores them bit for bit. The value is
  // never converted, only cut into words and widened to int.
  std::int32_t words[kMatrixStackWords];
  std::memcpy(words, matrix, sizeof words);
  int ints[kMatrixStackWords];
  for (int i = 0; i < kMatrixStackWords; ++i) ints[i] = words[i];
  Push_Ints(ints, kMatrixStackWords);
}

void popMatrix(double* matrix) {
  int ints[kMatrixStackWords];
  Pop_Ints(ints, kMatrixStackWords);
  std::int32_t words[kMatrixStackWords];
  for (int i = 0; i < kMatrixStackWords; ++i) words[i] = ints[i];
  std::memcpy(matrix, words, sizeof words);
}

}  // namespace yv

void Build_Transform_Matrix(double sx, double sy, double sz, double tx, double ty, double tz,
                            double a1, double a2, double a3, double* matrix) {
  // The scaled and turned part of the last call, by its six values bit for
  // bit: the entities of a drawing mostly share them (unturned at scale 1)
  // and differ by their translation only, which is added last.
  static double lastKey[6] = {};
  static double lastTurned[yv::kMatrixWords] = {};
  static bool lastKept = false;
  const double key[6] = {sx, sy, sz, a1, a2, a3};
  // lastKept keeps the initial key from being taken for an earlier call. The comparison is by
  // bits, so 0.0 and -0.0 count as different and merely cause a rebuild.
  if (lastKept && std::memcmp(key, lastKey, sizeof key) == 0) {
    std::memcpy(matrix, lastTurned, sizeof lastTurned);
  } else {
    double t[yv::kMatrixWords];
    identity(matrix);
    matrix[0] = sx;
    matrix[5] = sy;
    matrix[10] = sz;
    turnAboutY(a3, t);
    then(matrix, matrix, t);
    turnAboutX(a2, t);
    then(matrix, matrix, t);
    turnAboutZ(a1, t);
    then(matrix, matrix, t);
    std::memcpy(lastKey, key, sizeof key);
    // Stored before the translation is added; otherwise a later hit would carry this call's
    // translation as well as its own.
    std::memcpy(lastTurned, matrix, sizeof lastTurned);
    lastKept = true;
  }
  // Both branches leave these three elements at zero, and the translation comes after all turns,
  // so plain addition is enough.
  matrix[3] += tx;
  matrix[7] += ty;
  matrix[11] += tz;
}

// Same order of turns as Build_Transform_Matrix, without scale: y by a3, x by a2, z by a1.
void Rotation_Matrix_4x4(double a1, double a2, double a3, double* matrix) {
  double t[yv::kMatrixWords];
  turnAboutY(a3, matrix);
  turnAboutX(a2, t);
  then(matrix, matrix, t);
  turnAboutZ(a1, t);
  then(matrix, matrix, t);
}

void Rotation_Matrix_3x3(double a1, double a2, double a3, double* matrix3) {
  double y[yv::kMatrixWords], x[yv::kMatrixWords], z[yv::kMatrixWords];
  turnAboutY(a3, y);
  turnAboutX(a2, x);
  turnAboutZ(a1, z);
  double y3[9], x3[9], z3[9];
  block3(y, y3);
  block3(x, x3);
  block3(z, z3);
  Matrix_Multiply_3x3(matrix3, y3, x3);
  // Here matrix3 is both operand and result, so this relies on Matrix_Multiply_3x3 accepting that
  // overlap.
  Matrix_Multiply_3x3(matrix3, matrix3, z3);
}

void Matrix_From_Axes(double x0, double y0, double z0, const double* axes3, double* matrix) {
  const double origin[3] = {x0, y0, z0};
  // The identity supplies the last row (0, 0, 0, 1); the loop fills the other twelve elements,
  // going from rows of three to rows of four.
  identity(matrix);
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) matrix[4 * i + j] = axes3[3 * i + j];
    matrix[4 * i + 3] = origin[i];
  }
}

void Transform_Point_4x4(const double* m, double& x, double& y, double& z) {
  yv::transformPoint4x4(m, x, y, z);
}

void Rotate_Point_3x3(const double* r, double& x, double& y, double& z) {
  // Copies are needed because x and y are overwritten before the later rows use them.
  const double px = x, py = y, pz = z;
  x = r[0] * px + r[1] * py + r[2] * pz;
  y = r[3] * px + r[4] * py + r[5] * pz;
  z = r[6] * px + r[7] * py + r[8] * pz;
}

// The axis must have length 1, or the matrix scales as well as turns. For axis (0, 0, 1) and a
// quarter turn, c = 0, s = 1 and t = 1 give rows (0, -1, 0), (1, 0, 0), (0, 0, 1), which take +x
// to +y.
void Axis_Rotation_Matrix(double ax, double ay, double az, double angle, double* r) {
  const double c = std::cos(angle), s = std::sin(angle), t = 1.0 - c;
  const double rows[9] = {c + ax * ax * t,      ax * ay * t - az * s, ax * az * t + ay * s,
                          ax * ay * t + az * s, c + ay * ay * t,      ay * az * t - ax * s,
                          ax * az * t - ay * s, ay * az * t + ax * s, c + az * az * t};
  std::memcpy(r, rows, sizeof rows);
}

void Rotate_About_Centre(const double* r, double cx, double cy, double cz, double px, double py,
                         double pz, double& qx, double& qy, double& qz) {
  // The point and centre arrive by value, so q may be the same variables as p.
  double vx = px - cx, vy = py - cy, vz = pz - cz;
  Rotate_Point_3x3(r, vx, vy, vz);
  qx = cx + vx;
  qy = cy + vy;
  qz = cz + vz;
}

void Rotate_About_Axis(double ax, double ay, double az, double angle, double cx, double cy,
                       double cz, double px, double py, double pz, double& qx, double& qy,
                       double& qz) {
  double r[9];
  Axis_Rotation_Matrix(ax, ay, az, angle, r);
  Rotate_About_Centre(r, cx, cy, cz, px, py, pz, qx, qy, qz);
}

void Rotate_About_Axis_Reverse(double ax, double ay, double az, double angle, double cx, double cy,
                               double cz, double px, double py, double pz, double& qx, double& qy,
                               double& qz) {
  // Negating the angle flips the sine terms only, which transposes the matrix and so undoes the
  // forward rotation.
  Rotate_About_Axis(ax, ay, az, -angle, cx, cy, cz, px, py, pz, qx, qy, qz);
}

void Apply_Rotation_3x3(const double* r, double vx, double vy, double vz, double& wx, double& wy,
                        double& wz) {
  wx = vx;
  wy = vy;
  wz = vz;
  Rotate_Point_3x3(r, wx, wy, wz);
}

void Save_Instance_State(int mode) {
  auto& v = View3D_State;
  if (mode == 2) {
    // Without this test a pop at depth 0 would take integers that other users had put on the
    // shared stack.
    if (instanceLevels <= 0) return;
    // Pops run in exactly the reverse order of the pushes below; a change to one list must be
    // mirrored in the other.
    Pop_Int(v.instanceFlag);
    Pop_Int(v.currentMode);
    yv::popMatrix(v.currentMatrix);
    yv::popMatrix(v.currentInverse);
    yv::popMatrix(v.instanceMatrix);
    yv::popMatrix(v.compositeInstanceMatrix);
    --instanceLevels;
  } else if (mode != 0) {
    yv::pushMatrix(v.compositeInstanceMatrix);
    yv::pushMatrix(v.instanceMatrix);
    yv::pushMatrix(v.currentInverse);
    yv::pushMatrix(v.currentMatrix);
    Push_Int(v.currentMode);
    Push_Int(v.instanceFlag);
    v.instanceFlag = 0;
    ++instanceLevels;
  } else {
    // Only the count is reset; words already pushed are not removed here.
    instanceLevels = 0;
  }
}

int Set_Instance_Transform(double sx, double sy, double sz, double tx, double ty, double tz,
                           double a1, double a2, double a3) {
  auto& v = View3D_State;
  // The push must come first, since everything below overwrites the state it saves.
  Save_Instance_State(1);
  Build_Transform_Matrix(sx, sy, sz, tx, ty, tz, a1, a2, a3, v.instanceMatrix);
  double viewMatrix[yv::kMatrixWords];
  // In plain mode no view matrix applies, so the placement alone serves as both composite and
  // view. Otherwise the new placement acts first and the enclosing ones after it, so an inner
  // symbol is placed within its parent.
  if (v.currentMode == yv::kViewPlain) {
    std::memcpy(v.compositeInstanceMatrix, v.instanceMatrix, sizeof viewMatrix);
    std::memcpy(viewMatrix, v.instanceMatrix, sizeof viewMatrix);
  } else {
    then(v.compositeInstanceMatrix, v.instanceMatrix, v.compositeInstanceMatrix);
    Matrix_Multiply_4x4(viewMatrix, v.instanceMatrix, v.currentMatrix);
  }
  // A singular placement (a zero scale) has no inverse: the inverses in force
  // stay as they were and the caller is told.
  int status = yv::invertMatrix4x4(v.compositeInstanceMatrix, v.inverseCompositeMatrix);
  // Set even for a singular placement: points are still transformed, only the inverses are
  // missing.
  v.instanceFlag = 1;
  std::memcpy(v.currentMatrix, viewMatrix, sizeof viewMatrix);
  if (yv::invertMatrix4x4(viewMatrix, v.currentInverse) != 0) status = 1;
  // Derived from the mode before this call, so it has to follow the plain-mode test above. A pop
  // brings the old mode back.
  v.currentMode = v.currentMode > 0 ? yv::kViewParallel : yv::kViewAlongZ;
  return status != 0 ? 1 : 0;
}

void Instance_Transform_Point(double& x, double& y, double& z) {
  if (View3D_State.instanceFlag != 0)
    Transform_Point_4x4(View3D_State.compositeInstanceMatrix, x, y, z);
}

void Instance_Transform_Copy(double x, double y, double z, double& xo, double& yo, double& zo) {
  xo = x;
  yo = y;
  zo = z;
  Instance_Transform_Point(xo, yo, zo);
}

// Uses the innermost placement alone, unlike Instance_Transform_Point, which goes through all the
// nested ones.
void Apply_Last_Instance(double x, double y, double z, double& xo, double& yo, double& zo) {
  xo = x;
  yo = y;
  zo = z;
  if (View3D_State.instanceFlag != 0) Transform_Point_4x4(View3D_State.instanceMatrix, xo, yo, zo);
}

void Instance_Box_Extents(const double* box, double* extents) {
  Reset_Extents_3D(extents);
  // All eight corners are needed because a turn can make any of them extreme. A unit square from 0
  // to 1 in x and y, turned 45 degrees about z, gets x from -0.707 to 0.707 and y from 0 to 1.414.
  for (int i = 0; i < 2; ++i) {
    for (int j = 2; j < 4; ++j) {
      for (int k = 4; k < 6; ++k) {
        double x = 0, y = 0, z = 0;
        Apply_Last_Instance(box[i], box[j], box[k], x, y, z);
        Extend_Extents_3D(extents, x, y, z);
      }
    }
  }
}
