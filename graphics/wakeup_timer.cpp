#include "graphics/wakeup_timer.h"

#include "graphics/input_state.h"
#include "platform/window/window.h"

namespace {
// The drawing window's delay timer: its tick kills it and does nothing else.
constexpr std::uintptr_t kDelayTimer = 6;
}  // namespace

void start_wakeup_timer(int milliseconds) {
  const pl::Window w{yv::drawingWindowWord()};
  if (w == pl::kNoWindow || milliseconds < 0) return;
  pl::setTimer(w, kDelayTimer, static_cast<unsigned>(milliseconds));
}
