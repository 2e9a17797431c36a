// The editor's blocks as commands: a block sent by the editor drawn at its
// point or in a box the user places, in place of the block of its group,
// with its border, heights, layer and block records; the messages of a
// file that cannot be inserted; and a block moved or deleted in one undo
// step.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "attributes/session_flags.h"
#include "base/directories.h"
#include "base/fixed_text.h"
#include "bridge/bridge_hooks.h"
#include "bridge/message_box.h"
#include "database/entity_class.h"
#include "database/journal.h"
#include "database/layers.h"
#include "database/packed_pairs.h"
#include "database/symbol_text.h"
#include "geometry/drawing_scale.h"
#include "base/watched_program.h"
#include "graphics/pen_state.h"
#include "gui/main_window_proc.h"
#include "gui/frame_test_input.h"
#include "output/truetype_text.h"
#include "symbols/editor_block_commands.h"
#include "symbols/editor_blocks.h"
#include "symbols/editor_bridge.h"
#include "symbols/editor_units.h"
#include "symbols/symbol_copy_offset.h"
#include "symbols/tests/editor_block_fixture.h"
#include "symbols/tests/typed_targets.h"

using namespace yv;
using namespace yv::test;

namespace {

namespace fs = std::filesystem;
using Target = Typed_Targets::Target;

// Runs the editor's insert, move and delete commands on blocks passed through the exchange file,
// as the editor would send them. A test builds a record with block(), send() writes it,
// Editor_Insert_Text draws it, and the result is read back by group number from the stored texts
// and lines or as a whole with Read_Text_Block. The work folder must be set before the editor
// paths are derived from it, and user input must be queued in a Typed_Targets window before the
// command that asks for it. The helpers load into the shared Current.symbol, so a value is copied
// out before the next load.
class EditorBlockCommands : public EditorBlockTest {
 protected:
  void SetUp() override {
    EditorBlockTest::SetUp();
    // mkdtemp writes the folder's real name over the six X's, so it needs a string it can change.
    std::string pattern = (fs::temp_directory_path() / "yvinsertXXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    std::ofstream(root_ + "/location.ini") << "[Location]\nWorkFileDir=" << root_ << "/\n";
    yv::resetDirectories();
    setDirectoryIniFile((root_ + "/location.ini").c_str());
    // Comes after the ini file is set: the exchange and backup files are to lie in this test's
    // folder.
    Editor_Set_Paths();
    yv::installBridgeHooks();
    yv::test::clearShownBoxes();
    // The editor's faces are TrueType fonts of the drawing.
    savedTrueType_ = Session_Flags.trueTypeDisplay;
    Session_Flags.trueTypeDisplay = 1;
    Journal_Step(0);
  }
  // Puts back the global values that tests change, such as a base scale of 2, so that the next
  // test starts from 1. The folder is removed through an error code, so a failure there does not
  // throw out of the teardown.
  void TearDown() override {
    Drawing_Scale_Common.baseScale = 1.0;
    Session_Flags.trueTypeDisplay = savedTrueType_;
    yv::test::clearShownBoxes();
    yv::resetDirectories();
    std::error_code ec;
    fs::remove_all(root_, ec);
    EditorBlockTest::TearDown();
  }
  // Takes the record by value, so a test can go on changing its own and send it again.
  static void send(Editor_Exchange_Record r) {
    Write_Exchange_File(editorPaths().exchangeFile.c_str(), &r);
  }
  // A block of one Arial line per text, a line 6 mm below the one before,
  // placed at (x, y) or, without a point, where the user puts it.
  static Editor_Exchange_Record block(const std::vector<std::string>& texts, bool placed,
                                      double x = 10, double y = 80) {
    // Line offsets count downwards from the block's point: three texts get y = 0, 6 and 12. Every
    // line receives its own copy of the default font, so a later change to default_font does not
    // reach the lines.
    Editor_Exchange_Record e;
    e.valid = true;
    e.box_width = 100;
    e.box_height = 50;
    e.border_distance = 2;
    e.border_pen = 3;
    e.default_font = blockFont("Arial", 12, 2, 0, 0, 0, 0, 0, 1.0);
    e.has_placement = placed;
    e.placement_known = placed ? 1 : 0;
    e.x = x;
    e.y = y;
    for (std::size_t i = 0; i < texts.size(); ++i) {
      yve::ExchangeLine l;
      l.text = texts[i];
      l.y = 6.0 * static_cast<double>(i);
      l.line_number = static_cast<int>(i);
      l.last_in_paragraph = 1;
      l.default_format = 1;
      l.format = e.default_font;
      e.lines.push_back(l);
    }
    return e;
  }
  // A double fills two words of the record, hence y two words after x.
  static void placement(int n, double& x, double& y) {
    Load_Symbol(n);
    x = Current.symbol.rec.dbl(symbol::kPosition);
    y = Current.symbol.rec.dbl(symbol::kPosition + 2);
  }
  static double symbolHeight(int n) {
    Load_Symbol(n);
    return Current.symbol.rec.dbl(symbol::kHeight);
  }
  static int symbolLayer(int n) {
    Load_Symbol(n);
    // The layer number is in the low 12 bits of the word, so other bits must be masked off before
    // comparing.
    return Current.symbol.rec.w[symbol::kLayer] & 0xFFF;
  }
  // The texts come in the order Texts_Of_Group gives their numbers, which the tests expect to be
  // the order of the block's lines.
  static std::vector<std::string> texts(int group) {
    std::vector<std::string> out;
    for (int n : Texts_Of_Group(group)) out.push_back(symbolText(n));
    return out;
  }
  // The extents a redraw of the drawing area gives each text of the blocks
  // (headless, no viewport draws them): 20 wide and 4 high from the
  // insertion point, where a pick finds it.
  static void pickable() {
    // Call it after the insertion and before a pick. The extents go in as right, left, top,
    // bottom: a text at (10, 80) gets 30, 10, 84, 80, so a pick at (11, 80.5) hits it.
    for (int n : Find_Marked_Texts()) {
      Load_Symbol(n);
      const double x = Current.symbol.rec.dbl(symbol::kPosition);
      const double y = Current.symbol.rec.dbl(symbol::kPosition + 2);
      Current.symbol.rec.setExtents(symbol::kExtents, Extents_Block{{x + 20, x, y + 4, y, 0, 0}});
      Put_Symbol(n);
    }
  }
  // Gives "caption: text" of the latest box, or an empty string when none was shown, so it can
  // also be printed by a failing check.
  static std::string lastBox() {
    const auto boxes = yv::test::shownBoxes();
    return boxes.empty() ? "" : boxes.back().caption + ": " + boxes.back().text;
  }

 private:
  std::string root_;
  int savedTrueType_ = 0;
};

TEST_F(EditorBlockCommands, ABlockWithAPointIsDrawnThereWithItsRecords) {
  Drawing_Scale_Common.baseScale = 2.0;
  Editor_Exchange_Record e = block({"first line", "second line"}, true);
  // Together with its 6 mm drop, the second line should land at (10 + 2 * 3, 80 - 2 * 6) = (16,
  // 68).
  e.lines[1].x = 3;
  send(e);
  const int texts0 = liveCount(kSymbolClass);
  Editor_Insert_Text(1);
  ASSERT_EQ(liveCount(kSymbolClass), texts0 + 2);
  const std::vector<int> group = Texts_Of_Group(0);
  ASSERT_EQ(group.size(), 2u);
  double x = 0, y = 0;
  placement(group[0], x, y);
  EXPECT_DOUBLE_EQ(x, 10);
  EXPECT_DOUBLE_EQ(y, 80);
  placement(group[1], x, y);
  EXPECT_DOUBLE_EQ(x, 10 + 2 * 3) << "offsets are millimetres times the base scale";
  EXPECT_DOUBLE_EQ(y, 80 - 2 * 6) << "and run downwards";
  Editor_Exchange_Record back;
  Read_Text_Block(&back, 0);
  ASSERT_TRUE(back.valid);
  EXPECT_DOUBLE_EQ(back.x, 10);
  EXPECT_DOUBLE_EQ(back.y, 80);
  EXPECT_DOUBLE_EQ(back.box_width, 100);
  ASSERT_EQ(back.lines.size(), 2u);
  EXPECT_EQ(back.lines[1].text, "second line");
  // The block read back has its offsets in millimetres again, 3 and 6, with the base scale of 2
  // divided out.
  EXPECT_DOUBLE_EQ(back.lines[1].x, 3);
  EXPECT_DOUBLE_EQ(back.lines[1].y, 6);
  EXPECT_TRUE(yv::test::shownBoxes().empty()) << lastBox();
  // One undo takes the whole insertion back.
  Undo_Steps(1);
  // Both texts and their block records must go in the same undo step; a mark left behind would
  // still show up in Find_Marked_Texts.
  EXPECT_EQ(liveCount(kSymbolClass), texts0);
  EXPECT_TRUE(Find_Marked_Texts().empty());
}

// The expected coordinates are hundredths: the box from (10, 80), 100 wide and 50 high, ends at
// (110, 30). The second border lies border_distance = 2 further in on each side, from (12, 78) to
// (108, 32).
TEST_F(EditorBlockCommands, OneAndTwoBordersDrawFourAndEightLines) {
  struct Case {
    int count;
    std::string lines;
  } const cases[] = {
      {0, ""},
      {1, "1000,8000>11000,8000;1000,8000>1000,3000;11000,8000>11000,3000;1000,3000>11000,3000;"},
      {2,
       "1000,8000>11000,8000;1000,8000>1000,3000;11000,8000>11000,3000;1000,3000>11000,3000;"
       "1200,7800>10800,7800;1200,7800>1200,3200;10800,7800>10800,3200;1200,3200>10800,3200;"},
  };
  for (const Case& c : cases) {
    Editor_Exchange_Record e = block({"boxed"}, true);
    e.border = c.count;
    e.has_placement = true;
    e.group_known = 1;
    // The same group in each pass makes the new block replace the one before, so liveLines() holds
    // this case's borders and no earlier ones.
    e.group = 4;
    send(e);
    Editor_Insert_Text(1);
    EXPECT_EQ(liveLines(), c.lines) << c.count;
    const std::vector<int> lines = Lines_Of_Group(4);
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(4 * c.count));
    for (std::size_t i = 0; i < lines.size(); ++i) {
      Border_Record b;
      Read_Border_Record(&b, lines[i]);
      // The index runs on through both borders, 0 to 7 for two of them. The number of borders is
      // checked on the first line of the group.
      EXPECT_EQ(b.index, static_cast<int>(i));
      if (i == 0) { EXPECT_EQ(b.count, c.count); }
    }
  }
}

TEST_F(EditorBlockCommands, ABlockOfAGroupTakesThePlaceOfThatGroupsBlock) {
  // No group is given, so the block gets the first free number, 0; the next one without a group
  // gets 1.
  Editor_Exchange_Record e = block({"old one", "old two"}, true);
  e.border = 1;
  send(e);
  Editor_Insert_Text(1);
  ASSERT_EQ(texts(0), (std::vector<std::string>{"old one", "old two"}));
  Editor_Exchange_Record other = block({"other"}, true, 10, 20);
  send(other);
  Editor_Insert_Text(1);
  ASSERT_EQ(texts(1), (std::vector<std::string>{"other"})) << "a block without a group is new";
  Editor_Exchange_Record again = block({"new"}, true, 40, 60);
  again.group_known = 1;
  // Group 0 is a valid number, which is why group_known has to say that it was meant.
  again.group = 0;
  send(again);
  Editor_Insert_Text(1);
  EXPECT_EQ(texts(0), (std::vector<std::string>{"new"}));
  EXPECT_TRUE(Lines_Of_Group(0).empty()) << "the old border went with the old block";
  EXPECT_EQ(texts(1), (std::vector<std::string>{"other"}));
  // One text is left in each group: the two old lines are gone and "new" stands for them.
  EXPECT_EQ(liveCount(kSymbolClass), 2);
  EXPECT_EQ(liveCount(kLineClass), 0);
}

// Tests that the scales multiply. The factors differ from 1, so leaving one out would change the
// height; the raised and the lowered line are both also halved by script_ratio.
TEST_F(EditorBlockCommands, HeightsAreTheFontsAscentAtTheBlocksScales) {
  Drawing_Scale_Common.baseScale = 2.0;
  Editor_Exchange_Record e = block({"normal", "raised", "lowered"}, true);
  e.scale = 1.5;
  e.font_scale = 2.0;
  e.script_ratio = 0.5;
  e.lines[1].format.position = 1;
  e.lines[2].format.position = 2;
  send(e);
  Editor_Insert_Text(1);
  const std::vector<int> group = Texts_Of_Group(0);
  ASSERT_EQ(group.size(), 3u);
  yv::ttf::Font_Description d;
  d.face = "Arial";
  d.height = -1;
  // Point size in millimetres, times the block scale 1.5, the font scale 2 and the base scale 2,
  // which is six times the plain size, times the share of the design size that the ascent takes.
  const double full = Point_To_Mm(12) * 1.5 * 2.0 * 2.0 * ttfFontRatio(d, 0);
  EXPECT_NEAR(symbolHeight(group[0]), full, 1e-9);
  EXPECT_NEAR(symbolHeight(group[1]), full * 0.5, 1e-9);
  EXPECT_NEAR(symbolHeight(group[2]), full * 0.5, 1e-9);
  EXPECT_LT(ttfFontRatio(d, 0), 1.0) << "the ascent is less than the design size";
}

TEST_F(EditorBlockCommands, TheBlockGoesIntoItsLayerAndTheCurrentAttributesComeBack) {
  std::string field = fixedField("TEXTS", 32);
  Find_Or_Add_Layer(field, 1);
  // The call leaves the number of the layer it found or added in Layer_Table.inHand. It must be
  // copied before the next call replaces it.
  const int layer = Layer_Table.inHand;
  std::string other = fixedField("OTHER", 32);
  Find_Or_Add_Layer(other, 1);
  const int current = Layer_Table.inHand;
  // The current layer is made a different one from the block's, or the test could not tell which
  // of the two was used.
  Set_Current_Layer(current);
  const int pen = Pen_State.chosenPen, code = Pen_State.lineStyleCode;
  Editor_Exchange_Record e = block({"on its layer"}, true);
  e.layer_known = 1;
  e.layer = layer;
  e.border = 1;
  e.border_pen = 7;
  e.default_font.bold = 1;
  // The line got its copy of the font in block(), before bold was set, so the font is copied
  // again.
  e.lines[0].format = e.default_font;
  send(e);
  Editor_Insert_Text(1);
  const std::vector<int> group = Texts_Of_Group(0);
  ASSERT_EQ(group.size(), 1u);
  EXPECT_EQ(symbolLayer(group[0]), layer);
  // Insertion switches layer and pen for its own drawing; the user's choice must be in force again
  // afterwards, also when a border with another pen was drawn.
  EXPECT_EQ(Current_Layer(), current);
  EXPECT_EQ(Pen_State.chosenPen, pen);
  EXPECT_EQ(Pen_State.lineStyleCode, code);
  Editor_Exchange_Record back;
  Read_Text_Block(&back, 0);
  EXPECT_EQ(back.layer, layer);
  EXPECT_EQ(back.border_pen, 7);
}

TEST_F(EditorBlockCommands, TextsStandOnTheirBaselineFromTheLeftWhateverTheCurrentSettings) {
  // The user's texts are right-justified and turned.
  Text_Settings.justification = 5;
  // Cosine 0 and sine 1 are a quarter turn. If the insertion took over these settings, the text
  // would run upwards.
  Text_Settings.cosine = 0.0;
  Text_Settings.sine = 1.0;
  send(block({"along the box"}, true));
  Editor_Insert_Text(1);
  const std::vector<int> group = Texts_Of_Group(0);
  ASSERT_EQ(group.size(), 1u);
  Load_Symbol(group[0]);
  // The low 16 bits of the code divided by 100 give the justification, so 5 would show here if the
  // user's setting had leaked in.
  EXPECT_EQ((Current.symbol.rec.w[symbol::kCode] & 0xFFFF) / 100, 0) << "bottom left";
  double cosine = 0, sine = 0;
  Unpack_Scale_Pair(Current.symbol.rec.w[symbol::kDirection], cosine, sine);
  // The direction is stored as a packed pair, so it is compared with a tolerance.
  EXPECT_NEAR(cosine, 1.0, 1e-6);
  EXPECT_NEAR(sine, 0.0, 1e-6);
}

// Out-of-range values must not stop the insertion: the border count is cut to two, the negative
// group becomes a new one and the unknown layer gives way to the current one.
TEST_F(EditorBlockCommands, ValuesTheDrawingDoesNotHaveAreNotTaken) {
  const int pen = Pen_State.chosenPen, layer = Current_Layer();
  Editor_Exchange_Record e = block({"odd", "values"}, true);
  e.border = 7;
  e.border_pen = 5000;
  e.border_thickness = 99;
  e.group_known = 1;
  e.group = -3;
  e.layer_known = 1;
  // Below 4096, so it fits the 12 bits that symbolLayer() reads and would be seen if it had been
  // stored.
  e.layer = 4000;
  e.lines[0].format.pen = -8;
  e.lines[1].format.pen = 1 << 20;
  e.lines[1].format.position = 9;
  send(e);
  Editor_Insert_Text(1);
  EXPECT_EQ(texts(0), (std::vector<std::string>{"odd", "values"})) << "a new group";
  // Four lines for each of two borders, where the record asked for seven.
  EXPECT_EQ(Lines_Of_Group(0).size(), 8u) << "two borders at most";
  for (int n : Texts_Of_Group(0)) EXPECT_EQ(symbolLayer(n), layer);
  EXPECT_EQ(Pen_State.chosenPen, pen);
  EXPECT_EQ(Current_Layer(), layer);
}

TEST_F(EditorBlockCommands, ALineKeepsItsWholeTextNotJustItsPaddingColumn) {
  // There is no blank in it, so neither a cut nor trimming could go unnoticed.
  const std::string longText(250, 'x');
  send(block({longText}, true));
  Editor_Insert_Text(1);
  const std::vector<int> group = Texts_Of_Group(0);
  ASSERT_EQ(group.size(), 1u);
  EXPECT_EQ(symbolText(group[0]), longText);
}

TEST_F(EditorBlockCommands, AFileThatCannotBeInsertedIsToldAndChangesNothing) {
  const std::string nothing = "Editor Insert: Nothing to insert.";
  const std::string newer = "Error: Newer version of editor text can not be read.";
  // The -1 confirms that there was no file to remove, so the first insertion really runs without
  // one.
  EXPECT_EQ(std::remove(editorPaths().exchangeFile.c_str()), -1);
  Editor_Insert_Text(1);
  EXPECT_EQ(lastBox(), nothing) << "no file";
  Editor_Exchange_Record forEditor = block({"a"}, true);
  forEditor.flags = yve::kForEditor;
  send(forEditor);
  Editor_Insert_Text(1);
  EXPECT_EQ(lastBox(), nothing) << "not for the drawing";
  // Opening for writing empties the file, so nothing of the record sent before is left behind the
  // wrong header.
  std::ofstream(editorPaths().exchangeFile) << "#NOT AN EXCHANGE FILE$";
  Editor_Insert_Text(1);
  EXPECT_EQ(lastBox(), nothing) << "another magic";
  Editor_Exchange_Record later = block({"a"}, true);
  later.version = 5;
  std::FILE* f = std::fopen(editorPaths().exchangeFile.c_str(), "w");
  ASSERT_NE(f, nullptr);
  yve::write_editor_text(f, later);
  std::fclose(f);
  yv::test::clearShownBoxes();
  Editor_Insert_Text(1);
  const std::vector<std::string> shown = messageBoxTextsShown();
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(messageBoxCaptionsShown().back() + ": " + shown.back(), newer);
  // Covers all four attempts: none of them may have left a text in the drawing.
  EXPECT_EQ(liveCount(kSymbolClass), 0);
}

TEST_F(EditorBlockCommands, ABlockWithoutAPointGoesWhereTheUserPutsTheBox) {
  const Typed_Targets window;
  ASSERT_TRUE(window.open());
  send(block({"placed"}, false));
  // A target is x, y and a flag for cancelling. The point given becomes the block's placement as
  // it is, since the record has none.
  window.give({{25, 70, false}});
  Editor_Insert_Text(1);
  std::vector<int> group = Texts_Of_Group(0);
  ASSERT_EQ(group.size(), 1u);
  double x = 0, y = 0;
  placement(group[0], x, y);
  EXPECT_DOUBLE_EQ(x, 25);
  EXPECT_DOUBLE_EQ(y, 70);
  // Cancelled: nothing is drawn and nothing is told.
  yv::test::clearShownBoxes();
  window.give({{0, 0, true}});
  Editor_Insert_Text(1);
  // The text still there is the one from the first insertion; the cancelled one added none.
  EXPECT_EQ(liveCount(kSymbolClass), 1);
  EXPECT_TRUE(yv::test::shownBoxes().empty());
  // No key left over means that the command did ask for a point, so the cancel was really used.
  EXPECT_FALSE(Typed_Targets::keysLeft());
}

TEST_F(EditorBlockCommands, TheScaleChosenWhilePlacingScalesTheBlock) {
  const Typed_Targets window;
  ASSERT_TRUE(window.open());
  Editor_Exchange_Record e = block({"one", "two"}, false);
  send(e);
  // Queued ahead of the point, because the scale has to change while the box is still being
  // placed.
  window.press("+");
  window.give({{25, 70, false}});
  Editor_Insert_Text(1);
  EXPECT_FALSE(Typed_Targets::keysLeft());
  const std::vector<int> group = Texts_Of_Group(0);
  ASSERT_EQ(group.size(), 2u);
  const double step = std::sqrt(2.0);  // the magnification step
  double x = 0, y = 0;
  placement(group[1], x, y);
  // The second line lies 6 mm below the first: 70 - 6 * 1.414 is about 61.51 instead of 64.
  EXPECT_NEAR(y, 70 - 6 * step, 1e-9) << "the offsets grow with the scale";
  Editor_Exchange_Record back;
  Read_Text_Block(&back, 0);
  EXPECT_NEAR(back.scale, step, 1e-3);
  // This offset is global state. After the command it must be inactive with a scale of 1, or the
  // block's scale would outlive the block.
  EXPECT_EQ(Symbol_Copy_Offset.active, 0);
  EXPECT_EQ(Symbol_Copy_Offset.heightScale, 1.0);
}

// Moving must carry texts, border, group and layer along and count as a single undo step, although
// several stored records change.
TEST_F(EditorBlockCommands, AMovedBlockKeepsItsGroupAndLayerAndOneUndoPutsItBack) {
  const Typed_Targets window;
  ASSERT_TRUE(window.open());
  Editor_Exchange_Record e = block({"mover", "second"}, true);
  e.border = 1;
  e.group_known = 1;
  e.group = 5;
  send(e);
  Editor_Insert_Text(1);
  const int layer = symbolLayer(Texts_Of_Group(5).front());
  pickable();
  // The first point picks the block inside the extents of its first text, the second is its new
  // place. The pick's distance from the corner (1, 0.5) is not carried over: the text lands on
  // exactly (50, 40).
  window.give({{11, 80.5, false}, {50, 40, false}});
  Move_Text_Block();
  EXPECT_FALSE(Typed_Targets::keysLeft());
  std::vector<int> group = Texts_Of_Group(5);
  ASSERT_EQ(group.size(), 2u);
  double x = 0, y = 0;
  placement(group[0], x, y);
  EXPECT_DOUBLE_EQ(x, 50);
  EXPECT_DOUBLE_EQ(y, 40);
  EXPECT_EQ(symbolLayer(group[0]), layer);
  EXPECT_EQ(Lines_Of_Group(5).size(), 4u);
  EXPECT_EQ(liveCount(kSymbolClass), 2);
  Undo_Steps(1);
  group = Texts_Of_Group(5);
  ASSERT_EQ(group.size(), 2u);
  placement(group[0], x, y);
  EXPECT_DOUBLE_EQ(x, 10);
  EXPECT_DOUBLE_EQ(y, 80);
  EXPECT_EQ(liveCount(kSymbolClass), 2);
  // The counts are the same as before the move, so undo restored the old records without leaving
  // the moved ones beside them.
  EXPECT_EQ(liveCount(kLineClass), 4);
}

TEST_F(EditorBlockCommands, ADeletedBlockComesBackWithOneUndo) {
  const Typed_Targets window;
  ASSERT_TRUE(window.open());
  Editor_Exchange_Record e = block({"gone"}, true);
  e.border = 2;
  send(e);
  Editor_Insert_Text(1);
  // Not part of a block, so pickable() passes it over and the delete must leave it alone.
  addText("plain text", 10, 20);
  pickable();
  window.give({{11, 80.5, false}});
  Delete_Text_Block();
  EXPECT_TRUE(Find_Marked_Texts().empty());
  EXPECT_EQ(liveCount(kLineClass), 0);
  EXPECT_EQ(liveCount(kSymbolClass), 1) << "the plain text stays";
  Undo_Steps(1);
  EXPECT_EQ(texts(0), (std::vector<std::string>{"gone"}));
  // Two borders of four lines return together with the text.
  EXPECT_EQ(liveCount(kLineClass), 8);
}

TEST_F(EditorBlockCommands, ADrawingWithoutBlocksHasNoneToPick) {
  addText("plain text", 10, 20);
  int group = -1;
  EXPECT_EQ(Pick_Text_Block(&group), 0);
  // The group argument is left as it was when there is nothing to pick, so callers must go by the
  // returned 0.
  EXPECT_EQ(group, -1);
  EXPECT_EQ(lastBox(), "Yorvane Editor: There are no text blocks to select.");
  const int texts0 = liveCount(kSymbolClass);
  // No input is queued here: both commands have to end before they ask for a point.
  Delete_Text_Block();
  Move_Text_Block();
  EXPECT_EQ(liveCount(kSymbolClass), texts0);
}

// The same with the installed editor running on a bus folder of the test's
// own: what the program answers reaches the editor, which keeps it in the
// backup it saves when told to exit.
class EditorBlockAnswers : public EditorBlockCommands {
 protected:
  // The order matters. The bus folder is set before the window opens and the editor starts, so
  // that both meet in this test's own folder, and the editor's messages are registered before it
  // is opened.
  void SetUp() override {
    EditorBlockCommands::SetUp();
    std::string pattern = (fs::temp_directory_path() / "yvanswerXXXXXX").string();
    bus_ = ::mkdtemp(pattern.data());
    ::setenv("YV_BUS_DIR", bus_.c_str(), 1);
    // The drawing window first: the editor's bus is joined after it.
    window_ = std::make_unique<Typed_Targets>();
    ASSERT_TRUE(window_->open());
    Editor_Start_Up();
    gxRegisterEditorMessages();
    Editor_Open();
    ASSERT_GT(Editor_Process_Id(), 0) << "the editor did not start";
  }
  // An editor still running after a failed test is killed and waited for, so that it does not
  // outlast its bus folder. The window closes before that folder is removed, and the base class
  // goes last because it deletes the work folder.
  void TearDown() override {
    const int editor = yv::editorProcess();
    if (editor > 0 && !yv::watchedProgramExit(editor, 0)) {
      ::kill(editor, SIGKILL);
      yv::watchedProgramExit(editor, kEndMillis);
    }
    Editor_Tell_Exit();
    window_.reset();
    ::unsetenv("YV_BUS_DIR");
    std::error_code ec;
    fs::remove_all(bus_, ec);
    EditorBlockCommands::TearDown();
  }
  // The editor told to exit; what it kept, from the backup it saves.
  static Editor_Exchange_Record editorKept() {
    // The process number is fetched before the exit request because the wait below needs it. This
    // ends the editor, so a test calls it after its last request. If the editor does not end with
    // code 0 within the time limit, the record comes back as constructed, which the tests notice
    // by its valid flag.
    const int editor = Editor_Process_Id();
    Editor_Tell_Exit();
    Editor_Exchange_Record kept;
    if (yv::watchedProgramExit(editor, kEndMillis) != 0) return kept;
    Read_Exchange_File(editorPaths().backupFile.c_str(), &kept);
    return kept;
  }
  // A double from the two halves the editor receives.
  static double joined(int low, int high) {
    // Each half is made unsigned before it is widened; a negative low half would otherwise fill
    // the upper 32 bits with ones. For 20.5 the high half is 0x40348000 and the low half 0.
    const std::uint64_t bits = static_cast<std::uint64_t>(static_cast<std::uint32_t>(high)) << 32 |
                               static_cast<std::uint32_t>(low);
    double d = 0;
    std::memcpy(&d, &bits, sizeof d);
    return d;
  }
  // Stands in for a message from the editor. Group and action are both stored before the dispatch,
  // which acts on the pair.
  static void request(int action, int group) {
    Editor_Set_Pending_Group(group);
    Editor_Set_Pending_Action(action);
    Editor_Dispatch();
  }
  static constexpr int kEndMillis = 30000;
  // The groups the editor asks with: "BD" and "GC".
  static constexpr int kBoxTag = 0x4442, kGroupTag = 0x4347;
  const Typed_Targets& window() const { return *window_; }

 private:
  std::string bus_;
  // Held by pointer so that it can be opened after the bus folder is set and closed at a chosen
  // point in TearDown.
  std::unique_ptr<Typed_Targets> window_;
};

TEST_F(EditorBlockAnswers, ADrawnBoxGivesItsLeftTopAndWholeMillimetres) {
  Drawing_Scale_Common.baseScale = 2.0;
  // Dragged from the bottom right to the top left.
  window().give({{90, 20, false}, {20.5, 63.9, false}});
  request(4, kBoxTag);
  EXPECT_FALSE(Typed_Targets::keysLeft());
  const Editor_Exchange_Record kept = editorKept();
  ASSERT_TRUE(kept.valid) << "no backup";
  // The fraction is cut off, not rounded: 34.75 gives 34 and 21.95 gives 21.
  EXPECT_DOUBLE_EQ(kept.box_width, 34) << "69.5 / 2 = 34.75";
  EXPECT_DOUBLE_EQ(kept.box_height, 21) << "43.9 / 2 = 21.95";
  // The corner that went with them (the editor keeps it for its next
  // insertion, not in its backup).
  int values[8] = {};
  // Two whole numbers come first, then three doubles in two halves each, which fills the eight
  // slots. Whatever the direction of the drag, left is the smaller x and top the larger y; z is
  // taken from the first point as it is.
  yv::defineBoxValues(90, 20, 1.5, 20.5, 63.9, values);
  EXPECT_EQ(values[0], 34);
  EXPECT_EQ(values[1], 21);
  EXPECT_EQ(joined(values[2], values[3]), 20.5) << "left";
  EXPECT_EQ(joined(values[4], values[5]), 63.9) << "top";
  EXPECT_EQ(joined(values[6], values[7]), 1.5) << "the first point's z";
}

// The first request is cancelled at the first corner, the second after one good corner. Neither
// may send a partial box, so the size in the backup stays as it was.
TEST_F(EditorBlockAnswers, ABoxCancelledAtEitherPointAnswersNothing) {
  window().give({{0, 0, true}});
  request(4, kBoxTag);
  window().give({{10, 10, false}, {0, 0, true}});
  request(4, kBoxTag);
  EXPECT_FALSE(Typed_Targets::keysLeft());
  const Editor_Exchange_Record kept = editorKept();
  ASSERT_TRUE(kept.valid) << "no backup";
  EXPECT_DOUBLE_EQ(kept.box_width, 100) << "the box the editor started with";
  EXPECT_DOUBLE_EQ(kept.box_height, 50);
}

TEST_F(EditorBlockAnswers, APickedBlockGivesItsGroupPointAndLayer) {
  std::string field = fixedField("TEXTS", 32);
  Find_Or_Add_Layer(field, 1);
  const int layer = Layer_Table.inHand;
  Editor_Exchange_Record e = block({"picked"}, true, 30, 50);
  e.group_known = 1;
  e.group = 7;
  e.layer_known = 1;
  e.layer = layer;
  send(e);
  Editor_Insert_Text(1);
  pickable();
  // Inside the extents pickable() gives the text at (30, 50): 30 to 50 across and 50 to 54 up.
  window().give({{31, 50.5, false}});
  request(5, kGroupTag);
  EXPECT_FALSE(Typed_Targets::keysLeft());
  EXPECT_EQ(texts(7), (std::vector<std::string>{"picked"})) << "the block stays";
  EXPECT_TRUE(editorKept().valid) << "the editor did not take the answers and end";
  // The values that went: those of the block read back.
  Editor_Exchange_Record back;
  // The expected values are built from the drawing's own block, since the backup is used here just
  // to show that the editor ended properly.
  Read_Text_Block(&back, 7);
  int values[8] = {};
  yv::changeGroupValues(7, back, values);
  EXPECT_EQ(values[0], 7);
  // The block's insertion point, not the point (31, 50.5) where it was picked.
  EXPECT_EQ(joined(values[1], values[2]), 30);
  EXPECT_EQ(joined(values[3], values[4]), 50);
  EXPECT_EQ(values[7], layer);
}

TEST_F(EditorBlockAnswers, ChangeGroupWithoutBlocksTellsTheUserAndAnswersNothing) {
  request(5, kGroupTag);
  EXPECT_EQ(lastBox(), "Yorvane Editor: There are no text blocks to select.");
  request(5, 0);  // no request under group 0
  // Still the one box from the first request: the second ended without a message.
  EXPECT_EQ(yv::test::shownBoxes().size(), 1u);
  EXPECT_TRUE(editorKept().valid) << "the editor did not stay to the end";
}

TEST_F(EditorBlockAnswers, AnInsertedBlockTellsTheEditorWhereItWent) {
  Editor_Exchange_Record e = block({"told"}, true, 12, 34);
  e.scale = 1.5;
  e.has_placement = true;
  send(e);
  Editor_Insert_Text(1);
  const Editor_Exchange_Record kept = editorKept();
  ASSERT_TRUE(kept.valid) << "no backup";
  EXPECT_DOUBLE_EQ(kept.scale, 1.5) << "the scale of slots 7 and 8";
  // One whole number and four doubles in halves make 1 + 4 * 2 = 9 slots.
  int values[9] = {};
  yv::groupInformationValues(3, 12, 34, 5, 1.5, values);
  EXPECT_EQ(values[0], 3);
  EXPECT_EQ(joined(values[1], values[2]), 12);
  EXPECT_EQ(joined(values[3], values[4]), 34);
  EXPECT_EQ(joined(values[5], values[6]), 5);
  // The scale takes the last two slots; 1.5 differs from the usual 1, so a value that was not
  // passed on would show.
  EXPECT_EQ(joined(values[7], values[8]), 1.5);
}

}  // namespace
