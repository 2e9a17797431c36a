/*
 * Runs the unit file functions on real files under a fresh temporary folder and compares names,
 * results and contents with what is on the disk. The fixture points the global File_Name_Folders
 * at that folder in drive form, and the tests look at the same files through their host paths.
 * Where a question is expected, its answer is given before the open, because the open returns only
 * once the dialog has ended. Calls that use up a limit or end the program run in a child process,
 * so the test program itself goes on.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/fixed_text.h"
#include "base/units.h"
#include "console/prompt_line.h"
#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "database/file_name_forms.h"
#include "bridge/startup_services.h"
#include "database/unit_files.h"
#include "database/tests/dialog_windows.h"
#include "graphics/view_mode.h"

namespace {

class UnitFiles : public ::testing::Test {
 protected:
  // The folder record is global, so it is saved first and put back in TearDown.
  void SetUp() override {
    saved_ = File_Name_Folders;
    // mkdtemp writes the unique name over the six X characters, so it needs a writable buffer.
    std::string pattern = (std::filesystem::temp_directory_path() / "yvunitsXXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    for (const char* d : {"work", "inst", "store", "alt"})
      std::filesystem::create_directory(root_ + "/" + d);
    File_Name_Folders.work = drive("work");
    File_Name_Folders.install = drive("inst");
    File_Name_Folders.alternate = drive("alt");
    File_Name_Folders.iniFiles = drive("work") + "INIFILES\\";
    // With no store folder set, named files are looked for in the work folder first, until a test
    // sets one.
    File_Name_Folders.currentStore = "";
    ASSERT_TRUE(yv::test::startDialogWindows());  // its questions are dialog windows
  }
  void TearDown() override {
    // A failed ASSERT can leave a unit open; it is closed while its folder still exists.
    for (int u : {4, 13, 20}) Close_Unit(u);
    File_Name_Folders = saved_;
    std::filesystem::remove_all(root_);
    yv::test::stopDialogToolkit();
  }
  // The drive form of a folder under the test root ("C:\tmp\...\work\").
  std::string drive(const std::string& sub) const {
    // root_ begins with a slash, which becomes the backslash after "C:". The closing backslash
    // lets a file name be appended directly.
    std::string p = "C:" + root_ + "/" + sub + "/";
    for (char& c : p)
      if (c == '/') c = '\\';
    return p;
  }
  std::string host(const std::string& sub, const std::string& file) const {
    return root_ + "/" + sub + "/" + file;
  }
  // A file that cannot be opened gives an empty text, the same as an empty file.
  static std::string content(const std::string& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  File_Name_Folders_Record saved_;
  std::string root_;
};

TEST_F(UnitFiles, AReplacedFileStaysUntilItsSuccessorIsComplete) {
  std::ofstream(host("work", "REPORT.TXT")) << "old report\n";
  std::string name = yv::fixedField("REPORT.TXT", 256);
  yv::test::clickInDialog(yv::prompt_form::kOk);  // replace it: yes
  int result = 1;
  Open_Unit_File(4, name, -5, result);
  ASSERT_EQ(result, 0);
  EXPECT_EQ(yv::usedText(name), drive("work") + "REPORT.TXT");
  int st = 0;
  Unit_Write_Line(4, "new report", st);
  // While the unit is open the old text is still found under the name; the new text takes its
  // place at the close.
  EXPECT_EQ(content(host("work", "REPORT.TXT")), "old report\n");
  Close_Unit(4);
  EXPECT_EQ(content(host("work", "REPORT.TXT")), "new report\n");
  // A file written and then deleted leaves the old one.
  yv::test::clickInDialog(yv::prompt_form::kOk);
  // name now holds the full path from the first open and leads to the same file.
  Open_Unit_File(4, name, -5, result);
  Unit_Write_Line(4, "discarded", st);
  Close_And_Delete_Unit(4);
  EXPECT_EQ(content(host("work", "REPORT.TXT")), "new report\n");
  // A count of one shows that neither the close nor the delete left a working file behind in the
  // folder.
  int files = 0;
  for (auto& e : std::filesystem::directory_iterator(root_ + "/work"))
    files += e.is_regular_file() ? 1 : 0;
  EXPECT_EQ(files, 1);
}

// A file written through Open_Unit_File that cannot be written whole (past
// the file-size limit) is not kept: its close reports the failure with the
// file's name and the system's reason, and an old file of the name stays.
TEST_F(UnitFiles, AWriteThatFailsIsShownWithTheFileAndTheReason) {
  struct Case {
    const char* what;
    bool oldFile;
  } const cases[] = {{"a new file", false}, {"a file replaced", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string file = host("work", "BIG.TXT");
    std::filesystem::remove(file);
    if (c.oldFile) std::ofstream(file) << "old report\n";
    // Output still buffered would be copied into the child and could be written twice.
    std::fflush(nullptr);
    // The lowered limit lasts as long as its process, so it is set in a child. The child leaves by
    // _exit, which skips the exit handlers inherited from the test program, and its code tells
    // which step failed: 10 the open, 11 the close, 12 the message.
    const pid_t child = ::fork();
    if (child == 0) {
      ::signal(SIGXFSZ, SIG_IGN);
      // 400 lines of 70 characters and a line end make 28400 bytes, well past 8192. With SIGXFSZ
      // ignored, the write beyond the limit returns an error instead of killing the child.
      const rlimit limit{8192, 8192};
      ::setrlimit(RLIMIT_FSIZE, &limit);
      yv::resetPromptLine();
      if (c.oldFile) yv::test::clickInDialog(yv::prompt_form::kOk);  // replace it: yes
      std::string name = yv::fixedField("BIG.TXT", 256);
      int result = 1;
      Open_Unit_File(4, name, -5, result);
      if (result != 0) ::_exit(10);
      // The status of a single line is not checked here; the close has to report the failure.
      for (int i = 0; i < 400; ++i) {
        int st = 0;
        Unit_Write_Line(4, std::string(70, 'x'), st);
      }
      int kept = 0;
      // Despite its name, kept is 0 when the file was kept and 1 when it was not.
      Close_Unit_File(4, name, kept);
      if (kept != 1) ::_exit(11);
      bool named = false, reason = false;
      // Name and reason may stand on different message lines, so each is looked for separately.
      for (const std::string& line : yv::shownMessageLines()) {
        named = named || line.find(yv::usedText(name)) != std::string::npos;
        reason = reason || line.find("File too large") != std::string::npos;
      }
      ::_exit(named && reason ? 0 : 12);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child killed by a signal has no exit code to compare.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(std::filesystem::exists(file), c.oldFile);
    if (c.oldFile) { EXPECT_EQ(content(file), "old report\n"); }
    int files = 0;
    for (auto& e : std::filesystem::directory_iterator(root_ + "/work"))
      files += e.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, c.oldFile ? 1 : 0);
  }
}

TEST_F(UnitFiles, AFileWrittenWholeIsKeptWithoutAMessage) {
  std::string name = yv::fixedField("SMALL.TXT", 256);
  int result = 1;
  Open_Unit_File(4, name, -5, result);
  ASSERT_EQ(result, 0);
  int st = 0;
  Unit_Write_Line(4, "one line", st);
  yv::resetPromptLine();
  // Starts at 1, so that the 0 expected below must come from the close.
  int kept = 1;
  Close_Unit_File(4, name, kept);
  EXPECT_EQ(kept, 0);
  EXPECT_TRUE(yv::shownMessageLines().empty());
  EXPECT_EQ(content(host("work", "SMALL.TXT")), "one line\n");
}

TEST_F(UnitFiles, UnitZeroOnlyCompletesTheName) {
  std::string name = yv::fixedField("PLAN", 256);
  int result = 1;
  Open_Unit_File(0, name, -1, result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(yv::usedText(name), drive("work") + "PLAN");
  EXPECT_FALSE(std::filesystem::exists(host("work", "PLAN")));
}

TEST_F(UnitFiles, RecordLengthsByUnit) {
  // The two arrays are paired by index: unit 10 has records of 512 bytes, unit 11 of 1024.
  const int units[] = {10, 11, 12, 14, 15, 16, 41};
  const int lengths[] = {512, 1024, 512, 1024, 512, 1024, 1024};
  for (int i = 0; i < 7; ++i)
    EXPECT_EQ(yv::unit_files::recordLength(units[i]), lengths[i]) << units[i];
}

TEST_F(UnitFiles, DirectAccessByPrefixKeepsTheCallersName) {
  std::string name = yv::fixedField("%%" + drive("work") + "D.BIN", 256);
  // Other opens write the completed path into name; with the %% prefix it must come back
  // unchanged.
  const std::string given = name;
  int result = 1;
  yv::test::clickInDialog(yv::prompt_form::kOk);
  Open_Unit_File(20, name, 0, result);
  ASSERT_EQ(result, 0);
  EXPECT_EQ(name, given);
  const char rec[4] = {1, 2, 3, 4};
  int st = 0;
  Unit_Write_Direct(20, 2, rec, 4, st);
  Close_Unit(20);
  // Only 4 bytes were written, but to record 2: counted from 1 with 1024 bytes each, two records
  // make 2048.
  EXPECT_EQ(std::filesystem::file_size(host("work", "D.BIN")), 2048u);
}

TEST_F(UnitFiles, TheToolboxHidingIsLockedWhileANamedFileIsAskedForAndOpened) {
  std::ofstream(host("work", "A.TXT")) << "work\n";
  for (const int before : {yv::hiding::kNormal, 1}) {
    View_Mode.hiding.mode = before;
    // Stays -1 if no dialog appears, which the comparison with kLocked then shows.
    int during = -1;
    // The look is set up before the click, since the click ends the dialog. It refers to a local
    // of this loop pass, so it must have run before the pass ends.
    yv::test::lookAtDialog([&during](int) { during = View_Mode.hiding.mode; });
    yv::test::clickInDialog(yv::prompt_form::kOk);  // the name as offered
    std::string name = yv::fixedField("A.TXT", 256);
    int result = 1;
    Open_Named_File(13, name, 5, result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(during, yv::hiding::kLocked) << before;
    EXPECT_EQ(View_Mode.hiding.mode, before) << "put back";
    Close_Unit(13);
  }
  // View_Mode is global and TearDown does not restore it.
  View_Mode.hiding.mode = yv::hiding::kNormal;
}

TEST_F(UnitFiles, NamedFilesAreSearchedStoreFolderFirst) {
  std::ofstream(host("work", "A.TXT")) << "work\n";
  std::ofstream(host("inst", "A.TXT")) << "inst\n";
  std::ofstream(host("store", "A.TXT")) << "store\n";
  // The lower-case name must find A.TXT and come back in upper case.
  std::string name = yv::fixedField("a.txt", 256);
  int result = 1;
  Open_Named_File(13, name, -5, result);
  ASSERT_EQ(result, 0);
  EXPECT_EQ(yv::usedText(name), drive("work") + "A.TXT");
  Close_Unit(13);
  File_Name_Folders.currentStore = drive("store");
  name = yv::fixedField("A.TXT", 256);
  Open_Named_File(13, name, -5, result);
  EXPECT_EQ(yv::usedText(name), drive("store") + "A.TXT");
  std::string line(80, ' ');
  int st = 0;
  // The text read shows which of the three files was really opened, not just which name was
  // reported.
  Unit_Read_Line(13, line, st);
  EXPECT_EQ(yv::usedText(line), "store");
  Close_Unit(13);
  // Missing everywhere.
  name = yv::fixedField("NONE.TXT", 256);
  Open_Named_File(13, name, -5, result);
  EXPECT_EQ(result, 1);
  // A drawing-exchange file is only found, not opened.
  std::ofstream(host("inst", "M.DXF")) << "0\n";
  name = yv::fixedField("M.DXF", 256);
  Open_Named_File(13, name, -21, result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(yv::usedText(name), drive("inst") + "M.DXF");
  EXPECT_FALSE(yv::unitOpen(13));
}

// Only the orderly stop (mode 9) ends a successful run; every fatal stop
// tells the caller that the run failed.
TEST(StopProgram, OnlyTheOrderlyStopEndsWithExitCodeZero) {
  // EXPECT_EXIT runs the call in a child process; the empty pattern accepts whatever it prints.
  EXPECT_EXIT(Stop_Program(9), ::testing::ExitedWithCode(0), "");
  for (int mode : {-5, 0, 1, 2}) {
    EXPECT_EXIT(Stop_Program(mode), ::testing::ExitedWithCode(yv::kExitFatalStop), "")
        << "mode " << mode;
  }
  EXPECT_EXIT(Stop_After_Read_Error(3), ::testing::ExitedWithCode(yv::kExitFatalStop), "");
  // A missing start file stops the program after its message.
  EXPECT_EXIT(Stop_With_Number(850), ::testing::ExitedWithCode(yv::kExitFatalStop), "");
}

}  // namespace
