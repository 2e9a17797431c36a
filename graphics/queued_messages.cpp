/*
 * Peeks without removing and leaves the handling to pump_message, so a quit request is recognised
 * while still in the queue.
 */
#include "graphics/queued_messages.h"

#include "graphics/input_state.h"
#include "platform/window/window.h"

namespace {
constexpr int kMessageLimit = 1024;
}  // namespace

void handle_queued_messages() {
  pl::Message m;
  for (int i = 0; i < kMessageLimit && pl::peekMessage(m, pl::kNoWindow, 0, 0, pl::Peek::keep);
       ++i) {
    if (m.id == pl::msg::quit) break;
    int noWait = 1;
    pump_message(noWait);
  }
}
