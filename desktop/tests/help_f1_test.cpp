// Help on a desktop: F1 opens the installed help file in the desktop's
// viewer (a stand-in on the program's PATH that records its arguments).
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "desktop/tests/desktop_fixture.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char* kHelpFile = "yv9_help.exe";

// The viewer stand-in and the help file exist before the program starts,
// which takes its PATH from the test: the stand-in comes first there, and
// each run of it writes its arguments, one a line, to a file.
class Help_On_Desktop : public Desktop_Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("yvhelpview" + std::to_string(::getpid()));
    fs::create_directories(folder_ / "bin");
    const fs::path viewer = folder_ / "bin" / "xdg-open";
    std::ofstream(viewer) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done >> \""
                          << (folder_ / "viewer.args").string() << "\"\n";
    fs::permissions(viewer, fs::perms::owner_all);
    if (const char* p = std::getenv("PATH")) savedPath_ = p;
    ::setenv("PATH", ((folder_ / "bin").string() + ":" + savedPath_).c_str(), 1);
    helpFile_ = std::string(YV_INSTALL_DIR) + "/" + kHelpFile;
    madeHelp_ = !fs::exists(helpFile_);
    if (madeHelp_) std::ofstream(helpFile_) << "help";
    Desktop_Test::SetUp();
  }
  void TearDown() override {
    Desktop_Test::TearDown();
    ::setenv("PATH", savedPath_.c_str(), 1);
    if (madeHelp_) fs::remove(helpFile_);
    fs::remove_all(folder_);
  }
  // The arguments the viewer was started with, waiting a few seconds for
  // the first run (the program does not wait for it).
  std::vector<std::string> viewerArguments(std::chrono::seconds limit = 10s) const {
    const auto end = std::chrono::steady_clock::now() + limit;
    std::vector<std::string> args;
    while (args.empty() && std::chrono::steady_clock::now() < end) {
      std::ifstream in(folder_ / "viewer.args");
      for (std::string line; std::getline(in, line);) args.push_back(line);
      if (args.empty()) std::this_thread::sleep_for(50ms);
    }
    return args;
  }
  fs::path folder_;
  std::string savedPath_;
  std::string helpFile_;
  bool madeHelp_ = false;
};

TEST_F(Help_On_Desktop, F1OpensTheInstalledHelpFileInTheViewer) {
  session().activate(session().mainWindow().id);
  session().keys("F1");
  session().settle();
  expectAnswering("F1");
  const auto args = viewerArguments();
  ASSERT_EQ(args.size(), 1u) << "the viewer was not started with the file alone";
  EXPECT_TRUE(fs::equivalent(args[0], helpFile_)) << args[0];
}

}  // namespace
}  // namespace desktop
