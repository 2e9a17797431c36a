// Hooks for tests: input as if from the display, answers for message boxes
// and pop-up menus, a virtual clock, pixels of windows and PNG files.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/window/menu.h"
#include "platform/window/window.h"

namespace pl::test {

// Destroys every window, class, timer, menu, cursor, resource and queued
// message, forgets the answers and the clipboard, leaves the virtual clock,
// and goes back to the headless backend.
void reset();
// Runs at every reset, after the window system's own state is gone: layers
// above the window system forget their test state too.
void addResetHook(void (*hook)());
// Shows windows on that X display from now on (after a reset); false when
// it cannot be opened.
bool useX11(const std::string& display);
const char* backendName();
// Shows what changed and waits until the display has it.
void syncDisplay();
// What the window system sent to its display server since the backend was
// chosen (all zero headless).
struct DisplayTraffic {
  std::uint64_t requests = 0;       // every request of the connection
  std::uint64_t imageRequests = 0;  // requests that put pixels on a window
  std::uint64_t imageBytes = 0;     // the pixel bytes those requests carried
  std::uint64_t lastImageMs = 0;    // steady clock (ms) at the last of them
  bool sharedMemory = false;        // pixels go through shared memory (MIT-SHM)
};
DisplayTraffic displayTraffic();
// Screen size of the headless backend.
void setScreenSize(int width, int height);

// The virtual clock: time moves only by advanceClock, or, when a blocking
// get has nothing to do, to the next timer.
void useVirtualClock(bool on);
void advanceClock(unsigned ms);

// Input as if from the display, in screen coordinates. Buttons: 1 left,
// 2 right, 3 middle. Time stamps come from the window system's clock.
void mouseMove(Point screen);
void mouseDown(int button, Point screen);
void mouseUp(int button, Point screen);
// Move, press and release at a client point of a window.
void click(Window w, Point client, int button = 1);
// A press at the first client point of the path, a move to each further
// point with the button down, and the release at the last one.
void drag(Window w, const std::vector<Point>& client, int button = 1);
void wheel(int delta, Point screen);
// The pointer leaves the program's windows for another program's window or
// the desktop (at the screen point).
void pointerLeaves(Point screen);
// Another program takes the keyboard; the program has it again.
void focusLeavesProgram();
void focusReturnsToProgram();
// character 0xFFFFFFFF: what the key types on a plain keyboard (with Shift and
// Ctrl as held); 0: nothing.
void keyDown(int keyCode, int repeat = 1, std::uint32_t character = 0xFFFFFFFFu);
void keyUp(int keyCode);
// Key down and up for each character (upper case with Shift).
void typeText(std::string_view text);
// Offers files to the window under the client point, as a drop does.
void dropFiles(Window w, const std::vector<std::string>& paths, Point client);

// Message boxes: the next box is answered with the button, after the given
// ms of the window system's clock (timers run meanwhile).
void answerMessageBox(int button, unsigned afterMs = 0);
struct ShownMessageBox {
  std::string text;
  std::string caption;
  unsigned type = 0;
  Window owner = kNoWindow;
  int answer = 0;
};
std::vector<ShownMessageBox> shownMessageBoxes();
// Forgets the boxes shown so far (the answers queued stay).
void forgetShownMessageBoxes();

// Pop-up menus: the next tracked pop-up chooses that command (0 dismisses).
void answerPopupMenu(int commandId);
struct ShownPopup {
  Menu menu = kNoMenu;
  Point at;
  Window owner = kNoWindow;
  unsigned flags = 0;
};
std::vector<ShownPopup> shownPopupMenus();
// What a click on an item of the window's menu bar does: init messages, then
// msg::command posted when the item is enabled; false when greyed or absent.
bool chooseMenuItem(Window w, int commandId);

// Pop-up and bar menus are tracked on screen as on a display (drawn
// drop-downs driven by injected input) instead of being answered from the
// queue above; reset turns it off.
void trackMenusOnScreen(bool on);

// What a window showed: from the start of its record on, every text drawn
// onto its own pixels (not its children's) while it was visible, some of it
// inside the clip, in the order drawn, each with the number of the window's
// paint that drew it (1 for the first paint of the record, 0 for a text
// drawn before it). Starting again forgets what was recorded; reset ends
// every record.
struct ShownText {
  std::string text;
  int paint = 0;
  bool operator==(const ShownText&) const = default;
};
void recordShownTexts(Window w);
std::vector<ShownText> shownTexts(Window w);

// Pixels of a window's client area as shown (children drawn over it).
Surface windowPixels(Window w);
// What the display shows of a top-level window: the client area with the
// menu bar above it.
Surface shownPixels(Window w);
// Writes a PNG file (8-bit RGB); false when it cannot.
bool writePng(const Surface& s, const std::string& path);
bool writeWindowPng(Window w, const std::string& path);
// Reads a PNG file (any 8-bit colour type); false when it cannot.
bool readPng(const std::string& path, Surface& out);
// Pixels of two pictures of one size that differ by more than a font's
// smoothing would (a channel by more than 64).
int differingPixels(const Surface& a, const Surface& b);
// Compares a picture with its reference PNG file (YV_UPDATE_REFERENCES=1
// writes the file anew instead): empty when they have one size and at most
// 1 % of the pixels differ, else what is wrong.
std::string differenceFromReference(const Surface& shot, const std::string& path);

}  // namespace pl::test
