#pragma once
// The editor bridge with the real editor: the installed yve started headless
// on a bus folder of the test's own, with a work folder of its own, and the
// program's main window up so that the editor's messages arrive as in the
// program. Whatever editor a test leaves running is ended.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "base/directories.h"
#include "base/engine_reset.h"
#include "base/system_hooks.h"
#include "base/watched_program.h"
#include "bridge/bridge_hooks.h"
#include "bridge/message_box.h"
#include "editor_exchange/startup_record.h"
#include "gui/frame_test_input.h"
#include "gui/main_window_proc.h"
#include "symbols/editor_bridge.h"

namespace editortest {

namespace fs = std::filesystem;

// Long enough for a loaded machine; a test that passes never waits it out.
constexpr int kEndMillis = 30000;

class EditorBridge : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "yvedbridgeXXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    ::mkdir((root_ + "/bus").c_str(), 0700);
    ::setenv("YV_BUS_DIR", (root_ + "/bus").c_str(), 1);
    if (const char* install = std::getenv("YV_INSTALL_DIR")) previousInstall_ = install;
    fs::create_directories(work());
    place(YV_INSTALL_DIR);
    yv::installBridgeHooks();
    yv::test::clearShownBoxes();
    ASSERT_TRUE(yv::test::startMainWindow());
    // As at start-up: on the bus, then the editor's names registered.
    Editor_Start_Up();
    gxRegisterEditorMessages();
  }
  void TearDown() override {
    const int editor = yv::editorProcess();
    if (editor > 0 && !yv::watchedProgramExit(editor, 0)) {
      ::kill(editor, SIGKILL);
      yv::watchedProgramExit(editor, kEndMillis);
    }
    yv::resetEngineState();
    yv::test::stopMainWindow();
    yv::test::clearShownBoxes();
    yv::clearSystemHooks();
    yv::resetDirectories();
    ::setenv("YV_INSTALL_DIR", previousInstall_.c_str(), 1);
    ::unsetenv("YV_BUS_DIR");
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  // The installation folder and the test's work folder, as the start-up
  // takes them, and the bridge's paths made from them.
  void place(const std::string& install) {
    ::setenv("YV_INSTALL_DIR", install.c_str(), 1);
    std::ofstream(root_ + "/location.ini") << "[Location]\nWorkFileDir=" << work() << "\n";
    yv::resetDirectories();
    setDirectoryIniFile((root_ + "/location.ini").c_str());
    Editor_Set_Paths();
  }
  std::string work() const { return root_ + "/work folder"; }
  std::string folder(const std::string& name) const { return root_ + "/" + name; }
  std::string startFile() const { return work() + "/yvein.yei"; }
  static std::string read(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static yve::StartupSettings startRecordIn(const std::string& path) {
    yve::StartupSettings s;
    std::FILE* f = std::fopen(path.c_str(), "r");
    if (f == nullptr) return s;
    yve::FieldReader in(f);
    yve::read_startup_record(in, s);
    std::fclose(f);
    return s;
  }
  // Posts to the running editor's window as the program would.
  static bool tellEditor(int message) {
    return yv::postToProgram(yv::editorProcess(), kEditorWindowClass, gxEditorMessage(message), 0,
                             0);
  }

 private:
  std::string root_, previousInstall_;
};

}  // namespace editortest
