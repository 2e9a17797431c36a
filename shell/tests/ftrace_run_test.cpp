// The engine trace in the running program, headless: with [miscellaneous]
// ftrace=1 in the work directory's INI file the start opens ftrace.txt in
// the directory for writable files, and the engine's traced steps write
// their lines there (the start's steps, and the lookup of a splash picture
// that is not there); with ftrace=0 no file is made. Each run ends the
// process, so it runs in a death test.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/settings.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/idle_test_step.h"
#include "shell/tests/program_run.h"

namespace {

using ::testing::ExitedWithCode;
namespace fs = std::filesystem;

constexpr int kExitCommand = 185;

void leaveAtOnce() {
  yv::test::runWhenIdle([] {
    yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
    yv::test::postMenuCommand(kExitCommand);
  });
}

class FtraceRun : public frametest::ProgramRunBase {
 protected:
  // The work directory as a first start makes it, its INI file then set
  // to the level, with a splash picture that is not there.
  void prepareWork(const char* level) {
    const std::string inifiles = work() + "/INIFILES";
    fs::create_directories(inifiles);
    for (const auto& entry : fs::directory_iterator(install()))
      if (entry.path().extension() == ".INI")
        fs::copy_file(entry.path(), inifiles + "/" + entry.path().filename().string());
    for (const auto& entry : fs::directory_iterator(install() + "/INIFILES"))
      fs::copy_file(entry.path(), inifiles + "/" + entry.path().filename().string(),
                    fs::copy_options::skip_existing);
    const std::string ini = inifiles + "/YORVANE.INI";
    iniWriteString("miscellaneous", "ftrace", level, ini.c_str());
    iniWriteString("miscellaneous", "SplashScreen", "NOSUCH.BMP", ini.c_str());
  }
  std::string trace() const { return work() + "/ftrace.txt"; }
};

TEST_F(FtraceRun, AStartWithTheTraceOnWritesTheTracedStepsToFtraceTxt) {
  prepareWork("1");
  EXPECT_EXIT(run({"yorvane"}, leaveAtOnce), ExitedWithCode(0), "");
  ASSERT_TRUE(fs::exists(trace())) << "no ftrace.txt in " << work();
  const std::string lines = read(trace());
  for (const char* step : {"b4 inityv\n", "aft ixdat1\n", "aft RDDEF1\n"})
    EXPECT_NE(lines.find(step), std::string::npos) << step << " in\n" << lines;
  EXPECT_NE(lines.find("728 in ufexsa, drfnam= NOSUCH.BMP\n"), std::string::npos) << lines;
}

TEST_F(FtraceRun, WithTheTraceOffNoFileIsMade) {
  prepareWork("0");
  EXPECT_EXIT(run({"yorvane"}, leaveAtOnce), ExitedWithCode(0), "");
  EXPECT_TRUE(fs::exists(work() + "/INIFILES/YORVANE.INI"));
  EXPECT_FALSE(fs::exists(trace()));
}

}  // namespace
