/*
 * Borrows the shared curve drawing state for one measuring pass that tests chords against the
 * collection's line or circle, then puts it back whole.
 */
#include "display/curve_crossing_drawing.h"

#include <cstdlib>

#include "display/curve_crossings.h"
#include "display/curve_draw_state.h"
#include "display/curve_drawing.h"

using namespace yv;

void Draw_Curve_Crossings(int n) {
  const Curve_Draw_State_Record kept = Curve_Draw_State;
  Curve_Draw_State_Record& s = Curve_Draw_State;
  const Curve_Crossing_Collection_Record& c = Curve_Crossing_Collection;
  s.intersection = c.mode == curve_crossings::kCircle ? curve_state::kCircleCrossing
                                                      : curve_state::kLineCrossing;
  s.a = c.a;
  s.b = c.b;
  s.c = c.c;
  s.centreX = c.centreX;
  s.centreY = c.centreY;
  s.radius = c.radius;
  s.instanceView = c.viewCoordinates;
  s.crossings = 0;
  // Chords are tested for crossings only while measuring, and a pick would return before that
  // test.
  s.draw = curve_state::kMeasure;
  s.pick = 0;
  int count = 0, kind = 0;
  Curve_Silent_Pass(std::abs(n), count, kind);
  // A line's eleventh crossing is counted but not stored, so 11 becomes 10.
  const int found = std::min(s.crossings, curve_state::kMaxCrossings);
  for (int i = 0; i < found; ++i) Add_Curve_Crossing(s.crossX[i], s.crossY[i]);
  Curve_Draw_State = kept;
}
