#pragma once
// The drawing window's input state: the key ring and the locator ring that
// the window procedure fills and the engine reads, the button and chord
// state, the modifier word, the pans and the gesture switches.
#include <cstdint>

namespace yv {
inline constexpr int kRingSize = 256;
inline constexpr int kSpecialKeyMarker = 255;  // first byte of a special key
inline constexpr int kModifierNone = 0;
inline constexpr int kModifierShift = 8;
inline constexpr int kModifierCtrl = 16;
inline constexpr int kModifierAlt = 24;
inline constexpr int kModifierNavigation = 64;
inline constexpr int kNavigationKeyOffset = 28;  // key code + 28 for Page Up .. Down
// Locator codes of drag mode: press 40 + button code, release 50 + code.
inline constexpr int kDragPressBase = 40;
inline constexpr int kDragReleaseBase = 50;
inline constexpr int kRingEmpty = -1;
// Message the window posts itself to carry out a right drag (both words 999).
inline constexpr std::uint32_t kRightDragMessage = 0x8888;
inline constexpr int kRightDragWord = 999;
// A pan step is passed on only inside these bounds (window device points).
inline constexpr int kPanBound = 65000;
// Hundredths of a second between a release and a press that may start a pan.
inline constexpr int kPanDelay = 10;
// Every 100th call while a menu command is queued reports a move instead of
// the right button.
inline constexpr int kQueuedCommandPeriod = 100;

// Chord states of the two-button mouse.
enum Chord : int {
  kChordNone = 0,
  kChordLeftReleased = 1,
  kChordMiddleReleased = 2,
  kChordRightReleased = 3,
  kChordLeftDown = 4,
  kChordBoth = 5,
  kChordRightDown = 6,
};
}  // namespace yv

struct Locator_Event {
  std::int8_t code = 0;
  int x = 0, y = 0;
};

struct Input_State_Record {
  // Positions in client pixels of the drawing window.
  int rawX = 0, rawY = 0;            // the latest mouse move
  int reportedX = 0, reportedY = 0;  // the last move acted on
  int beforeX = -1, beforeY = -1;    // the one reported before that
  // Key ring.
  std::uint8_t keys[yv::kRingSize] = {};
  int keyRead = 0, keyWrite = 0;
  // Locator ring.
  Locator_Event events[yv::kRingSize] = {};
  int eventRead = 0, eventWrite = 0;
  int savedTwoButtons = 1;
  int dragMode = 0;
  int leftHeld = 0, middleHeld = 0, rightHeld = 0;
  int chord = yv::kChordNone;
  int modifier = yv::kModifierNone;
  // Left-button pan and right-button drag.
  int panActive = 0, panStartX = 0, panStartY = 0, panEndX = 0, panEndY = 0, panned = 0;
  int rightDragPending = 0, rightDragX = 0, rightDragY = 0;
  int rightDragEndX = 0, rightDragEndY = 0;  // where the right drag was released
  // Gesture switches.
  int gestureLock = 0, leftPanOff = 0, rightDragOff = 0, rightDragOffInCommand = 0;
  int lastQueuedCode = 0;
  std::int64_t backgroundColour = -1;  // -1: not set yet (black)
  int queuedCommandCalls = 0;          // counts 0..99 while a command is queued
  int waitingForLocator = 0;           // a locator wait is in progress
  int mainWindowHold = 0;
  int quitSeen = 0;  // the system's quit request reached a pump
  // While set the cursor belongs to the display layer: cursor changes and the
  // echo do nothing.
  int cursorLocked = 0;
};
extern Input_State_Record Input_State;

// ---- Engine side (every argument by reference).
// Handles one window message; 0 waits for one (running the idle redraw hook
// first), any other value does not wait.
void pump_message(int& wait);
void handle_one_message();
void queue_locator_event(int code, int x, int y);
// -1 when the ring is empty.
int next_locator_event();
int peek_locator_event();
// Empties the locator ring (the pointer left where its last event puts it),
// even while a menu command waits and next_locator_event answers for that.
void flush_locator_events();
// 0 when the ring is empty.
int next_key();
int peek_key();
void put_key(int byte);
void flush_keys();
// 1 when a press or a typed key waits: in the rings, or as a button or key
// message not handled yet. A move, a paint or a timer is no such input.
int press_or_key_waiting();
// "%" on entry drains the ring into its last byte.
void read_key(char& c);
void wait_for_locator(int& code);
void wait_for_locator_or_key(int& code);
void poll_locator_event(int& code);
void pop_locator_into(int* record);
void read_locator(double& x, double& y, int& outside);
void set_drag_mode(int& flag);
int get_left_button_held();
void get_window_handle(int& handle);
void post_to_window(int& handle, int& message, int& wparam, int& lparam);
void set_main_window_hold(int& flag);
void set_gesture_lock(int& flag);
void set_left_pan_off(int& flag);
void set_right_drag_off(int& flag);
void set_right_drag_off_in_command(int& flag);
void set_locator_own_bounds(int& flag);
// Empties both rings; the modifier word back to none.
void Clear_Input_Rings();
void Clear_Key_Modifiers();
// The display layer takes (1) or gives back (0) the cursor.
void set_cursor_locked(int& flag);

namespace yv {
// The rings and state of a fresh start (tests).
void resetInputState();
// Whether a held button may pan now and whether a press is wanted as input.
bool panAllowed();
bool inputWanted();
// A program's request to run a KIRN procedure, posted through
// post_to_window: true once for each request that was posted (and forgets it).
bool takeProgramRequest(int procedure, int argument);
// The drawing window as the pointer messages see it: its procedure's window.
std::uint32_t drawingWindowWord();
}  // namespace yv
