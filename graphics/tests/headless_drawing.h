#pragma once
// A headless drawing window for fixtures that are no InputTest (their
// headers and the display device's may not meet in one file): one pixel per
// world unit with world (0, 0) at device (10, 10), and the user's clicks
// given through a pick script when the program waits for them. A test
// program that uses it has one file including headless_drawing_window.h.
#include <deque>

#include "graphics/tests/pick_script.h"
#include "gui/dialog_script.h"
#include "platform/window/test.h"
#include "platform/window/window.h"

namespace yv::test {

inline constexpr int kHeadlessHeight = 120;
// The drawing window with the display device up on it and fresh input;
// kNoWindow when it could not be made.
pl::Window openHeadlessDrawingWindow();
void closeHeadlessDrawingWindow();

class Headless_Drawing {
 public:
  static constexpr int kLeft = 1, kRight = 2, kMiddle = 3;
  // The window, with the dialog layer beside it for the questions asked.
  bool open() {
    window_ = openHeadlessDrawingWindow();
    if (window_ == pl::kNoWindow || !startDialogLayer()) return false;
    clicks({});  // a wait nobody scripted gets the right button
    return true;
  }
  void close() {
    Pick_Script::stop();
    if (window_ != pl::kNoWindow) {
      resetToolkitState();
      closeHeadlessDrawingWindow();
    }
    window_ = pl::kNoWindow;
  }
  // The pixel of the window's client area as shown (0x00RRGGBB), x from
  // the left, y from the top.
  unsigned shownPixel(int x, int y) const { return pl::test::windowPixels(window_).pixel(x, y); }
  // The clicks the user gives, in order, as the program waits for them.
  void clicks(std::deque<Pick_Step> steps) const {
    Pick_Script::start(window_, kHeadlessHeight, std::move(steps));
  }
  // A window from (u1, v1) to (u2, v2), confirmed with a click inside it.
  void windowClicks(double u1, double v1, double u2, double v2) const {
    clicks({clickStep(u1, v1), clickStep(u2, v2), clickStep(0.5 * (u1 + u2), 0.5 * (v1 + v2))});
  }

 private:
  pl::Window window_ = pl::kNoWindow;
};

}  // namespace yv::test
