#pragma once
// The settings items on a main INI file of the test's own, with the dialogs
// up headless and the installed messages; the files of the colour items go
// to a work folder of the test's own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "base/directories.h"
#include "base/fixed_text.h"
#include "base/settings.h"
#include "console/tests/console_fixture.h"
#include "database/file_name_forms.h"
#include "shell/config_paths.h"

namespace envtest {

class SettingsItems : public yv::test::ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    std::string pattern = (std::filesystem::temp_directory_path() / "yvenvXXXXXX").string();
    dir_ = ::mkdtemp(pattern.data());
    std::filesystem::create_directories(dir_ + "/work");
    File_Name_Folders.work = dir_ + "/work/";
    File_Name_Folders.install = dir_ + "/work/";
    ini_ = dir_ + "/YORVANE.INI";
    std::ofstream(ini_) << "";
    Config.Ini_File_Path = yv::fixedField(ini_, kConfigPathWidth);
    setMainIniFile(ini_.c_str());
  }
  void TearDown() override {
    Ini_Write_Blocked = 0;
    setMainIniFile("");
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
    ConsoleTest::TearDown();
  }
  std::string key(const char* section, const char* name) const {
    char buffer[64] = {};
    iniReadString(section, name, "<none>", buffer, sizeof buffer, ini_.c_str());
    return buffer;
  }
  void put(const char* section, const char* name, const char* value) const {
    iniWriteString(section, name, value, ini_.c_str());
  }
  std::string iniText() const {
    std::ifstream in(ini_);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::string work(const std::string& name) const { return dir_ + "/work/" + name; }

  std::string dir_, ini_;
};

}  // namespace envtest
