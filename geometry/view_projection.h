#pragma once
// The 3D view of the drawing: one view per viewport (1 to 4 and the full view
// 5) built from eye, target and up; the view in force that every drawing and
// picking routine reads; the perspective factor; model points carried to view
// coordinates (x', y', depth) and back. Depth is 0 in the plane of the eye and
// negative in front of it. State: View3D_State (geometry/view_records.h).
#include "geometry/view_records.h"

// The look-at matrix of eye e, target t and up u; the eye distance |e - t|
// (1.0 when that is 1e-20 or less). A degenerate eye/target pair or an up
// vector along the line of sight gives the identity.
void Build_View_Matrix(double ex, double ey, double ez, double tx, double ty, double tz, double ux,
                       double uy, double uz, double* matrix, double& eyeDistance);

// Makes viewport n's view current (n = 0 only refreshes eye, target, up of
// viewport 1 and the guides).
void Select_View(int n);
// Hands the current local-to-view matrix to the rubber-band guides.
void Refresh_View_Guides();
// 0 clears the guide mask, -1 puts back the last value given, any other
// value is remembered and set.
void Set_Guide_Mask(int k);

double Perspective_Factor(double depth);
double Perspective_Factor_Normalised(double t);
double Depth_From_Perspective_Factor(double factor);

void View_Transform_Point(double& x, double& y, double& z);
namespace yv {
// View_Transform_Point's depth in a view that is not 3D (x and y stay as
// they are): the point moves back by the eye distance unless the view keeps
// its depth. Inline for the loops that carry every point of the drawing.
inline double flatViewDepth(double z) {
  return View3D_State.keepDepth == 0 ? z - View3D_State.defaultEyeDistance : z;
}
}  // namespace yv
void View_Transform_Point_Flat(double& x, double& y, double& z);
void View_Project_Point(double x, double y, double z, double& u, double& v);
void View_Project_Point_Depth(double x, double y, double z, double& u, double& v, double& depth);
void Apply_Perspective(double& x, double& y, double depth);
// record: x', y', depth.
void Remove_Perspective(const double* record, double& x, double& y, double& depth);
void View_Unproject_Point(double& x, double& y, double& depth);
void Get_Point_In_View(int n, double& x, double& y);

void Get_View_Direction_And_Eye(double* direction, double* eye);
void Get_Eye_And_Target(double* eye, double* target);

int Is_3D_Active();
int Any_View_Is_3D(int k);
void Mark_Drawing_3D();
// m >= 0: saves the current mode on the integer stack and makes m current;
// m < 0: takes the saved mode back.
void Force_View_Mode(int m);
// The same for drawing already in projected coordinates (0 a plain 2D
// view): a mode of 0 or more is pushed as the current one, a negative value
// pops the previous mode.
void Push_View_Mode(int mode);
int Warn_If_3D_Active();
double Default_Eye_Distance();
void Identity_Matrix_4x4(double* matrix);

// When the picking recorded a viewport other than the current one, makes its
// view current.
void Select_Pick_View();
// Makes the working viewport's view the active projection when it is not.
void Use_Viewport_View();

namespace yv {
// The 3D view reset: every viewport plain, seen from (0, 0, D); local axes,
// instance transform and drawing plane back to their defaults.
void resetView3D();
// True while the current view goes through the view matrix.
bool viewIs3D();
// True while the current view is a perspective view.
bool viewIsPerspective();
}  // namespace yv
