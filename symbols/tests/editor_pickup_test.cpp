// Symbol strings picked up for the editor: text lines and reading order in
// drawing units whatever the base scale, the top-left corner of each of the
// nine justifications, a string's values as an exchange line, the record's
// paragraphs and placement, strings of several layers told once, and the
// hand-over: the exchange file written, the strings deleted as one undo
// step only once the editor took the post, and kept when it could not be
// started or no window of it took the post.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/directories.h"
#include "base/system_hooks.h"
#include "base/watched_program.h"
#include "bridge/bridge_hooks.h"
#include "bridge/message_box.h"
#include "database/entities.h"
#include "database/journal.h"
#include "database/records.h"
#include "database/style_words.h"
#include "database/symbol_record.h"
#include "database/symbol_text.h"
#include "geometry/drawing_scale.h"
#include "gui/main_window_proc.h"
#include "output/truetype_text.h"
#include "symbols/editor_bridge.h"
#include "symbols/editor_pickup.h"
#include "symbols/editor_units.h"
#include "symbols/tests/editor_block_fixture.h"
#include "symbols/text_settings.h"

using namespace yv;
using namespace yv::test;

namespace {

namespace fs = std::filesystem;
constexpr int kEndMillis = 30000;
constexpr double kHeight = 3.5;

class EditorPickup : public EditorBlockTest {
 protected:
  void SetUp() override {
    EditorBlockTest::SetUp();
    Drawing_Scale_Common.baseScale = 1.0;
    installBridgeHooks();
    clearShownBoxes();
  }
  void TearDown() override {
    clearShownBoxes();
    clearSystemHooks();
    Drawing_Scale_Common.baseScale = 1.0;
    EditorBlockTest::TearDown();
  }
  // A text at (x, y) in the justification (code 0-8), height and slant.
  static int text(const std::string& s, double x, double y, int justification = 0,
                  double height = kHeight, double slant = 0.0, int flag2 = 0) {
    Set_Text_Params(Text_Settings.wanted.font, 0, flag2, justification, 1.0, 0.0, height, 1.0, 0.0,
                    slant);
    // New texts take their flags and justification from the wanted style.
    Text_Settings.wanted.flag2 = flag2;
    Text_Settings.wanted.justification = justification;
    return addText(s, x, y);
  }
  static void setLayerWord(int n, int word) {
    Load_Symbol(n);
    Current.symbol.rec.w[symbol::kLayer] = word;
    Put_Symbol(n);
  }
  static void setPenAndCode(int n, int pen, int code) {
    Load_Symbol(n);
    int word = 0;
    Make_Style_Word(word, pen, code);
    Current.symbol.rec.w[symbol::kStyle] = word;
    Put_Symbol(n);
  }
  static int liveTexts() { return liveCount(kSymbolClass); }
};

TEST_F(EditorPickup, TextLinesAreMeasuredInDrawingUnitsWhateverTheBaseScale) {
  const int a = text("A", 10, 10);
  const int near = text("B", 0, 11.5);  // within half the height
  const int far = text("C", 0, 12.0);   // just beyond it
  for (const double scale : {1.0, 10.0, 0.1}) {
    Drawing_Scale_Common.baseScale = scale;
    EXPECT_EQ(Same_Text_Line(a, near), 1) << scale;
    EXPECT_EQ(Same_Text_Line(near, a), 1) << scale;
    EXPECT_EQ(Same_Text_Line(a, far), 0) << scale;
    EXPECT_GT(Reading_Order_Compare(a, near), 0) << "on one line the left one first";
    EXPECT_LT(Reading_Order_Compare(far, a), 0) << "else the upper one first";
    EXPECT_EQ(Reading_Order_Compare(a, a), 0);
  }
}

TEST_F(EditorPickup, StringsAreSortedIntoReadingOrder) {
  const int lowLeft = text("c", 0, 0);
  const int topRight = text("b", 30, 20.4);
  const int topLeft = text("a", 0, 20);
  std::vector<int> order{lowLeft, topRight, topLeft};
  Sort_Reading_Order(order);
  EXPECT_EQ(order, (std::vector<int>{topLeft, topRight, lowLeft}));
}

TEST_F(EditorPickup, TheTopLeftCornerFollowsEachOfTheNineJustifications) {
  // Justification code: column j mod 3 (left, right, centre), row j div 3
  // (base line, middle, top). The corner lies back by a fraction of the
  // text's width and up by a fraction of the font's height.
  struct Case {
    int justification;
    double back, up;
  } const cases[] = {{0, 0, 1},     {1, 1, 1}, {2, 0.5, 1}, {3, 0, 0.5}, {4, 1, 0.5},
                     {5, 0.5, 0.5}, {6, 0, 0}, {7, 1, 0},   {8, 0.5, 0}};
  // The measures from the right-justified text on its base line.
  double x = 0, y = 0, z = 0;
  Symbol_Top_Left(text("Wide text", 50, 0, 1), &x, &y, &z);
  const double width = 50 - x;
  const double fontHeight = y;
  EXPECT_GT(width, 3 * kHeight);
  EXPECT_GE(fontHeight, kHeight);
  EXPECT_LT(fontHeight, 2 * kHeight);
  double baseY = 0;
  for (const Case& c : cases) {
    baseY += 20;  // a text of its own for each case
    const int n = text("Wide text", 50, baseY, c.justification);
    ASSERT_GT(n, 0);
    Symbol_Top_Left(n, &x, &y, &z);
    EXPECT_NEAR(x, 50 - c.back * width, 1e-9) << c.justification;
    EXPECT_NEAR(y, baseY + c.up * fontHeight, 1e-9) << c.justification;
    EXPECT_DOUBLE_EQ(z, 0.0);
  }
}

TEST_F(EditorPickup, AStringsValuesBecomeItsLineWithItsSizeInPoints) {
  const int plain = text("plain", 0, 0);
  const int styled = text("styled", 0, 20, 0, 7.0, 0.2, 1);
  setPenAndCode(styled, 5, 1);  // line code 1 is weight 3, a bold one
  const std::string longText(300, 'x');
  const int whole = text(longText, 0, 40);

  yv::ttf::Font_Description arial;
  arial.face = "Arial";
  arial.height = 1;
  const double ratio = ttfFontRatio(arial, yv::ttf::kRatioDesignOverAscent);
  struct Case {
    double baseScale;
    int expected;
  } const cases[] = {{1.0, static_cast<int>(Mm_To_Point(kHeight * ratio))},
                     {2.0, static_cast<int>(Mm_To_Point(kHeight / 2 * ratio))}};
  for (const Case& c : cases) {
    Drawing_Scale_Common.baseScale = c.baseScale;
    Exchange_Line line;
    Symbol_To_Line_Values(plain, &line);
    EXPECT_EQ(line.format.size, c.expected) << c.baseScale;
  }
  Drawing_Scale_Common.baseScale = 1.0;
  Exchange_Line p, s, w;
  Symbol_To_Line_Values(plain, &p);
  Symbol_To_Line_Values(styled, &s);
  Symbol_To_Line_Values(whole, &w);
  EXPECT_EQ(p.text, "plain");
  EXPECT_STREQ(p.format.face, "Arial") << "a stroke font is shown in the editor's default face";
  EXPECT_EQ(p.format.bold + p.format.italic + p.format.underline + p.format.strikeout, 0);
  EXPECT_DOUBLE_EQ(p.format.width_factor, 1.0);
  EXPECT_EQ(s.format.pen, 5);
  EXPECT_EQ(s.format.bold, 1);
  EXPECT_EQ(s.format.italic, 1);
  EXPECT_EQ(s.format.underline, 1);
  EXPECT_EQ(s.format.size, static_cast<int>(Mm_To_Point(7.0 * ratio)));
  EXPECT_EQ(w.text, longText.substr(0, yve::kLineTextSize - 1)) << "the text is cut short";
}

TEST_F(EditorPickup, ThreeStringsOnTwoLinesMakeTwoParagraphsPlacedAtTheirTopLeft) {
  const int a = text("one", 0, 20);
  const int b = text("two", 30, 20.5);
  const int c = text("three", 0, 10);
  setLayerWord(a, 4);
  setLayerWord(b, 4);
  setLayerWord(c, 4);
  Editor_Exchange_Record r;
  Pickup_Exchange_Record({a, b, c}, &r);
  ASSERT_EQ(r.lines.size(), 3u);
  const int paragraphs[3] = {0, 0, 1}, ends[3] = {0, 1, 1}, defaults[3] = {1, 0, 0};
  const char* texts[3] = {"one", "two", "three"};
  for (int i = 0; i < 3; ++i) {
    const Exchange_Line& l = r.lines[static_cast<std::size_t>(i)];
    EXPECT_EQ(l.text, texts[i]);
    EXPECT_EQ(l.line_number, paragraphs[i]) << i;
    EXPECT_EQ(l.last_in_paragraph, ends[i]) << i;
    EXPECT_EQ(l.default_format, defaults[i]) << i;
    EXPECT_DOUBLE_EQ(l.x, 0.0);
    EXPECT_DOUBLE_EQ(l.y, 0.0);
    EXPECT_EQ(l.states.states, (std::array<int, 9>{1, 1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_FALSE(l.has_end_format);
  }
  EXPECT_TRUE(r.valid);
  EXPECT_EQ(r.flags, 6);
  EXPECT_EQ(r.default_font, r.lines[0].format);
  EXPECT_TRUE(r.has_placement);
  EXPECT_EQ(r.placement_known, 1);
  EXPECT_EQ(r.group_known, 0);
  EXPECT_EQ(r.layer_known, 1);
  EXPECT_EQ(r.layer, 4);
  double tx = 0, ty = 0, tz = 0;
  Symbol_Top_Left(b, &tx, &ty, &tz);
  EXPECT_DOUBLE_EQ(r.x, 0.0) << "the leftmost corner";
  EXPECT_DOUBLE_EQ(r.y, ty) << "the highest corner";
  EXPECT_TRUE(shownBoxes().empty());
}

TEST_F(EditorPickup, StringsOfSeveralLayersAreToldOnceAndGiveNoPlacement) {
  const int a = text("one", 0, 30);
  const int b = text("two", 0, 20);
  const int c = text("three", 0, 10);
  setLayerWord(a, 1);
  setLayerWord(b, 2);
  setLayerWord(c, 3);
  Editor_Exchange_Record r;
  Pickup_Exchange_Record({a, b, c}, &r);
  const auto boxes = shownBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "Pickup Symbol Strings");
  EXPECT_EQ(boxes[0].text, yv::pickup::kSeveralLayers);
  EXPECT_FALSE(r.has_placement);
  EXPECT_EQ(r.layer_known, 0);
  EXPECT_EQ(r.lines.size(), 3u);
}

TEST_F(EditorPickup, ADrawingWithoutSymbolsIsToldSoAndNothingIsAsked) {
  EXPECT_TRUE(Select_Symbol_Strings().empty());
  const auto boxes = shownBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "There are no symbol strings to pick up.");
  EXPECT_EQ(boxes[0].caption, "Yorvane Editor");
}

TEST_F(EditorPickup, EditTextBlockInADrawingWithoutBlocksIsToldSoAndStartsNoEditor) {
  text("not a block", 0, 0);
  Edit_Text_Block();
  const auto boxes = shownBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "There are no text blocks to select.");
  EXPECT_EQ(boxes[0].caption, "Yorvane Editor");
  EXPECT_EQ(editorProcess(), 0);
}

// The hand-over to an editor: the installation's YVE/yve on a bus of the
// test's own, the exchange file in a work folder of the test's own.
class PickupToEditor : public EditorPickup {
 protected:
  void SetUp() override {
    EditorPickup::SetUp();
    std::string pattern = (fs::temp_directory_path() / "yvpickupXXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    ::mkdir((root_ + "/bus").c_str(), 0700);
    ::setenv("YV_BUS_DIR", (root_ + "/bus").c_str(), 1);
    if (const char* install = std::getenv("YV_INSTALL_DIR")) previousInstall_ = install;
    fs::create_directories(root_ + "/work");
    Editor_Start_Up();
    gxRegisterEditorMessages();
  }
  void TearDown() override {
    const int editor = editorProcess();
    Editor_Close_Down();
    if (editor > 0 && !watchedProgramExit(editor, kEndMillis)) {
      ::kill(editor, SIGKILL);
      watchedProgramExit(editor, kEndMillis);
    }
    closeMessageBus();
    resetDirectories();
    ::setenv("YV_INSTALL_DIR", previousInstall_.c_str(), 1);
    ::unsetenv("YV_BUS_DIR");
    std::error_code ec;
    fs::remove_all(root_, ec);
    EditorPickup::TearDown();
  }
  // The installation the editor is started from.
  void install(const std::string& folder) {
    ::setenv("YV_INSTALL_DIR", folder.c_str(), 1);
    std::ofstream(root_ + "/location.ini") << "[Location]\nWorkFileDir=" << root_ << "/work\n";
    resetDirectories();
    setDirectoryIniFile((root_ + "/location.ini").c_str());
    Editor_Set_Paths();
  }
  // An installation whose editor ends at once without a window.
  void installEditorWithoutWindow() {
    const std::string folder = root_ + "/install";
    fs::create_directories(folder + "/YVE");
    std::ofstream(folder + "/YVE/yve") << "#!/bin/sh\nexit 0\n";
    fs::permissions(folder + "/YVE/yve", fs::perms::owner_all);
    install(folder);
  }
  std::string exchangeFile() const { return root_ + "/work/yveout.yve"; }
  Editor_Exchange_Record exchangeRecord() const {
    Editor_Exchange_Record r;
    Read_Exchange_File(exchangeFile().c_str(), &r);
    return r;
  }
  std::vector<int> twoTexts() {
    const std::string longText = "a text longer than the padding column " + std::string(150, 'z');
    return {text("lower", 0, 0), text(longText, 0, 20)};
  }

  std::string root_, previousInstall_;
};

TEST_F(PickupToEditor, TheEditorTakesTheTextThenTheStringsGoAsOneUndoStep) {
  install(YV_INSTALL_DIR);
  const std::vector<int> strings = twoTexts();
  const std::string longText = yv::symbolText(strings[1]);
  ASSERT_EQ(liveTexts(), 2);
  Pickup_Strings_To_Editor(strings);
  ASSERT_GT(editorProcess(), 0);
  EXPECT_EQ(Find_Editor_Window(), editorProcess());
  EXPECT_TRUE(shownBoxes().empty());
  EXPECT_EQ(liveTexts(), 0);

  const Editor_Exchange_Record r = exchangeRecord();
  ASSERT_TRUE(r.valid);
  EXPECT_EQ(r.version, 4);
  EXPECT_EQ(r.flags, 6);
  ASSERT_EQ(r.lines.size(), 2u);
  EXPECT_EQ(r.lines[0].text, longText) << "in reading order, the whole text";
  EXPECT_EQ(r.lines[1].text, "lower");
  EXPECT_EQ(r.lines[1].line_number, 1);

  Undo_Steps(0);
  EXPECT_EQ(liveTexts(), 2) << "Undo did not bring the strings back";
  EXPECT_EQ(yv::symbolText(strings[1]), longText);
}

TEST_F(PickupToEditor, AnEditorThatCannotStartLeavesTheStrings) {
  fs::create_directories(root_ + "/empty install");
  install(root_ + "/empty install");
  Pickup_Strings_To_Editor(twoTexts());
  EXPECT_EQ(liveTexts(), 2);
  const auto boxes = shownBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text.rfind("Could not start Yorvane Editor", 0), 0u) << boxes[0].text;
}

TEST_F(PickupToEditor, APostNoWindowTookLeavesTheStringsAndSaysSo) {
  installEditorWithoutWindow();
  Pickup_Strings_To_Editor(twoTexts());
  EXPECT_EQ(liveTexts(), 2);
  const auto boxes = shownBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "Pickup Symbol Strings");
  EXPECT_EQ(boxes[0].text, yv::pickup::kNotTaken);
  EXPECT_TRUE(exchangeRecord().valid) << "the exchange file was not written";
}

}  // namespace
