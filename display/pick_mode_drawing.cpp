/*
 * Keeps the shared pick-mode record and registers its return to defaults on an engine reset.
 */
#include "display/pick_mode_drawing.h"

#include "base/engine_reset.h"

namespace yv {
Pick_Mode_Drawing_Record Pick_Mode_Drawing;
namespace {
void resetPickDrawing() { Pick_Mode_Drawing = Pick_Mode_Drawing_Record{}; }
YV_ENGINE_RESET_HOOK(resetPickDrawing);
}  // namespace
}  // namespace yv

void Set_Pick_Drawing(int on, double u, double v) {
  // Clears the hit and frame of an earlier pick, also when switching off.
  yv::Pick_Mode_Drawing = Pick_Mode_Drawing_Record{};
  yv::Pick_Mode_Drawing.active = on != 0 ? 1 : 0;
  yv::Pick_Mode_Drawing.u = u;
  yv::Pick_Mode_Drawing.v = v;
}
