// Window classes, windows and the per-thread message queue.
//
// Every window has a client surface that is kept between paints (backing
// store): overlapping windows never damage each other, and a paint message is
// generated only for what the program invalidated or what a resize uncovered.
// Windows belong to the thread that created them; post, send and quit may be
// used from any thread.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gdi/dc.h"
#include "platform/gdi/region.h"
#include "platform/window/messages.h"
#include "platform/window/types.h"

namespace pl {

// Class styles.
namespace cs {
inline constexpr std::uint32_t verticalRedraw = 0x0001;    // repaint all on a height change
inline constexpr std::uint32_t horizontalRedraw = 0x0002;  // repaint all on a width change
inline constexpr std::uint32_t doubleClicks = 0x0008;      // send double-click messages
inline constexpr std::uint32_t ownDC = 0x0020;             // one device context per window
inline constexpr std::uint32_t classDC = 0x0040;           // one device context per class
inline constexpr std::uint32_t parentDC = 0x0080;
inline constexpr std::uint32_t saveBits = 0x0800;         // keeps what it covers
inline constexpr std::uint32_t byteAlignWindow = 0x2000;  // accepted, no effect here
}  // namespace cs

// Window styles.
namespace ws {
inline constexpr std::uint32_t popup = 0x80000000u;
inline constexpr std::uint32_t child = 0x40000000u;
inline constexpr std::uint32_t minimized = 0x20000000u;
inline constexpr std::uint32_t visible = 0x10000000u;
inline constexpr std::uint32_t disabled = 0x08000000u;
inline constexpr std::uint32_t clipSiblings = 0x04000000u;
inline constexpr std::uint32_t clipChildren = 0x02000000u;
inline constexpr std::uint32_t maximized = 0x01000000u;
inline constexpr std::uint32_t border = 0x00800000u;       // thin line frame
inline constexpr std::uint32_t dialogFrame = 0x00400000u;  // fixed dialog frame
inline constexpr std::uint32_t caption = border | dialogFrame;
inline constexpr std::uint32_t verticalScroll = 0x00200000u;
inline constexpr std::uint32_t horizontalScroll = 0x00100000u;
inline constexpr std::uint32_t systemMenu = 0x00080000u;
inline constexpr std::uint32_t sizingFrame = 0x00040000u;
inline constexpr std::uint32_t minimizeBox = 0x00020000u;
inline constexpr std::uint32_t maximizeBox = 0x00010000u;
inline constexpr std::uint32_t tabStop = 0x00010000u;  // a control Tab stops at (dialogs)
inline constexpr std::uint32_t group = 0x00020000u;    // first control of a group (dialogs)
inline constexpr std::uint32_t overlapped = 0x00000000u;
inline constexpr std::uint32_t overlappedWindow =
    overlapped | caption | systemMenu | sizingFrame | minimizeBox | maximizeBox;
inline constexpr std::uint32_t popupWindow = popup | border | systemMenu;
}  // namespace ws

// Extended window styles.
namespace wsx {
inline constexpr std::uint32_t modalFrame = 0x0001;
inline constexpr std::uint32_t topMost = 0x0008;
inline constexpr std::uint32_t acceptFiles = 0x0010;
inline constexpr std::uint32_t toolWindow = 0x0080;
inline constexpr std::uint32_t clientEdge = 0x0200;  // a control draws a sunken edge
}  // namespace wsx

struct WindowClass {
  std::string name;
  std::uint32_t style = 0;
  WindowProc proc = nullptr;
  std::optional<Colour> background;  // erased with this colour; none: not erased
  Cursor cursor = kNoCursor;         // shown over the client area; none: left as it is
  std::string menuName;              // menu resource given to top-level windows
};

// Registers a class; false when the name is taken (case-insensitive) or the
// procedure is missing.
bool registerClass(const WindowClass& wc);
bool unregisterClass(std::string_view name);
std::optional<WindowClass> classInfo(std::string_view name);

// Calls a procedure taken from another class: how a class that took over
// another class's procedure hands on what it does not handle.
LResult callWindowProc(WindowProc proc, Window w, std::uint32_t message, WParam wp, LParam lp);
// The default handling of every message.
LResult defaultWindowProc(Window w, std::uint32_t message, WParam wp, LParam lp);

inline constexpr int kUseDefault = static_cast<int>(0x80000000u);

struct CreateParams {
  std::string className;
  std::string title;
  std::uint32_t style = 0;
  std::uint32_t exStyle = 0;
  int x = kUseDefault;  // outer rectangle: screen position, or for a child the
  int y = kUseDefault;  // position in the parent's client area
  int width = kUseDefault;
  int height = kUseDefault;
  Window parent = kNoWindow;  // parent of a child, owner of a top-level window
  Menu menu = kNoMenu;        // menu bar of a top-level window
  int id = 0;                 // control id of a child
  void* param = nullptr;      // handed to msg::create
};

// Creates a window: sends msg::create (a result of -1 refuses the window),
// then msg::size and msg::move, and shows it when the style has ws::visible.
// kNoWindow when the class is unknown, the parent is not a window or create
// refused.
Window createWindow(const CreateParams& params);
// Destroys the window and its children (msg::destroy to each, parent first),
// their timers and their menus; false when it is not a window.
bool destroyWindow(Window w);
bool isWindow(Window w);
// A window of this thread standing for a window that another program or
// library made on the display (an X window id, such as the one a GL toolkit
// shows), for use as the owner of top-level windows: dialogs owned by it
// are centred over it and the display keeps them above it. It is never
// shown or drawn here and gets no input; whether the foreign window takes
// input while a dialog runs is its program's business. Its rectangle is
// where the display showed the foreign window when it was made (the whole
// screen where the display knows no such window, as headless). Destroy it
// with destroyWindow when done; kNoWindow for the id 0.
Window foreignWindow(std::uintptr_t displayId);
// The display id a window stands for; 0 for every other window.
std::uintptr_t foreignDisplayId(Window w);
// Brings the main (largest) window that another program of the display
// shows to the front and gives it the keyboard, as a user's click on it
// would (a window manager may refuse, as it sees fit); false when the
// display shows no window of that process, as headless.
bool activateProgramWindow(int pid);
// Whether a top-level window titled exactly so is there: one of this
// thread's, or one that any program shows on the display.
bool titledTopLevelWindowShown(std::string_view title);
// True while windows are shown on no display (the headless backend): nobody
// can see them or answer them.
bool isHeadless();
// Chooses the display at once (the first window does it otherwise): the X
// display DISPLAY names, or memory only when YV_HEADLESS=1. False, with the
// reason naming DISPLAY, when there is none or it cannot be opened; a
// program that goes on regardless ends on its first window with that
// reason on standard error and kDisplayExitCode.
bool openDisplay(std::string& problem);
constexpr int kDisplayExitCode = 2;
// Where display errors go (an X request the server refused): one line each,
// the program goes on. Standard error when no sink is set (nullptr).
void setDisplayErrorSink(void (*sink)(const char* line));

Window parentOf(Window w);  // the parent of a child; kNoWindow otherwise
// Moves w, with its children, under another parent (re-parenting); a
// newParent of kNoWindow makes it a top-level window. The position keeps its
// numbers, now in the new parent's client area (on the screen for a top-level
// window), and the child style follows the kind it became. A window that
// becomes a child leaves the display's top-level windows (its pixels are then
// shown inside its new parent); one that becomes top-level gets its own. False
// (nothing changed) when w or newParent is not a window, or newParent is w or
// lies inside it.
bool setParent(Window w, Window newParent);
Window ownerOf(Window w);                  // the owner of a top-level window
Window topLevelOf(Window w);               // the top-level window that holds w
std::vector<Window> childrenOf(Window w);  // top of the z-order first
std::vector<Window> topLevelWindows();     // of this thread, top first
Window childWithId(Window parent, int id);
int idOf(Window w);
std::string classNameOf(Window w);
std::uint32_t styleOf(Window w);
std::uint32_t exStyleOf(Window w);
void setStyle(Window w, std::uint32_t style);  // frame changes resize the client
void setExStyle(Window w, std::uint32_t exStyle);
// One pointer-sized word of the program's per window.
std::uintptr_t userData(Window w);
void setUserData(Window w, std::uintptr_t value);
// Replaces the window's procedure; returns the one it had (nullptr: no window).
WindowProc setWindowProc(Window w, WindowProc proc);
WindowProc windowProcOf(Window w);

// Showing.
namespace sw {
inline constexpr int hide = 0;
inline constexpr int normal = 1;
inline constexpr int minimized = 2;
inline constexpr int maximized = 3;
inline constexpr int noActivate = 4;
inline constexpr int show = 5;
inline constexpr int restore = 9;
}  // namespace sw
// Returns whether the window was visible before.
bool showWindow(Window w, int how);
bool isVisible(Window w);  // the window and all its parents are shown
bool isMinimized(Window w);
bool isMaximized(Window w);
// Returns whether the window was disabled before.
bool enableWindow(Window w, bool enable);
bool isEnabled(Window w);

// Focus, activation, capture. Each returns the previous window.
Window setFocus(Window w);
Window focusWindow();
Window setActiveWindow(Window w);
Window activeWindow();
Window setCapture(Window w);
bool releaseCapture();
Window captureWindow();

// Geometry. Top-level rectangles are on the screen; a child's position is in
// its parent's client area. Frame sizes come from the style (system metrics).
Rect windowRect(Window w);  // outer rectangle, screen coordinates
Rect clientRect(Window w);  // (0, 0, width, height)
Rect clientRectOnScreen(Window w);
Point clientToScreen(Window w, Point p);
Point screenToClient(Window w, Point p);
// The outer rectangle that holds the given client rectangle.
Rect adjustWindowRect(const Rect& client, std::uint32_t style, bool hasMenu,
                      std::uint32_t exStyle = 0);
bool moveWindow(Window w, int x, int y, int width, int height, bool repaint = true);

namespace swp {
inline constexpr unsigned noSize = 0x0001;
inline constexpr unsigned noMove = 0x0002;
inline constexpr unsigned noZOrder = 0x0004;
inline constexpr unsigned noRedraw = 0x0008;
inline constexpr unsigned noActivate = 0x0010;
inline constexpr unsigned showWindow = 0x0040;
inline constexpr unsigned hideWindow = 0x0080;
}  // namespace swp
inline constexpr Window kTop{0xFFFFFFF0u};
inline constexpr Window kBottom{0xFFFFFFF1u};
inline constexpr Window kTopMost{0xFFFFFFF2u};
inline constexpr Window kNoTopMost{0xFFFFFFF3u};

// What msg::positionChanging and msg::positionChanged carry; a procedure may
// change the position and size in positionChanging.
struct WindowPosition {
  Window window = kNoWindow;
  Window insertAfter = kNoWindow;
  int x = 0, y = 0, width = 0, height = 0;
  unsigned flags = 0;
};
// insertAfter: a sibling, kTop, kBottom, kTopMost, kNoTopMost.
bool setWindowPosition(Window w, Window insertAfter, int x, int y, int width, int height,
                       unsigned flags);
bool bringToTop(Window w);
// The deepest shown window under a screen point (disabled ones included).
Window windowFromPoint(Point screen);
// Hit code of a screen point for the window (what msg::hitTest answers by default).
int hitTestWindow(Window w, Point screen);

// Text.
bool setWindowText(Window w, std::string_view text);
std::string windowText(Window w);

// Placement of a top-level window.
struct WindowPlacement {
  int show = sw::normal;  // sw::normal, sw::minimized or sw::maximized
  Rect normal;            // outer rectangle when restored
};
WindowPlacement placementOf(Window w);
bool setPlacement(Window w, const WindowPlacement& placement);

// The menu bar of a top-level window.
bool setMenu(Window w, Menu menu);
Menu menuOf(Window w);

// ---- The message queue of the calling thread.

// Blocks until a message is there: sent messages from other threads are
// handled first, then posted messages are returned, then input from the
// display, then the quit request, then a paint for a window with a non-empty
// update region, then a due timer. Before blocking the idle hook runs once.
// Returns false for the quit message. A filter window takes only its messages
// (and its children's); a range [first, last] of 0, 0 takes all.
bool getMessage(Message& m, Window filter = kNoWindow, std::uint32_t first = 0,
                std::uint32_t last = 0);
enum class Peek { keep, remove };
// The same without blocking; paint messages stay until the region is validated.
bool peekMessage(Message& m, Window filter = kNoWindow, std::uint32_t first = 0,
                 std::uint32_t last = 0, Peek how = Peek::remove);
// Blocks until the queue has something to give (runs the idle hook).
void waitMessage();
// Runs once whenever a blocking get finds nothing to do, before it waits.
void setIdleHook(std::function<void()> hook);

// False when the window is not a window. kBroadcast posts to every top-level
// window of every thread.
bool postMessage(Window w, std::uint32_t message, WParam wp, LParam lp);
// A message for the calling thread's queue that belongs to no window.
void postThreadMessage(std::uint32_t message, WParam wp, LParam lp);
void postQuitMessage(int exitCode);
// Same thread: calls the procedure at once (re-entrantly); another thread:
// waits until that thread takes it. 0 when the window is not a window.
LResult sendMessage(Window w, std::uint32_t message, WParam wp, LParam lp);
// True while the procedure was called by sendMessage from another thread.
bool inSendFromOtherThread();
// Calls the procedure of the message's window (timer messages with a callback
// call it instead); 0 for a message of a window that no longer exists.
LResult dispatchMessage(const Message& m);
// For a key down that types a character, queues msg::character (or
// msg::sysCharacter with Alt) with the same key word; true when it did.
bool translateMessage(const Message& m);
// The time and pointer position of the message last taken from the queue.
std::uint32_t messageTime();
Point messagePoint();

// Ids of messages registered by name (case-insensitive); the same name gives
// the same id in the whole process. 0 for an empty name.
std::uint32_t registerWindowMessage(std::string_view name);

// ---- Timers. A timer message comes only when the queue is empty; a timer
// that fell behind gives one message, not one per interval.
// Returns the id (a new one for a timer without a window, id ignored), or 0.
std::uintptr_t setTimer(Window w, std::uintptr_t id, unsigned ms, TimerProc proc = nullptr);
bool killTimer(Window w, std::uintptr_t id);
// The interval of a window's running timer, in milliseconds; none when that
// timer does not run.
std::optional<unsigned> timerInterval(Window w, std::uintptr_t id);
// Milliseconds of the window system's clock (the virtual clock under test).
std::uint32_t tickCount();

// ---- Painting and device contexts. A window's contexts are the drawing
// layer's contexts on its client surface.
struct PaintInfo {
  Hdc dc = 0;          // clipped to the update region until endPaint
  Rect paint;          // bounding rectangle of the update region, client coordinates
  bool erase = false;  // true when erasing was asked and not done
};
// Sends msg::eraseBackground (wparam: the context) when erasing is due, then
// validates the window.
PaintInfo beginPaint(Window w);
void endPaint(Window w, const PaintInfo& info);
// A class with cs::ownDC gives each window one context for its whole life
// (selected objects and state stay); cs::classDC one context for the class;
// any other window a fresh context each time, to be released.
Hdc getDC(Window w);
bool releaseDC(Window w, Hdc dc);
// r in client coordinates; nullptr: the whole client area.
bool invalidateRect(Window w, const Rect* r, bool erase);
bool invalidateRegion(Window w, const Region& area, bool erase);
bool validateRect(Window w, const Rect* r);
// The bounding rectangle of the update region; false when empty.
bool updateRect(Window w, Rect& r);
Region updateRegion(Window w);
// Sends the paint at once when the update region is not empty; on the
// display's thread what it painted is shown at once too (at most once a
// frame; later paints of the same frame show at the next flush).
void updateWindow(Window w);
// As updateWindow, for long work that changes a window more often than a
// frame: the paint is left out while the last one this call sent is less
// than a frame's time ago. The update region stays, so what changed shows at
// the next paint (a later call, or the queue's paint once the work is done).
void updateWindowOncePerFrame(Window w);
// The client surface (backing store) of the window.
SurfacePtr windowSurface(Window w);
// The client area of a window with its visible children drawn over it, as
// the display shows it.
Surface composeWindow(Window w);

// ---- Input state, as of the last input message taken from the queue.
bool isKeyDown(int keyCode);
bool isKeyToggled(int keyCode);  // Caps Lock and the like
Point cursorPosition();
void setCursorPosition(Point screen);  // also moves the display's pointer
// The window under the pointer as of its last event: kNoWindow once the
// pointer has left the program's windows (for another program's window or
// the desktop), until it comes back.
Window windowUnderPointer();

// ---- Dropped files. A window that accepts files gets msg::dropFiles.
void acceptFiles(Window w, bool accept);
int dropFileCount(WParam drop);
std::string dropFileName(WParam drop, int index);  // empty for a bad index
Point dropPoint(WParam drop);                      // client coordinates
void finishDrop(WParam drop);                      // frees the drop

}  // namespace pl
