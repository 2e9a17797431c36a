// The drawing store's start-up state and the standard store names of the
// workstation, with the last names the main INI file keeps; and the
// system's version.
#include <gtest/gtest.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "base/directories.h"
#include "base/fixed_text.h"
#include "database/store_file.h"
#include "database/store_open.h"
#include "shell/path_services.h"
#include "shell/system_version.h"

namespace {
namespace fs = std::filesystem;
using namespace yv::store;

std::string trimmed(const std::string& field) { return std::string(yv::trimmedRight(field)); }

// Each test gets its own temporary folder and starts and ends with no main INI file name, because
// that setting outlives a single test.
class StoreNamesInit : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "ufinitXXXXXX").string();
    // mkdtemp replaces the six X characters in place, so the pattern has to be a writable string.
    dir_ = ::mkdtemp(pattern.data());
    setMainIniFile("");
  }
  void TearDown() override {
    setMainIniFile("");
    std::error_code ec;
    // The error_code overload reports a failed removal through ec instead of throwing out of the
    // teardown.
    fs::remove_all(dir_, ec);
  }
  std::string dir_;
};

TEST_F(StoreNamesInit, DefaultsComeFromTheWorkstationCode) {
  // Values other than the start-up ones go in first, so the checks below prove that ufinit resets
  // them.
  Store_File_State.currentRecord = 9;
  Store_File_State.nextFree = 99;
  Store_File_State.indexBlock2 = 60;
  Store_Index.at(3, 7) = 42;
  // The code's trailing blank is dropped before the suffix: "WS1 " gives WS1OUT.DTA.
  ufinit("WS1 ");
  EXPECT_EQ(trimmed(Store_Names.last[kKindWrite]), "WS1OUT.DTA");
  EXPECT_EQ(trimmed(Store_Names.last[kKindRead]), "WS1.DTA");
  EXPECT_EQ(trimmed(Store_Names.last[kKindOther]), "NOTES.DTA");
  // The stored name keeps its full field width; only the comparisons trim it.
  EXPECT_EQ(Store_Names.last[kKindWrite].size(), static_cast<std::size_t>(kPathChars));
  EXPECT_EQ(Store_File_State.currentRecord, 0);
  EXPECT_EQ(Store_File_State.nextFree, 37);
  EXPECT_EQ(Store_File_State.indexBlock2, 25);
  EXPECT_EQ(Store_Index.at(3, 7), 0);
}

TEST_F(StoreNamesInit, TheMainIniFileGivesTheLastNames) {
  const std::string ini = dir_ + "/main.ini";
  std::ofstream(ini) << "[Files]\nLastReadDta=C:\\PLANS\\HOUSE.DTA\nLastWriteDta=\n";
  // The INI name must be set before ufinit, which reads the last names during its call.
  setMainIniFile(ini.c_str());
  ufinit("ABCD");
  EXPECT_EQ(trimmed(Store_Names.last[kKindRead]), "C:\\PLANS\\HOUSE.DTA");
  EXPECT_EQ(trimmed(Store_Names.last[kKindWrite]), "ABCDOUT.DTA");  // a blank key keeps the default
}

TEST(SystemVersion, TheReleaseOfTheRunningSystem) {
  utsname info{};
  ASSERT_EQ(uname(&info), 0);
  // Starting at -1 makes outputs left unset fail the comparison.
  int major = -1, minor = -1, wantMajor = 0, wantMinor = 0;
  // Only the first two numbers count: a release "5.15.0" gives 5 and 15.
  std::sscanf(info.release, "%d.%d", &wantMajor, &wantMinor);
  EXPECT_EQ(Get_System_Version(major, minor), kPlatformNtFamily);
  EXPECT_EQ(major, wantMajor);
  EXPECT_EQ(minor, wantMinor);
}

}  // namespace
