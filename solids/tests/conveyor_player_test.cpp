// The conveyor: a list that cannot be opened, or whose first line is empty
// or holds only comments, runs nothing and leaves the conveyor flag 0.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/directories.h"
#include "base/fixed_text.h"
#include "base/host_path.h"
#include "console/macro_state.h"
#include "database/file_name_forms.h"

#include "graphics/tests/headless_drawing.h"
#include "solids/conveyor_player.h"

namespace {

namespace fs = std::filesystem;
using yv::test::Headless_Drawing;

class ConveyorPlayer : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(drawing_.open());
    folder_ = fs::path(::testing::TempDir()) / "conveyor lists";
    fs::create_directories(folder_);
  }
  void TearDown() override {
    drawing_.close();
    fs::remove_all(folder_);
  }
  std::string list(const std::string& text) const {
    const fs::path p = folder_ / "macro list.txt";
    std::ofstream(p) << text;
    return p.string();
  }
  Headless_Drawing drawing_;
  fs::path folder_;
};

TEST_F(ConveyorPlayer, AListWithNothingToRunLeavesTheFlagOff) {
  struct Case {
    const char* what;
    std::string name;
  } cases[] = {
      {"no such list", (folder_ / "missing.txt").string()},
      {"an empty first line", list("\nFIRST.MEX\n")},
      {"comments only", list("#\n#\n")},
      {"an empty file", list("")},
  };
  for (const Case& c : cases) {
    Conveyor.running = 1;
    Run_Conveyor(c.name);
    EXPECT_EQ(Conveyor.running, 0) << c.what;
  }
}

// Lists from anyone: long lines are cut to 256 characters, more than 60
// lines are not read, bytes of every value and a last line without its
// newline are read as they come.
TEST_F(ConveyorPlayer, HostileListsReadWithinTheirLimits) {
  std::vector<std::string> macros;
  ASSERT_TRUE(Read_Conveyor_List(list(std::string(1000, 'A') + "\nB.MEX\n"), macros));
  ASSERT_EQ(macros.size(), 2U);
  EXPECT_EQ(yv::usedText(macros[0]), std::string(256, 'A'));
  EXPECT_EQ(yv::usedText(macros[1]), "B.MEX");
  ASSERT_TRUE(Read_Conveyor_List(list("A.MEX\nB.MEX"), macros));
  EXPECT_EQ(macros.size(), 2U) << "the last line without its newline";

  std::string many;
  for (int i = 0; i < 100; ++i) many += "M" + std::to_string(i) + ".MEX\n";
  ASSERT_TRUE(Read_Conveyor_List(list(many), macros));
  EXPECT_EQ(macros.size(), 60U);

  std::string bytes;
  for (int b = 1; b < 256; ++b)
    if (b != '\n' && b != '\r') bytes += static_cast<char>(b);
  ASSERT_TRUE(Read_Conveyor_List(list(bytes + "\n#\nC.MEX\n"), macros));
  EXPECT_EQ(macros.size(), 2U);

  EXPECT_FALSE(Read_Conveyor_List((folder_ / "missing.txt").string(), macros));
  EXPECT_TRUE(macros.empty());
}

// The listed macros run pass after pass; after the last pass the
// closing macro of the work folder runs and the conveyor flag stays 1.
class ConveyorPasses : public ConveyorPlayer {
 protected:
  void SetUp() override {
    const char* home = std::getenv("XDG_DATA_HOME");
    previousHome_ = home != nullptr ? home : "";
    home_ = fs::path(::testing::TempDir()) / "conveyor home";
    ::setenv("XDG_DATA_HOME", home_.c_str(), 1);
    yv::resetDirectories();
    fs::create_directories(yv::workDir());
    ConveyorPlayer::SetUp();
  }
  void TearDown() override {
    ConveyorPlayer::TearDown();
    yv::resetMacroState();
    ::setenv("XDG_DATA_HOME", previousHome_.c_str(), 1);
    yv::resetDirectories();
    fs::remove_all(home_);
  }
  fs::path home_;
  std::string previousHome_;
};

TEST_F(ConveyorPasses, TheClosingMacroRunsAfterTheLastPass) {
  // Both macros are found in the work folder, by their names alone.
  const fs::path work = yv::hostFileName(yv::names::workFolder());
  fs::create_directories(work);
  std::ofstream(work / "STEP.MEX") << "";
  std::ofstream(work / "CONVEYO1.MEX") << "";
  Conveyor.running = 0;
  Run_Conveyor(list("#\nSTEP.MEX\n"));
  EXPECT_EQ(Conveyor.running, 1) << "the flag stays up after the closing macro";
  EXPECT_NE(yv::lastMacroName().find("CONVEYO1.MEX"), std::string::npos) << yv::lastMacroName();
  EXPECT_EQ(yv::macroWord(yv::kMacroStackDepth), 0) << "every macro run ended";
}

}  // namespace
