#pragma once
// A fresh installation per test with the shipped start files (or none), its
// work directory and an INI file of the test's own; the engine's state is
// reset around each test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "base/directories.h"
#include "base/engine_reset.h"
#include "base/fixed_text.h"
#include "base/settings.h"
#include "base/text_window.h"
#include "base/units.h"
#include "database/layers.h"
#include "graphics/data_file_lookup.h"
#include "shell/config_paths.h"
#include "shell/start_records.h"

namespace starttest {

namespace fs = std::filesystem;

// The start files the installation ships.
inline const char* const kShippedStartFiles[] = {
    "VERSION.YV7", "DEFAULTS.YVA", "DEFLINE.YVA", "TERMIN.YVA",  "LAYERS.YVA",
    "PAPER.YVA",   "Y2COLR.YVA",   "CONTROL.DEF", "STARTUP.INI", "YORVANE.INI"};

class StartFiles : public ::testing::Test {
 protected:
  // shipped: copy the installation's start files into the test's own.
  void SetUpFolders(bool shipped) {
    std::string pattern = (fs::temp_directory_path() / "yvstartXXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    fs::create_directories(install() + "/INIFILES");
    fs::create_directories(work() + "/INIFILES");
    if (shipped) {
      for (const char* name : kShippedStartFiles)
        fs::copy_file(fs::path(YV_INSTALL_DIR) / name, install() + "/" + name);
    }
    const char* old = std::getenv("YV_INSTALL_DIR");
    previousInstall_ = old ? old : "";
    const char* home = std::getenv("XDG_DATA_HOME");
    previousHome_ = home ? home : "";
    ::setenv("YV_INSTALL_DIR", install().c_str(), 1);
    ::setenv("XDG_DATA_HOME", (root_ + "/home").c_str(), 1);
    reset();
    // The main INI file of the test (the window layer's file is the same).
    write(iniFile(), shipped ? read(install() + "/YORVANE.INI") : "");
    Config.Ini_File_Path = yv::fixedField(iniFile(), kConfigPathWidth);
    Config.Settings_Ini_Path = iniFile();
    setMainIniFile(iniFile().c_str());
  }
  void SetUp() override { SetUpFolders(true); }
  void TearDown() override {
    Close_Unit(1);
    reset();
    setMainIniFile("");
    ::setenv("YV_INSTALL_DIR", previousInstall_.c_str(), 1);
    if (previousHome_.empty())
      ::unsetenv("XDG_DATA_HOME");
    else
      ::setenv("XDG_DATA_HOME", previousHome_.c_str(), 1);
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  // The engine as at start-up, with the layer table the start-up makes
  // before it reads the start files.
  static void reset() {
    yv::resetEngineState();
    yv::resetLayerTable();
  }
  std::string install() const { return root_ + "/install"; }
  std::string work() const { return root_ + "/home/yorvane/work"; }
  std::string iniFile() const { return root_ + "/test.ini"; }
  const std::string& root() const { return root_; }
  static void write(const std::string& file, const std::string& text) {
    fs::create_directories(fs::path(file).parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
  }
  static std::string read(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Text-window lines that hold the text.
  static int linesWith(const std::string& text) {
    const auto& lines = yv::textWindowLines();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
      return l.find(text) != std::string::npos;
    }));
  }

 private:
  std::string root_, previousInstall_, previousHome_;
};

// The same without any start file: each test writes its own fixtures.
class NoStartFiles : public StartFiles {
 protected:
  void SetUp() override { SetUpFolders(false); }
};

}  // namespace starttest
