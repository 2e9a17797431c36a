#pragma once
// The installed program on an X server of a test's own: started with a data
// folder of its own and its output in a log, and its main window found and
// measured as the server has it; and the fixture of the tests that run it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "shell/tests/own_x_server.h"
#include "shell/tests/program_environment.h"

namespace xserver {

struct Geometry {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const Geometry&) const = default;
};

// Starts YV_INSTALL_DIR/yorvane on the server, its data folder and run.log in
// dir; false when it could not be started.
inline bool startProgram(const OwnServer& server, const std::string& dir, pid_t& pid) {
  progenv::Environment env;
  progenv::environmentWith({"DISPLAY=" + server.display(), "XDG_DATA_HOME=" + dir + "/home"}, env);
  pid = progenv::startProgram(env, dir + "/run.log");
  return pid > 0;
}

// A window as the server has it (xdotool's geometry allows for a window
// manager's frame; this is what the window itself shows).
inline Geometry windowGeometry(const OwnServer& server, const std::string& window) {
  const std::string info = server.x("xwininfo -id " + window + " 2>/dev/null");
  auto value = [&](const std::string& name) {
    const auto at = info.find(name + ":");
    return at == std::string::npos ? -1 : std::atoi(info.c_str() + at + name.size() + 1);
  };
  return {value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"),
          value("Height")};
}

// The program's main window: the largest of the shown windows with its title
// (the floating toolboxes carry it too), once it is larger than 300 x 300;
// empty until then.
inline std::string mainProgramWindow(const OwnServer& server) {
  std::string main;
  int largest = 300 * 300;
  std::istringstream found(server.x("xdotool search --onlyvisible --name '^Yorvane' 2>/dev/null"));
  for (std::string w; std::getline(found, w);) {
    const Geometry g = windowGeometry(server, w);
    if (g.width * g.height > largest) {
      largest = g.width * g.height;
      main = w;
    }
  }
  return main;
}

// The program on an X server of the test's own, with the window manager
// YV_TEST_WINDOW_MANAGER names when that is set. Skipped where
// YV_TEST_DISPLAY says no X tests may run or the program is not built; the
// program is ended and its folder removed after the test.
class ProgramOnX : public ::testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    const char* display = std::getenv("YV_TEST_DISPLAY");
    if (display == nullptr || *display == '\0')
      GTEST_SKIP() << "no X display for tests (YV_TEST_DISPLAY)";
    if (!fs::exists(fs::path(YV_INSTALL_DIR) / "yorvane"))
      GTEST_SKIP() << "the program is not built in " << YV_INSTALL_DIR;
    server_.start(true);
    if (server_.display().empty()) FAIL() << "Xvfb did not start a display for this test";
    std::string pattern = (fs::temp_directory_path() / "programtestXXXXXX").string();
    dir_ = ::mkdtemp(pattern.data());
    shot_ = dir_ + "/shot.png";
  }
  void TearDown() override {
    stop();
    std::error_code ec;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
  }
  // Starts the program and waits until its main window shows.
  void startAndFindMainWindow() {
    ASSERT_TRUE(startProgram(server_, dir_, pid_));
    server_.x("timeout 120 xdotool search --sync --onlyvisible --name '^Yorvane' >/dev/null 2>&1");
    window_.clear();
    for (int i = 0; i < 600 && window_.empty(); ++i) {
      window_ = mainProgramWindow(server_);
      if (window_.empty()) ::usleep(100000);
    }
    ASSERT_FALSE(window_.empty()) << log_();
  }
  void stop() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }
  // Keys to the main window: a window manager is asked to activate it (it
  // takes Alt+F4 for the active one itself); a bare server is told the focus.
  void key(const std::string& keys) const {
    const std::string focus = server_.managed() ? "windowactivate --sync " : "windowfocus ";
    server_.x("timeout 5 xdotool " + focus + window_ +
              " 2>/dev/null; xdotool key --clearmodifiers " + keys);
  }
  std::string log_() const { return output("cat " + dir_ + "/run.log"); }

  OwnServer server_;
  std::string dir_, shot_, window_;
  pid_t pid_ = -1;
};

}  // namespace xserver
