#pragma once
// The interactive operations on rational B-spline curves and the surfaces
// made from them: adding a curve point by point, inserting, deleting and
// resetting its controls, and surfaces revolved about a line, lifted along
// a line and lofted through curves. Prompts go to status line 2; problems
// to a notice box titled "Yorvane".
#include <string>

#include "geometry/nurbs_records.h"

// Text i of the module; "******" outside 0 .. 63.
const char* Nurbs_Text(int i);

// Field readers of the module's dialogs. The edit box's leading number when
// it lies in lo .. hi; otherwise (with tell set, after a notice of the range
// and the field's text) lo - 1, and for reals lo - hi.
int Read_Int_Field(int dialog, int id, int lo, int hi, int tell);
double Read_Real_Field(int dialog, int id, double lo, double hi, int tell);

// The knot vector a direction would use, as the whole part of each knot
// with a blank between, in at most size characters: open and periodic
// directions their generated vector, a nonuniform one its stored vector (the
// open one when none is stored). flags are the direction's u bits.
void Format_Knot_Text(int flags, int n, int k, const double* stored, std::string& text, int size);
// The first n + k numbers of the text as a new knot vector (scMalloc'd), or
// null after a notice when there are fewer or they fall; the caller keeps
// its old vector then, and frees it otherwise.
double* Parse_Knot_Text(const std::string& text, int k, int n);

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
// Widget ids of the Curve Parameters and Curve Attributes dialogs.
inline constexpr int kCurveKnotGroup = 1, kCurveOpen = 2, kCurvePeriodic = 3, kCurveNonuniform = 4,
                     kCurveOrder = 7, kCurveOk = 9, kCurveCancel = 10, kCurveOptions = 11,
                     kCurveClosed = 12, kCurveKnots = 13;
// Widget ids of a curve's display dialog.
inline constexpr int kDisplayOk = 1, kDisplayCancel = 2, kDisplayReset = 3, kDisplayDensity = 4,
                     kDisplayGlobal = 5;
// Widget ids of the display defaults dialogs (surface and curve).
inline constexpr int kDefaultsOk = 1, kDefaultsCancel = 2, kSurfaceWireU = 3, kSurfaceWireW = 4,
                     kSurfaceShadeU = 5, kSurfaceShadeW = 6, kSurfaceDefault = 8,
                     kCurveDefaultReset = 3, kCurveDefaultDensity = 4;
// Widget ids of the weight dialog.
inline constexpr int kWeightPlus = 1, kWeightMinus = 2, kWeightOk = 3, kWeightCancel = 4,
                     kWeightHalve = 5, kWeightDouble = 6, kWeightField = 7;
// Widget ids of the surface Attributes dialog (u and w) and of a surface's
// display dialog (its densities use the ids of the defaults dialog).
inline constexpr int kSurfaceKnotGroupU = 1, kSurfaceOpenU = 2, kSurfacePeriodicU = 3,
                     kSurfaceNonuniformU = 4, kSurfaceKnotGroupW = 5, kSurfaceOpenW = 6,
                     kSurfacePeriodicW = 7, kSurfaceNonuniformW = 8, kSurfaceOrderU = 9,
                     kSurfaceOrderW = 10, kSurfaceAttrOk = 11, kSurfaceAttrCancel = 12,
                     kSurfaceKnotsU = 13, kSurfaceKnotsW = 14, kSurfaceClosedU = 15,
                     kSurfaceClosedW = 16, kSurfaceAttrOptions = 17, kSurfaceDisplayGlobal = 7;
// Widget ids of the New Surface dialog.
inline constexpr int kNewKnotGroupU = 1, kNewOpenU = 2, kNewPeriodicU = 3, kNewKnotGroupW = 4,
                     kNewOpenW = 5, kNewPeriodicW = 6, kNewOrderU = 7, kNewOrderW = 8, kNewOk = 9,
                     kNewCancel = 10, kNewOptions = 11, kNewClosedU = 12, kNewClosedW = 13,
                     kNewNetSize = 14;
// Widget ids of the Lift dialog.
inline constexpr int kLiftKnotGroup = 1, kLiftOpen = 2, kLiftPeriodic = 3, kLiftOk = 4,
                     kLiftCancel = 5, kLiftCopies = 6, kLiftOrder = 7;
// Message of a point stored (with its number).
inline constexpr int kPointStoredMessage = 664;
// The first capacity of a new curve's controls; it grows by the order.
inline constexpr int kNewCurveCapacity = 100;
}  // namespace yv::nurbs

namespace yv {
// The Curve Parameters dialog on a working copy of order and flags (and the
// curve's own density, which its "Options..." button sets); 1 OK.
int curveParametersDialog(int& order, int& flags, int count, int* density = nullptr);
// A curve's display dialog: 1 with its own density, 0 to use the global
// one, -1 when cancelled (nothing changes then). Reset puts the starting
// density back into the field.
int curveDisplayDialog(int& density, bool& own);
// The display dialog on a working flag word and density: the own-density
// bit set or cleared, unless the dialog was cancelled.
void applyCurveDisplay(int& flags, int& density);
// The weight of one control: "-", "+", Halve, Double or typed (0 to 100000).
// redraw (when given) is called before and after every change of the
// weight. Cancel restores the starting weight. 1 OK.
int curveWeightDialog(double& weight, void (*redraw)(void*), void* data);
// The Curve Attributes dialog: on OK the curve takes the knot type,
// order, closure, knot vector and display density; 1 OK.
int curveAttributesDialog(Nurbs_Curve& curve);
// A surface's display dialog on densities (wireframe u, w, shading u, w):
// 1 with its own densities, 0 to use the global ones, -1 when cancelled
// (nothing changes then).
int surfaceDisplayDialog(int* densities, bool& own);
// The display dialog on a working flag word and densities: the
// own-densities bit set or cleared, unless the dialog was cancelled.
void applySurfaceDisplay(int& flags, int* densities);
// The surface Attributes dialog: on OK the surface takes the knot types,
// orders, closures, knot vectors and display densities; 1 OK.
int surfaceAttributesDialog(Nurbs_Surface& surface);
// The New Surface dialog on a new record: on OK it takes the knot types,
// orders, closures, the net's w size (n_w) and its own densities; 1 OK.
int newSurfaceDialog(Nurbs_Surface& surface);
// The Lift dialog: copies, order and the knot type; 1 OK.
int liftDialog(int& copies, int& order, bool& periodic);
}  // namespace yv

// The knot type, order, closure, knot vector and density of a picked curve
// (one undo step).
void Curve_Attributes_Command();
// Weights of picked controls of a picked curve (one undo step).
void Curve_Vertex_Weight_Command();

// The global display densities of surfaces (wireframe and shading, u and
// w; "Default" fills 10, 10, 20, 20) and of curves ("Reset" shows the
// current one again), each in 2 .. 100; 1 when OK stored them.
int Nurbs_Surface_Defaults_Dialog();
int Nurbs_Curve_Defaults_Dialog();

// A surface or curve moved by the vector of two picked points (one undo step).
void Move_Nurbs_Surface_Command();
void Move_Nurbs_Curve_Command();

// The weights of picked controls of a picked surface (one undo step); the
// wireframe follows every change of the weight dialog.
void Nurbs_Vertex_Weight_Command();
// Every weight of a picked surface back to 1 (one undo step).
void Nurbs_Reset_Weights_Command();
// Called by the weight dialog before and after each change of a weight:
// in turn it takes the drawn wireframe away (inverting mode) and draws the
// wireframe of the new weights.
void Weight_Redraw_Callback(Nurbs_Surface* surface);
// The knot types, orders, closures, knot vectors and densities of a picked
// surface (one undo step when OK changed them).
void Nurbs_Attributes_Command();
// A new surface: its parameters from the New Surface dialog, then its net
// entered row by row until the input ends at the start of a row. 1 when it
// was kept (at least order_u complete rows), else 0; one undo step.
int Add_Nurbs_Surface_Command();
