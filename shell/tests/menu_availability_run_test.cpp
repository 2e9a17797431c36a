// The running program started headless with NOWRITEPROFILE set in the
// installation's INI file: the Save As items and the DWG and DXF open items
// cannot be chosen from the menu bar; started without it they are offered.
// Each run ends the process, so it runs in a death test; what it saw goes to
// a report file.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "gui/menu_test_input.h"
#include "shell/tests/program_run.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;

constexpr int kExitCommand = 185;
constexpr int kWatched[] = {103, 104, 107, 108, 109, 110, 111};

// Each watched item: 1 when its menu offers it, and whether a click on it
// was taken ("chosen") for the greyed ones (a click on an offered item would
// start its command).
void reportItems() {
  for (int command : kWatched) {
    const int offered = yv::test::mainMenuItemOffered(command);
    report("offered" + std::to_string(command), offered);
    if (offered == 0)
      report("chosen" + std::to_string(command), yv::test::chooseMainMenuItem(command) ? 1 : 0);
  }
  report("exitChosen", yv::test::chooseMainMenuItem(kExitCommand) ? 1 : 0);
}

class MenuAvailabilityRun : public frametest::ProgramRunBase {
 protected:
  void setNoWriteProfile(const char* value) const {
    std::string all = read(installFile("YORVANE.INI"));
    const auto at = all.find("NOWRITEPROFILE=");
    ASSERT_NE(at, std::string::npos);
    all.replace(at, all.find('\n', at) - at, std::string("NOWRITEPROFILE=") + value);
    std::ofstream(installFile("YORVANE.INI"), std::ios::binary) << all;
  }
};

TEST_F(MenuAvailabilityRun, SaveAsAndDwgDxfOpenFollowNoWriteProfile) {
  for (const char* value : {"1", "0"}) {
    setNoWriteProfile(value);
    std::remove(frametest::reportFile().c_str());
    EXPECT_EXIT(run({"yorvane"}, reportItems), ExitedWithCode(0), "") << value;
    const auto r = reported();
    const bool off = std::string(value) == "1";
    for (int command : kWatched) {
      EXPECT_EQ(r.at("offered" + std::to_string(command)), off ? "0" : "1") << command;
      if (off) { EXPECT_EQ(r.at("chosen" + std::to_string(command)), "0") << command; }
    }
    EXPECT_EQ(r.at("exitChosen"), "1") << "the program ends through its menu";
  }
}

}  // namespace
