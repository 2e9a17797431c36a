/*
 * Edits the shared document through its free functions and checks the text, caret, layout, pending
 * format and undo history they leave. Each test starts from the fixture's fresh document with
 * recording on. Text is put in with recording off, so an undo reaches the edit under test and not
 * the preparation. Table tests build a new document per case, because the document and the change
 * count are global and would carry over.
 */
#include <gtest/gtest.h>

#include <functional>

#include "editor_fixture.h"

namespace yve {
namespace {

using namespace testing_support;
using EditsTest = ModelTest;
using Paras = std::vector<std::string>;

// Anchor and caret may come in either order; the expected caret is the smaller of the two.
struct SelectionCase {
  const char* name;
  Paras before;
  TextPos anchor, caret;
  Paras after;
};

TEST_F(EditsTest, DeletingASelectionLeavesTheHeadAndTheTail) {
  const SelectionCase cases[] = {
      {"inside one paragraph", {"abcdefg"}, {0, 2}, {0, 5}, {"abfg"}},
      {"backwards", {"abcdefg"}, {0, 5}, {0, 2}, {"abfg"}},
      {"over two", {"abc", "defg"}, {0, 1}, {1, 2}, {"afg"}},
      {"over three", {"abc", "middle", "xyz"}, {0, 2}, {2, 1}, {"abyz"}},
      {"ending at a paragraph start", {"abc", "def"}, {0, 3}, {1, 0}, {"abcdef"}},
      {"everything", {"abc", "", "def"}, {0, 0}, {2, 3}, {""}},
  };
  for (const SelectionCase& c : cases) {
    // The fixture prepares the document once per test, not per case. Without this the change count
    // and undo history of one case would spoil the next.
    fresh_document();
    set_text(c.before);
    select(c.anchor, c.caret);
    delete_selection();
    EXPECT_EQ(doc().paragraphs, c.after) << c.name;
    EXPECT_EQ(doc().caret, std::min(c.anchor, c.caret)) << c.name;
    EXPECT_EQ(doc().anchor, doc().caret) << c.name;
    EXPECT_EQ(g_change_count, 1) << c.name;
    ASSERT_TRUE(undo()) << c.name;
    EXPECT_EQ(doc().paragraphs, c.before) << c.name;
    // Undo brings back the direction of the selection too: in the backwards case the caret returns
    // to 2 and the anchor to 5, not the reverse.
    EXPECT_EQ(doc().caret, c.caret) << c.name;
    EXPECT_EQ(doc().anchor, c.anchor) << c.name;
    EXPECT_FALSE(doc().undo.can_undo()) << c.name << ": one step";
  }
}

TEST_F(EditsTest, TheFiveEditsChangeTheTextAndKeepTheLayoutInStep) {
  set_text({"hello", "world"});
  insert_text(0, 5, " there");
  EXPECT_EQ(doc().paragraphs, (Paras{"hello there", "world"}));
  // The last argument is the index of the last character removed, not a count: 0 to 5 takes the
  // six characters "hello " and leaves "there".
  delete_chars(0, 0, 5);
  EXPECT_EQ(doc().paragraphs, (Paras{"there", "world"}));
  split_paragraph(0, 2);
  EXPECT_EQ(doc().paragraphs, (Paras{"th", "ere", "world"}));
  EXPECT_EQ(join_paragraphs(1), 1);
  EXPECT_EQ(doc().paragraphs, (Paras{"th", "ereworld"}));
  EXPECT_EQ(join_paragraphs(1), 0) << "the last paragraph has nothing to join";
  EXPECT_EQ(join_paragraphs(7), 0);
  insert_paragraph(1);
  EXPECT_EQ(doc().paragraphs, (Paras{"th", "", "ereworld"}));
  delete_paragraph(0);
  EXPECT_EQ(doc().paragraphs, (Paras{"", "ereworld"}));
  ASSERT_EQ(doc().layout.size(), 2u);
  EXPECT_EQ(doc().layout[1].length, 8);
}

TEST_F(EditsTest, BoldWithoutSelectionMakesOnlyTheTypedCharactersBold) {
  set_text({"plain"});
  select({0, 2}, {0, 2});
  format_command(one_attribute(A_BOLD, bold_format()));
  EXPECT_EQ(doc().pending_pos, (TextPos{0, 2}));
  insert_text(0, 2, "XY");
  // The position (-1, -1) stands for no pending format.
  EXPECT_EQ(doc().pending_pos, (TextPos{-1, -1})) << "the insert takes the pending format";
  const FormatSettingStore& f = doc().formats;
  EXPECT_FALSE(f.effective_format(0, 1).bold);
  EXPECT_TRUE(f.effective_format(0, 2).bold);
  EXPECT_TRUE(f.effective_format(0, 3).bold);
  EXPECT_FALSE(f.effective_format(0, 4).bold) << "the text after keeps its format";
}

TEST_F(EditsTest, BoldTypedAtTheEndOfTheLastParagraphNeedsNoRestoringSetting) {
  set_text({"ab"});
  select({0, 2}, {0, 2});
  format_command(one_attribute(A_BOLD, bold_format()));
  // No text follows the typed character, so the one setting at (0, 2) is enough and none is added
  // to end the bold.
  insert_text(0, 2, "c");
  ASSERT_EQ(doc().formats.settings().size(), 1u);
  EXPECT_EQ(doc().formats.settings()[0].pos(), (TextPos{0, 2}));
}

TEST_F(EditsTest, AnyEditDropsThePendingFormat) {
  set_text({"abc"});
  select({0, 1}, {0, 1});
  format_command(one_attribute(A_BOLD, bold_format()));
  // This removes the single character "c", behind the caret, and the pending format at (0, 1)
  // still goes.
  delete_chars(0, 2, 2);
  EXPECT_EQ(doc().pending_pos, (TextPos{-1, -1}));
}

TEST_F(EditsTest, ScaleChangesTheLogicalBoxButNotItsMillimetres) {
  struct Case {
    double scale;
    double logical_width;
  };
  for (const Case c : {Case{1.0, 2000000.0}, Case{2.0, 4000000.0}, Case{0.5, 1000000.0}}) {
    fresh_document();
    set_scale(c.scale, 1.0);
    EXPECT_EQ(doc().box_w_mm, 200);
    // The logical width is millimetres times 10000 times the scale: 200 * 10000 * 0.5 = 1000000 in
    // the last case. The height is half of it because the box is 200 by 100.
    EXPECT_DOUBLE_EQ(doc().box_w, c.logical_width);
    EXPECT_DOUBLE_EQ(doc().box_h, c.logical_width / 2);
  }
  Spacing s;
  s.left = 3;
  set_spacing(s);
  // The scale is still 0.5 from the last case of the loop, so 3 mm become 15000.
  EXPECT_DOUBLE_EQ(doc().left, 3 * 10000 * 0.5);
}

TEST_F(EditsTest, SettersRecordWhatTheyReplace) {
  Format f;
  f.size = 30;
  const std::function<void()> setters[] = {[] { set_box_size(50, 40); },
                                           [] {
                                             set_border({2, 3.5, 4, 1});
                                           },
                                           [] { set_zoom(250); }, [] { set_background(0x123456); },
                                           [&] { set_default_format(f); }};
  for (const auto& set : setters) {
    // A step of its own for each setter makes five undo steps; in one shared step the first undo
    // would take back all five changes.
    UndoStep step(doc().undo);
    set();
  }
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(undo());
  EXPECT_EQ(doc().box_w_mm, 200);
  EXPECT_EQ(doc().border.kind, 0);
  EXPECT_DOUBLE_EQ(doc().border.distance, 2.0);
  EXPECT_EQ(doc().zoom, 100);
  EXPECT_EQ(doc().background, 0xFFFFFFu);
  EXPECT_EQ(doc().default_format.size, 12);
  EXPECT_FALSE(undo());
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(redo());
  EXPECT_EQ(doc().box_w_mm, 50);
  EXPECT_EQ(doc().border.pen, 4);
  EXPECT_EQ(doc().zoom, 250);
  EXPECT_EQ(doc().background, 0x123456u);
  EXPECT_EQ(doc().default_format.size, 30);
}

TEST_F(EditsTest, ChangesOutsideAStepJoinTheNextStep) {
  set_zoom(150);
  {
    UndoStep step(doc().undo);
    set_zoom(200);
  }
  ASSERT_TRUE(undo());
  // The zoom goes back to 100, not 150: the change made before the step was opened is undone
  // together with the one inside it.
  EXPECT_EQ(doc().zoom, 100);
  EXPECT_FALSE(undo());
}

TEST_F(EditsTest, NewDocumentKeepsTheBoxAndDefaultsAndResetsTheRest) {
  set_text({"text"});
  set_box_size(80, 30);
  set_zoom(300);
  set_scale(2, 3);
  set_background(0xFF);
  g_change_count = 4;
  new_document();
  // A document without text still holds one empty paragraph.
  EXPECT_EQ(doc().paragraphs, (Paras{""}));
  EXPECT_EQ(doc().box_w_mm, 80);
  EXPECT_EQ(doc().background, 0xFFu);
  EXPECT_EQ(doc().zoom, 100);
  EXPECT_DOUBLE_EQ(doc().scale, 1.0);
  EXPECT_EQ(g_change_count, 0);
  EXPECT_FALSE(doc().undo.can_undo());
}

}  // namespace
}  // namespace yve
