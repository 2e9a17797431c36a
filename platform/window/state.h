// Internal state of the window system: the window table, the classes, the
// per-thread queues and the display backend. Not for programs.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/window/window.h"

namespace pl::detail {

class Backend;

struct ClassData {
  WindowClass wc;
  Hdc classDc = 0;
};

// One event of the display: what a backend reads from the server or a test
// injects. Positions are on the screen.
struct InputEvent {
  // leave: the pointer left the program's windows; focusLost, focusGained:
  // another program took the keyboard, or this one has it again.
  enum class Kind {
    move,
    buttonDown,
    buttonUp,
    wheel,
    keyDown,
    keyUp,
    leave,
    focusLost,
    focusGained
  };
  Kind kind = Kind::move;
  Point screen;
  int button = 0;  // 1 left, 2 right, 3 middle
  int delta = 0;   // wheel
  int keyCode = 0;
  int repeat = 1;
  std::uint32_t character = 0;  // what a key down types, 0 none
  std::uint32_t time = 0;
};

struct TimerData {
  Window window = kNoWindow;
  std::uintptr_t id = 0;
  unsigned interval = 0;
  TimerProc proc = nullptr;
  std::uint64_t due = 0;
  std::uint64_t serial = 0;  // creation order breaks ties
};

struct ThreadQueue;

struct SentItem {
  Message message;
  ThreadQueue* sender = nullptr;
  LResult result = 0;
  bool done = false;
};

struct ThreadQueue {
  std::mutex mutex;  // guards posted, sent, quit (other threads post)
  std::condition_variable changed;
  std::deque<Message> posted;
  std::deque<SentItem*> sent;
  bool quit = false;
  int quitCode = 0;
  int wakeRead = -1;
  int wakeWrite = -1;
  std::thread::id thread;

  // Owned by the queue's thread.
  std::deque<InputEvent> input;       // raw display events not yet turned into messages
  std::deque<Message> inputMessages;  // input turned into messages, not yet taken
  std::function<void()> idleHook;
  bool inIdleHook = false;
  std::vector<TimerData> timers;
  std::uint64_t timerSerial = 0;
  std::uintptr_t nextThreadTimer = 0x7FFF0000u;
  std::uint32_t lastTime = 0;
  Point lastPoint;
  int sendDepthFromOther = 0;

  ThreadQueue();
  ~ThreadQueue();
  void wake();
  void drainWake();
};

struct WindowData {
  Window handle = kNoWindow;
  std::shared_ptr<ClassData> cls;
  WindowProc proc = nullptr;
  std::string title;
  std::uint32_t style = 0;
  std::uint32_t exStyle = 0;
  Window parent = kNoWindow;  // children only
  Window owner = kNoWindow;   // top-level only
  int id = 0;
  std::uintptr_t user = 0;
  Rect rect;                     // outer; screen (top-level) or parent client (child)
  std::vector<Window> children;  // top first
  SurfacePtr surface;
  Region update;             // client coordinates
  Hdc ownDc = 0;             // cs::ownDC: kept for the window's life
  std::vector<Hdc> lentDcs;  // contexts handed out and not released
  bool erase = false;
  Menu menu = kNoMenu;
  bool acceptFiles = false;
  Rect normalRect;             // restored outer rectangle
  int showState = sw::normal;  // sw::normal, sw::minimized, sw::maximized
  ThreadQueue* queue = nullptr;
  bool destroying = false;
  bool created = false;  // msg::create answered
  // The frame a window manager draws around a top-level window (left, top,
  // right, bottom thickness), once the display has told it; it replaces our
  // own frame and caption so the outer rectangle is what the screen shows.
  std::optional<Rect> displayFrame;
  // The display's id of another program's window this top-level window
  // stands for (0: none). Such a window is never shown here: it serves as
  // the owner of our dialogs.
  std::uintptr_t foreign = 0;
  // The window system's clock at the last paint updateWindowOncePerFrame
  // sent; none before the first.
  std::optional<std::uint64_t> lastPacedPaintMs;
};

// Display focus state, shared by the display thread's windows.
struct InputState {
  Window focus = kNoWindow;
  Window active = kNoWindow;
  Window capture = kNoWindow;
  std::uint8_t down[256] = {};
  std::uint8_t toggled[256] = {};
  // The top-level window each key held down was pressed into: its repeats
  // go there and nowhere else.
  Window pressedInto[256] = {};
  Point cursor;
  // The window under the pointer at its last event; none once the pointer
  // left the program's windows.
  Window underPointer = kNoWindow;
  // Last button press, for double clicks.
  Window lastPressWindow = kNoWindow;
  int lastPressButton = 0;
  std::uint32_t lastPressTime = 0;
  Point lastPressPoint;
  bool lastPressWasDouble = false;
};

// What the display shows of a top-level window: its back buffer (the menu bar
// and the composed client area, as last sent), the parts changed since (in
// the image's coordinates) and the parts the display lost and asks for again.
struct ShownImage {
  Surface image;
  Region damage;
  Region exposed;
  bool barDamaged = false;  // the menu bar is drawn anew at the next flush
};

struct Registry {
  std::recursive_mutex mutex;
  std::map<std::uint32_t, std::unique_ptr<WindowData>> windows;
  std::uint32_t nextWindow = 1;
  std::vector<Window> topLevels;                              // top first
  std::map<std::string, std::shared_ptr<ClassData>> classes;  // by lower-case name
  std::map<std::string, std::uint32_t> registeredMessages;
  std::uint32_t nextRegistered = msg::firstRegistered;
  std::vector<std::shared_ptr<ThreadQueue>> queues;
  std::unique_ptr<Backend> backend;
  InputState input;
  ThreadQueue* displayQueue = nullptr;         // the thread that gets display input
  std::map<Window, ShownImage> shown;          // by top-level window, while a display shows windows
  std::atomic<std::uint64_t> lastFlushMs = 0;  // steady clock at the last flush
  std::atomic<std::uint64_t> lastHeldLookMs =
      0;                                      // ... at the last look at windows holding a context
  std::atomic<bool> heldLookDue = false;      // a flush since did without that look
  std::atomic<bool> takenSinceFlush = false;  // a message was handed out since (it may draw)
  int nextDefaultPosition = 0;
};

Registry& registry();
// nullptr when w is not a window.
WindowData* find(Window w);
ThreadQueue& myQueue();
Backend& backend();
std::string lowerCase(std::string_view s);

// A frame's time: flushes to the display and paints of long work closer
// together than this wait for the next one.
inline constexpr std::uint64_t kFrameMs = 10;

// Clock in ms: monotonic, or the virtual clock under test.
std::uint64_t nowMs();
void setVirtualClock(bool on);
bool virtualClock();
void advanceVirtualClock(std::uint64_t ms);

// Geometry helpers.
Rect frameInsets(const WindowData& d);   // left, top, right, bottom thickness
Rect clientRectOf(const WindowData& d);  // in the same coordinates as d.rect
Point clientOriginOnScreen(const WindowData& d);
void resizeSurface(WindowData& d, bool forceInvalidate);
// Height of the drawn menu bar: 0 unless d is a top-level window with a menu.
int menuBarHeightOf(const WindowData& d);
// What the display shows of a top-level window: its client area with the
// menu bar above it (the window manager draws the caption and frame).
Rect shownRectOnScreen(const WindowData& d);
// The display (a window manager) moved or sized the shown area of a
// top-level window: the window follows, with the usual messages.
void displayMovedTopLevel(Window w, const Rect& shownOnScreen);
// The display's window manager framed a top-level window with the extents
// given (left, top, right, bottom); shownOnScreen is where the display shows
// its client area now. The outer rectangle becomes the manager's frame.
void displayFramedTopLevel(Window w, const Rect& extents, const Rect& shownOnScreen);

// Paint and display.
// Copies src into dst with its top-left at (x, y), clipped to dst.
void copySurface(Surface& dst, const Surface& src, int x, int y);
// The area of w (its outer rectangle where it is now) must be shown again.
void markDirty(Window w);
// Sends the display what changed: at once when now is set, else when the
// last flush is a frame's time ago.
void presentDirty(bool now = false);
// Milliseconds until a flush is due when the queue is about to wait; -1
// when nothing waits to be shown.
int flushDueInMs();
// The display lost the area (shown-image coordinates) of a top-level window.
void displayExposed(Window top, const Rect& area);
void invalidateAll(WindowData& d);

// Input.
void queueInput(const InputEvent& e);
// Turns the next raw event into messages; false when there was none.
bool convertOneInput(ThreadQueue& q);
unsigned keyFlags();

// Timers of a destroyed window.
void killTimersOf(ThreadQueue& q, Window w);
// Timers, focus and capture forgotten on reset.
void resetWindowSystem();
void resetMenus();
void resetCursors();
void resetClipboard();
void resetResources();
void resetMessageBoxes();
void resetDrops();
void resetCaret();
// The record of what windows showed (pl::test): a paint of w begins; and
// the end of every record.
void notePaintForRecords(Window w);
void resetShownTexts();

// The caret: a blink when one is due on this queue; when the next is due
// (UINT64_MAX: none); off while a window paints, back on after.
void blinkCaret(ThreadQueue& q);
std::uint64_t nextCaretBlink(ThreadQueue& q);
void caretBeforePaint(Window w);
void caretAfterPaint(Window w);

// Files dropped at a screen point (from the display or a test): the window
// there that accepts files, or its nearest parent that does, is told.
Window dropTargetAt(Point screen);
bool postDrop(Point screen, const std::vector<std::string>& paths);
// What the process offers to other programs when they paste.
std::optional<std::string> clipboardTextForDisplay();
std::optional<Surface> clipboardBitmapForDisplay();
// Another program took the selection: what we hold is no longer current.
void clipboardLost();

LResult callProc(Window w, std::uint32_t message, WParam wp, LParam lp);

// createWindow, the top-level window made standing for the display's window
// foreign (0: an ordinary window), so the display never shows it itself.
Window createWindowStandingFor(const CreateParams& p, std::uintptr_t foreign);

}  // namespace pl::detail
