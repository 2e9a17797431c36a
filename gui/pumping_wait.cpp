#include "gui/pumping_wait.h"

#include <algorithm>
#include <vector>

#include "gui/event_reader.h"
#include "platform/window/window.h"

namespace {

// The timers whose wait is over; a wait nested in another (a pause inside a
// replayed step) waits for its own timer only.
std::vector<std::uintptr_t>& elapsedTimers() {
  static std::vector<std::uintptr_t> ids;
  return ids;
}

void onElapsed(pl::Window, std::uint32_t, std::uintptr_t id, std::uint32_t) {
  elapsedTimers().push_back(id);
}

bool takeElapsed(std::uintptr_t id) {
  auto& ids = elapsedTimers();
  const auto it = std::find(ids.begin(), ids.end(), id);
  if (it == ids.end()) return false;
  ids.erase(it);
  return true;
}

}  // namespace

void Wait_Pumping_Messages(unsigned ms) {
  if (ms == 0) return;
  const std::uintptr_t id = pl::setTimer(pl::kNoWindow, 0, ms, onElapsed);
  if (id == 0) return;
  while (!takeElapsed(id)) {
    GxHandle window = 0;
    int code = G_NONE, x = 0, y = 0;
    gxPumpDialogMessage(window, code, x, y);
    if (code == G_QUIT) break;
  }
  pl::killTimer(pl::kNoWindow, id);
  takeElapsed(id);
}

std::uint32_t Pumping_Wait_Clock() { return pl::tickCount(); }
