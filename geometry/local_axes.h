#pragma once
// The local axes: a coordinate system placed anywhere in space, in which typed
// and picked points are understood while it is on. State: Local_Axes_State
// (geometry/view_records.h). Every definition pushes the previous axes on the
// integer stack, so Save_Local_Axes(2) steps back to them.

namespace yv {
// Codes of Set_Local_Axes.
inline constexpr int kAxesFromAngles = 0;
inline constexpr int kAxesFromFrame = 1;
inline constexpr int kAxesKeepOn = -100;     // reset to the world axes, stay on
inline constexpr int kAxesResetBelow = -98;  // codes below this reset
}  // namespace yv

// code 0: origin and angles a1 (about z), a2 (about x), a3 (about y), in
// degrees; 1: origin and the 3x3 axes; -1 to -98: stored axes number -code;
// below -98: reset to the world axes (-100 stays on, others turn off); 2 and
// above: the matrix stays. Returns 0, or 1 when the axes were refused (a
// stored-axes number outside 1 to 30, or a frame without an inverse): the
// previous axes stay in force (the world axes when they were off), and the
// push is kept so that Save_Local_Axes(2) still restores them exactly.
int Set_Local_Axes(double x0, double y0, double z0, double a1, double a2, double a3,
                   const double* axes3, int code);
// 1: push and turn on; 2: pop while on (push while off); 0: turn off.
void Save_Local_Axes(int mode);
void Local_To_World(double& x, double& y, double& z);
void World_To_Local(double& x, double& y, double& z);
int Local_Axes_On();
// Local point to the screen: local-to-view rows when on, else the view rows
// in a 3D view, else a copy. No perspective factor.
void Project_Local_Point(double x, double y, double z, double& u, double& v);
void Get_Point_Local(int n, double& x, double& y, double& z);
void Get_Point_Transformed(int n, double& x, double& y, double& z);
void Get_Local_Axes_Angles(double& a1, double& a2, double& a3, int& status);
void Get_Inverse_Axes_Angles(double& a1, double& a2, double& a3, int& status);

namespace yv {
// Local axes back to the world axes and off, without touching the stack.
void resetLocalAxes();
}  // namespace yv

// The rotation angles in degrees of the local axes combined with the given
// ones (keep 0 starts them from 0); while the axes are off the angles stay.
void Local_Axes_Angles(int keep, double& a1, double& a2, double& a3);
