#pragma once
// Picks from on-screen panels as the user gives them: a panel hook that
// clicks, at each wait of a panel, the cell of the next entry of a script
// in the window the panels are drawn in (Escape where the script says no
// cell); and a headless drawing window with the display device up on it
// and the dialog layer beside it, for tests that have no window of their
// own.
#include <deque>
#include <vector>

#include "bridge/panel_input.h"
#include "bridge/panel_records.h"
#include "graphics/tests/input_fixture.h"
#include "gui/dialog_script.h"

namespace yv::test {

class Panel_Cell_Clicks {
 public:
  struct Click {
    int cell;             // from 1; 0: Escape, nothing chosen
    bool middle = false;  // the middle button
  };
  explicit Panel_Cell_Clicks(pl::Window window) : Panel_Cell_Clicks() { target() = window; }
  // The window found when a panel waits (a program's drawing window that
  // does not exist yet when the test starts).
  explicit Panel_Cell_Clicks(pl::Window (*find)()) : Panel_Cell_Clicks() { finder() = find; }
  ~Panel_Cell_Clicks() {
    setPanelWaitHook(nullptr);
    pending().clear();
    target() = pl::kNoWindow;
    finder() = nullptr;
  }
  Panel_Cell_Clicks(const Panel_Cell_Clicks&) = delete;
  Panel_Cell_Clicks& operator=(const Panel_Cell_Clicks&) = delete;
  // The clicks the panels take, one a wait; once they are used up a panel
  // waits with no one to answer (nothing chosen, and reported).
  void script(const std::vector<Click>& clicks) const {
    pending().assign(clicks.begin(), clicks.end());
  }
  // Clicks of the script not taken.
  static int left() { return static_cast<int>(pending().size()); }

 private:
  Panel_Cell_Clicks() {
    pending().clear();
    target() = pl::kNoWindow;
    finder() = nullptr;
    setPanelWaitHook(clickNext);
  }
  static pl::Window (*&finder())() {
    static pl::Window (*find)() = nullptr;
    return find;
  }
  static std::deque<Click>& pending() {
    static std::deque<Click> clicks;
    return clicks;
  }
  static pl::Window& target() {
    static pl::Window w = pl::kNoWindow;
    return w;
  }
  static void clickNext(const Screen_Panel& p) {
    if (pending().empty()) return;
    const Click c = pending().front();
    pending().pop_front();
    if (finder() != nullptr) target() = finder()();
    if (c.cell <= 0) {
      pl::setFocus(target());
      pl::test::keyDown(pl::key::escape);
      pl::test::keyUp(pl::key::escape);
      return;
    }
    int row = 0, column = 0;
    Cell_Position(p, c.cell - 1, row, column);
    constexpr int kLeftButton = 1, kMiddleButton = 3;
    pl::test::click(target(),
                    {p.x + column * p.cellWidth + p.cellWidth / 2,
                     p.y + p.titleHeight + row * p.cellHeight + p.cellHeight / 2},
                    c.middle ? kMiddleButton : kLeftButton);
  }
};

class Panel_Clicks {
 public:
  using Click = Panel_Cell_Clicks::Click;
  explicit Panel_Clicks(int width = 640, int height = 480)
      : window_(inputtest::openDrawingWindow(width, height)), clicks_(window_) {
    if (window_ != pl::kNoWindow) {
      startDialogLayer();
      pl::setFocus(window_);
    }
  }
  ~Panel_Clicks() {
    resetToolkitState();
    inputtest::closeDrawingWindow();
  }
  Panel_Clicks(const Panel_Clicks&) = delete;
  Panel_Clicks& operator=(const Panel_Clicks&) = delete;
  bool open() const { return window_ != pl::kNoWindow; }
  pl::Window window() const { return window_; }
  void script(const std::vector<Click>& clicks) const { clicks_.script(clicks); }
  static int left() { return Panel_Cell_Clicks::left(); }

 private:
  pl::Window window_;
  Panel_Cell_Clicks clicks_;
};

}  // namespace yv::test
