#pragma once
// The view-direction dialog: a cube the user turns with six buttons (about
// x, y and z by a typed step) or drags like a trackball. On OK (result 1)
// the three angles (radians), the unit eye direction (from the target toward
// the eye) and the up vector; on Cancel result 0 and the outputs as they
// were. The cube's orientation is kept from one showing to the next.
#include "geometry/view_direction_cube.h"

void View_Direction_Dialog(double& a1, double& a2, double& a3, double& ex, double& ey, double& ez,
                           double& ux, double& uy, double& uz, int& result);

namespace yv::view_direction {
// Ids of the dialog's controls.
inline constexpr int kOk = 101, kCancel = 102, kReset = 103, kStepBox = 104;
inline constexpr int kXMinus = 105, kXPlus = 106, kYMinus = 107, kYPlus = 108, kZMinus = 109,
                     kZPlus = 110;
inline constexpr int kAngleX = 111, kAngleY = 112, kAngleZ = 113, kCubeArea = 114;
// The texts of the dialog by index (0 .. 6); any other index gives the
// bad-locale text.
const char* dialogText(int index);
// The orientation kept between showings, and the start state (identity, a
// step of 5 degrees) of a new program.
const view_cube::Orientation& orientation();
void resetViewDirectionDialog();
}  // namespace yv::view_direction
