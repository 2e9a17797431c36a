#pragma once
// Picks from on-screen panels as the user gives them: a headless drawing
// window with the display device up on it (and the dialog layer beside it),
// and a panel hook that clicks, at each wait of a panel, the cell of the
// next entry of a script; Escape where the script says no cell.
#include <deque>
#include <vector>

#include "bridge/panel_input.h"
#include "bridge/panel_records.h"
#include "graphics/tests/input_fixture.h"
#include "gui/dialog_script.h"

namespace yv::test {

class Panel_Clicks {
 public:
  struct Click {
    int cell;             // from 1; 0: Escape, nothing chosen
    bool middle = false;  // the middle button
  };
  explicit Panel_Clicks(int width = 640, int height = 480)
      : window_(inputtest::openDrawingWindow(width, height)) {
    pending().clear();
    g_window() = window_;
    if (window_ != pl::kNoWindow) {
      startDialogLayer();
      pl::setFocus(window_);
    }
    setPanelWaitHook(clickNext);
  }
  ~Panel_Clicks() {
    setPanelWaitHook(nullptr);
    pending().clear();
    g_window() = pl::kNoWindow;
    resetToolkitState();
    inputtest::closeDrawingWindow();
  }
  Panel_Clicks(const Panel_Clicks&) = delete;
  Panel_Clicks& operator=(const Panel_Clicks&) = delete;
  bool open() const { return window_ != pl::kNoWindow; }
  pl::Window window() const { return window_; }
  // The clicks the panels take, one a wait; once they are used up a panel
  // waits with no one to answer (nothing chosen, and reported).
  void script(const std::vector<Click>& clicks) const {
    pending().assign(clicks.begin(), clicks.end());
  }
  // Clicks of the script not taken.
  static int left() { return static_cast<int>(pending().size()); }

 private:
  static std::deque<Click>& pending() {
    static std::deque<Click> clicks;
    return clicks;
  }
  static pl::Window& g_window() {
    static pl::Window w = pl::kNoWindow;
    return w;
  }
  static void clickNext(const Screen_Panel& p) {
    if (pending().empty()) return;
    const Click c = pending().front();
    pending().pop_front();
    if (c.cell <= 0) {
      pl::test::keyDown(pl::key::escape);
      pl::test::keyUp(pl::key::escape);
      return;
    }
    int row = 0, column = 0;
    Cell_Position(p, c.cell - 1, row, column);
    constexpr int kLeftButton = 1, kMiddleButton = 3;
    pl::test::click(g_window(),
                    {p.x + column * p.cellWidth + p.cellWidth / 2,
                     p.y + p.titleHeight + row * p.cellHeight + p.cellHeight / 2},
                    c.middle ? kMiddleButton : kLeftButton);
  }
  pl::Window window_;
};

}  // namespace yv::test
