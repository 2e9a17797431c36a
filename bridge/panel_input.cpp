#include "bridge/panel_input.h"

#include "base/engine_reset.h"
#include "graphics/input_state.h"
#include "graphics/locator_waits.h"
#include "gui/command_path.h"
#include "platform/window/window.h"

namespace {
yv::test::Panel_Wait_Hook g_hook = nullptr;
YV_ENGINE_RESET_HOOK([] { g_hook = nullptr; });

// A message other than the request to quit (which comes after all input).
bool messageQueued() {
  pl::Message m;
  return pl::peekMessage(m, pl::kNoWindow, 0, 0, pl::Peek::keep) && m.id != pl::msg::quit;
}

bool inputQueued() {
  return Input_State.eventRead != Input_State.eventWrite ||
         Input_State.keyRead != Input_State.keyWrite || messageQueued();
}
}  // namespace

void yv::test::setPanelWaitHook(Panel_Wait_Hook hook) { g_hook = hook; }

namespace yv::panels {

bool userActsNow(const Screen_Panel& panel) {
  if (g_hook == nullptr) return false;
  g_hook(panel);
  return inputQueued();
}

bool awaitInput() {
  if (Input_State.quitSeen != 0) return false;
  // Without a user, a request to quit with nothing before it leaves the
  // panel to the answers queued for it.
  const bool queued = messageQueued();
  if (!queued && no_user_can_answer()) return false;
  int wait = queued ? 1 : 0;
  pump_message(wait);
  return true;
}

// Read up to the ring's end: reading event by event would never end while a
// menu command waits, each read answering with a cancel for it.
void dropLocatorEvents() { flush_locator_events(); }

bool commandChosen() { return gxIsCommandQueued() != 0; }

void takeKeyboard() {
  if (pl::focusWindow() == pl::kNoWindow) pl::setFocus(pl::Window{yv::drawingWindowWord()});
}

}  // namespace yv::panels
