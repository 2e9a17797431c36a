// The three positions of an angle enquiry: the corner first, then a point on
// each arm.
#include "console/point_prompts.h"
#include "console/prompt_line.h"
#include "console/value_entry.h"
#include "geometry/local_axes.h"
#include "geometry/plane_geometry.h"
#include "geometry/space_vectors.h"

namespace {
constexpr int kThreePointsPrompt = 287;
// Get_N_Points' mode that keeps free positions unstored and refuses a
// position given twice (an arm of no length has no direction).
constexpr int kPositionsOnly = -99;
constexpr int kCancelled = 3;
}  // namespace

void Ask_Angle_Points(double& angle, double& sweep, int& status) {
  angle = 0.0, sweep = 0.0;
  Show_Message(kThreePointsPrompt);
  double x[3], y[3], z[3];
  int numbers[3];
  status = kPositionsOnly;
  Get_N_Points(3, numbers, x, y, z, status);
  if (status >= kCancelled) return;
  double ux = 0, uy = 0, uz = 0, vx = 0, vy = 0, vz = 0, length = 0;
  Direction_And_Length_3D(x[0], y[0], z[0], x[1], y[1], z[1], ux, uy, uz, length);
  Direction_And_Length_3D(x[0], y[0], z[0], x[2], y[2], z[2], vx, vy, vz, length);
  Angle_Between_Vectors_3D(ux, uy, uz, vx, vy, vz, angle);
  // The sweep is measured in the plane of the local axes (the world's plan
  // while they are off).
  for (int i = 0; i < 3; ++i) World_To_Local(x[i], y[i], z[i]);
  Sweep_Angle(x[1], y[1], x[2], y[2], x[0], y[0], sweep);
}
