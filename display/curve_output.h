#pragma once
// The output of the curve generators: every chord end passes through a move
// or a draw, which, as Curve_Draw_State and the path division are set,
// draws the curve, measures it, tests it against a pick, finds its
// crossings with a line or a circle, places points along it, collects it as
// a plane boundary, or turns its chords into line entities (or DXF
// segments). Points come in the curve's own coordinates.

// Mode 1 the first move of a curve, other modes a later move.
void Curve_Move_To(int mode, double x, double y, double z);
// status 1 marks the first segment of a DXF polyline.
void Curve_Draw_To(double x, double y, double z, int status);

namespace yv {
// Called with every move ('m') and draw ('d') handed to the output, before
// any mode acts on it; tests record the stream here.
using Curve_Output_Observer = void (*)(char what, double x, double y, double z);
Curve_Output_Observer& curveOutputObserver();
// True while the output goes to the screen or a printer (not measuring,
// picking, crossing or making entities).
bool curveOutputDraws();
}  // namespace yv
