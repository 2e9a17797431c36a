#pragma once
// Curve > Add: curves through clicked points (open, controlled, closed,
// Bezier, B-spline of a chosen degree, polyline), sketched freehand, screw
// threads and transition spirals; and the live preview of the curve being
// added.

namespace yv::curve_add {
inline constexpr int kScrewThread = 9, kScrewVariant = 2;
inline constexpr int kSketchQuestion = 812, kSpacingPrompt = 942, kDegreePrompt = 1116;
inline constexpr int kArcsQuestion = 1255, kTooFewMessage = 63;
inline constexpr int kOpenMessage = 279, kSmoothMessageBase = 263, kKindMessageBase = 1109;
inline constexpr int kScrewTitle = 2998, kSpiralTitle = 3004, kAxisPointMessage = 3005;
inline constexpr int kStartPointMessage = 1206, kEndPointMessage = 1199;
inline constexpr int kPreviewEcho = 33;
// Kinds as the Add items make them (sub-option - 2).
inline constexpr int kOpen = -1, kControlled = 0, kClosed = 1, kBezier = 2, kControlledBezier = 3,
                     kBSpline = 4, kControlledBSpline = 5, kPolyline = 6, kPolylineWithArcs = 7;
}  // namespace yv::curve_add

// The settings kept from one run to the next, and the curve being added.
struct Curve_Add_State_Record {
  double spacing = 1.0;                               // freehand: the minimum spacing asked for
  int degree = 3;                                     // B-spline: the last degree
  int polylineArcs = 1;                               // polylines: ask whether arcs are wanted
  double screw[5] = {-1.0, -1.0, 50.0, 360.0, 36.0};  // radii, pitch, angle, points per turn
  double spiral[2] = {90.0, 12.0};                    // angle, steps
  // While a curve is being added: its kind and points (Curve_Point_List).
  int adding = 0;
  int kind = 0;
  int count = 0;
};
extern Curve_Add_State_Record Curve_Add_State;

// The fewest points a curve of the kind is made of.
int Fewest_Curve_Points(int kind);
// Curves of the kind the menu preset, until the user stops; kind gives the
// kind of the last one.
void Add_Curve_Command(int& kind);
void Screw_Thread_Command();
void Transition_Spiral_Command();
// The drawing callback of the point input while a curve is added: the
// curve through its points so far and the cursor.
void Preview_Curve(double x, double y, double z);
// Asks whether a polyline gets arc pieces: 7 when yes, 6 when no or while
// the question is off; -1 when cancelled.
int Ask_Polyline_Arcs();
