/*
 * Draws each composite segment as one solid line to the given point, and keeps flags in
 * Composite_Line_State that tell whether an arc or a polyline is under way.
 */
#include "base/engine_reset.h"
#include "base/pending.h"
#include "graphics/composite_line_types.h"
#include "graphics/pen_moves.h"

YV_ENGINE_RECORD(Composite_Line_State_Record, Composite_Line_State);

// Pending: composite line types are not built yet; their segments are drawn
// as one solid line.

void Prepare_Composite_Line_Type(double, double, double) { YV_PENDING(); }

void Composite_Arc_To_Polyline() {
  YV_PENDING();
  // The arc flag turns into the polyline flag only while it is set, so a repeated call changes
  // neither.
  if (Composite_Line_State.arcSetup != 0) {
    Composite_Line_State.arcSetup = 0;
    Composite_Line_State.polyline = 1;
  }
}

void Composite_Arc_Segment(double x, double y) {
  YV_PENDING();
  Draw_Line_Segment(x, y);
}

void Composite_Polyline_Segment(double x, double y) {
  YV_PENDING();
  Draw_Line_Segment(x, y);
}

void Composite_Single_Segment(double x, double y) {
  YV_PENDING();
  Draw_Line_Segment(x, y);
}

void End_Composite_Polyline() {
  YV_PENDING();
  Composite_Line_State.polyline = 0;
}
