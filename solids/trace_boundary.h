#pragma once
// Tracing an outline along existing lines, arcs and curves, from point to
// point, into a plane (mode 0) or a polyline curve (any other mode).
// Sub-item 1 traces by pointing at each way on, 2 follows a turning rule.

namespace yv::trace_boundary {
inline constexpr int kTrace = 1, kTurningRule = 2;
inline constexpr int kPlaneMode = 0, kCurveMode = 1;
}  // namespace yv::trace_boundary

void Trace_Boundary_Command(int& subItem, int& mode);
