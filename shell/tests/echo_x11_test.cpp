// The rubber line of Line > Add on a real X server: the program started on
// an X server of its own (with the window manager YV_TEST_WINDOW_MANAGER
// names, when set), Ctrl+L, the first point clicked with the server's
// pointer, the pointer moved: the screen shows the line from the point to
// the pointer, and after a second move the line there and nothing of the
// first. Runs where YV_TEST_DISPLAY says X tests may run.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "shell/tests/own_x_server.h"
#include "shell/tests/program_on_x.h"
#include "shell/tests/segment_samples.h"

namespace {
using Point = frametest::Pixel_Point;
using frametest::alongSegment;

// The screen as the server shows it, one grey level a pixel.
struct Screen {
  int width = 0, height = 0;
  std::vector<unsigned char> grey;
  bool lit(int x, int y) const {
    return x >= 0 && y >= 0 && x < width && y < height && grey[y * width + x] > 64;
  }
  bool litNear(Point p) const {
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (lit(p.x + dx, p.y + dy)) return true;
    return false;
  }
};

class EchoX11 : public xserver::ProgramOnX {
 protected:
  void start() {
    ASSERT_NO_FATAL_FAILURE(startAndFindMainWindow());
    const xserver::Geometry g = xserver::windowGeometry(server_, window_);
    origin_ = {g.x, g.y};
    // The start-up goes on a moment after the window shows.
    ::sleep(3);
  }
  // A point of the drawing area, from the main window's corner.
  Point at(int x, int y) const { return {origin_.x + x, origin_.y + y}; }
  void moveTo(Point p) const {
    server_.x("xdotool mousemove " + std::to_string(p.x) + " " + std::to_string(p.y));
  }
  void clickAt(Point p) const {
    moveTo(p);
    server_.x("xdotool click 1");
  }
  // The screen once the points along the segment show as the test wants
  // them (drawn or not), or after three seconds.
  Screen screenWhen(Point a, Point b, Point pointer, bool drawn) const {
    Screen s;
    for (int i = 0; i < 30; ++i) {
      s = screen();
      const std::vector<Point> points = alongSegment(a, b, pointer);
      int lit = 0;
      for (const Point& p : points) lit += s.litNear(p) ? 1 : 0;
      if (drawn ? lit == static_cast<int>(points.size()) : lit == 0) break;
      ::usleep(100000);
    }
    return s;
  }
  Screen screen() const {
    server_.x("import -window root " + shot_);
    Screen s;
    const std::string size = server_.x("identify -format '%w %h' " + shot_ + " 2>/dev/null");
    std::istringstream(size) >> s.width >> s.height;
    if (s.width <= 0 || s.height <= 0) return s;
    s.grey.resize(static_cast<std::size_t>(s.width) * s.height);
    const std::string command = "convert " + shot_ + " -depth 8 gray:- 2>/dev/null";
    if (FILE* p = ::popen(command.c_str(), "r")) {
      const std::size_t got = std::fread(s.grey.data(), 1, s.grey.size(), p);
      ::pclose(p);
      if (got != s.grey.size()) s.grey.assign(s.grey.size(), 0);
    }
    return s;
  }

  Point origin_;
};

int drawnAlong(const Screen& s, Point a, Point b, Point pointer) {
  int lit = 0;
  for (const Point& p : alongSegment(a, b, pointer)) lit += s.litNear(p) ? 1 : 0;
  return lit;
}

int leftAlong(const Screen& s, Point a, Point b, Point pointer) {
  int lit = 0;
  for (const Point& p : alongSegment(a, b, pointer)) lit += s.lit(p.x, p.y) ? 1 : 0;
  return lit;
}

TEST_F(EchoX11, TheRubberLineOfLineAddFollowsTheServersPointer) {
  ASSERT_NO_FATAL_FAILURE(start());
  key("ctrl+l");
  ::usleep(500000);
  const Point first = at(300, 300), band = at(700, 400), moved = at(500, 650);
  clickAt(first);
  ::usleep(300000);
  moveTo(band);
  const Screen atBand = screenWhen(first, band, band, true);
  const int all = static_cast<int>(alongSegment(first, band, band).size());
  EXPECT_EQ(drawnAlong(atBand, first, band, band), all) << "the line from the point to the pointer";
  moveTo(moved);
  const Screen atMoved = screenWhen(first, band, moved, false);
  const int allMoved = static_cast<int>(alongSegment(first, moved, moved).size());
  EXPECT_EQ(drawnAlong(atMoved, first, moved, moved), allMoved) << "the line follows the pointer";
  EXPECT_EQ(leftAlong(atMoved, first, band, moved), 0) << "nothing is left where it was";
}

}  // namespace
