// The key and locator rings of the drawing window and the engine's ways of
// reading them: pumping one message, popping and peeking, and the waits.
#include <utility>
#include <vector>

#include "base/engine_reset.h"
#include "console/point_input.h"
#include "graphics/colour_list.h"
#include "graphics/device_internal.h"
#include "graphics/dialog_display.h"
#include "graphics/input_state.h"
#include "graphics/rubber_band.h"
#include "gui/command_path.h"
#include "platform/window/window.h"

YV_ENGINE_RECORD(Input_State_Record, Input_State);

namespace {

// Program-slot requests posted by the program itself and not yet taken.
constexpr std::size_t kMaxRequests = 64;
std::vector<std::pair<int, int>> g_requests;

int nextIndex(int i) { return (i + 1) % yv::kRingSize; }

// Takes one message from the queue, waiting for one when asked. The quit
// request is kept for the program's own loop: it is posted again and noted,
// and no wait blocks on it again.
bool takeMessage(bool wait, pl::Message& m) {
  if (pl::peekMessage(m)) {
    if (m.id != pl::msg::quit) return true;
  } else {
    if (!wait || Input_State.quitSeen != 0) return false;
    int none = 0;
    Deferred_Redraw(none);
    if (pl::getMessage(m)) return true;
  }
  Input_State.quitSeen = 1;
  pl::postQuitMessage(static_cast<int>(m.wparam));
  return false;
}

// Pointer position of a popped or peeked event.
void takePosition(const Locator_Event& e) {
  Device_State.pointerX = e.x;
  Device_State.pointerY = e.y;
}

bool locatorPending() { return Input_State.eventRead != Input_State.eventWrite; }
bool keyPending() { return Input_State.keyRead != Input_State.keyWrite; }

}  // namespace

void pump_message(int& wait) {
  pl::Message m;
  if (!takeMessage(wait == 0, m)) return;
  pl::translateMessage(m);
  pl::dispatchMessage(m);
}

void handle_one_message() {
  int wait = 0;
  pump_message(wait);
}

namespace {
void handleWithoutWaiting() {
  int wait = 1;
  pump_message(wait);
}
}  // namespace

void queue_locator_event(int code, int x, int y) {
  Input_State_Record& s = Input_State;
  const int next = nextIndex(s.eventWrite);
  if (next == s.eventRead) return;  // full: the event is dropped
  s.events[s.eventWrite] = {static_cast<std::int8_t>(code), x, y};
  s.eventWrite = next;
  s.lastQueuedCode = code;
}

int next_locator_event() {
  Input_State_Record& s = Input_State;
  if (gxIsCommandQueued() != 0 && s.dragMode == 0) {
    // A menu command waits: the running command is asked to end.
    const int call = s.queuedCommandCalls;
    s.queuedCommandCalls = (call + 1) % yv::kQueuedCommandPeriod;
    return call == yv::kQueuedCommandPeriod - 1 ? 0 : Screen_Setup.rightCode;
  }
  if (!locatorPending()) return yv::kRingEmpty;
  const Locator_Event e = s.events[s.eventRead];
  s.eventRead = nextIndex(s.eventRead);
  takePosition(e);
  return e.code;
}

void flush_locator_events() {
  Input_State_Record& s = Input_State;
  while (locatorPending()) {
    takePosition(s.events[s.eventRead]);
    s.eventRead = nextIndex(s.eventRead);
  }
}

int peek_locator_event() {
  const Input_State_Record& s = Input_State;
  if (!locatorPending()) return yv::kRingEmpty;
  takePosition(s.events[s.eventRead]);
  return s.events[s.eventRead].code;
}

int next_key() {
  Input_State_Record& s = Input_State;
  if (!keyPending()) return 0;
  const auto byte = static_cast<std::int8_t>(s.keys[s.keyRead]);
  s.keyRead = nextIndex(s.keyRead);
  return byte;
}

int peek_key() {
  const Input_State_Record& s = Input_State;
  if (!keyPending()) return 0;
  return static_cast<std::int8_t>(s.keys[s.keyRead]);
}

void put_key(int byte) {
  Input_State_Record& s = Input_State;
  if ((byte & 0xFF) == 0) return;
  const int next = nextIndex(s.keyWrite);
  if (next == s.keyRead) return;
  s.keys[s.keyWrite] = static_cast<std::uint8_t>(byte & 0xFF);
  s.keyWrite = next;
}

void flush_keys() {
  handleWithoutWaiting();
  Input_State.keyRead = Input_State.keyWrite;
}

int press_or_key_waiting() {
  const Input_State_Record& s = Input_State;
  for (int i = s.eventRead; i != s.eventWrite; i = nextIndex(i))
    if (s.events[i].code != 0) return 1;
  if (keyPending()) return 1;
  // The first mouse message is the move, which carries no press.
  pl::Message m;
  const bool message =
      pl::peekMessage(m, pl::kNoWindow, pl::msg::leftDown, pl::msg::lastMouse, pl::Peek::keep) ||
      pl::peekMessage(m, pl::kNoWindow, pl::msg::firstKey, pl::msg::lastKey, pl::Peek::keep);
  return message ? 1 : 0;
}

void read_key(char& c) {
  handleWithoutWaiting();
  if (c == '%') {
    int last = 0;
    while (keyPending()) last = next_key();
    c = static_cast<char>(last);
    return;
  }
  c = static_cast<char>(next_key());
}

void wait_for_locator(int& code) {
  Input_State.cursorLocked = 0;
  Input_State.waitingForLocator = 1;
  int wait = locatorPending() ? 1 : 0;
  pump_message(wait);
  code = next_locator_event();
  if (code == yv::kRingEmpty) code = 0;
  Input_State.waitingForLocator = 0;
  apply_device_pen();
}

// Waits, message by message, until a locator event or a typed key is there.
// Each round blocks in the message queue when nothing is pending, so the
// wait takes no processor time; the quit request ends it.
void wait_for_locator_or_key(int& code) {
  Input_State.cursorLocked = 0;
  Input_State.waitingForLocator = 1;
  code = 0;
  for (;;) {
    if (gxIsCommandQueued() != 0 && Input_State.dragMode == 0) {
      code = next_locator_event();
      break;
    }
    if (locatorPending()) {
      code = next_locator_event();
      break;
    }
    if (keyPending() || Input_State.quitSeen != 0) break;
    int wait = 0;
    pump_message(wait);
  }
  if (code == yv::kRingEmpty) code = 0;
  Input_State.waitingForLocator = 0;
  apply_device_pen();
}

void poll_locator_event(int& code) {
  handleWithoutWaiting();
  code = peek_locator_event();
  while (code == 0) code = next_locator_event();
  if (code == yv::kRingEmpty) code = 0;
}

void pop_locator_into(int* record) {
  if (record != nullptr) record[0] = next_locator_event();
}

void read_locator(double& x, double& y, int& outside) {
  Input_State.cursorLocked = 0;
  handleWithoutWaiting();
  const Viewport_Entry& v = yv::device::currentViewport();
  x = yv::device::deviceXIn(v, Device_State.pointerX);
  y = yv::device::deviceYIn(v, Device_State.pointerY);
  int width = v.width, height = v.height;
  const int current = Viewport_Table.current;
  if ((current == yv::kDrawingArea || current > yv::kWholeWindow - 1) &&
      Viewport_Table.ownLocatorBounds == 0) {
    width = Viewport_Table.entry[yv::kDrawingArea].width;
    height = Viewport_Table.entry[yv::kDrawingArea].height;
  }
  outside = x < 0 || y < 0 || x > width || y > height ? 1 : 0;
  apply_device_pen();
}

void set_drag_mode(int& flag) {
  Input_State_Record& s = Input_State;
  if (flag != 0) {
    if (s.dragMode == 0) s.savedTwoButtons = Screen_Setup.twoButtons;
    Screen_Setup.twoButtons = 0;
    s.dragMode = 1;
  } else {
    if (s.dragMode != 0) Screen_Setup.twoButtons = s.savedTwoButtons;
    s.dragMode = 0;
  }
}

int get_left_button_held() { return Input_State.leftHeld != 0 ? 1 : 0; }

void get_window_handle(int& handle) { handle = static_cast<int>(yv::drawingWindowWord()); }

// Only windows of this program take the message: a handle that is not one
// of its windows (or the broadcast handle) is refused.
void post_to_window(int& handle, int& message, int& wparam, int& lparam) {
  const pl::Window w{static_cast<std::uint32_t>(handle)};
  if (w == pl::kNoWindow || w == pl::kBroadcast || !pl::isWindow(w)) return;
  const auto id = static_cast<std::uint32_t>(message);
  const bool request = id == yv::kRightDragMessage &&
                       !(wparam == yv::kRightDragWord && lparam == yv::kRightDragWord);
  if (request && g_requests.size() >= kMaxRequests) return;
  if (!pl::postMessage(w, id, static_cast<pl::WParam>(wparam), static_cast<pl::LParam>(lparam)))
    return;
  if (request) g_requests.push_back({wparam, lparam});
}

void set_main_window_hold(int& flag) { Input_State.mainWindowHold = flag; }
void set_gesture_lock(int& flag) { Input_State.gestureLock = flag; }
void set_left_pan_off(int& flag) { Input_State.leftPanOff = flag; }
void set_right_drag_off(int& flag) { Input_State.rightDragOff = flag; }
void set_right_drag_off_in_command(int& flag) { Input_State.rightDragOffInCommand = flag; }
void set_locator_own_bounds(int& flag) { Viewport_Table.ownLocatorBounds = flag; }
void set_cursor_locked(int& flag) { Input_State.cursorLocked = flag; }

void Clear_Input_Rings() {
  Input_State.keyRead = Input_State.keyWrite;
  Input_State.eventRead = Input_State.eventWrite;
}

void Clear_Key_Modifiers() { Input_State.modifier = yv::kModifierNone; }

void clear_window_key() { Clear_Key_Modifiers(); }

namespace yv {

void resetInputState() {
  Input_State = Input_State_Record{};
  Screen_Setup.twoButtons = 1;
  g_requests.clear();
}
YV_ENGINE_RESET_HOOK(resetInputState);

bool takeProgramRequest(int slot, int argument) {
  for (auto it = g_requests.begin(); it != g_requests.end(); ++it) {
    if (it->first == slot && it->second == argument) {
      g_requests.erase(it);
      return true;
    }
  }
  return false;
}

std::uint32_t drawingWindowWord() { return Device_State.window; }

}  // namespace yv
