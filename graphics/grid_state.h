#pragma once
// The grid of the drawing area: a lattice in the plane of the local axes with
// its own origin, spacing and rotation, and the switch that snaps points to
// it and shows it.

struct Grid_State_Record {
  double spacing[3] = {10.0, 10.0, 0.0};          // x, y, z
  double previousSpacing[3] = {10.0, 10.0, 0.0};  // put back by a spacing below 1e-20
  double origin[3] = {0.0, 0.0, 0.0};             // world coordinates
  int mode = -1;                                  // 0 or below off, 1 on, 2 on with a typed offset
  double sine = 0.0, cosine = 1.0;                // rotation in the plane
  int rotated = 0;                                // 1 while the grid is turned
  int rememberedMode = -1;                        // kept by Set_Grid_Mode(99)
};
extern Grid_State_Record Grid_State;

namespace yv::grid {
inline constexpr double kSmallestSpacing = 1e-20;
inline constexpr double kLargestSine = 1.00001;
inline constexpr int kQuietOn = 9;          // 9 and -9 switch without redrawing
inline constexpr int kRemember = 99;        // keeps the mode for a later 0
inline constexpr int kRestore = 0;          // takes the kept mode back
inline constexpr int kTypedOffset = 2;      // every snapped point asks for an offset
inline constexpr int kForceSnap = 2;        // snaps even with the grid off
inline constexpr int kOnlyWhileOn = 1;      // snaps while on, never asks an offset
inline constexpr int kAllowOffset = 0;      // mode 2 asks for the typed offset
inline constexpr int kXorDefault = -999;    // Draw_Grid: taken as XOR
inline constexpr int kDensePixels = 10;     // closer display steps are not drawn
inline constexpr int kCrossEvery = 10;      // every tenth line gets a cross
inline constexpr int kModeMessage = 532;    // the typed-offset mode is on
inline constexpr int kOffsetMessage = 480;  // type the offset
inline constexpr int kTooDenseMessage = 111;
}  // namespace yv::grid

// Spacing below 1e-20 on an axis keeps that axis's previous spacing; a sine
// above 1.00001 leaves origin and rotation as they are.
void Set_Grid(double sx, double sy, double sz, double ox, double oy, double oz, double sine,
              double cosine);
void Set_Grid_Mode(int mode);
// 1 while the grid is on, else -1.
int Get_Grid_Mode();
// Snaps (x, y) to the nearest grid point (halves away from zero); force 2
// snaps with the grid off, 0 lets mode 2 ask for a typed offset.
void Snap_To_Grid(double& x, double& y, double z, int force);
// Draws the grid in every active viewport: 0 normal, 1 erase, 2 (or -999) XOR.
void Draw_Grid(int mode);
