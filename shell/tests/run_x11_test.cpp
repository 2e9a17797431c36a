// The newcomer's way in, on a real X server: scripts/run starts the program,
// its main window shows the layout, and the Exit command (Alt+F4) ends it
// with exit code 0. Runs where YV_TEST_DISPLAY says X tests may run, on an
// X server of its own: other tests' windows on a shared display would cover
// the picture and take the keyboard focus from the program.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "shell/tests/own_x_server.h"

extern char** environ;

namespace {
namespace fs = std::filesystem;
using xserver::output;

class RunScript : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* display = std::getenv("YV_TEST_DISPLAY");
    if (display == nullptr || *display == '\0')
      GTEST_SKIP() << "no X display for tests (YV_TEST_DISPLAY)";
    server_.start(false);  // the picture's places are those of a bare server
    display_ = server_.display();
    if (display_.empty()) FAIL() << "Xvfb did not start a display for this test";
    std::string pattern = (fs::temp_directory_path() / "runtestXXXXXX").string();
    dir_ = ::mkdtemp(pattern.data());
  }
  void TearDown() override {
    // A failed check says what the program wrote (a sanitizer report, a
    // start-up message) and where its last picture is.
    if (HasFailure() && !dir_.empty()) {
      std::printf("screenshot: %s\nprogram output:\n%s\n", shot_.c_str(),
                  output("tail -n 80 " + dir_ + "/run.log").c_str());
    }
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
    std::error_code ec;
    if (!dir_.empty()) fs::remove_all(dir_, ec);
  }
  std::string x(const std::string& command) const {
    return output("DISPLAY=" + display_ + " " + command);
  }
  std::string pixel(int px, int py) const {
    return x("convert " + shot_ + " -format '%[pixel:p{" + std::to_string(px) + "," +
             std::to_string(py) + "}]' info: 2>/dev/null");
  }
  // The rightmost x of row py, left of x = to - 1, whose colour is not the
  // colour at x = to - 1 (-1 when the row has that colour throughout).
  int rightmostInk(int py, int to) const {
    const std::string row = x("convert " + shot_ + " -crop " + std::to_string(to) + "x1+0+" +
                              std::to_string(py) + " +repage txt:- 2>/dev/null");
    std::vector<std::pair<int, std::string>> pixels;  // x and "#RRGGBB"
    std::size_t at = row.find('\n');
    while (at != std::string::npos) {
      const std::size_t next = row.find('\n', at + 1);
      const std::string line =
          row.substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1);
      at = next;
      const std::size_t comma = line.find(','), hash = line.find('#');
      if (comma == std::string::npos || hash == std::string::npos || line[0] == '#') continue;
      pixels.emplace_back(std::stoi(line.substr(0, comma)),
                          line.substr(hash, line.find(' ', hash) - hash));
    }
    if (pixels.empty()) return -1;
    const std::string face = pixels.back().second;
    int last = -1;
    for (const auto& p : pixels)
      if (p.second != face) last = p.first;
    return last;
  }

  xserver::OwnServer server_;
  std::string display_, dir_, shot_;
  pid_t pid_ = -1;
};

TEST_F(RunScript, StartsTheProgramInAWindowAndExitEndsItWithCodeZero) {
  // The build configuration of this test is the one scripts/run builds.
  const std::string config = fs::path(YV_INSTALL_DIR).parent_path().filename().string();
  std::vector<std::string> env;
  const auto replaced = [](const std::string& v) {
    for (const char* name : {"DISPLAY=", "YV_HEADLESS=", "YV_INSTALL_DIR=", "XDG_DATA_HOME="}) {
      if (v.rfind(name, 0) == 0) return true;
    }
    return false;
  };
  for (char** e = environ; *e != nullptr; ++e) {
    if (!replaced(*e)) env.emplace_back(*e);
  }
  env.push_back("DISPLAY=" + display_);
  env.push_back("XDG_DATA_HOME=" + dir_ + "/home");
  env.push_back("YV_RUN_CONFIG=" + config);
  env.push_back("YV_JOBS=1");
  std::vector<char*> envp;
  for (auto& v : env) envp.push_back(v.data());
  envp.push_back(nullptr);
  const std::string script = std::string(YV_SOURCE_DIR) + "/scripts/run";
  const std::string log = dir_ + "/run.log";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  char* argv[] = {const_cast<char*>(script.c_str()), nullptr};
  ASSERT_EQ(::posix_spawn(&pid_, script.c_str(), &actions, nullptr, argv, envp.data()), 0);
  posix_spawn_file_actions_destroy(&actions);

  // The main window comes up with the program's title. The search is asked
  // again each second: a window that goes while xdotool looks at it (the
  // program makes and ends windows as it starts) ends that xdotool early.
  std::string window;
  for (int second = 0; second < 300 && window.empty(); ++second) {
    if (second > 0) ::sleep(1);
    window = x("xdotool search --onlyvisible --name '^Yorvane' 2>/dev/null | head -n1");
  }
  ASSERT_FALSE(window.empty()) << "no main window";
  const std::string geometry = x("xdotool getwindowgeometry --shell " + window);
  ASSERT_NE(geometry.find("WIDTH="), std::string::npos) << geometry;
  x("xdotool mousemove --sync 600 500");

  // The start-up goes on after the window shows (slowly in a sanitizer
  // build, and the bars are not always painted in the same order): pictures
  // are taken until the whole layout shows, then it is checked.
  shot_ = std::string(YV_INSTALL_DIR) + "/../x11_main_window.png";
  // Status line 1's own face shows right of its toolbox; the toolbox reaches
  // past the fields and pickers.
  constexpr int kFaceX = 1200, kToolboxRightOf = 700;
  // The bars share their colour; the drawing area between them is another.
  // The window fills the 1280 x 1024 screen: status line 1 below the menu
  // bar, the side toolbar at the left, status line 2 at the bottom (its
  // fields fill it). The side toolbar's docked buttons fill its top, its own
  // face shows below them.
  std::string statusLine1, sideToolbar, statusLine2, drawing;
  const auto layoutShown = [&] {
    if (!fs::exists(shot_)) return false;
    statusLine1 = pixel(kFaceX, 55);
    sideToolbar = pixel(15, 700);
    statusLine2 = pixel(300, 1010);
    drawing = pixel(600, 400);
    return statusLine1 == sideToolbar && statusLine2 != drawing && statusLine1 != drawing &&
           pixel(15, 300) != sideToolbar && pixel(12, 55) != statusLine1 &&
           rightmostInk(55, kFaceX) > kToolboxRightOf;
  };
  bool shown = false;
  for (int second = 0; second < 300 && !shown; ++second) {
    if (second > 0) ::sleep(1);
    int early = 0;
    if (::waitpid(pid_, &early, WNOHANG) == pid_) {
      pid_ = -1;
      FAIL() << "the program ended before its layout showed (status " << early << ")";
    }
    x("import -window root " + shot_);
    shown = layoutShown();
  }
  ASSERT_TRUE(fs::exists(shot_));
  EXPECT_TRUE(shown) << "the layout did not show whole";
  EXPECT_EQ(statusLine1, sideToolbar);
  EXPECT_NE(statusLine2, drawing);
  EXPECT_NE(statusLine1, drawing);
  EXPECT_NE(pixel(15, 300), sideToolbar);  // a docked side toolbar button
  EXPECT_NE(pixel(12, 55), statusLine1);   // status line 1's X field
  // The menu toolbar's docked buttons stand after the fields and pickers.
  EXPECT_GT(rightmostInk(55, kFaceX), kToolboxRightOf);

  // File > Exit by its key. A key pressed before the command loop waits for
  // input can be taken by the start-up; it is pressed again then.
  int status = 0;
  pid_t ended = 0;
  for (int i = 0; i < 1200 && ended == 0; ++i) {
    if (i % 200 == 0) x("xdotool key --clearmodifiers alt+F4");
    ended = ::waitpid(pid_, &status, WNOHANG);
    if (ended == 0) ::usleep(100000);
  }
  ASSERT_EQ(ended, pid_) << "still running after Alt+F4";
  pid_ = -1;
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
}
}  // namespace
