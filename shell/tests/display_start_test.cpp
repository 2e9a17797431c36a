// Starting the program where no display can be used: it says so on standard
// error, naming DISPLAY, ends with a non-zero code and writes nothing; it
// keeps its windows in memory only when YV_HEADLESS=1 asks for that.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "shell/tests/program_environment.h"

namespace {
namespace fs = std::filesystem;

// The exit code is set only by a normal exit, so it also stays -1 when the program cannot be
// spawned or a signal ends it.
struct Start {
  int exitCode = -1;  // -1: still running when it was stopped
  std::string errors;
};

// Runs the installed program with the environment's DISPLAY and YV_HEADLESS
// replaced, for at most `seconds`.
Start runProgram(const char* display, const char* headless, const fs::path& home, int seconds) {
  std::vector<std::string> settings{"XDG_DATA_HOME=" + home.string()};
  // A null pointer adds no entry, while an empty string adds "DISPLAY=", which keeps the unset and
  // the empty case apart.
  if (display) settings.push_back(std::string("DISPLAY=") + display);
  if (headless) settings.push_back(std::string("YV_HEADLESS=") + headless);
  progenv::Environment env;
  progenv::environmentWith(settings, env);
  const std::string program = std::string(YV_INSTALL_DIR) + "/yorvane";
  // The log lies beside the home folder, not in it, so writing it creates nothing under the home
  // that the test later looks at.
  const std::string log = (home.parent_path() / "stderr.txt").string();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  // argv points into the program string, which must live until the spawn call returns; the null
  // ends the list.
  char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
  pid_t pid = -1;
  Start s;
  if (::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, env.pointers.data()) != 0)
    return s;
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  pid_t ended = 0;
  // Each poll that finds the program running waits 50 ms, so 20 polls make a second: 3 seconds
  // allow 60 polls. An earlier exit ends the loop at once.
  for (int i = 0; i < seconds * 20 && ended == 0; ++i) {
    ended = ::waitpid(pid, &status, WNOHANG);
    if (ended == 0) ::usleep(50000);
  }
  // The second wait blocks until the killed program is reaped, so nothing more is written to the
  // log before it is read.
  if (ended == 0) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
  } else if (WIFEXITED(status)) {
    s.exitCode = WEXITSTATUS(status);
  }
  std::ifstream in(log);
  std::stringstream text;
  text << in.rdbuf();
  s.errors = text.str();
  return s;
}

struct Case {
  const char* name;
  const char* display;   // nullptr: not set
  const char* headless;  // nullptr: not set
  bool refused;          // ends at once with the display message
  const char* named;     // what the message names
};

const Case kCases[] = {
    {"no DISPLAY", nullptr, nullptr, true, "DISPLAY is not set"},
    {"empty DISPLAY", "", nullptr, true, "DISPLAY is not set"},
    {"DISPLAY with no server", ":987", nullptr, true, "DISPLAY=\":987\""},
    {"DISPLAY that is no display name", "not a display", nullptr, true,
     "DISPLAY=\"not a display\""},
    {"headless asked for", ":987", "1", false, ""},
};

class DisplayStart : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    if (!fs::exists(fs::path(YV_INSTALL_DIR) / "yorvane"))
      GTEST_SKIP() << "the program is not built in " << YV_INSTALL_DIR;
    std::string pattern = (fs::temp_directory_path() / "displaystartXXXXXX").string();
    // mkdtemp replaces the six X's in place, so it needs a writable string.
    dir_ = ::mkdtemp(pattern.data());
  }
  void TearDown() override {
    std::error_code ec;
    // The path is still empty when SetUp skipped the test, as TearDown runs even then. The error
    // code keeps a failed removal from throwing.
    if (!dir_.empty()) fs::remove_all(dir_, ec);
  }
  fs::path dir_;
};

TEST_P(DisplayStart, SaysWhyOrRunsHeadlessOnlyWhenAsked) {
  const Case& c = GetParam();
  const fs::path home = dir_ / "home";
  // 20 seconds is only an upper limit for a refusal, but a headless program that keeps running
  // uses its full 3 seconds and is then stopped with code -1, which passes the check against 2.
  const Start s = runProgram(c.display, c.headless, home, c.refused ? 20 : 3);
  if (c.refused) {
    EXPECT_EQ(s.exitCode, 2) << s.errors;
    EXPECT_NE(s.errors.find(c.named), std::string::npos) << s.errors;
    EXPECT_NE(s.errors.find("yorvane: "), std::string::npos) << s.errors;
    EXPECT_FALSE(fs::exists(home / "yorvane")) << "the work folder was made";
  } else {
    EXPECT_NE(s.exitCode, 2) << s.errors;
    EXPECT_EQ(s.errors.find("DISPLAY"), std::string::npos) << s.errors;
  }
}

INSTANTIATE_TEST_SUITE_P(Starts, DisplayStart, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& i) {
                           std::string n = i.param.name;
                           // GoogleTest takes only letters, digits and underscores here, so "no
                           // DISPLAY" becomes "no_DISPLAY". Case names must still differ after
                           // this.
                           for (char& ch : n)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return n;
                         });

}  // namespace
