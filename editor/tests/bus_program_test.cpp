// The real editor program and this test as its main program, over the
// user's message bus: the test writes the start-up and output files, starts
// yve headless, posts Read Output and then Exit, and finds the text it sent
// in the backup file the editor leaves.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "editor/tests/record_files.h"
#include "editor_exchange/exchange_record.h"
#include "editor_exchange/startup_record.h"
#include "platform/ipc/bus.h"
#include "platform/window/test.h"
#include "platform/window/window.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

const char* const kNames[8] = {"Yorvane Editor Pickup Symbols", "Yorvane Editor Send Text",
                               "Yorvane Editor Read Output",    "Yorvane Editor Exit",
                               "Yorvane Editor Get Text",       "Yorvane Editor Define Box",
                               "Yorvane Editor Change Group",   "Yorvane Editor Group Information"};

class EditorProgramOnTheBus : public ::testing::Test {
 protected:
  void SetUp() override {
    pl::test::reset();
    char pattern[] = "/tmp/yve-bus-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    folder_ = pattern;
    ::setenv("YV_BUS_DIR", folder_.c_str(), 1);
  }
  void TearDown() override {
    if (pid_ > 0 && ::waitpid(pid_, nullptr, WNOHANG) == 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    pl::test::reset();
    ::unsetenv("YV_BUS_DIR");
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  // The exit status of the editor, or -1 when it has not ended in 60 s.
  int waitExit() {
    for (int i = 0; i < 6000; ++i) {
      int status = 0;
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return -1;
  }
  // The main program's side: on the bus with the eight names registered,
  // start-up settings naming files of the test's folder, written.
  void becomeMainProgram() {
    ASSERT_TRUE(pl::ipc::openEndpoint());
    for (int i = 0; i < 8; ++i) ids_[i] = pl::registerWindowMessage(kNames[i]);
    settings_.output_path = folder_ + "/yveout.yeo";
    settings_.backup_path = folder_ + "/yveback.yeb";
    settings_.segment_limit = 128;
    settings_.message_names.assign(std::begin(kNames), std::end(kNames));
    settings_.palette = {0x0000FF, 0x00FF00};
    startup_ = folder_ + "/yvein.yei";
    std::FILE* f = std::fopen(startup_.c_str(), "wb");
    yve::write_startup_record(f, settings_);
    std::fclose(f);
  }
  // Starts yve headless on the start-up file and waits until its main window
  // is on the bus.
  void startEditor() {
    ::setenv("YV_HEADLESS", "1", 1);
    char* argv[] = {const_cast<char*>(YVE_PROGRAM), const_cast<char*>(startup_.c_str()), nullptr};
    ASSERT_EQ(::posix_spawn(&pid_, YVE_PROGRAM, nullptr, nullptr, argv, environ), 0);
    bool ready = false;
    for (int i = 0; i < 6000 && !ready; ++i) {
      ready = pl::ipc::windowOnBus(pid_, "YVEMainWindowClass");
      if (!ready) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(ready) << "the editor did not join the bus";
  }
  bool post(int message) {
    return pl::ipc::postToProcess(pid_, "YVEMainWindowClass", ids_[message], 0, 0);
  }
  std::string folder_;
  pid_t pid_ = 0;
  std::uint32_t ids_[8] = {};
  yve::StartupSettings settings_;
  std::string startup_;
};

TEST_F(EditorProgramOnTheBus, ReadOutputThenExitLeavesTheTextInTheBackup) {
  becomeMainProgram();
  yve::ExchangeRecord sent;
  sent.valid = true;
  sent.box_width = 120;
  sent.box_height = 40;
  for (const char* text : {"Hello from the drawing", "a second paragraph"}) {
    yve::ExchangeLine line;
    line.text = text;
    line.line_number = static_cast<int>(sent.lines.size());
    line.last_in_paragraph = 1;
    sent.lines.push_back(line);
  }
  yve::test::write_record(settings_.output_path, sent);
  startEditor();
  ASSERT_TRUE(post(2));  // Read Output
  ASSERT_TRUE(post(3));  // Exit
  EXPECT_EQ(waitExit(), 0);

  const yve::ExchangeRecord backup = yve::test::record_in(settings_.backup_path);
  ASSERT_TRUE(backup.valid);
  EXPECT_EQ(backup.box_width, 120);
  ASSERT_EQ(backup.lines.size(), 2u);
  EXPECT_EQ(backup.lines[0].text, "Hello from the drawing");
  EXPECT_EQ(backup.lines[1].text, "a second paragraph");
  EXPECT_EQ(backup.lines[1].line_number, 1);
}

// Messages from a process that did not start the editor are not taken: a
// stranger's Exit leaves the editor running until its own main program
// says so.
TEST_F(EditorProgramOnTheBus, AStrangersExitIsIgnored) {
  becomeMainProgram();
  startEditor();
  // A second process of this user, not the editor's parent, posts Exit.
  const pid_t stranger = ::fork();
  if (stranger == 0) ::_exit(post(3) ? 0 : 1);
  int status = 0;
  ::waitpid(stranger, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(::waitpid(pid_, nullptr, WNOHANG), 0) << "the editor still runs";
  EXPECT_FALSE(fs::exists(settings_.backup_path));
  ASSERT_TRUE(post(3));
  EXPECT_EQ(waitExit(), 0);
  EXPECT_TRUE(fs::exists(settings_.backup_path));
}

}  // namespace
