/*
 * Turns three points into local axis angles: two directions from the origin are checked for
 * length, squared up into a frame by two normals, packed into a matrix and converted. Each failure
 * returns before the caller's angles are written.
 */
#include "display/axes_from_points.h"

#include "geometry/matrices.h"
#include "geometry/space_vectors.h"
#include "geometry/view_records.h"

bool Unit_Axes_Of_Directions(const double* xDirection, const double* planeDirection, double* axes) {
  const double* x = xDirection;
  const double* p = planeDirection;
  double z[3], y[3];
  // Drops an error left by earlier vector work, so the check below answers for these two normals
  // alone.
  Take_Vector_Error();
  Unit_Normal_3D(x[0], x[1], x[2], p[0], p[1], p[2], z[0], z[1], z[2]);
  // y comes from z and x, not from the plane direction, which may lean: x (1, 0, 0) with (0.6,
  // 0.8, 0) gives z (0, 0, 1) and y (0, 1, 0).
  Unit_Normal_3D(z[0], z[1], z[2], x[0], x[1], x[2], y[0], y[1], y[2]);
  if (Take_Vector_Error() != 0) return false;
  for (int i = 0; i < 3; ++i) {
    // x is copied as given, so the caller must pass it at unit length.
    axes[3 * i] = x[i];
    axes[3 * i + 1] = y[i];
    axes[3 * i + 2] = z[i];
  }
  return true;
}

void Axes_From_Three_Points(const double* origin, const double* xAxisPoint,
                            const double* planePoint, double* angles, int& status) {
  status = 1;
  double x[3], p[3], length = 0;
  Direction_And_Length_3D(origin[0], origin[1], origin[2], xAxisPoint[0], xAxisPoint[1],
                          xAxisPoint[2], x[0], x[1], x[2], length);
  if (length <= yv::local_axes_command::kShortest) return;
  Direction_And_Length_3D(origin[0], origin[1], origin[2], planePoint[0], planePoint[1],
                          planePoint[2], p[0], p[1], p[2], length);
  if (length <= yv::local_axes_command::kShortest) return;
  double axes[9];
  if (!Unit_Axes_Of_Directions(x, p, axes)) return;
  // The 4x4 local-to-world matrix: the unit axes as columns, the origin last.
  double m[yv::kMatrixWords] = {};
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) m[4 * i + j] = axes[3 * i + j];
    m[4 * i + 3] = origin[i];
  }
  m[15] = 1.0;
  int error = 0;
  double a[3] = {0, 0, 0};
  View_Matrix_To_Angles(m, a[0], a[1], a[2], error);
  if (error != 0) return;
  for (int i = 0; i < 3; ++i) angles[i] = a[i];
  status = 0;
}
