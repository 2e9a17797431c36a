#include "output/plotter_state.h"

#include "base/engine_reset.h"

namespace {
// Pen names "BLACK.25" and widths 0.25 mm until the user names them.
Plotter_State_Record startState() {
  Plotter_State_Record s;
  for (std::size_t i = 1; i < s.pen_names.size(); ++i) {
    s.pen_names[i] = "BLACK.25    ";
    s.pen_width[i] = 0.25;
  }
  s.pen_width[0] = 0.25;
  s.line_buffer.fill(' ');
  return s;
}
}  // namespace

YV_ENGINE_RECORD(Plotter_State_Record, Plotter_State, startState());
YV_ENGINE_RECORD(int, Pen_Table_Off, 0);
