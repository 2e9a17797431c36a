// Pick mode of the curve drawer: the curve's chords are generated as
// drawing generates them and each is tested against the pick position in
// the view; the first hit ends the test.
#include "display/curve_pick_drawing.h"

#include <cstdlib>

#include "display/curve_draw_state.h"
#include "display/curve_drawing.h"
#include "display/pick_mode_drawing.h"

using namespace yv;

void Draw_Curve_For_Pick(int n) {
  if (Pick_Mode_Drawing.hit != 0) return;
  const Curve_Draw_State_Record kept = Curve_Draw_State;
  Curve_Draw_State_Record& s = Curve_Draw_State;
  s.pick = 1;
  s.pickX = Pick_Mode_Drawing.u;
  s.pickY = Pick_Mode_Drawing.v;
  s.found = 0;
  s.draw = curve_state::kMeasure;
  s.intersection = curve_state::kNoCrossing;
  int count = 0, kind = 0;
  Curve_Silent_Pass(std::abs(n), count, kind);
  if (s.found != 0) Pick_Mode_Drawing.hit = 1;
  Curve_Draw_State = kept;
}
