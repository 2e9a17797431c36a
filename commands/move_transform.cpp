/*
 * Builds the matrix of a move in the shared state and marks it active.
 */
#include "commands/move_transform.h"

#include "base/engine_reset.h"
#include "geometry/transforms.h"

YV_ENGINE_RECORD(Move_Transform_State_Record, Move_Transform_State);

namespace {
constexpr int kThirdRow = 8;  // first element of the matrix's third row
}

void Set_Move_Transform(double sx, double sy, double sz, double dx, double dy, double dz, double a1,
                        double a2, double a3) {
  Move_Transform_State_Record& s = Move_Transform_State;
  s.active = 1;
  Build_Transform_Matrix(sx, sy, sz, dx, dy, dz, a1, a2, a3, s.matrix);
  if (s.mirrorMode > yv::move_mirror::kNone) {
    const double unchangedZ[4] = {0.0, 0.0, 1.0, 0.0};
    // Replaced after the build, so z stays unchanged whatever sz, dz and the angles gave.
    for (int i = 0; i < 4; ++i) s.matrix[kThirdRow + i] = unchangedZ[i];
  }
}
