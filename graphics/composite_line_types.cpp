// The composite's state and its preparation at every move: the outermost
// components for the caps, and the arc or polyline mode the move starts.
#include "graphics/composite_line_types.h"

#include <cmath>

#include "base/engine_reset.h"
#include "geometry/drawing_scale.h"
#include "graphics/composite_record_words.h"
#include "graphics/line_patterns.h"
#include "graphics/line_type_table.h"
#include "graphics/pen_state.h"

YV_ENGINE_RECORD(Composite_State_Record, Composite_State);

using namespace yv::composite;

namespace {

// The largest and the smallest offset across the path, and the components
// that hold them.
void findOutermost(const Line_Type_Record& r) {
  Composite_State_Record& s = Composite_State;
  s.largest = 1e-10;
  s.smallest = 1e10;
  s.largestComponent = s.smallestComponent = 1;
  const double base = Drawing_Scale_Common.baseScale;
  for (int k = 1; k <= componentCount(r); ++k) {
    const double o = componentOffset(r, k) * base;
    if (o > s.largest) {
      s.largest = o;
      s.largestComponent = k;
    }
    if (o < s.smallest) {
      s.smallest = o;
      s.smallestComponent = k;
    }
  }
}

}  // namespace

void Prepare_Composite_Line_Type(double x, double y) {
  const Line_Type_Record& r = Line_Type_Table.current;
  Dash_Position.length =
      std::fabs(r.patternLength() * Pen_State.lineTypeScale * Drawing_Scale_Common.displayFactor);
  Composite_State.firstDrawn = 1;
  if (capFlags(r) != 0) findOutermost(r);
  Arc_Pattern_State_Record& a = Arc_Pattern_State;
  if (a.arcNumber != 0) {
    if (Is_Irregular_Arc(a.arcNumber) != 0) {
      a.arcNumber = 0;
      a.curveMode = 1;
    } else {
      Composite_Arc_Setup(x, y);
    }
  }
  if (a.curveMode != 0) Composite_Polyline_Setup(x, y);
}

void Composite_Arc_To_Polyline() {
  Composite_State_Record& s = Composite_State;
  if (s.arcSetup == 0) return;
  s.arcSetup = 0;
  Composite_Polyline_Setup(s.lastArcPoint[0], s.lastArcPoint[1]);
}
