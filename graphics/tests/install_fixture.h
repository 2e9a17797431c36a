/*
 * Gives each test its own directory tree from mkdtemp and points both environment variables into
 * it. SetUp resets the known directories only after changing the variables, so that later lookups
 * lead to the new tree. TearDown puts the saved values back and deletes the tree. A derived
 * fixture with its own SetUp has to call this one before it uses the paths, because they are built
 * on root_.
 */
#pragma once
// A fresh installation and work folder per test: the installation is
// <tmp>/install (YV_INSTALL_DIR), the work directory <tmp>/home/yorvane/work
// (made on first use, with INIFILES\ beside it).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/directories.h"

namespace installtest {

namespace fs = std::filesystem;

class TempInstall : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "yvinstallXXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    fs::create_directories(root_ + "/install/INIFILES");
    const char* old = std::getenv("YV_INSTALL_DIR");
    previousInstall_ = old ? old : "";
    const char* home = std::getenv("XDG_DATA_HOME");
    previousHome_ = home ? home : "";
    ::setenv("YV_INSTALL_DIR", (root_ + "/install").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (root_ + "/home").c_str(), 1);
    yv::resetDirectories();
    fs::create_directories(work() + "/INIFILES");
  }
  void TearDown() override {
    yv::resetDirectories();
    ::setenv("YV_INSTALL_DIR", previousInstall_.c_str(), 1);
    if (previousHome_.empty())
      ::unsetenv("XDG_DATA_HOME");
    else
      ::setenv("XDG_DATA_HOME", previousHome_.c_str(), 1);
    // With an error_code remove_all does not throw on a file system error, so a file that cannot
    // be deleted does not fail the test.
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  std::string work() const { return root_ + "/home/yorvane/work"; }
  std::string install() const { return root_ + "/install"; }
  const std::string& root() const { return root_; }
  static void write(const std::string& file, const std::string& text) {
    fs::create_directories(fs::path(file).parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }

 private:
  std::string root_, previousInstall_, previousHome_;
};

}  // namespace installtest
