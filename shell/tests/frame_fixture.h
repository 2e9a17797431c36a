#pragma once
// A fresh copy of the shipped installation data (the INI file, INIFILES\ with
// the prompt file, the start files and the print library) in a temporary folder per test,
// with the user's data folder (and so the work directory) beside it; the
// configuration and directory state are reset around each test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "base/directories.h"
#include "base/settings.h"
#include "base/units.h"
#include "shell/config_paths.h"

namespace frametest {

namespace fs = std::filesystem;

class ShippedData : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "frametestXXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    install_ = root_ + "/install";
    fs::create_directories(install_);
    const fs::path shipped = YV_INSTALL_DIR;
    fs::copy_file(shipped / "YORVANE.INI", install_ + "/YORVANE.INI");
    fs::copy(shipped / "INIFILES", install_ + "/INIFILES", fs::copy_options::recursive);
    // The start files the engine start reads, and the DWG kit's
    // initialisation file that its start looks for.
    for (const char* name :
         {"VERSION.YV7", "DEFAULTS.YVA", "DEFLINE.YVA", "TERMIN.YVA", "LAYERS.YVA", "PAPER.YVA",
          "Y2COLR.YVA", "CONTROL.DEF", "STARTUP.INI", "adinit26.dat"}) {
      fs::copy_file(shipped / name, install_ + "/" + name);
    }
    // The symbol files (fonts) the installation ships.
    for (const auto& entry : fs::directory_iterator(shipped))
      if (entry.path().extension() == ".SYM")
        fs::copy_file(entry.path(), install_ + "/" + entry.path().filename().string());
    if (fs::exists(shipped / "libYVDLL.so"))
      fs::copy_file(shipped / "libYVDLL.so", install_ + "/libYVDLL.so");
    previousInstall_ = std::getenv("YV_INSTALL_DIR") ? std::getenv("YV_INSTALL_DIR") : "";
    ::setenv("YV_INSTALL_DIR", install_.c_str(), 1);
    ::setenv("XDG_DATA_HOME", (root_ + "/home").c_str(), 1);
    previousDir_ = fs::current_path();
    fs::current_path(root_);
    reset();
  }
  void TearDown() override {
    Close_Unit(2);
    reset();
    fs::current_path(previousDir_);
    ::setenv("YV_INSTALL_DIR", previousInstall_.c_str(), 1);
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  static void reset() {
    yv::resetDirectories();
    Ini_Write_Blocked = 0;
    setMainIniFile("");
    Config = Config_Paths();
  }
  // The work directory the run will make (Linux path).
  std::string work() const { return root_ + "/home/yorvane/work"; }
  std::string installFile(const std::string& name) const { return install_ + "/" + name; }
  static void append(const std::string& file, const std::string& text) {
    std::ofstream(file, std::ios::app | std::ios::binary) << text;
  }
  static std::string read(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  const std::string& root() const { return root_; }
  const std::string& install() const { return install_; }

 private:
  std::string root_, install_, previousInstall_;
  fs::path previousDir_;
};

}  // namespace frametest
