// The rubber line of Line > Add on a real X server: the program started on
// an X server of its own (with the window manager YV_TEST_WINDOW_MANAGER
// names, when set), Ctrl+L, the first point clicked with the server's
// pointer, the pointer moved: the screen shows the line from the point to
// the pointer, and after a second move the line there and nothing of the
// first. Runs where YV_TEST_DISPLAY says X tests may run.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "shell/tests/own_x_server.h"
#include "shell/tests/program_environment.h"

namespace {
namespace fs = std::filesystem;

struct Point {
  int x = 0, y = 0;
};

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

// The points of a segment a little inside its ends, leaving out those on
// the row or column of the pointer, where the echo's crosshair runs.
std::vector<Point> alongSegment(Point a, Point b, Point pointer) {
  std::vector<Point> points;
  const int steps = std::max(std::abs(b.x - a.x), std::abs(b.y - a.y)) / 4;
  for (int i = 2; i < steps - 1; ++i) {
    const Point p{a.x + (b.x - a.x) * i / steps, a.y + (b.y - a.y) * i / steps};
    if (std::abs(p.x - pointer.x) > 2 && std::abs(p.y - pointer.y) > 2) points.push_back(p);
  }
  return points;
}

class EchoX11 : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* display = std::getenv("YV_TEST_DISPLAY");
    if (display == nullptr || *display == '\0')
      GTEST_SKIP() << "no X display for tests (YV_TEST_DISPLAY)";
    if (!fs::exists(fs::path(YV_INSTALL_DIR) / "yorvane"))
      GTEST_SKIP() << "the program is not built in " << YV_INSTALL_DIR;
    server_.start(true);
    if (server_.display().empty()) FAIL() << "Xvfb did not start a display for this test";
    std::string pattern = (fs::temp_directory_path() / "echotestXXXXXX").string();
    dir_ = ::mkdtemp(pattern.data());
    shot_ = dir_ + "/shot.png";
  }
  void TearDown() override {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
    std::error_code ec;
    if (!dir_.empty()) fs::remove_all(dir_, ec);
  }

  void start() {
    progenv::Environment env;
    progenv::environmentWith({"DISPLAY=" + server_.display(), "XDG_DATA_HOME=" + dir_ + "/home"},
                             env);
    const std::string program = std::string(YV_INSTALL_DIR) + "/yorvane";
    const std::string log = dir_ + "/run.log";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(),
                                     O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    ASSERT_EQ(::posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, env.pointers.data()),
              0);
    posix_spawn_file_actions_destroy(&actions);
    server_.x("timeout 120 xdotool search --sync --onlyvisible --name '^Yorvane' >/dev/null 2>&1");
    // The main window is the largest of the windows with the program's
    // title (the floating toolboxes carry it too).
    for (int i = 0; i < 600 && window_.empty(); ++i) {
      std::istringstream found(
          server_.x("xdotool search --onlyvisible --name '^Yorvane' 2>/dev/null"));
      int largest = 300 * 300;
      for (std::string w; std::getline(found, w);) {
        const std::string info = server_.x("xwininfo -id " + w + " 2>/dev/null");
        const int area = value(info, "Width") * value(info, "Height");
        if (area > largest) largest = area, window_ = w;
      }
      if (window_.empty()) ::usleep(100000);
    }
    ASSERT_FALSE(window_.empty()) << xserver::output("cat " + log);
    const std::string info = server_.x("xwininfo -id " + window_ + " 2>/dev/null");
    origin_ = {value(info, "Absolute upper-left X"), value(info, "Absolute upper-left Y")};
    // The start-up goes on a moment after the window shows.
    ::sleep(3);
  }
  static int value(const std::string& info, const std::string& name) {
    const auto at = info.find(name + ":");
    return at == std::string::npos ? -1 : std::atoi(info.c_str() + at + name.size() + 1);
  }
  void key(const std::string& keys) const {
    const std::string focus = server_.managed() ? "windowactivate --sync " : "windowfocus ";
    server_.x("timeout 5 xdotool " + focus + window_ +
              " 2>/dev/null; xdotool key --clearmodifiers " + keys);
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

  xserver::OwnServer server_;
  std::string dir_, shot_, window_;
  Point origin_;
  pid_t pid_ = -1;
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
