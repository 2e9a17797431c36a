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
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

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
  bool post(int message, pl::WParam wp = 0, pl::LParam lp = 0) {
    return pl::ipc::postToProcess(pid_, "YVEMainWindowClass", ids_[message], wp, lp);
  }
  // Handles what reaches this process's windows until the condition holds
  // (at most 30 s).
  template <typename Condition>
  bool pumpUntil(Condition done) {
    for (int i = 0; i < 3000; ++i) {
      pl::Message m;
      while (pl::peekMessage(m)) pl::dispatchMessage(m);
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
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

// The main program's window: the editor's requests, each with the process
// that posted it.
struct Request {
  std::uint32_t message;
  int sender;
};
std::vector<Request> g_requests;
pl::LResult mainProgramProc(pl::Window w, std::uint32_t message, pl::WParam wp, pl::LParam lp) {
  if (message >= 0xC000) {
    g_requests.push_back({message, pl::ipc::takeSender(w, message, wp, lp)});
    return 0;
  }
  return pl::defaultWindowProc(w, message, wp, lp);
}

std::string fileText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A scripted editor types two lines, gives them a border through Spacing
// and Border and sends them with Insert into Yorvane: the main program gets
// Send Text from the editor's process and finds the block in the output
// file; the Group Information it answers is written down, value by value.
TEST_F(EditorProgramOnTheBus, AScriptedSendTextReachesTheMainProgram) {
  becomeMainProgram();
  g_requests.clear();
  pl::WindowClass wc;
  wc.name = "MainProgramTestWindow";
  wc.proc = mainProgramProc;
  ASSERT_TRUE(pl::registerClass(wc));
  pl::CreateParams cp;
  cp.className = wc.name;
  ASSERT_NE(pl::createWindow(cp), pl::kNoWindow);
  const std::string text = folder_ + "/text.txt", record = folder_ + "/record.txt";
  std::ofstream(text) << "Two lines\nin a border\n";
  ::setenv("YVE_TEST_TEXT", text.c_str(), 1);
  ::setenv("YVE_TEST_COMMANDS",
           "answer:{TAB}{TAB}{TAB}{TAB}{TAB}{TAB}{TAB}{TAB}{TAB}{TAB}{DOWN}{ENTER};"
           "Spacing and Border...;Insert into Yorvane",
           1);
  ::setenv("YVE_TEST_RECORD", record.c_str(), 1);
  startEditor();
  for (const char* name : {"YVE_TEST_TEXT", "YVE_TEST_COMMANDS", "YVE_TEST_RECORD"})
    ::unsetenv(name);

  ASSERT_TRUE(pumpUntil([] { return !g_requests.empty(); })) << "no Send Text came";
  EXPECT_EQ(g_requests.front().message, ids_[1]);
  EXPECT_EQ(g_requests.front().sender, pid_);
  const yve::ExchangeRecord sent = yve::test::record_in(settings_.output_path);
  ASSERT_TRUE(sent.valid);
  EXPECT_EQ(sent.border, 1);
  ASSERT_EQ(sent.lines.size(), 2u);
  EXPECT_EQ(sent.lines[0].text, "Two lines");
  EXPECT_EQ(sent.lines[1].text, "in a border");

  // Group 7 at (12.5, -3.25, 0), scale 2, on layer 4.
  std::uint32_t slots[10] = {7};
  const double doubles[4] = {12.5, -3.25, 0.0, 2.0};
  for (int i = 0; i < 4; ++i) {
    std::uint64_t bits;
    std::memcpy(&bits, &doubles[i], sizeof bits);
    slots[1 + 2 * i] = static_cast<std::uint32_t>(bits);
    slots[2 + 2 * i] = static_cast<std::uint32_t>(bits >> 32);
  }
  slots[9] = 4;
  for (int slot = 0; slot < 10; ++slot)
    ASSERT_TRUE(post(7, slot == 9 ? 0x10009 : slot, static_cast<pl::LParam>(slots[slot])));
  ASSERT_TRUE(pumpUntil([&] { return fileText(record).find("done") != std::string::npos; }))
      << fileText(record);
  std::string expected = "typed text\nanswer armed\nchose 1302\nchose 1401\n";
  expected += "group_information slots";
  for (std::uint32_t v : slots) expected += " " + std::to_string(v);
  expected += " layer_present 1\n";
  expected +=
      "group_information group 7 x 12.500000 y -3.250000 z 0.000000 scale 2.000000 layer 4\n"
      "done\n";
  EXPECT_EQ(fileText(record), expected);
  ASSERT_TRUE(post(3));  // Exit
  EXPECT_EQ(waitExit(), 0);
}

}  // namespace
