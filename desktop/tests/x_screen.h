// What the desktop suite sees of an X server, through a connection of its
// own: the windows a process shows (found by the process number they carry),
// the pixels on the screen, and whether the process answers a ping.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "platform/gdi/surface.h"

namespace desktop {

// A window a program shows, as the server has it: on the screen.
struct Shown_Window {
  unsigned long id = 0;
  std::string title;
  pl::Rect rect;                  // screen coordinates
  bool overrideRedirect = false;  // not managed: menus, toolboxes, tooltips
  bool operator==(const Shown_Window&) const = default;
};

class X_Screen {
 public:
  X_Screen() = default;
  X_Screen(const X_Screen&) = delete;
  X_Screen& operator=(const X_Screen&) = delete;
  ~X_Screen();

  bool open(const std::string& display);
  // The mapped windows of the process, top-level ones (a window manager's
  // frames looked through), bottom to top.
  std::vector<Shown_Window> windowsOf(int pid);
  // The largest managed window of the process; id 0 when none shows.
  Shown_Window mainWindowOf(int pid);
  // The screen's pixels in the rectangle.
  pl::Surface picture(const pl::Rect& r);
  pl::Surface wholeScreen();
  // Sends the window manager's ping to the window and waits for the answer.
  bool answersPing(unsigned long window, std::chrono::milliseconds limit);
  // The window that has the keyboard focus (0 none).
  unsigned long focus();
  // What a window manager is told of the window: the window it is
  // transient for (0 none) and the name of its kind ("" none).
  unsigned long transientFor(unsigned long window);
  std::string windowKind(unsigned long window);
  // The managed windows as the window manager stacks them, bottom to top.
  std::vector<unsigned long> managerStacking();
  // Shows a plain window of another program (this connection) over the
  // rectangle, for the window manager to place and activate; 0 when none.
  unsigned long showOtherProgramsWindow(const pl::Rect& r, const std::string& title);

 private:
  void collect(unsigned long window, int pid, std::vector<Shown_Window>& out);
  int pidOf(unsigned long window);

  void* display_ = nullptr;  // ::Display*, Xlib kept out of the header
  long pingStamp_ = 1000;
};

}  // namespace desktop
