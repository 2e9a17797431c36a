// Keyboard focus, the active top-level window and mouse capture.
#include "platform/window/backend.h"
#include "platform/window/state.h"

namespace pl {

using namespace detail;

// Keeps the focus, active and capture handles in registry().input, and stores the new handle
// before sending the messages that announce it. setFocus first activates the window's top-level
// window when another is active, and each setter returns the handle held on entry. A handler may
// itself move the focus or destroy a window, so handles are looked up again before messages go to
// them.
Window setFocus(Window w) {
  auto& in = registry().input;
  const Window old = in.focus;
  if (w != kNoWindow && !find(w)) return old;
  if (w == old) return old;
  if (w != kNoWindow) {
    const Window top = topLevelOf(w);
    if (in.active != top) {
      setActiveWindow(top);
      if (in.focus == w) return old;  // activation gave it the focus
    }
  }
  const Window before = in.focus;
  in.focus = w;
  if (before != kNoWindow && find(before))
    sendMessage(before, msg::killFocus, static_cast<WParam>(w), 0);
  // The killFocus handler may have moved the focus on or destroyed w, so w is told only while it
  // still holds the focus.
  if (in.focus == w && w != kNoWindow && find(w))
    sendMessage(w, msg::setFocus, static_cast<WParam>(before), 0);
  return old;
}

Window focusWindow() { return registry().input.focus; }

Window setActiveWindow(Window w) {
  auto& in = registry().input;
  const Window old = in.active;
  if (w != kNoWindow) {
    w = topLevelOf(w);
    if (w == kNoWindow) return old;
  }
  if (w == old) return old;
  in.active = w;
  if (old != kNoWindow && find(old))
    sendMessage(old, msg::activate, active::inactive, static_cast<LParam>(w));
  // The handler of the deactivated window may have activated another one; raising w then would put
  // it above the window that is really active.
  if (w != kNoWindow && in.active == w && find(w)) {
    bringToTop(w);
    backend().topLevelActivated(w);
    sendMessage(w, msg::activate, active::byProgram, static_cast<LParam>(old));
  }
  return old;
}

Window activeWindow() { return registry().input.active; }

Window setCapture(Window w) {
  auto& in = registry().input;
  const Window old = in.capture;
  if (!find(w) || w == old) return old;
  in.capture = w;
  if (old != kNoWindow && find(old))
    sendMessage(old, msg::captureChanged, 0, static_cast<LParam>(w));
  return old;
}

bool releaseCapture() {
  auto& in = registry().input;
  const Window old = in.capture;
  if (old == kNoWindow) return true;
  in.capture = kNoWindow;
  if (find(old)) sendMessage(old, msg::captureChanged, 0, 0);
  return true;
}

Window captureWindow() { return registry().input.capture; }

}  // namespace pl
