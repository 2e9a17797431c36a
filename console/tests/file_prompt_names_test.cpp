// The name services of the file-name prompts: doubled folders taken off,
// the default name handed back for a negative code, the alternate folder
// cleared, the open target of the command line's file, and the flag that
// makes a playing macro's file prompts ask the user.
#include <gtest/gtest.h>

#include <string>

#include "base/directories.h"
#include "base/fixed_text.h"
#include "console/drawing_store_name.h"
#include "console/file_prompts.h"
#include "console/macro_state.h"
#include "console/pen_settings.h"
#include "console_fixture.h"
#include "database/file_name_forms.h"
#include "links/current_drawing.h"
#include "shell/text_slots.h"

namespace {

// Calls the name services directly, with no dialog opened, and compares the used part of the text
// each one leaves. The services read global state: the folder record, the current drawing folder,
// the text slots and the macro words. A test therefore sets the state first, calls the service,
// and puts back what could reach the next test.
class FilePromptNames : public yv::test::ConsoleTest {
 protected:
  // The alternate folder is set through the record and through setAlternateDirectory, so both are
  // emptied here.
  void TearDown() override {
    File_Name_Folders = File_Name_Folders_Record{};
    setAlternateDirectory("", 0);
    ConsoleTest::TearDown();
  }
  static std::string stripped(const std::string& name) {
    std::string field = yv::fixedField(name, 256);
    Strip_Known_Folder(field);
    return yv::usedText(field);
  }
  // The initial text is a marker: "OLD" coming back means that Start_File_Target wrote nothing.
  static std::string target(int type, const std::string& initial = "OLD") {
    std::string text = initial;
    Start_File_Target(type, text);
    return yv::usedText(text);
  }
};

TEST_F(FilePromptNames, ADoubledDrawingOrAlternateFolderLosesOneCopy) {
  yv::setCurrentDrawingFolder("C:\\PLANS\\");
  File_Name_Folders.alternate = "D:\\ALT\\";
  const struct {
    std::string name, result;
  } cases[] = {
      {"C:\\PLANS\\C:\\PLANS\\HOUSE.DTA", "C:\\PLANS\\HOUSE.DTA"},
      {"c:\\plans\\C:\\PLANS\\HOUSE.DTA", "C:\\PLANS\\HOUSE.DTA"},
      {"C:\\PLANS\\HOUSE.DTA", "C:\\PLANS\\HOUSE.DTA"},
      {"D:\\ALT\\D:\\ALT\\DOOR.SYM", "D:\\ALT\\DOOR.SYM"},
      {"D:\\ALT\\D:\\ALT\\C:\\PLANS\\C:\\PLANS\\X", "D:\\ALT\\C:\\PLANS\\C:\\PLANS\\X"},
      {"HOUSE", "HOUSE"},
  };
  for (const auto& c : cases) EXPECT_EQ(stripped(c.name), c.result) << c.name;
  // An empty folder must not count as the start of every name.
  yv::setCurrentDrawingFolder("");
  File_Name_Folders.alternate.clear();
  EXPECT_EQ(stripped("C:\\PLANS\\C:\\PLANS\\X"), "C:\\PLANS\\C:\\PLANS\\X")
      << "no folder set, nothing taken";
}

TEST_F(FilePromptNames, ANegativeCodeGivesTheNameTheLastPromptProposed) {
  // The "!" line cancels the prompt without a dialog, yet the proposed HOUSE is still remembered
  // as the default.
  yv::startPlayback({"!"});
  std::string answer(256, ' ');
  int length = 0, cancel = 0;
  Prompt_File_Name(0, 623, "HOUSE", answer, 1, length, cancel);
  std::string name = yv::fixedField("OTHER", 256);
  Default_Name_If_Negative(name, 0);
  EXPECT_EQ(yv::usedText(name), "OTHER");
  Default_Name_If_Negative(name, -1);
  EXPECT_EQ(yv::usedText(name), "HOUSE");
  EXPECT_EQ(name.size(), 256u);
}

TEST_F(FilePromptNames, TheAlternateFolderIsClearedEverywhere) {
  std::string folder = yv::fixedField("D:\\ALT", 224);
  Set_Alternate_Directory(folder);
  setAlternateDirectory("D:\\ALT\\", 7);
  File_Name_Folders.alternate = "D:\\ALT\\";
  Clear_Alternate_Folder();
  // Starts at -1 so that the 0 below proves the length was written.
  int length = -1;
  EXPECT_EQ(yv::usedText(yv::alternateFolder(length)), "");
  EXPECT_EQ(length, 0);
  EXPECT_EQ(yv::alternateDir(), "");
  EXPECT_EQ(yv::names::alternateFolder(), "");
}

TEST_F(FilePromptNames, TheCommandLinesTargetByItsKind) {
  // The order of the calls matters: types 4 and 8 do not use up the single build, type 2 does, and
  // type 1 after it finds nothing left to do.
  Set_Text_Slot(1, "c:\\plans\\house.dta", 18);
  Set_Text_Slot(2, "GROUND", 6);
  EXPECT_EQ(target(0), "OLD") << "no file";
  EXPECT_EQ(target(-1), "OLD");
  EXPECT_EQ(target(4), "c:\\plans\\house.dta") << "a DXF file as it is";
  EXPECT_EQ(target(8), "c:\\plans\\house.dta");
  EXPECT_EQ(target(2), "C:\\PLANS\\HOUSE|GROUND") << "two names: the store and its drawing";
  EXPECT_EQ(target(1), "OLD") << "built once a run";
  EXPECT_EQ(target(4), "c:\\plans\\house.dta") << "DXF and DWG every time";
}

TEST_F(FilePromptNames, OneStoreOrAPartFile) {
  const struct {
    std::string slot, result;
  } cases[] = {{"house.dta", "HOUSE|$ANY"}, {"c:\\parts\\frame.df3", "C:\\PARTS\\FRAME.DF3|"}};
  for (const auto& c : cases) {
    // Without this reset the second case would get "OLD" back, the target being built already.
    File_Prompt_State.targetBuilt = 0;
    // Blanks the whole slot first, so no tail of an earlier, longer name can follow.
    Set_Text_Slot(1, std::string(256, ' '), 256);
    Set_Text_Slot(1, c.slot, static_cast<int>(c.slot.size()));
    EXPECT_EQ(target(1), c.result) << c.slot;
  }
}

TEST_F(FilePromptNames, FilePromptsAskTheUserWhileAMacroFilePlays) {
  // The first row shows the flag raised from 0 and the fourth shows it lowered from 1.
  const struct {
    int playing, unit, recorderOpen, before, after;
  } cases[] = {
      {1, 7, 0, 0, 1},  // a macro file plays
      {1, 9, 0, 0, 0},  // the transcript
      {0, 7, 0, 0, 0},  // nothing plays
      {1, 7, 1, 1, 0},  // the recorder is open
      {0, 9, 0, 1, 1},  // left as it was
  };
  for (const auto& c : cases) {
    yv::macroWord(yv::kMacroPlaying) = c.playing;
    yv::macroWord(yv::kMacroUnit) = c.unit;
    yv::macroWord(yv::kMacroRecorderOpen) = c.recorderOpen;
    yv::macroWord(yv::kMacroAskFileNames) = c.before;
    Note_File_Prompt_In_Macro();
    EXPECT_EQ(yv::macroWord(yv::kMacroAskFileNames), c.after)
        << c.playing << " " << c.unit << " " << c.recorderOpen;
  }
  // The last row leaves the ask flag at 1, which would otherwise carry over.
  yv::resetMacroState();
}

}  // namespace
