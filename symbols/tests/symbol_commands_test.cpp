// The Symbol menu's first commands: loading a symbol file by name (an
// existing one, a "_TTF" face, a missing and a damaged file), the standard
// font list, the alternate file, and texts typed at the keyboard.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "console/prompt_form.h"
#include "attributes/session_flags.h"
#include "geometry/tests/plane_clicks.h"
#include "gui/dialog_script.h"
#include "gui/message_boxes.h"
#include "gui/command_path.h"
#include "base/text_window.h"
#include "console/messages.h"
#include "symbols/symbol_classes.h"
#include "symbols/symbol_commands.h"
#include "symbols/text_commands.h"
#include "symbols/symbol_file_format.h"
#include "symbols/tests/text_gap_fixture.h"

using namespace yv;
using namespace yv::test;

namespace {

constexpr int kAnswerNo = 1003;

class SymbolCommands : public TextGapTest {
 protected:
  void SetUp() override {
    TextGapTest::SetUp();
    Text_Gap_Settings.option = 0;
  }
  void TearDown() override {
    if (clicking_) {
      EXPECT_TRUE(Plane_Clicks::allClicksRead()) << "the point was not taken";
      clicks_.close();
      stopDialogToolkit();
    }
    Session_Flags.trueTypeDisplay = 0;
    TextGapTest::TearDown();
  }
  static void command(int item, int mode) { Symbol_Command(item, mode); }
  // The window system, the dialog layer and a drawing window up, for a
  // command that asks for a point; before any answer is given.
  void startPointing() {
    ASSERT_TRUE(startDialogToolkit());
    clicks_.open();
    clicking_ = true;
  }
  // The point typed in the drawing window (Space, then its coordinates).
  void typedPointAt(double x, double y, double z) const { clicks_.typePoint(x, y, z); }
  Plane_Clicks clicks_;
  bool clicking_ = false;
  static std::string current() {
    return std::string(trimmedRight(Symbol_File_Names.current.view()));
  }
  static int linesWith(const std::string& a, const std::string& b = "") {
    int n = 0;
    for (const std::string& l : textWindowLines())
      n += l.find(a) != std::string::npos && l.find(b) != std::string::npos ? 1 : 0;
    return n;
  }
  static std::string installed(const std::string& file) {
    return std::string(YV_INSTALL_DIR) + "/" + file;
  }
};

TEST_F(SymbolCommands, LoadSymbolFileMakesAnExistingFileCurrentAndOffersTheFollowUp) {
  yv::test::answerInDialog("ARROWS");
  yv::test::pressKeyInDialog(yv::test::DialogKey::Escape);  // the follow-up list left
  command(symbol_group::kLoadFile, symbol_group::kLoadAndChoose);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << "the follow-up list was offered";
  EXPECT_EQ(current().substr(current().size() - 10), "ARROWS.SYM");
  std::string name;
  Symbol_File_Name(Text_Settings.fontNumber, name);
  EXPECT_NE(name.find("ARROWS"), std::string::npos) << "the loaded file is the current font";
  EXPECT_EQ(Text_Settings.wanted.font, Text_Settings.fontNumber);
  EXPECT_EQ(linesWith(messageUsed(2188)), 0) << "no choice was answered: the list was left";
}

TEST_F(SymbolCommands, ATrueTypeNameLoadsNoStrokesWhileThatDisplayIsOn) {
  Session_Flags.trueTypeDisplay = 1;
  const auto before = symbolFileWords(Symbol_File_Image);
  yv::test::answerInDialog("HELVET_TTF");
  command(symbol_group::kLoadFile, symbol_group::kDimensionFont);
  EXPECT_TRUE(current().ends_with("HELVET_TTF")) << current();
  EXPECT_EQ(symbolFileWords(Symbol_File_Image), before);
  EXPECT_GE(Text_Settings.fontNumber, 2);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
}

TEST_F(SymbolCommands, AMissingFileNotCreatedLeavesEverythingAsItWas) {
  const int font = Text_Settings.fontNumber;
  const auto before = symbolFileWords(Symbol_File_Image);
  yv::test::answerInDialog("NOSUCH");
  yv::test::clickInDialog(kAnswerNo);  // not created; the name is asked again and left
  yv::test::clickInDialog(yv::prompt_form::kCancel);
  command(symbol_group::kLoadFile, symbol_group::kLoadAndChoose);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  EXPECT_EQ(Text_Settings.fontNumber, font);
  EXPECT_EQ(current(), "ASCIISYM");
  EXPECT_EQ(symbolFileWords(Symbol_File_Image), before);
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(installed("NOSUCH.SYM"))));
}

TEST_F(SymbolCommands, ADamagedFileShowsMessage106AndChangesNothingDrawn) {
  addText("KEEP", 3, 4);
  const int font = Text_Settings.fontNumber;
  const auto before = symbolFileWords(Symbol_File_Image);
  std::ifstream in(installed("ASCIISYM.SYM"), std::ios::binary);
  std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  bytes.resize(bytes.size() / 3);
  std::ofstream(work("BROKEN.SYM"), std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  yv::test::answerInDialog("BROKEN");
  command(symbol_group::kLoadFile, symbol_group::kLoadAndChoose);
  EXPECT_EQ(linesWith(messageUsed(kSymbolReadErrorMessage), "BROKEN"), 1);
  EXPECT_EQ(symbolFileWords(Symbol_File_Image), before);
  EXPECT_EQ(Text_Settings.fontNumber, font);
  EXPECT_EQ(current(), "ASCIISYM");
  EXPECT_EQ(liveCount(kSymbolClass), 1);
  EXPECT_EQ(symbolText(1), "KEEP");
}

TEST_F(SymbolCommands, KeyboardAddPlacesATypedTextAtThePointGiven) {
  startPointing();
  yvSetMenuOption(text_command::kKeyboardAdd, 1);
  // "Compose the text" is shown to be read: a notice, nothing to answer.
  yv::test::answerInDialog("45%%d@@^^");
  yv::test::answerInDialog("R[[U2[[");
  typedPointAt(12.5, -3.0, 0.0);
  yv::test::answerInDialog("!");
  // The font in use when the command starts (a redraw behind a closed
  // dialog forgets which file the symbol image holds).
  const int current = Text_Settings.fontNumber;
  command(symbol_group::kAddString, symbol_group::kFromMenuOption);
  ASSERT_EQ(liveCount(kSymbolClass), 1);
  EXPECT_EQ(symbolText(1), "45%%d\177R[[U2[[");
  double x, y, z;
  Get_Symbol_Position(1, x, y, z);
  EXPECT_DOUBLE_EQ(x, 12.5);
  EXPECT_DOUBLE_EQ(y, -3.0);
  int font = 0, j = 0, f1 = 0, f2 = 0;
  Decode_Symbol_Code(1, font, j, f1, f2);
  EXPECT_EQ(font, current);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
}

TEST_F(SymbolCommands, TheStandardFontListLoadsTheFontAndGoesOnToTheKeyboard) {
  startPointing();
  answerDialogBox(7);  // HELVET.SYM; "Compose the text" is a notice
  std::string asked;   // the current file when the text is asked
  yv::test::lookAtDialog([&asked](int) { asked = current(); });
  yv::test::answerInDialog("HI");
  typedPointAt(1.0, 1.0, 0.0);
  yv::test::answerInDialog("!");
  command(symbol_group::kLoadFile, symbol_group::kStandardFont);
  EXPECT_NE(asked.find("HELVET"), std::string::npos) << asked;
  ASSERT_EQ(liveCount(kSymbolClass), 1);
  int font = 0, j = 0, f1 = 0, f2 = 0;
  Decode_Symbol_Code(1, font, j, f1, f2);
  std::string name;
  Symbol_File_Name(font, name);
  EXPECT_NE(name.find("HELVET"), std::string::npos) << name;
}

TEST_F(SymbolCommands, AlternateFileSwitchesAmongTheRegisteredFiles) {
  const int first = Text_Settings.fontNumber;
  int status = 0, second = 0;
  Load_Symbol_File(fixedField("ARROWS", 256), 0, status, second);
  ASSERT_EQ(status, 0);
  ASSERT_NE(second, first);
  yv::test::chooseInDialog(first);
  yv::test::pressKeyInDialog(yv::test::DialogKey::Escape);  // the follow-up list left
  command(symbol_group::kAlternateFile, 1);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  EXPECT_EQ(Text_Settings.fontNumber, first);
  EXPECT_EQ(current(), "ASCIISYM");
}

TEST_F(SymbolCommands, ItemsNotBuiltSayTheyAreNotAvailable) {
  yvSetMenuOption(7, 1);  // a reference symbol
  EXPECT_TRUE(Symbol_Command_Built(symbol_group::kAddString, symbol_group::kFromMenuOption));
  yvSetMenuOption(4, 1);  // relative to a symbol
  EXPECT_TRUE(Symbol_Command_Built(symbol_group::kAddString, symbol_group::kFromMenuOption));
  EXPECT_TRUE(Symbol_Command_Built(symbol_group::kAddString, symbol_group::kPaletteString));
  EXPECT_TRUE(Symbol_Command_Built(symbol_group::kCreateSymbols, 1));
  EXPECT_FALSE(Symbol_Command_Built(symbol_group::kDelete, 5));  // no such delete
  command(symbol_group::kDelete, 5);
  EXPECT_EQ(liveCount(kSymbolClass), 0);
}

}  // namespace
