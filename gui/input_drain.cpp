/*
 * Drains keys until next_key gives 0, then locator events until kRingEmpty, each within
 * kDrainLimit.
 */
#include "gui/input_drain.h"

#include "graphics/input_state.h"

void yvClearPendingKey() { Clear_Key_Modifiers(); }

void yvDrainInput() {
  for (int k = 0; k < yv::kDrainLimit && next_key() != 0; ++k) {}
  for (int k = 0; k < yv::kDrainLimit && next_locator_event() != yv::kRingEmpty; ++k) {}
}
