// Draw > All on a desktop: on an X server of its own (with the window
// manager YV_TEST_WINDOW_MANAGER names when that is set), two lines are
// drawn with Line > Add by clicks in the drawing area, then Draw > All is
// chosen by its menu keys; the lines are shown before and after, and the
// program goes on.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "shell/tests/own_x_server.h"
#include "shell/tests/program_on_x.h"

namespace {

using xserver::Geometry;

class DrawAllOnX : public xserver::ProgramOnX {
 protected:
  void start() {
    ASSERT_NO_FATAL_FAILURE(startAndFindMainWindow());
    ::sleep(4);  // the start-up's timers place the window and draw the bars
    g_ = xserver::windowGeometry(server_, window_);
  }
  bool running() const { return pid_ > 0 && ::waitpid(pid_, nullptr, WNOHANG) == 0; }
  // A point of the main window at fractions of its size.
  int atX(double f) const { return static_cast<int>(f * g_.width); }
  int atY(double f) const { return static_cast<int>(f * g_.height); }
  void click(double fx, double fy, int button) const {
    server_.x("xdotool mousemove --window " + window_ + " " + std::to_string(atX(fx)) + " " +
              std::to_string(atY(fy)) + " click " + std::to_string(button));
    ::usleep(400000);
  }
  // Whether the band of five rows around fy, between fx0 and fx1, shows
  // anything but the black drawing area.
  bool lit(double fx0, double fx1, double fy) const {
    server_.x("import -window root " + shot_);
    const std::string mean =
        server_.x("convert " + shot_ + " -crop " + std::to_string(atX(fx1) - atX(fx0)) + "x5+" +
                  std::to_string(g_.x + atX(fx0)) + "+" + std::to_string(g_.y + atY(fy) - 2) +
                  " +repage -format '%[fx:mean]' info: 2>/dev/null");
    return !mean.empty() && std::atof(mean.c_str()) > 0.0;
  }
  Geometry g_;
};

TEST_F(DrawAllOnX, LinesDrawnByClicksAreShownAgainByDrawAll) {
  ASSERT_NO_FATAL_FAILURE(start());
  ASSERT_FALSE(lit(0.45, 0.65, 0.35)) << "the drawing area starts empty";
  key("ctrl+l");
  ::usleep(800000);
  click(0.4, 0.35, 1);
  click(0.7, 0.35, 1);
  click(0.7, 0.55, 1);
  click(0.6, 0.6, 3);  // ends the chain
  click(0.6, 0.6, 3);  // ends the command
  bool shown = false;
  for (int i = 0; i < 30 && !shown; ++i) {
    shown = lit(0.45, 0.65, 0.35);
    if (!shown) ::usleep(200000);
  }
  ASSERT_TRUE(shown) << "the first line is drawn" << log_();
  key("alt+w");
  ::usleep(400000);
  key("a");
  ::sleep(2);
  EXPECT_TRUE(lit(0.45, 0.65, 0.35)) << "Draw > All shows the first line" << log_();
  EXPECT_TRUE(lit(0.68, 0.72, 0.45)) << "and the second" << log_();
  EXPECT_TRUE(running()) << log_();  // ended by the fixture: the drawing is not saved
}

}  // namespace
