#include "console/drawing_mode_switch.h"

#include "attributes/session_flags.h"
#include "database/held_drawings.h"
#include "display/entity_drawing.h"
#include "graphics/pen_state.h"

int Drawing_Mode_Of_Key(char c) {
  if (c == ':') return yv::drawing_mode::k2D;
  if (c == ';') return yv::drawing_mode::k3D;
  return 0;
}

void Redraw_With_Point_Markers(int markers) {
  Pen_State_Record& p = Pen_State;
  const int saved = p.pointMarkers;
  p.pointMarkers = markers;
  Redraw_Picture();
  p.pointMarkers = saved;
}

bool Switch_Drawing_Mode(int mode, int markers) {
  if (Session_Flags.drawingMode == mode) return false;
  Session_Flags.drawingMode = mode;
  // Held drawings were read for the old mode: they are read again.
  Release_Held_Drawing(0);
  Redraw_With_Point_Markers(markers);
  return true;
}
