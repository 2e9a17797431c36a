// The engine's trace file: opened on its unit in the directory for writable
// files when the level is set, and not at all otherwise.
#include <gtest/gtest.h>

#include <filesystem>

#include "base/host_path.h"
#include "base/startup_services.h"
#include "base/tests/base_fixture.h"
#include "base/units.h"

namespace {

class EngineTrace : public basetest::TempFolder {
 protected:
  void TearDown() override {
    Close_Unit(yv::kEngineTraceUnit);
    setMainIniFile("");
    setSecondDirectory("", 0);
    TempFolder::TearDown();
  }
};

TEST_F(EngineTrace, TheLevelDecidesWhetherTheFileIsOpened) {
  struct Case {
    const char* level;
    bool opened;
  } cases[] = {{"1", true}, {"-1", true}, {"0", false}};
  for (const auto& c : cases) {
    write("main.ini", std::string("[miscellaneous]\nftrace=") + c.level + "\n");
    setMainIniFile(path("main.ini").c_str());
    const std::string second = root() + "/OUT";
    std::filesystem::create_directory(second);
    setSecondDirectory(second.c_str(), static_cast<int>(second.size()));
    const std::string file = yv::hostFileName(yv::secondDir() + "ftrace.txt");
    std::filesystem::remove(file);
    Init_Ftrace();
    EXPECT_EQ(yv::ftraceLevel(), std::atoi(c.level));
    Close_Unit(yv::kEngineTraceUnit);
    EXPECT_EQ(std::filesystem::exists(file), c.opened) << c.level;
  }
}

TEST_F(EngineTrace, WithoutADirectoryForWritableFilesTheWorkDirectoryHoldsIt) {
  write("main.ini", "[miscellaneous]\nftrace=2\n");
  setMainIniFile(path("main.ini").c_str());
  Init_Ftrace();
  Close_Unit(yv::kEngineTraceUnit);
  EXPECT_TRUE(std::filesystem::exists(yv::hostFileName(yv::workDir() + "ftrace.txt")));
}

}  // namespace
