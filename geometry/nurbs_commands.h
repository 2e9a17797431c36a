#pragma once
// The interactive operations on rational B-spline curves and the surfaces
// made from them: adding a curve point by point, inserting, deleting and
// resetting its controls, and surfaces revolved about a line, lifted along
// a line and lofted through curves. Prompts go to status line 2; problems
// to a notice box titled "Yorvane".
#include <string>

// Text i of the module; "******" outside 0 .. 63.
const char* Nurbs_Text(int i);

// Field readers of the module's dialogs. The edit box's leading number when
// it lies in lo .. hi; otherwise (with tell set, after a notice of the range
// and the field's text) lo - 1, and for reals lo - hi.
int Read_Int_Field(int dialog, int id, int lo, int hi, int tell);
double Read_Real_Field(int dialog, int id, double lo, double hi, int tell);

// A new curve: its parameters from the Curve Parameters dialog, then its
// control points picked one by one until the input ends. 1 when the curve
// was kept (at least order points), else 0.
int Add_Nurbs_Curve();
void Curve_Reset_Weights_Command();
void Insert_Curve_Point_Command();
void Delete_Curve_Point_Command();
// Surfaces from a picked curve: 1 when a surface was made.
int Revolve_Nurbs_Curve();
int Lift_Nurbs_Curve();
int Loft_Nurbs_Curves();

namespace yv::nurbs {
inline constexpr int kTextCount = 64;
// Widget ids of the Curve Parameters dialog.
inline constexpr int kCurveKnotGroup = 1, kCurveOpen = 2, kCurvePeriodic = 3, kCurveOrder = 7, kCurveOk = 9,
                     kCurveCancel = 10, kCurveClosed = 12;
// Widget ids of the Lift dialog.
inline constexpr int kLiftKnotGroup = 1, kLiftOpen = 2, kLiftPeriodic = 3, kLiftOk = 4, kLiftCancel = 5,
                     kLiftCopies = 6, kLiftOrder = 7;
// Message of a point stored (with its number).
inline constexpr int kPointStoredMessage = 664;
// The first capacity of a new curve's controls; it grows by the order.
inline constexpr int kNewCurveCapacity = 100;
}  // namespace yv::nurbs

namespace yv {
// The Curve Parameters dialog on a working copy of order and flags; 1 OK.
int curveParametersDialog(int& order, int& flags, int count);
// The Lift dialog: copies, order and the knot type; 1 OK.
int liftDialog(int& copies, int& order, bool& periodic);
}  // namespace yv
