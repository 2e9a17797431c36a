#pragma once
// The folders a viewer start takes its words from, each test in a fresh
// temporary folder (installation, work and writable-files directories named
// by the test), and a stand-in viewer program that records how it was
// started and then waits for the test's go before it ends.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "base/directories.h"
#include "base/settings.h"
#include "base/system_hooks.h"
#include "bridge/bridge_hooks.h"
#include "bridge/message_box.h"
#include "files/viewer_start.h"

namespace viewertest {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Polls until the condition holds, at most ten seconds.
template <typename Condition>
bool waitFor(Condition condition) {
  const auto end = std::chrono::steady_clock::now() + 10s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(10ms);
  }
  return true;
}

// The process is gone and reaped (a zombie keeps its /proc entry).
inline bool waitUntilGone(int processId) {
  return waitFor([&] { return !fs::exists("/proc/" + std::to_string(processId)); });
}

class Viewer_Folders : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "yvviewerXXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    if (const char* install = std::getenv("YV_INSTALL_DIR")) previousInstall_ = install;
    Ini_Write_Blocked = 0;
    std::ofstream(mainIni()) << "[Miscellaneous]\n";
    yv::installBridgeHooks();  // the boxes are the system's, as in the program
    yv::test::clearShownBoxes();
  }
  void TearDown() override {
    yv::test::clearShownBoxes();
    yv::clearSystemHooks();
    yv::resetDirectories();
    setMainIniFile("");
    ::setenv("YV_INSTALL_DIR", previousInstall_.c_str(), 1);
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  std::string folder(const std::string& name) const { return root_ + "/" + name; }
  std::string mainIni() const { return root_ + "/YORVANE.INI"; }
  // The installation and work directories, and the directory for writable
  // files (none: the work directory), as the start-up would set them.
  void place(const char* install, const char* work, const char* writable) {
    fs::create_directories(folder(install));
    fs::create_directories(folder(work));
    ::setenv("YV_INSTALL_DIR", folder(install).c_str(), 1);
    std::ofstream(root_ + "/location.ini") << "[Location]\nWorkFileDir=" << folder(work) << "\n";
    yv::resetDirectories();
    setDirectoryIniFile((root_ + "/location.ini").c_str());
    setMainIniFile(mainIni().c_str());
    if (writable != nullptr) {
      fs::create_directories(folder(writable));
      const std::string path = folder(writable);
      setSecondDirectory(path.c_str(), static_cast<int>(path.size()));
    }
  }
  // [Miscellaneous] of the main configuration file names the viewer (an
  // empty value removes the key).
  void setProgram(const std::string& program) const {
    iniWriteString("Miscellaneous", yv::kViewerProgramKey, program.c_str(), mainIni().c_str());
  }

 private:
  std::string root_, previousInstall_;
};

// A viewer program that writes where and how it was started, then waits
// until the test lets it end.
class Recording_Viewer {
 public:
  explicit Recording_Viewer(const std::string& folder, const std::string& name = "vuzo3d")
      : folder_(folder), program_(folder + "/" + name) {
    fs::create_directories(folder_);
    std::ofstream(program_) << "#!/bin/sh\n"
                            << "d='" << folder_ << "'\n"
                            << "pwd > \"$d/run.folder\"\n"
                            << "echo $$ > \"$d/run.pid\"\n"
                            << "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$d/part\"\n"
                            << "mv \"$d/part\" \"$d/run.args\"\n"
                            << "while [ ! -e \"$d/go\" ] && [ -d \"$d\" ]; do sleep 0.02; done\n"
                            << ": > \"$d/ended\" 2> /dev/null\n";
    fs::permissions(program_, fs::perms::owner_all);
  }
  // A viewer the test did not let end ends with the test.
  ~Recording_Viewer() { letEnd(); }
  Recording_Viewer(const Recording_Viewer&) = delete;
  Recording_Viewer& operator=(const Recording_Viewer&) = delete;
  const std::string& program() const { return program_; }

  struct Run {
    bool started = false;
    std::vector<std::string> arguments;
    std::string folder;
    int processId = 0;
  };
  // How the program was started, once it has written it.
  Run waitForRun() const {
    Run run;
    if (!waitFor([&] { return fs::exists(folder_ + "/run.args"); })) return run;
    run.started = true;
    std::ifstream args(folder_ + "/run.args");
    for (std::string line; std::getline(args, line);) run.arguments.push_back(line);
    std::ifstream where(folder_ + "/run.folder");
    std::getline(where, run.folder);
    std::ifstream(folder_ + "/run.pid") >> run.processId;
    return run;
  }
  bool ended() const { return fs::exists(folder_ + "/ended"); }
  void letEnd() const { std::ofstream(folder_ + "/go") << "go"; }
  bool waitForEnd() const {
    return waitFor([&] { return ended(); });
  }

 private:
  std::string folder_, program_;
};

}  // namespace viewertest
