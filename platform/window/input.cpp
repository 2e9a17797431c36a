// Display input turned into messages: the target window (capture, hit test,
// focus), set-cursor and mouse-activate, double clicks, key words and the
// state of keys and buttons.
#include <cstdlib>

#include "platform/window/backend.h"
#include "platform/window/metrics.h"
#include "platform/window/state.h"

namespace pl {

using namespace detail;

namespace {

// Holds display events in a queue and turns them one at a time into messages for a target window.
// queueInput stores an InputEvent; convertOneInput takes the oldest and passes it to convertKey,
// convertFocus or convertMouse, which keep registry().input up to date and append through push to
// inputMessages. Questions such as hitTest, mouseActivate and setCursor are sent at once during
// conversion, so their handlers run before the message is queued and may destroy the target. Key
// and button state thus follows the events converted so far, not those still waiting.
bool enabledChain(Window w) {
  for (WindowData* d = find(w); d; d = find(d->parent))
    if (d->style & ws::disabled) return false;
  return true;
}

int buttonKey(int button) {
  return button == 1 ? key::leftButton : button == 2 ? key::rightButton : key::middleButton;
}

// Client messages of a button: down, up, double.
struct ButtonMessages {
  std::uint32_t down, up, dbl, frameDown, frameUp, frameDbl;
};
// Indexed by button number minus one, so the order left, right, middle must stay. A 0 means that
// there is no such message, and convertMouse then queues nothing.
constexpr ButtonMessages kButtons[] = {
    {msg::leftDown, msg::leftUp, msg::leftDouble, msg::frameLeftDown, msg::frameLeftUp,
     msg::frameLeftDouble},
    {msg::rightDown, msg::rightUp, msg::rightDouble, msg::frameRightDown, msg::frameRightUp, 0},
    {msg::middleDown, msg::middleUp, msg::middleDouble, 0, 0, 0},
};

void push(ThreadQueue& q, Window w, std::uint32_t id, WParam wp, LParam lp, const InputEvent& e,
          std::uint32_t character = 0) {
  q.inputMessages.push_back(Message{w, id, wp, lp, e.time, e.screen, character});
}

// The program lost the keyboard to another program, or has it again: every
// top-level window of the thread hears of it.
void convertFocus(ThreadQueue& q, const InputEvent& e) {
  const WParam has = e.kind == InputEvent::Kind::focusGained ? 1 : 0;
  // Keys held as the keyboard went are let go there: their releases reach
  // the other program, and a press after the return is a press again.
  if (!has) {
    auto& in = registry().input;
    for (int k = 0; k < 256; ++k) {
      if (k == key::leftButton || k == key::rightButton || k == key::middleButton) continue;
      in.down[k] = 0;
      in.pressedInto[k] = kNoWindow;
    }
  }
  // The list is copied under the lock, so that find and push run after it is released.
  std::vector<Window> tops;
  {
    std::lock_guard lock(registry().mutex);
    tops = registry().topLevels;
  }
  for (Window t : tops)
    if (WindowData* d = find(t); d && d->queue == &q) push(q, t, msg::activateApp, has, 0, e);
}

void convertMouse(ThreadQueue& q, const InputEvent& e) {
  auto& in = registry().input;
  // Leaving the display clears only the window under the pointer; the last cursor position stays.
  if (e.kind == InputEvent::Kind::leave) {
    in.underPointer = kNoWindow;
    return;
  }
  in.cursor = e.screen;
  in.underPointer = windowFromPoint(e.screen);
  const bool down = e.kind == InputEvent::Kind::buttonDown;
  const bool up = e.kind == InputEvent::Kind::buttonUp;
  // Recorded before a target is looked for, so the button state stays right even when the event is
  // dropped below.
  if (down || up) in.down[buttonKey(e.button)] = down ? 1 : 0;

  if (e.kind == InputEvent::Kind::wheel) {
    // The wheel goes to the focus, or to the active window without one, and not to the window
    // under the pointer.
    Window target = in.focus != kNoWindow ? in.focus : in.active;
    if (target == kNoWindow || !find(target) || !enabledChain(target)) return;
    push(q, target, msg::mouseWheel, makeWParam(static_cast<int>(keyFlags()), e.delta),
         makeLParam(e.screen.x, e.screen.y), e);
    return;
  }

  // With a capture, the event counts as a client event of the capturing window wherever the
  // pointer is, and the hit test, mouse activation and set-cursor steps are skipped.
  const bool captured = in.capture != kNoWindow && find(in.capture);
  Window target = captured ? in.capture : windowFromPoint(e.screen);
  if (target == kNoWindow || !enabledChain(target)) return;
  const int b = e.button >= 1 && e.button <= 3 ? e.button - 1 : 0;
  const std::uint32_t base = down ? kButtons[b].down : up ? kButtons[b].up : msg::mouseMove;
  const int where = captured ? hit::client
                             : static_cast<int>(sendMessage(target, msg::hitTest, 0,
                                                            makeLParam(e.screen.x, e.screen.y)));
  // The hit test ran the window's own code, which may have destroyed it; the same check follows
  // each later send.
  if (!find(target)) return;
  if (down && !captured) {
    const Window top = topLevelOf(target);
    if (top != in.active) {
      const LResult r = sendMessage(target, msg::mouseActivate, static_cast<WParam>(top),
                                    makeLParam(where, static_cast<int>(base)));
      if (r == ma::activate || r == ma::activateAndEat) { setActiveWindow(top); }
      // The two eat answers swallow the press: activation may have happened, but no button message
      // is queued.
      if (r == ma::activateAndEat || r == ma::noActivateAndEat) return;
      if (!find(target)) return;
    }
  }
  if (!captured) {
    sendMessage(target, msg::setCursor, static_cast<WParam>(target),
                makeLParam(where, static_cast<int>(base)));
    if (!find(target)) return;
  }
  if (where == hit::client) {
    const Point c = screenToClient(target, e.screen);
    std::uint32_t id = base;
    if (down) {
      WindowData* d = find(target);
      const int dx = std::abs(e.screen.x - in.lastPressPoint.x);
      const int dy = std::abs(e.screen.y - in.lastPressPoint.y);
      // The slack is half the metric on either side of the first press: with a width of 4, dx may
      // be at most 2. The window, the button and the time must match too, and the class must ask
      // for double clicks.
      const bool isDouble = (d->cls->wc.style & cs::doubleClicks) && in.lastPressWindow == target &&
                            in.lastPressButton == e.button &&
                            e.time - in.lastPressTime <= doubleClickTime() &&
                            dx <= systemMetric(Metric::doubleClickWidth) / 2 &&
                            dy <= systemMetric(Metric::doubleClickHeight) / 2;
      if (isDouble) {
        id = kButtons[b].dbl;
        // Forgetting the press makes a third quick press a single one again, instead of a second
        // double.
        in.lastPressWindow = kNoWindow;
      } else {
        in.lastPressWindow = target;
        in.lastPressButton = e.button;
        in.lastPressTime = e.time;
        in.lastPressPoint = e.screen;
      }
    }
    push(q, target, id, keyFlags(), makeLParam(c.x, c.y), e);
    return;
  }
  if (where == hit::nowhere || where == hit::disabled) return;
  std::uint32_t id = msg::frameMouseMove;
  if (down) {
    id = kButtons[b].frameDown;
    // A press on the frame breaks the pair, so a client press before it cannot make the next
    // client press a double.
    in.lastPressWindow = kNoWindow;
  } else if (up) {
    id = kButtons[b].frameUp;
  }
  if (id == 0) return;
  push(q, target, id, static_cast<WParam>(where), makeLParam(e.screen.x, e.screen.y), e);
}

// What a key types on a plain keyboard with the modifiers now held.
std::uint32_t typedCharacter(int keyCode) {
  const auto& in = registry().input;
  const bool shift = in.down[key::shift] != 0, ctrl = in.down[key::control] != 0;
  if (keyCode >= 'A' && keyCode <= 'Z') {
    // Control with a letter gives the control codes 1 to 26, so Ctrl+C is 3, whatever Shift and
    // Caps Lock say.
    if (ctrl) return static_cast<std::uint32_t>(keyCode - 'A' + 1);
    // Shift and Caps Lock cancel each other: with both on, A types a small a.
    const bool upper = shift != (in.toggled[key::capsLock] != 0);
    return static_cast<std::uint32_t>(upper ? keyCode : keyCode + ('a' - 'A'));
  }
  if (keyCode >= '0' && keyCode <= '9') {
    static const char shifted[] = ")!@#$%^&*(";
    return static_cast<std::uint32_t>(shift ? shifted[keyCode - '0'] : keyCode);
  }
  switch (keyCode) {
    case key::space: return ' ';
    case key::enter: return '\r';
    case key::tab: return '\t';
    case key::escape: return 27;
    case key::backspace: return 8;
    default: return 0;
  }
}

void convertKey(ThreadQueue& q, const InputEvent& e) {
  auto& in = registry().input;
  const int k = e.keyCode & 0xFF;
  const bool down = e.kind == InputEvent::Kind::keyDown;
  // Both old states must be read before the next line overwrites them; they tell a repeat from a
  // press and let the release of Alt count as made with Alt held.
  const bool wasDown = in.down[k];
  const bool altWasHeld = in.down[key::alt];
  in.down[k] = down ? 1 : 0;
  // Only a fresh press toggles, or holding Caps Lock down would flip it with each repeat.
  if (down && !wasDown && k == key::capsLock) in.toggled[k] ^= 1;
  const bool altHeld = down ? in.down[key::alt] : altWasHeld;
  Window target = in.focus;
  // Control held together with Alt makes the key an ordinary one again, while the altDown bit
  // below is still set.
  bool sys = (altHeld && !in.down[key::control]) || k == key::f1 + 9;
  if (target == kNoWindow || !find(target)) {
    target = in.active;
    sys = true;  // without a focus the active window gets system keys
  }
  if (target == kNoWindow || !find(target) || !enabledChain(target)) target = kNoWindow;
  // A key held down repeats only into the window it was pressed in: when
  // that window went (a dialog the press closed) or the keyboard moved to
  // another one, its repeats would act there as presses of their own, and
  // a held Enter would press the default button of each dialog that comes.
  const Window top = target == kNoWindow ? kNoWindow : topLevelOf(target);
  // Recorded even when there is no target, so that repeats of a press that reached no window stay
  // out of a window that appears later.
  if (down && !wasDown) in.pressedInto[k] = top;
  const bool strayRepeat = down && wasDown && in.pressedInto[k] != top;
  if (!down) in.pressedInto[k] = kNoWindow;
  if (target == kNoWindow || strayRepeat) return;
  // The low 16 bits carry the repeat count, at least 1: a repeat of 0 from the display is sent as
  // 1.
  std::uint32_t word = static_cast<std::uint32_t>(std::max(e.repeat, 1)) & 0xFFFFu;
  if (altHeld) word |= keyword::altDown;
  // A release always counts as previously down; a press does so only when it is a repeat.
  if (down ? wasDown : true) word |= keyword::wasDown;
  if (!down) word |= keyword::released;
  const std::uint32_t id =
      down ? (sys ? msg::sysKeyDown : msg::keyDown) : (sys ? msg::sysKeyUp : msg::keyUp);
  // 0xFFFFFFFF says that the display gave no character, so one is worked out from the key; a
  // release carries 0.
  const std::uint32_t ch = !down ? 0 : e.character == 0xFFFFFFFFu ? typedCharacter(k) : e.character;
  push(q, target, id, static_cast<WParam>(k), static_cast<LParam>(word), e, ch);
}

}  // namespace

namespace detail {

unsigned keyFlags() {
  const auto& in = registry().input;
  unsigned f = 0;
  if (in.down[key::leftButton]) f |= mk::left;
  if (in.down[key::rightButton]) f |= mk::right;
  if (in.down[key::middleButton]) f |= mk::middle;
  if (in.down[key::shift]) f |= mk::shift;
  if (in.down[key::control]) f |= mk::control;
  return f;
}

void queueInput(const InputEvent& e) {
  auto& r = registry();
  // Input goes to the display's queue when one is set, whichever thread calls; otherwise to the
  // caller's own.
  ThreadQueue* q = r.displayQueue ? r.displayQueue : &myQueue();
  q->input.push_back(e);
  q->wake();
}

bool convertOneInput(ThreadQueue& q) {
  if (q.input.empty()) return false;
  // The event is copied and taken out before conversion, because a handler called on the way may
  // fetch messages itself and would otherwise convert the same event again.
  const InputEvent e = q.input.front();
  q.input.pop_front();
  if (e.kind == InputEvent::Kind::keyDown || e.kind == InputEvent::Kind::keyUp)
    convertKey(q, e);
  else if (e.kind == InputEvent::Kind::focusLost || e.kind == InputEvent::Kind::focusGained)
    convertFocus(q, e);
  else
    convertMouse(q, e);
  return true;
}

}  // namespace detail

bool isKeyDown(int keyCode) { return registry().input.down[keyCode & 0xFF] != 0; }
bool isKeyToggled(int keyCode) { return registry().input.toggled[keyCode & 0xFF] != 0; }
Point cursorPosition() { return registry().input.cursor; }
Window windowUnderPointer() {
  // The stored handle can outlive its window, so a destroyed one is reported as none.
  const Window w = registry().input.underPointer;
  return find(w) ? w : kNoWindow;
}

void setCursorPosition(Point screen) {
  // Stored at once, so cursorPosition gives the new point without waiting for the display to
  // report the move.
  registry().input.cursor = screen;
  backend().movePointer(screen);
}

}  // namespace pl
