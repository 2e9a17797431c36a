/*
 * Keeps the pen switch at the given pen only during fast draw or printer output, and restarts
 * dashes by zeroing their position.
 */
#include "graphics/pen_bookkeeping.h"

#include "base/engine_reset.h"
#include "geometry/drawing_scale.h"
#include "graphics/dash_position.h"
#include "output/print_view.h"

YV_ENGINE_RECORD(Pen_Bookkeeping_Record, Pen_Bookkeeping);

void Set_Pen_Switch(int n) {
  const bool counting = Drawing_Scale_Common.fastDraw != 0 || Print_View_Common.printerOutput != 0;
  Pen_Bookkeeping.penSwitch = counting ? n : 0;
}

void Restart_Dash() { Dash_Position.position = 0.0; }
