#pragma once
// The snap menu the point-input loop opens for a typed character or Space:
// how the next position is taken, the grid for one point, view steps without
// leaving the command, the inline factors, and the keys that scale and turn
// symbols being copied or placed. Also the enquiry at the pointer.

// code out: -66 when the key scaled or turned symbols (read again); after a
// cancel the default snap mode when the layout word is set, else 0;
// otherwise the chosen code (negative for a snap mode made the default).
// repeat in: 1 makes a choice by key the default; cleared.
void Choose_Snap_Mode(int& code, char key, int spare, int& repeat);
// One rotation step added to three angles in degrees: codes 1 and 2 about y,
// 3 and 4 about z, 5 and 6 about x, by plus and minus the rotation step.
void Turn_View_Angles(double& ax, double& ay, double& az, int code);
// The enquiry the drawing window starts at the pointer's device position.
void Enquire_At_Position(int ix, int iy);

namespace yv {
// An angle in degrees brought into (-360, 360) by whole turns.
double withinFullTurn(double angle);
}  // namespace yv
