#include "bridge/panel_input.h"

#include "graphics/input_state.h"
#include "graphics/locator_waits.h"
#include "platform/window/window.h"

namespace yv::panels {

bool awaitInput() {
  if (Input_State.quitSeen != 0) return false;
  pl::Message m;
  const bool queued = pl::peekMessage(m, pl::kNoWindow, 0, 0, pl::Peek::keep);
  if (!queued && no_user_can_answer()) return false;
  int wait = queued ? 1 : 0;
  pump_message(wait);
  return true;
}

void dropLocatorEvents() {
  while (next_locator_event() != yv::kRingEmpty) {
  }
}

}  // namespace yv::panels
