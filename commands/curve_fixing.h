#pragma once
// Curves whose points are generated (kept in the point scratch file of
// curves): fixing them as stored points, restoring the generated form, and
// moving the generated points with the move transformation. Each change is
// journalled (308, 309) unless journalling is suspended.

// mode 1 fixes curve n's generated points as stored points, 2 restores the
// generated form.
void Fix_Or_Restore_Curve(int curve, int mode);
// operation 1 moves the generated points in place, 2 copies them as the
// curve's own, 9 copies onto the current layer.
void Transform_Curve_Scratch_Points(int operation, int curve);

namespace yv {
// The calls made so far (curve, mode or operation), newest last, for the
// replay of undo and redo to be seen.
struct Curve_Fixing_Call {
  char routine;  // 'F' fix or restore, 'T' transform
  int curve, mode;
};
const Curve_Fixing_Call* curveFixingCalls(int& count);
void clearCurveFixingCalls();
}  // namespace yv
