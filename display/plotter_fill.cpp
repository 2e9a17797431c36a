/*
 * Keeps the shared plotter fill state and accepts fills 1 to 50 for the plotter only while pen
 * output is diverted in dialect 7.
 */
#include "display/plotter_fill.h"

#include "base/engine_reset.h"
#include "graphics/pen_moves.h"
#include "output/plotter_state.h"

YV_ENGINE_RECORD(Plotter_Fill_State_Record, Plotter_Fill_State);

namespace {
constexpr int kHpgl2 = 7;
constexpr int kFirstFill = 1, kLastFill = 50;
}  // namespace

bool yv::plotter_fill::plotterFills(int fill) {
  return Pen_Moves_State.diversion > 0 && Plotter_State.dialect == kHpgl2 && fill >= kFirstFill &&
         fill <= kLastFill;
}
