// The editor's text blocks in the drawing: their texts and lines found in
// order, the next free group, a block deleted in one undo step, and a block
// read back, damaged or newer blocks telling the user.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/entity_class.h"
#include "database/journal.h"
#include "database/layers.h"
#include "geometry/drawing_scale.h"
#include "gui/frame_test_input.h"
#include "symbols/editor_blocks.h"
#include "symbols/editor_text_attributes.h"
#include "symbols/tests/editor_block_fixture.h"

using namespace yv;
using namespace yv::test;

namespace {

class EditorBlocks : public EditorBlockTest {
 protected:
  // A text of the group at (x, y) carrying line `line`'s records.
  static int blockText(const std::string& text, int group, int line, double x, double y,
                       int version = 1) {
    const int n = addText(text, x, y);
    Text_Record r;
    r.present = 1;
    r.version = version;
    r.group = group;
    r.line = line;
    r.default_font_flag = 1;
    r.end_of_paragraph = 1;
    r.paragraph = line;
    if (line == 0) {
      r.x = x;
      r.y = y;
      r.box_width = 60;
      r.box_height = 20;
      r.scale = 1;
      r.font_scale = 1;
      r.size_factor = 0.58;
      set_face(r.default_font, "Arial");
      r.default_font.size = 12;
    }
    Write_Text_Record(&r, n);
    return n;
  }
  static int borderLine(int group, int index, double y, int version = 1) {
    const int n = lineBetween(0, y, 10, y);
    const Border_Record b{1, version, group, index, index == 0 ? 1 : 0, 2.5, 6, 2};
    Write_Border_Record(&b, n);
    return n;
  }
  static std::size_t boxesShown() { return messageBoxTextsShown().size(); }
};

TEST_F(EditorBlocks, TextsAndLinesOfAGroupComeInTheirOrder) {
  const int t2 = blockText("C", 1, 2, 0, 0);
  const int other = blockText("X", 2, 0, 0, 50);
  const int t0 = blockText("A", 1, 0, 0, 10);
  const int t1 = blockText("B", 1, 1, 0, 5);
  addText("plain", 0, 90);
  const int l1 = borderLine(1, 1, 3);
  const int l0 = borderLine(1, 0, 4);
  borderLine(2, 0, 5);
  lineBetween(0, 99, 9, 99);
  EXPECT_EQ(Texts_Of_Group(1), (std::vector<int>{t0, t1, t2}));
  EXPECT_EQ(Texts_Of_Group(2), (std::vector<int>{other}));
  EXPECT_TRUE(Texts_Of_Group(3).empty());
  EXPECT_EQ(Lines_Of_Group(1), (std::vector<int>{l0, l1}));
  EXPECT_EQ(Find_Marked_Texts(), (std::vector<int>{t2, other, t0, t1}));
  EXPECT_EQ(Find_Marked_Lines().size(), 3u);
}

TEST_F(EditorBlocks, OnlyTheExactMarkerMarksATextOrALine) {
  const int marked = blockText("A", 0, 0, 0, 0);
  int near = addText("B", 0, 9);
  const std::string blankAfter = std::string(editor_block::kTextMarker) + " ";
  Put_Text_Attribute(&near, kSymbolClass, 270, blankAfter.c_str(),
                     static_cast<int>(blankAfter.size()));
  int line = lineBetween(0, 0, 5, 5);
  Put_Text_Attribute(&line, kLineClass, 270, editor_block::kTextMarker, 19);
  EXPECT_EQ(Find_Marked_Texts(), (std::vector<int>{marked}));
  EXPECT_TRUE(Find_Marked_Lines().empty()) << "a line needs the line marker";
}

TEST_F(EditorBlocks, TheNextFreeGroupFillsTheFirstGap) {
  const struct {
    std::vector<int> groups;
    int next;
  } cases[] = {{{}, 0}, {{0, 2}, 1}, {{0, 1, 2}, 3}, {{1}, 0}, {{0, 0, 1}, 2}, {{5, 0, 1}, 2}};
  int texts[3] = {addText("T", 0, 0), addText("U", 0, 5), addText("V", 0, 9)};
  for (const auto& c : cases) {
    // Each case marks as many texts as it has groups; the others lose the
    // marker.
    for (std::size_t i = 0; i < 3; ++i) {
      if (i < c.groups.size()) {
        Text_Record r;
        r.present = r.version = 1;
        r.group = c.groups[i];
        r.default_font_flag = 1;
        Write_Text_Record(&r, texts[i]);
      } else {
        Put_Text_Attribute(&texts[i], kSymbolClass, 270, "", 0);
      }
    }
    EXPECT_EQ(Next_Free_Group(), c.next) << c.groups.size();
  }
}

TEST_F(EditorBlocks, BlocksOnALayerThatIsOffAreFoundOnlyWithAllLayersOn) {
  const int n = blockText("A", 0, 0, 0, 0);
  EXPECT_EQ(Any_Text_Block(), 1);
  Set_All_Layers_Flag(0);
  EXPECT_EQ(Any_Text_Block(), 0) << "the layers as they are";
  EXPECT_EQ(Find_Marked_Texts(), (std::vector<int>{n}));
  EXPECT_EQ(Any_Text_Block(), 0) << "the layers came back off";
  Set_All_Layers_Flag(1);
}

TEST_F(EditorBlocks, AnIntegerValueIsLookedForAsTheNumberStoredForIt) {
  int a = addText("A", 0, 0), b = addText("B", 0, 5), c = addText("C", 0, 9);
  Put_Text_Attribute(&a, kSymbolClass, 300, "42", 2);
  Put_Text_Attribute(&b, kSymbolClass, 300, "-42", 3);
  Put_Text_Attribute(&c, kSymbolClass, 300, "42 apples", 9);
  EXPECT_EQ(Find_Entities_With_Text_Attribute(kSymbolClass, 300, "42"), (std::vector<int>{a}));
  EXPECT_EQ(Find_Entities_With_Text_Attribute(kSymbolClass, 300, "42 apples"),
            (std::vector<int>{c}));
  EXPECT_TRUE(Find_Entities_With_Text_Attribute(kSymbolClass, 300, "4").empty());
}

TEST_F(EditorBlocks, DeletingABlockIsOneUndoStep) {
  blockText("A", 1, 0, 0, 10);
  blockText("B", 1, 1, 0, 5);
  const int keep = blockText("K", 2, 0, 40, 10);
  borderLine(1, 0, 1);
  borderLine(1, 1, 2);
  const int texts = liveCount(kSymbolClass), lines = liveCount(kLineClass);
  Journal_Step(0);
  Delete_Text_Block_Entities(1);
  EXPECT_EQ(liveCount(kSymbolClass), texts - 2);
  EXPECT_EQ(liveCount(kLineClass), lines - 2);
  EXPECT_TRUE(Texts_Of_Group(1).empty());
  EXPECT_EQ(Texts_Of_Group(2), (std::vector<int>{keep}));
  Undo_Steps(1);
  EXPECT_EQ(liveCount(kSymbolClass), texts);
  EXPECT_EQ(liveCount(kLineClass), lines);
  EXPECT_EQ(Texts_Of_Group(1).size(), 2u);
  EXPECT_EQ(Lines_Of_Group(1).size(), 2u);
}

TEST_F(EditorBlocks, AGroupWithoutTextsKeepsItsLines) {
  borderLine(4, 0, 1);
  const int lines = liveCount(kLineClass);
  Delete_Text_Block_Entities(4);
  EXPECT_EQ(liveCount(kLineClass), lines);
}

TEST_F(EditorBlocks, ABlockReadsBackAsAnExchangeRecord) {
  Drawing_Scale_Common.baseScale = 2.0;
  blockText("first", 3, 0, 10, 40);
  blockText("second", 3, 1, 16, 30);
  borderLine(3, 0, 1);
  Editor_Exchange_Record e;
  Read_Text_Block(&e, 3);
  Drawing_Scale_Common.baseScale = 1.0;
  ASSERT_TRUE(e.valid);
  EXPECT_EQ(e.flags, 3);
  EXPECT_EQ(e.group, 3);
  EXPECT_EQ(e.group_known, 1);
  EXPECT_EQ(e.placement_known, 1);
  EXPECT_EQ(e.layer_known, 1);
  EXPECT_DOUBLE_EQ(e.box_width, 60);
  EXPECT_EQ(e.border, 1);
  EXPECT_DOUBLE_EQ(e.border_distance, 2.5);
  EXPECT_EQ(e.border_pen, 6);
  EXPECT_EQ(e.pad_width, 128);
  ASSERT_EQ(e.lines.size(), 2u);
  EXPECT_EQ(e.lines[0].text, "first");
  EXPECT_EQ(e.lines[1].text, "second");
  EXPECT_DOUBLE_EQ(e.lines[1].x, 3.0);
  EXPECT_DOUBLE_EQ(e.lines[1].y, 5.0);
  EXPECT_STREQ(e.lines[1].format.face, "Arial");
  EXPECT_DOUBLE_EQ(e.z, 0.0);
}

TEST_F(EditorBlocks, AWrittenBlockReadsBackAsItsExchangeRecord) {
  Editor_Exchange_Record sent = twoLineExchangeRecord();
  sent.has_placement = true;
  sent.placement_known = sent.group_known = sent.layer_known = 1;
  sent.group = 6;
  sent.x = 30;
  sent.y = 70;
  sent.z = 2.5;
  sent.border_pen = 4;
  sent.default_font.position = 0;
  for (std::size_t i = 0; i < sent.lines.size(); ++i) {
    yve::ExchangeLine& line = sent.lines[i];
    const int n = addText(line.text, sent.x + line.x, sent.y - line.y);
    Text_Record r;
    Make_Text_Record(&r, &sent, static_cast<int>(i), sent.group, sent.x, sent.y);
    Write_Text_Record(&r, n);
  }
  for (int i = 0; i < 4; ++i) {
    const int n = lineBetween(0, i, 10, i);
    Border_Record b;
    Make_Border_Record(&b, &sent, i, sent.group);
    Write_Border_Record(&b, n);
  }
  sent.lines[0].format.position = 0;
  sent.layer = Current_Layer();
  Editor_Exchange_Record back;
  Read_Text_Block(&back, sent.group);
  EXPECT_EQ(back, sent);
}

TEST_F(EditorBlocks, AnOldHeadWithoutZTakesTheFirstTextsZ) {
  Journal_Step(0);
  Text_Buffers.text.set("old");
  int n = 0;
  Add_Symbol_String(n, 3, 5.0, 5.0, 7.5);
  Text_Record r;
  r.present = 1;
  r.version = 1;
  r.default_font_flag = 1;
  r.x = 5;
  r.y = 5;
  Write_Text_Record(&r, n);
  const std::string oldHead = "#5.000000,5.000000,10.0,10.0,0.58";
  Put_Text_Attribute(&n, kSymbolClass, 272, oldHead.c_str(), static_cast<int>(oldHead.size()));
  Editor_Exchange_Record e;
  Read_Text_Block(&e, 0);
  ASSERT_TRUE(e.valid);
  EXPECT_DOUBLE_EQ(e.z, 7.5);
  EXPECT_DOUBLE_EQ(e.box_width, 10.0);
}

TEST_F(EditorBlocks, DamagedOrNewerBlocksTellTheUser) {
  const struct {
    int firstLine, textVersion, borderIndex, borderVersion;
    bool valid;
    int border;
    const char* message;
  } cases[] = {
      {1, 1, 0, 1, false, 1, "Text block has been corrupted."},
      {0, 2, 0, 1, false, 1, "Newer version of text block can not be read."},
      {0, 1, 1, 1, true, 0,
       "Text block border has been corrupted.\nText block can still be used but border "
       "information will be lost."},
      {0, 1, 0, 2, true, 0,
       "Newer version of text block border can not be read.\nBorder information will be lost."},
  };
  int group = 10;
  for (const auto& c : cases) {
    blockText("A", group, c.firstLine, 20.0 * group, 0, c.textVersion);
    blockText("B", group, 2, 20.0 * group, -5);
    borderLine(group, c.borderIndex, 1, c.borderVersion);
    const std::size_t before = boxesShown();
    Editor_Exchange_Record e;
    Read_Text_Block(&e, group);
    EXPECT_EQ(e.valid, c.valid) << c.message;
    EXPECT_EQ(e.lines.empty(), !c.valid) << c.message;
    EXPECT_EQ(e.border, c.border) << c.message;
    ASSERT_EQ(boxesShown(), before + 1) << c.message;
    EXPECT_EQ(messageBoxTextsShown().back(), c.message);
    EXPECT_EQ(messageBoxCaptionsShown().back(), "Error");
    ++group;
  }
}

}  // namespace
