#pragma once
// Composite line types (parallel components with caps), as the pattern
// engine reaches them.

struct Composite_Line_State_Record {
  int arcSetup;  // a composite arc is being set up
  int polyline;  // a composite polyline is active
};
extern Composite_Line_State_Record Composite_Line_State;

// Called at every move with a composite current line type.
void Prepare_Composite_Line_Type(double x0, double x, double y);
// An arc set-up that cannot be fitted goes on as a composite polyline.
void Composite_Arc_To_Polyline();
void Composite_Arc_Segment(double x, double y);
void Composite_Polyline_Segment(double x, double y);
void Composite_Single_Segment(double x, double y);
// The curve drawer ends a curve: the last segment of a composite polyline
// is drawn with its end cap, and the polyline state cleared.
void End_Composite_Polyline();
