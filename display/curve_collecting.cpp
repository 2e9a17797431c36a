// A curve's chord points collected into the shared plane point list: the
// curve drawing runs in its collecting mode, so a plane's curve stretch
// follows exactly the chords the curve itself is drawn with.
#include <cstdlib>

#include "display/curve_draw_state.h"
#include "display/curve_drawing.h"
#include "display/outline_pieces.h"

void Collect_Curve_Points(int count, int curve, int& newCount) {
  const Curve_Draw_State_Record kept = Curve_Draw_State;
  Curve_Draw_State_Record& s = Curve_Draw_State;
  s.draw = yv::curve_state::kDraw;
  s.entityOutput = 0;
  s.pick = 0;
  s.intersection = yv::curve_state::kNoCrossing;
  s.dxfPolylines = 0;
  s.extentsOn = 0;
  s.interruptible = 0;
  s.boundary = 1;
  s.boundaryCount = count;
  int rows = 0, kind = 0;
  Curve_Silent_Pass(std::abs(curve), rows, kind);
  newCount = s.boundaryCount;
  Curve_Draw_State = kept;
}
