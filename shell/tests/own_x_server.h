// An X server of a test's own (Xvfb on a free display), with the window
// manager YV_TEST_WINDOW_MANAGER names started on it when that is set, and
// the shell commands tests use to look at it.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "shell/tests/command_output.h"

extern char** environ;

namespace xserver {

class OwnServer {
 public:
  OwnServer() = default;
  OwnServer(const OwnServer&) = delete;
  OwnServer& operator=(const OwnServer&) = delete;
  ~OwnServer() {
    for (pid_t* p : {&manager_, &server_}) {
      if (*p > 0) {
        ::kill(*p, SIGTERM);
        ::waitpid(*p, nullptr, 0);
      }
    }
  }

  // Xvfb chooses a free display number and writes it to the pipe; the
  // window manager, if one is asked for and wanted, is running on it when
  // this returns. -noreset keeps the server from restarting, and refusing
  // connections meanwhile, each time its last client leaves: the probes
  // for the window manager come and go before the manager connects.
  void start(bool withManager) {
    const char* wm = withManager ? std::getenv("YV_TEST_WINDOW_MANAGER") : nullptr;
    startWith(wm ? wm : "");
  }
  // The same with the window manager named (none when empty).
  void startWith(const std::string& manager) {
    int fds[2];
    if (::pipe(fds) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const std::string fd = std::to_string(fds[1]);
    char* argv[] = {const_cast<char*>("Xvfb"),      const_cast<char*>("-displayfd"),
                    const_cast<char*>(fd.c_str()),  const_cast<char*>("-screen"),
                    const_cast<char*>("0"),         const_cast<char*>("1280x1024x24"),
                    const_cast<char*>("-nolisten"), const_cast<char*>("tcp"),
                    const_cast<char*>("-noreset"),  nullptr};
    if (::posix_spawnp(&server_, "Xvfb", &actions, nullptr, argv, environ) != 0) server_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    std::string number;
    char c = 0;
    while (server_ > 0 && ::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    ::close(fds[0]);
    if (number.empty()) return;
    display_ = ":" + number;
    if (!manager.empty()) startManager(manager);
  }

  const std::string& display() const { return display_; }
  bool managed() const { return manager_ > 0; }
  // A command run with DISPLAY set to this server.
  std::string x(const std::string& command) const {
    return output("export DISPLAY=" + display_ + "; " + command);
  }

 private:
  void startManager(const std::string& wm) {
    const std::string env = "DISPLAY=" + display_;
    std::vector<char*> envp;
    for (char** e = environ; *e != nullptr; ++e)
      if (std::string(*e).rfind("DISPLAY=", 0) != 0) envp.push_back(*e);
    envp.push_back(const_cast<char*>(env.c_str()));
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char* argv[] = {const_cast<char*>(wm.c_str()), const_cast<char*>("--sm-disable"), nullptr};
    if (::posix_spawnp(&manager_, wm.c_str(), &actions, nullptr, argv, envp.data()) != 0)
      manager_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    for (int i = 0; i < 100 && manager_ > 0; ++i) {
      if (x("xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null").find("window id") !=
          std::string::npos)
        return;
      ::usleep(50000);
    }
  }

  std::string display_;
  pid_t server_ = -1, manager_ = -1;
};

}  // namespace xserver
