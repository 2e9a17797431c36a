// The settings for new texts hold for every new text: what the text
// defaults dialog sets (and the font a loaded symbol file makes the one of
// new texts) is what two texts typed one after the other are stored with,
// also when a redraw between them has drawn an older text in settings of
// its own. Apply_Text_Style makes those settings current.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/text_window.h"
#include "console/drawing_settings.h"
#include "console/messages.h"
#include "console/pen_settings.h"
#include "display/entity_drawing.h"
#include "display/transform_stack.h"
#include "geometry/tests/plane_clicks.h"
#include "gui/command_path.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "symbols/symbol_commands.h"
#include "symbols/symbol_file_format.h"
#include "symbols/tests/text_gap_fixture.h"
#include "symbols/text_commands.h"
#include "symbols/text_settings.h"

using namespace yv;
using namespace yv::test;

namespace {

// Entries of the text defaults dialog.
constexpr int kHeightEntry = 1, kAngleEntry = 3, kWidthEntry = 9, kSpacingEntry = 10,
              kSlantEntry = 11;

// What a text is stored with.
struct Stored {
  double height = 0, widthRatio = 0, spacing = 0, slant = 0, degrees = 0;
  std::string font;
};

std::string fontName(int font) {
  std::string name;
  Symbol_File_Name(font, name);
  const std::string n(trimmedRight(name));
  const std::size_t slash = n.find_last_of("\\/");
  return slash == std::string::npos ? n : n.substr(slash + 1);
}

Stored storedOf(int n) {
  Stored s;
  double c = 1, d = 0;
  Symbol_Params(n, s.height, s.widthRatio, s.spacing, s.slant, c, d);
  s.degrees = std::atan2(d, c) * 180.0 / M_PI;
  int font = 0, j = 0, f1 = 0, f2 = 0;
  Decode_Symbol_Code(n, font, j, f1, f2);
  s.font = fontName(font);
  return s;
}

class TextStyle : public TextGapTest {
 protected:
  void SetUp() override {
    TextGapTest::SetUp();
    Text_Gap_Settings.option = 0;
    ascii_ = Text_Settings.wanted.font;
    ASSERT_TRUE(startDialogToolkit());
    clicks_.open();
  }
  void TearDown() override {
    EXPECT_TRUE(Plane_Clicks::allClicksRead()) << "a point was not taken";
    clicks_.close();
    stopDialogToolkit();
    TextGapTest::TearDown();
  }
  static void command(int item, int mode) { Symbol_Command(item, mode); }
  static std::string number(double v) { return std::to_string(v); }
  // Symbol > Set Defaults..., the values typed into their entries.
  static void setDefaults(const std::vector<std::pair<int, std::string>>& entries) {
    for (const auto& [entry, text] : entries) typeInDialog(entry, text);
    clickInDialog(kDlgOkId);
    command(symbol_group::kTextDefaults, 1);
  }
  // Symbol > Load Symbol File, the file named; the choice after it left.
  static void loadSymbolFile(const std::string& name) {
    answerInDialog(name);
    pressKeyInDialog(DialogKey::Escape);
    command(symbol_group::kLoadFile, symbol_group::kLoadAndChoose);
  }
  // Symbol > Add > Keyboard Add: the text typed, its point typed, then "!".
  // Gives the symbol file current when the text is asked.
  std::string keyboardAdd(const std::string& text, double x, double y) {
    std::string asked;
    lookAtDialog(
        [&asked](int) { asked = std::string(trimmedRight(Symbol_File_Names.current.view())); });
    answerInDialog(text);
    clicks_.typePoint(x, y, 0.0);
    answerInDialog("!");
    yvSetMenuOption(text_command::kKeyboardAdd, 1);
    command(symbol_group::kAddString, symbol_group::kFromMenuOption);
    return asked;
  }
  Plane_Clicks clicks_;
  int ascii_ = 0;  // the number of the fixture's font, ASCIISYM
};

void expectStored(const Stored& s, const Stored& want, const std::string& what) {
  SCOPED_TRACE(what);
  EXPECT_DOUBLE_EQ(s.height, want.height);
  EXPECT_DOUBLE_EQ(s.widthRatio, want.widthRatio);
  EXPECT_NEAR(s.spacing, want.spacing, 1e-9);
  EXPECT_NEAR(s.slant, want.slant, 1e-9);
  EXPECT_NEAR(s.degrees, want.degrees, 0.01);
  EXPECT_EQ(s.font, want.font);
}

TEST_F(TextStyle, TwoNewTextsTakeTheSettingsForNewTextsWhateverWasDrawnBetween) {
  const struct {
    const char* what;
    Stored dialog;  // typed into the dialog (the font: a file loaded after it)
    bool redraw;    // between the two texts
  } cases[] = {
      {"the defaults dialog", {5.0, 0.8, 0.1, 0.2, 0.0, ""}, false},
      {"the defaults dialog, a redraw between", {5.0, 0.8, 0.1, 0.2, 0.0, ""}, true},
      {"a turned direction, a redraw between", {2.5, 1.25, 0.0, 0.0, 30.0, ""}, true},
      {"another symbol file loaded, a redraw between", {4.0, 0.9, 0.0, -0.1, 0.0, "ARROWS"}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    clearDrawingState();
    // An older text in settings of its own: the one a redraw draws last.
    Set_Text_Params(ascii_, 1, 0, 4, 0.0, 1.0, 9.0, 1.5, 0.3, 0.15);
    ASSERT_EQ(addText("OLD", 50, 50), 1);
    const Stored& d = c.dialog;
    setDefaults({{kHeightEntry, number(d.height)},
                 {kAngleEntry, number(d.degrees)},
                 {kWidthEntry, number(d.widthRatio)},
                 {kSpacingEntry, number(d.spacing)},
                 {kSlantEntry, number(d.slant)}});
    if (!d.font.empty()) loadSymbolFile(d.font);
    const std::string firstAsked = keyboardAdd("AB", 10, 10);
    if (c.redraw) Redraw_Picture();
    const std::string secondAsked = keyboardAdd("CD", 20, 10);
    EXPECT_EQ(dialogStepsLeft(), 0);
    ASSERT_EQ(liveCount(kSymbolClass), 3);
    Stored want = d;
    if (want.font.empty()) want.font = "ASCIISYM";
    expectStored(storedOf(2), want, "the first new text");
    expectStored(storedOf(3), want, "the second new text");
    EXPECT_NE(firstAsked.find(want.font), std::string::npos) << firstAsked;
    EXPECT_NE(secondAsked.find(want.font), std::string::npos)
        << "the font of new texts is loaded again after the redraw: " << secondAsked;
    EXPECT_DOUBLE_EQ(storedOf(1).height, 9.0) << "the older text keeps its own";
  }
}

TEST_F(TextStyle, EachSymbolFileKeepsTheSettingsForNewTextsSetWhileItWasCurrent) {
  ASSERT_EQ(addText("OLD", 50, 50), 1);
  setDefaults({{kHeightEntry, "5"}});
  loadSymbolFile("ARROWS");
  const int arrows = Text_Settings.wanted.font;
  ASSERT_NE(arrows, ascii_);
  setDefaults({{kHeightEntry, "2"}});
  const struct {
    int font;
    const char* name;
    double height;
  } choices[] = {{ascii_, "ASCIISYM", 5.0}, {arrows, "ARROWS", 2.0}, {ascii_, "ASCIISYM", 5.0}};
  double x = 10;
  for (const auto& c : choices) {
    SCOPED_TRACE(c.name);
    // Symbol > Alternate Symbol File, the file chosen; the choice after it left.
    chooseInDialog(c.font);
    pressKeyInDialog(DialogKey::Escape);
    command(symbol_group::kAlternateFile, 1);
    keyboardAdd("AB", x += 10, 10);
    const int n = Drawing_Counts.highest(kSymbolClass);
    EXPECT_EQ(storedOf(n).font, c.name);
    EXPECT_DOUBLE_EQ(storedOf(n).height, c.height);
  }
  EXPECT_EQ(dialogStepsLeft(), 0);
}

TEST_F(TextStyle, ApplyTextStyleMakesTheWantedStyleCurrent) {
  int status = 0, arrows = 0;
  Load_Symbol_File(fixedField("ARROWS", 256), 0, status, arrows);
  ASSERT_EQ(status, 0);
  Set_Text_Params(arrows, 1, 1, 4, 0.0, 1.0, 9.0, 1.5, 0.3, 0.15);
  yv::transformPairOn(yv::transform::kTextPair) = 1;
  Text_Style& w = Text_Settings.wanted;
  w = Text_Style{};
  w.font = ascii_;
  w.height = 6.0;
  w.widthRatio = 0.5;
  w.slant = 0.25;
  w.spacing = 0.125;
  w.justification = 2;
  w.flag1 = 0;
  w.flag2 = 1;
  Apply_Text_Style();
  const Text_Settings_Record& t = Text_Settings;
  EXPECT_EQ(t.fontNumber, ascii_);
  EXPECT_NE(std::string(Symbol_File_Names.current.view()).find("ASCIISYM"), std::string::npos)
      << "the wanted font's file is loaded";
  EXPECT_EQ(t.flag1, 0);
  EXPECT_EQ(t.flag2, 1);
  EXPECT_EQ(t.justification, 2);
  EXPECT_EQ(t.cosine, 1.0);
  EXPECT_EQ(t.sine, 0.0);
  EXPECT_EQ(t.horizontal, 1);
  EXPECT_EQ(t.height, 6.0);
  EXPECT_EQ(t.widthRatio, 0.5);
  EXPECT_EQ(t.slant, 0.25);
  EXPECT_EQ(t.spacing, 0.125);
  EXPECT_DOUBLE_EQ(t.charUnit, 6.0 / (t.rows - 1)) << "the text size follows the height";
  EXPECT_DOUBLE_EQ(t.strokeWidthUnit, 0.01 * 0.5 * t.charUnit);
  EXPECT_EQ(yv::transformPairOn(yv::transform::kTextPair), 0);
}

TEST_F(TextStyle, AWantedFontThatCannotBeReadLeavesTheLoadedOneAndTakesTheRest) {
  std::ifstream in(std::string(YV_INSTALL_DIR) + "/ASCIISYM.SYM", std::ios::binary);
  std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  bytes.resize(bytes.size() / 3);
  std::ofstream(work("BROKEN.SYM"), std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  int broken = 0;
  Find_Or_Add_Symbol_File(broken, fixedField("BROKEN", 256));
  ASSERT_NE(broken, ascii_);
  const auto image = symbolFileWords(Symbol_File_Image);
  Text_Settings.wanted.font = broken;
  Text_Settings.wanted.height = 7.0;
  Apply_Text_Style();
  EXPECT_EQ(Text_Settings.fontNumber, ascii_);
  EXPECT_EQ(symbolFileWords(Symbol_File_Image), image);
  EXPECT_EQ(Text_Settings.height, 7.0);
  int shown = 0;
  for (const std::string& l : textWindowLines())
    shown += l.find(messageUsed(kSymbolReadErrorMessage)) != std::string::npos &&
             l.find("BROKEN") != std::string::npos;
  EXPECT_EQ(shown, 1);
}

}  // namespace
