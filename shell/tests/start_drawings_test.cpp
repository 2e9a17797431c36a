#include "shell/start_drawings.h"

#include <gtest/gtest.h>

#include "shell/command_line_files.h"
#include "shell/home_page.h"
#include "shell/start_files.h"
#include "shell/tests/start_fixture.h"

namespace {

using starttest::NoStartFiles;

class StartDrawings : public NoStartFiles {
 protected:
  void SetUp() override {
    NoStartFiles::SetUp();
    Last_File_Type = 0;
    Command_Line_Kind = kCommandLineNone;
    calls_ = yv::homePageCalls();
  }
  void TearDown() override {
    Last_File_Type = 0;
    NoStartFiles::TearDown();
  }
  int homePages() const { return yv::homePageCalls() - calls_; }
  static std::string subDrawings(const char* load, const char* hotLink) {
    return std::string("[SubDrawings]\nLoadAtStart=") + load + "\nStartInHotLinkMode=" + hotLink +
           "\n";
  }
  int calls_ = 0;
};

TEST_F(StartDrawings, StartupIniOnlyInTheInstallationActsOnce) {
  write(install() + "/STARTUP.INI", subDrawings("1", "1"));
  write(iniFile(), subDrawings("1", "0"));  // the main INI file would open it again
  int hotLink = 0;
  Load_Start_Drawings(hotLink);
  EXPECT_EQ(homePages(), 1);
  EXPECT_EQ(hotLink, 1);
  EXPECT_EQ(yv::lastHomePageMode(), 1);
}

TEST_F(StartDrawings, WithoutStartupIniTheMainIniFileDecides) {
  const struct {
    const char* load;
    const char* hotLink;
    int opened, mode;
  } cases[] = {{"0", "1", 0, 0}, {"1", "0", 1, 0}, {"yes", "1", 1, 1}};
  for (const auto& c : cases) {
    write(iniFile(), subDrawings(c.load, c.hotLink));
    const int before = homePages();
    int hotLink = -1;
    Load_Start_Drawings(hotLink);
    EXPECT_EQ(homePages() - before, c.opened) << c.load;
    EXPECT_EQ(hotLink, c.mode) << c.load;
  }
}

TEST_F(StartDrawings, StartupIniOfTheWorkDirectoryComesFirst) {
  write(install() + "/STARTUP.INI", subDrawings("1", "1"));
  write(work() + "/STARTUP.INI", subDrawings("0", "1"));
  int hotLink = 0, notFound = 1;
  Read_Startup_Ini(hotLink, notFound);
  EXPECT_EQ(notFound, 0);
  EXPECT_EQ(homePages(), 0) << "the work directory's file says not to load";
}

TEST_F(StartDrawings, NothingWhenTheCommandLineNamedAFile) {
  write(install() + "/STARTUP.INI", subDrawings("1", "1"));
  Last_File_Type = 1;
  int hotLink = 0;
  Load_Start_Drawings(hotLink);
  EXPECT_EQ(homePages(), 0);
  EXPECT_EQ(hotLink, 0);
}

}  // namespace
