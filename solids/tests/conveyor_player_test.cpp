// The conveyor: a list that cannot be opened, or whose first line is empty
// or holds only comments, runs nothing and leaves the conveyor flag 0.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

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

}  // namespace
