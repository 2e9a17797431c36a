#pragma once
// What the curve edits share: picking a curve, drawing it before and after
// a change with its point words journalled around the change.

namespace yv::curve_edit {
// A picked curve (above 0), 0 when the pick missed, -1 when it ended.
int pickCurve();
// Erases curve n and journals its words before a change.
void beginChange(int n);
// Journals curve n's words after the change and draws it.
void endChange(int n);
// The kind of curve n (low half) and its scratch half.
void curveKindHalves(int n, int& kind, int& scratch);
void setCurveKindHalves(int n, int kind, int scratch);
}  // namespace yv::curve_edit
