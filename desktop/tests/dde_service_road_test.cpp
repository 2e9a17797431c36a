// The DDE service "Yorvane" on a desktop: the program opens NAMED.DTA (its
// points PUMP and VALVE, saved by the program in a run test) from the File
// menu, and yvdde, run as a user runs it beside the program, pokes and
// reads back a description, watches it with an advise, adds four named
// points, a box between them and a redraw (the drawing area against its
// reference picture), and Edit > Undo takes the last change back. While
// Line > Add waits for a point, a poke is answered busy.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "desktop/tests/desktop_fixture.h"

extern char** environ;

namespace desktop {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

struct Client_Run {
  int status = -1;
  std::string output;
};

class Dde_Service_Road : public Desktop_Test {
 protected:
  // The program and yvdde meet on a bus folder of the test's own.
  void beforeStart(const std::string& workFolder) override {
    bus_ = workFolder + "/bus";
    fs::create_directories(bus_);
    fs::permissions(bus_, fs::perms::owner_all);
    ::setenv("YV_BUS_DIR", bus_.c_str(), 1);
  }
  void TearDown() override {
    if (advise_ > 0) {
      ::kill(advise_, SIGTERM);
      ::waitpid(advise_, nullptr, 0);
    }
    Desktop_Test::TearDown();
    ::unsetenv("YV_BUS_DIR");
  }
  // Starts yvdde with the words, its output into the file.
  pid_t start(const std::vector<std::string>& args, const std::string& output) {
    const std::string program = std::string(YV_INSTALL_DIR) + "/yvdde";
    std::vector<std::string> words{program};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    pid_t pid = -1;
    if (::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) != 0)
      pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
  }
  // Runs yvdde to its end (the program answers meanwhile on its own).
  Client_Run yvdde(const std::vector<std::string>& args) {
    const std::string output = bus_ + "/../yvdde.out";
    Client_Run r;
    const pid_t pid = start(args, output);
    if (pid <= 0) return r;
    int status = 0;
    for (int k = 0; k < 300 && ::waitpid(pid, &status, WNOHANG) == 0; ++k)
      std::this_thread::sleep_for(100ms);
    if (::waitpid(pid, &status, WNOHANG) == 0) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
    }
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.output = fileText(output);
    session().settle();
    return r;
  }
  std::string bus_;
  pid_t advise_ = -1;
};

TEST_F(Dde_Service_Road, AnotherProgramPokesWatchesAndDrawsNamedPoints) {
  Desktop_Session& s = session();
  ASSERT_NO_FATAL_FAILURE(openStoreDrawing("NAMED.DTA"));

  Client_Run r = yvdde({"System", "request", "Topics"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.output, "PUMP\tVALVE\n");
  EXPECT_EQ(yvdde({"PUMP", "poke", "DESCRPTN", "Main pump"}).status, 0);
  r = yvdde({"PUMP", "request", "DESCRPTN"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.output, "Main pump\n");

  // A running advise prints the next poke.
  const std::string watched = bus_ + "/../advise.out";
  advise_ = start({"PUMP", "advise", "DESCRPTN"}, watched);
  ASSERT_GT(advise_, 0);
  std::this_thread::sleep_for(500ms);
  EXPECT_EQ(yvdde({"PUMP", "poke", "DESCRPTN", "Spare pump"}).status, 0);
  EXPECT_TRUE(s.waitUntil([&] { return fileText(watched) == "Spare pump\n"; }, 10s))
      << fileText(watched);

  for (const char* command :
       {"[point_add(\"NEW\", 50, 35, 0)]", "[point_add(\"B\", 110, 35, 0)]",
        "[point_add(\"C\", 110, 75, 0)]", "[point_add(\"D\", 50, 75, 0)]",
        "[box_add(\"NEW\",\"B\",\"C\",\"D\")]", "[point_move(\"C\",116,80,0)]", "[redraw]"})
    EXPECT_EQ(yvdde({"command", "execute", command}).status, 0) << command;
  EXPECT_EQ(yvdde({"command", "execute", "[point_add(\"BAD, 1, 2, 3)]"}).status, 1);
  ASSERT_NO_FATAL_FAILURE(expectAnswering("the commands from yvdde"));
  EXPECT_EQ(differenceFromGolden(s, s.drawingArea(), "dde_service_road.png"), "");

  // Edit > Undo takes the move back: C is where it was added.
  choose("Edit > Undo");
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Edit > Undo"));
  EXPECT_EQ(yvdde({"command", "execute", "[point_move(\"C\",110,75,0)]"}).status, 0);

  // While Line > Add waits for its first point, a poke waits too.
  choose("Line > Add");
  r = yvdde({"PUMP", "poke", "DESCRPTN", "Changed"});
  EXPECT_EQ(r.status, 2);
  endCommand();
  ASSERT_NO_FATAL_FAILURE(expectAnswering("Line > Add"));
  r = yvdde({"PUMP", "request", "DESCRPTN"});
  EXPECT_EQ(r.output, "Spare pump\n");
}

}  // namespace
}  // namespace desktop
