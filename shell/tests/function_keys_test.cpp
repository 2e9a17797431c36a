// Options > Macro Command Sequences > Assign to Function Keys through the
// command loop: a key chosen from the list takes the macro file chosen, kept
// without its ".MEX" and found again as a .MEX name when the key is pressed;
// FKEY_ASS.YVA holds every key (Alt+F2 to Alt+F12 too) as the start-up
// reads it back. Choices cancelled, files not found, names too long to keep
// and a key file that cannot be written or read leave the keys as they are.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/fixed_text.h"
#include "base/text_window.h"
#include "console/function_key_table.h"
#include "console/messages.h"
#include "database/layers.h"
#include "database/file_name_forms.h"
#include "gui/dialog_script.h"
#include "shell/start_file_units.h"
#include "shell/function_key_file.h"
#include "shell/function_keys.h"
#include "shell/function_keys_command.h"
#include "shell/tests/menu_command_window.h"

namespace {

namespace F = yv::function_keys;

constexpr int kAssignFunctionKeys = 564;
constexpr int kF2 = 1, kF3 = 2, kF5 = 4, kAltF10 = 38;

class FunctionKeys : public frametest::Menu_Command_Window {
 protected:
  void SetUp() override {
    Menu_Command_Window::SetUp();
    // The tools ask before working on a layer that is off: the current one
    // is on, as the start-up leaves it.
    Layer_Table.current = 1;
    Layer_Table.state[1] = 1;
    Function_Key_Table = Function_Key_Table_Record{};
    yv::clearTextWindowLines();
    std::filesystem::create_directories(work());
  }
  std::string keyFile() const { return work() + "/FKEY_ASS.YVA"; }
  void writeWork(const std::string& name, const std::string& text) const {
    std::ofstream(work() + "/" + name, std::ios::binary | std::ios::trunc) << text;
  }
  static std::string text(int key) {
    return yv::usedText(Function_Key_Table.texts[static_cast<std::size_t>(key - 1)]);
  }
  // The file as the writer lays it out: every key's name line and its text
  // line of 64 characters, the blank place of Alt+F4 left out.
  static std::string layout(std::initializer_list<std::pair<int, const char*>> texts) {
    std::string file;
    for (int n = 1; n <= F::kKeys; ++n) {
      if (n == F::kAltF4) continue;
      std::string t;
      for (const auto& [key, macro] : texts)
        if (key == n) t = macro;
      file += F::keyName(n) + "\n" + yv::fixedField(t, 64) + "\n";
    }
    return file;
  }
  static bool shownWith(const std::string& a, const std::string& b) {
    const auto& lines = yv::textWindowLines();
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
      return l.find(a) != std::string::npos && l.find(b) != std::string::npos;
    });
  }
  static bool shown(const std::string& text) {
    const auto& lines = yv::textWindowLines();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
  }
};

TEST_F(FunctionKeys, AMacroTypedWithItsEndingIsKeptWithoutItAndFoundAgain) {
  writeWork("ROOF.MEX", "00  99  99  1MEXEND\n");
  writeWork("WALLS.MEX", "00  99  99  1MEXEND\n");
  yv::test::chooseInDialog(kF5);
  yv::test::answerInDialog("ROOF.MEX");
  yv::test::chooseInDialog(kAltF10);
  yv::test::answerInDialog("walls");
  yv::test::chooseInDialog(0);
  run(kAssignFunctionKeys);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  EXPECT_EQ(text(kF5), "ROOF");
  EXPECT_EQ(text(kAltF10), "WALLS") << "a key past the 32nd is kept as well";
  EXPECT_TRUE(shownWith(yv::messageUsed(yv::function_key_command::kKeyMessage), "F5   :-"));
  EXPECT_TRUE(shown(yv::messageUsed(yv::function_key_command::kSaving)));
  std::string macro(256, ' ');
  Function_Key_Macro(kF5, macro);
  std::string expected = yv::fixedField("ROOF", 256);
  int length = 0;
  Full_File_Name(expected, length, yv::function_key_command::kMacroKind);
  EXPECT_EQ(yv::usedText(macro), yv::usedText(expected));
  EXPECT_EQ(yv::usedText(macro).substr(yv::usedText(macro).size() - 8), "ROOF.MEX");
  // The file in its layout, read back into the same keys.
  EXPECT_EQ(read(keyFile()), layout({{kF5, "ROOF"}, {kAltF10, "WALLS"}}));
  Function_Key_Table = Function_Key_Table_Record{};
  yv::function_key_file::read();
  EXPECT_EQ(text(kF5), "ROOF");
  EXPECT_EQ(text(kAltF10), "WALLS");
  for (int n = 1; n <= F::kKeys; ++n) {
    if (n != kF5 && n != kAltF10) { EXPECT_EQ(text(n), "") << n; }
  }
}

// A cancelled file prompt and a macro that is not there go back to the
// list; nothing changed, no file is written.
TEST_F(FunctionKeys, ACancelledOrMissingMacroLeavesTheKey) {
  Set_Function_Key_Text(F::keyName(kF2), "OLD");
  yv::test::chooseInDialog(kF2);
  yv::test::pressKeyInDialog(yv::test::DialogKey::Escape);
  yv::test::chooseInDialog(kF3);
  yv::test::answerInDialog("NOSUCH.MEX");
  yv::test::pressKeyInDialog(yv::test::DialogKey::Escape);  // asked again
  yv::test::chooseInDialog(0);
  run(kAssignFunctionKeys);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  EXPECT_EQ(text(kF2), "OLD");
  EXPECT_EQ(text(kF3), "");
  EXPECT_FALSE(std::filesystem::exists(keyFile()));
}

// A macro of the alternate folder keeps its folder; a name longer than the
// key's 56 characters would lead to another file when cut, so it is refused.
TEST_F(FunctionKeys, AMacroNameTooLongToKeepIsRefused) {
  const std::string folder = std::string(60, 'D');
  std::filesystem::create_directories(work() + "/" + folder);
  writeWork(folder + "/LONG.MEX", "00  99  99  1MEXEND\n");
  File_Name_Folders.alternate = yv::names::workFolder() + folder + "\\";
  yv::test::chooseInDialog(kF5);
  yv::test::answerInDialog("_LONG.MEX");
  yv::test::chooseInDialog(0);
  run(kAssignFunctionKeys);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  EXPECT_EQ(text(kF5), "");
  EXPECT_TRUE(shown(yv::messageUsed(yv::function_key_command::kNameTooLong)));
  EXPECT_FALSE(std::filesystem::exists(keyFile()));
}

TEST_F(FunctionKeys, AKeyFileThatCannotBeWrittenIsNamedAndTheKeyStays) {
  writeWork("ROOF.MEX", "00  99  99  1MEXEND\n");
  std::filesystem::create_directories(keyFile());
  yv::test::chooseInDialog(kF5);
  yv::test::answerInDialog("ROOF.MEX");
  yv::test::chooseInDialog(0);
  run(kAssignFunctionKeys);
  EXPECT_EQ(text(kF5), "ROOF");
  EXPECT_TRUE(shown("FKEY_ASS.YVA")) << "the file is named";
  EXPECT_TRUE(std::filesystem::is_directory(keyFile()));
}

// A key name without its text: the keys read before it are taken, the
// others keep theirs, and the message names the file.
TEST_F(FunctionKeys, AKeyFileThatDoesNotReadIsNamed) {
  Set_Function_Key_Text(F::keyName(kF3), "KEPT");
  writeWork("FKEY_ASS.YVA", "F2   :- \nLINE\nF3   :- \n");
  yv::function_key_file::read();
  EXPECT_EQ(text(kF2), "LINE");
  EXPECT_EQ(text(kF3), "KEPT");
  EXPECT_TRUE(shown(yv::messageUsed(yv::start::kStartFileNotRead)));
  EXPECT_TRUE(shown("FKEY_ASS.YVA"));
}

TEST_F(FunctionKeys, TextsAreStoredByKeyNameAndAltF4NeverChanges) {
  Set_Function_Key_Text("S_F12:- ", std::string(70, 'x'));
  Set_Function_Key_Text("", "BLANK");
  Set_Function_Key_Text("        ", "BLANK");
  Set_Function_Key_Text("F6   :- ", "NONE");
  EXPECT_EQ(text(20), std::string(56, 'x')) << "cut to 56 characters";
  EXPECT_EQ(text(F::kAltF4), "") << "the blank place of Alt+F4";
  for (int n = 1; n <= F::kKeys; ++n) {
    if (n != 20) { EXPECT_EQ(text(n), "") << n; }
  }
}

TEST_F(FunctionKeys, TheMacroTextIsTheShortNameWithoutItsEnding) {
  const std::string workFolder = yv::names::workFolder(), install = yv::names::installFolder();
  const struct {
    std::string found, text;
  } cases[] = {
      {workFolder + "ROOF.MEX", "ROOF"},           {workFolder + "roof.mex", "ROOF"},
      {workFolder + "SUB\\ROOF.MEX", "SUB\\ROOF"}, {install + "DEMO.MEX", "*DEMO"},
      {workFolder + "PROG.Y2X", "PROG.Y2X"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(yv::function_key_command::macroText(c.found), c.text) << c.found;
}

}  // namespace
