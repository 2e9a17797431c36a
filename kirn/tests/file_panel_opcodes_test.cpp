// Opcodes 250-254, 281 and 294-299 as a program uses them: text files
// shown, drawings saved and loaded by name, outside commands and on-screen
// panels, with the stack each leaves.
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "base/fixed_text.h"
#include "bridge/panels.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "files/tests/cleared_drawing.h"
#include "gui/dialog_script.h"
#include "gui/message_boxes.h"
#include "kirn/pool_texts.h"
#include "kirn/tests/kirn_drawing_run.h"

namespace yv::test {
namespace {

// Globals are cells 0-19; the empty stack is sp 19.
constexpr int kEmpty = 19;

std::string withGlobals(const std::string& body) { return "reserve 20\n" + body + "end\n"; }
std::string textConstant(const char* name, const std::string& text) {
  return std::string(".string ") + name + " \"" + text + "\"\n";
}

class FilePanelOpcodes : public KirnDrawingRun {
 protected:
  void SetUp() override {
    KirnDrawingRun::SetUp();
    // The user's data folder is the test's own: the work folder is made there.
    ::setenv("XDG_DATA_HOME", folder.c_str(), 1);
    clearDrawingForFiles();
  }
  void TearDown() override {
    clearDialogScript();
    KirnDrawingRun::TearDown();
  }
  static int lines() { return Drawing_Counts.inUse(yv::kLineClass); }
  static int points() { return Drawing_Counts.inUse(yv::kPointClass); }
  std::string in(const std::string& name) const { return (folder / name).string(); }
};

// 250: the file listed in the viewer (its OK button clicked); a file that
// is not there gives 0.
TEST_F(FilePanelOpcodes, TextFileIsShownInTheViewer) {
  write("NOTE.TXT", "first line\nsecond line\n");
  std::vector<std::string> seen;
  lookAtDialog([&seen](int row) { seen = textsShown(row); });
  clickInDialog(1000);
  ASSERT_EQ(run(withGlobals(textConstant("N", in("NOTE.TXT")) + "push N\nop 250 0\n")), 1)
      << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
  EXPECT_EQ(cellInt(Kirn_Machine.sp), 1);
  bool listed = false;
  for (const auto& t : seen) listed = listed || t.find("second line") != std::string::npos;
  EXPECT_TRUE(listed);
  clearDialogScript();
  ASSERT_EQ(run(withGlobals(textConstant("N", in("MISSING.TXT")) + "push N\nop 250 0\n"), "NONE"),
            1)
      << allShown();
  EXPECT_EQ(cellInt(Kirn_Machine.sp), 0);
}

// 254 saves the drawing under the names given and writes back the names
// used; 253 loads it again; a store that is not there leaves the names.
TEST_F(FilePanelOpcodes, DrawingsAreSavedAndLoadedByName) {
  makeLine(makePoint(0, 0), makePoint(10, 5));
  const std::string byName = textConstant("M", in("PLANS.DTA")) + textConstant("N", "PLAN") +
                             "leag 0\npush M\nsti\nleag 1\npush N\nsti\nleag 0\nleag 1\n"
                             "push 1\npush 1\n";
  ASSERT_EQ(run(withGlobals(byName + "op 254 0\n"), "SAVE"), 1) << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
  EXPECT_EQ(cellInt(Kirn_Machine.sp), 1);
  EXPECT_EQ(yv::kirn::poolText(cellInt(1)), "PLAN");
  EXPECT_TRUE(std::filesystem::exists(in("PLANS.DTA")));

  clearDrawingForFiles();
  ASSERT_EQ(run(withGlobals(byName + "op 253 0\n"), "LOAD"), 1) << allShown();
  EXPECT_EQ(cellInt(Kirn_Machine.sp), 1);
  EXPECT_EQ(lines(), 1);
  EXPECT_EQ(yv::kirn::poolText(cellInt(1)), "PLAN");

  clearDrawingForFiles();
  const std::string missing = textConstant("M", in("NOSTORE.DTA")) + textConstant("N", "PLAN") +
                              "leag 0\npush M\nsti\nleag 1\npush N\nsti\nleag 0\nleag 1\n"
                              "push 1\npush 1\nop 253 0\n";
  ASSERT_EQ(run(withGlobals(missing), "MISS"), 1) << allShown();
  EXPECT_EQ(cellInt(Kirn_Machine.sp), 0);
  EXPECT_EQ(yv::kirn::poolText(cellInt(0)), in("NOSTORE.DTA")) << "names left as given";
  EXPECT_EQ(lines(), 0);
}

// 251: a coordinate file that is not there gives 0.
TEST_F(FilePanelOpcodes, MissingCoordinateFileGivesZero) {
  ASSERT_EQ(run(withGlobals(textConstant("N", in("NONE.TX2")) + "push N\nop 251 0\n")), 1)
      << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
  EXPECT_EQ(cellInt(Kirn_Machine.sp), 0);
}

// 281: the command's program started without a shell (one that is not
// there gives 0); an empty command runs nothing and gives the flag of the
// run before.
TEST_F(FilePanelOpcodes, OutsideCommandsGiveTheirFlag) {
  const struct {
    const char* command;
    int flag;
  } steps[] = {{"true", 1}, {"", 1}, {"/no/such/yv-program", 0}, {"   ", 0}, {"true", 1}};
  int serial = 0;
  for (const auto& s : steps) {
    SCOPED_TRACE(s.command);
    ASSERT_EQ(run(withGlobals(textConstant("C", s.command) + "push C\nop 281 0\n"),
                  "CMD" + std::to_string(++serial)),
              1)
        << allShown();
    EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
    EXPECT_EQ(cellInt(Kirn_Machine.sp), s.flag);
  }
}

// 281 does not hand the line to a shell: "$HOME" stays as it is in the
// file name the program is given, where a shell would put the home folder
// in.
TEST_F(FilePanelOpcodes, OutsideCommandIsNotReadByAShell) {
  const std::filesystem::path literal = folder / "MADE$HOME";
  ASSERT_EQ(run(withGlobals(textConstant("C", "touch " + literal.string()) + "push C\nop 281 0\n")),
            1)
      << allShown();
  EXPECT_EQ(cellInt(Kirn_Machine.sp), 1);
  // The program runs on its own: it is given a while to make the file.
  for (int i = 0; i < 500 && !std::filesystem::exists(literal); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(std::filesystem::exists(literal));
}

// 297 with no one to type: the field's text is the one it started from,
// and the end code replaces the panel id.
TEST_F(FilePanelOpcodes, PanelFieldKeepsItsTextWhenNothingIsTyped) {
  Unanswered_Questions unanswered;
  ASSERT_EQ(run(withGlobals(textConstant("T", "EDIT") + textConstant("S", "START") +
                            "leag 0\npush 20\npush 4\npush 10\npush 10\npush T\nop 295 0\nsti\n"
                            "leag 1\npush S\nsti\nldg 0\npush 2\npush 1\nleag 1\nop 297 0\n")),
            1)
      << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
  EXPECT_EQ(yv::kirn::poolText(cellInt(1)), "START");
  EXPECT_NE(cellInt(Kirn_Machine.sp), cellInt(0)) << "the end code, not the id";
  int panel = cellInt(0);
  Close_Panel(panel);
}

// 294 shows the panel of the strings named by the cells; with no one to
// choose, its id goes into v and nothing chosen (0) in place of v.
TEST_F(FilePanelOpcodes, ListPanelGivesItsIdAndTheChoice) {
  Unanswered_Questions unanswered;
  ASSERT_EQ(run(withGlobals(textConstant("A", "ONE") + textConstant("B", "TWO") +
                            textConstant("T", "PICK") +
                            "leag 2\npush A\nsti\nleag 3\npush B\nsti\nleag 0\npush -1\nsti\n"
                            "leag 0\npush 0\npush 2\npush 1\npush 2\npush 8\npush 5\npush 5\n"
                            "push T\nop 294 0\n")),
            1)
      << allShown();
  EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
  EXPECT_EQ(cellInt(Kirn_Machine.sp), 0);
  EXPECT_GE(cellInt(0), 0);
  ASSERT_EQ(unanswered.count(), 1);
  EXPECT_EQ(unanswered.titles().front(), "PICK");
}

}  // namespace
}  // namespace yv::test
