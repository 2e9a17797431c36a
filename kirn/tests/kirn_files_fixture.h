#pragma once
// A fresh temporary folder per test that is also the user's data folder, so
// that the work folder is made inside it; the file table starts empty and
// every file a test opened is closed at its end.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "base/directories.h"
#include "base/host_path.h"
#include "kirn/kirn_files.h"

namespace kirntest {

class KirnFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "kirnfilesXXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(root_);
    ::setenv("XDG_DATA_HOME", root_.c_str(), 1);
  }
  void TearDown() override {
    Kirn_Close_All_Files();
    std::filesystem::current_path(previous_);
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  std::string path(const std::string& name) const { return root_ + "/" + name; }
  void write(const std::string& name, const std::string& bytes) const {
    std::ofstream(path(name), std::ios::binary) << bytes;
  }
  std::string read(const std::string& name) const {
    std::ifstream in(path(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // The work folder on the Linux side, with its final slash.
  static std::string workFolder() {
    std::string folder = yv::hostFileName(yv::workDir());
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
  }
  static std::string readHost(const std::string& hostPath) {
    std::ifstream in(hostPath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Opens the file for reading and makes it current: its number.
  int openCurrent(const std::string& name, int mode = 0) {
    int n = -1;
    EXPECT_EQ(kirn_fopen(path(name), mode, n), 1) << name;
    Kirn_Select_File(n);
    return n;
  }
  // The current line as the appends left it (written to entry 0).
  static std::string internalLine() {
    Kirn_Select_File(0);
    std::string text;
    int file = -1;
    Kirn_Write_Line(1, text, file);
    return text;
  }

 private:
  std::string root_;
  std::filesystem::path previous_;
};

}  // namespace kirntest
