#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "base/text_window.h"
#include "bridge/message_box.h"
#include "database/store_open.h"
#include "files/file_commands.h"
#include "gui/command_path.h"
#include "gui/dialog_script.h"
#include "kirn/program_loader.h"
#include "shell/command_line_files.h"
#include "shell/config_paths.h"
#include "shell/tests/frame_fixture.h"
#include "shell/text_slots.h"
#include "tools/kirnasm/kirn_assembler.h"

namespace {
TEST(FileTypes, ByTheLastThreeCharactersOrJpeg) {
  const struct {
    const char* name;
    int type;
  } cases[] = {{"A.DTA", 1},  {"a.dxf", 2},  {"B.Dwg", 3},      {"part.df3", 4}, {"x.bmp", 5},
               {"x.TIF", 6},  {"x.jpg", 7},  {"x.tga", 8},      {"x.png", 9},    {"x.cmp", 10},
               {"x.gif", 11}, {"x.pcx", 12}, {"x.psd", 13},     {"x.eps", 14},   {"x.emf", 15},
               {"x.wmf", 16}, {"x.avi", 17}, {"photo.JPEG", 7}, {"a.xy", -1},    {"ab", -1},
               {"", -1},      {"DTA", 1},    {"x.jpeg", 7},     {"x.VQU", -1}};
  for (const auto& c : cases) {
    Last_File_Type = 99;
    EXPECT_EQ(fileTypeOfName(c.name), c.type) << c.name;
    EXPECT_EQ(Last_File_Type, c.type) << c.name;
  }
}

TEST(FileTypes, TheFirstWordThatIsNoSwitch) {
  const struct {
    std::vector<std::string> words;
    int type;
  } cases[] = {{{"yorvane"}, 0},
               {{"yorvane", "/r", "/x"}, 0},
               {{"yorvane", "/r", "plan.dxf", "b.dta"}, 2},
               {{"yorvane", "\"my", "plan.dwg\""}, 3},
               {{"yorvane", "\"open", "quote"}, -1},
               {{"yorvane", "PHOTO.JPEG"}, 7},
               // An absolute path is a name, not a switch.
               {{"yorvane", "/r", "/home/u/plan.dxf"}, 2},
               {{"yorvane", "/tmp/b.dta"}, 1}};
  for (const auto& c : cases) {
    EXPECT_EQ(Command_Line_File_Type(static_cast<int>(c.words.size()), c.words), c.type)
        << c.words.back();
  }
}

class CommandLine : public frametest::ShippedData {
 protected:
  void SetUp() override {
    ShippedData::SetUp();
    // A store named on the command line is opened: its drawing is asked for.
    ASSERT_TRUE(yv::test::startDialogsWithoutLayout());
    Find_Ini_File();
    yv::lastFileCommand() = yv::FileCommandCall();
    yv::test::clearShownBoxes();
    for (int n = 1; n <= 4; ++n) Set_Text_Slot(n, "stale", 5);
  }
  void TearDown() override {
    yv::test::clearDialogScript();
    yv::test::stopDialogToolkit();
    ShippedData::TearDown();
  }
  // REAL.DTA in the work folder: a drawing store with its header.
  void makeRealStore() {
    Init_New_Store(0);
    int st = 0;
    Open_Store(yv::fixedField(work() + "/REAL.DTA", 256), 2, st);
    ASSERT_EQ(st, 0);
    Close_Store(1);
  }
  void open(const std::vector<std::string>& words) {
    Command_Line_File_Type(static_cast<int>(words.size()), words);
    Open_Command_Line_Files(static_cast<int>(words.size()), words);
  }
  static std::pair<int, int> takePreset() {
    int option = 0, variant = 0;
    yvTakeMenuOption(option, variant);
    return {option, variant};
  }
};

// The imports go to File > Open with their preset; a store that is not
// there is named once (below) and not opened.
TEST_F(CommandLine, OpenableTypesGiveTheirKindPresetAndOneOpen) {
  const struct {
    std::vector<std::string> words;
    int kind, option, calls;
  } cases[] = {{{"yorvane", "a.dta"}, 1, 2, 0},
               {{"yorvane", "a.dta", "b.dta"}, 2, 2, 0},
               // A DXF or DWG file that is not there is not imported.
               {{"yorvane", "/x", "plan.DXF"}, 4, 3, 0},
               {{"yorvane", "plan.dwg"}, 8, 8, 0},
               {{"yorvane", "part.df3", "b.dta"}, 1, 2, 0}};
  for (const auto& c : cases) {
    yv::lastFileCommand() = yv::FileCommandCall();
    open(c.words);
    EXPECT_EQ(Command_Line_Kind, c.kind) << c.words.back();
    EXPECT_EQ(takePreset(), std::make_pair(c.option, 1)) << c.words.back();
    const auto& call = yv::lastFileCommand();
    EXPECT_EQ(call.calls, c.calls);
    if (c.calls == 0) continue;
    EXPECT_EQ(call.group, 1);
    EXPECT_EQ(call.item, 1);
    EXPECT_EQ(call.subItem, 1);
  }
}

TEST_F(CommandLine, UpToFourNamesGoToTheSlots) {
  open({"yorvane", "a.dta", "b.dta", "c.dta", "d.dta", "e.dta"});
  EXPECT_EQ(yv::textSlot(1), "a.dta");
  EXPECT_EQ(yv::textSlot(2), "b.dta");
  EXPECT_EQ(yv::textSlot(4), "d.dta");
  EXPECT_EQ(Command_Line_Kind, kCommandLineStores);
  open({"yorvane", "one.dta"});
  EXPECT_EQ(yv::textSlot(1), "one.dta");
}

// Other types go to the file commands, which run a program file's program
// and leave the rest alone: nothing runs, nothing is asked.
TEST_F(CommandLine, OtherTypesThatAreNoProgramFilesRunNothing) {
  Kirn_Loader = Kirn_Loader_Record{};
  open({"yorvane", "NOTES.XYZ"});
  open({"yorvane", "a.qqq", "b.qqq"});
  EXPECT_EQ(Command_Line_Kind, 0);
  EXPECT_EQ(Kirn_Loader.programName, "");
  EXPECT_TRUE(yv::test::shownBoxes().empty());
}

TEST_F(CommandLine, OnlySwitchesOpenNothing) {
  open({"yorvane", "/r", "/x"});
  open({"yorvane"});
  EXPECT_EQ(yv::lastFileCommand().calls, 0);
  EXPECT_EQ(Command_Line_Kind, 0);
  EXPECT_EQ(yv::textSlot(1), "stale");
}

TEST_F(CommandLine, TakingTheKindClearsStoresAtOnceAndImportsOnAPositiveRequest) {
  const struct {
    int kind, request, result, after;
  } cases[] = {{1, 0, 1, 0}, {2, -1, 2, 0}, {4, 0, 4, 4}, {8, -1, 8, 8},
               {4, 1, 4, 0}, {8, 2, 8, 0},  {0, 0, 0, 0}};
  for (const auto& c : cases) {
    Command_Line_Kind = c.kind;
    EXPECT_EQ(Take_Command_Line_Kind(c.request), c.result);
    EXPECT_EQ(Command_Line_Kind, c.after) << c.kind << "/" << c.request;
  }
}

class ProgramFile : public CommandLine {
 protected:
  void SetUp() override {
    CommandLine::SetUp();
    keptKirnCont_ = Config.Kirn_Cont_Path;
    Config.Kirn_Cont_Path = work() + "/KIRNCONT.INI";  // where a run names its program file
  }
  void TearDown() override {
    Config.Kirn_Cont_Path = keptKirnCont_;
    CommandLine::TearDown();
  }
  std::string keptKirnCont_;
  // A program that writes "ran" on the message line.
  void writeDemoProgram() const {
    const auto program =
        yv::kirnasm::assemble(".string RAN \"ran\"\n push RAN\n fputs\n fwrite\n end\n");
    ASSERT_TRUE(program.ok) << program.error;
    std::ofstream(work() + "/DEMO.Y2X", std::ios::binary) << program.y2x;
  }
  bool ran() const {
    for (const std::string& line : yv::textWindowLines())
      if (line.find("ran") != std::string::npos) return true;
    return false;
  }
  void writeProgramFile(const std::string& program) {
    std::ofstream(work() + "/RUN.VQU") << "[Program]\nProgram=" << program << "\n";
  }
};

TEST_F(ProgramFile, RunsOnlyWhenTheUserAgreesAskedOnce) {
  writeDemoProgram();
  writeProgramFile("DEMO.Y2X");
  Kirn_Loader = Kirn_Loader_Record{};
  open({"yorvane", "RUN.VQU"});
  EXPECT_EQ(Kirn_Loader.programName, "");  // no answer: the default is No
  EXPECT_FALSE(ran());
  ASSERT_EQ(yv::test::shownBoxes().size(), 1u);
  EXPECT_NE(yv::test::shownBoxes()[0].text.find("DEMO.Y2X"), std::string::npos);

  yv::test::clearShownBoxes();
  yv::test::queueBoxAnswer(yv::answer::Yes);
  open({"yorvane", "RUN.VQU"});
  EXPECT_EQ(yv::test::shownBoxes().size(), 1u) << "one question before the program runs";
  EXPECT_NE(Kirn_Loader.programName.find("DEMO.Y2X"), std::string::npos);
  EXPECT_TRUE(ran()) << "the program wrote its message line";
}

TEST_F(ProgramFile, NeverRunsAProgramOutsideTheProgramFolders) {
  for (const char* program :
       {"..\\..\\evil.sh", "/bin/sh", "C:\\bin\\sh", "sub\\..\\..\\x", "MISSING.Y2X"}) {
    writeProgramFile(program);
    Kirn_Loader = Kirn_Loader_Record{};
    yv::test::queueBoxAnswer(yv::answer::Yes);
    open({"yorvane", "RUN.VQU"});
    EXPECT_EQ(Kirn_Loader.programName, "") << program;
    yv::test::clearShownBoxes();
  }
}
// Files that cannot be opened as what their name says are named with the
// reason; the names still go to the file commands, which make the open.
TEST_F(CommandLine, FilesThatCannotBeOpenedAreNamedWithTheReason) {
  makeRealStore();
  std::ofstream(work() + "/NOTES.DTA") << "These are notes, not a drawing.\n";
  std::ofstream(work() + "/GARBAGE.DTA") << std::string(2048, '\xff');
  std::ofstream(work() + "/PHOTO.JPG") << "x";
  // calls: the File > Open the name went to (a store is opened as a link
  // instead, its drawing asked for); a refused store is not opened at all.
  const struct {
    std::vector<std::string> words;
    const char* message;  // "" none
    int calls;
    bool asked;
  } cases[] = {
      {{"yorvane", "MISSING.DTA"},
       "The file \"MISSING.DTA\" cannot be opened: not found.",
       0,
       false},
      {{"yorvane", "NOTES.DTA"},
       "The file \"NOTES.DTA\" cannot be opened: not a drawing.",
       0,
       false},
      {{"yorvane", "GARBAGE.DTA"},
       "The file \"GARBAGE.DTA\" cannot be opened: not a drawing.",
       0,
       false},
      {{"yorvane", "REAL.DTA"}, "", 0, true},
      {{"yorvane", "PHOTO.JPG"},
       "The file \"PHOTO.JPG\" is not opened: files of its kind do not open from the command line.",
       0,
       false},
      {{"yorvane", "/r", "gone.dxf"},
       "The file \"gone.dxf\" cannot be opened: not found.",
       0,
       false},
      {{"yorvane", "\"NOTES", ".DTA\""},
       "The file \"NOTES.DTA\" cannot be opened: not a drawing.",
       0,
       false},
  };
  for (const auto& c : cases) {
    yv::clearTextWindowLines();
    yv::lastFileCommand() = yv::FileCommandCall();
    if (c.asked) yv::test::chooseInDialog(0);  // the user picks no drawing
    open(c.words);
    const std::string what = c.words.back();
    EXPECT_EQ(yv::lastFileCommand().calls, c.calls) << what;
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << what;
    const auto& lines = yv::textWindowLines();
    if (*c.message == '\0') {
      EXPECT_TRUE(lines.empty()) << what << ": " << (lines.empty() ? "" : lines.back());
    } else {
      ASSERT_EQ(lines.size(), 1u) << what;
      EXPECT_EQ(lines.back(), c.message);
    }
  }
}

// An absolute Linux path starts with "/" as a switch does, and is a name.
TEST_F(CommandLine, AnAbsolutePathIsANameNotASwitch) {
  makeRealStore();
  yv::clearTextWindowLines();
  yv::lastFileCommand() = yv::FileCommandCall();
  yv::test::chooseInDialog(0);  // the store is opened: the user picks no drawing
  open({"yorvane", work() + "/REAL.DTA"});
  EXPECT_TRUE(yv::textWindowLines().empty());
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  EXPECT_EQ(Last_File_Type, kFileTypeDta);
  open({"yorvane", work() + "/MISSING.DTA"});
  ASSERT_EQ(yv::textWindowLines().size(), 1u);
  EXPECT_EQ(yv::textWindowLines()[0],
            "The file \"" + work() + "/MISSING.DTA\" cannot be opened: not found.");
}

TEST_F(CommandLine, EachNameThatCannotBeOpenedIsNamedAndTheFirstKeepsItsType) {
  yv::clearTextWindowLines();
  open({"yorvane", "a.dta", "b.dta"});
  ASSERT_EQ(yv::textWindowLines().size(), 2u);
  EXPECT_EQ(yv::textWindowLines()[1], "The file \"b.dta\" cannot be opened: not found.");
  EXPECT_EQ(Command_Line_Kind, kCommandLineStores);
  EXPECT_EQ(Last_File_Type, kFileTypeDta);
}
}  // namespace
