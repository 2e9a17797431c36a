// The program on a desktop: on an X server of its own, with the window
// manager YV_TEST_WINDOW_MANAGER names when that is set (scripts/test runs
// it both ways). The main window made small and large again shows the
// drawing area black to its edges; moved and closed, it starts again at the
// same place and size; switched between its layouts, the drawing area
// still fills what the bars leave; About opens and closes by keyboard without ending the
// program; the pen panel and the Line width list close with Escape, each
// time they show.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "shell/tests/own_x_server.h"
#include "shell/tests/program_on_x.h"

namespace {
using xserver::Geometry;

class Desktop : public xserver::ProgramOnX {
 protected:
  void start() {
    ASSERT_NO_FATAL_FAILURE(startAndFindMainWindow());
    // The bars are drawn last; the drawing area is black before them. The
    // start-up goes on a moment after (its timers place the window too).
    for (int i = 0; i < 100 && !drawingBlackTo(geometry()); ++i) ::usleep(100000);
    ::sleep(3);
  }
  // Alt+F4 (File > Exit) and the program's exit code; -1 when it did not end.
  int quit() {
    int status = 0;
    for (int i = 0; i < 300; ++i) {
      if (i % 100 == 0) key("alt+F4");
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
      ::usleep(100000);
    }
    return -1;
  }
  bool running() const { return pid_ > 0 && ::waitpid(pid_, nullptr, WNOHANG) == 0; }
  // The main window's place once the program and the window manager are
  // done placing it: the same for a second, read five times (15 s at most;
  // under load the placing timers and the manager's frame come late).
  Geometry settledGeometry() const {
    Geometry last = geometry();
    int same = 0;
    for (int i = 0; i < 75 && same < 5; ++i) {
      ::usleep(200000);
      const Geometry now = geometry();
      same = now == last ? same + 1 : 0;
      last = now;
    }
    return last;
  }
  // The main X window (what it shows: menu bar and client area) on the
  // screen.
  Geometry geometry() const { return xserver::windowGeometry(server_, window_); }
  // Pixels of a row of the screenshot that are not black, from x0 to x1.
  int litInRow(int y, int x0, int x1) const {
    const std::string row = server_.x("convert " + shot_ + " -crop " + std::to_string(x1 - x0) +
                                      "x1+" + std::to_string(x0) + "+" + std::to_string(y) +
                                      " +repage -format '%[fx:mean]' info: 2>/dev/null");
    return row.empty() ? -1 : (std::atof(row.c_str()) > 0.0 ? 1 : 0);
  }
  // The drawing area fills the client area's width right of the side
  // toolbar and reaches down to the text window: rows across it at a third
  // and at two thirds of the height are black to the window's right edge
  // (right of the floating toolboxes at its left).
  bool drawingBlackTo(const Geometry& g) {
    return rowsBlack(g, {g.y + g.height / 3, g.y + (2 * g.height) / 3 - 40});
  }
  // Without the text window the status box floats over the drawing area's
  // upper part: the drawing area reaches the bottom of the client area then.
  bool drawingBlackToTheBottom(const Geometry& g) {
    return rowsBlack(g, {g.y + g.height - 4, g.y + g.height - 20});
  }
  bool rowsBlack(const Geometry& g, std::initializer_list<int> rows) {
    server_.x("import -window root " + shot_);
    const int left = g.x + 100, right = g.x + g.width - 2;
    for (int y : rows)
      if (litInRow(y, left, right) != 0) return false;
    return true;
  }
};

TEST_F(Desktop, TheDrawingAreaFollowsResizesAndLayoutsToItsEdges) {
  ASSERT_NO_FATAL_FAILURE(start());
  const Geometry full = geometry();
  ASSERT_TRUE(drawingBlackTo(full)) << "at start " << full.width << "x" << full.height;
  for (auto [w, h] : {std::pair{520, 420}, std::pair{1100, 860}, std::pair{700, 560}}) {
    server_.x("xdotool windowsize --sync " + window_ + " " + std::to_string(w) + " " +
              std::to_string(h) + " 2>/dev/null");
    bool black = false;
    for (int i = 0; i < 50 && !black; ++i) {
      ::usleep(100000);
      black = drawingBlackTo(geometry());
    }
    EXPECT_TRUE(black) << "after a resize to " << w << "x" << h;
  }
  // The layouts by their keys: simple, minimum and full screen (these two
  // tell how to come back in a notice, closed with Enter), normal again.
  struct Switch {
    const char* keys;
    bool notice;  // and no text window below the drawing area
  };
  for (const Switch& s : {Switch{"alt+2", false}, Switch{"alt+4", true}, Switch{"alt+5", true},
                          Switch{"alt+1", false}}) {
    key(s.keys);
    ::usleep(700000);
    // The notice has the keyboard (a window manager gives it the focus).
    if (s.notice) server_.x("xdotool key Return");
    bool black = false;
    for (int i = 0; i < 50 && !black; ++i) {
      ::usleep(100000);
      black = s.notice ? drawingBlackToTheBottom(geometry()) : drawingBlackTo(geometry());
    }
    EXPECT_TRUE(black) << "after " << s.keys;
  }
  EXPECT_TRUE(running()) << log_();
}

TEST_F(Desktop, ClosedAndStartedAgainItComesBackWhereItWasLeft) {
  ASSERT_NO_FATAL_FAILURE(start());
  server_.x("xdotool windowsize --sync " + window_ + " 900 700 2>/dev/null");
  server_.x("xdotool windowmove --sync " + window_ + " 120 90 2>/dev/null");
  const Geometry left = settledGeometry();
  ASSERT_EQ(quit(), 0) << log_();
  for (int start = 1; start <= 2; ++start) {
    ASSERT_NO_FATAL_FAILURE(this->start());
    const Geometry back = settledGeometry();
    EXPECT_NEAR(back.x, left.x, 1) << "start " << start;
    EXPECT_NEAR(back.y, left.y, 1) << "start " << start;
    EXPECT_NEAR(back.width, left.width, 1) << "start " << start;
    EXPECT_NEAR(back.height, left.height, 1) << "start " << start;
    ASSERT_EQ(quit(), 0) << log_();
  }
}

TEST_F(Desktop, AboutOpensAndClosesByKeyboardAndTheProgramGoesOn) {
  ASSERT_NO_FATAL_FAILURE(start());
  const auto shownAbout = [this] {
    return server_.x("xdotool search --onlyvisible --name '^About' 2>/dev/null | head -n1");
  };
  for (int i = 0; i < 2; ++i) {
    // Under a loaded window manager a key can go out before the focus has
    // come back to the main window, or a search can end on a window that
    // vanishes meanwhile: the menu keys are given again until the box shows.
    std::string about;
    for (int attempt = 0; attempt < 3 && about.empty(); ++attempt) {
      if (attempt > 0) key("Escape");  // a menu a lost key left open
      key("alt+f");
      ::usleep(300000);
      key("a");
      for (int t = 0; t < 100 && about.empty(); ++t) {
        about = shownAbout();
        if (about.empty()) ::usleep(100000);
      }
    }
    ASSERT_FALSE(about.empty()) << log_();
    ASSERT_TRUE(running()) << log_();
    server_.x("xdotool windowfocus " + about + " 2>/dev/null; xdotool key Return");
    for (int t = 0; t < 50; ++t) {
      if (server_.x("xdotool search --onlyvisible --name '^About' 2>/dev/null").empty()) break;
      ::usleep(100000);
    }
    EXPECT_TRUE(server_.x("xdotool search --onlyvisible --name '^About' 2>/dev/null").empty());
  }
  EXPECT_TRUE(running()) << log_();
  EXPECT_EQ(quit(), 0) << log_();
}

TEST_F(Desktop, ThePenPanelAndTheLineWidthListCloseWithEscapeTheSecondTimeToo) {
  ASSERT_NO_FATAL_FAILURE(start());
  // Where the pen panel shows in the main window: pen 44's cell lies over
  // the black drawing area, pen 4's is clicked.
  constexpr int kPanelX = 321, kPanelY = 182, kPenX = 47, kPenY = 174;
  const auto panelShown = [this] {
    const Geometry g = geometry();
    server_.x("import -window root " + shot_);
    const std::string colour =
        server_.x("convert " + shot_ + " -format '%[pixel:p{" + std::to_string(g.x + kPanelX) +
                  "," + std::to_string(g.y + kPanelY) + "}]' info: 2>/dev/null");
    return !colour.empty() && colour != "black" && colour != "srgb(0,0,0)";
  };
  const auto listShown = [this] {
    return !server_.x("xdotool search --onlyvisible --name '^Line width' 2>/dev/null").empty();
  };
  const auto waitFor = [](const auto& shown, bool wanted) {
    for (int t = 0; t < 100; ++t) {
      if (shown() == wanted) return true;
      ::usleep(100000);
    }
    return false;
  };
  // Set > Pen (Colour) and Thickness by its keys, until the pen panel shows.
  const auto openPenPanel = [&] {
    for (int attempt = 0; attempt < 3; ++attempt) {
      key("alt+t");
      ::usleep(300000);
      key("p");
      if (waitFor(panelShown, true)) return true;
      key("Escape");  // a menu a lost key left open
    }
    return false;
  };
  for (int round = 1; round <= 2; ++round) {
    // Escape ends the pen panel, and the command with it: no width list.
    ASSERT_TRUE(openPenPanel()) << "round " << round << log_();
    server_.x("xdotool key Escape");
    EXPECT_TRUE(waitFor(panelShown, false)) << "round " << round << ": the pen panel stayed";
    ::usleep(500000);
    EXPECT_FALSE(listShown()) << "round " << round;
    // A pen picked: the Line width list follows and Escape closes it.
    ASSERT_TRUE(openPenPanel()) << "round " << round << log_();
    server_.x("xdotool mousemove --window " + window_ + " " + std::to_string(kPenX) + " " +
              std::to_string(kPenY) + " click 1");
    ASSERT_TRUE(waitFor(listShown, true)) << "round " << round << log_();
    server_.x("xdotool key Escape");
    EXPECT_TRUE(waitFor(listShown, false)) << "round " << round << ": the list stayed";
  }
  EXPECT_TRUE(running()) << log_();
  EXPECT_EQ(quit(), 0) << log_();
}

}  // namespace
