/*
 * Builds a matrix from the given angles, applies the local-to-world matrix after it and reads the
 * angles of the product back.
 */
#include "geometry/local_axes.h"
#include "geometry/matrices.h"
#include "geometry/transforms.h"
#include "geometry/view_records.h"

void Local_Axes_Angles(int keep, double& a1, double& a2, double& a3) {
  if (keep == 0) {
    a1 = 0.0;
    a2 = 0.0;
    a3 = 0.0;
  }
  if (Local_Axes_State.on == 0) return;
  double turn[yv::kMatrixWords];
  Build_Transform_Matrix(1.0, 1.0, 1.0, 0.0, 0.0, 0.0, a1, a2, a3, turn);
  double combined[yv::kMatrixWords];
  Matrix_Multiply_4x4(combined, turn, Local_Axes_State.localToWorld);
  int error = 0;
  // A degenerate matrix writes no angles, so the incoming ones stay.
  View_Matrix_To_Angles(combined, a1, a2, a3, error);
}
