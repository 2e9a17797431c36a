// A program file named at start-up runs its KIRN program only when the user
// agrees and only when the program is a plain name in the program folders.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/directories.h"
#include "base/settings.h"
#include "bridge/message_box.h"
#include "files/work_files.h"
#include "kirn/program_loader.h"
#include "shell/config_paths.h"

namespace {
namespace fs = std::filesystem;

class ProgramFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the folder's unique name over the six X's, so it needs a string of its own
    // that it may change.
    std::string pattern = (fs::temp_directory_path() / "yvprogramXXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    work_ = root_ + "/work";
    fs::create_directories(work_);
    // The unnamed stream is closed at the end of the statement, so the file is complete before
    // setDirectoryIniFile names it.
    std::ofstream(root_ + "/loc.ini") << "[Location]\nWorkFileDir=" << work_ << "\n";
    setDirectoryIniFile((root_ + "/loc.ini").c_str());
    Ini_Write_Blocked = 0;
    yv::test::clearShownBoxes();
    // Config outlives the test, so the path is kept here and given back in TearDown.
    keptKirnCont_ = Config.Kirn_Cont_Path;
    Config.Kirn_Cont_Path = work_ + "/KIRNCONT.INI";
    std::ofstream(work_ + "/DEMO.Y2X") << "x";
  }
  void TearDown() override {
    Config.Kirn_Cont_Path = keptKirnCont_;
    yv::test::clearShownBoxes();
    yv::resetDirectories();
    // With an error code remove_all reports a failure there instead of throwing out of TearDown.
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  void programFile(const std::string& file, const std::string& program) const {
    // Opening truncates, so RUN.VQU holds only the current case's program.
    std::ofstream(work_ + "/" + file) << "[Program]\nProgram=" << program << "\n";
  }
  // What a start leaves: the control value under EXE_KIRN, blank when none.
  std::string startRecord() const {
    char value[300] = {};
    // The default is empty, so a missing file or key reads as blank: no start.
    iniReadString("KIRN_CONT", "EXE_KIRN", "", value, sizeof value,
                  (work_ + "/KIRNCONT.INI").c_str());
    return value;
  }
  std::string root_, work_, keptKirnCont_;
};

TEST_F(ProgramFiles, RunsTheNamedProgramOnlyWhenTheUserAgrees) {
  // The refused names are answered with Yes, so the refusal must come from the name.
  // "sub/../DEMO.Y2X" would lead to the existing file but is no plain name. An empty program or
  // another extension brings no box at all.
  struct Case {
    const char* file;
    const char* program;
    int answer;  // 0: none queued (the default is No)
    bool runs;
    bool asked;
  } cases[] = {
      {"RUN.VQU", "DEMO.Y2X", yv::answer::Yes, true, true},
      {"run.vor", "DEMO.Y2X", yv::answer::Yes, true, true},
      {"RUN.VQU", "DEMO.Y2X", yv::answer::No, false, true},
      {"RUN.VQU", "DEMO.Y2X", 0, false, true},
      {"RUN.VQU", "..\\..\\evil.sh", yv::answer::Yes, false, true},
      {"RUN.VQU", "/bin/sh", yv::answer::Yes, false, true},
      {"RUN.VQU", "C:\\bin\\sh", yv::answer::Yes, false, true},
      {"RUN.VQU", "sub/../DEMO.Y2X", yv::answer::Yes, false, true},
      {"RUN.VQU", "MISSING.Y2X", yv::answer::Yes, false, true},
      {"RUN.VQU", "", 0, false, false},
      {"RUN.TXT", "DEMO.Y2X", 0, false, false},
  };
  for (const Case& c : cases) {
    Kirn_Loader = Kirn_Loader_Record{};
    yv::test::clearShownBoxes();
    // Otherwise the "0" of an earlier start would be read as this case's. Removing a file that
    // isn't there is no error.
    fs::remove(work_ + "/KIRNCONT.INI");
    programFile(c.file, c.program);
    if (c.answer != 0) yv::test::queueBoxAnswer(c.answer);
    Run_Program_File(c.file);
    const std::string what = std::string(c.file) + " " + c.program;
    EXPECT_EQ(startRecord(), c.runs ? "0" : "") << what;
    EXPECT_EQ(!yv::test::shownBoxes().empty(), c.asked) << what;
    if (c.runs) {
      EXPECT_NE(Kirn_Loader.programName.find("DEMO.Y2X"), std::string::npos) << what;
      EXPECT_EQ(Kirn_Loader.argumentText, "") << what;
      char value[300] = {};
      iniReadString("KIRN_CONT", "VQU_FILE", "", value, sizeof value,
                    (work_ + "/KIRNCONT.INI").c_str());
      // The file name is recorded as it was passed, so "run.vor" stays in small letters.
      EXPECT_EQ(std::string(value), c.file) << what;
    }
  }
}

}  // namespace
