#pragma once
// Point, line and entity prompts of the commands, the snap-point searches on
// symbols and curves, and the small geometry routines they share.
#include <string_view>

// n points in a row; rc 3 or more when cancelled.
void Get_N_Points(int n, double* x, double* y, double* z, int& rc);
// Two points; rc 3 or more when cancelled.
void Ask_Two_Points(double& x1, double& y1, double& z1, double& x2, double& y2, double& z2,
                    int& rc);
// The message beep, when enabled and the text window is shown.
void Beep_If_Enabled();
// The ends of line n and the unit direction from the first to the second,
// in the model and projected onto the view plane.
void Line_Direction_By_Ref(int n, double& x1, double& y1, double& z1, double& x2, double& y2,
                           double& z2, double& dx, double& dy, double& dz);
void Line_In_View_Plane(int n, double& x1, double& y1, double& z1, double& x2, double& y2,
                        double& z2, double& dx, double& dy, double& dz);
// The entity word of entity n of a class: classes 1 and 2 unchanged, 3 adds
// 40000000, 4 50000000, 5 60000000, 6 70000000, others 80000000.
int Pack_Entity_Ref(int kind, int n);
// The pick switch: 1 while the entity picker runs.
void Set_Pick_Prompt(int flag);
// The snap point of a symbol near a position, stored as a point; number 0
// when none.
void Symbol_Snap_Point(int symbol, double& x, double& y, double& z, int& number);
// The crossing of line |line| (negative: of several the one nearest the
// given position, without asking) with a curve; the line's ends come back in
// x1 .. z2; failed 1 when none.
void Line_Curve_Intersection(int line, double& x1, double& y1, double& z1, double& x2, double& y2,
                             double& z2, int curve, double& x, double& y, double& z, int& failed);
// The crossing of a circle with a curve nearest the given position.
void Circle_Curve_Intersection(double cx, double cy, double cz, double radius, int curve, double& x,
                               double& y, double& z, int& failed);
// The pick layer flag: 1 while a point or entity is picked.
void Set_Pick_Layer_Mode(int flag);
