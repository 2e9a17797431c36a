#pragma once
// The output of the curve generators: every chord end passes through a move
// or a draw, which, as Curve_Draw_State and the path division are set,
// draws the curve, measures it, tests it against a pick, finds its
// crossings with a line or a circle, places points along it, collects it as
// a plane boundary, or turns its chords into line entities (or DXF
// segments). Points come in the curve's own coordinates.
#include "display/curve_draw_state.h"

// Mode 1 the first move of a curve, other modes a later move.
void Curve_Move_To(int mode, double x, double y, double z);
// status 1 marks the first segment of a DXF polyline.
void Curve_Draw_To(double x, double y, double z, int status);

namespace yv {
// Called with every move ('m') and draw ('d') handed to the output, before
// any mode acts on it; tests record the stream here.
using Curve_Output_Observer = void (*)(char what, double x, double y, double z);
inline Curve_Output_Observer curveOutputObserverSlot = nullptr;
inline Curve_Output_Observer& curveOutputObserver() { return curveOutputObserverSlot; }
// True while the output goes to the screen or a printer (not measuring,
// picking, crossing or making entities). Inline: every chord end asks it.
inline bool curveOutputDraws() {
  const Curve_Draw_State_Record& s = Curve_Draw_State;
  return s.draw == curve_state::kDraw && s.pick == 0 && s.entityOutput == 0 &&
         s.intersection == curve_state::kNoCrossing && s.boundary == 0;
}

// While one lives (made with on true, while the output draws a solid curve
// on the plain screen path), the draws of the pen-down stretches are kept
// and handed to the device together (Draw_Chords_To_3D) at the next move,
// at endCurvePiece, before any other output and when it ends; the pen then
// stands where the draws one by one would leave it.
class Curve_Chord_Run {
 public:
  explicit Curve_Chord_Run(bool on);
  ~Curve_Chord_Run();
  Curve_Chord_Run(const Curve_Chord_Run&) = delete;
  Curve_Chord_Run& operator=(const Curve_Chord_Run&) = delete;

 private:
  bool kept_;
};
// The end of a piece of the curve: the kept chords go to the device before
// the generator does anything else (polls the input, flushes the polyline,
// shows a message).
void endCurvePiece();
}  // namespace yv
