// The system link: the command lines of the terminal programs, and in link
// mode the wait for the program before the drawing LINK.YVA names is opened
// and LINKTX2.TX2 is merged and deleted. The programs are scripts of the
// test's own installation folder and PATH; the terminal programs are the
// ones the program ships.
#include "files/system_link.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "base/directories.h"
#include "base/fixed_text.h"
#include "base/host_path.h"
#include "base/text_window.h"
#include "console/messages.h"
#include "console/prompt_line.h"
#include "files/drawing_names.h"
#include "files/tests/drawing_fixture.h"
#include "base/outside_program.h"

namespace {

namespace fs = std::filesystem;
using namespace yv::test::drawing_fixture;
using namespace std::chrono_literals;

// An environment variable for one test, restored afterwards.
class Env_For {
 public:
  // The name is kept as a pointer, so it must outlive the object, as string literals do.
  Env_For(const char* name, const std::string& value) : name_(name) {
    // The old value is copied before setenv, which may invalidate the pointer getenv gave. A
    // variable that was not set leaves old_ empty, and the destructor then unsets it instead of
    // leaving it as an empty string.
    if (const char* old = std::getenv(name)) old_ = old;
    ::setenv(name, value.c_str(), 1);
  }
  ~Env_For() {
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }
  // A copy would restore the variable a second time, possibly over a later value.
  Env_For(const Env_For&) = delete;
  Env_For& operator=(const Env_For&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

class SystemLink : public DrawingChain {
 protected:
  void SetUp() override {
    DrawingChain::SetUp();
    yv::resetMessageCatalogue();
    // The messages come from the YV_INSTALL_DIR the tests are built with, not from the environment
    // variable set below, whose folder starts out empty.
    ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
    fs::create_directories(path("inst"));
    fs::create_directories(path("bin"));
    install_.emplace("YV_INSTALL_DIR", path("inst"));
    data_.emplace("XDG_DATA_HOME", path("data"));
    // The test's bin folder comes first, so its scripts are found before installed programs of the
    // same name. The system folders stay for sleep, cp and mkdir, which the scripts use.
    path_.emplace("PATH", path("bin") + ":/usr/bin:/bin");
    // Has to follow the changes to the environment and precede workDir(), so that the work folder
    // is worked out from the test's folders.
    yv::resetDirectories();
    work = yv::hostFileName(yv::workDir());
  }
  // The variables are restored before the directories are reset; the other way round, the test's
  // folders could be taken up again.
  void TearDown() override {
    path_.reset();
    data_.reset();
    install_.reset();
    yv::resetDirectories();
    yv::resetMessageCatalogue();
    DrawingChain::TearDown();
  }
  // The stream is a temporary, closed at the end of its statement. The script is thus complete,
  // and no longer open for writing, when it is made executable and run.
  void script(const std::string& file, const std::string& body) {
    std::ofstream(file) << "#!/bin/sh\n" << body;
    ::chmod(file.c_str(), 0755);
  }
  // A file that does not exist reads as an empty string.
  static std::string read(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Whether a line of the text window holds the text.
  static bool shown(const std::string& part) {
    for (const std::string& line : yv::textWindowLines())
      if (line.find(part) != std::string::npos) return true;
    return false;
  }
  // The shipped terminal programs in the installation folder, and a
  // terminal emulator on PATH that runs what follows its -e.
  void shippedTerminals() {
    for (const char* name : {"yvterm", "yvtermb", "yvterme"})
      fs::copy_file(std::string(YV_SOURCE_DIR) + "/data/" + name, path("inst/") + name);
    // Drops the -e and becomes the program by exec, so it lasts exactly as long as the program
    // does and passes on its exit code.
    script(path("bin/x-terminal-emulator"), "[ \"$1\" = -e ] && shift\nexec \"$@\"\n");
  }
  std::string work;

 private:
  // Optional, so that SetUp can set the variables once the test folder exists and TearDown can
  // undo them before the base class does its part.
  std::optional<Env_For> install_, data_, path_;
};

TEST_F(SystemLink, TheCommandLineOfEachForm) {
  for (const char* name : {"yvterm", "yvtermb", "yvterme"})
    script(path("inst/") + name,
           std::string("echo ") + name + " \"$@\" > " + path("ran.txt") + "\n");
  script(path("bin/tool"), "echo tool \"$@\" > " + path("ran.txt") + "\n");
  struct Case {
    int linkFlag;
    // Without a command the flag chooses between yvtermb and yvterm, and a command of blanks
    // counts as none. With a command, flag 1 runs it through yvterme and flag 0 runs it directly.
    // The quotes around "b c" are taken off on the way, so echo shows a b c.
    std::string command, ran;
  } cases[] = {
      {0, "", "yvtermb"},        {1, "", "yvterm"},
      {0, "   ", "yvtermb"},     {1, "tool -a \"b c\"", "yvterme tool -a b c"},
      {0, "tool -a", "tool -a"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command + " flag " + std::to_string(c.linkFlag));
    // A file left from the case before would end the wait below at once.
    fs::remove(path("ran.txt"));
    const std::string field = yv::fixedField(c.command, 256);
    int status = 9;
    Run_System_Link(1, c.linkFlag, field, 256, status);
    EXPECT_EQ(status, 0);
    // The call may return before the program has written its file, so this waits up to 200 times
    // 10 ms, 2 seconds. The shell creates the file before echo fills it, hence the short extra
    // pause.
    for (int i = 0; i < 200 && !fs::exists(path("ran.txt")); ++i) std::this_thread::sleep_for(10ms);
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(read(path("ran.txt")), c.ran + "\n");
  }
}

TEST_F(SystemLink, TheProgramIsWaitedForThenItsDrawingOpensAndItsFileIsMergedOnce) {
  shippedTerminals();
  // The drawing the program names, in a store of the test folder.
  freshDrawing();
  linesOf(2);
  save("GROUND", true);
  // The store is closed and the drawing cleared, so a store that is open afterwards was opened
  // through the link.
  Close_Store(1);
  freshDrawing();
  // The answer, store and entry joined by a bar, comes after 0.3 seconds. Without a wait for the
  // program, just the old answer written below could be found.
  script(path("bin/linker"), "sleep 0.3\necho '" + path("D.DTA") + "|GROUND' > " + work +
                                 "LINK.YVA\necho drawing > " + work + "LINKTX2.TX2\n");
  std::ofstream(work + "LINK.YVA") << "old answer\n";
  const std::string field = yv::fixedField("linker", 256);
  int status = 9;
  Run_System_Link(1, 1, field, 256, status);
  EXPECT_EQ(status, 0);
  const std::string opened(yv::trimmedRight(Current_Drawing_Names.storePath.view()));
  // The two paths may be spelt differently for the same file, so both are brought to one form
  // before they are compared.
  EXPECT_EQ(fs::weakly_canonical(yv::hostFileName(opened)), fs::weakly_canonical(path("D.DTA")));
  EXPECT_TRUE(shown("Merging file:"));
  EXPECT_FALSE(fs::exists(work + "LINKTX2.TX2")) << "merged once, then deleted";
  EXPECT_FALSE(fs::exists(work + "LINK.YVA"));
}

TEST_F(SystemLink, AnOldAnswerIsRemovedBeforeTheProgramRuns) {
  shippedTerminals();
  // This program leaves no answer, so the LINK.YVA written below is the only one there could be.
  // The store path staying empty shows that it was not used.
  script(path("bin/quiet"), "exit 0\n");
  std::ofstream(work + "LINK.YVA") << path("D.DTA") << "|GROUND\n";
  Current_Drawing_Names.storePath.set("");
  int status = 9;
  Run_System_Link(1, 1, yv::fixedField("quiet", 256), 256, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(std::string(yv::trimmedRight(Current_Drawing_Names.storePath.view())), "");
  EXPECT_FALSE(fs::exists(work + "LINK.YVA"));
}

// Answers another program may leave: none opens anything but a drawing
// that exists, and each is taken away.
TEST_F(SystemLink, HostileAnswersOpenNothing) {
  shippedTerminals();
  // The binary text is given its length, 6, because it begins with a zero byte, at which a plain
  // string would end.
  const struct Case {
    const char* what;
    std::string text;
  } cases[] = {
      {"empty", ""},
      {"blank", "      \r\n"},
      {"binary", std::string("\0\x01\xff|\x7f\n", 6)},
      {"long", std::string(10000, 'A') + "|GROUND\n"},
      {"no entry", path("absent.DTA") + "|NOTHERE\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    freshDrawing();
    Current_Drawing_Names.storePath.set("");
    // The answer must arrive while the program runs, since one lying there before is removed.
    // Copying it from a file keeps its bytes out of the script.
    script(path("bin/writer"), "cp " + path("answer") + " " + work + "LINK.YVA\n");
    std::ofstream(path("answer"), std::ios::binary) << c.text;
    int status = 9;
    Run_System_Link(1, 1, yv::fixedField("writer", 256), 256, status);
    // An answer that opens nothing is no failure of the link.
    EXPECT_EQ(status, 0);
    EXPECT_EQ(std::string(yv::trimmedRight(Current_Drawing_Names.storePath.view())), "");
    EXPECT_FALSE(fs::exists(work + "LINK.YVA"));
  }
}

TEST_F(SystemLink, ALinkFileThatCannotBeReadIsNamedAndLeftAlone) {
  shippedTerminals();
  // A folder under the link file's name exists but can't be read as a file. It is reported and,
  // unlike a merged file, not deleted.
  script(path("bin/broken"), "mkdir " + work + "LINKTX2.TX2\n");
  int status = 9;
  Run_System_Link(1, 1, yv::fixedField("broken", 256), 256, status);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(shown("Could not read the link file:"));
  EXPECT_TRUE(shown("LINKTX2.TX2"));
  EXPECT_FALSE(shown("Merging file:")) << "nothing of it is merged";
  EXPECT_TRUE(fs::is_directory(work + "LINKTX2.TX2"));
}

TEST_F(SystemLink, WithoutATerminalTheTerminalProgramSaysSoAndFails) {
  shippedTerminals();
  fs::remove(path("bin/x-terminal-emulator"));
  // Cuts PATH down to the test's bin folder, so a terminal emulator installed on the computer is
  // not found either. The shell is therefore called by its full path below.
  Env_For bare("PATH", path("bin"));
  const std::vector<std::string> runs[] = {{"/bin/sh", path("inst/yvterm")},
                                           {"/bin/sh", path("inst/yvtermb")},
                                           {"/bin/sh", path("inst/yvterme"), "true"},
                                           {"/bin/sh", path("inst/yvterme")}};
  for (const std::vector<std::string>& argv : runs) {
    SCOPED_TRACE(argv[1]);
    const yv::Outside_Program_Run run = yv::runOutsideProgram(argv, 10);
    EXPECT_EQ(run.exitCode, 1);
    // yvterm is also the beginning of the other two names, so one check serves all four runs.
    EXPECT_NE(run.errors.find("yvterm"), std::string::npos);
  }
}

}  // namespace
