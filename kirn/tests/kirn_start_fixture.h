#pragma once
// Starts of KIRN programs in folders of the test's own: a work folder and a
// program folder (the installation) under a temporary root, the messages
// from the installed prompt file, questions asked in their dialog windows.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/directories.h"
#include "console/tests/console_fixture.h"
#include "shell/config_paths.h"

namespace yv::test {

class KirnStartTest : public ConsoleTest {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "yvkirnstartXXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    fs::create_directories(work());
    fs::create_directories(programs());
    keep("YV_INSTALL_DIR", keptInstall_);
    keep("XDG_DATA_HOME", keptHome_);
    ::setenv("YV_INSTALL_DIR", programs().c_str(), 1);
    ::setenv("XDG_DATA_HOME", root_.c_str(), 1);
    resetDirectories();
    keptKirnCont_ = Config.Kirn_Cont_Path;
    Config.Kirn_Cont_Path = work() + "/KIRNCONT.INI";
    ConsoleTest::SetUp();
  }
  void TearDown() override {
    ConsoleTest::TearDown();
    Config.Kirn_Cont_Path = keptKirnCont_;
    restore("YV_INSTALL_DIR", keptInstall_);
    restore("XDG_DATA_HOME", keptHome_);
    resetDirectories();
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  std::string work() const { return root_ + "/yorvane/work"; }
  std::string programs() const { return root_ + "/programs"; }
  void writeFile(const std::string& path, const std::string& text) const {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  // The value of a key of KIRNCONT.INI, blank when it is not there.
  std::string controlValue(const std::string& key) const;

 private:
  static void keep(const char* name, std::string& value) {
    const char* v = std::getenv(name);
    value = v ? v : "";
  }
  static void restore(const char* name, const std::string& value) {
    if (value.empty())
      ::unsetenv(name);
    else
      ::setenv(name, value.c_str(), 1);
  }
  std::string root_, keptInstall_, keptHome_, keptKirnCont_;
};

inline std::string KirnStartTest::controlValue(const std::string& key) const {
  std::ifstream in(work() + "/KIRNCONT.INI");
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
  }
  return std::string();
}

}  // namespace yv::test
