#pragma once
// The curve converters' own entry: Dxf_Curve with the size of its last run.

namespace yv {
// Dxf_Curve: the runs of the reader into curves; the number of points of
// the last run read (below 2: the reader had no run to give).
int dxfCurveRuns(int kind, int smoothing, int& status);
}  // namespace yv
