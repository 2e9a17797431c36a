#pragma once
// Tracing an outline along existing lines, arcs and curves, from point to
// point, into a plane (mode 0) or a polyline curve (any other mode).
// Sub-item 1 traces by pointing at each way on, 2 follows a turning rule.

namespace yv::trace_boundary {
inline constexpr int kTrace = 1, kTurningRule = 2;
inline constexpr int kPlaneMode = 0, kCurveMode = 1;
// Turning rules: none, keep the largest angle, keep the smallest.
inline constexpr int kNoRule = 0, kLargestAngle = 1, kSmallestAngle = -1;
}  // namespace yv::trace_boundary

void Trace_Boundary_Command(int& subItem, int& mode);
// The ways on from point p into Trace_State's candidate list (count words,
// ways of them): lines, arcs and (plane mode) curves through p that do not
// go straight back to `previous`; with a turning rule only the plain ways
// of the extreme angle stay beside the arc and curve steps. previous
// becomes p. p becomes a curve's first point where the curve keeps
// generated points.
void Trace_Next_Candidates(int& p, int& count, int& previous, int& ways, int rule, int mode);
// Inverts a marker of its own size at each distinct candidate point in
// every viewport; the same call takes them away again.
void Mark_Trace_Candidates(int& count);
