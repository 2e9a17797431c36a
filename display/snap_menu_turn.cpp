// One rotation step added to three angles: the step's matrix applied after
// the present angles' matrix, the result read back as angles of the same
// kind.
#include <algorithm>
#include <cmath>

#include "display/snap_menu.h"
#include "geometry/matrices.h"
#include "geometry/plane_geometry.h"
#include "geometry/transforms.h"
#include "shell/engine_start.h"

namespace {

constexpr int kWords = 16;
enum Axis { kX, kY, kZ };

// The step of a code about x, y and z: codes 1 and 2 about y, 3 and 4
// about z, 5 and 6 about x, the odd code forwards.
void stepAngles(int code, double step, double angles[3]) {  // code 1 to 6
  constexpr Axis kAxisOfPair[] = {kY, kZ, kX};
  angles[kX] = angles[kY] = angles[kZ] = 0.0;
  angles[kAxisOfPair[(code - 1) / 2]] = code % 2 == 1 ? step : -step;
}

// A placement's turn: about y first, then about x, then about z.
void turnMatrix(const double angles[3], double* m) {
  Build_Transform_Matrix(1.0, 1.0, 1.0, 0.0, 0.0, 0.0, angles[kZ], angles[kX], angles[kY], m);
}

// The angles of a turn matrix of that kind. (The view angles of a matrix
// are node, tilt and spin: another kind, 90 degrees of tilt for no turn.)
// Turned a quarter about x, the turns about y and z are one: all of it is
// read as the turn about z.
void turnAngles(const double* m, double angles[3]) {
  constexpr double kUpright = 1.0 - 1e-12;
  const double sx = std::clamp(m[9], -1.0, 1.0);
  angles[kX] = Radians_To_Degrees(std::asin(sx));
  if (std::abs(sx) < kUpright) {
    angles[kY] = Radians_To_Degrees(std::atan2(-m[8], m[10]));
    angles[kZ] = Radians_To_Degrees(std::atan2(-m[1], m[5]));
  } else {
    angles[kY] = 0.0;
    angles[kZ] = Radians_To_Degrees(std::atan2(m[4], m[0]));
  }
}

}  // namespace

void Turn_View_Angles(double& ax, double& ay, double& az, int code) {
  if (code < 1 || code > 6) return;
  double step[3];
  stepAngles(code, Misc_Options.InlineRotationIncAngle, step);
  const double angles[3] = {ax, ay, az};
  double present[kWords], turn[kWords], both[kWords];
  turnMatrix(angles, present);
  turnMatrix(step, turn);
  Matrix_Multiply_4x4(both, present, turn);  // the step after the present turn
  double result[3];
  turnAngles(both, result);
  ax = result[kX];
  ay = result[kY];
  az = result[kZ];
}

double yv::withinFullTurn(double angle) {
  constexpr double kTurn = 360.0;
  while (angle >= kTurn) angle -= kTurn;
  while (angle <= -kTurn) angle += kTurn;
  return angle;
}
