#pragma once
// A test's own folder with an empty main INI file (section [Miscellaneous])
// that the settings are read from and written to, named after the test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/fixed_text.h"
#include "shell/config_paths.h"

namespace displaytest {

inline std::filesystem::path makeOwnMainIni(const std::string& prefix) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() /
      (prefix + ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::string ini = (dir / "MAIN.INI").string();
  std::ofstream(ini) << "[Miscellaneous]\n";
  yv::assignPadded(Config.Ini_File_Path, ini);
  return dir;
}

}  // namespace displaytest
