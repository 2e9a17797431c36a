#pragma once
// The pattern engine: dashes (pen down) and gaps (pen up) of the current
// line type laid along 2D segments, fitted to each segment or carried on
// continuously from one segment to the next, and fitted to circles and arcs.
#include "graphics/dash_position.h"

// Set by the circle, arc and curve drawers for the length of one entity.
struct Arc_Pattern_State_Record {
  int arcNumber;    // the circle or arc being drawn; 0 none
  int curveMode;    // the pattern runs on over many short segments
  int repetitions;  // repetitions fitted to the arc
  int textsPending;
  double arcEnd[2];  // end point of the arc last measured
};
extern Arc_Pattern_State_Record Arc_Pattern_State;

namespace yv::pattern {
inline constexpr int kDash = 2, kGap = 3;
// Fitting results.
inline constexpr int kNotFitted = 0, kFitted = 1, kTooShort = 2;
// Recording code of a skipped piece.
inline constexpr int kListAdvance = 241;
// A segment needing more repetitions than this is drawn solid.
inline constexpr double kMaxRepetitions = 100000.0;
}  // namespace yv::pattern

void Prepare_Line_Type(int n);
void Compute_Dash_Ends(int n);
void Prepare_Dash_Table(int n);
void Draw_Pattern_Segment(double x, double y);
// The current pattern from the pen position along the unit direction (ux,
// uy) for length, carried on from the pattern position.
void Run_Pattern(double ux, double uy, double length);
void Advance_Pattern_Phase(double x, double y, double z);
void Pattern_Step(double x, double y, int state);
void Fit_Pattern_To_Arc(int& result);
void Arc_Pattern_Length(int n, double& length);
int Is_Irregular_Arc(int n);
void Project_Point_XY(double x, double y, double z, double& px, double& py);
double Line_Type_Text_Scale();
