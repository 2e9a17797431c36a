// System commands and outside program modules started from argument
// vectors: their working folders, the waits (the windows repaint meanwhile,
// input is dropped), the refusals and the boxes of a command that cannot
// start. The programs are small scripts of the test folder.
#include "bridge/system_commands.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "base/directories.h"
#include "base/program_wait.h"
#include "base/tests/outside_program_fixture.h"
#include "output/print_view.h"
#include "platform/files.h"
#include "platform/window/test.h"
#include "platform/window/window.h"

namespace {

class SystemCommands : public basetest::OutsideProgramTest {
 protected:
  void SetUp() override {
    OutsideProgramTest::SetUp();
    program("where", "pwd > " + path("where.txt") + "\n");
    program("commandtool", "pwd > " + path("where.txt") + "\n");
    program("args", "for a; do echo \"$a\"; done > " + path("args.txt") + "\n");
    program("slow", "sleep 0.3\ntouch " + path("slow.done") + "\n");
  }
  void TearDown() override {
    Print_View_Common.printerOutput = 0;
    pl::setDriveRoot('T', "");
    OutsideProgramTest::TearDown();
  }
  static std::string workFolder() {
    std::string folder = pl::nativePath(yv::workDir());
    if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
  }
  std::string run(const std::string& line, int mode, int& status) {
    Execute_system_command(line.c_str(), mode, status);
    return awaitFile("where.txt");
  }
};

TEST_F(SystemCommands, TheProgramsFolderIsItsWorkingFolder) {
  pl::setDriveRoot('T', root());
  const std::string before = std::filesystem::current_path();
  struct Case {
    std::string line, folder;
  } cases[] = {
      {path("bin/where") + " -a", path("bin")}, {"\"" + path("bin/where") + "\"", path("bin")},
      {"T:\\BIN\\where -a", path("bin")},       {"where", before},
      {"commandtool /c x", workFolder()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::filesystem::remove(path("where.txt"));
    int status = 9;
    EXPECT_EQ(run(c.line, 0, status), c.folder + "\n");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(std::filesystem::current_path(), before) << "this program's folder stays";
  }
}

TEST_F(SystemCommands, TheWordsAreArgumentsNeverAShellLine) {
  int status = 9;
  Execute_system_command("args \"two words\" ; touch hacked $HOME", 0, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(read("args.txt"), "two words\n;\ntouch\nhacked\n$HOME\n");
  EXPECT_FALSE(exists("hacked"));
}

TEST_F(SystemCommands, WhileOutputGoesToThePrinterNothingRuns) {
  Print_View_Common.printerOutput = 1;
  int status = 9;
  Execute_system_command("where", 0, status);
  EXPECT_EQ(status, 0);
  pl::sleepMillis(50);
  EXPECT_FALSE(exists("where.txt"));
}

TEST_F(SystemCommands, ACommandThatCannotStartShowsWhy) {
  write("bin/notrunnable", "data");
  ::chmod(path("bin/notrunnable").c_str(), 0644);
  struct Case {
    std::string line, text;
  } cases[] = {
      {"nosuchprogram -x",
       "Command:-nosuchprogram -x\nExecute_system_command failed; Bad command or file name"},
      {"", "Command:-\nExecute_system_command failed; Bad command or file name"},
      {path("bin/notrunnable"), "Execute_system_command failed;Executable file invalid"},
      {path("bin/where/inside"), "Execute_system_command failed; Path not found"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    yv::test::clearShownBoxes();
    int status = 0;
    Execute_system_command(c.line.c_str(), 0, status);
    EXPECT_EQ(status, 1);
    ASSERT_EQ(yv::test::shownBoxes().size(), 1u);
    EXPECT_EQ(yv::test::shownBoxes()[0].text, c.text);
    EXPECT_EQ(yv::test::shownBoxes()[0].caption, "Error");
  }
}

// A window of the program that counts its paints and the keys it is given.
struct Counting_Window {
  static inline int paints = 0, keys = 0, paintsWhileWaiting = 0;
  static pl::LResult proc(pl::Window w, std::uint32_t message, pl::WParam wp, pl::LParam lp) {
    if (message == pl::msg::paint) {
      ++paints;
      if (Waiting_For_Program.waiting != 0) ++paintsWhileWaiting;
      pl::PaintInfo info = pl::beginPaint(w);
      pl::endPaint(w, info);
      return 0;
    }
    if (message == pl::msg::keyDown) ++keys;
    return pl::defaultWindowProc(w, message, wp, lp);
  }
};

class SystemCommandWaits : public SystemCommands {
 protected:
  void SetUp() override {
    SystemCommands::SetUp();
    pl::test::reset();
    pl::WindowClass wc;
    wc.name = "waittest";
    wc.proc = Counting_Window::proc;
    ASSERT_TRUE(pl::registerClass(wc));
    pl::CreateParams p;
    p.className = "waittest";
    p.style = pl::ws::popup | pl::ws::visible;
    p.width = p.height = 60;
    window = pl::createWindow(p);
    ASSERT_NE(window, pl::kNoWindow);
    pl::Message m;
    while (pl::peekMessage(m)) pl::dispatchMessage(m);
    Counting_Window::paints = Counting_Window::keys = Counting_Window::paintsWhileWaiting = 0;
  }
  void TearDown() override {
    pl::test::reset();
    SystemCommands::TearDown();
  }
  pl::Window window = pl::kNoWindow;
};

TEST_F(SystemCommandWaits, ModesZeroAndTwoWaitForTheEndAndRepaintMeanwhile) {
  struct Case {
    int mode;
    bool waits;
  } cases[] = {{0, true}, {2, true}, {1, false}, {5, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    std::filesystem::remove(path("slow.done"));
    Counting_Window::paintsWhileWaiting = Counting_Window::keys = 0;
    pl::invalidateRect(window, nullptr, true);
    pl::postMessage(window, pl::msg::keyDown, 'A', 0);
    int status = 9;
    const std::int64_t before = pl::monotonicMillis();
    Execute_system_command(path("bin/slow").c_str(), c.mode, status);
    const std::int64_t took = pl::monotonicMillis() - before;
    EXPECT_EQ(status, 0);
    EXPECT_EQ(Waiting_For_Program.waiting, 0);
    if (c.waits) {
      EXPECT_GE(took, 300);
      EXPECT_TRUE(exists("slow.done"));
      EXPECT_EQ(Counting_Window::paintsWhileWaiting, 1) << "the window repainted";
      EXPECT_EQ(Counting_Window::keys, 0) << "the key typed meanwhile is dropped";
    } else {
      EXPECT_LT(took, 250);
      EXPECT_FALSE(exists("slow.done"));
      awaitFile("slow.done");
      pl::Message m;
      while (pl::peekMessage(m)) pl::dispatchMessage(m);
    }
  }
  EXPECT_NE(ctrace().find("msg.message=256\naft wait\n"), std::string::npos);
}

TEST_F(SystemCommandWaits, AQuitRequestMeanwhileIsKeptForAfterTheWait) {
  pl::postQuitMessage(7);
  int status = 9;
  Execute_system_command(path("bin/slow").c_str(), 0, status);
  pl::Message m;
  bool quit = false;
  while (pl::peekMessage(m))
    if (m.id == pl::msg::quit) quit = true;
  EXPECT_TRUE(quit);
}

TEST_F(SystemCommandWaits, AModuleStartsOnlyAnExistingProgram) {
  std::filesystem::create_directories(path("inst"));
  pltest::EnvFor install("YV_INSTALL_DIR", path("inst"));
  yv::resetDirectories();
  write("inst/beside", "#!/bin/sh\npwd > " + path("where.txt") + "\n");
  ::chmod(path("inst/beside").c_str(), 0755);
  write("plain", "not a program");
  struct Case {
    std::string line;
    int result;
    const char* file;  // the file the program writes
    std::string text;  // what it writes
  } cases[] = {
      {path("bin/args") + " one \"two words\"", 33, "args.txt", "one\ntwo words\n"},
      {"args/x y", 33, "args.txt", "/x\ny\n"},
      {"beside", 33, "where.txt", std::filesystem::current_path().string() + "\n"},
      {"nosuchprogram -rf /", 2, nullptr, ""},
      {path("plain"), 2, nullptr, ""},
      {path("bin/missing") + " x", 2, nullptr, ""},
      {"", 2, nullptr, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::filesystem::remove(path("args.txt"));
    std::filesystem::remove(path("where.txt"));
    std::string field = c.line + "TAIL";
    int result = -1;
    kirn_winload(0, field.data(), static_cast<int>(c.line.size()), 1, result);
    EXPECT_EQ(result, c.result);
    if (c.file != nullptr) { EXPECT_EQ(read(c.file), c.text) << "waited for"; }
  }
  yv::resetDirectories();
  const std::string trace = ctrace();
  EXPECT_NE(trace.find("Start:kirn_winload\nsz_command_line==args/x yXX\nsz_module_name==args\n"),
            std::string::npos);
  EXPECT_NE(trace.find("kirn_winload: no program nosuchprogram\n"), std::string::npos);
}

TEST_F(SystemCommandWaits, ShowModesFourSevenAndEightDoNotWait) {
  for (int show : {4, 7, 8, 1}) {
    SCOPED_TRACE(show);
    std::filesystem::remove(path("slow.done"));
    std::string field = path("bin/slow");
    int result = -1;
    kirn_winload(0, field.data(), static_cast<int>(field.size()), show, result);
    EXPECT_EQ(result, 33);
    EXPECT_EQ(exists("slow.done"), show == 1);
    awaitFile("slow.done");
  }
}

}  // namespace
