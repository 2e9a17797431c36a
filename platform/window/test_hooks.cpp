// pl::test: resetting the window system, choosing the backend, the virtual
// clock, injected input and pixels of windows.
#include <algorithm>
#include <cctype>
#include <string>

#include "platform/window/backend.h"
#include "platform/window/menu_bar.h"
#include "platform/ipc/bus.h"
#include "platform/window/state.h"
#include "platform/window/test_timers.h"
#include "platform/window/test.h"

namespace pl {

using namespace detail;

namespace detail {

// Puts the window system back to a blank state between tests and feeds it input shaped like the
// display's own. resetWindowSystem empties the shared registry and the thread queues; reset calls
// it first, then clears the other stores, installs a new headless backend and runs the added
// hooks. Each input function fills one InputEvent and passes it to inject, which stamps it and
// queues it; click, drag and typeText are sequences of those single events.
void resetWindowSystem() {
  // A test that spoke on the bus leaves it before the next one starts.
  ipc::closeEndpoint();
  auto& r = registry();
  // Destroying a window runs its procedure, which may create or destroy others, so the list is
  // copied under the lock, worked through without it, and read again until it is empty.
  for (;;) {
    std::vector<Window> tops;
    {
      std::lock_guard lock(r.mutex);
      tops = r.topLevels;
    }
    if (tops.empty()) break;
    for (Window t : tops) destroyWindow(t);
    std::lock_guard lock(r.mutex);
    // Handles are never reused, so an unchanged list means the pass removed nothing and opened
    // nothing; another pass would go on forever. What is left is dropped by the clearing below.
    if (r.topLevels == tops) break;
  }
  std::lock_guard lock(r.mutex);
  r.windows.clear();
  r.topLevels.clear();
  r.classes.clear();
  r.registeredMessages.clear();
  // Numbering starts again, so a name registered after a reset may get an id that another name had
  // before.
  r.nextRegistered = msg::firstRegistered;
  r.shown.clear();
  r.takenSinceFlush = false;
  r.heldLookDue = false;
  r.input = InputState{};
  r.nextDefaultPosition = 0;
  // The queue objects stay in the registry and are only emptied.
  for (auto& q : r.queues) {
    {
      // The lock covers what other threads may write: posted and sent messages and the quit
      // request.
      std::lock_guard ql(q->mutex);
      q->posted.clear();
      q->sent.clear();
      q->quit = false;
    }
    q->input.clear();
    q->inputMessages.clear();
    // nextThreadTimer is not set back, so ids of thread timers go on counting across resets.
    q->timers.clear();
    q->idleHook = nullptr;
  }
  r.displayQueue = nullptr;
}

}  // namespace detail

namespace test {

namespace {
std::uint32_t now32() { return tickCount(); }

// Takes the event by copy and stamps it with tickCount, so events injected under the virtual clock
// carry its time.
void inject(InputEvent e) {
  e.time = now32();
  queueInput(e);
}

}  // namespace

namespace {
// Built at first use, so a hook can be added even while static objects of other files are being
// initialised.
std::vector<void (*)()>& resetHooks() {
  static std::vector<void (*)()> hooks;
  return hooks;
}
}  // namespace

// Adding the same hook twice keeps one entry. Hooks stay for the life of the process; reset runs
// them but does not remove them.
void addResetHook(void (*hook)()) {
  auto& hooks = resetHooks();
  if (std::find(hooks.begin(), hooks.end(), hook) == hooks.end()) hooks.push_back(hook);
}

// Windows go first, while the menus, cursors and backend they may still use exist. The hooks come
// last and find the headless backend and the real clock in place.
void reset() {
  resetWindowSystem();
  resetMenus();
  resetCursors();
  resetClipboard();
  resetResources();
  resetMessageBoxes();
  resetDrops();
  resetCaret();
  resetShownTexts();
  trackMenusOnScreen(false);
  installBackend(makeHeadlessBackend());
  setVirtualClock(false);
  for (auto hook : resetHooks()) hook();
}

// The list is oldest first because setTimer appends; a timer that is set again keeps its place.
std::vector<PendingTimer> pendingTimers() {
  const std::uint64_t now = nowMs();
  std::vector<PendingTimer> out;
  for (const TimerData& t : myQueue().timers)
    out.push_back({t.window, t.id, t.due > now ? t.due - now : 0});
  return out;
}

// When the display cannot be opened, the reset has already happened and the headless backend stays
// installed.
bool useX11(const std::string& display) {
  reset();
  auto b = makeX11Backend(display);
  if (!b) return false;
  installBackend(std::move(b));
  return true;
}

const char* backendName() {
  // Static, so the returned pointer outlives the call; the next call may overwrite the text.
  static std::string name;
  name = std::string(backend().name());
  return name.c_str();
}

void syncDisplay() {
  presentDirty(true);
  backend().sync();
  // A window the server has just mapped asks for its pixels with an expose:
  // they are sent too.
  if (registry().displayQueue == &myQueue()) {
    // Only the thread whose queue is the display's fetches events; on another thread the first
    // present and sync are all that happens.
    backend().fetchEvents();
    presentDirty(true);
    backend().sync();
  }
}

DisplayTraffic displayTraffic() { return backend().traffic(); }

void setScreenSize(int width, int height) {
  // The size is set by installing a new headless backend, so it lasts until the next reset brings
  // back the default one. Other backends keep their size.
  if (backend().name() == "headless") installBackend(makeHeadlessBackend({width, height}));
}

void useVirtualClock(bool on) { setVirtualClock(on); }
void advanceClock(unsigned ms) {
  // Ignored while the real clock runs.
  if (virtualClock()) advanceVirtualClock(ms);
}

void mouseMove(Point screen) {
  InputEvent e;
  e.kind = InputEvent::Kind::move;
  e.screen = screen;
  inject(e);
}

namespace {
void injectButton(InputEvent::Kind kind, int button, Point screen) {
  InputEvent e;
  e.kind = kind;
  e.button = button;
  e.screen = screen;
  inject(e);
}
}  // namespace

void pointerLeaves(Point screen) {
  InputEvent e;
  e.kind = InputEvent::Kind::leave;
  e.screen = screen;
  inject(e);
}

void focusLeavesProgram() {
  InputEvent e;
  e.kind = InputEvent::Kind::focusLost;
  inject(e);
}

void focusReturnsToProgram() {
  InputEvent e;
  e.kind = InputEvent::Kind::focusGained;
  inject(e);
}

void mouseDown(int button, Point screen) {
  injectButton(InputEvent::Kind::buttonDown, button, screen);
}
void mouseUp(int button, Point screen) { injectButton(InputEvent::Kind::buttonUp, button, screen); }

void click(Window w, Point client, int button) {
  // Converted once, so the move, press and release share one screen point.
  const Point s = clientToScreen(w, client);
  mouseMove(s);
  mouseDown(button, s);
  mouseUp(button, s);
}

// An empty path does nothing; a path of one point is a press and release in the same place.
void drag(Window w, const std::vector<Point>& client, int button) {
  if (client.empty()) return;
  Point s = clientToScreen(w, client.front());
  mouseMove(s);
  mouseDown(button, s);
  for (std::size_t i = 1; i < client.size(); ++i) {
    s = clientToScreen(w, client[i]);
    mouseMove(s);
  }
  mouseUp(button, s);
}

void wheel(int delta, Point screen) {
  InputEvent e;
  e.kind = InputEvent::Kind::wheel;
  e.delta = delta;
  e.screen = screen;
  inject(e);
}

void keyDown(int keyCode, int repeat, std::uint32_t character) {
  InputEvent e;
  e.kind = InputEvent::Kind::keyDown;
  e.keyCode = keyCode;
  e.repeat = repeat;
  e.character = character;  // worked out when the key is taken, with the modifiers then
  // Key events carry the pointer position known to the window system at the time of the call.
  e.screen = registry().input.cursor;
  inject(e);
}

void keyUp(int keyCode) {
  InputEvent e;
  e.kind = InputEvent::Kind::keyUp;
  e.keyCode = keyCode;
  e.screen = registry().input.cursor;
  inject(e);
}

// For example "Ab" gives shift down, A down typing 'A', A up, shift up, then B down typing 'b' and
// B up.
void typeText(std::string_view text) {
  for (char c : text) {
    // The ctype functions need a value in the range of unsigned char; a plain char may be
    // negative.
    const unsigned char u = static_cast<unsigned char>(c);
    if (std::isupper(u)) {
      // Character 0: the shift key itself types nothing.
      keyDown(key::shift, 1, 0);
      keyDown(u, 1, u);
      keyUp(u);
      keyUp(key::shift);
    } else if (std::islower(u)) {
      keyDown(std::toupper(u), 1, u);
      keyUp(std::toupper(u));
    } else if (std::isdigit(u) || c == ' ') {
      // For digits and the space the character's code serves as the key code too.
      keyDown(u, 1, u);
      keyUp(u);
    } else if (c == '\n' || c == '\r') {
      keyDown(key::enter, 1, '\r');
      keyUp(key::enter);
    } else if (c == '\t') {
      keyDown(key::tab, 1, '\t');
      keyUp(key::tab);
    } else {
      // Anything else, such as '.', goes with key code 0 and only its character, so no keyboard
      // layout is needed.
      keyDown(0, 1, u);
      keyUp(0);
    }
  }
}

Surface windowPixels(Window w) { return composeWindow(w); }
Surface shownPixels(Window w) { return composeShown(w); }

}  // namespace test

}  // namespace pl
